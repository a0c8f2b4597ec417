// The font panel and the question text settings: the panel's controls, opening it, choosing
// a typeface, "Ok" by button and by Return or Enter, "Defaults", and the settings row that
// every shown question reads again.

#include "questions/DrillFixture.h"

#include "appearance/TextSettings.h"
#include "framework/Keys.h"
#include "framework/platform/Platform.h"
#include "shell/BundlePictures.h"
#include "support/BankFaults.h"
#include "support/RealInput.h"

#include <QTest>
#include <QWidget>

namespace {

// What the typeface list shows while no row is chosen, that is, while its index is -1.
const QString kPrompt = QStringLiteral("Select A New Type Face");

// The areas that follow the stored text settings. The tests check them through this list, so an
// area missing here goes unchecked.
std::vector<MagicSpellerTA*> textAreas(frmMain* w)
{
    return {w->txtQuestion, w->txtA, w->txtB, w->txtC, w->txtD, w->txtNotes};
}

// Checks face, size and colour on all the areas; the trace names the one that differs.
void expectAreas(frmMain* w, const QString& face, int size, const QColor& colour)
{
    for (MagicSpellerTA* area : textAreas(w)) {
        SCOPED_TRACE(area->Name().toStdString());
        EXPECT_EQ(area->TextFont(), face);
        EXPECT_EQ(area->TextSize(), size);
        EXPECT_EQ(area->TextColor(), colour);
    }
}

// Sets the whole text at once instead of sending keys; the test for Return and Enter uses real key
// clicks, because there the key handling matters.
void typeInto(TextField* field, const QString& text)
{
    field->SetText(text);
}

}  // namespace

using FontPanel = DrillTest;

TEST_F(FontPanel, ItsControlsAsDesigned)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    struct Designed {
        // An empty container name stands for a control without a parent, and a null text means
        // that the text is not compared.
        Control* control;
        const char* container;
        int left, top, width, height;
        bool visible;
        const char* text;
    };
    // Positions are measured from the window, not from the container: GroupBox16 at 572 stands 14
    // to the right of canFont at 558, and cmdUpdate ends at 269 + 20 = 289, the panel's lower edge
    // of 58 + 231.
    const Designed controls[] = {
        {w->canFont, "", 558, 58, 383, 231, false, nullptr},
        {w->cmdUpdate, "canFont", 806, 269, 69, 20, false, "Update"},
        {w->GroupBox16, "canFont", 572, 64, 359, 210, true, ""},
        {w->StaticText16, "GroupBox16", 585, 75, 96, 16, true, "Type Face"},
        {w->txtFont, "GroupBox16", 587, 98, 240, 20, true, nullptr},
        {w->StaticText17, "GroupBox16", 860, 80, 51, 15, true, "Size"},
        {w->txtFontSize, "GroupBox16", 861, 97, 50, 20, true, nullptr},
        {w->StaticText18, "GroupBox16", 840, 125, 80, 14, false, "Font Color"},   // hidden with the swatch
        {w->cmdOk, "GroupBox16", 852, 245, 68, 20, true, "Ok"},
        {w->cmdDefaults, "GroupBox16", 582, 245, 78, 20, true, "Defaults"},
        {w->txtColor, "GroupBox16", 783, 64, 79, 15, false, ""},
        {w->cmdColor, "GroupBox16", 779, 202, 117, 15, false, "Untitled"},
        {w->cmb2, "GroupBox16", 587, 129, 240, 21, true, nullptr},
    };
    for (const Designed& d : controls) {
        ASSERT_TRUE(d.control);
        SCOPED_TRACE(d.control->Name().toStdString());
        EXPECT_EQ(d.control->Parent() ? d.control->Parent()->Name() : QString(), QString::fromUtf8(d.container));
        EXPECT_EQ(d.control->Left(), d.left);
        EXPECT_EQ(d.control->Top(), d.top);
        EXPECT_EQ(d.control->Width(), d.width);
        EXPECT_EQ(d.control->Height(), d.height);
        // This is the control's own setting, not whether it can be seen: GroupBox16 counts as
        // visible although the panel around it is hidden.
        EXPECT_EQ(d.control->Visible(), d.visible);
        if (d.text) {
            EXPECT_EQ(d.control->Text(), QString::fromUtf8(d.text));
        }
    }
    // The sky of "Beach 3", the panel's size, without the moon behind "Ok".
    ASSERT_TRUE(w->canFont->Backdrop());
    EXPECT_EQ(w->canFont->Backdrop()->Image().size(), QSize(383, 231));
    for (Label* caption : {w->StaticText16, w->StaticText17, w->StaticText18})
        EXPECT_EQ(caption->TextColor(), QColor(255, 255, 255));
    EXPECT_FALSE(w->cmdOk->Default());

    // The opening hides and disables the swatch; the panel lists the installed faces in the
    // platform's order and nothing else.
    EXPECT_FALSE(w->recTextColor->Visible());
    EXPECT_FALSE(w->recTextColor->Enabled());
    EXPECT_EQ(RowsOf(w->cmb2), Platform::FontNames());
}

