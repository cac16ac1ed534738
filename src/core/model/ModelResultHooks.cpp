#include "model/ModelResultHooks.h"

#include "interaction/UserInteraction.h"
#include "model/ModelParts.h"
#include "model/ZModflowResultReaders.h"

ModelResultHooks::ModelResultHooks(ZModflowData& model) : owner(model) {}

ModelResultHooks::~ModelResultHooks() = default;

void ModelResultHooks::releaseResultReaders()
{
    results.reset();
}

ModelResultFiles ModelResultHooks::resultFiles() const
{
    return ModelResultFiles(modelFolderPathOf(&owner, false));
}

ModelResultFiles ModelResultHooks::shownResultFiles() const
{
    return m_finishedRun ? *m_finishedRun : resultFiles();
}

ZModflowResultReaders* ModelResultHooks::resultReaders()
{
    const ModelResultFiles files = shownResultFiles();
    if (!results)
        results = makeResultReaders(owner, files);
    else
        results->read(files);
    return results.get();
}

ModelResultHooks::FinishedRunScope::FinishedRunScope(ModelResultHooks& model, const ModelResultFiles& run)
    : m_model(model)
{
    m_model.m_finishedRun = std::make_unique<ModelResultFiles>(run);
}

ModelResultHooks::FinishedRunScope::~FinishedRunScope()
{
    m_model.m_finishedRun.reset();
}

const ModelResultFiles* ModelResultHooks::finishedRun() const
{
    return m_finishedRun.get();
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
    return results && results->hasHeads();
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
