// The data tools' side of the river package: the layout of "#RiverCells" files, the record that
// "Create" makes and the columns of the current layer's shapefile.
#include "packages/ZModflowRIVPackage.h"

#include "common/ShapefileExport.h"
#include "model/ZModflowUtility.h"

ZModflowRIVPackage::CellFileLayout ZModflowRIVPackage::cellFileLayout() const
{
    CellFileLayout layout;
    layout.firstLine = QStringLiteral("#RiverCells -- Exported from Gravale");
    layout.marker = QStringLiteral("#RIVERCELLS");
    layout.countComment = QStringLiteral(" -- number of river cell instances");
    layout.columnsComment = QStringLiteral("-- Layer Row Column Stage Conductance RiverbedBottomElevation "
                                           "RiverbedSedimentThickness WaterDensity ParameterNumber");
    layout.refusal = QCoreApplication::translate("ZModflowRIVPackage", "The file does not contain river data.");
    layout.fieldCount = 9;
    return layout;
}

ZObjectData::FilterFormatList ZModflowRIVPackage::getExportFormats()
{
    return {{QStringLiteral("All River Cells (*.RIVCells)"), kAllCellsFormat},
            {QStringLiteral("River Cells in the current layer (*.RIVCells)"), kLayerCellsFormat}};
}

ZObjectData::FilterFormatList ZModflowRIVPackage::getImportFormats()
{
    FilterFormatList formats = ZModflowListPackage::getImportFormats();
    for (auto& format : formats)
        if (format.second == kLayerCellsFormat)
            format.first = QStringLiteral("River Cells in the current layer (*)");
    return formats;
}

QStringList ZModflowRIVPackage::cellFileValues(const ZModflowRiverCell& c) const
{
    return {ZModflowUtility::formatReal(c.Stage), ZModflowUtility::formatReal(c.Cond),
            ZModflowUtility::formatReal(c.Rbot), ZModflowUtility::formatReal(c.RiverbedSedimentThickness),
            ZModflowUtility::formatReal(c.density), QString::number(c.parameterNumber)};
}

ZModflowRiverCell ZModflowRIVPackage::cellFileRecord(const QStringList& values) const
{
    ZModflowRiverCell c;
    c.Stage = values.value(0).toDouble();
    c.Cond = values.value(1).toDouble();
    c.Rbot = values.value(2).toDouble();
    c.RiverbedSedimentThickness = values.value(3).toDouble();
    c.density = values.value(4).toDouble();
    c.parameterNumber = values.value(5).toInt();
    return c;
}

ZModflowRiverCell ZModflowRIVPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowRiverCell c = newRecord(layer, row, column);
    c.Cond = 1e-20;
    return c;
}

QList<ZModflowRIVPackage::ShapefileField> ZModflowRIVPackage::shapefileFields() const
{
    return {{"Stage", true, [](const ZModflowRiverCell& c) { return c.Stage; }},
            {"Condfact", true, [](const ZModflowRiverCell& c) { return c.Condfact; }},
            {"Cond", true, [](const ZModflowRiverCell& c) { return c.Cond; }},
            {"Rbot", true, [](const ZModflowRiverCell& c) { return c.Rbot; }},
            {"RbThick", true, [](const ZModflowRiverCell& c) { return c.RiverbedSedimentThickness; }},
            {"density", true, [](const ZModflowRiverCell& c) { return c.density; }},
            {"pn", false, [](const ZModflowRiverCell& c) { return double(c.parameterNumber); }}};
}

void ZModflowRIVPackage::ExportToShapefile()
{
    const QString fileName = getSaveShapefileName();
    if (!fileName.isEmpty())
        ExportRecordsToShapefile(fileName);
}