TEST_F(FontPanel, OpeningTheWindowAppliesAndRewritesTheStoredSettings)
{
    // Blanks are kept both ways, and a colour that was never stored reads and is written as black.
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = ' Serif ', fontbold = ' 16 ', backcolor = NULL"));
    // The row is changed before the launch because the window reads it while opening.
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtFont->Text(), QStringLiteral(" Serif "));
    EXPECT_EQ(w->txtFontSize->Text(), QStringLiteral(" 16 "));
    // The blanks stay in the field and in the bank, but the size applied is the number inside
    // them, 16.
    expectAreas(w, QStringLiteral(" Serif "), 16, QColor(0, 0, 0));
    EXPECT_FALSE(w->canFont->Visible());
    EXPECT_EQ(Setting("fontmain"), QStringLiteral(" Serif "));
    EXPECT_EQ(Setting("fontbold"), QStringLiteral(" 16 "));
    // The NULL has become "0", which shows that opening wrote the row back and did not just read
    // it.
    EXPECT_EQ(Setting("backcolor"), QStringLiteral("0"));
}

TEST_F(FontPanel, TypeAndChangeTypeFaceShowThePanelWithThePromptAndStoreNothing)
{
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '12'"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // The two ways to open the panel, the label and the menu command; both handlers must return
    // false.
    const std::function<void()> openers[] = {
        [w] { EXPECT_FALSE(w->lblFont->MouseDown(3, 3)); },
        [w] { EXPECT_FALSE(w->_ChangeType_Action()); },
    };
    for (const auto& open : openers) {
        // Choosing a face and pressing Ok leaves a chosen row and a closed panel, so each opener
        // has a choice to clear and a panel to show.
        w->cmb2->SetListIndex(0);   // a face chosen earlier
        w->cmdOk->Push();
        // The choice and Ok have both written the row. It goes back to Serif and 12, as do the
        // fields, or the checks below would find the face chosen above.
        Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '12'"));
        w->txtFontSize->SetText(QStringLiteral("12"));
        w->txtFont->SetText(QStringLiteral("Serif"));
        open();
        open();   // a second time only brings the prompt back
        EXPECT_TRUE(w->canFont->Visible());
        EXPECT_EQ(w->cmb2->Text(), kPrompt);
        EXPECT_EQ(w->txtFont->Text(), QStringLiteral("Serif"));
        EXPECT_EQ(w->txtFontSize->Text(), QStringLiteral("12"));
        EXPECT_EQ(Setting("fontmain"), QStringLiteral("Serif"));
        // Shown with the panel: the group, its captions, the fields, the list and the two
        // buttons; never the hidden ones nor the swatch and its caption.
        for (Control* c : std::initializer_list<Control*>{w->GroupBox16, w->StaticText16, w->txtFont, w->txtFontSize,
                                                          w->cmb2, w->cmdOk, w->cmdDefaults})
            EXPECT_TRUE(c->widget()->isVisible()) << c->Name().toStdString();
        // A Qt widget reports isVisible() only when its ancestors are shown as well, so these
        // checks tell what is on the screen rather than the control's own setting.
        for (Control* c : std::initializer_list<Control*>{w->cmdUpdate, w->cmdColor, w->txtColor, w->recTextColor,
                                                          w->StaticText18, w->txtP, w->txtE})
            EXPECT_FALSE(c->widget()->isVisible()) << c->Name().toStdString();
    }
}

