/*
 * Sets up the UPW form of the shared layer-property package, with option and layer-wetting members
 * of its own, and keeps the imported budget unit.
 */
#include "core/packages/upw/ZModflowUPWPackage.h"


ZModflowUPWPackage::ZModflowUPWPackage(const PackageParts& parts) : LayerPropertyFlowPackage(parts, PackageKind::UPW)
{
    joinModel();
}

LayerPropertyFlowFile ZModflowUPWPackage::file()
{
    return LayerPropertyFlowFile(*this, LayerPropertyFlowFile::Form::UPW, m_noOptions, m_noLayerWet);
}

void ZModflowUPWPackage::afterImport(const LayerPropertyFlowFile& reader, bool)
{
    IUPWCB = reader.budgetUnitRead;
}
