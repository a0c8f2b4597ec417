#pragma once
// The review bank opened in the hub and the main window launched on a chapter, as the student
// does, with the review text of the "Cardiac" chapter written out entry by entry.

#include "framework/media/SpeechRecorder.h"
#include "questions/DrillFixture.h"
#include "review/frmRead.h"

#include <QList>
#include <QTimer>
#include <QStringList>

class ReviewTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("review_bank")).isEmpty()); }

public:
    // The six "Cardiac" questions in set order, each entry without its number: the unnumbered
    // form, and the numbered one after "n) ".
    static const QStringList& CardiacBodies()
    {
        static const QStringList bodies = {
            QStringLiteral("Where does the heart lie? \r\rBehind the sternum \r\rMostly left of the midline.\r\r\r"),
            // small letter b; no teaching text
            QStringLiteral("Which chamber pumps blood to the body? \r\rLeft ventricle \r\r"),
            // "ALL of THE Above.": the four choices, no blank after the last
            QStringLiteral("What raises cardiac output? \r\rA faster rate \rA larger stroke volume \r"
                           "Stronger contraction \rALL of THE Above.\r\rOutput is rate times stroke volume.\r\r\r"),
            // no final point: choice D alone
            QStringLiteral("Which signs suggest shock? \r\rAll the above \r\r"),
            // no correct letter: the teaching text follows the question
            QStringLiteral("Which drug is given first? \r\rFollow the local protocol.\r\r\r"),
            // a letter past D, no teaching text: the question alone
            QStringLiteral("Which rhythm is shockable? \r\r"),
        };
        return bodies;
    }

    static const QStringList& CardiacAllAnswers()
    {
        static const QStringList entries = {
            QStringLiteral("1) Where does the heart lie? \r\rA) Behind the sternum \rB) Under the left arm \r"
                           "C) Below the diaphragm \rD) In the neck \r\rBehind the sternum \r\r"
                           "Mostly left of the midline.\r\r\r"),
            QStringLiteral("2) Which chamber pumps blood to the body? \r\rA) Right atrium \rB) Left ventricle \r"
                           "C) Right ventricle \rD) Left atrium \r\rLeft ventricle \r\r"),
            QStringLiteral("3) What raises cardiac output? \r\rA) A faster rate \rB) A larger stroke volume \r"
                           "C) Stronger contraction \rD) ALL of THE Above. \r\rALL of THE Above. \r\r"
                           "Output is rate times stroke volume.\r\r\r"),
            QStringLiteral("4) Which signs suggest shock? \r\rA) Pale skin \rB) Fast pulse \rC) Low pressure \r"
                           "D) All the above \r\rAll the above \r\r"),
            QStringLiteral("5) Which drug is given first? \r\rA) Aspirin \rB) Oxygen \rC) Morphine \r"
                           "D) all the above. \r\rFollow the local protocol.\r\r\r"),
            QStringLiteral("6) Which rhythm is shockable? \r\rA) Asystole \rB) PEA \rC) Sinus rhythm \rD) VF \r\r"),
        };
        return entries;
    }

    // Numbered entries of the set's rows from `first` (0-based) on, counted from 1.
    static QStringList Numbered(int first = 0)
    {
        QStringList entries;
        for (int row = first; row < CardiacBodies().size(); ++row)
            entries << QString::number(entries.size() + 1) + QStringLiteral(") ") + CardiacBodies().at(row);
        return entries;
    }

    static QStringList Unnumbered(int first = 0) { return CardiacBodies().mid(first); }

    static QString FirstCardiacQuestion() { return QStringLiteral("Where does the heart lie?"); }

    // The main window on "Cardiac", and the review opened from its "Review" button.
    static frmRead* OpenReview(frmMain* w)
    {
        w->cmdReview1->Push();
        EXPECT_TRUE(frmRead::exists());
        return frmRead::exists() ? frmRead::instance() : nullptr;
    }

    // The texts queued for speech without interruption, in order.
    static QStringList QueuedTexts()
    {
        QStringList texts;
        for (const SpeechRecorder::Request& request : SpokenTexts().Requests()) {
            if (!request.interrupt)
                texts << request.text;
        }
        return texts;
    }

    static int StopRequests()
    {
        int stops = 0;
        for (const SpeechRecorder::Request& request : SpokenTexts().Requests())
            stops += request.interrupt && request.text == QStringLiteral(" ");
        return stops;
    }
};
