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
    static inline int created = 0;

    void Event_Open() override
    {
        ++opens;
        txtName->SetText(QStringLiteral("opened"));
    }

    void cmdOK_Action() { log << QStringLiteral("ok"); }
    void cmdCancel_Action() { log << QStringLiteral("cancel"); }
    void cmdHidden_Action()
    {
        log << QStringLiteral("hidden start");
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
        cmdHidden = Add<PushButton>(QStringLiteral("cmdHidden"), nullptr, -500, -500, 80, 20, false);
        cmdHidden->SetEnabled(false);
        QV_BIND(cmdHidden, Action);
        cmdCloseSelf = Add<PushButton>(QStringLiteral("cmdCloseSelf"), nullptr, 10, 260, 80, 20);
        QV_BIND(cmdCloseSelf, Action);
        txtName = Add<TextField>(QStringLiteral("txtName"), nullptr, 10, 10, 200, 22);
        grpChoices = Add<GroupBox>(QStringLiteral("grpChoices"), nullptr, 10, 50, 200, 100);
        optA = Add<RadioButton>(QStringLiteral("optA"), grpChoices, 20, 70, 100, 20);
        QV_BIND(optA, Action);
        optB = Add<RadioButton>(QStringLiteral("optB"), grpChoices, 20, 95, 100, 20);
        QV_BIND(optB, Action);
        optOther = Add<RadioButton>(QStringLiteral("optOther"), nullptr, 250, 70, 100, 20);
        QV_BIND(optOther, Action);
        Timer1 = Add<Timer>(QStringLiteral("Timer1"), nullptr, 0, 0, 0, 0);
        QV_BIND(Timer1, Action);
    }
};
