#pragma once
// The services the program asks of the operating system: folders, the clock and the date
// texts, the browser, the clipboard and the installed fonts.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>

namespace Platform {

// ---- Folders (absolute paths, without a trailing slash; none is created here) ----

QString DocumentsFolder();      // ~/Documents
QString PreferencesFolder();    // the XDG config folder, ~/.config
QString LibraryFolder();        // the XDG data folder, ~/.local/share
QString TrashFolder();          // the desktop Trash's files folder, ~/.local/share/Trash/files
// The folder that holds the application: the bundle, whose bin/ holds the executable.
// QV_BUNDLE_DIR in the environment overrides it (tests).
QString ApplicationFolder();
QString ResourcesFolder();      // the bundle's Resources folder
QString BankPath();             // Documents/Covemark Data/QRVL2D.qbk

// A named item of a folder; when no item has exactly that name, one whose name differs only
// in case is taken (the program names its media folders "Pictures" and "pictures" alike).
QString Child(const QString& folder, const QString& name);

// Moves a file or folder into the desktop Trash; false when that cannot be done.
bool MoveToTrash(const QString& path);

// ---- Clock and dates ----

// Microseconds since the program started, by the program's own clock (framework/ProgramClock.h).
double Microseconds();
// "Sunday, December 13, 2026" and "1:28:24 PM": US English whatever the user's locale, so
// stored sessions read alike everywhere.
QString LongDate(const QDate& date = QDate::currentDate());
QString LongTime(const QTime& time = QTime::currentTime());

// ---- Desktop ----

// Opens a web address (http or https only) in the user's browser; false when it was not opened:
// not a web address, or no browser could be started (the caller tells the user).
bool ShowURL(const QString& address);

// Stands in for the browser in tests: while one exists, ShowURL records instead of opening.
class UrlRecorder {
public:
    UrlRecorder();
    ~UrlRecorder();
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;
    const QStringList& Addresses() const { return addresses_; }
    void Record(const QString& address) { addresses_.append(address); }

private:
    QStringList addresses_;
    UrlRecorder* previous_;
};

// Lets the platform's own service answer while it exists, whatever recorder stands in (tests of
// what the program does when no browser can be started).
class RealBrowser {
public:
    RealBrowser();
    ~RealBrowser();
    RealBrowser(const RealBrowser&) = delete;
    RealBrowser& operator=(const RealBrowser&) = delete;

private:
    UrlRecorder* aside_;
};

QString ClipboardText();
void SetClipboardText(const QString& text);

// The installed font families, in the platform's order.
QStringList FontNames();

}  // namespace Platform
