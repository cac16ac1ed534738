/*
 * Ties the generic layer-record map to computed heads: the base class does the reading, masking
 * and referencing through resultReader().
 */
#include "core/contours/ZModflowHead.h"

#include "core/app/XEnum.h"
#include "core/results/ZModflowHeadResult.h"

ZModflowHead::ZModflowHead(const ContourModelParts& parts, ZItemLink* item)
    : ZModflowLayerResultContour(parts, item)
{
    m_Type = XEnum::MDT_HeadContour;
    m_qsObjectType = QStringLiteral("MDT_HeadContour");
}

ZModflowHeadResult* ZModflowHead::resultReader() const
{
    return headsOfResultFiles();
}
