#pragma once

#include <QStringList>

#include <functional>

class QObject;
class Task;

using TaskFactory = std::function<Task*(const QStringList& arguments, QObject* parent)>;

enum class ArgumentLog { Silent, Debug };

// Runs one observation tool: splits the command line into arguments, runs the task from the event
// loop and returns the task's exit code.
int runTool(int argc, char** argv, const TaskFactory& createTask, ArgumentLog log = ArgumentLog::Silent);
