// The teaching-text editor: opened by "Teach" on the shown question's text, "Save" into that
// question's row, "Cancel" and the close box dropping the copy, "Read", "Paste", and the main
// window's "T".

#include "MediaFixture.h"

#include "framework/media/SpeechRecorder.h"
#include "framework/platform/Platform.h"
#include "framework/WindowHost.h"
#include "support/RealInput.h"
#include "support/StyledPaste.h"

using TeachEditorTest = MediaTest;

// Opens the editor twice on one main window. The second opening follows a move to the next
// question, so it shows both that the editor is reused and that its text is loaded afresh.
TEST_F(TeachEditorTest, TeachOpensTheEditorOnTheShownTeachingText)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmTeach* editor = OpenTeachEditor(w);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Title(), QStringLiteral("Enter Teach Text"));
    EXPECT_EQ(editor->txtTeach->Text(), QStringLiteral("Measure before inserting."));
    EXPECT_TRUE(editor->Visible());
    EXPECT_FALSE(editor->Resizable());
    EXPECT_EQ(editor->DefaultButton(), editor->cmdPaste) << "Return pastes, it does not save";
    EXPECT_EQ(editor->CancelButton(), editor->cmdCancel);
    QWidget* area = editor->txtTeach->widget();
    // QWidget::focusWidget() names the child that holds the focus within its window, even while
    // that window is not the active one, so the check does not depend on window activation.
    EXPECT_EQ(area->window()->focusWidget(), area) << "the keyboard focus is in the text";

    // "Teach" again: the same editor, its unsaved text replaced by the shown question's.
    Type(editor->txtTeach, QStringLiteral("Unsaved draft"));
    Click(w->cmdNext);
    EXPECT_EQ(OpenTeachEditor(w), editor);
    EXPECT_EQ(editor->txtTeach->Text(), QString()) << "the second question has no teaching text";
}

// Each pass works on the chapter's second question, which starts without a teaching text, and
// compares the row, the main window's fields and the "T" button after the save.
TEST_F(TeachEditorTest, SaveStoresOnlyTheTrimmedTeachingText)
{
    struct Case {
        const char* typed;
        const char* stored;
        bool tShown;
    };
    // Only outer blanks go: the return inside the second text stays. Three blanks trim to an empty
    // text, which equals what the row already holds, so no row counts as changed.
    const Case cases[] = {
        {"  Tilt the head, lift the chin.  ", "Tilt the head, lift the chin.", true},
        {" Count the breaths.\rThen the pulse. ", "Count the breaths.\rThen the pulse.", true},
        {"   ", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh bank for each case. Otherwise the blank texts would clear what the case before
        // stored, and question 2 would be listed as changed where no change is expected.
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("media_bank")).isEmpty());
        frmMain* w = OpenChapter();
        ASSERT_TRUE(w);
        Click(w->cmdNext);
        frmTeach* editor = OpenTeachEditor(w);
        ASSERT_TRUE(editor);
        // A change in the main window not yet stored: the editor neither stores it nor drops it.
        Type(w->txtQuestion, QStringLiteral(" Really?"));
        // Read after the typing, so it includes " Really?". Finding the same text after the save
        // shows that the unsaved edit survived.
        const QString question = w->txtQuestion->Text();
        // "T" is first put in the opposite of the expected state, so the later check passes only
        // if the save itself sets its visibility.
        w->cmdTeach2->SetVisible(!c.tShown);
        const QStringList before = AllRows();

        editor->txtTeach->SetText(QString::fromUtf8(c.typed));
        Click(editor->cmdSave);

        EXPECT_EQ(Stored(QStringLiteral("Teach"), 2), QString::fromUtf8(c.stored));
        EXPECT_EQ(ChangedSince(before), c.tShown ? QStringList({"2"}) : QStringList())
            << "only the teaching text is written";
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(w->txtQuestion->Text(), question);
        EXPECT_EQ(w->txtTeach->Text(), QString::fromUtf8(c.stored));
        EXPECT_EQ(w->cmdTeach2->Visible(), c.tShown);
        EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("2"));
        EXPECT_FALSE(frmTeach::exists());
        CloseWindows();
    }
}

