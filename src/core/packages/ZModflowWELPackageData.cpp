// The well package's side of the list packages' data tools: its fields, the "#Wells" cell files
// and the columns of its shapefile.
#include "packages/ZModflowWELPackage.h"

#include "common/ShapefileExport.h"
#include "model/ZModflowUtility.h"

#include <limits>

namespace {

QString welDataText(const char* text)
{
    return QCoreApplication::translate("ZModflowWELPackage", text);
}

}  // namespace

ZObjectData::KeyLabelList ZModflowWELPackage::getVariables(int, int, int)
{
    return {{welDataText("Injection/Extraction Rate [L^3/T]"), QStringLiteral("Q")},
            {welDataText("Injection Fluid Density (SEAWAT) [M/L^3]"), QStringLiteral("Density")},
            {welDataText("Parameter Number (PEST) [-]"), QStringLiteral("PN")}};
}

ZModflowWELPackage::CellFileLayout ZModflowWELPackage::cellFileLayout() const
{
    CellFileLayout layout;
    layout.firstLine = QStringLiteral("#Wells -- Exported from Gravale");
    layout.marker = QStringLiteral("#WELLS");
    layout.countComment = QStringLiteral(" -- number of wells");
    layout.columnsComment = QStringLiteral("-- Layer Row Column Q Density ParameterNumber");
    layout.refusal = welDataText("The file does not contain well data.");
    layout.fieldCount = 6;
    return layout;
}

QStringList ZModflowWELPackage::cellFileValues(const ZModflowWell& well) const
{
    return {ZModflowUtility::formatReal(well.Q), ZModflowUtility::formatReal(well.density),
            QString::number(well.parameterNumber)};
}

ZModflowWell ZModflowWELPackage::cellFileRecord(const QStringList& values) const
{
    ZModflowWell well;
    well.Q = values.value(0).toDouble();
    well.density = values.value(1).toDouble();
    well.parameterNumber = values.value(2).toInt();
    return well;
}

void ZModflowWELPackage::fieldBounds(int field, double& lower, double& upper) const
{
    upper = std::numeric_limits<double>::max();
    if (field == Density)
        lower = 1e-20;
    else if (field == ParameterNumber) {
        lower = 0;
        upper = kParameterLimit;
    } else
        lower = -std::numeric_limits<double>::max();
}

QList<ZModflowWELPackage::ShapefileField> ZModflowWELPackage::shapefileFields() const
{
    return {{"Q", true, [](const ZModflowWell& w) { return w.Q; }},
            {"Density", true, [](const ZModflowWell& w) { return w.density; }},
            {"pn", false, [](const ZModflowWell& w) { return double(w.parameterNumber); }}};
}

void ZModflowWELPackage::ExportToShapefile()
{
    const QString fileName = getSaveShapefileName();
    if (!fileName.isEmpty())
        ExportRecordsToShapefile(fileName);
}
