#include "framework/Dialogs.h"
#include "support/TestResponder.h"

#include <gtest/gtest.h>

TEST(Dialogs, ResponderAnswersInOrderAndRecordsExactTexts)
{
    Responder().QueueYes();
    Responder().QueueNo();
    const QString question = QStringLiteral("Do you really want to delete this question?\r\rIt cannot be undone.");
    EXPECT_TRUE(Dialogs::MsgBoxYesNo(question));
    EXPECT_FALSE(Dialogs::MsgBoxYesNo(QStringLiteral("Again?")));
    Dialogs::MsgBox(QStringLiteral("Done."));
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
    EXPECT_FALSE(Dialogs::SelectColor(QStringLiteral("Choose a color"), Qt::black).has_value());
    EXPECT_EQ(Dialogs::OpenFile(QStringLiteral("/tmp")), QStringLiteral("/tmp/x.jpg"));
    EXPECT_EQ(Responder().Requests().at(0).startColor, QColor(Qt::black));
    EXPECT_EQ(Responder().Requests().at(0).text, QStringLiteral("Choose a color"));
}
