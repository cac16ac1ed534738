/*
 * Gives access to the model's result readers, which a registered factory builds on first use and
 * which are then kept. The four result getters go through resultReaders and return null when there
 * are no readers.
 */
#include "model/ZModflowData.h"

#include "common/UserInteraction.h"
#include "model/ZModflowResultReaders.h"

namespace {

ZModflowData::ResultReadersFactory& resultReadersFactory()
{
    static ZModflowData::ResultReadersFactory factory;
    return factory;
}

}  // namespace

void ZModflowData::registerResultReadersFactory(const ResultReadersFactory& create)
{
    resultReadersFactory() = create;
}

ZModflowResultReaders* ZModflowData::resultReaders()
{
    if (!results && resultReadersFactory())
        results = resultReadersFactory()(*this);
    return results.get();
}

ZModflowHeadResult* ZModflowData::GetHeadResult()
{
    ZModflowResultReaders* readers = resultReaders();
    return readers ? readers->heads() : nullptr;
}

ZModflowDrawdownResult* ZModflowData::GetDrawdownResult()
{
    ZModflowResultReaders* readers = resultReaders();
    return readers ? readers->drawdowns() : nullptr;
}

ZModflowFlowResult* ZModflowData::GetFlowResult()
{
    ZModflowResultReaders* readers = resultReaders();
    return readers ? readers->flows() : nullptr;
}

ZModflowSWI2Result* ZModflowData::GetSWI2Result()
{
    ZModflowResultReaders* readers = resultReaders();
    return readers ? readers->zetas() : nullptr;
}

// Being const, it cannot create the readers, so it answers false until a call such as
// GetHeadResult has made them.
bool ZModflowData::HasHeadResult() const
{
    return results && results->hasHeads();
}

// Creates the readers if needed. Missing readers and a missing budget term both give false, with
// the same warning if showMessage is set.
bool ZModflowData::CheckFlowResult(const QString& term, bool showMessage)
{
    ZModflowResultReaders* readers = resultReaders();
    if (readers && readers->hasBudgetTerm(term))
        return true;
    if (showMessage)
        UserInteraction::warning(QStringLiteral(
            "Could not create contours.\nThe flow result file does not exist or does not contain valid data.\n\n"));
    return false;
}
