// The skin popup of the hub: a choice is worn at once and stored for the next start.

#include "HubFixture.h"

#include "appearance/Skins.h"
#include "framework/WindowHost.h"
#include "shell/BundlePictures.h"

#include <QImage>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Chooses skins in the hub's popup and checks three places that must agree: the window's look, the
// skin field and the Settings1 table. ChooseSkin finds a skin by its shown name, so the tests do
// not depend on the popup's order. Tests of the next start close the hub, have it destroyed and
// open another, which can know the skin only from the bank.
class SkinChooser : public HubTest {
public:
    static void ChooseSkin(frmContents* hub, const QString& name)
    {
        // Stays -1 when no row bears the name, and the check below then stops before the current
        // choice is touched.
        int row = -1;
        for (int i = 0; i < hub->cmbSkin->ListCount(); ++i) {
            if (hub->cmbSkin->List(i) == name)
                row = i;
        }
        ASSERT_GE(row, 0) << name.toStdString();
        hub->cmbSkin->SetListIndex(row);
    }

    static QString StoredSkin()
    {
        return Value(QStringLiteral("SELECT skin FROM Settings1"), QStringLiteral("skin"));
    }

    static bool SameImage(const PicturePtr& a, const PicturePtr& b)
    {
        // Compares pixels, so two separately loaded copies of a picture count as the same. A
        // missing picture equals nothing, not even another missing one.
        return a && b && a->Image() == b->Image();
    }
};

struct SkinCase {
    const char* name;
    // A function and not a picture, so that each picture is fetched only when its case is checked.
    PicturePtr (*picture)();
    QColor sourceLabel;   // lblSource, one of the tools' labels
    QColor chapterLabel;  // lblChapter, over the chapter list
};

TEST_F(SkinChooser, AChosenSkinIsWornAtOnceAndStored)
{
    const QColor white(255, 255, 255), black(0, 0, 0);
    // All cases run on one hub, so each starts from the skin before it: Covemark 2 has to turn the
    // black labels of Covemark 1 white, and Bluff has to turn them black again.
    const SkinCase cases[] = {
        {"Breakers", bundle::_x_breakers, black, white},   // the one mixed scheme
        {"Apple", bundle::_x_Apple2, black, black},
        {"Dune", bundle::_x_Dune2, black, black},
        {"White", bundle::_x_White, black, black},
        {"Covemark 1", bundle::_x_Covemark11, black, black},
        {"Covemark 2", bundle::_x_CovemarkNite, white, white},
        {"Bluff", bundle::_x_Bluff, black, black},      // black when chosen, white when restored
        {"Beach 2", bundle::_x_Beach22, black, black},
        {"Sunset", bundle::_x_sunset, white, white},   // the current skin, stored again
    };
    frmContents* hub = OpenHub();
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseSkin(hub, QString::fromLatin1(c.name));
        EXPECT_EQ(hub->txtSkin->Text(), QString::fromLatin1(c.name));
        EXPECT_EQ(StoredSkin(), QString::fromLatin1(c.name));
        EXPECT_TRUE(SameImage(hub->Backdrop(), c.picture()));
        EXPECT_EQ(hub->lblSource->TextColor(), c.sourceLabel);
        EXPECT_EQ(hub->lblChapter->TextColor(), c.chapterLabel);
    }
}

// What the screen shows of a list's row that is not chosen, read back from the window as the
// platform last drew it (not drawn afresh for the test).
QColor shownRowColour(frmContents* hub, ListBox* list)
{
    auto* tree = qobject_cast<QTreeWidget*>(list->widget());
    // A chosen row is drawn in the selection's colours, so another is read: row 1 when row 0 is
    // chosen, otherwise row 0. The list therefore needs at least two rows.
    const int row = list->ListIndex() == 0 ? 1 : 0;
    const QRect cell = tree->visualItemRect(tree->topLevelItem(row));
    // Near the right end of the row, away from where its text begins. The cell is measured in the
    // list's viewport and has to be moved into the window's coordinates, because the whole window
    // is grabbed.
    const QPoint inWindow = tree->viewport()->mapTo(hub->host(), QPoint(cell.right() - 4, cell.center().y()));
    const QImage shown = hub->host()->screen()->grabWindow(hub->host()->winId()).toImage();
    return shown.pixelColor(inWindow);
}

