/*
 * Turns a gesture into its log line and such a line back into a gesture, so that a logged session
 * can be replayed. Describe has a fixed wording for each kind; Parse tries a table of patterns for
 * the same wordings in order and fills the fields from the captures, while Aim gives a shorter
 * text without the points. A wording changed in Describe needs the same change in its pattern, or
 * its lines no longer read back. The `widget` pointer is not written and stays null after Parse.
 */
#include "trial/Gesture.h"

#include <QRegularExpression>

namespace trial {

namespace {

// Indexed by Kind, so the order must be that of the first three enumerators: Click is 0,
// DoubleClick 1, ContextClick 2. A kind inserted before or between them would pick the wrong word.
const char* const kClickWords[] = {"click", "double-click", "contextual click"};

// No space after the comma, as the patterns in Parse expect: QPoint(-3, 12) gives (-3,12).
QString point(QPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

}  // namespace

QString Gesture::Describe() const
{
    switch (kind) {
    case Click:
    case DoubleClick:
    case ContextClick:
        return QStringLiteral("%1 %2 at %3").arg(QLatin1String(kClickWords[kind]), target, point(at));
    case Key:
        return QStringLiteral("key %1 -> %2").arg(text, target);
    case Character:
        // The quotes tell a character from a key's name, here and when Parse reads the line back.
        return QStringLiteral("key '%1' -> %2").arg(text, target);
    case MenuTitle:
        return QStringLiteral("menu \"%1\" -> %2").arg(text, target);
    case MenuItem:
        return QStringLiteral("menu item \"%1\"").arg(text);
    case PopupClick:
        return QStringLiteral("click popup %1 at %2").arg(target, point(at));
    case PopupEscape:
        return QStringLiteral("key Escape -> popup %1").arg(target);
    case CloseRequest:
        return QStringLiteral("close request -> %1").arg(target);
    case BringToFront:
        return QStringLiteral("bring to front -> %1").arg(target);
    case SpeechEnds:
        return QStringLiteral("speech ends");
    case DialogButton:
        // Both strings go into one arg() call, which replaces in a single pass: a button text that
        // itself holds "%1" stays as it is, where chained calls would fill it.
        return QStringLiteral("click dialog %1 button \"%2\"").arg(target, text);
    case DialogClick:
        return QStringLiteral("click dialog %1 at %2").arg(target, point(at));
    case DialogKey:
        return QStringLiteral("key %1 -> dialog %2").arg(text, target);
    case FieldTyping:
        return QStringLiteral("click and type \"%1\" -> %2 at %3").arg(text, target, point(at));
    case ClosingDoubleClick:
        return QStringLiteral("closing double-click %1 at %2").arg(target, point(at));
    case DialogDoubleClick:
        return QStringLiteral("double-click dialog %1 button \"%2\"").arg(target, text);
    case FieldDrag:
        return QStringLiteral("drag %1 from %2 to %3").arg(target, point(at), point(to));
    case FieldShortcut:
        return QStringLiteral("click and key %1 -> %2 at %3").arg(text, target, point(at));
    case TwoWindowClicks:
        return QStringLiteral("click %1 at %2 then %3 at %4").arg(target, point(at), text, point(to));
    }
    // The switch has no default, so a compiler can warn of a new Kind left out; this return serves
    // only a value outside the enum.
    return {};
}

QString Gesture::Aim() const
{
    switch (kind) {
    case Click:
    case DoubleClick:
    case ContextClick:
        return QStringLiteral("%1 %2").arg(QLatin1String(kClickWords[kind]), target);
    case PopupClick:
        return QStringLiteral("click popup %1").arg(target);
    case DialogClick:
        return QStringLiteral("click dialog %1").arg(target);
    // The typed characters are dropped along with the point, so "ab" and "xy" typed into one field
    // share an aim; a shortcut keeps its key.
    case FieldTyping:
        return QStringLiteral("click and type -> %1").arg(target);
    case ClosingDoubleClick:
        return QStringLiteral("closing double-click %1").arg(target);
    case FieldDrag:
        return QStringLiteral("drag %1").arg(target);
    case FieldShortcut:
        return QStringLiteral("click and key %1 -> %2").arg(text, target);
    case TwoWindowClicks:
        return QStringLiteral("click %1 then %2").arg(target, text);
    // The kinds that come here have no point in their description. A new kind with a point needs a
    // case above, or its aim would change with every position.
    default:
        return Describe();
    }
}

std::optional<Gesture> Gesture::Parse(const QString& text)
{
    struct Form {
        Kind kind;
        const char* pattern;   // captures, in order, those of target, x, y, text that the form has
    };
    // The first match wins, and Character must stay ahead of Key: the line key 'a' -> frmMain fits
    // both, and Key would take the quotes into the text. A target is matched as \S+, so one with a
    // space in it does not read back.
    static const Form forms[] = {
        {FieldTyping, "^click and type \"(\\w+)\" -> (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {FieldShortcut, "^click and key (Ctrl\\+[A-Z]) -> (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {TwoWindowClicks, "^click (\\S+) at \\((-?\\d+),(-?\\d+)\\) then (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {FieldDrag, "^drag (\\S+) from \\((-?\\d+),(-?\\d+)\\) to \\((-?\\d+),(-?\\d+)\\)$"},
        {ClosingDoubleClick, "^closing double-click (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {DialogDoubleClick, "^double-click dialog (\\S+) button \"(.*)\"$"},
        {DialogButton, "^click dialog (\\S+) button \"(.*)\"$"},
        {DialogClick, "^click dialog (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {DialogKey, "^key (\\S+) -> dialog (\\S+)$"},
        {PopupClick, "^click popup (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {Click, "^click (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {DoubleClick, "^double-click (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {ContextClick, "^contextual click (\\S+) at \\((-?\\d+),(-?\\d+)\\)$"},
        {PopupEscape, "^key Escape -> popup (\\S+)$"},
        {Character, "^key '(.)' -> (\\S+)$"},
        {Key, "^key (\\S+) -> (\\S+)$"},
        {MenuItem, "^menu item \"(.*)\"$"},
        {MenuTitle, "^menu \"(.*)\" -> (\\S+)$"},
        {CloseRequest, "^close request -> (\\S+)$"},
        {BringToFront, "^bring to front -> (\\S+)$"},
        {SpeechEnds, "^speech ends$"},
    };
    for (const Form& form : forms) {
        // match() finds a pattern anywhere in the text, so ^ and $ are what demand the whole of
        // it: anything a log line has around the gesture must be cut off beforehand.
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(form.pattern)).match(text);
        if (!m.hasMatch())
            continue;
        Gesture g;
        g.kind = form.kind;
        // The capture numbers must agree with the parentheses in the table. From "click
        // frmMain.cmdClone at (12,-3)" capture 1 is the target, 2 is 12 and 3 is -3.
        switch (form.kind) {
        case Click:
        case DoubleClick:
        case ContextClick:
        case PopupClick:
        case DialogClick:
        case ClosingDoubleClick:
            g.target = m.captured(1);
            g.at = QPoint(m.captured(2).toInt(), m.captured(3).toInt());
            break;
        case DialogButton:
        case DialogDoubleClick:
            g.target = m.captured(1);
            // The greedy (.*) runs to the last quote, so a text with quotes inside comes back
            // whole, and an empty one comes back empty. A text with a line break does not match.
            g.text = m.captured(2);
            break;
        // The text stands before the target in these forms, so it is capture 1. Only a word of
        // letters, digits and underscores, or Ctrl+ with one capital letter, gets this far.
        case FieldTyping:
        case FieldShortcut:
            g.text = m.captured(1);
            g.target = m.captured(2);
            g.at = QPoint(m.captured(3).toInt(), m.captured(4).toInt());
            break;
        case TwoWindowClicks:
            g.target = m.captured(1);
            g.at = QPoint(m.captured(2).toInt(), m.captured(3).toInt());
            g.text = m.captured(4);
            g.to = QPoint(m.captured(5).toInt(), m.captured(6).toInt());
            break;
        case FieldDrag:
            g.target = m.captured(1);
            g.at = QPoint(m.captured(2).toInt(), m.captured(3).toInt());
            g.to = QPoint(m.captured(4).toInt(), m.captured(5).toInt());
            break;
        case Key:
        case Character:
        case MenuTitle:
        case DialogKey:
            g.text = m.captured(1);
            g.target = m.captured(2);
            break;
        case MenuItem:
            g.text = m.captured(1);
            break;
        case PopupEscape:
        case CloseRequest:
        case BringToFront:
            g.target = m.captured(1);
            break;
        case SpeechEnds:
            break;
        }
        return g;
    }
    // An empty text ends here too, as every form asks for some fixed words.
    return std::nullopt;
}

}  // namespace trial