// Both ways out run against the same bank without reinstalling it, since neither may store
// anything.
TEST_F(TeachEditorTest, CancelAndTheCloseBoxLeaveEverythingAsItWas)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        frmMain* w = OpenChapter();
        ASSERT_TRUE(w);
        updates = 0;
        // Read before the editor opens, so the later comparison covers opening and leaving
        // together.
        const bool tShown = w->cmdTeach2->Visible();

        frmTeach* editor = OpenTeachEditor(w);
        ASSERT_TRUE(editor);
        // Emptying the text makes a wrong store visible: the row and the main window's field would
        // then be empty instead of holding the original sentence.
        editor->txtTeach->SetText(QString());
        if (closeBox)
            editor->host()->close();
        else
            editor->cmdCancel->Push();

        EXPECT_FALSE(frmTeach::exists());
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(w->txtTeach->Text(), QStringLiteral("Measure before inserting."));
        EXPECT_EQ(w->cmdTeach2->Visible(), tShown);
        EXPECT_EQ(Stored(QStringLiteral("Teach"), 1), QStringLiteral("Measure before inserting."));
        CloseWindows();
    }
}

// Three pushes leave two requests, as the empty text adds none. The outer blanks are spoken as
// typed, whereas saving trims them.
TEST_F(TeachEditorTest, ReadSpeaksTheTextAsTypedAfterWhateverIsSpoken)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmTeach* editor = OpenTeachEditor(w);
    ASSERT_TRUE(editor);
    editor->txtTeach->SetText(QStringLiteral("  Check the airway.  "));
    editor->cmdRead->Push();
    editor->cmdRead->Push();
    editor->txtTeach->SetText(QString());
    editor->cmdRead->Push();   // nothing to speak
    editor->cmdCancel->Push();

    const SpeechRecorder::Request queued{QStringLiteral("  Check the airway.  "), false};
    EXPECT_EQ(SpokenTexts().Requests(), QList<SpeechRecorder::Request>({queued, queued}));
    // Both requests carry the same text, so a text still being current after the first is finished
    // can only be the second one. "Cancel" was pushed before this.
    SpokenTexts().FinishCurrent();
    EXPECT_EQ(SpokenTexts().Current(), QStringLiteral("  Check the airway.  "))
        << "the second reading follows the first, and goes on after the editor closed";
}

TEST_F(TeachEditorTest, PasteReplacesTheSelectionWithTheClipboardText)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    ASSERT_TRUE(OpenTeachEditor(w));
    TextArea* area = frmTeach::instance()->txtTeach;

    area->SetText(QStringLiteral("Measure before inserting."));
    area->SetSelStart(0);
    // Characters 0 to 6 are "Measure", so the paste gives "Size it" followed by the untouched "
    // before inserting.".
    area->SetSelLength(7);
    Platform::SetClipboardText(QStringLiteral("Size it"));
    frmTeach::instance()->cmdPaste->Push();
    EXPECT_EQ(area->Text(), QStringLiteral("Size it before inserting."));

    // A clipboard without text pastes nothing, and the selection stays.
    area->SetSelStart(0);
    // Selects "Size". Had the empty clipboard replaced the selection, " it before inserting."
    // would be left.
    area->SetSelLength(4);
    Platform::SetClipboardText(QString());
    frmTeach::instance()->cmdPaste->Push();
    EXPECT_EQ(area->Text(), QStringLiteral("Size it before inserting."));
}

// The editor's own "Paste" keeps what Ctrl+V keeps of a styled copy: its words, with no object
// character where a picture stood.
TEST_F(TeachEditorTest, PasteOfAStyledCopyWithPicturesStoresOnlyItsText)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmTeach* editor = OpenTeachEditor(w);
    ASSERT_TRUE(editor);
    // Starting from an empty text, the stored row can hold nothing but what was pasted.
    editor->txtTeach->SetText(QString());
    styledpaste::PutOnTheClipboard();
    real::Click(editor->cmdPaste);
    real::Click(editor->cmdSave);
    real::Pump();

    const QString stored = Stored(QStringLiteral("Teach"), 1);
    EXPECT_EQ(stored, styledpaste::KeptInSeveralLines());
    EXPECT_FALSE(stored.contains(QChar::ObjectReplacementCharacter));
}

TEST_F(TeachEditorTest, TheEditorClosesWithTheMainWindow)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    ASSERT_TRUE(OpenTeachEditor(w));

    w->Close();
    // Objects released with deleteLater() are destroyed only when their DeferredDelete event is
    // delivered. No event loop runs here, so it is delivered by hand before looking for the
    // windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmTeach::exists()) << "its Save would otherwise open a fresh main window";
    EXPECT_FALSE(frmMain::exists());
}

