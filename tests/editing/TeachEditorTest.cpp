// The teaching-text editor: opened by "Teach" on the shown question's text, "Save" through the
// main window's "Update" into the row, "Cancel" and the close box dropping the copy, "Read",
// "Paste", and the main window's "T".

#include "MediaFixture.h"

#include "framework/media/SpeechRecorder.h"
#include "framework/platform/Platform.h"
#include "framework/WindowHost.h"

using TeachEditorTest = MediaTest;

TEST_F(TeachEditorTest, TeachOpensTheEditorOnTheShownTeachingText)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    w->cmdTeach->Push();

    ASSERT_TRUE(frmTeach::exists());
    frmTeach* editor = frmTeach::instance();
    EXPECT_EQ(editor->Title(), QStringLiteral("Enter Teach Text"));
    EXPECT_EQ(editor->txtTeach->Text(), QStringLiteral("Measure before inserting."));
    EXPECT_TRUE(editor->Visible());
    EXPECT_FALSE(editor->Resizable());
    EXPECT_EQ(editor->DefaultButton(), editor->cmdPaste) << "Return pastes, it does not save";
    EXPECT_EQ(editor->CancelButton(), editor->cmdCancel);
    QWidget* area = editor->txtTeach->widget();
    EXPECT_EQ(area->window()->focusWidget(), area) << "the keyboard focus is in the text";

    // "Teach" again: the same editor, its unsaved text replaced by the shown question's.
    editor->txtTeach->SetText(QStringLiteral("Unsaved draft"));
    w->cmdNext->Push();
    w->cmdTeach->Push();
    EXPECT_EQ(frmTeach::instance(), editor);
    EXPECT_EQ(editor->txtTeach->Text(), QString()) << "the second question has no teaching text";
}

TEST_F(TeachEditorTest, SaveStoresTheTextTrimmedThroughUpdate)
{
    struct Case {
        const char* typed;
        const char* stored;
        bool tShown;
    };
    const Case cases[] = {
        {"  Tilt the head, lift the chin.  ", "Tilt the head, lift the chin.", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmMain* w = OpenChapter();
        ASSERT_TRUE(w);
        ShowQuestion(w, 2);
        w->txtLevel->SetText(QStringLiteral("1"));   // a change not yet stored in the main window
        w->cmdTeach2->SetVisible(!c.tShown);
        updates = 0;

        w->cmdTeach->Push();
        frmTeach::instance()->txtTeach->SetText(QString::fromUtf8(c.typed));
        frmTeach::instance()->cmdSave->Push();

        EXPECT_EQ(updates, 1);
        EXPECT_EQ(w->cmdTeach2->Visible(), c.tShown);
        EXPECT_EQ(Stored(QStringLiteral("Teach"), 2), QString::fromUtf8(c.stored));
        EXPECT_EQ(Stored(QStringLiteral("FF"), 2), QStringLiteral("1")) << "the other fields are stored too";
        EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("2")) << "the same question is shown again";
        EXPECT_TRUE(w->cmdSave2->Visible());
        EXPECT_FALSE(w->cmdSave2->Enabled());
        EXPECT_FALSE(frmTeach::exists());
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TeachEditorTest, SaveHandsOverTheTextAsTypedBeforePressingUpdate)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    QString seenByUpdate;
    bool visibleAndEnabled = false;
    w->cmdSave2->SetVisible(false);
    w->cmdSave2->SetEnabled(false);
    w->cmdSave2->Action = [&] {
        seenByUpdate = w->txtTeach->Text();
        visibleAndEnabled = w->cmdSave2->Visible() && w->cmdSave2->Enabled();
    };

    w->cmdTeach->Push();
    frmTeach::instance()->txtTeach->SetText(QStringLiteral(" Count the breaths.\rThen the pulse. "));
    frmTeach::instance()->cmdSave->Push();

    EXPECT_EQ(seenByUpdate, QStringLiteral(" Count the breaths.\rThen the pulse. "))
        << "untrimmed, line breaks kept";
    EXPECT_TRUE(visibleAndEnabled);
}

