#pragma once
// The dialog that picks a file to open. It lists a folder's files by their names alone: naming a
// file's type by looking inside it would open and close every file of the folder in the program's
// process, the question bank's own files among them when the user looks in its folder.

#include <QString>

class QWidget;

namespace filechooser {

// The file chosen, or empty when cancelled.
QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& startFolder, const QString& filter);

}  // namespace filechooser
