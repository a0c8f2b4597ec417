/*
 * Provides two windows for tests to drive, whose handlers record what ran, and in what order, in a
 * log. In both, Layout sets the title and size, while CreateControls adds the controls under their
 * names and ties some to methods called after the control and its event. The log and the control
 * pointers belong to one window; the static members are shared by all windows of the class and
 * keep their value from one test to the next.
 */
#pragma once
// Small windows built the way the program's windows are, for exercising the framework.

#include "framework/Framework.h"
#include "framework/WindowHost.h"

#include <QCoreApplication>

#include <QStringList>

class frmProbe : public Window {
    QV_WINDOW(frmProbe)
public:
    PushButton* cmdOK = nullptr;
    PushButton* cmdCancel = nullptr;
    PushButton* cmdHidden = nullptr;
    PushButton* cmdCloseSelf = nullptr;
    TextField* txtName = nullptr;
    GroupBox* grpChoices = nullptr;
    RadioButton* optA = nullptr;
    RadioButton* optB = nullptr;
    RadioButton* optOther = nullptr;
    Timer* Timer1 = nullptr;

    int opens = 0;
    QStringList log;
    // Counts constructions over the whole process and is not reset here, so a test should compare
    // it with an earlier reading rather than with a fixed number.
    static inline int created = 0;

    void Event_Open() override
    {
        ++opens;
        // Replaces the field's text at each open, so a text set before the event does not survive
        // it.
        txtName->SetText(QStringLiteral("opened"));
    }

    void cmdOK_Action() { log << QStringLiteral("ok"); }
    void cmdCancel_Action() { log << QStringLiteral("cancel"); }
    void cmdHidden_Action()
    {
        log << QStringLiteral("hidden start");
        // Anything the yield lets run writes its entries between "hidden start" and "hidden end",
        // so the log shows what ran inside this handler.
        Application::Yield();
        log << QStringLiteral("hidden end");
    }
    void cmdCloseSelf_Action()
    {
        Close();
        // The handler goes on after Close: the window is still usable until it returns.
        txtName->SetText(QStringLiteral("still here"));
        log << QStringLiteral("after close");
    }
    void optA_Action() { log << QStringLiteral("A"); }
    void optB_Action() { log << QStringLiteral("B"); }
    void optOther_Action() { log << QStringLiteral("other"); }
    void Timer1_Action() { log << QStringLiteral("timer"); }

    // Starts the timer, then works on; the timer must wait for this to return.
    void StartTimerAndWork()
    {
        Timer1->SetPeriod(1);
        Timer1->SetMode(Timer::ModeSingle);
        log << QStringLiteral("started");
        // Delivers events already posted without returning to the event loop. A timer action let
        // through too early would put "timer" between "started" and "handler end".
        QCoreApplication::sendPostedEvents();
        log << QStringLiteral("handler end");
    }

protected:
    frmProbe() { ++created; }

    void Layout() override
    {
        SetTitle(QStringLiteral("Probe"));
        SetSize(400, 300);
    }

    void CreateControls() override
    {
        cmdOK = Add<PushButton>(QStringLiteral("cmdOK"), nullptr, 300, 260, 80, 20);
        cmdOK->SetCaption(QStringLiteral("OK"));
        cmdOK->SetDefault(true);
        QV_BIND(cmdOK, Action);
        cmdCancel = Add<PushButton>(QStringLiteral("cmdCancel"), nullptr, 210, 260, 80, 20);
        cmdCancel->SetCaption(QStringLiteral("Cancel"));
        cmdCancel->SetCancel(true);
        QV_BIND(cmdCancel, Action);
        // Spans -500 to -420 across and -500 to -480 down, wholly outside the 400 by 300 window,
        // and is disabled as well, so a user cannot click it.
        cmdHidden = Add<PushButton>(QStringLiteral("cmdHidden"), nullptr, -500, -500, 80, 20, false);
        cmdHidden->SetEnabled(false);
        QV_BIND(cmdHidden, Action);
        cmdCloseSelf = Add<PushButton>(QStringLiteral("cmdCloseSelf"), nullptr, 10, 260, 80, 20);
        QV_BIND(cmdCloseSelf, Action);
        txtName = Add<TextField>(QStringLiteral("txtName"), nullptr, 10, 10, 200, 22);
        grpChoices = Add<GroupBox>(QStringLiteral("grpChoices"), nullptr, 10, 50, 200, 100);
        // Positions are the window's even for a control inside a box: the box spans 50 to 150
        // down, and this button at 70 and the next at 95 both lie within it.
        optA = Add<RadioButton>(QStringLiteral("optA"), grpChoices, 20, 70, 100, 20);
        QV_BIND(optA, Action);
        optB = Add<RadioButton>(QStringLiteral("optB"), grpChoices, 20, 95, 100, 20);
        QV_BIND(optB, Action);
        // Has no box as its parent and starts at 250, right of the box's edge at 210, so it stands
        // apart from A and B.
        optOther = Add<RadioButton>(QStringLiteral("optOther"), nullptr, 250, 70, 100, 20);
        QV_BIND(optOther, Action);
        // Gets no period or mode here; StartTimerAndWork sets both.
        Timer1 = Add<Timer>(QStringLiteral("Timer1"), nullptr, 0, 0, 0, 0);
        QV_BIND(Timer1, Action);
    }
};

