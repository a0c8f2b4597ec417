/*
 * Turns the state of the running program into plain lines of text, so that two runs can be
 * compared by comparing strings. Now() puts the bank's rows first, then the single lines on the
 * main question, menu, active window, messages and speech, then the lines of each window on
 * screen. Values that follow the clock are dropped while gathering, because Differences() compares
 * whole lines and has no tolerance. Differences() then pairs what is left over by the part of a
 * line before its value, so the wording of the lines built here and the parsing in SubjectOf()
 * must stay in step.
 */
#include "ProgramState.h"

#include "InputScript.h"

#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "framework/media/SpeechRecorder.h"
#include "support/BankTest.h"
#include "support/TestResponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QTreeWidget>

namespace program_state {

namespace {

// Columns the clock writes: the same input a second later stores another time. The last
// session's drill time is kept in "balloon".
bool WrittenByTheClock(const QString& column)
{
    // Matches by prefix and ignores case, so "DateAdded" and "timeSpent" are both left out, while
    // "LastDate" is kept.
    return column.startsWith(QStringLiteral("Date"), Qt::CaseInsensitive) || column.startsWith(QStringLiteral("Time"), Qt::CaseInsensitive)
        || column.compare(QStringLiteral("balloon"), Qt::CaseInsensitive) == 0;
}

bool ChangesWithTheClock(const QString& name)
{
    // Object names are matched whole and with their case, unlike the columns above.
    static const QSet<QString> names = {"txtTimer2", "txtDate", "lblTime", "lblDate", "txtTime", "txtTime2"};
    return names.contains(name);
}

QStringList BankRows()
{
    QStringList lines;
    // Sorted by name, so that tables created in another order still give the same list.
    for (const QString& table : BankTest::Column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
                                                 QStringLiteral("name"))) {
        // The quotes let a table whose name is an SQL keyword be read as well.
        auto rows = BankTest::Select(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        int row = 0;
        for (rows->MoveFirst(); !rows->EOF(); rows->MoveNext(), ++row) {
            QStringList values;
            // Fields are counted from 1 up to and including FieldCount().
            for (int i = 1; i <= rows->FieldCount(); ++i) {
                if (!WrittenByTheClock(rows->IdxField(i).Name()))
                    values << rows->IdxField(i).StringValue();
            }
            // The values go in last: arg() does not look again at text it has just put in, so a
            // "%1" stored in the bank stays as it is. Two columns holding 7 and abc give "bank
            // Items row 0: 7|abc".
            lines << QStringLiteral("bank %1 row %2: %3").arg(table).arg(row).arg(values.join(QLatin1Char('|')));
        }
    }
    return lines;
}

// Reads a widget by its Qt type. The selection is part of a field's value, so the same text with
// another stretch selected counts as a difference.
QString ValueOf(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text() + (line->hasSelectedText() ? QStringLiteral(" [selected %1]").arg(line->selectedText()) : QString());
    if (auto* area = qobject_cast<QTextEdit*>(widget)) {
        // Qt gives a selection over several paragraphs with U+2029 between them, not a newline, so
        // the selected part may not match the plain text character for character.
        const QString selected = area->textCursor().selectedText();
        return area->toPlainText() + (selected.isEmpty() ? QString() : QStringLiteral(" [selected %1]").arg(selected));
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->toPlainText();
    // A plain push button has no state to compare and falls through to the mark at the end.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("not checked");
    // Counts top-level rows only, and names the current one by its first column.
    if (auto* tree = qobject_cast<QTreeWidget*>(widget))
        return QString::number(tree->topLevelItemCount()) + QStringLiteral(" rows, on ")
            + (tree->currentItem() ? tree->currentItem()->text(0) : QStringLiteral("none"));
    // An empty field is a value too, so an empty string could not serve as this mark.
    return QStringLiteral("\x01");   // not a control with a value
}

QStringList WindowLines(QWidget* top)
{
    const QString kind = script::KindOfTop(top);
    QStringList lines;
    // Each window's own focus, where keys typed to it go.
    lines << kind + QStringLiteral(" focus: ") + script::PathOf(top->focusWidget());
    // The search takes in descendants at every depth, hidden ones included.
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Qt gives its own inner widgets names that begin with "qt_", and a widget without a name
        // could not be matched between runs.
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || ChangesWithTheClock(name))
            continue;
        const QString value = ValueOf(widget);
        if (value == QStringLiteral("\x01"))
            continue;
        // Values are cut at 160 characters, so a difference further on does not show. The cut also
        // bounds the selection, which comes after the text.
        lines << kind + QLatin1Char('/') + name + (widget->isVisible() ? QStringLiteral(" = ") : QStringLiteral(" (hidden) = "))
                + value.left(160);
    }
    return lines;
}

}  // namespace

