// Reading the shown question aloud ("Read"), silencing speech ("Stop") and the "Use Voice Assist"
// switch. The reading is a row of queued requests, so one interrupting request silences it all;
// the spoken verdict after an answer is frmMain::CallSpeak (Verdict.cpp).

#include "mainwindow/frmMain.h"

#include "answering/AnswerMode.h"
#include "data/Text.h"
#include "framework/media/Speech.h"

namespace {

const QString kFullStop = QStringLiteral(".");
const QString kEveryChoiceIsRight = QStringLiteral("All the above.");

struct Choice {
    const char* letter;
    MagicSpellerTA* box;
};

void queue(const QString& text)
{
    Speech::Speak(text);
}

// The question, then each letter announced and its choice read as a sentence.
void readEverything(frmMain& w, const Choice (&choices)[4])
{
    Speech::Speak(QStringLiteral(" "), true);
    queue(w.txtQuestion->Text());
    for (const Choice& choice : choices) {
        queue(QString::fromLatin1(choice.letter) + QLatin1Char('!'));
        queue(choice.box->Text() + kFullStop);
    }
}

// The mode that shows only the correct choice reads only that, after whatever is being said.
// A correct D reading "All the above." stands for all four choices.
void readCorrectChoiceOnly(frmMain& w, const Choice (&choices)[4])
{
    queue(w.txtQuestion->Text());
    const QString answer = w.txtAnswer->Text();
    for (int i = 0; i < 4; ++i) {
        if (!text::SameText(answer, QString::fromLatin1(choices[i].letter)))
            continue;
        const bool allOfThem = i == 3 && text::SameText(choices[3].box->Text(), kEveryChoiceIsRight);
        for (int j = 0; j < 4; ++j) {
            if (allOfThem || j == i)
                queue(choices[j].box->Text() + kFullStop);
        }
        return;
    }
}

}  // namespace

void frmMain::cmdRead_Action()
{
    const Choice choices[4] = {{"A", txtA}, {"B", txtB}, {"C", txtC}, {"D", txtD}};
    if (answering::ModeOf(txtOption->Text()) == answering::AnswerMode::ShowOnlyCorrectAnswer)
        readCorrectChoiceOnly(*this, choices);
    else
        readEverything(*this, choices);
}

void frmMain::cmdStop_Action()
{
    Speech::Stop();
}

bool frmMain::lblSpeak_MouseDown(int, int)
{
    chkSpeak->SetValue(!chkSpeak->Value());
    return false;
}
