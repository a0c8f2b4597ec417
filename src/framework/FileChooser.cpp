/*
 * Runs a file-open dialog whose icons and type names come from a provider that matches files by
 * extension, without reading their contents.
 */
#include "framework/FileChooser.h"

#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

namespace filechooser {

namespace {

// Icons and type names by a file's name only; folders and drives as Qt names them.
class IconsByName : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QAbstractFileIconProvider::icon(info);
        const QMimeType type = byName(info);
        // The fallbacks run from specific to general: for a .txt file the theme's text-plain icon,
        // then text-x-generic, then the base provider's plain file icon.
        return QIcon::fromTheme(type.iconName(),
                                QIcon::fromTheme(type.genericIconName(), QAbstractFileIconProvider::icon(File)));
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QAbstractFileIconProvider::type(info);
        const QMimeType type = byName(info);
        // A type without a description shows its MIME name, so the column is not left blank.
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    static QMimeType byName(const QFileInfo& info)
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

}  // namespace

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& startFolder, const QString& filter)
{
    // The dialog does not take ownership of its icon provider, so a static one outlives each
    // dialog that uses it.
    static IconsByName icons;
    QFileDialog dialog(parent, title, startFolder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setIconProvider(&icons);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

}  // namespace filechooser
