// The print settings: loaded from the settings row at opening, stored by the colour swatches,
// the typeface pop-up, "Defaults" and "Change" (or refused by the bank, and then said so), and
// read by the prints from the fields.

#include "PrintCentreFixture.h"
#include "support/BankFaults.h"
#include "support/RealInput.h"

#include <functional>

#include "framework/WindowHost.h"

#include <QApplication>
#include <QTest>

namespace {

// The whole settings row is selected, so Stored can pick any of its columns by name.
const QString kSettings = QStringLiteral("SELECT * FROM Settings1");

// Reads what the bank holds, not what the window shows. The tests check the two separately,
// because a field can change without being stored. The column names mislead: fontbold holds the
// screen size, fontItal the printed size, fontColor the title colour and backcolor the text
// colour.
QString Stored(const QString& column)
{
    return BankTest::Value(kSettings, column);
}

}  // namespace

TEST_F(PrintCentreTest, OpeningLoadsTheStoredSettings)
{
    // The row has to be changed before the centre opens, since the fields are filled at opening.
    // The blanks around 12 show that the stored text reaches the field untrimmed.
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Liberation Serif', fontbold = '14', fontItal = ' 12 '"));
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    // The UPDATE leaves the colour columns alone, so the swatches show the bank's own red and
    // navy.
    EXPECT_EQ(centre->recTitleColor->FillColor(), QColor(kTitleRed));
    EXPECT_EQ(centre->recTextColor->FillColor(), QColor(kTextNavy));
    EXPECT_EQ(centre->txtFont->Text(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(centre->txtFontSize->Text(), QStringLiteral("14"));
    EXPECT_EQ(centre->txtPrintFont->Text(), QStringLiteral(" 12 "));
}

TEST_F(PrintCentreTest, TitleChoicesEmptyTheFieldOrTakeTheShownChapter)
{
    // With the whole bank loaded the default at opening is "All Chapters"; choosing the default
    // again takes the chapter of the question shown.
    frmBuild* centre = OpenCentre(QStringLiteral("All"));
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->txtTestTitle->Text(), QStringLiteral("All Chapters"));

    // Picking the custom title empties the field for typing and also clears the default choice, as
    // the two buttons exclude each other.
    centre->optCustomTitle->SetValue(true);
    EXPECT_EQ(centre->txtTestTitle->Text(), QString());
    EXPECT_FALSE(centre->optDefaultTitle->Value());

    centre->optDefaultTitle->SetValue(true);
    // Comparing with the main window ties the title to the question shown; the literal on the next
    // line makes sure that two empty fields cannot pass.
    EXPECT_EQ(centre->txtTestTitle->Text(), frmMain::instance()->txtChapter->Text());
    EXPECT_EQ(centre->txtTestTitle->Text(), QStringLiteral("Airway"));
}

TEST_F(PrintCentreTest, ChosenColoursAreStoredAtOnceAndCancelChangesNothing)
{
    // A pointer to member lets the table name a swatch before any window exists; it is joined to
    // the open centre inside the loop.
    const struct {
        const char* what;
        Rectangle* frmBuild::*swatch;
        const char* column;
        bool byKey;
    } cases[] = {
        {"title colour by click", &frmBuild::recTitleColor, "fontColor", false},
        {"text colour by click", &frmBuild::recTextColor, "backcolor", false},
        {"text colour by key", &frmBuild::recTextColor, "backcolor", true},
    };
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    for (const auto& c : cases) {
        Rectangle* swatch = centre->*c.swatch;
        const QString column = QString::fromLatin1(c.column);
        // Both values are read anew in each round, because the third case starts from the colour
        // that the second one stored.
        const QString before = Stored(column);
        const QColor shown = swatch->FillColor();
        // An ASSERT inside this lambda returns from the lambda only, so the checks after press()
        // still run when the focus check fails.
        auto press = [&] {
            if (c.byKey) {
                // A widget only has the keyboard focus while its window is active, so the window
                // is activated before the swatch asks for focus.
                QApplication::setActiveWindow(centre->host());
                swatch->SetFocus();
                ASSERT_TRUE(swatch->HasFocus()) << "the swatch takes the keyboard focus";
                QTest::keyClick(swatch->widget(), Qt::Key_X);
            } else {
                QTest::mouseClick(swatch->widget(), Qt::LeftButton, {}, QPoint(5, 5));
            }
        };

        // Clearing first makes the request count below cover this round alone: one cancelled
        // picker and one answered.
        Responder().Clear();
        Responder().QueueCancel();
        press();
        EXPECT_EQ(swatch->FillColor(), shown) << c.what;
        EXPECT_EQ(Stored(column), before) << c.what;

        Responder().QueueColor(QColor(0x12, 0x34, 0x56));
        press();
        EXPECT_EQ(swatch->FillColor(), QColor(0x12, 0x34, 0x56)) << c.what;
        // The colour is stored as the decimal text of red * 65536 + green * 256 + blue, without
        // alpha: 0x123456 becomes "1193046".
        EXPECT_EQ(Stored(column), QString::number(0x123456)) << c.what;

        const QList<DialogRequest>& asked = Responder().Requests();
        ASSERT_EQ(asked.size(), 2) << c.what;
        for (const DialogRequest& request : asked) {
            EXPECT_EQ(request.kind, DialogKind::Color);
            EXPECT_EQ(request.text, QStringLiteral("Choose a color"));
            // This holds for the second request too, although the swatch shows another colour by
            // then.
            EXPECT_EQ(request.startColor, QColor(Qt::black)) << "the picker always starts from black";
        }
    }
}

TEST_F(PrintCentreTest, PickingATypefaceStoresItWithTheScreenSizeAsTyped)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    // Row 0 is "Change Font" itself, so a second row is needed before List(1) can name a real
    // typeface.
    ASSERT_GT(centre->popFont->ListCount(), 1) << "the installed fonts follow \"Change Font\"";
    const QString font = centre->popFont->List(1);

    centre->txtFontSize->SetText(QStringLiteral("18"));    // typed, not stored
    centre->txtPrintFont->SetText(QStringLiteral("30"));   // not stored by a typeface choice
    // Selecting the row is enough to store; "Change" is not pressed. The typeface goes into the
    // bank together with the 18 typed above.
    centre->popFont->SetListIndex(1);
    EXPECT_EQ(centre->txtFont->Text(), font);
    EXPECT_EQ(Stored(QStringLiteral("fontmain")), font);
    EXPECT_EQ(Stored(QStringLiteral("fontbold")), QStringLiteral("18"));
    // The 10 is the value the bank already had; the 30 typed into the field stays out of it.
    EXPECT_EQ(Stored(QStringLiteral("fontItal")), QStringLiteral("10"));

    // "Change Font" is a row like the others.
    centre->popFont->SetListIndex(0);
    // Row 0 gets no special treatment, so its caption ends up in the field and in the bank as if
    // it were a typeface.
    EXPECT_EQ(centre->txtFont->Text(), QStringLiteral("Change Font"));
    EXPECT_EQ(Stored(QStringLiteral("fontmain")), QStringLiteral("Change Font"));
}

