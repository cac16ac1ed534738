/*
 * Sets a layer-result map up for drawdowns: the constructor stamps the type and labels, and
 * resultReader picks the drawdown reader.
 */
#include "core/contours/ZModflowDrawdown.h"

#include "core/app/XEnum.h"
#include "core/model/ZModflowResultReaders.h"
#include "core/results/ZModflowDrawdownResult.h"

ZModflowDrawdown::ZModflowDrawdown(const ContourModelParts& parts, ZItemLink* item)
    : ZModflowLayerResultContour(parts, item)
{
    m_Type = XEnum::MDT_DrawDownContour;
    m_qsObjectType = QStringLiteral("MDT_DrawDownContour");
    m_qsDisplayName = QStringLiteral("Drawdown [L]");
    m_qsDescription = QStringLiteral("Drawdown [L]");
}

ZModflowHeadResult* ZModflowDrawdown::resultReader() const
{
    // Without readers the result is null, so a caller has to test it.
    ZModflowResultReaders* readers = readersOfResultFiles();
    return readers ? readers->drawdowns() : nullptr;
}
