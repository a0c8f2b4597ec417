/*
 * Replies queued on the shared responder stand in for the user: each test queues them, opens
 * dialogs through Dialogs, then checks the values returned and the requests recorded. Replies are
 * used up in the order queued, so they must match the order of the dialogs. One test has the real
 * question box shown instead and presses Return in it.
 */
#include "framework/Dialogs.h"
#include "support/TestResponder.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Dialogs, ResponderAnswersInOrderAndRecordsExactTexts)
{
    Responder().QueueYes();
    Responder().QueueNo();
    const QString question = QStringLiteral("Do you really want to delete this question?\r\rIt cannot be undone.");
    EXPECT_TRUE(Dialogs::MsgBoxYesNo(question));
    EXPECT_FALSE(Dialogs::MsgBoxYesNo(QStringLiteral("Again?")));
    Dialogs::MsgBox(QStringLiteral("Done."));
    // The queue is empty by now: the question comes back false, yet its text is still recorded.
    EXPECT_FALSE(Dialogs::MsgBoxYesNo(QStringLiteral("Unanswered means No")));

    EXPECT_EQ(Responder().Texts(), (QStringList{question, QStringLiteral("Again?"), QStringLiteral("Done."),
                                                QStringLiteral("Unanswered means No")}));
    EXPECT_EQ(Responder().Texts(DialogKind::Message), QStringList{QStringLiteral("Done.")});
}

TEST(Dialogs, ColourPickerAndFileDialogReturnTheAnswerOrNothing)
{
    Responder().QueueColor(QColor(10, 20, 30));
    Responder().QueueCancel();
    Responder().QueueFile(QStringLiteral("/tmp/x.jpg"));
    EXPECT_EQ(Dialogs::SelectColor(QStringLiteral("Choose a color"), Qt::black), QColor(10, 20, 30));
    // Uses up the queued cancel, which must give an empty optional and not the start colour.
    EXPECT_FALSE(Dialogs::SelectColor(QStringLiteral("Choose a color"), Qt::black).has_value());
    EXPECT_EQ(Dialogs::OpenFile(QStringLiteral("/tmp")), QStringLiteral("/tmp/x.jpg"));
    EXPECT_EQ(Responder().Requests().at(0).startColor, QColor(Qt::black));
    EXPECT_EQ(Responder().Requests().at(0).text, QStringLiteral("Choose a color"));
}

// The real question box: Return presses the default the question names.
TEST(Dialogs, ReturnOnTheRealQuestionPressesItsDefault)
{
    QCoreApplication::processEvents();   // nothing left over from before reaches the box
    for (const DefaultAnswer byDefault : {DefaultAnswer::Yes, DefaultAnswer::No}) {
        Responder().QueueRealDialog();
        bool shown = false;
        // The question call returns only once the box is answered, so the key press must come from
        // a timer firing while it is open.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            poll.stop();
            shown = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start(10);
        EXPECT_EQ(Dialogs::MsgBoxYesNo(QStringLiteral("Delete it?"), byDefault), byDefault == DefaultAnswer::Yes);
        EXPECT_TRUE(shown);
    }
    // The same text was asked twice; only the pass with No as default may be listed.
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No), QStringList{QStringLiteral("Delete it?")});
}
