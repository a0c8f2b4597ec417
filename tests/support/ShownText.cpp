/*
 * Lets a test read labels, message boxes and tool tips as a user sees them, and detect whether a
 * file was opened. Text() is the common reader: RealBoxOf() applies it to a box caught by
 * OnTheRealBox(), and TipOf() applies it to Qt's tip label. UnopenedPipe works apart from these,
 * with a thread that watches a named pipe until its destructor stops it.
 */
#include "support/ShownText.h"

#include "support/Patience.h"
#include "support/RealInput.h"
#include "support/TestResponder.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shown {

QStringList TaggedTexts(const QString& picture)
{
    return {QStringLiteral("<b>Bold</b> & co"),
            QStringLiteral("<img src=\"%1\"> <b>Bold</b> & co").arg(picture),
            QStringLiteral("Shock <img src=\"%1\">").arg(picture),
            QStringLiteral("&amp;"),
            QStringLiteral("<a href=\"x\">link</a>"),
            QStringLiteral("<i>starts with a tag")};
}

bool ReadAsMarkup(const QLabel* label)
{
    // An AutoText label decides by its content, so the same test Qt offers is applied to the text
    // here.
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

QString Text(const QLabel* label)
{
    if (!ReadAsMarkup(label))
        return label->text();
    QTextDocument markup;
    markup.setHtml(label->text());
    return markup.toPlainText();
}

// The command blocks in the box's own event loop, so a timer running inside that loop has to find
// the box. If no box comes up, `act` is never called.
void OnTheRealBox(const std::function<void(QMessageBox*)>& act, const std::function<void()>& command)
{
    Responder().QueueRealDialog();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before `act`, which may run the event loop itself and would otherwise be entered
        // again for the same box.
        poll.stop();
        act(box);
    });
    poll.start(10);
    command();
    // Covers a command that returned without showing a box.
    poll.stop();
}

Box RealBoxOf(const std::function<void()>& command)
{
    // Stays at its defaults, with `shown` false, when the command brings up no box.
    Box seen;
    OnTheRealBox(
        [&](QMessageBox* box) {
            seen.shown = true;
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                seen.text = Text(label);
                seen.markup = ReadAsMarkup(label);
            }
            real::Key(box, Qt::Key_Escape);
        },
        command);
    real::Pump();
    return seen;
}

QString TipOf(QWidget* widget, QPoint at)
{
    // A tip goes after a short delay: the one shown before is gone first.
    QToolTip::hideText();
    patience::WaitFor([] { return !QToolTip::isVisible(); });
    if (at.isNull())
        at = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    // Delivered synchronously, so a tip the widget shows in its handler is already up when the
    // top-level windows are searched.
    QCoreApplication::sendEvent(widget, &rest);
    QString text;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const auto* tip = qobject_cast<QLabel*>(top);
        if (tip && tip->objectName() == QLatin1String("qtooltip_label") && tip->isVisible() && QToolTip::isVisible())
            text = Text(tip);
    }
    QToolTip::hideText();
    return text;
}

}  // namespace shown

UnopenedPipe::UnopenedPipe()
    : path_(folder_.filePath(QStringLiteral("picture.png")))
{
    const QByteArray path = path_.toLocal8Bit();
    // Without a pipe no thread starts, and Opened() stays false.
    if (::mkfifo(path.constData(), 0600) != 0)
        return;
    // The path is captured by value, so the thread has its own copy of the bytes.
    writer_ = std::thread([this, path] {
        // Opening the write end without waiting succeeds only while a reader has the pipe open.
        while (!stop_) {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // Stays set once a reader has been seen. Closing the write end then gives that
                // reader end of file.
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

UnopenedPipe::~UnopenedPipe()
{
    // The flag must be set before the join, or the loop would never end; the thread must be joined
    // before its members go.
    stop_ = true;
    if (writer_.joinable())
        writer_.join();
}
