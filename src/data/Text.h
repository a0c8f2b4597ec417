#pragma once
// Text and number helpers shared by every window: the bank stores numbers as decimal text,
// compares names without regard to case and keeps carriage returns as line breaks.

#include <QString>

namespace text {

// The bank's line break inside a stored text.
inline const QString CR = QStringLiteral("\r");

bool SameText(const QString& a, const QString& b);   // equal without regard to case (Unicode)

// SameText against one text, for a pass over many: that text's upper case is made once, and
// plain ASCII texts are told apart without being upper-cased. Same answers as SameText.
class SameTextAs {
public:
    explicit SameTextAs(const QString& text);
    bool operator()(const QString& other) const;

private:
    QString m_text;
    QString m_upper;
    bool m_ascii;
};
QString Upper(const QString& s);                     // Unicode upper case
QString Trim(const QString& s);                      // blanks, tabs and line breaks off both ends

// The number at the start of a text ("12 apples" -> 12, "-3.5x" -> -3.5); 0 when none.
double Val(const QString& s);

// A typed type size in whole points: the whole number the text begins with; 0 (the platform's own
// size) below 1 or when it begins with none; capped at 1000, beyond any screen or page, so that an
// entry such as "1e12" stays a size.
int WholePoints(const QString& s);

// A typed number brought within a billion either way (NaN reads as 0), so that converting it to a
// whole number is defined: an entry such as "1e30" counts as more than any bank holds.
double WithinWholeRange(double x);

// Whole number with halves rounded away from zero, as Format(x, "0") writes it.
QString FormatWhole(double x);

// Carriage returns (alone or before a line feed) become line feeds, for display in Qt widgets.
QString ToDisplayLines(const QString& s);
// Line feeds (alone or after a carriage return) become carriage returns, as the bank stores them.
QString ToStoredLines(const QString& s);

// A sentence ("The file can only be read.") as the middle of another: its first letter small and
// its closing full stop left off.
QString AsClause(QString sentence);

}  // namespace text