TEST_F(PrintCentreTest, ChangeStoresTheFieldsExactlyAsTypedAndDefaultsRestoresThem)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    centre->popFont->SetListIndex(1);
    // Remembered to show that neither "Change" nor "Defaults" moves the pop-up, even though both
    // leave a different typeface in the field.
    const int shownRow = centre->popFont->ListIndex();

    // An unknown typeface with outer blanks, a negative size and a word for a number: each must
    // reach the bank unaltered, which shows that "Change" neither trims nor checks.
    centre->txtFont->SetText(QStringLiteral(" Not A Font "));
    centre->txtFontSize->SetText(QStringLiteral("-4"));
    centre->txtPrintFont->SetText(QStringLiteral("big"));
    centre->cmdChange->Push();
    EXPECT_EQ(Stored(QStringLiteral("fontmain")), QStringLiteral(" Not A Font "));
    EXPECT_EQ(Stored(QStringLiteral("fontbold")), QStringLiteral("-4"));
    EXPECT_EQ(Stored(QStringLiteral("fontItal")), QStringLiteral("big"));
    EXPECT_EQ(centre->txtPrintFont->Text(), QStringLiteral("big")) << "the fields are not rewritten";
    EXPECT_TRUE(Responder().Texts().isEmpty()) << "no message";

    // Setting the fill directly bypasses the picker, so nothing is stored. After "Defaults" the
    // swatch is still green while the bank still holds the red, 13369344, which shows that neither
    // side of the colours is touched.
    centre->recTitleColor->SetFillColor(QColor(0x00FF00));
    centre->cmdRestore->Push();
    EXPECT_EQ(Stored(QStringLiteral("fontmain")), QStringLiteral("System"));
    EXPECT_EQ(Stored(QStringLiteral("fontbold")), QStringLiteral("0"));
    EXPECT_EQ(Stored(QStringLiteral("fontItal")), QStringLiteral("10"));
    EXPECT_EQ(centre->txtFont->Text(), QStringLiteral("System"));
    EXPECT_EQ(centre->txtFontSize->Text(), QStringLiteral("0"));
    EXPECT_EQ(centre->txtPrintFont->Text(), QStringLiteral("10"));
    EXPECT_EQ(centre->recTitleColor->FillColor(), QColor(0x00FF00)) << "the colours are left as they are";
    EXPECT_EQ(Stored(QStringLiteral("fontColor")), QString::number(kTitleRed));
    EXPECT_EQ(centre->popFont->ListIndex(), shownRow);

    // What was stored comes back at the next opening.
    centre->txtPrintFont->SetText(QStringLiteral("12"));
    // This overwrites the 10 that "Defaults" has just stored, so the 12 read below can only come
    // from this press.
    centre->cmdChange->Push();
    centre->Close();
    // The old window is closed, so instance() builds a new one that loads the row again. The old
    // centre pointer must not be used from here on.
    EXPECT_EQ(frmBuild::instance()->txtPrintFont->Text(), QStringLiteral("12"));
}