TEST_F(TeachEditorTest, TSpeaksTheTeachingTextQueued)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    int stops = 0;
    // The counter takes the place of the Stop button's own action. It captures a local by
    // reference, so the button must not be pushed after this test returns.
    w->cmdStop->Action = [&] { ++stops; };
    w->cmdTeach2->Push();
    EXPECT_EQ(stops, 1) << "whatever is being spoken is stopped first";
    // last() must not be called on an empty list, so the test stops here if nothing was spoken.
    ASSERT_FALSE(SpokenTexts().Requests().isEmpty());
    EXPECT_EQ(SpokenTexts().Requests().last(),
              (SpeechRecorder::Request{QStringLiteral("Measure before inserting."), false}));
}

// Whatever the main window does while the editor is open, "Save" stores into the question the
// editor was opened for; coming back to it, the main window shows the stored text.
TEST_F(TeachEditorTest, SaveStoresIntoTheQuestionTheEditorWasOpenedFor)
{
    struct Case {
        const char* meanwhile;
        std::function<void(frmMain*)> act;
        const char* shownChapter;
        const char* shownNumber;
    };
    const Case cases[] = {
        {">Next>", [](frmMain* w) { Click(w->cmdNext); }, "Airway", "2"},
        {"Last", [](frmMain* w) { Click(w->cmdLast); }, "Airway", "3"},
        {"another chapter", [](frmMain* w) { ChooseInPopup(w, QStringLiteral("Trauma")); }, "Trauma", "1"},
    };
    const QString stored = QStringLiteral("Measure before inserting. Then check both sides.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        // Each pass appends a sentence to question 1. Without a fresh bank the next pass would
        // append it a second time and miss the expected text.
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("media_bank")).isEmpty());
        frmMain* w = OpenChapter();
        ASSERT_TRUE(w);
        frmTeach* editor = OpenTeachEditor(w);
        ASSERT_TRUE(editor);
        // Ctrl+End puts the cursor behind the existing text, so the typed sentence is appended to
        // it.
        QTest::keyClick(editor->txtTeach->widget(), Qt::Key_End, Qt::ControlModifier);
        Type(editor->txtTeach, QStringLiteral(" Then check both sides."));
        c.act(w);
        ASSERT_EQ(w->txtQNUM->Text(), QString::fromLatin1(c.shownNumber));
        // Taken after the move, because it must describe the question now shown: saving into
        // question 1 may not alter its "T".
        const bool tShown = w->cmdTeach2->Visible();
        const QStringList before = AllRows();

        Click(editor->cmdSave);

        EXPECT_EQ(Stored(QStringLiteral("Teach"), 1), stored);
        EXPECT_EQ(ChangedSince(before), QStringList({"1"}));
        EXPECT_FALSE(frmTeach::exists());
        // The main window still shows the other question, with its own (empty) teaching text.
        EXPECT_EQ(w->txtChapter->Text(), QString::fromLatin1(c.shownChapter));
        EXPECT_EQ(w->txtQNUM->Text(), QString::fromLatin1(c.shownNumber));
        EXPECT_EQ(w->txtTeach->Text(), QString());
        EXPECT_EQ(w->cmdTeach2->Visible(), tShown);
        EXPECT_EQ(updates, 0);

        // The Trauma pass is left out, since "First" would lead there to Trauma's own first
        // question and not to the one just stored.
        if (QString::fromLatin1(c.shownChapter) == QStringLiteral("Airway")) {
            Click(w->cmdFirst);
            EXPECT_EQ(w->txtTeach->Text(), stored) << "the loaded set holds the stored text";
            EXPECT_TRUE(w->cmdTeach2->Visible());
        }
        CloseWindows();
    }
}

TEST_F(TeachEditorTest, SaveForAQuestionDeletedMeanwhileKeepsTheEditorAndItsText)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmTeach* editor = OpenTeachEditor(w);
    ASSERT_TRUE(editor);
    editor->txtTeach->SetText(QStringLiteral("Measure twice."));
    // The answer is queued before the click, because deleting asks its question while the click is
    // being handled.
    Responder().QueueYes();
    Click(w->cmdDelete);
    ASSERT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE ID = 1"), QStringLiteral("n")),
              QStringLiteral("0"));
    // Drops the recorded delete question, so that the texts compared below come from the save
    // alone.
    Responder().Clear();
    // Taken after the deletion, so the missing row does not count as a difference.
    const QStringList before = AllRows();

    Click(editor->cmdSave);

    EXPECT_EQ(Responder().Texts(),
              QStringList({QStringLiteral("The teaching text was not stored.\rThe question is no longer in the question bank.")}));
    EXPECT_EQ(AllRows(), before) << "no other question takes the text";
    // The test stops here if the editor is gone, as the next line reads through its pointer.
    ASSERT_TRUE(frmTeach::exists());
    EXPECT_EQ(editor->txtTeach->Text(), QStringLiteral("Measure twice."));
}
