#pragma once
// The main window opened from the hub on the media bank, with an application folder of the
// test's own: "Pictures" holds chart.jpg (40 x 30), "Video" holds clip.ogv, and the build's
// Resources serve the bundle pictures. "Update" is counted as it is pressed and still runs.
// The editors are opened as the user opens them: unlock, then a click on "Teach" or "Images".

#include "editing/MediaFiles.h"
#include "editing/frmImage.h"
#include "editing/frmTeach.h"
#include "EditFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class MediaTest : public EditTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("media_bank")).isEmpty());
        previousBundle_ = qgetenv("QV_BUNDLE_DIR");
        appFolder_ = std::make_unique<QTemporaryDir>();
        QDir app(appFolder_->path());
        ASSERT_TRUE(app.mkdir(QStringLiteral("Pictures")) && app.mkdir(QStringLiteral("Video")));
        QFile::link(QString::fromLocal8Bit(previousBundle_) + QStringLiteral("/Resources"),
                    app.filePath(QStringLiteral("Resources")));
        qputenv("QV_BUNDLE_DIR", appFolder_->path().toLocal8Bit());
        ASSERT_TRUE(WritePicture(PicturesFolder() + QStringLiteral("/chart.jpg"), 40, 30));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/tests/framework/media/clip.ogv"),
                                VideoFolder() + QStringLiteral("/clip.ogv")));
    }

    void TearDown() override { qputenv("QV_BUNDLE_DIR", previousBundle_); }

public:
    QString AppFolder() const { return appFolder_->path(); }
    static QString PicturesFolder() { return editing::MediaFolder(editing::MediaKind::Picture); }
    static QString VideoFolder() { return editing::MediaFolder(editing::MediaKind::Video); }

    static bool WritePicture(const QString& path, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(path, "JPEG");
    }

    // The main window on the chapter, standing on its first question; "Update" is counted.
    frmMain* OpenChapter(const QString& chapter = QStringLiteral("Airway"))
    {
        frmMain* w = Launch(chapter);
        if (w) {
            w->cmdSave2->Action = [this, w] {
                ++updates;
                w->cmdSave2_Action();
            };
        }
        return w;
    }

    // Moves the main window to the question at that place of its set.
    static void ShowQuestion(frmMain* w, int place)
    {
        w->cmdFirst->Push();
        for (int i = 1; i < place; ++i)
            w->cmdNext->Push();
    }

    // A click on a button the user can reach: shown and enabled.
    static void Click(PushButton* button)
    {
        ASSERT_TRUE(button->Visible() && button->Enabled()) << button->Name().toStdString();
        QTest::mouseClick(button->widget(), Qt::LeftButton);
    }

    // "Teach" and "Images" are offered while the questions are unlocked.
    static void UnlockIfLocked(frmMain* w)
    {
        if (!w->cmdImage->Visible())
            Unlock(w);
    }

    // The media window, opened by "Images" on the shown question.
    static frmImage* OpenMediaWindow(frmMain* w)
    {
        UnlockIfLocked(w);
        Click(w->cmdImage);
        return frmImage::exists() ? frmImage::instance() : nullptr;
    }

    // The teaching-text editor, opened by "Teach" on the shown question.
    static frmTeach* OpenTeachEditor(frmMain* w)
    {
        UnlockIfLocked(w);
        Click(w->cmdTeach);
        return frmTeach::exists() ? frmTeach::instance() : nullptr;
    }

    static QString Stored(const QString& column, int id, const QString& table = QStringLiteral("Questions"))
    {
        return Value(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(column, table), column, {id});
    }

    // The IDs of the question rows that read otherwise than in an earlier AllRows(): what a
    // command changed, and that it changed nothing else.
    static QStringList ChangedSince(const QStringList& before)
    {
        QStringList ids;
        for (const QString& row : AllRows()) {
            if (!before.contains(row))
                ids << row.section(QLatin1Char('|'), 0, 0);
        }
        return ids;
    }

    static void CloseWindows()
    {
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int updates = 0;

private:
    QByteArray previousBundle_;
    std::unique_ptr<QTemporaryDir> appFolder_;
};
