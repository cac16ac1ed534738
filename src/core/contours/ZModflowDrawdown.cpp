#include "contours/ZModflowDrawdown.h"

#include "app/XEnum.h"
#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"
#include "results/ZModflowDrawdownResult.h"

ZModflowDrawdown::ZModflowDrawdown(ZModflowData* owner, ZItemLink* item) : ZModflowLayerResultContour(owner, item)
{
    m_Type = XEnum::MDT_DrawDownContour;
    m_qsObjectType = QStringLiteral("MDT_DrawDownContour");
    m_qsDisplayName = QStringLiteral("Drawdown [L]");
    m_qsDescription = QStringLiteral("Drawdown [L]");
}

ZModflowHeadResult* ZModflowDrawdown::resultReader() const
{
    return resultHooksOf(model)->GetDrawdownResult();
}