TEST_F(FontPanel, ChoosingAFaceStoresFaceAndSizeAtOnceAndShowsFromTheNextQuestion)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    ASSERT_GE(w->cmb2->ListCount(), 2) << "the machine has fonts installed";
    w->lblFont->MouseDown(0, 0);
    typeInto(w->txtFontSize, QStringLiteral("14"));   // typed, not confirmed
    const QString face = w->cmb2->List(1);
    // Choosing a row runs the list's handler, which stores the face together with whatever stands
    // in the size field, here the unconfirmed 14.
    w->cmb2->SetListIndex(1);
    EXPECT_EQ(w->txtFont->Text(), face);
    EXPECT_EQ(Setting("fontmain"), face);
    EXPECT_EQ(Setting("fontbold"), QStringLiteral("14"));
    EXPECT_TRUE(w->canFont->Visible());
    // The choice is in the bank but not yet on the text areas, which keep the face and size they
    // were opened with.
    expectAreas(w, QStringLiteral("System"), 0, QColor(0, 0, 0));

    // The same face again after the panel was opened anew still counts as a choice.
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Other'"));
    // Opening the panel takes the list back to its prompt, so row 1 is a change again and its
    // handler runs. The bank held "Other" until then, so finding the face there proves a second
    // store.
    w->lblFont->MouseDown(0, 0);
    w->cmb2->SetListIndex(1);
    EXPECT_EQ(Setting("fontmain"), face);

    // The next question reads the row again, and that brings the stored face and 14 to the text
    // areas.
    w->cmdNext->Push();
    expectAreas(w, face, 14, QColor(0, 0, 0));
    EXPECT_TRUE(w->canFont->Visible()) << "only Ok closes the panel";
}

TEST_F(FontPanel, ReturnOrEnterInTheSizeFieldConfirmsAndGoesNoFurther)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // Return in a field would normally press the window's default button, so the test makes sure
    // that this is the next button before checking that the question stays.
    ASSERT_EQ(w->DefaultButton(), w->cmdNext);
    const QString shown = w->txtQNUM->Text();
    const struct {
        Qt::Key key;
        const char* size;
        int applied;
    } cases[] = {{Qt::Key_Return, "18", 18}, {Qt::Key_Enter, "20", 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        w->lblFont->MouseDown(0, 0);
        typeInto(w->txtFont, QStringLiteral("Serif"));
        // The field is emptied first because the second round would otherwise type "20" behind the
        // 18 left by the first.
        w->txtFontSize->SetText(QString());
        w->txtFontSize->SetFocus();
        QTest::keyClicks(w->txtFontSize->widget(), QString::fromUtf8(c.size));
        EXPECT_TRUE(w->canFont->Visible()) << "typing does nothing more";
        QTest::keyClick(w->txtFontSize->widget(), c.key);
        EXPECT_FALSE(w->canFont->Visible());
        expectAreas(w, QStringLiteral("Serif"), c.applied, QColor(0, 0, 0));
        EXPECT_EQ(Setting("fontmain"), QStringLiteral("Serif"));
        EXPECT_EQ(Setting("fontbold"), QString::fromUtf8(c.size));
        EXPECT_EQ(w->txtQNUM->Text(), shown) << "the default button >Next> is not pressed as well";
    }
    // Confirming by key brought up no message either.
    EXPECT_TRUE(Responder().Requests().isEmpty());
    // The typeface field has no key handling of its own.
    EXPECT_FALSE(w->txtFont->KeyDown);
}

