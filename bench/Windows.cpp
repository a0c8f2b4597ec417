#include "Windows.h"

#include "contents/frmContents.h"
#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Lists.h"
#include "framework/Window.h"
#include "mainwindow/frmMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTreeWidget>

namespace drive {

void Click(Control* control)
{
    QTest::mouseClick(control->widget(), Qt::LeftButton);
}

namespace {

QTreeWidget* treeAtRow(ListBox* list, int row, QPoint* at)
{
    auto* tree = static_cast<QTreeWidget*>(list->widget());
    QTreeWidgetItem* item = tree->topLevelItem(row);
    tree->scrollToItem(item);
    *at = tree->visualItemRect(item).center();
    return tree;
}

}  // namespace

void ClickRow(ListBox* list, int row)
{
    QPoint at;
    QTreeWidget* tree = treeAtRow(list, row, &at);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void DoubleClickRow(ListBox* list, int row)
{
    QPoint at;
    QTreeWidget* tree = treeAtRow(list, row, &at);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool Until(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    return true;
}

frmContents* Hub()
{
    frmContents* hub = frmContents::instance();
    hub->Show();
    Settle();
    return hub;
}

frmMain* MainOnFirstQuestion()
{
    if (!frmMain::exists())
        return nullptr;
    frmMain* main = frmMain::instance();
    return main->Visible() && main->txtSet->Text() == QStringLiteral("1") ? main : nullptr;
}

void CloseAll()
{
    Window::CloseAll();
    Settle();
    Application::ResetQuitState();
}

}  // namespace drive
