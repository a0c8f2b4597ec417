#pragma once
// Keys reach handlers as text: the typed character, or the classic control character
// for a special key (Return chr(13), Tab chr(9), Backspace chr(8), Delete chr(127),
// Escape chr(27), arrows chr(28) left, chr(29) right, chr(30) up, chr(31) down).
// The keypad's Enter arrives as Return: a desktop keyboard's two keys do the same wherever
// Return does something.

#include <QString>

class QKeyEvent;

namespace keys {

inline const QString Return = QStringLiteral("\r");
inline const QString Tab = QStringLiteral("\t");
inline const QString Backspace = QString(QChar(8));
inline const QString Delete = QString(QChar(127));
inline const QString Escape = QString(QChar(27));
inline const QString Left = QString(QChar(28));
inline const QString Right = QString(QChar(29));
inline const QString Up = QString(QChar(30));
inline const QString Down = QString(QChar(31));

QString KeyText(const QKeyEvent* event);
// The keys a window acts on itself: Return and the keypad's Enter (default button), Escape and
// Ctrl+. (cancel button).
bool IsWindowKey(const QKeyEvent* event);

}  // namespace keys