TEST_F(FontPanel, ASizeTypedWithoutOkIsLostAtTheNextQuestion)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->lblFont->MouseDown(0, 0);
    typeInto(w->txtFontSize, QStringLiteral("18"));
    // Moving on reads the settings row, where the size is still "0", and so overwrites the 18 in
    // the field.
    w->cmdNext->Push();
    EXPECT_EQ(w->txtFontSize->Text(), QStringLiteral("0"));
    expectAreas(w, QStringLiteral("System"), 0, QColor(0, 0, 0));
    EXPECT_EQ(Setting("fontbold"), QStringLiteral("0"));
}

TEST_F(FontPanel, OkStoresTheSizeAsTypedAndAppliesItsLeadingNumber)
{
    // The bank keeps the text exactly as typed; only the applied size is worked out from it.
    // "12.7" gives 12, text without a leading number and negative numbers give 0, and 1e30 is held
    // to 1000.
    const struct {
        const char* typed;
        int applied;
    } cases[] = {
        {"Large", 0}, {"", 0}, {" 16 ", 16}, {"12.7", 12}, {"-4", 0}, {"1e30", 1000},
    };
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->lblFont->MouseDown(0, 0);
        typeInto(w->txtFontSize, QString::fromUtf8(c.typed));
        w->cmdOk->Push();
        EXPECT_EQ(Setting("fontbold"), QString::fromUtf8(c.typed));
        expectAreas(w, QStringLiteral("System"), c.applied, QColor(0, 0, 0));
        // Moving on shows that the text comes back from the bank unchanged. Going back to the
        // first question afterwards gives the next round a question to move on to.
        w->cmdNext->Push();
        EXPECT_EQ(w->txtFontSize->Text(), QString::fromUtf8(c.typed)) << "the next question shows it again";
        w->cmdFirst->Push();
    }
}

TEST_F(FontPanel, DefaultsResetsTheTextSettingsAndThePrintedBodySize)
{
    // Every column starts away from its default, so a value that Defaults leaves alone can be told
    // from one it resets.
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '20', fontItal = '14', "
                           "fontColor = ?, backcolor = ?"),
            {0x123456, 0x1E90FF});
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // Despite its name, backcolor holds the text colour, with red in the highest byte: 0x1E90FF is
    // red 0x1E, green 0x90 and blue 0xFF.
    expectAreas(w, QStringLiteral("Serif"), 20, QColor(0x1E, 0x90, 0xFF));
    w->_ChangeType_Action();
    w->cmdDefaults->Push();
    EXPECT_FALSE(w->canFont->Visible());
    EXPECT_EQ(w->txtFont->Text(), QStringLiteral("System"));
    EXPECT_EQ(w->txtFontSize->Text(), QStringLiteral("0"));
    EXPECT_EQ(w->recTextColor->FillColor(), QColor(0, 0, 0));
    expectAreas(w, QStringLiteral("System"), 0, QColor(0, 0, 0));
    EXPECT_EQ(Setting("fontmain"), QStringLiteral("System"));
    EXPECT_EQ(Setting("fontbold"), QStringLiteral("0"));
    // The printed size goes from 14 to 10, although the panel has no field for it.
    EXPECT_EQ(Setting("fontItal"), QStringLiteral("10"));
    EXPECT_EQ(Setting("backcolor"), QStringLiteral("0"));
    // Defaults does not touch fontColor. The bank gives the number back in decimal, so 0x123456 is
    // compared as "1193046".
    EXPECT_EQ(Setting("fontColor"), QString::number(0x123456));
}

