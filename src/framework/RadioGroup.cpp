/*
 * Keeps one Tab stop in a group of radio buttons and finds where an arrow key leads. Both tasks
 * start from Members, which gathers the owner's radio buttons that share the member's parent, and
 * sort them by screen position afresh at each call, so no order is stored that could go stale.
 */
#include "framework/RadioGroup.h"

#include "framework/Buttons.h"
#include "framework/Window.h"

#include <algorithm>

namespace {

bool canTakeFocus(const RadioButton* button)
{
    const QWidget* w = button->widget();
    // Visibility is asked relative to the window, so a button counts even while its window is not
    // on screen yet.
    return w && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(w->window()) && w->isEnabled();
}

// The buttons in rows from top to bottom, each row from left to right: a button whose top lies
// within the upper half of the row's first button is on that row.
QList<RadioButton*> inScreenOrder(QList<RadioButton*> buttons)
{
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const RadioButton* a, const RadioButton* b) { return a->Top() < b->Top(); });
    QList<RadioButton*> ordered;
    for (int start = 0; start < buttons.size();) {
        int end = start + 1;
        // The limit is measured from the row's first button, so small offsets do not add up. With
        // height 20 and tops 100, 108 and 112, the limit is 110: the first two share a row and 112
        // begins the next.
        while (end < buttons.size() && buttons[end]->Top() < buttons[start]->Top() + buttons[start]->Height() / 2)
            ++end;
        QList<RadioButton*> row = buttons.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [](const RadioButton* a, const RadioButton* b) { return a->Left() < b->Left(); });
        ordered += row;
        start = end;
    }
    return ordered;
}

}  // namespace

QList<RadioButton*> radiogroup::Members(const RadioButton& member)
{
    if (!member.Owner())
        return {const_cast<RadioButton*>(&member)};
    QList<Control*> group;
    for (Control* other : member.Owner()->Controls()) {
        auto* button = qobject_cast<RadioButton*>(other);
        if (button && button->Parent() == member.Parent())
            group.append(button);
    }
    QList<RadioButton*> members;
    for (Control* c : member.Owner()->InTabOrder(group))
        members.append(static_cast<RadioButton*>(c));
    return members;
}

void radiogroup::UpdateTabStop(const RadioButton& member)
{
    const QList<RadioButton*> members = inScreenOrder(Members(member));
    RadioButton* stop = nullptr;
    for (RadioButton* b : members) {
        if (b->widget() && b->widget()->hasFocus())
            stop = b;
    }
    // The passes run in falling priority; the test of stop keeps what an earlier pass or button
    // has won.
    for (RadioButton* b : members) {
        if (!stop && b->Value() && canTakeFocus(b))
            stop = b;
    }
    for (RadioButton* b : members) {
        if (!stop && canTakeFocus(b))
            stop = b;
    }
    for (RadioButton* b : members) {
        QWidget* w = b->widget();
        // ClickFocus takes a button out of the Tab chain, yet canTakeFocus still accepts it, so a
        // later call can make it the stop. A button with NoFocus is left alone, or it would begin
        // to take focus.
        if (w && w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

RadioButton* radiogroup::Neighbour(const RadioButton& member, bool forward)
{
    const QList<RadioButton*> ordered = inScreenOrder(Members(member));
    const int at = int(ordered.indexOf(const_cast<RadioButton*>(&member)));
    const int step = forward ? 1 : -1;
    for (int i = at + step; i >= 0 && i < ordered.size(); i += step) {
        if (canTakeFocus(ordered[i]))
            return ordered[i];
    }
    return const_cast<RadioButton*>(&member);
}
