// The data tools' side of the drain package: the layout of "#DrainCells" files, their filters and
// the record that "Create" makes (the fields come from the drain's field table).
#include "packages/ZModflowDRNPackage.h"

ZModflowDRNPackage::CellFileLayout ZModflowDRNPackage::cellFileLayout() const
{
    CellFileLayout layout = ZModflowListPackage::cellFileLayout();
    layout.firstLine = QStringLiteral("#DrainCells -- Exported from Gravale");
    layout.marker = QStringLiteral("#DRAINCELLS");
    layout.countComment = QStringLiteral(" -- number of drain cell instances");
    layout.refusal = QCoreApplication::translate("ZModflowDRNPackage", "The file does not contain drain data.");
    return layout;
}

ZObjectData::FilterFormatList ZModflowDRNPackage::getExportFormats()
{
    const QString drains = QStringLiteral("Drain Cells");
    return {ExchangeFormat::cellFile(ExchangeFormat::AllCells, kAllCellsFormat, drains, QStringLiteral("*.DRNCells")),
            ExchangeFormat::cellFile(ExchangeFormat::LayerCells, kLayerCellsFormat, drains, QStringLiteral("*.DRNCells"))};
}

ZModflowDRNCell ZModflowDRNPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowDRNCell c = newRecord(layer, row, column);
    c.Cond = 1e-20;
    return c;
}

