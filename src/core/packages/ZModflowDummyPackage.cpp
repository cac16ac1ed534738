#include "core/packages/ZModflowDummyPackage.h"

#include "core/app/XEnum.h"

ZModflowDummyPackage::ZModflowDummyPackage(ZModflowData* model, int dataType)
    : ZModflowFlowPackage(model, nullptr)
{
    m_Type = dataType;
    key = modelDataTypeName(dataType);
    m_qsObjectType = key;
}
