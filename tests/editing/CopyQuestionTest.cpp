// The question-copy panel: "Transport" opens and closes it with a fresh chapter list, a chosen
// chapter shows the counts, and "Add" inserts the shown question as the next question of that
// chapter and of the bank.

#include "EditFixture.h"

namespace {

// List1 has to show these rows in this order, since the tests compare whole lists. The size 6
// checked later is these five plus the added Poisons.
const QStringList kChapters = {"Cardiac", "Shock", "Burns", "Empty", "Bob's ward"};

// The status field's background.
QColor statusColor(frmMain* w)
{
    // Base is the palette role Qt uses as the background of text entry widgets, so the colour can
    // be read without painting the window.
    return w->txtMessage->widget()->palette().color(QPalette::Base);
}

class CopyQuestionTest : public EditTest {
protected:
    // Replaces the edit_bank that EditTest would install. The numbers expected below rest on this
    // bank: eight questions, two of them in Shock and one in Burns.
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }

public:
    static void ChooseTarget(frmMain* w, const QString& chapter) { ChooseRow(w->List1, chapter); }

    // Every column of the newest question.
    static QMap<QString, QString> NewestRow()
    {
        // The highest ID stands for the latest insert, so this has to be read after the "Add"
        // under test and before any other insert.
        return NamedRow(QStringLiteral("SELECT * FROM Questions ORDER BY ID DESC LIMIT 1"));
    }
};

}  // namespace

TEST_F(CopyQuestionTest, TransportTogglesThePanelAndRefillsTheList)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    // The button toggles, so the pushes below only mean open, close, open if the panel starts out
    // hidden.
    ASSERT_FALSE(w->grpWendlorn->Visible());
    EXPECT_TRUE(w->cmdTransfer->Visible());
    EXPECT_EQ(w->txtMessage->Text(), QStringLiteral("Choose Chapter"));
    EXPECT_EQ(statusColor(w), QColor(255, 0, 0));
    EXPECT_FALSE(w->cmdAdd->Enabled());

    w->cmdTransfer->Push();
    EXPECT_TRUE(w->grpWendlorn->Visible());
    EXPECT_EQ(RowsOf(w->List1), kChapters);
    // The element type is spelled out because the braces mix pointers to different control
    // classes, from which the loop could not deduce one.
    for (Control* shown : std::initializer_list<Control*>{w->List1, w->cmdAdd, w->cmdCancel, w->cmdAnswer,
                                                          w->cmdUpdateDatabase, w->txtMessage})
        EXPECT_TRUE(shown->Visible()) << shown->Name().toStdString();
    EXPECT_FALSE(w->txtAddChapter->Visible());
    EXPECT_EQ(w->CancelButton(), w->cmdCancel) << "Escape closes the panel";

    ChooseTarget(w, QStringLiteral("Shock"));
    EXPECT_TRUE(w->cmdAdd->Enabled());

    // Closing refills the list too; Cancel leaves it; the choice and "Add" stay.
    Execute(QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Poisons')"));
    w->cmdTransfer->Push();
    EXPECT_FALSE(w->grpWendlorn->Visible());
    // Poisons was inserted while the panel was open, so it can only appear here if closing read
    // the chapters again.
    EXPECT_EQ(RowsOf(w->List1), kChapters + QStringList({"Poisons"}));
    w->cmdTransfer->Push();
    Execute(QStringLiteral("DELETE FROM Chapters WHERE Chapter = 'Poisons'"));
    w->cmdCancel->Push();
    EXPECT_FALSE(w->grpWendlorn->Visible());
    // Poisons is already gone from the table, so a refill would give five rows. Six show that
    // Cancel hid the panel without reading.
    EXPECT_EQ(RowsOf(w->List1).size(), 6);
    EXPECT_TRUE(w->cmdAdd->Enabled());
    EXPECT_EQ(w->txtSelectChapter->Text(), QStringLiteral("Shock"));
}

