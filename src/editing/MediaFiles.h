#pragma once
// Where a question's picture and video live. The bank keeps only a bare file name; the file is
// looked up in the folder "Pictures" or "Video" of the folder that holds the application. A
// name that could reach outside its folder (a path, "." or "..") names no file at all, so text
// from the bank or from the user never points anywhere else.

#include <QString>

namespace editing {

enum class MediaKind { Picture, Video };

// The media folder; its name is matched without regard to case ("pictures" is "Pictures").
QString MediaFolder(MediaKind kind);

// A file name without any folder part: no slash or backslash, not "." or "..", not empty.
bool IsBareFileName(const QString& name);

// The file of that name in the media folder, or an empty path when the name is not bare.
// The name is used as it is: nothing trimmed, no extension added.
QString MediaFilePath(MediaKind kind, const QString& name);

}  // namespace editing
