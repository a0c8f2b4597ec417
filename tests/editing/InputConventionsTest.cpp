// The desktop's input conventions in every window, given as the window system delivers them:
// keys to the focused control, clicks to the control under the pointer. A focused button takes
// Return, the keypad's Enter and Space itself; Enter does what Return does; a right-click is
// never a click; a click on the chosen radio button changes nothing.

#include "MediaFixture.h"

#include "framework/media/SpeechRecorder.h"
#include "framework/platform/Platform.h"
#include "framework/WindowHost.h"
#include "printing/frmBuild.h"
#include "support/RealInput.h"
#include "terms/frmTerms.h"
#include "support/Patience.h"

#include <QApplication>
#include <QTreeWidget>

namespace {

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Key kReturn{"Return", Qt::Key_Return, Qt::NoModifier};
const Key kEnter{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier};
const Key kSpace{"Space", Qt::Key_Space, Qt::NoModifier};

// The window in front, with the focus on one of its controls.
void FocusIn(Window* window, Control* control)
{
    window->host()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window->host(), patience::Ms()));
    control->SetFocus();
    EXPECT_TRUE(control->HasFocus()) << control->Name().toStdString();
}

// A key as the keyboard sends it: to the window, which hands it to the focused control.
void PressKey(Window* window, const Key& key)
{
    QTest::keyClick(window->host()->windowHandle(), key.key, key.modifiers);
}

// A click as the mouse gives it: at a point of the window, to whatever lies there.
void ClickAt(Window* window, QPoint inWindow, Qt::MouseButton button, bool twice = false)
{
    QWindow* handle = window->host()->windowHandle();
    if (twice)
        QTest::mouseDClick(handle, button, {}, inWindow);
    else
        QTest::mouseClick(handle, button, {}, inWindow);
}

// The centre of a control (of a list's row, when one is named), in window coordinates.
QPoint CentreOf(Control* control, int row = -1)
{
    QWidget* widget = control->widget();
    if (auto* tree = qobject_cast<QTreeWidget*>(widget); tree && row >= 0) {
        QWidget* rows = tree->viewport();
        return rows->mapTo(widget->window(), tree->visualItemRect(tree->topLevelItem(row)).center());
    }
    return widget->mapTo(widget->window(), widget->rect().center());
}

// Notes each contextual menu that opens and closes it from the event loop (while open, its
// own event loop waits for the user).
class MenuWatch : public QObject {
public:
    MenuWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~MenuWatch() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    bool opened = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("QMenu")) {
            opened = true;
            QMetaObject::invokeMethod(watched, "close", Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

class InputConventionsTest : public MediaTest {
public:
    // The windows where the conventions matter, opened as the user opens them.
    Window* Open(const QString& window)
    {
        if (window == QLatin1String("frmContents")) {
            frmContents* hub = OpenHub();
            hub->Show();
            return hub;
        }
        frmMain* main = OpenChapter();
        if (!main || window == QLatin1String("frmMain"))
            return main;
        if (window == QLatin1String("frmTeach"))
            return OpenTeachEditor(main);
        if (window == QLatin1String("frmImage"))
            return OpenMediaWindow(main);
        if (window == QLatin1String("frmBuild")) {
            Click(main->cmdBuild);
            return frmBuild::exists() ? frmBuild::instance() : nullptr;
        }
        if (window == QLatin1String("frmTerms")) {
            Click(main->cmdTerms);
            return frmTerms::exists() ? frmTerms::instance() : nullptr;
        }
        ADD_FAILURE() << "no opener for " << window.toStdString();
        return nullptr;
    }

    // A fresh bank and no window open, for the next case of a table.
    void StartAfresh()
    {
        CloseWindows();
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("media_bank")).isEmpty());
        Execute(QStringLiteral("INSERT INTO Terms (terms, def, chapter) VALUES "
                               "('Apnoea', 'No breathing.', 'Airway'), ('Stridor', 'A high-pitched sound.', 'Airway')"));
        Responder().Clear();
        SpokenTexts().Clear();
    }

    // What the user sees of a window and what the bank holds, where a stray click would show.
    static QStringList Seen(Window* window)
    {
        QStringList seen;
        if (auto* w = dynamic_cast<frmMain*>(window)) {
            seen << w->txtSet->Text() << Counters(w) << w->lblState->Text() << QString::number(w->SW);
            for (RadioButton* choice : {w->optA, w->optB, w->optC, w->optD})
                seen << (choice->Value() ? QStringLiteral("on") : QStringLiteral("off"));
        } else if (auto* hub = dynamic_cast<frmContents*>(window)) {
            seen << hub->txtK->Text() << QString::number(hub->List1->ListIndex())
                 << (frmMain::exists() ? QStringLiteral("main window open") : QString());
        } else if (auto* build = dynamic_cast<frmBuild*>(window)) {
            seen << build->txtTestTitle->Text() << (build->optCustomTitle->Value() ? QStringLiteral("custom") : QString());
        } else if (auto* terms = dynamic_cast<frmTerms*>(window)) {
            seen << terms->txtTerm->Text() << QString::number(terms->List1->ListIndex()) << terms->txtSearch->Text();
        }
        seen << Responder().Texts() << QString::number(Responder().Requests().size()) << AllRows();
        return seen;
    }
};

