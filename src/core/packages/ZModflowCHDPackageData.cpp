// The CHD package's side of the list packages' data tools: its fields and the "#CHDCells" files.
#include "packages/ZModflowCHDPackage.h"

#include "model/ZModflowUtility.h"

#include <algorithm>
#include <limits>

namespace {

QString chdDataText(const char* text)
{
    return QCoreApplication::translate("ZModflowCHDPackage", text);
}

}  // namespace

ZObjectData::KeyLabelList ZModflowCHDPackage::getVariables(int, int, int)
{
    return {{chdDataText("Start Head [L]"), QStringLiteral("shead")},
            {chdDataText("End Head [L]"), QStringLiteral("ehead")},
            {chdDataText("Water Density (SEAWAT) [L]"), QStringLiteral("density")}};
}

ZModflowCHDPackage::CellFileLayout ZModflowCHDPackage::cellFileLayout() const
{
    CellFileLayout layout;
    layout.firstLine = QStringLiteral("#CHDCells -- Exported from Gravale");
    layout.marker = QStringLiteral("#CHDCELLS");
    layout.countComment = QStringLiteral(" -- number of CHD cell instances");
    layout.columnsComment = QStringLiteral("-- Layer Row Column Shead Ehead HeadConversionOption density");
    layout.refusal = chdDataText("The file does not contain CHD data.");
    layout.fieldCount = 7;
    return layout;
}

QStringList ZModflowCHDPackage::cellFileValues(const ZModflowCHDCell& cell) const
{
    return {ZModflowUtility::formatReal(cell.Shead), ZModflowUtility::formatReal(cell.Ehead),
            QString::number(cell.HeadConversionOption), ZModflowUtility::formatReal(cell.density)};
}

ZModflowCHDCell ZModflowCHDPackage::cellFileRecord(const QStringList& values) const
{
    ZModflowCHDCell cell = createdRecord(0, 0, 0);
    cell.Shead = values.value(0).toDouble();
    cell.Ehead = values.value(1).toDouble();
    cell.HeadConversionOption = values.value(2).toInt();
    cell.density = values.value(3).toDouble();
    return cell;
}

ZModflowCHDCell ZModflowCHDPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowCHDCell cell = newRecord(layer, row, column);
    cell.flag = 1.0;
    cell.SheadFactor = 1.0;
    cell.EheadFactor = 1.0;
    return cell;
}

void ZModflowCHDPackage::fieldBounds(int field, double& lower, double& upper) const
{
    upper = std::numeric_limits<double>::max();
    lower = field == Density ? 1e-20 : -std::numeric_limits<double>::max();
}

void ZModflowCHDPackage::setShapeValue(ZModflowCHDCell& cell, int index, double value) const
{
    switch (index) {
    case 0:
        cell.flag = value;
        break;
    case 1:
        cell.Shead = value;
        break;
    case 2:
        cell.Ehead = value;
        break;
    case 3:
        cell.density = value;
        break;
    case 4:
        cell.HeadConversionOption = std::clamp(int(value), 0, 3);
        break;
    default:
        break;
    }
}