TEST_F(PrintCentreTest, PrintsReadTheSettingsFieldsWithoutStoringThem)
{
    // The size is the number at the start of the text, after any blanks: " 9 pt" prints at 9. Text
    // with no leading number, or none at all, gives 0.
    const struct {
        const char* printSize;
        int bodySize;
    } cases[] = {{"14", 14}, {" 9 pt", 9}, {"big", 0}, {"", 0}};
    frmBuild* centre = OpenCentre(QStringLiteral("Cardiac"));
    ASSERT_TRUE(centre);
    centre->txtFont->SetText(QStringLiteral("Liberation Serif"));
    // The double blank shows that the title is printed as typed, without its spaces being
    // collapsed.
    centre->txtTestTitle->SetText(QStringLiteral("Quiz  one"));
    centre->recTitleColor->SetFillColor(QColor(0x008000));
    for (const auto& c : cases) {
        centre->txtPrintFont->SetText(QString::fromUtf8(c.printSize));
        QueuePdf();
        centre->PrintQuestions();
        const QList<PrintRecord> drawn = DrawnStrings();
        // The checks below index up to drawn[3], the first question, so a shorter job has to stop
        // the test here.
        ASSERT_GE(drawn.size(), 4) << c.printSize;
        EXPECT_EQ(drawn[0].text, QStringLiteral("Quiz  one"));
        EXPECT_EQ(drawn[0].color, QColor(0x008000));
        // The typeface applies to every string of the job, title included, whereas the printed
        // size is checked on the question alone.
        for (const PrintRecord& record : drawn)
            EXPECT_EQ(record.font, QStringLiteral("Liberation Serif")) << record.text.toStdString();
        EXPECT_EQ(drawn[3].text, QStringLiteral("1) Where are compressions given?"));
        EXPECT_EQ(drawn[3].size, c.bodySize) << c.printSize;
    }
    // After four prints the bank still has its first values, although the fields held others
    // throughout.
    EXPECT_EQ(Stored(QStringLiteral("fontItal")), QStringLiteral("10"));
    EXPECT_EQ(Stored(QStringLiteral("fontmain")), QStringLiteral("System"));
}

