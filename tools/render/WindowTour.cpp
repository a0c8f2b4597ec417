/*
 * Drives the program through its windows and hands each to a callback while it is open. The hub
 * comes first, then the windows that need no main window here, then those visited while it is
 * open; each panel gets a main window launched for it alone. Pending events are run between the
 * main steps, so that the callback meets a window that has had its first events and a close is
 * dealt with before the next window opens. When the main window fails to appear, the tour stops
 * there.
 */
#include "WindowTour.h"

#include "contents/frmContents.h"
#include "contents/frmNR.h"
#include "contents/frmSkill.h"
#include "editing/frmImage.h"
#include "editing/frmTeach.h"
#include "mainwindow/frmMain.h"
#include "printing/frmBuild.h"
#include "questions/frmInput.h"
#include "review/frmRead.h"
#include "shell/frmAbout.h"
#include "shell/frmSplash.h"
#include "terms/frmReview.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QCoreApplication>
#include <QTest>

namespace tour {

namespace {

frmContents* hub()
{
    frmContents* w = frmContents::instance();
    QCoreApplication::processEvents();
    return w;
}

// Keeps one window open just for the length of the visit: the callback should not hold on to the
// pointer, as Close follows at once.
template <class W>
void visitAlone(const QString& name, const std::function<void(const QString&, Window*)>& visit)
{
    W* w = W::instance();
    w->Show();
    QCoreApplication::processEvents();
    visit(name, w);
    w->Close();
    QCoreApplication::processEvents();
}

void click(Control* control)
{
    QTest::mouseClick(control->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

}  // namespace

frmMain* LaunchMainWindow(bool wholeBank)
{
    frmContents* h = hub();
    if (wholeBank) {
        h->cmdLoadAll->Push();
    } else {
        // Row 0 is the first chapter; with an empty list the button is still pushed, with nothing
        // selected here.
        if (h->List1->ListCount() > 0)
            h->List1->SetListIndex(0);
        h->cmdLoadChapter->Push();
    }
    QCoreApplication::processEvents();
    // Null when the push brought up no main window, which both visiting functions take as the end
    // of their tour.
    return frmMain::exists() ? frmMain::instance() : nullptr;
}

void LeaveMainWindow()
{
    if (frmMain::exists())
        frmMain::instance()->ChooseMenuItem(QStringLiteral("FileExit"));
    QCoreApplication::processEvents();
}

void VisitWindows(const std::function<void(const QString&, Window*)>& visit)
{
    visit(QStringLiteral("hub"), hub());
    visitAlone<frmSplash>(QStringLiteral("splash"), visit);
    visitAlone<frmAbout>(QStringLiteral("about"), visit);
    visitAlone<frmSkill>(QStringLiteral("skill-sheets"), visit);
    visitAlone<frmNR>(QStringLiteral("exam-categories"), visit);
    visitAlone<frmReview>(QStringLiteral("review-notes"), visit);
    visitAlone<frmTerms>(QStringLiteral("glossary"), visit);
    visitAlone<frmVocab>(QStringLiteral("vocabulary-test"), visit);

    frmMain* main = LaunchMainWindow();
    if (!main)
        return;
    visit(QStringLiteral("main"), main);
    visitAlone<frmBuild>(QStringLiteral("printing-centre"), visit);
    visitAlone<frmRead>(QStringLiteral("chapter-review"), visit);
    visitAlone<frmTeach>(QStringLiteral("teaching-text"), visit);
    visitAlone<frmImage>(QStringLiteral("media"), visit);
    visitAlone<frmInput>(QStringLiteral("random-count"), visit);
    LeaveMainWindow();
}

void VisitMainPanels(const std::function<void(const QString&, frmMain*)>& visit)
{
    struct Panel {
        const char* name;
        void (*show)(frmMain*);
        // Only the picture row sets this; the rows before it leave it false and get one chapter.
        bool wholeBank = false;
    };
    // The lambdas capture nothing, which lets them turn into plain function pointers.
    const Panel panels[] = {
        {"main-font-panel", [](frmMain* w) { click(w->lblFont); }},
        {"main-random-test-panel", [](frmMain* w) { w->ChooseMenuItem(QStringLiteral("RandomMultiple")); }},
        {"main-saved-sessions-panel", [](frmMain* w) { w->cmdRecall->Push(); }},
        {"main-notes-panel", [](frmMain* w) { w->cmdNotes->Push(); }},
        {"main-after-picture", [](frmMain* w) {
             // "P" twice on the first question with a picture: it shows, then hides again.
             for (int i = 0; i < 400 && !w->cmdPicture->Visible(); ++i)
                 w->cmdNext->Push();
             w->cmdPicture->Push();
             // Run between the two pushes, so that the events of showing the picture are handled
             // before it is hidden again.
             QCoreApplication::processEvents();
             w->cmdPicture->Push();
         }, true},
    };
    for (const Panel& panel : panels) {
        frmMain* w = LaunchMainWindow(panel.wholeBank);
        if (!w)
            return;
        panel.show(w);
        QCoreApplication::processEvents();
        visit(QString::fromLatin1(panel.name), w);
        LeaveMainWindow();
    }
}

}  // namespace tour