TEST_F(CopyQuestionTest, AddCopiesTheShownQuestionAsTheNextOfChapterAndBank)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    w->cmdTransfer->Push();
    ChooseTarget(w, QStringLiteral("Shock"));
    EXPECT_EQ(w->txtMessage->Text(), QStringLiteral("Ready"));
    EXPECT_EQ(statusColor(w), QColor(64, 128, 0));
    EXPECT_EQ(w->txtSelectChapter->Text(), QStringLiteral("Shock"));
    EXPECT_EQ(w->txtQuestionCount->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtDatabaseCount->Text(), QStringLiteral("8"));

    // An edit not yet stored goes into the copy, and "Update" stores it in the source too.
    Unlock(w);
    // The blanks at both ends are there to be trimmed: the copy and the stored source are both
    // expected without them.
    w->txtQuestion->SetText(QStringLiteral("  Cardiac one, edited: how deep are compressions?  "));
    w->cmdAdd->Push();
    // Checked before any timer runs; "Ready" comes back only after RunTimers below.
    EXPECT_EQ(w->txtMessage->Text(), QStringLiteral("Working"));
    EXPECT_EQ(statusColor(w), QColor(0, 128, 255));

    const auto copy = NewestRow();
    EXPECT_EQ(copy["Question"], QStringLiteral("Cardiac one, edited: how deep are compressions?"));
    EXPECT_EQ(copy["Chapter"], QStringLiteral("Shock"));
    // Both numbers are the counts shown before the push plus one: 2 in Shock gives QNUM 3, and 8
    // in the bank gives Call 9.
    EXPECT_EQ(copy["QNUM"], QStringLiteral("3"));
    EXPECT_EQ(copy["Call"], QStringLiteral("9"));
    EXPECT_EQ(copy["Answer"], QStringLiteral("A"));
    EXPECT_EQ(copy["A"], QStringLiteral("About 5 cm"));
    EXPECT_EQ(copy["D"], QStringLiteral("About 10 cm"));
    EXPECT_EQ(copy["Memo"], QStringLiteral("Push hard and fast. Let the chest recoil fully."));
    EXPECT_EQ(copy["Teach"], QStringLiteral("Check the rhythm first."));
    EXPECT_EQ(copy["FF"], QStringLiteral("1"));
    EXPECT_EQ(copy["Remember"], QStringLiteral("R"));
    // Media and answer marks stay behind. The source has a picture, ecg.jpg, which must be missing
    // from the copy and still be in the source.
    for (const char* none : {"Picture", "Video", "X", "Elephant", "E", "Snoop", "XX"})
        EXPECT_EQ(copy[QString::fromLatin1(none)], QString()) << none;
    EXPECT_EQ(Value(QStringLiteral("SELECT Question FROM Questions WHERE ID = 1"), "Question"),
              QStringLiteral("Cardiac one, edited: how deep are compressions?"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Picture FROM Questions WHERE ID = 1"), "Picture"), QStringLiteral("ecg.jpg"));

    EXPECT_EQ(w->txtQuestionCount->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtDatabaseCount->Text(), QStringLiteral("9"));
    EXPECT_EQ(w->txtSqlCall->Text(), QStringLiteral("9"));
    EXPECT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac one, edited")));
    EXPECT_TRUE(w->cmdNew->Enabled());
    EXPECT_TRUE(w->cmdDelete->Enabled());

    // Pushed again without choosing a chapter: the first push raised the counts to 3 and 9, so
    // this copy gets 4 and 10.
    w->cmdAdd->Push();
    EXPECT_EQ(NewestRow()["QNUM"], QStringLiteral("4"));
    EXPECT_EQ(NewestRow()["Call"], QStringLiteral("10"));

    RunTimers();
    EXPECT_EQ(w->txtMessage->Text(), QStringLiteral("Ready"));
    EXPECT_EQ(statusColor(w), QColor(64, 128, 0));
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST_F(CopyQuestionTest, TheTargetIsTheChapterNamedInTheField)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    w->cmdTransfer->Push();

    // An empty chapter, one whose name holds a quote: counted as themselves.
    for (const QString& chapter : {QStringLiteral("Empty"), QStringLiteral("Bob's ward")}) {
        ChooseTarget(w, chapter);
        EXPECT_EQ(w->txtQuestionCount->Text(), QStringLiteral("0"));
        // The bank grows by one on each pass, from 8 to 10, which is why the last copy of this
        // test expects Call 11.
        w->cmdAdd->Push();
        EXPECT_EQ(NewestRow()["Chapter"], chapter);
        EXPECT_EQ(NewestRow()["QNUM"], QStringLiteral("1"));
        EXPECT_EQ(w->txtQuestionCount->Text(), QStringLiteral("1"));
    }

    // A name typed after the choice takes the copy; its number comes from the count shown.
    ChooseTarget(w, QStringLiteral("Shock"));
    w->txtSelectChapter->SetText(QStringLiteral("Burns"));
    w->cmdAdd->Push();
    EXPECT_EQ(NewestRow()["Chapter"], QStringLiteral("Burns"));
    // Setting the field's text does not count again: Shock's 2 is still shown, so the number is 3
    // although Burns held a single question.
    EXPECT_EQ(NewestRow()["QNUM"], QStringLiteral("3"));
    EXPECT_EQ(NewestRow()["Call"], QStringLiteral("11"));
}

TEST_F(CopyQuestionTest, WithTheWholeBankLoadedTheShownQuestionStays)
{
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    // Position 2 of the whole bank is a Shock question, so the copy into Burns crosses chapters.
    w->cmdNext->Push();
    w->cmdTransfer->Push();
    ChooseTarget(w, QStringLiteral("Burns"));
    w->cmdAdd->Push();

    EXPECT_EQ(NewestRow()["Question"], QStringLiteral("Shock one: which sign comes early in shock?"));
    EXPECT_EQ(NewestRow()["QNUM"], QStringLiteral("2"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Shock one: which sign comes early in shock?"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    // This counts the loaded questions, not the table's rows: it stays at 8 although the copy is
    // the ninth row.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8"));
}
