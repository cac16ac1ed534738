/*
 * Makes a model's result readers on demand and keeps them by folder. The folder source is asked
 * again on each lookup, so after the project moves the lookup uses another key and makes new
 * readers, while those of the former folder stay in the map until releaseResultReaders(). The
 * getters go through resultReaders() to readersOf(), so merely asking for a result can create
 * readers.
 */
#include "core/model/ModelResultHooks.h"

#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowResultReaders.h"

#include <utility>

ModelResultHooks::ModelResultHooks(FolderSource modelFolder, ReaderMaker makeReaders)
    : m_modelFolder(std::move(modelFolder)), m_makeReaders(std::move(makeReaders))
{
}

// Defined here because destroying the map's unique_ptrs needs the complete reader type, which the
// header only forward declares.
ModelResultHooks::~ModelResultHooks() = default;

void ModelResultHooks::releaseResultReaders()
{
    // The map owns the readers, so pointers got earlier from resultReaders() or readersOf() dangle
    // after this.
    m_readers.clear();
}

ModelResultFiles ModelResultHooks::resultFiles() const
{
    return ModelResultFiles(m_modelFolder());
}

ZModflowResultReaders* ModelResultHooks::resultReaders()
{
    return readersOf(resultFiles());
}

ZModflowResultReaders* ModelResultHooks::readersOf(const ModelResultFiles& files)
{
    // The reference is to the map's own slot; if the maker returns null, the next request calls it
    // again.
    std::unique_ptr<ZModflowResultReaders>& readers = m_readers[files.folder()];
    if (!readers)
        readers = m_makeReaders(files);
    return readers.get();
}

void ModelResultHooks::scanRun(const ModelResultFiles& run)
{
    readersOf(run)->scanRun(run);
}

ZModflowHeadResult* ModelResultHooks::GetHeadResult()
{
    ZModflowResultReaders* readers = resultReaders();
    return readers ? readers->heads() : nullptr;
}

ZModflowDrawdownResult* ModelResultHooks::GetDrawdownResult()
{
    ZModflowResultReaders* readers = resultReaders();
    return readers ? readers->drawdowns() : nullptr;
}

ZModflowFlowResult* ModelResultHooks::GetFlowResult()
{
    ZModflowResultReaders* readers = resultReaders();
    return readers ? readers->flows() : nullptr;
}

ZModflowSWI2Result* ModelResultHooks::GetSWI2Result()
{
    ZModflowResultReaders* readers = resultReaders();
    return readers ? readers->zetas() : nullptr;
}

bool ModelResultHooks::HasHeadResult() const
{
    // Uses find, so that asking makes no readers.
    const auto found = m_readers.find(resultFiles().folder());
    return found != m_readers.end() && found->second->hasHeads();
}

bool ModelResultHooks::CheckFlowResult(const QString& term, bool showMessage)
{
    ZModflowResultReaders* readers = resultReaders();
    if (readers && readers->hasBudgetTerm(term))
        return true;
    if (showMessage)
        UserInteraction::warning(QStringLiteral(
            "Could not create contours.\nThe flow result file does not exist or does not contain valid data.\n\n"));
    return false;
}
