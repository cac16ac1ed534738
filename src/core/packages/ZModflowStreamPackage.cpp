#include "packages/ZModflowStreamPackage.h"

#include "app/XEnum.h"
#include "app/ZItemLink.h"
#include "common/ShapefileExport.h"

ZModflowStreamPackage::ZModflowStreamPackage(ZModflowData* model, ZItemLink* item, const Identity& identity)
    : ZModflowFlowPackage(model, item)
{
    m_Type = identity.type;
    key = modelDataTypeName(m_Type);
    m_qsObjectType = key;
    m_qsDisplayName = identity.displayName;
    m_qsDescription = identity.description;
    m_qsOutputFileName = identity.outputFileName;
    templateFilename = identity.templateFileName;
    color0 = color1 = color2 = identity.colour;
    m_fOpacity = 90;
    shapeValueCount = identity.shapeValueCount;
    periodDependent = true;
}

ZModflowStreamPackage::~ZModflowStreamPackage()
{
    m_Destroying = true;
    if (model && model->editingData == this)
        model->editingData = nullptr;
    if (model)
        model->forgetPackage(this);
}

void ZModflowStreamPackage::joinModel(ZModflowData::PackageKind kind)
{
    if (model)
        model->registerPackage(kind, this);
    GetBasicSettingsXML();
}

void ZModflowStreamPackage::refreshView()
{
    if (!model)
        return;
    RefreshDisplayCells(model->currentStressPeriod);
    if (item)
        item->updateObject(false);
}

void ZModflowStreamPackage::ExportToShapefile()
{
    const QString fileName = getSaveShapefileName();
    if (!fileName.isEmpty())
        ExportReachesToShapefile(fileName);
}
