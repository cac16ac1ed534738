/*
 * Starts the shared tool runner with a factory that builds the ReachProbeTask.
 */
#include "tools/common/ToolMain.h"
#include "tools/reachprobe/ReachProbeTask.h"

int main(int argc, char** argv)
{
    return runTool(argc, argv, [](const QStringList& arguments, QObject* parent) {
        return new ReachProbeTask(arguments, parent);
    });
}
