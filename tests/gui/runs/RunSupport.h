#pragma once

#include "support/TestSupport.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/model/XModflowItem.h"
#include "gui/runs/ModflowRunDialog.h"

#include <QFile>
#include <QFileInfo>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

// Clicks Run in every pre-run dialog that opens while it lives, and counts them; beforeRun, when
// given, does what the person does in the dialog first.
class RunDialogClicker
{
public:
    explicit RunDialogClicker(std::function<void(ModflowRunDialog&)> beforeRun = {})
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, beforeRun] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<ModflowRunDialog*>(modal)) {
                if (dialog != m_last.data()) {
                    m_last = dialog;
                    ++opened;
                    if (beforeRun)
                        beforeRun(*dialog);
                    dialog->pbRun->click();
                }
            } else if (modal) {
                others << modal->windowTitle();
                modal->close();
            }
        });
        m_timer.start(20);
    }
    int opened = 0;
    QStringList others;  // titles of other modal windows, closed at once

private:
    QTimer m_timer;
    // Guarded: a later dialog may be built at the address of one already gone.
    QPointer<ModflowRunDialog> m_last;
};

// Starts a run through its pre-run dialog (`start`, as the menu does), clicks Run once and, since a
// refused build leaves the dialog open, cancels it then; the number of dialogs that opened.
inline int runWithRefusedBuild(const std::function<void()>& start)
{
    RunDialogClicker clicker([](ModflowRunDialog& dialog) { QTimer::singleShot(0, &dialog, &QDialog::reject); });
    start();
    return clicker.opened;
}

// A shell script that stands in for an engine; returns its path.
inline QString writeScript(const QString& path, const QByteArray& body)
{
    testsupport::writeWholeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Puts a folder in front of PATH while it lives, so that bare program names find what lies there.
class PathInFront
{
public:
    explicit PathInFront(const QString& folder) : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder) + (m_saved.isEmpty() ? QByteArray() : ":" + m_saved));
    }
    ~PathInFront() { qputenv("PATH", m_saved); }
    PathInFront(const PathInFront&) = delete;
    PathInFront& operator=(const PathInFront&) = delete;

private:
    QByteArray m_saved;
};

// MODFLOW > Run... of the window's menu, Run in the pre-run dialog, then waits for the end of
// the model item's run; false when the entry was off or the run did not end.
inline bool runModflowFromMenu(QMainWindow& window, XModflowItem& modelItem)
{
    auto* menu = window.findChild<ModflowMenu*>();
    if (!menu || !menu->runAction->isEnabled())
        return false;
    RunDialogClicker clicker;
    QSignalSpy states(&modelItem, &XModflowItem::RunStateChanged);
    menu->runAction->trigger();
    QDeadlineTimer deadline(120000);
    while ((states.count() < 2 || modelItem.IsRunning()) && !deadline.hasExpired())
        states.wait(200);
    return states.count() >= 2 && !modelItem.IsRunning();
}
