// Creating the main window's controls from their tables, in the order of the creation sequence.

#include "mainwindow/control_table.h"
#include "mainwindow/EditState.h"

#include <algorithm>
#include <type_traits>
#include <vector>

using namespace mainwindow;

namespace {

TextAlign alignment(unsigned style)
{
    if (style & AlignCenter)
        return TextAlign::Center;
    if (style & AlignRight)
        return TextAlign::Right;
    if (style & AlignLeft)
        return TextAlign::Left;
    return TextAlign::Default;
}

QString textOf(const ControlRow& row)
{
    return row.text ? QString::fromUtf8(row.text) : QString();
}

// What the row designs beyond geometry and visibility, by the control's class.
template <class T>
void applyDesign(T& control, const ControlRow& row)
{
    const unsigned style = row.style;
    if constexpr (std::is_base_of_v<Canvas, T>) {
        if (row.backdrop)
            control.SetBackdrop(row.backdrop());
        if (style & NoFocus)
            control.SetAcceptFocus(false);
    }
    if (row.textSize != 0)
        control.SetTextSize(row.textSize);
    if (style & Bold)
        control.SetBold(true);
    if (style & Disabled)
        control.SetEnabled(false);
    if (row.helpTag)
        control.SetHelpTag(QString::fromUtf8(row.helpTag));

    if constexpr (std::is_same_v<T, Label>) {
        control.SetText(textOf(row));
        control.SetAlignment(alignment(style));
        control.SetMultiline(style & Wrapping);
        control.SetOpaque(style & Opaque);
    } else if constexpr (std::is_same_v<T, TextField>) {
        control.SetText(textOf(row));
        control.SetAlignment(alignment(style));
        control.SetReadOnly(style & ReadOnly);
        control.SetBorder(!(style & NoBorder));
        if (style & SingleCharacter)
            control.SetLimitText(1);
    } else if constexpr (std::is_base_of_v<TextArea, T>) {
        control.SetStyled(style & Styled);
        control.SetReadOnly(style & ReadOnly);
        control.SetBorder(!(style & NoBorder));
        control.SetScrollbarVertical(style & VerticalScroll);
        control.SetScrollbarHorizontal(false);
        control.SetText(textOf(row));
    } else if constexpr (std::is_same_v<T, PushButton>) {
        control.SetCaption(textOf(row));
        if (style & DefaultButton)
            control.SetDefault(true);
    } else if constexpr (std::is_same_v<T, RadioButton> || std::is_same_v<T, CheckBox>
                         || std::is_same_v<T, GroupBox>) {
        control.SetCaption(textOf(row));
    } else if constexpr (std::is_base_of_v<PopupMenu, T>) {
        // A pop-up's designed text is its first row, chosen.
        if (row.text) {
            control.AddRow(textOf(row));
            control.SetListIndex(0);
        }
    } else if constexpr (std::is_same_v<T, PopupArrow>) {
        if (style & FacingUp)
            control.SetFacing(PopupArrow::Facing::Up);
        else if (style & FacingDown)
            control.SetFacing(PopupArrow::Facing::Down);
    } else if constexpr (std::is_same_v<T, MoviePlayer>) {
        // The window's one player: borderless, sized by its movie, with the controller bar
        // (volume and step buttons); the user starts the movie.
        control.SetHasBorder(false);
        control.SetAutoResize(true);
        control.SetControllerVisible(true);
        control.SetStepButtons(true);
        control.SetSpeaker(true);
        control.SetAutoPlay(false);
    }
}

// One step of the creation sequence: a control row or a timer row.
struct Step {
    int order;
    const ControlRow* control;
    const TimerRow* timer;
};

}  // namespace

void frmMain::CreateControls()
{
    // The question-copy, random-test, font and saved-session panels come with their own
    // steps; their controls take the places 87-102, 126-140, 165 and 168-180, 183-191 and
    // 195-198 of the sequence.
    const ControlGroup groups[] = {
        HiddenButtonsGroup(),
        StatusBarGroup(),
        NotesPanelsGroup(),
        ButtonBarsGroup(),
        ChapterBarGroup(),
        QuestionCanvasGroup(),
        AnswerMediaGroup(),
        TimersGroup(),
        HiddenFieldsGroup(),
        FontPanelGroup(),
        RandomPanelGroup(),
        SessionsPanelGroup(),
        QuestionCopyGroup(),
    };

    std::vector<Step> sequence;
    for (const ControlGroup& group : groups) {
        for (const ControlRow& row : group.controls)
            sequence.push_back({row.order, &row, nullptr});
        for (const TimerRow& row : group.timers)
            sequence.push_back({row.order, nullptr, &row});
    }
    std::stable_sort(sequence.begin(), sequence.end(),
                     [](const Step& a, const Step& b) { return a.order < b.order; });
    for (const Step& step : sequence) {
        if (step.control)
            createControl(*step.control);
        else
            createTimer(*step.timer);
    }

    for (const ControlGroup& group : groups)
        (this->*group.bind)();
    FollowTheUsersEdits(*this);
    ApplyTabIndexes(*this);
}

void frmMain::createControl(const ControlRow& row)
{
    // A container that is not there (a panel whose step is still to come) leaves the
    // control on the window.
    Control* container = row.container ? Find(QString::fromUtf8(row.container)) : nullptr;
    std::visit(
        [&](auto member) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
            T* control = Add<T>(QString::fromUtf8(row.name), container, row.left, row.top, row.width,
                                row.height, row.visible);
            this->*member = control;
            applyDesign(*control, row);
        },
        row.slot);
}

void frmMain::createTimer(const TimerRow& row)
{
    Timer* timer = Add<Timer>(QString::fromUtf8(row.name), nullptr, 0, 0, 0, 0);
    this->*row.member = timer;
    timer->SetMode(row.mode);
    timer->SetPeriod(row.period);
}
