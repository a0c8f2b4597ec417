#pragma once
// An application folder of the test's own, named as the bundle while it lives: an empty
// "Pictures" to fill, and the build's Resources served through a link.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class OwnAppFolder {
public:
    OwnAppFolder()
        : previous_(qgetenv("QV_BUNDLE_DIR"))
    {
        QDir app(dir_.path());
        made_ = dir_.isValid() && app.mkdir(QStringLiteral("Pictures"))
                && QFile::link(QString::fromLocal8Bit(previous_) + QStringLiteral("/Resources"),
                               app.filePath(QStringLiteral("Resources")));
        qputenv("QV_BUNDLE_DIR", dir_.path().toLocal8Bit());
    }
    ~OwnAppFolder() { qputenv("QV_BUNDLE_DIR", previous_); }
    OwnAppFolder(const OwnAppFolder&) = delete;
    OwnAppFolder& operator=(const OwnAppFolder&) = delete;

    bool Made() const { return made_; }
    QString FilePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }

private:
    QByteArray previous_;
    QTemporaryDir dir_;
    bool made_ = false;
};
