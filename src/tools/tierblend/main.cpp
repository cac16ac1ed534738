/*
 * Hands the shared runner a factory for TierBlendTask, with ArgumentLog::Debug as its log setting.
 */
#include "tools/common/ToolMain.h"
#include "tools/tierblend/TierBlendTask.h"

int main(int argc, char** argv)
{
    return runTool(
        argc, argv,
        [](const QStringList& arguments, QObject* parent) { return new TierBlendTask(arguments, parent); },
        ArgumentLog::Debug);
}
