#pragma once
// The hub opened on the chapter tools' bank, and what the tests read of the tools and the bank.

#include "HubFixture.h"

class ChaptersTest : public HubTest {
protected:
    QString fixture() const override { return QStringLiteral("chapters_bank"); }

public:
    static QStringList ChapterRows()
    {
        return Column(QStringLiteral("SELECT Chapter FROM Chapters ORDER BY ID"), QStringLiteral("Chapter"));
    }

    // The questions of a chapter (any case), by question text, in table order.
    static QStringList QuestionsOf(const QString& chapter)
    {
        return Column(QStringLiteral("SELECT Question FROM Questions WHERE UPPER(Chapter) = UPPER(?) ORDER BY ID"),
                      QStringLiteral("Question"), {chapter});
    }

    static int QuestionCount()
    {
        return Value(QStringLiteral("SELECT COUNT(*) AS n FROM Questions"), QStringLiteral("n")).toInt();
    }

    // Starts a mode with a destination typed in, as the user does.
    static void StartMode(frmContents* hub, PushButton* modeButton, const QString& destination)
    {
        modeButton->Push();
        hub->txtRename->SetText(destination);
    }

    // The group's state when no mode is on.
    static void ExpectNoMode(frmContents* hub)
    {
        EXPECT_EQ(hub->lblSelect->Text(), QString());
        EXPECT_EQ(hub->lblSource->Text(), QStringLiteral("Source"));
        EXPECT_FALSE(hub->txtRename->Visible());
        EXPECT_EQ(hub->txtRename->Text(), QString());
        EXPECT_FALSE(hub->cmdRename->Visible());
        EXPECT_FALSE(hub->lblDes->Visible());
        for (PushButton* b : {hub->cmdNew, hub->cmdDelete, hub->cmdInput, hub->cmdMerge, hub->cmdCopy})
            EXPECT_TRUE(b->Enabled()) << b->Text().toStdString();
    }

    static void ExpectMode(frmContents* hub, const QString& word)
    {
        EXPECT_EQ(hub->lblSelect->Text(), word);
        EXPECT_EQ(hub->lblSource->Text(), QStringLiteral("Source Chapter"));
        EXPECT_TRUE(hub->txtRename->Visible());
        EXPECT_TRUE(hub->cmdRename->Visible());
        EXPECT_TRUE(hub->cmdRename->Enabled());
        EXPECT_TRUE(hub->lblDes->Visible());
        for (PushButton* b : {hub->cmdNew, hub->cmdDelete, hub->cmdInput, hub->cmdMerge, hub->cmdCopy})
            EXPECT_FALSE(b->Enabled()) << b->Text().toStdString();
    }
};