TEST_F(InputConventionsTest, AFocusedButtonTakesReturnEnterAndSpaceItself)
{
    struct Case {
        const char* window;
        const char* button;
        std::function<void(Window*)> before;   // what the user did before tabbing to the button
        std::function<void(InputConventionsTest&)> pressed;
    };
    const auto typeTeach = [](Window* w) { static_cast<frmTeach*>(w)->txtTeach->SetText(QStringLiteral("Typed")); };
    const Case cases[] = {
        // The default button ">Next>" would show question 3.
        {"frmMain", "cmdFirst", [](Window* w) { MediaTest::Click(static_cast<frmMain*>(w)->cmdNext); },
         [](InputConventionsTest&) { EXPECT_EQ(frmMain::instance()->txtSet->Text(), QStringLiteral("1")); }},
        // The default button "Paste" would paste the clipboard into the text.
        {"frmTeach", "cmdSave", typeTeach, [](InputConventionsTest& t) {
             EXPECT_FALSE(frmTeach::exists());
             EXPECT_EQ(t.Stored(QStringLiteral("Teach"), 1), QStringLiteral("Typed"));
         }},
        {"frmTeach", "cmdCancel", typeTeach, [](InputConventionsTest& t) {
             EXPECT_FALSE(frmTeach::exists());
             EXPECT_EQ(t.Stored(QStringLiteral("Teach"), 1), QStringLiteral("Measure before inserting."));
         }},
        {"frmTeach", "cmdRead", typeTeach, [](InputConventionsTest&) {
             EXPECT_EQ(frmTeach::instance()->txtTeach->Text(), QStringLiteral("Typed"));
             EXPECT_EQ(SpokenTexts().Requests(), QList<SpeechRecorder::Request>({{QStringLiteral("Typed"), false}}));
         }},
        // These windows have no default button: the key did nothing at all.
        {"frmImage", "cmdExit", nullptr, [](InputConventionsTest&) { EXPECT_FALSE(frmImage::exists()); }},
        {"frmContents", "cmdLoadChapter", nullptr, [](InputConventionsTest&) {
             EXPECT_TRUE(frmMain::exists());
             EXPECT_EQ(frmMain::instance()->txtK->Text(), QStringLiteral("Airway"));
         }},
        {"frmBuild", "cmdExit", nullptr, [](InputConventionsTest&) { EXPECT_FALSE(frmBuild::exists()); }},
        {"frmTerms", "cmdExit", nullptr, [](InputConventionsTest&) { EXPECT_FALSE(frmTerms::exists()); }},
    };
    for (const Case& c : cases) {
        for (const Key& key : {kReturn, kEnter, kSpace}) {
            SCOPED_TRACE(std::string(c.window) + " " + c.button + ", " + key.name);
            StartAfresh();
            Platform::SetClipboardText(QStringLiteral("CLIPBOARD"));
            Window* window = Open(QString::fromLatin1(c.window));
            ASSERT_TRUE(window);
            if (c.before)
                c.before(window);
            auto* button = window->FindAs<PushButton>(QString::fromLatin1(c.button));
            ASSERT_TRUE(button && button->Visible() && button->Enabled());
            FocusIn(window, button);
            PressKey(window, key);
            c.pressed(*this);
        }
    }
}