TEST_F(PrintCentreTest, AStoreTheBankRefusesSaysSoAndShowsNothingAsStored)
{
    const struct {
        const char* what;
        std::function<void(frmBuild*)> act;
    } cases[] = {
        {"title colour", [](frmBuild* centre) {
             // The picker is answered with a colour, so the refusal comes from the bank and not
             // from a cancelled dialog.
             Responder().QueueColor(QColor(0x12, 0x34, 0x56));
             centre->recTitleColor->MouseDown(5, 5);
         }},
        {"typeface pop-up", [](frmBuild* centre) { centre->popFont->SetListIndex(1); }},
        {"Defaults", [](frmBuild* centre) { centre->cmdRestore->Push(); }},
        {"Change", [](frmBuild* centre) { centre->cmdChange->Push(); }},
    };
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    const QList<QString> columns = {"fontmain", "fontbold", "fontItal", "fontColor", "backcolor"};
    // The row is copied before writes are refused and serves as the yardstick for every case,
    // since none of them may alter it.
    QStringList stored;
    for (const QString& column : columns)
        stored << Stored(column);
    // Typed sizes that differ from the stored ones reveal whether a refused store reloads or
    // overwrites the fields.
    centre->txtFontSize->SetText(QStringLiteral("18"));
    centre->txtPrintFont->SetText(QStringLiteral("30"));
    RefuseWrites(QStringLiteral("Settings1"));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Responder().Clear();
        c.act(centre);

        const QStringList told = Responder().Texts(DialogKind::Message);
        ASSERT_EQ(told.size(), 1);
        // Only the first line of the message is fixed here; whatever follows the carriage return
        // is left open.
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The print settings were not stored.\r"))) << told[0].toStdString();
        QStringList now;
        for (const QString& column : columns)
            now << Stored(column);
        EXPECT_EQ(now, stored);
        // The swatch stays red even in the case where a new colour was picked, because it may only
        // show what was stored.
        EXPECT_EQ(centre->recTitleColor->FillColor(), QColor(kTitleRed));
        EXPECT_EQ(centre->txtFont->Text(), QStringLiteral("System"));
        // "Defaults" would put 0 and 10 into these fields if its store succeeded, so 18 and 30
        // show that it leaves them alone on failure.
        EXPECT_EQ(centre->txtFontSize->Text(), QStringLiteral("18")) << "the typing stays";
        EXPECT_EQ(centre->txtPrintFont->Text(), QStringLiteral("30"));
    }
}

// A typeface the bank does not keep is not shown as chosen: "Typeface" keeps the one in force
// and the pop-up goes back to "Change Font". Chosen with clicks, while the bank refuses the row,
// then once it was found read-only (moved away, found by a printed size stored with "Change").
TEST_F(PrintCentreTest, ATypefaceTheBankDoesNotKeepIsNotShownAsChosen)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    ASSERT_GT(centre->popFont->ListCount(), 1) << "the installed fonts follow \"Change Font\"";
    const QString face = centre->popFont->List(1);
    // Taken before any choice, this is the typeface the field must still show after each refusal.
    const QString inForce = centre->txtFont->Text();

    // The lambda is the action by which the bank is found read-only: it types into the printed
    // size and clicks "Change", without touching the typeface.
    const auto cases = StoresNotKept(QStringLiteral("Settings1"), QStringLiteral("The print settings were not stored."),
                                     [centre] {
                                         real::Click(centre->txtPrintFont);
                                         real::Type(centre->txtPrintFont->widget(), QStringLiteral("2"));
                                         real::Click(centre->cmdChange);
                                     });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Responder().Clear();
        // The bank must stop keeping the row before the typeface is chosen, as the choice itself
        // stores.
        c.refuse();
        real::ChooseInPopup(centre->popFont, face);

        // Comparing the whole list demands exactly one message, with the full text that belongs to
        // this way of failing.
        EXPECT_EQ(Responder().Texts(DialogKind::Message), QStringList{c.told});
        EXPECT_EQ(centre->popFont->Text(), QStringLiteral("Change Font"));
        EXPECT_EQ(centre->txtFont->Text(), inForce);
    }
}