// A window for the keyboard, close-box and list rules: a field whose key handler acts on Return,
// a plain field, a one-character field, a list, a combo box, controls with tab indexes.
class frmKeys : public Window {
    QV_WINDOW(frmKeys)
public:
    PushButton* cmdDefault = nullptr;
    PushButton* cmdApply = nullptr;
    TextField* txtActs = nullptr;
    TextField* txtPlain = nullptr;
    TextField* txtLetter = nullptr;
    GroupBox* grpTabs = nullptr;
    TextField* txtThird = nullptr;
    TextField* txtFirst = nullptr;
    TextField* txtSecond = nullptr;
    ListBox* List1 = nullptr;
    ComboBox* cmbFaces = nullptr;

    QStringList log;
    // Read in Layout, so it must be set before the window is made; changing it later leaves an
    // existing window as it is. A test that changes it should put it back, since later windows
    // read it too.
    static inline bool designedCloseBox = true;

    void cmdDefault_Action() { log << QStringLiteral("default"); }
    void cmdApply_Action() { log << QStringLiteral("apply"); }
    // Pushing cmdApply logs "apply" through its own handler. As the key is not consumed, the log
    // also shows whether the default button answers the same Return.
    bool txtActs_KeyDown(const QString& key)
    {
        // Acts on Return and lets the key go on, as the size fields do.
        if (key == keys::Return)
            cmdApply->Push();
        return false;
    }
    // Reads the list's text as the event runs, so each entry tells what was selected at that
    // moment.
    void List1_Change() { log << QStringLiteral("change ") + List1->Text(); }
    bool List1_CellBackgroundPaint(Graphics& g, int, int)
    {
        // FillRect is given no colour, so the fore colour has to be set before it. The row and
        // column are ignored: every cell gets the same fill.
        g.SetForeColor(QColor(60, 84, 108));
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    }

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Keys"));
        SetSize(400, 420);
        SetCloseBox(designedCloseBox);
    }

    void CreateControls() override
    {
        cmdDefault = Add<PushButton>(QStringLiteral("cmdDefault"), nullptr, 300, 390, 80, 20);
        cmdDefault->SetDefault(true);
        QV_BIND(cmdDefault, Action);
        cmdApply = Add<PushButton>(QStringLiteral("cmdApply"), nullptr, 210, 390, 80, 20);
        QV_BIND(cmdApply, Action);
        txtActs = Add<TextField>(QStringLiteral("txtActs"), nullptr, 10, 10, 100, 22);
        QV_BIND(txtActs, KeyDown);
        txtPlain = Add<TextField>(QStringLiteral("txtPlain"), nullptr, 120, 10, 100, 22);
        txtLetter = Add<TextField>(QStringLiteral("txtLetter"), nullptr, 230, 10, 30, 22);
        txtLetter->SetLimitText(1);
        grpTabs = Add<GroupBox>(QStringLiteral("grpTabs"), nullptr, 10, 40, 380, 40);
        txtThird = Add<TextField>(QStringLiteral("txtThird"), grpTabs, 20, 50, 100, 22);
        txtFirst = Add<TextField>(QStringLiteral("txtFirst"), grpTabs, 130, 50, 100, 22);
        txtSecond = Add<TextField>(QStringLiteral("txtSecond"), grpTabs, 240, 50, 100, 22);
        // The fields were created third, first, second, which is also their order from left to
        // right. The indexes ask for first, second, third, so a test can tell tab order from both
        // creation order and position.
        SetTabIndexes({{"txtFirst", 0}, {"txtSecond", 1}, {"txtThird", 2}});
        List1 = Add<ListBox>(QStringLiteral("List1"), nullptr, 10, 90, 200, 200);
        QV_BIND(List1, Change);
        QV_BIND(List1, CellBackgroundPaint);
        cmbFaces = Add<ComboBox>(QStringLiteral("cmbFaces"), nullptr, 220, 90, 150, 22);
    }
};