TEST_F(FontPanel, ASettingStoredElsewhereShowsAtTheNextQuestion)
{
    // As the printing centre stores its text colour and has the window read it again.
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '11', backcolor = ?"), {0xAA0000});
    // Reading the row again applies it at once to the swatch and the text areas, without moving to
    // another question.
    w->CallFonts();
    EXPECT_EQ(w->recTextColor->FillColor(), QColor(0xAA, 0, 0));
    expectAreas(w, QStringLiteral("Serif"), 11, QColor(0xAA, 0, 0));
}

TEST_F(FontPanel, RefusedSettingsLeaveThePanelOpenWithWhatWasTyped)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    const QString told =
        QStringLiteral("Your text settings were not stored.\rThe question bank refused the change (refused by test).");
    // Writes are refused only after the first launch, so the row already holds the values that
    // opening writes.
    RefuseWrites(QStringLiteral("Settings1"));

    // A window that opens while the bank refuses rewrites nothing and so reports nothing.
    w->Close();
    w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(Responder().Texts().isEmpty());

    // Both buttons must behave alike: one message, and neither the panel, the fields nor the text
    // areas change. For Defaults this means that the typed 18 stays instead of turning into 0.
    for (PushButton* button : {w->cmdOk, w->cmdDefaults}) {
        SCOPED_TRACE(button->Text().toStdString());
        Responder().Clear();
        w->lblFont->MouseDown(0, 0);
        typeInto(w->txtFontSize, QStringLiteral("18"));
        QTest::mouseClick(button->widget(), Qt::LeftButton);
        EXPECT_EQ(Responder().Texts(), QStringList{told});
        EXPECT_TRUE(w->canFont->Visible());
        EXPECT_EQ(w->txtFontSize->Text(), QStringLiteral("18"));
        // The text areas keep the old settings because a refused store must not be applied;
        // otherwise the window would show what the next question takes away again.
        expectAreas(w, QStringLiteral("System"), 0, QColor(0, 0, 0));
        EXPECT_EQ(Setting("fontbold"), QStringLiteral("0"));
    }
}

// A face the bank does not keep is not shown as chosen: the face field keeps the face in force
// and the list goes back to its prompt, the panel still open. Chosen with clicks in the list of a
// panel opened before the bank refused the row, or before the bank was found read-only (moved
// away, found by an answer).
TEST_F(FontPanel, AFaceTheBankDoesNotKeepIsNotShownAsChosen)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    ASSERT_GE(w->cmb2->ListCount(), 2) << "the machine has fonts installed";
    const QString inForce = w->txtFont->Text();
    const QString face = w->cmb2->List(1);
    // The two faces must differ, or the check that the field keeps the face in force would pass
    // even if the refused one were shown.
    ASSERT_NE(face, inForce);
    // The panel is opened while the bank still accepts writes, so the refusal first meets the
    // choice itself.
    real::Click(w->lblFont);
    ASSERT_TRUE(w->canFont->Visible());

    // Each case brings its name, the step that makes the bank refuse, and the message expected.
    // The click on an answer is handed over for the case in which answering is what finds the bank
    // read-only.
    const auto cases = StoresNotKept(QStringLiteral("Settings1"), QStringLiteral("Your text settings were not stored."),
                                     [w] { real::Click(w->optA); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Responder().Clear();
        c.refuse();
        // The same face is chosen in each case. This works because the refusal before it left the
        // panel open and the list without a chosen row.
        real::ChooseInPopup(w->cmb2, face);

        EXPECT_EQ(Responder().Texts(), QStringList{c.told});
        EXPECT_EQ(w->cmb2->Text(), kPrompt);
        // An index of -1 means that no row is chosen; were the refused row still selected,
        // choosing it again would be no change.
        EXPECT_EQ(w->cmb2->ListIndex(), -1);
        EXPECT_EQ(w->txtFont->Text(), inForce);
        EXPECT_TRUE(w->canFont->Visible());
    }
}
