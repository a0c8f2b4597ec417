/*
 * Compares texts without regard to case, reads numbers out of free text, formats whole numbers and
 * converts line breaks between the stored and the displayed form. The functions keep no state and
 * work on copies. Number reading is lenient: Val takes the leading number and gives 0 when there
 * is none, and WholePoints builds on it to get a bounded size.
 */
#include "data/Text.h"

#include <algorithm>
#include <cmath>

namespace text {

// Two tests, because upper-casing can change a text's length: the German sharp s becomes SS and so
// matches "ss", which the first comparison misses.
bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || a.toUpper() == b.toUpper();
}

namespace {

bool isAscii(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

// The upper-case form and the ASCII check are worked out once, which pays when one text is
// compared with many.
SameTextAs::SameTextAs(const QString& text) : m_text(text), m_upper(text.toUpper()), m_ascii(isAscii(text)) {}

bool SameTextAs::operator()(const QString& other) const
{
    if (other.compare(m_text, Qt::CaseInsensitive) == 0)
        return true;
    // Between ASCII texts the comparison without case was the whole answer; other letters can
    // upper-case into ASCII ones (the long s into S), so those are upper-cased as SameText does.
    if (m_ascii && isAscii(other))
        return false;
    return other.toUpper() == m_upper;
}

QString Upper(const QString& s)
{
    return s.toUpper();
}

QString Trim(const QString& s)
{
    return s.trimmed();
}

// "Disk is full." becomes "disk is full". Only one full stop goes, and the empty check covers a
// sentence that was just ".".
QString AsClause(QString sentence)
{
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}

// " 12.5 kg" gives 12.5, "-.5" gives -0.5, and "abc" or "." gives 0.
double Val(const QString& s)
{
    // Leading blanks are skipped; the number ends at the first character that cannot continue it.
    int i = 0;
    const int n = s.size();
    while (i < n && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    const int start = i;
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    bool digits = false;
    // isDigit also accepts digits of other scripts; the limit of 128 makes those end the number.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        // Looks ahead without moving i, so an e with no digits after it is left out: "3em" gives
        // 3, "2e3x" gives 2000.
        int j = i + 1;
        if (j < n && (s[j] == u'-' || s[j] == u'+'))
            ++j;
        if (j < n && s[j].isDigit()) {
            while (j < n && s[j].isDigit())
                ++j;
            i = j;
        }
    }
    return s.mid(start, i - start).toDouble();
}

// "12.7" gives 12, "0.9" gives 0 and "5000" gives 1000. The cap comes before the cast, as
// converting a double too large for int is undefined.
int WholePoints(const QString& s)
{
    constexpr double largest = 1000;
    const double size = Val(s);
    if (!(size >= 1))  // also NaN
        return 0;
    return int(std::min(size, largest));
}

double WithinWholeRange(double x)
{
    constexpr double largest = 1e9;
    // NaN needs its own test, since clamp would hand it back unchanged.
    if (std::isnan(x))
        return 0;
    return std::clamp(x, -largest, largest);
}

// 2.5 gives "3", -2.5 gives "-3" and -0.4 gives "0". The value must be finite and fit a long long,
// or the cast is undefined.
QString FormatWhole(double x)
{
    const double r = std::round(x);  // std::round takes halves away from zero
    if (r == 0)
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(r));
}

QString ToDisplayLines(const QString& s)
{
    QString out = s;
    // Pairs go first; otherwise "\r\n" would end up as two line breaks.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QString ToStoredLines(const QString& s)
{
    QString out = s;
    // The same order as in ToDisplayLines, so a pair becomes one carriage return and not two.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    out.replace(u'\n', u'\r');
    return out;
}

}  // namespace text