TEST_F(SkinChooser, BothListsTakeTheChosenSkinsRowColoursAtOnce)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));   // a wrong answer there gives the second list rows
    hub->List2->SetListIndex(0);
    ASSERT_GE(hub->List1->ListCount(), 2);
    ASSERT_GE(hub->List2->ListCount(), 2);
    QCoreApplication::processEvents();
    // The heading and 18 skins. The loop starts at 1 because the heading is not a skin and
    // FindSkin is asked for each name.
    ASSERT_EQ(hub->cmbSkin->ListCount(), 19);
    for (int i = 1; i < hub->cmbSkin->ListCount(); ++i) {
        const QString name = hub->cmbSkin->List(i);
        SCOPED_TRACE(name.toStdString());
        const appearance::Skin* skin = appearance::FindSkin(name);
        ASSERT_TRUE(skin);
        ChooseSkin(hub, name);
        // The repaint has to happen before the grab, or the rows would still show the previous
        // skin.
        QCoreApplication::processEvents();
        EXPECT_EQ(shownRowColour(hub, hub->List1), skin->row);
        EXPECT_EQ(shownRowColour(hub, hub->List2), skin->row);
    }
}

TEST_F(SkinChooser, TheHeadingRowChangesNothing)
{
    frmContents* hub = OpenHub();
    ChooseSkin(hub, QStringLiteral("Dune"));
    const PicturePtr worn = hub->Backdrop();
    hub->cmbSkin->SetListIndex(0);

    EXPECT_EQ(hub->cmbSkin->Text(), QStringLiteral("Available Skins"));
    EXPECT_EQ(hub->txtSkin->Text(), QStringLiteral("Dune"));
    EXPECT_EQ(StoredSkin(), QStringLiteral("Dune"));
    // The same picture object as before, so the heading does not even load the backdrop again.
    EXPECT_EQ(hub->Backdrop(), worn);
    EXPECT_EQ(hub->lblChapter->TextColor(), QColor(0, 0, 0));
}

TEST_F(SkinChooser, TheStoredSkinIsWornAtTheNextStartWithThePopupOnItsHeading)
{
    ChooseSkin(OpenHub(), QStringLiteral("Fire"));
    Window::CloseAll();
    // A closed window is deleted by a posted event. Sending it here makes the next OpenHub build a
    // new hub that has to read the stored skin.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmContents* hub = OpenHub();
    EXPECT_EQ(hub->txtSkin->Text(), QStringLiteral("Fire"));
    EXPECT_TRUE(SameImage(hub->Backdrop(), bundle::_x_Fire()));
    EXPECT_EQ(hub->cmbSkin->ListIndex(), 0);
    EXPECT_EQ(hub->cmbSkin->ListCount(), 19);
}

TEST_F(SkinChooser, BluffAndBeach2ChosenAreBlackAndRestoredAreWhite)
{
    for (const QString& skin : {QStringLiteral("Bluff"), QStringLiteral("Beach 2")}) {
        SCOPED_TRACE(skin.toStdString());
        frmContents* hub = OpenHub();
        ChooseSkin(hub, skin);
        // In the second round the hub opens with Bluff restored and its label white, so the black
        // seen here can only come from choosing Beach 2.
        EXPECT_EQ(hub->lblChapter->TextColor(), QColor(0, 0, 0));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        hub = OpenHub();
        EXPECT_EQ(hub->txtSkin->Text(), skin);
        EXPECT_EQ(hub->lblChapter->TextColor(), QColor(255, 255, 255));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