TEST_F(TeachEditorTest, CancelAndTheCloseBoxLeaveEverythingAsItWas)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        frmMain* w = OpenChapter();
        ASSERT_TRUE(w);
        updates = 0;
        const bool tShown = w->cmdTeach2->Visible();

        w->cmdTeach->Push();
        frmTeach* editor = frmTeach::instance();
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
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TeachEditorTest, ReadSpeaksTheTextAsTypedAfterWhateverIsSpoken)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    w->cmdTeach->Push();
    frmTeach* editor = frmTeach::instance();
    editor->txtTeach->SetText(QStringLiteral("  Check the airway.  "));
    editor->cmdRead->Push();
    editor->cmdRead->Push();
    editor->txtTeach->SetText(QString());
    editor->cmdRead->Push();   // nothing to speak
    editor->cmdCancel->Push();

    const SpeechRecorder::Request queued{QStringLiteral("  Check the airway.  "), false};
    EXPECT_EQ(SpokenTexts().Requests(), QList<SpeechRecorder::Request>({queued, queued}));
    SpokenTexts().FinishCurrent();
    EXPECT_EQ(SpokenTexts().Current(), QStringLiteral("  Check the airway.  "))
        << "the second reading follows the first, and goes on after the editor closed";
}

TEST_F(TeachEditorTest, PasteReplacesTheSelectionWithTheClipboardText)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    w->cmdTeach->Push();
    TextArea* area = frmTeach::instance()->txtTeach;

    area->SetText(QStringLiteral("Measure before inserting."));
    area->SetSelStart(0);
    area->SetSelLength(7);
    Platform::SetClipboardText(QStringLiteral("Size it"));
    frmTeach::instance()->cmdPaste->Push();
    EXPECT_EQ(area->Text(), QStringLiteral("Size it before inserting."));

    // A clipboard without text pastes nothing, and the selection stays.
    area->SetSelStart(0);
    area->SetSelLength(4);
    Platform::SetClipboardText(QString());
    frmTeach::instance()->cmdPaste->Push();
    EXPECT_EQ(area->Text(), QStringLiteral("Size it before inserting."));
}

TEST_F(TeachEditorTest, TheEditorClosesWithTheMainWindow)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    w->cmdTeach->Push();
    ASSERT_TRUE(frmTeach::exists());

    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmTeach::exists()) << "its Save would otherwise open a fresh main window";
    EXPECT_FALSE(frmMain::exists());
}

TEST_F(TeachEditorTest, TSpeaksTheTeachingTextQueued)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    int stops = 0;
    w->cmdStop->Action = [&] { ++stops; };
    w->cmdTeach2->Push();
    EXPECT_EQ(stops, 1) << "whatever is being spoken is stopped first";
    ASSERT_FALSE(SpokenTexts().Requests().isEmpty());
    EXPECT_EQ(SpokenTexts().Requests().last(),
              (SpeechRecorder::Request{QStringLiteral("Measure before inserting."), false}));
}

TEST_F(TeachEditorTest, TheRoadFromUnlockingToAStoredTeachingText)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
    ASSERT_TRUE(w->cmdTeach->Visible()) << "unlocking offers Teach";

    w->cmdTeach->Push();
    frmTeach::instance()->txtTeach->SetText(QStringLiteral("Measure from the corner of the mouth."));
    frmTeach::instance()->cmdSave->Push();

    EXPECT_EQ(Stored(QStringLiteral("Teach"), 1), QStringLiteral("Measure from the corner of the mouth."));
    EXPECT_EQ(w->txtTeach->Text(), QStringLiteral("Measure from the corner of the mouth."));
    EXPECT_TRUE(w->cmdTeach2->Visible());
    EXPECT_TRUE(w->cmdNext->Visible());
}
