/*
 * Turns a session's saved output back into counts, going through the text once, line by line.
 * Lines are matched against the exact wording that the logging code writes, so a phrase changed
 * there is no longer counted here. Sanitizer reports span several lines and are followed with a
 * flag that lasts from a report's first line to its SUMMARY line.
 */
#include "trial/SessionLog.h"

#include "trial/TrialLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace trial {

namespace {

bool startsReport(const QString& line)
{
    return line.contains(QLatin1String("ERROR: AddressSanitizer")) || line.contains(QLatin1String("ERROR: LeakSanitizer"))
        || line.contains(QLatin1String("runtime error:")) || line.contains(QLatin1String("WARNING: AddressSanitizer"));
}

}  // namespace

SessionLog ReadSessionLog(const QString& path)
{
    SessionLog log;
    QFile file(path);
    // A file that cannot be opened gives the same zero counts and empty result as a log with no
    // recognised line.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return log;
    // The lazy first group leaves the suffix to the second: "12.345  input 7: click a [at a
    // yield]" gives "click a" and counts as held.
    static const QRegularExpression input(QStringLiteral("^\\s*[0-9.]+  input \\d+: (.*?)( \\[at a yield\\])?$"));
    static const QRegularExpression result(QStringLiteral("^\\s*[0-9.]+  RESULT (.*)$"));
    // The first frames of each stack in a report: where it happened, where freed, where made.
    static const QRegularExpression topFrame(QStringLiteral("^\\s+#[0-4] "));
    QTextStream in(&file);
    bool inReport = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (const QRegularExpressionMatch m = input.match(line); m.hasMatch()) {
            ++log.inputs;
            log.heldInputs += m.hasCaptured(2);
            log.lastInput = m.captured(1);
            log.fieldTypings += log.lastInput.startsWith(QLatin1String("click and type "));
            log.closingDoubleClicks += log.lastInput.startsWith(QLatin1String("closing double-click "))
                || log.lastInput.startsWith(QLatin1String("double-click dialog "));
        }
        if (const QRegularExpressionMatch m = result.match(line); m.hasMatch())
            log.result = m.captured(1);
        log.realDialogs += line.contains(QLatin1String("  dialog ")) && line.endsWith(kShownForReal);
        log.closedByClick += line.endsWith(QLatin1String("  the dialog closed by a click"));
        log.closedByKey += line.endsWith(QLatin1String("  the dialog closed by a key"));
        log.typingsChecked += line.contains(QLatin1String("  typing checked: "));
        log.typingsHeld += line.contains(QLatin1String("  typing while a command works"));
        log.uncovered += line.contains(QLatin1String("; the second press goes to ")) && line.contains(QLatin1String("(uncovered)"));
        if (startsReport(line)) {
            inReport = true;
            log.sanitizer << line.trimmed();
        } else if (inReport && (topFrame.match(line).hasMatch() || line.contains(QLatin1String(" by thread "))
                                || line.contains(QLatin1String("allocated by")))) {
            // last() needs a non-empty list, which holds because inReport becomes true only
            // together with an append. The frame pattern wants a space after its single digit, so
            // #4 is kept and #10 is not.
            log.sanitizer.last() += QLatin1Char('\n') + line;
        } else if (inReport && line.startsWith(QLatin1String("SUMMARY:"))) {
            inReport = false;
        }
    }
    return log;
}

}  // namespace trial
