// Draws every window, panel and menu of the program offscreen on a copy of the sample bank, in
// a chosen skin and window size, to PNG files; and prints each product of the printing centre
// to PDF, with its pages as PNG files (pdftoppm).
//
//   render_windows [--skin NAME] [--size WIDTHxHEIGHT] [--out FOLDER] [--no-prints]
//
// Under a real X server (xvfb-run, QT_QPA_PLATFORM=xcb) the pictures are read back from the screen.

#include "Contrast.h"
#include "WindowTour.h"

#include "contents/HubTexts.h"
#include "framework/Application.h"
#include "framework/Buttons.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "framework/database/Database.h"
#include "kits/elastic/ElasticWindow.h"
#include "mainwindow/frmMain.h"
#include "printing/frmBuild.h"
#include "support/OffscreenScreen.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <functional>

namespace {

QTextStream out(stdout);

// Answers every print dialog with the PDF file of the print under way, other dialogs as the
// tests' responder does (OK, No, cancel).
class RenderResponder : public TestResponder {
public:
    QString pdf;

    DialogReply Respond(const DialogRequest& request) override
    {
        DialogReply reply = TestResponder::Respond(request);
        if (request.kind == DialogKind::Print) {
            reply.accepted = true;
            reply.path = pdf;
        }
        return reply;
    }
};
QString folder;
QSize windowSize;

QString fileName(QString name)
{
    return folder + QLatin1Char('/') + name.replace(QLatin1Char(' '), QLatin1Char('-')).toLower();
}

void save(const QImage& image, const QString& name)
{
    const QString path = fileName(name) + QStringLiteral(".png");
    if (image.save(path))
        out << path << Qt::endl;
    else
        out << "could not write " << path << Qt::endl;
}

// The window as the platform drew it into its backing store, menu bar included: what a screen
// shows, stale regions too.
QImage shot(Window* window)
{
    QWidget* host = window->host();
    if (windowSize.isValid() && qobject_cast<ElasticWindow*>(window) && window->Resizable()) {
        window->SetSize(windowSize.width(), windowSize.height());
        QCoreApplication::processEvents();
    }
    // On a real X server (QT_QPA_PLATFORM=xcb, e.g. under xvfb-run) the picture is what the
    // server shows, stale regions included; offscreen the window draws itself afresh.
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        host->raise();
        QTest::qWait(300);
        return host->screen()->grabWindow(host->winId()).toImage();
    }
    host->repaint();
    return host->grab().toImage();
}

void renderMenus(const QString& name, Window* window)
{
    auto* host = qobject_cast<QMainWindow*>(window->host());
    QMenuBar* bar = host ? host->menuBar() : nullptr;
    if (!bar || bar->actions().isEmpty())
        return;
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        menu->ensurePolished();
        menu->adjustSize();
        save(menu->grab().toImage(), name + QStringLiteral("-menu-") + action->text().remove(QLatin1Char('&')));
    }
}

// Prints one product into prints/<name>.pdf and its pages into prints/<name>-<page>.png.
void printOne(RenderResponder& responder, const QString& name, const std::function<void()>& press)
{
    const QString base = folder + QStringLiteral("/prints/") + name;
    responder.pdf = base + QStringLiteral(".pdf");
    press();
    QCoreApplication::processEvents();
    if (!QFileInfo::exists(responder.pdf)) {
        const DialogRequest last = responder.Requests().isEmpty() ? DialogRequest() : responder.Requests().last();
        out << "no print for " << name << " (last dialog: " << last.text << ")" << Qt::endl;
        return;
    }
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), responder.pdf, base});
    out << responder.pdf << Qt::endl;
}

