// The data tools' side of the drain package: the layout of "#DrainCells" files, the record that
// "Create" makes, the limits of imported conductances and parameter numbers and the columns of
// the current layer's shapefile.
#include "packages/ZModflowDRNPackage.h"

#include "common/ShapefileExport.h"
#include "model/ZModflowUtility.h"
#include "packages/ListPackagePest.h"

#include <cmath>

ZModflowDRNPackage::CellFileLayout ZModflowDRNPackage::cellFileLayout() const
{
    CellFileLayout layout;
    layout.firstLine = QStringLiteral("#DrainCells -- Exported from Gravale");
    layout.marker = QStringLiteral("#DRAINCELLS");
    layout.countComment = QStringLiteral(" -- number of drain cell instances");
    layout.columnsComment =
        QStringLiteral("-- Layer Row Column DrainElevation Conductance DrainBottomElevation ParameterNumber");
    layout.refusal = QCoreApplication::translate("ZModflowDRNPackage", "The file does not contain drain data.");
    layout.fieldCount = 7;
    return layout;
}

ZObjectData::FilterFormatList ZModflowDRNPackage::getExportFormats()
{
    return {{QStringLiteral("All Drain Cells (*.DRNCells)"), kAllCellsFormat},
            {QStringLiteral("Drain Cells in the current layer (*.DRNCells)"), kLayerCellsFormat}};
}

QStringList ZModflowDRNPackage::cellFileValues(const ZModflowDRNCell& c) const
{
    return {ZModflowUtility::formatReal(c.Elevation), ZModflowUtility::formatReal(c.Cond),
            ZModflowUtility::formatReal(c.DrainBottomElevation), QString::number(c.parameterNumber)};
}

ZModflowDRNCell ZModflowDRNPackage::cellFileRecord(const QStringList& values) const
{
    ZModflowDRNCell c;
    c.Elevation = values.value(0).toDouble();
    c.Cond = values.value(1).toDouble();
    c.DrainBottomElevation = values.value(2).toDouble();
    c.parameterNumber = values.value(3).toInt();
    return c;
}

ZModflowDRNCell ZModflowDRNPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowDRNCell c = newRecord(layer, row, column);
    c.Cond = 1e-20;
    return c;
}

double ZModflowDRNPackage::importedFieldValue(int field, double value) const
{
    if (field == 0)
        return value <= 0.0 ? 1e-20 : value;
    if (field == 3)
        return value < 0.0 ? 0.0 : std::trunc(std::min(value, double(ListPackagePest::kParameterLimit)));
    return value;
}

QList<ZModflowDRNPackage::ShapefileField> ZModflowDRNPackage::shapefileFields() const
{
    return {{"Elevation", true, [](const ZModflowDRNCell& c) { return c.Elevation; }},
            {"Condfact", true, [](const ZModflowDRNCell& c) { return c.Condfact; }},
            {"Cond", true, [](const ZModflowDRNCell& c) { return c.Cond; }},
            {"DbElev", true, [](const ZModflowDRNCell& c) { return c.DrainBottomElevation; }},
            {"pn", false, [](const ZModflowDRNCell& c) { return double(c.parameterNumber); }}};
}

void ZModflowDRNPackage::ExportToShapefile()
{
    const QString fileName = getSaveShapefileName();
    if (!fileName.isEmpty())
        ExportRecordsToShapefile(fileName);
}
