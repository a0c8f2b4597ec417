// Each window opens with the keyboard focus where the user begins: never in a read-only field,
// and where a window names its first control, there (the hub's chapter list, the main window's
// ">Next>", the vocabulary test builder's term list, the exam categories' list).

#include "WindowTour.h"

#include "framework/TextControls.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "support/TestBank.h"
#include "support/Patience.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

bool readOnly(const Control* control)
{
    if (const auto* field = dynamic_cast<const TextField*>(control))
        return field->ReadOnly();
    if (const auto* area = dynamic_cast<const TextArea*>(control))
        return area->ReadOnly();
    return false;
}

}  // namespace

TEST(FirstFocus, EveryWindowOpensWithTheFocusWhereTheUserBegins)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    const QMap<QString, QString> named = {{QStringLiteral("hub"), QStringLiteral("List1")},
                                          {QStringLiteral("main"), QStringLiteral("cmdNext")},
                                          {QStringLiteral("vocabulary-test"), QStringLiteral("List1")},
                                          {QStringLiteral("exam-categories"), QStringLiteral("List1")}};
    QStringList visited;
    tour::VisitWindows([&](const QString& name, Window* w) {
        SCOPED_TRACE(name.toStdString());
        visited << name;
        w->host()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
        const Control* focused = w->FocusedControl();
        if (!focused)
            return;   // windows that take no keys (splash pictures, about box) may have none
        EXPECT_FALSE(readOnly(focused)) << focused->Name().toStdString();
        if (named.contains(name)) {
            EXPECT_EQ(focused->Name(), named.value(name));
        }
    });
    for (const QString& name : named.keys())
        EXPECT_TRUE(visited.contains(name)) << name.toStdString();
}