void printEverything(frmBuild* build, RenderResponder& responder)
{
    QDir().mkpath(folder + QStringLiteral("/prints"));
    // "Build Test" prints the chosen form.
    for (RadioButton* form : {build->optNoAnswers, build->optAnswers, build->optNotes, build->optNotesAnswers}) {
        printOne(responder, QStringLiteral("test-") + form->Name(), [&] {
            form->SetValue(true);
            build->cmdBuild->Push();
        });
    }
    build->txtRanTest->SetText(QStringLiteral("10"));
    build->txtJep->SetText(QStringLiteral("10"));
    for (PushButton* button : {build->cmdAnswers, build->cmdAnswerSheet, build->cmdCorrection, build->PushButton1,
                               build->cmdPrintPictures, build->cmCustomTest, build->cmdCustomJeopardy,
                               build->cmdGlossary, build->cmdTermTest, build->cmdRanJep, build->cmdFlash1,
                               build->cmdFlash2})
        printOne(responder, button->Name(), [button] { button->Push(); });
}

void printContrast(const QString& skin, const QString& name, Window* window)
{
    for (const contrast::Measure& m : contrast::MeasureWindow(window)) {
        out << "contrast\t" << skin << '\t' << name << '\t' << m.control << '\t'
            << QString::number(m.ratio, 'f', 2) << '\t' << m.textColor.name() << '\t' << m.behind.name() << '\t'
            << QString(m.text).replace(QLatin1Char('\r'), QLatin1Char(' ')).left(40)
            << (m.ratio < 3 ? "\tBELOW 3:1" : "") << Qt::endl;
    }
}

bool prepareBank(const QString& skin)
{
    if (InstallSampleBank().isEmpty())
        return false;
    if (skin.isEmpty())
        return true;
    const auto db = Database::Connect(BankPath());
    return db && db->SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"), {skin}) && db->Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseOffscreenScreen();
    if (qEnvironmentVariableIsEmpty("QV_BUNDLE_DIR"))
        qputenv("QV_BUNDLE_DIR", QV_BUNDLE_DIR);
    // The program's own bank stays untouched: it runs on a copy in a home of its own.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    Application::Initialize(argc, argv);

    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({QStringLiteral("skin"), QStringLiteral("Skin to wear, e.g. \"Fire\"."), QStringLiteral("name")});
    options.addOption({QStringLiteral("size"), QStringLiteral("Size of the resizable windows, e.g. 960x600."),
                       QStringLiteral("size")});
    options.addOption({QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("folder"),
                       QStringLiteral(QV_RENDER_DIR)});
    options.addOption({QStringLiteral("no-prints"), QStringLiteral("Leave out the printed products.")});
    options.addOption({QStringLiteral("contrast"),
                       QStringLiteral("Draw nothing: print the contrast of every shown text against what lies behind it, "
                                      "in the skin named or in every skin.")});
    options.process(*QCoreApplication::instance());
    folder = options.value(QStringLiteral("out"));
    const QStringList size = options.value(QStringLiteral("size")).split(QLatin1Char('x'));
    if (size.size() == 2)
        windowSize = QSize(size[0].toInt(), size[1].toInt());
    QDir().mkpath(folder);

    RenderResponder responder;
    Dialogs::SetResponder(&responder);
    if (options.isSet(QStringLiteral("contrast"))) {
        QStringList skins = hub::kSkinPopupRows;
        if (options.isSet(QStringLiteral("skin")))
            skins = QStringList{options.value(QStringLiteral("skin"))};
        for (const QString& skin : skins) {
            if (!prepareBank(skin))
                return 1;
            tour::VisitWindows([&](const QString& name, Window* window) { printContrast(skin, name, window); });
            tour::VisitMainPanels([&](const QString& name, frmMain* window) { printContrast(skin, name, window); });
            Window::CloseAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return 0;
    }
    if (!prepareBank(options.value(QStringLiteral("skin")))) {
        out << "cannot prepare the sample bank" << Qt::endl;
        return 1;
    }

    tour::VisitWindows([&](const QString& name, Window* window) {
        save(shot(window), name);
        renderMenus(name, window);
        if (name == QStringLiteral("printing-centre") && !options.isSet(QStringLiteral("no-prints")))
            printEverything(static_cast<frmBuild*>(window), responder);
    });
    tour::VisitMainPanels([&](const QString& name, frmMain* window) { save(shot(window), name); });
    for (const QString& text : responder.Texts(DialogKind::Message))
        out << "dialog: " << QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')) << Qt::endl;
    Window::CloseAll();
    return 0;
}
