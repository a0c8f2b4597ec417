#pragma once
// Data (names, terms, questions, paths) is shown as the user typed it or the bank holds it: never
// read as markup, never a reason to open a file. Qt reads a text whose first tag it knows as rich
// text wherever the text format is left to it; tool tips leave it to it always. Styled text
// pasted from another program may name pictures by path: a document of the program answers them
// with a blank rather than reading the file.

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>

class QPoint;
class QUrl;
class QWidget;

namespace plaintext {

// Shows `text` as the tool tip of `widget` at `globalPos`, word for word and line for line.
void ShowTip(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect = QRect(),
             int msecShowTime = -1);

// A window title that shows `text` as typed: Qt takes "[*]" in a title for the place of its
// "modified" mark and shows "[*][*]" as one "[*]", so every "[*]" is doubled.
QString WindowTitle(const QString& text);
// The text a title made by WindowTitle shows.
QString TitleText(const QString& windowTitle);

// Text pasted or dropped into a field keeps only its characters: no object replacement character
// (a picture's place in styled text), and in a one-line field every run of line breaks becomes one
// blank.
QString WithoutObjects(const QString& text);
QString OneLine(const QString& text);

// What a document of the program gets for any picture or style sheet its text names: a blank dot.
QVariant NothingFetched();

// As the parent of a document (the copy a print lays out), answers every picture and style sheet
// its text names with NothingFetched.
class FetchesNothing : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QVariant loadResource(int type, const QUrl& name);
};

}  // namespace plaintext
