// libFuzzer target: the input files of reachprobe, poolprobe and tierblend. The first byte picks
// the tool and which of its inputs the rest of the bytes become; the other inputs are small
// files the tool accepts. Each run goes through Task::run() as the programs do.
#include "tools/poolprobe/PoolProbeTask.h"
#include "tools/reachprobe/ReachProbeTask.h"
#include "tools/tierblend/TierBlendTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

struct ToolInputs
{
    int tool;  // 0 reachprobe, 1 poolprobe, 2 tierblend
    QStringList names;
    QList<QByteArray> contents;
};

const QList<ToolInputs>& tools()
{
    static const QList<ToolInputs> all = {
        {0, {"model.sg1", "pest.streamreach", "pest.streamflowobstimes"},
         {" \"GAGE No.  1:  K,I,J Coord. =   1,  3,  4;  STREAM SEGMENT =   1;  REACH =   4 \"\n"
          "     \"DATA: Time  Stage  Flow  Depth  Width  Midpt-Flow \"\n"
          "     0.0E+00   1.0E+03   1.5E+01   1.0E+00   1.0E+01   1.6E+01\n"
          "     1.0E+00   1.0E+03   1.5E+01   1.0E+00   1.0E+01   1.7E+01\n",
          "obs1 1 4 1\n", "obs1 0\nobs1 0.5\n"}},
        {1, {"model.got", "pest.lakeobspt", "pest.lakestageobstimes"},
         {" \"GAGE No.  1:  Lake No. =   1 \"\n    \"DATA: Time  Stage(H)  Volume \"\n"
          "     0.0E+00    110.0  4.9E+07\n     1.0E+00    111.0  4.9E+07\n",
          "pt 1 1\n", "pt 0\npt 0.5\n"}},
        {2, {"pest.boreinfo", "pest.mod2obsheadoutput"},
         {"b~1 1\nb~2 2\n", "b~1 01/01/2000 00:00:00 1\nb~2 01/01/2000 00:00:00 4\n"}},
    };
    return all;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

Task* createTask(int tool, const QStringList& arguments)
{
    if (tool == 0)
        return new ReachProbeTask(arguments, nullptr);
    if (tool == 1)
        return new PoolProbeTask(arguments, nullptr);
    return new TierBlendTask(arguments, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static QTemporaryDir folder;
    // Selector: 0-2 reachprobe's inputs, 3-5 poolprobe's, 6-7 tierblend's.
    const int selector = data[0] % 8;
    const ToolInputs& inputs = tools()[selector < 3 ? 0 : selector < 6 ? 1 : 2];
    const int fuzzed = selector < 3 ? selector : selector < 6 ? selector - 3 : selector - 6;
    QStringList arguments;
    for (int i = 0; i < inputs.names.size(); ++i) {
        const QString path = folder.filePath(inputs.names[i]);
        write(path, i == fuzzed ? QByteArray(reinterpret_cast<const char*>(data) + 1, int(size - 1)) : inputs.contents[i]);
        arguments << path;
    }
    arguments << folder.filePath("output");
    std::unique_ptr<Task> task(createTask(inputs.tool, arguments));
    task->run();
    return 0;
}
