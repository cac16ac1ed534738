/*
 * Starts the lake-stage tool; runTool's application owns the task created here.
 */
#include "tools/common/ToolMain.h"
#include "tools/poolprobe/PoolProbeTask.h"

int main(int argc, char** argv)
{
    return runTool(argc, argv, [](const QStringList& arguments, QObject* parent) {
        return new PoolProbeTask(arguments, parent);
    });
}
