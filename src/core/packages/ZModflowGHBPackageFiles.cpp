// The data tools' side of the GHB package: the layout of "#GHBCells" files and the columns of
// the shapefile of the current layer's entries.
#include "packages/ZModflowGHBPackage.h"

#include "common/ShapefileExport.h"
#include "model/ZModflowUtility.h"

ZModflowGHBPackage::CellFileLayout ZModflowGHBPackage::cellFileLayout() const
{
    CellFileLayout layout;
    layout.firstLine = QStringLiteral("#GHBCells -- Exported from Gravale");
    layout.marker = QStringLiteral("#GHBCELLS");
    layout.countComment = QStringLiteral(" -- number of GHB cell instances");
    layout.columnsComment = QStringLiteral("-- Layer Row Column Head Conductance GHBElevation Density ParameterNumber");
    layout.refusal = QCoreApplication::translate("ZModflowGHBPackage", "The file does not contain general-head boundary data.");
    layout.fieldCount = 8;
    return layout;
}

QStringList ZModflowGHBPackage::cellFileValues(const ZModflowGHBCell& c) const
{
    return {ZModflowUtility::formatReal(c.BHead), ZModflowUtility::formatReal(c.Cond),
            ZModflowUtility::formatReal(c.ElevationOfGHB), ZModflowUtility::formatReal(c.density),
            QString::number(c.parameterNumber)};
}

ZModflowGHBCell ZModflowGHBPackage::cellFileRecord(const QStringList& values) const
{
    ZModflowGHBCell c;
    c.BHead = values.value(0).toDouble();
    c.Cond = values.value(1).toDouble();
    c.ElevationOfGHB = values.value(2).toDouble();
    c.density = values.value(3).toDouble();
    c.parameterNumber = values.value(4).toInt();
    return c;
}

QList<ZModflowGHBPackage::ShapefileField> ZModflowGHBPackage::shapefileFields() const
{
    return {{"GHBHead", true, [](const ZModflowGHBCell& c) { return c.BHead; }},
            {"Condfact", true, [](const ZModflowGHBCell& c) { return c.Condfact; }},
            {"Cond", true, [](const ZModflowGHBCell& c) { return c.Cond; }},
            {"GHBElev", true, [](const ZModflowGHBCell& c) { return c.ElevationOfGHB; }},
            {"Density", true, [](const ZModflowGHBCell& c) { return c.density; }},
            {"pn", false, [](const ZModflowGHBCell& c) { return double(c.parameterNumber); }}};
}

void ZModflowGHBPackage::ExportToShapefile()
{
    const QString fileName = getSaveShapefileName();
    if (!fileName.isEmpty())
        ExportRecordsToShapefile(fileName);
}
