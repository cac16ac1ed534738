/*
 * Runs one task inside a Qt event loop and hands back its exit code. The task is parented to the
 * application, which deletes it, so the factory must create it with new.
 */
#include "tools/common/ToolMain.h"

#include "tools/common/Task.h"
#include "tools/common/ToolText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

int runTool(int argc, char** argv, const TaskFactory& createTask, ArgumentLog log)
{
    QCoreApplication application(argc, argv);
    QStringList given = QCoreApplication::arguments();
    if (!given.isEmpty())
        given.removeFirst();
    const QStringList arguments = splitArguments(given);
    if (log == ArgumentLog::Debug)
        qDebug() << arguments;

    Task* task = createTask(arguments, &application);
    QObject::connect(task, &Task::finished, &application, [task] { QCoreApplication::exit(task->exitCode()); });
    // Started from the loop because exit() has no effect before exec() runs.
    QTimer::singleShot(0, task, &Task::run);
    return QCoreApplication::exec();
}