TEST_F(InputConventionsTest, ReturnAndEnterReachTheDefaultButtonOnlyFromControlsThatDoNotTakeThem)
{
    struct Case {
        const char* name;
        const char* window;
        const char* control;
        std::function<void(Window*)> check;
    };
    const Case cases[] = {
        {"a read-only question text takes no Return: the default button >Next> moves on", "frmMain", "txtQuestion",
         [](Window*) { EXPECT_EQ(frmMain::instance()->txtSet->Text(), QStringLiteral("2")); }},
        {"a choice takes no Return either", "frmMain", "optB", [](Window*) {
             EXPECT_EQ(frmMain::instance()->txtSet->Text(), QStringLiteral("2"));
             EXPECT_FALSE(frmMain::instance()->optB->Value());
         }},
        {"the teaching text takes it as a line break, and nothing is pasted", "frmTeach", "txtTeach", [](Window* w) {
             const QString text = static_cast<frmTeach*>(w)->txtTeach->Text();
             EXPECT_FALSE(text.contains(QStringLiteral("CLIPBOARD")));
             EXPECT_EQ(text.count(QLatin1Char('\r')) + text.count(QLatin1Char('\n')), 1) << text.toStdString();
         }},
    };
    for (const Case& c : cases) {
        for (const Key& key : {kReturn, kEnter}) {
            SCOPED_TRACE(std::string(c.name) + ", " + key.name);
            StartAfresh();
            Platform::SetClipboardText(QStringLiteral("CLIPBOARD"));
            Window* window = Open(QString::fromLatin1(c.window));
            ASSERT_TRUE(window);
            FocusIn(window, window->Find(QString::fromLatin1(c.control)));
            PressKey(window, key);
            c.check(window);
        }
    }
}

TEST_F(InputConventionsTest, TheKeypadEnterDoesWhatReturnDoesInTheFieldsThatActOnIt)
{
    struct Case {
        const char* name;
        std::function<Control*(frmMain*)> field;   // made ready as the user does, then focused
        std::function<void(frmMain*)> check;
    };
    const Case cases[] = {
        {"the search field searches, it does not press >Next>",
         [](frmMain* w) {
             MediaTest::Click(w->cmdSearch);
             QTest::keyClicks(w->txtInput->widget(), QStringLiteral("spinal"));
             return w->txtInput;
         },
         [](frmMain* w) {
             EXPECT_EQ(LoadedCalls(w), QStringList{QStringLiteral("3")});
             EXPECT_FALSE(w->txtInput->Visible());
             EXPECT_TRUE(w->cmdSearch->Enabled());
         }},
        {"the font size field stores the size and closes the font panel",
         [](frmMain* w) {
             ClickAt(w, CentreOf(w->lblFont), Qt::LeftButton);
             w->txtFontSize->SetText(QStringLiteral("18"));
             return w->txtFontSize;
         },
         [](frmMain* w) {
             EXPECT_FALSE(w->canFont->Visible());
             EXPECT_EQ(Value(QStringLiteral("SELECT fontbold FROM Settings1"), QStringLiteral("fontbold")),
                       QStringLiteral("18"));
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
         }},
    };
    for (const Case& c : cases) {
        for (const Key& key : {kReturn, kEnter}) {
            SCOPED_TRACE(std::string(c.name) + ", " + key.name);
            StartAfresh();
            frmMain* w = OpenChapter();
            ASSERT_TRUE(w);
            Control* field = c.field(w);
            FocusIn(w, field);
            PressKey(w, key);
            RunTimers();
            c.check(w);
        }
    }
}

