#include "contours/ZModflowHead.h"

#include "app/XEnum.h"
#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"
#include "results/ZModflowHeadResult.h"

ZModflowHead::ZModflowHead(ZModflowData* owner, ZItemLink* item) : ZModflowLayerResultContour(owner, item)
{
    m_Type = XEnum::MDT_HeadContour;
    m_qsObjectType = QStringLiteral("MDT_HeadContour");
}

ZModflowHeadResult* ZModflowHead::resultReader() const
{
    return resultHooksOf(model)->GetHeadResult();
}
