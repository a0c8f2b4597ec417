#pragma once
// What became of each step of a script: where its press or key went, or why the command gate
// dropped it, with what the screen was like when it was given and when it was dropped, so that a
// test can tell whether the reason the gate gives is true.

#include "InputScript.h"

#include "framework/CommandGate.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace script {

struct Fate {
    bool given = false;
    bool dropped = false;
    commands::DropReason reason = commands::DropReason::ControlCannotTake;
    QString receiver;   // where its press or key went; the menu item of a shortcut
    QString acting;     // the control it pressed: the default button for Return
    QString dropTarget;
    QString falseReason;   // empty when the reason given holds
    bool deliveredOnMovedItem = false;   // acted on the main window's question after it moved
};

class Ledger : public QObject {
public:
    // `aimedItem` is the main window's question the input is aimed at: the one shown when the
    // command began, for input given while it works.
    Ledger(const std::vector<Step>& steps, std::vector<Spot>& spots, QString aimedItem);
    ~Ledger() override;

    // Around the giving of each step.
    void Giving(int step);
    void Given();

    std::vector<Fate> Fates() const;
    int Drops() const;

    static QString MainItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        int type = 0;
        int stamp = 0;
        int key = 0;
        bool dropped = false;
        commands::DropReason reason = commands::DropReason::ControlCannotTake;
        QString path;
        QString acting;
        bool takes = true;
        QString mainItem;
        int windowEvents = 0;
        QString focus;
        std::vector<QString> under;   // what lies at each step's spot
    };
    struct Given_ {
        int windowEvents = 0;
        QString focus;
        QString under;
    };

    void dropped(const commands::Dropped& drop);
    Entry entryNow(int type, int key, QObject* target) const;
    std::vector<int> owners() const;
    QString checkReason(const Entry& entry, int step, const std::vector<int>& owner, const std::vector<Fate>& fates) const;

    const std::vector<Step>& steps_;
    std::vector<Spot>& spots_;
    QString aimedItem_;
    std::vector<Given_> given_;
    std::vector<Entry> entries_;
    const QEvent* lastEvent_ = nullptr;
    int windowEvents_ = 0;
    bool logging_ = false;
    int current_ = -1;
};

}  // namespace script
