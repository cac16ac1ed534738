/*
 * Builds a flow package without a tree item whose key comes from its data type.
 */
#include "core/packages/base/ZModflowDummyPackage.h"

#include "core/app/XEnum.h"

ZModflowDummyPackage::ZModflowDummyPackage(const PackageParts& parts, int dataType)
    : ZModflowFlowPackage(parts, nullptr)
{
    m_Type = dataType;
    setKey(modelDataTypeName(dataType));
    m_qsObjectType = key();
}
