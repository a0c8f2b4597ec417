#include "framework/database/SqlText.h"

#include <QByteArrayList>

namespace sqltext {
namespace {

bool isWordStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (static_cast<unsigned char>(c) >= 0x80);
}

bool isWordChar(char c)
{
    return isWordStart(c) || (c >= '0' && c <= '9') || c == '$';
}

struct Word {
    QByteArray upper;  // the word in capitals
    int end = 0;       // offset just after it
    bool call = false; // followed by "(": a function call
};

// Walks sql and reports each word; literals, quoted names and comments are stepped over.
// Stops at the first ';' outside them.
class Scanner {
public:
    explicit Scanner(const QByteArray& sql) : m_sql(sql) {}

    bool Next(Word* word)
    {
        for (;;) {
            skipBlanksAndComments();
            if (m_pos >= m_sql.size() || m_sql[m_pos] == ';')
                return false;
            const char c = m_sql[m_pos];
            if (c == '\'' || c == '"' || c == '`') {
                skipQuoted(c, c);
            } else if (c == '[') {
                skipQuoted('[', ']');
            } else if (isWordStart(c)) {
                const int start = m_pos;
                while (m_pos < m_sql.size() && isWordChar(m_sql[m_pos]))
                    ++m_pos;
                word->upper = m_sql.mid(start, m_pos - start).toUpper();
                word->end = m_pos;
                skipBlanksAndComments();
                word->call = m_pos < m_sql.size() && m_sql[m_pos] == '(';
                return true;
            } else {
                ++m_pos;
            }
        }
    }

    // True when anything but blanks, comments and semicolons is left.
    bool HasContent()
    {
        for (;;) {
            skipBlanksAndComments();
            if (m_pos >= m_sql.size())
                return false;
            if (m_sql[m_pos] != ';')
                return true;
            ++m_pos;
        }
    }

private:
    void skipBlanksAndComments()
    {
        while (m_pos < m_sql.size()) {
            const char c = m_sql[m_pos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
                ++m_pos;
            } else if (c == '-' && m_pos + 1 < m_sql.size() && m_sql[m_pos + 1] == '-') {
                const int eol = m_sql.indexOf('\n', m_pos);
                m_pos = eol < 0 ? int(m_sql.size()) : eol + 1;
            } else if (c == '/' && m_pos + 1 < m_sql.size() && m_sql[m_pos + 1] == '*') {
                const int close = m_sql.indexOf("*/", m_pos + 2);
                m_pos = close < 0 ? int(m_sql.size()) : close + 2;
            } else {
                return;
            }
        }
    }

    // A doubled closing quote inside stands for the quote itself.
    void skipQuoted(char open, char close)
    {
        Q_UNUSED(open);
        ++m_pos;
        while (m_pos < m_sql.size()) {
            if (m_sql[m_pos] == close) {
                if (close != ']' && m_pos + 1 < m_sql.size() && m_sql[m_pos + 1] == close) {
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                return;
            }
            ++m_pos;
        }
    }

    const QByteArray& m_sql;
    int m_pos = 0;
};

// The first word of sql, upper-cased; empty when there is none.
QByteArray firstWord(const QByteArray& sql)
{
    Scanner scanner(sql);
    Word word;
    return scanner.Next(&word) ? word.upper : QByteArray();
}

}  // namespace

bool OnlyBlanksAndComments(const QByteArray& text)
{
    return !Scanner(text).HasContent();
}

bool IsPlainSelect(const QByteArray& sql, int* selectEnd)
{
    static const QByteArrayList refused = {"DISTINCT", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT",
                                           "WINDOW", "OVER", "VALUES"};
    static const QByteArrayList aggregates = {"COUNT", "MAX", "MIN", "SUM", "AVG", "TOTAL", "GROUP_CONCAT",
                                              "STRING_AGG"};
    Scanner scanner(sql);
    Word word;
    if (!scanner.Next(&word) || word.upper != "SELECT")
        return false;
    *selectEnd = word.end;
    while (scanner.Next(&word)) {
        if (refused.contains(word.upper) || (word.call && aggregates.contains(word.upper)))
            return false;
    }
    return true;
}

bool ChangesSchema(const QByteArray& sql)
{
    const QByteArray word = firstWord(sql);
    return word == "CREATE" || word == "DROP" || word == "ALTER";
}

bool StoresRows(const QByteArray& sql)
{
    static const QByteArrayList stores = {"INSERT", "UPDATE", "DELETE", "REPLACE", "WITH"};
    return stores.contains(firstWord(sql)) || ChangesSchema(sql);
}

bool IsCommit(const QByteArray& sql)
{
    const QByteArray word = firstWord(sql);
    return word == "COMMIT" || word == "END";
}

bool IsBegin(const QByteArray& sql)
{
    return firstWord(sql) == "BEGIN";
}

bool EndsWithoutCommit(const QByteArray& sql)
{
    const QByteArray word = firstWord(sql);
    return word == "ROLLBACK" || word == "RELEASE";
}

}  // namespace sqltext
