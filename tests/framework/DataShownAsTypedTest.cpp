// Names, terms and paths are data: every box, label, tip and list row shows them word for word,
// whatever tags or entities they hold, and a picture tag in one never makes the program open the
// file it names.

#include "framework/Framework.h"
#include "support/RealInput.h"
#include "support/ShownText.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class frmShows : public Window {
    QV_WINDOW(frmShows)
public:
    Label* lblLarge = nullptr;   // wide enough for every text, in large type
    Label* lblCut = nullptr;     // too narrow: cut, whole in its tip
    ListBox* List1 = nullptr;    // too narrow: the row cut, whole in its tip
    TextArea* txtStyled = nullptr;   // takes styled text pasted in

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Shows"));
        SetSize(1400, 200);
    }

    void CreateControls() override
    {
        lblLarge = Add<Label>(QStringLiteral("lblLarge"), nullptr, 10, 10, 1380, 40);
        lblLarge->SetTextSize(20);
        lblCut = Add<Label>(QStringLiteral("lblCut"), nullptr, 10, 60, 20, 14);
        List1 = Add<ListBox>(QStringLiteral("List1"), nullptr, 10, 90, 80, 100);
        txtStyled = Add<TextArea>(QStringLiteral("txtStyled"), nullptr, 100, 90, 300, 100);
        txtStyled->SetStyled(true);
    }
};

}  // namespace

TEST(DataShownAsTyped, EveryBoxLabelTipAndRowShowsTheTextWordForWordAndOpensNothing)
{
    const UnopenedPipe pipe;
    ASSERT_TRUE(QFileInfo(pipe.Path()).exists());
    frmShows* w = frmShows::instance();
    w->Show();
    auto* tree = qobject_cast<QTreeWidget*>(w->List1->widget());
    ASSERT_TRUE(tree);

    for (const QString& typed : shown::TaggedTexts(pipe.Path())) {
        SCOPED_TRACE(typed.toStdString());
        const shown::Box told = shown::RealBoxOf([&] { Dialogs::MsgBox(QStringLiteral("Not found: ") + typed); });
        EXPECT_TRUE(told.shown);
        EXPECT_FALSE(told.markup);
        EXPECT_EQ(told.text, QStringLiteral("Not found: ") + typed);

        const shown::Box asked = shown::RealBoxOf([&] { Dialogs::MsgBoxYesNo(typed + QStringLiteral("?")); });
        EXPECT_TRUE(asked.shown);
        EXPECT_FALSE(asked.markup);
        EXPECT_EQ(asked.text, typed + QStringLiteral("?"));

        w->lblLarge->SetText(typed);
        EXPECT_EQ(shown::Text(qobject_cast<QLabel*>(w->lblLarge->widget())), typed);

        // Too long for its box: the tip gives it whole.
        const QString cut = typed + QStringLiteral(" and more, longer than its box");
        w->lblCut->SetText(cut);
        EXPECT_EQ(shown::TipOf(w->lblCut->widget()), cut);

        w->List1->DeleteAllRows();
        w->List1->AddRow(cut);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), cut);
        const QRect row = tree->visualItemRect(tree->topLevelItem(0));
        EXPECT_EQ(shown::TipOf(tree->viewport(), row.center()), cut);
    }
    EXPECT_FALSE(pipe.Opened()) << "a picture tag in the data made the program open the file it names";

    // A tip keeps the lines and spaces of what it shows.
    w->lblCut->SetText(QStringLiteral("two  spaces <b>\rsecond line"));
    EXPECT_EQ(shown::TipOf(w->lblCut->widget()), QStringLiteral("two  spaces <b>\nsecond line"));
}

// Styled text pasted from another program may name pictures: they are left out, never fetched.
TEST(DataShownAsTyped, APictureInStyledTextPastedIntoAnAreaIsNeverOpened)
{
    const UnopenedPipe pipe;
    frmShows* w = frmShows::instance();
    w->Show();
    auto* styled = new QMimeData;
    styled->setHtml(QStringLiteral("<p>Pasted words <img src=\"%1\"> and <img src=\"file://%1\"></p>").arg(pipe.Path()));
    QApplication::clipboard()->setMimeData(styled);
    w->txtStyled->SetFocus();
    real::Key(w->txtStyled->widget(), Qt::Key_V, Qt::ControlModifier);
    real::Pump();
    w->txtStyled->widget()->grab();   // laid out and drawn, pictures sized
    ASSERT_TRUE(w->txtStyled->Text().startsWith(QStringLiteral("Pasted words"))) << "the paste arrived";
    EXPECT_FALSE(pipe.Opened()) << "a picture named in pasted text was opened";
}
