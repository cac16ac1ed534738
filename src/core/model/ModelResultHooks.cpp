#include "model/ModelResultHooks.h"

#include "interaction/UserInteraction.h"
#include "model/ZModflowResultReaders.h"

namespace {

ModelResultHooks::ResultReadersFactory& resultReadersFactory()
{
    static ModelResultHooks::ResultReadersFactory factory;
    return factory;
}

}  // namespace

ModelResultHooks::ModelResultHooks(ZModflowData& model) : owner(model) {}

ModelResultHooks::~ModelResultHooks() = default;

void ModelResultHooks::releaseResultReaders()
{
    results.reset();
}

void ModelResultHooks::registerResultReadersFactory(const ResultReadersFactory& create)
{
    resultReadersFactory() = create;
}

ZModflowResultReaders* ModelResultHooks::resultReaders()
{
    if (!results && resultReadersFactory())
        results = resultReadersFactory()(owner);
    return results.get();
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
