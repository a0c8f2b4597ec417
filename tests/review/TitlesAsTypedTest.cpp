// Every window title that shows data shows it as typed: Qt takes "[*]" in a title for the place
// of its "modified" mark, and a chapter or a stored mode holding one lost it from the title bar.

#include "ReviewFixture.h"

#include "contents/HubTexts.h"
#include "framework/WindowHost.h"

#include <QWindow>

namespace {

// What the window system shows in the window's title bar.
QString titleBarOf(Window* window)
{
    QWindow* handle = window && window->host() ? window->host()->windowHandle() : nullptr;
    return handle ? handle->title() : QStringLiteral("(no window)");
}

}  // namespace

using TitlesAsTyped = ReviewTest;

TEST_F(TitlesAsTyped, AChapterOrAStoredModeHoldingQtsMarkShowsWhole)
{
    const char* const typed[] = {"[*]", "Cardiac [*]", "[*][*] twice", "x[*][*][*]y", "[*"};
    struct Row {
        const char* window;
        std::function<Window*(const QString& data)> open;
        std::function<QString(const QString& data)> title;
    };
    const Row rows[] = {
        {"the review, on a chapter",
         [](const QString& chapter) -> Window* {
             Execute(QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE Chapter = 'Cardiac'"), {chapter});
             Execute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE Chapter = 'Cardiac'"), {chapter});
             frmMain* w = Launch(chapter);
             return w ? OpenReview(w) : nullptr;
         },
         [](const QString& chapter) { return QStringLiteral("Review of Chapter  - ") + chapter; }},
        {"the hub, with its stored window mode",
         [](const QString& mode) -> Window* {
             Execute(QStringLiteral("UPDATE Recall SET Count = ? WHERE ID = 1"), {mode});
             return OpenHub();
         },
         [](const QString& mode) { return hub::kDesignedTitle + QStringLiteral(" - ") + mode; }},
    };
    for (const Row& row : rows) {
        for (const char* text : typed) {
            const QString data = QString::fromLatin1(text);
            SCOPED_TRACE(std::string(row.window) + ": " + text);
            ASSERT_FALSE(InstallFixtureBank(QStringLiteral("review_bank")).isEmpty());
            Window* window = row.open(data);
            ASSERT_TRUE(window);
            window->Show();
            EXPECT_EQ(titleBarOf(window).toStdString(), row.title(data).toStdString());
            EXPECT_EQ(window->Title().toStdString(), row.title(data).toStdString());
            Window::CloseAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
