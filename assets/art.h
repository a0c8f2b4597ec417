#pragma once

// Painters of the bundle's pictures. Each returns a picture of the given size, or a null
// image when it does not know the theme it was asked for (the generator then fails).

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

QImage skinWindow(const QString& skin, QSize size);
QImage skinCanvas(const QString& skin, QSize size);

QImage splash(QSize size);
QImage about(QSize size);
QImage radio(QSize size, bool on);
QImage lighthousePanel(QSize size);
QImage banner(QSize size, const QString& words);
QImage videoCover(QSize size);

QImage skillSheet(QSize size, const QString& skill);
QImage figure(QSize size, const QString& key);

}  // namespace art
