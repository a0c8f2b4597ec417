// Input held while a command works waits in the order the user gave it. On X11 the window manager
// holds the pointer back while it takes a click to bring the window clicked forward, and the
// keyboard goes on: keys typed after the click come before it, to the window that still had the
// focus. They wait behind the click, and those typed after a press go to the window pressed.

#include "framework/HeldPieces.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using P = QWindowSystemInterfacePrivate;

struct Given {
    std::string name;
    QWindow* window;
};

class HeldPieces : public ::testing::Test {
protected:
    HeldPieces() { pieces.PointerHeldBackForTheWindowManager(true); }

    void key(QWindow* window, unsigned long stamp, QEvent::Type type, int code)
    {
        keep(P::KeyEvent(window, stamp, type, code, Qt::NoModifier), stamp);
    }
    void press(QWindow* window, unsigned long stamp)
    {
        keep(P::MouseEvent(window, stamp, {10, 10}, {10, 10}, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, QEvent::MouseButtonPress), stamp);
    }
    void release(QWindow* window, unsigned long stamp)
    {
        keep(P::MouseEvent(window, stamp, {10, 10}, {10, 10}, Qt::NoButton, Qt::NoModifier, Qt::LeftButton, QEvent::MouseButtonRelease), stamp);
    }
    void activation(QWindow* window) { keep(P::ActivatedWindowEvent(window, Qt::ActiveWindowFocusReason), std::nullopt); }
    void enter(QWindow* window) { keep(P::EnterEvent(window, {10, 10}, {10, 10}), std::nullopt); }

    // Each piece as it will be given: what it is, its stamp, and the window it goes to.
    std::vector<Given> given()
    {
        std::vector<Given> out;
        pieces.ForEach([&out](held::Piece& piece) {
            const P::WindowSystemEvent& event = *piece.event;
            std::string name = event.type == P::Enter ? "enter" : "activation";
            if (event.type == P::Key) {
                const auto& key = static_cast<const P::KeyEvent&>(event);
                name = std::string(key.key == Qt::Key_Down ? "Down" : key.key == Qt::Key_Shift ? "Shift" : "C")
                    + (key.keyType == QEvent::KeyPress ? " down" : " up");
            } else if (event.type == P::Mouse) {
                name = static_cast<const P::MouseEvent&>(event).buttonType == QEvent::MouseButtonPress ? "press" : "release";
            }
            out.push_back({name + (piece.stamp ? " " + std::to_string(*piece.stamp) : ""), held::WindowOf(event)});
        });
        return out;
    }

    std::unique_ptr<QWindow> review = std::make_unique<QWindow>();
    std::unique_ptr<QWindow> glossary = std::make_unique<QWindow>();
    held::Pieces pieces;

private:
    void keep(const P::WindowSystemEvent& event, std::optional<unsigned long> stamp) { ASSERT_TRUE(pieces.Keep(event, stamp, nullptr)); }
};

void expectGiven(const std::vector<Given>& got, const std::vector<Given>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, expected[i].name) << "piece " << i;
        EXPECT_EQ(got[i].window, expected[i].window) << got[i].name;
    }
}

}  // namespace

// A click on the glossary at 100 that the window manager passed on only after C and Down were
// typed (to the review, which still had the focus), after it had made the glossary active and let
// the pointer enter it again: the keys come behind the press, to the glossary; the release, let go
// after them, stays last.
TEST_F(HeldPieces, KeysTypedWhileTheWindowManagerHeldAClickGoBehindItToTheWindowClicked)
{
    key(review.get(), 110, QEvent::KeyPress, Qt::Key_C);
    key(review.get(), 112, QEvent::KeyRelease, Qt::Key_C);
    key(review.get(), 120, QEvent::KeyPress, Qt::Key_Down);
    key(review.get(), 125, QEvent::KeyRelease, Qt::Key_Down);
    activation(glossary.get());
    enter(glossary.get());
    press(glossary.get(), 100);
    release(glossary.get(), 130);
    QWindow* g = glossary.get();
    expectGiven(given(), {{"activation", g}, {"enter", g}, {"press 100", g}, {"C down 110", g}, {"C up 112", g},
                          {"Down down 120", g}, {"Down up 125", g}, {"release 130", g}});
}

// Keys typed before the click keep their window and their place; Shift held down across the
// click is let go, behind the click, to the window that had its press; a key that came after the
// click, once the window manager had passed it on, went where the focus was by then and stays.
TEST_F(HeldPieces, KeysTypedBeforeTheClickOrAfterItCameKeepTheirWindow)
{
    QWindow* r = review.get();
    QWindow* g = glossary.get();
    key(r, 90, QEvent::KeyPress, Qt::Key_C);
    key(r, 92, QEvent::KeyRelease, Qt::Key_C);
    key(r, 95, QEvent::KeyPress, Qt::Key_Shift);
    key(r, 115, QEvent::KeyRelease, Qt::Key_Shift);
    press(g, 100);
    release(g, 105);
    key(r, 120, QEvent::KeyPress, Qt::Key_Down);
    expectGiven(given(), {{"C down 90", r}, {"C up 92", r}, {"Shift down 95", r}, {"press 100", g}, {"release 105", g},
                          {"Shift up 115", r}, {"Down down 120", r}});
}

// Where no window manager holds the pointer back, the pieces keep the order they came in, whatever
// their stamps say.
TEST_F(HeldPieces, WithNoPointerHeldBackPiecesKeepTheirOrder)
{
    pieces.PointerHeldBackForTheWindowManager(false);
    QWindow* r = review.get();
    QWindow* g = glossary.get();
    key(r, 110, QEvent::KeyPress, Qt::Key_C);
    press(g, 100);
    expectGiven(given(), {{"C down 110", r}, {"press 100", g}});
}
