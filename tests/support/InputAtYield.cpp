/*
 * Sends test input from the application's yield hook, and clicks controls and list rows. The hook
 * counts yields and sends the first input at the chosen one; inputs queued with Then() follow at
 * later yields, in order, as their conditions come true. The click helpers go through real::Click,
 * passing a short time for the second press of a double-click.
 */
#include "support/InputAtYield.h"

#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Lists.h"
#include "support/RealInput.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

InputAtYield::InputAtYield(std::function<void()> input, int atYield)
    : input_(std::move(input))
    , atYield_(atYield)
{
    Application::SetYieldHook([this] {
        ++yields_;
        if (sent_) {
            if (!later_.empty() && later_.front().when()) {
                // Taken out of the queue before it runs, since the input may itself yield or call
                // Then().
                const std::function<void()> input = std::move(later_.front().input);
                later_.erase(later_.begin());
                input();
            }
            return;
        }
        // With atYield_ 3, yields 1 and 2 only count and the third sends.
        if (yields_ < atYield_)
            return;
        // Set first, so a yield inside the input does not send it again.
        sent_ = true;
        input_();
    });
}

void InputAtYield::Then(std::function<bool()> when, std::function<void()> input)
{
    later_.push_back({std::move(when), std::move(input)});
}

void InputAtYield::SendIfNoYieldCame()
{
    if (sent_)
        return;
    sent_ = true;
    input_();
}

InputAtYield::~InputAtYield()
{
    // The hook holds this object's address, so it must not outlive it.
    Application::SetYieldHook(nullptr);
}

namespace {

// From the first press of a double-click to its second.
constexpr int kSecondClickMs = 100;

}  // namespace

void Click(Control* control)
{
    real::Click(control);
}

void DoubleClick(Control* control)
{
    // Position and guarded pointer are taken now, because the first click may delete the control.
    const QPoint at = real::CentreOnScreen(control);
    const QPointer<QWidget> widget(control->widget());
    Click(control);
    if (widget && widget->isVisible()) {
        SecondClickOfADoubleClick(control);
        return;
    }
    // The first click closed the control's window: the window system gives the second press to
    // whatever window stands under the pointer now, if any.
    if (QWidget* under = QApplication::topLevelAt(at))
        real::ClickAtScreen(under, at, kSecondClickMs);
    else
        real::TimeGoesBy(kSecondClickMs);
}

void SecondClickOfADoubleClick(Control* control)
{
    real::Click(control, kSecondClickMs);
}

QPoint ListRowPoint(ListBox* list, const QString& text)
{
    auto* tree = qobject_cast<QTreeWidget*>(list->widget());
    EXPECT_TRUE(tree);
    const QList<QTreeWidgetItem*> rows = tree ? tree->findItems(text, Qt::MatchExactly) : QList<QTreeWidgetItem*>();
    EXPECT_FALSE(rows.isEmpty()) << "no row " << text.toStdString();
    if (rows.isEmpty())
        return {};
    tree->scrollToItem(rows.first());
    return tree->visualItemRect(rows.first()).center();
}

QWidget* ListViewport(ListBox* list)
{
    auto* tree = qobject_cast<QTreeWidget*>(list->widget());
    return tree ? tree->viewport() : list->widget();
}

void ClickRow(ListBox* list, const QString& text)
{
    real::Click(ListViewport(list), real::kOnItsOwn, ListRowPoint(list, text));
}

void DoubleClickRow(ListBox* list, const QString& text)
{
    // Found once, so both presses aim at the same spot even if the first click changes the list.
    const QPoint row = ListRowPoint(list, text);
    real::Click(ListViewport(list), real::kOnItsOwn, row);
    real::Click(ListViewport(list), kSecondClickMs, row);
}