TEST_F(InputConventionsTest, ARightClickIsNeverAClick)
{
    struct Case {
        const char* window;
        const char* control;
        int row;            // of a list, or -1
        bool twice;         // a double-click
        bool menu;          // the control offers a contextual menu
        std::function<void(Window*)> before;
    };
    const Case cases[] = {
        {"frmMain", "lblA", -1, false, false, nullptr},   // a left click answers A
        {"frmMain", "optA", -1, false, false, nullptr},
        {"frmMain", "optB", -1, true, false, nullptr},
        {"frmMain", "lblChapter1", -1, false, false, nullptr},   // the caption "Question #"
        {"frmMain", "lblState", -1, false, false, nullptr},      // a left click unlocks
        {"frmMain", "PopupArrow1", -1, false, false, nullptr},   // a left click stops the stopwatch
        {"frmMain", "cmdLast", -1, false, false, nullptr},
        {"frmMain", "txtQuestion", -1, false, true, nullptr},    // the spelling kit's menu
        {"frmContents", "List1", 1, false, false, nullptr},      // a left click chooses "Trauma"
        {"frmContents", "List1", 1, true, false, nullptr},       // a double-click loads it
        {"frmContents", "Reset", -1, false, false, nullptr},     // "Find All"
        {"frmBuild", "recTitleColor", -1, false, false, nullptr},   // a left click asks for a colour
        {"frmBuild", "optCustomTitle", -1, false, false, nullptr},
        {"frmTerms", "List1", 1, false, false, nullptr},
        {"frmTerms", "lblSearch", -1, false, false,   // a left click empties the search
         [](Window* w) { static_cast<frmTerms*>(w)->txtSearch->SetText(QStringLiteral("str")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control + (c.twice ? ", double-click" : ""));
        StartAfresh();
        Window* window = Open(QString::fromLatin1(c.window));
        ASSERT_TRUE(window);
        if (c.before)
            c.before(window);
        Control* control = window->Find(QString::fromLatin1(c.control));
        ASSERT_TRUE(control && control->widget()->isVisible());
        const QStringList before = Seen(window);

        MenuWatch menu;
        ClickAt(window, CentreOf(control, c.row), Qt::RightButton, c.twice);
        RunTimers();

        EXPECT_EQ(menu.opened, c.menu);
        EXPECT_EQ(Seen(window), before);
    }
}

TEST_F(InputConventionsTest, ARightClickOnTheMainWindowsBackgroundStillMovesOnAndALeftOneDoesNot)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    const QPoint background = real::BackgroundOf(w);
    ClickAt(w, background, Qt::LeftButton);
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    ClickAt(w, background, Qt::RightButton);
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
}

TEST_F(InputConventionsTest, AClickOnTheChosenAnswerCountsItOnce)
{
    // "Use Answer Button": each choice before "Answer" is judged and counted.
    struct Case {
        const char* name;
        std::function<void(frmMain*)> choose;
    };
    const auto click = [](Control* c) { ClickAt(c->Owner(), CentreOf(c), Qt::LeftButton); };
    const Case cases[] = {
        {"A clicked twice", [click](frmMain* w) { click(w->optA), click(w->optA); }},
        {"A double-clicked", [](frmMain* w) { ClickAt(w, CentreOf(w->optA), Qt::LeftButton, true); }},
        {"the letter A clicked twice", [click](frmMain* w) { click(w->lblA), click(w->lblA); }},
        {"Space on the chosen A", [click](frmMain* w) {
             click(w->optA);
             FocusIn(w, w->optA);
             PressKey(w, kSpace);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        SetAnswerMode(QStringLiteral("Use Answer Button"));
        frmMain* w = OpenChapter();
        ASSERT_TRUE(w);
        c.choose(w);
        EXPECT_TRUE(w->optA->Value());
        Click(w->cmdAnswer2);
        EXPECT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));
        EXPECT_EQ(Value(QStringLiteral("SELECT Snoop FROM Questions WHERE ID = 1"), QStringLiteral("Snoop")),
                  QStringLiteral("A"));
    }
}

TEST_F(InputConventionsTest, AClickOnTheChosenTitleChoiceKeepsTheTypedTitle)
{
    for (bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "double-click" : "click");
        StartAfresh();
        auto* build = static_cast<frmBuild*>(Open(QStringLiteral("frmBuild")));
        ASSERT_TRUE(build);
        ClickAt(build, CentreOf(build->optCustomTitle), Qt::LeftButton);
        ASSERT_TRUE(build->optCustomTitle->Value());
        QTest::keyClicks(build->txtTestTitle->widget(), QStringLiteral("Midterm"));
        ClickAt(build, CentreOf(build->optCustomTitle), Qt::LeftButton, twice);
        EXPECT_TRUE(build->optCustomTitle->Value());
        EXPECT_EQ(build->txtTestTitle->Text(), QStringLiteral("Midterm"));
    }
}