// Call it at the same point of both runs, since it reads whatever is on screen and in the bank at
// that moment.
QStringList Now()
{
    QStringList state = BankRows();
    Window* main = script::OpenWindowOf(QStringLiteral("frmMain"));
    state << QStringLiteral("main question: ") + (main ? main->SceneKey() : QStringLiteral("no main window"))
          << QStringLiteral("menu dropped down: ") + script::PathOf(QApplication::activePopupWidget())
          << QStringLiteral("active window: ") + script::KindOfTop(QApplication::activeWindow())
          << QStringLiteral("messages: ") + Responder().Texts().join(QStringLiteral(" | "));
    QStringList speech;
    // All requests go on one line in the order they were made, so a changed order is a difference.
    // "(stop)" marks a request that interrupts.
    for (const SpeechRecorder::Request& request : SpokenTexts().Requests())
        speech << (request.interrupt ? QStringLiteral("(stop) ") : QString()) + request.text.left(60);
    state << QStringLiteral("speech: ") + speech.join(QStringLiteral(" | "));
    QStringList windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The same windows are passed over as in screen::Take(). An open menu is still reported,
        // by the line on the active pop-up.
        if (!top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip
            || top->testAttribute(Qt::WA_DontShowOnScreen))
            continue;
        windows << script::KindOfTop(top);
        state << WindowLines(top);
    }
    // Qt promises no order for its top-level widgets, and this line is compared as a whole.
    windows.sort();
    state << QStringLiteral("windows: ") + windows.join(QLatin1Char(','));
    return state;
}

namespace {

// What a line is about: a row, a field, the focus, before its value.
QString SubjectOf(const QString& line)
{
    // The separator that comes first ends the subject, as a value may hold the other one: "bank
    // Items row 2: a = b" gives "bank Items row 2". With neither, left(-1) returns the whole line.
    // A hidden field's subject keeps its "(hidden)", so it does not pair with the same field when
    // visible.
    const int colon = line.indexOf(QStringLiteral(": "));
    const int equals = line.indexOf(QStringLiteral(" = "));
    const int end = equals >= 0 && (colon < 0 || equals < colon) ? equals : colon;
    return line.left(end);
}

}  // namespace

// Returns an empty list when both runs hold the same set of lines. The order of lines and repeats
// of a line are not compared.
QStringList Differences(const QStringList& held, const QStringList& idle, const char* heldName, const char* idleName)
{
    const QSet<QString> inIdle(idle.begin(), idle.end());
    const QSet<QString> inHeld(held.begin(), held.end());
    QStringList idleOnly;
    for (const QString& line : idle) {
        if (!inHeld.contains(line))
            idleOnly << line;
    }
    // Each line of one run beside the other's line on the same subject.
    QStringList differences;
    for (const QString& line : held) {
        if (inIdle.contains(line))
            continue;
        differences << QString::fromLatin1(heldName) + QStringLiteral(": ") + line;
        const QString subject = SubjectOf(line);
        for (auto other = idleOnly.begin(); other != idleOnly.end(); ++other) {
            if (SubjectOf(*other) == subject) {
                differences << QString::fromLatin1(idleName) + QStringLiteral(": ") + *other;
                // Each idle line is used up by one partner, so the loop below lists just those
                // without any. The erase invalidates the iterator, hence the break.
                idleOnly.erase(other);
                break;
            }
        }
    }
    for (const QString& line : idleOnly)
        differences << QString::fromLatin1(idleName) + QStringLiteral(": ") + line;
    return differences;
}

}  // namespace program_state
