#pragma once
// What the user reads where the program shows a text, and whether showing it opened a file.
// A label shows its text word for word when it takes it as plain text; when Qt reads it as
// markup, the user reads the markup's text instead (tags gone, entities resolved, pictures in
// place of their tags).

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <thread>

class QLabel;
class QMessageBox;
class QWidget;

namespace shown {

// Texts a user may type or a bank may hold, each of which Qt would read as markup; two of them
// name `picture` in a picture tag.
QStringList TaggedTexts(const QString& picture);

bool ReadAsMarkup(const QLabel* label);
// The words the label shows.
QString Text(const QLabel* label);

struct Box {
    bool shown = false;
    QString text;        // the words it shows
    bool markup = false; // its text read as markup
};
// Runs `command` with the next box shown for real, and `act` on that box once it is up (act
// answers it, or the command waits on).
void OnTheRealBox(const std::function<void(QMessageBox*)>& act, const std::function<void()>& command);

// The real message box `command` shows, read while it is up and let go with Escape.
Box RealBoxOf(const std::function<void()>& command);

// The tool tip `widget` shows when the pointer rests at `at` in it (its centre when null);
// empty when it shows none.
QString TipOf(QWidget* widget, QPoint at = QPoint());

}  // namespace shown

// A named pipe at a path of its own that no one should open. A reader that opens it waits in
// open() for a writer: a thread here stands by as that writer, notes that someone opened it,
// and lets the reader go on (it reads nothing), so a program that opens it does not hang.
class UnopenedPipe {
public:
    UnopenedPipe();
    ~UnopenedPipe();
    UnopenedPipe(const UnopenedPipe&) = delete;
    UnopenedPipe& operator=(const UnopenedPipe&) = delete;

    QString Path() const { return path_; }
    bool Opened() const { return opened_; }

private:
    QTemporaryDir folder_;
    QString path_;
    std::atomic<bool> opened_{false};
    std::atomic<bool> stop_{false};
    std::thread writer_;
};
