// Saving the descriptions of a project's objects: every object writes its document into the
// temporary table, then the tables are swapped in.
#include "core/tree/ZObjectData.h"
#include "core/project/ZProjectFile.h"

#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class StoredObject : public ZObjectData
{
public:
    // Each call composes a small document holding one empty Details element and hands it to
    // storeDocument, so the time goes to the saving path and hardly to building content. The
    // returned result is that of the storing step.
    bool writeXML() override
    {
        return storeDocument(composeDocument(true, [](QXmlStreamWriter& w) {
            w.writeStartElement("Details");
            w.writeEndElement();
        }));
    }
};

void BM_SaveObjectDescriptions(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/bench.gvproj";
    ZObjectData::Environment environment;
    // The callback captures its own copy of the path, so it doesn't depend on the local variable.
    // The environment is set through a static call and therefore has to be in place before an
    // object writes.
    environment.projectPath = [path] { return path; };
    ZObjectData::setEnvironment(environment);
    // The vector owns the objects and the request holds bare pointers to them. Growing the vector
    // moves the unique_ptrs and not the objects, so the pointers already put into the request stay
    // valid.
    std::vector<std::unique_ptr<StoredObject>> objects;
    ZProjectFile::SaveRequest request;
    request.versionText = "11.0.4";
    request.folders.append(QList<ZObjectData*>());
    for (int i = 0; i < state.range(0); ++i) {
        objects.push_back(std::make_unique<StoredObject>());
        objects.back()->m_qsObjectType = "MDT_Note";
        request.folders.last().append(objects.back().get());
    }
    for (auto _ : state) {
        if (!ZProjectFile::writeDescriptions(path, request).saved)
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The temporary directory is deleted on return, so the shared environment is emptied and no
    // longer names a project inside it.
    ZObjectData::setEnvironment({});
}

BENCHMARK(BM_SaveObjectDescriptions)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
