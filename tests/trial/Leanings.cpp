#include "trial/Leanings.h"

#include "trial/Gesture.h"

#include <QStringList>

namespace trial {

namespace {

// The buttons that end the program, and the windows whose cancel button (Escape) is one of them.
const QStringList kEndingControls{QStringLiteral("frmSplash.cmdExit"), QStringLiteral("frmContents.cmdExit")};
const QStringList kEndingEscapes{QStringLiteral("frmSplash"), QStringLiteral("frmContents")};
const QStringList kEndingMenuItems{QStringLiteral("Quit"), QStringLiteral("End"),
                                   QStringLiteral("Replace Datebase With New Copy")};

struct Leaning {
    const char* control;
    int weight;
};

// The controls whose command yields: the hub's chapter list and "Find All" (the statistics), the
// prints of the hub and the printing centre, the main window's "CL" (the session saved whole),
// "R" (the saved sessions listed), "Review" and "Terminology" (windows that fill as they open),
// and the review's readings.
constexpr Leaning kYieldingControls[] = {
    {"frmContents.List1", 6},          {"frmContents.Reset", 3},         {"frmContents.cmdReport2", 3},
    {"frmMain.cmdClone", 6},           {"frmMain.cmdRecall", 2},         {"frmMain.cmdReview1", 2},
    {"frmMain.cmdTerms", 2},           {"frmRead.cmdRead", 2},           {"frmRead.cmdYes", 1},
    {"frmRead.cmdNo", 1},              {"frmRead.PushButton1", 1},       {"frmBuild.cmdBuild", 4},
    {"frmBuild.cmdAnswers", 3},        {"frmBuild.cmdAnswerSheet", 3},   {"frmBuild.cmdCorrection", 3},
    {"frmBuild.PushButton1", 3},       {"frmBuild.cmdPrintPictures", 3}, {"frmBuild.cmdFlash1", 3},
    {"frmBuild.cmdFlash2", 3},
};

QString windowOf(const QString& target)
{
    return target.section(QLatin1Char('.'), 0, 0);
}

}  // namespace

bool EndsTheProgram(const Gesture& g, int windowsOnScreen)
{
    if (kEndingControls.contains(g.target) || (g.kind == Gesture::TwoWindowClicks && kEndingControls.contains(g.text)))
        return true;
    switch (g.kind) {
    case Gesture::Key:
        return g.text == QLatin1String("Ctrl+Q")
            || (g.text == QLatin1String("Escape") && kEndingEscapes.contains(windowOf(g.target)));
    case Gesture::MenuItem:
        return kEndingMenuItems.contains(QString(g.text).remove(QLatin1Char('&')));
    case Gesture::CloseRequest:
        return windowsOnScreen <= 1;
    default:
        return false;
    }
}

int YieldingWeight(const QString& control)
{
    for (const Leaning& leaning : kYieldingControls) {
        if (control == QLatin1String(leaning.control))
            return leaning.weight;
    }
    return 0;
}

int ClickWeight(const QString& control)
{
    return qMax(1, YieldingWeight(control));
}

}  // namespace trial
