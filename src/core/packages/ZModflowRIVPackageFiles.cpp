// The data tools' side of the river package: the layout of "#RiverCells" files, their filters and
// the record that "Create" makes (the fields come from the reach's field table).
#include "packages/ZModflowRIVPackage.h"

ZModflowRIVPackage::CellFileLayout ZModflowRIVPackage::cellFileLayout() const
{
    CellFileLayout layout = ZModflowListPackage::cellFileLayout();
    layout.firstLine = QStringLiteral("#RiverCells -- Exported from Gravale");
    layout.marker = QStringLiteral("#RIVERCELLS");
    layout.countComment = QStringLiteral(" -- number of river cell instances");
    layout.refusal = QCoreApplication::translate("ZModflowRIVPackage", "The file does not contain river data.");
    return layout;
}

ZObjectData::FilterFormatList ZModflowRIVPackage::getExportFormats()
{
    const QString rivers = QStringLiteral("River Cells");
    return {ExchangeFormat::cellFile(ExchangeFormat::AllCells, kAllCellsFormat, rivers, QStringLiteral("*.RIVCells")),
            ExchangeFormat::cellFile(ExchangeFormat::LayerCells, kLayerCellsFormat, rivers, QStringLiteral("*.RIVCells"))};
}

ZObjectData::FilterFormatList ZModflowRIVPackage::getImportFormats()
{
    FilterFormatList formats = ZModflowListPackage::getImportFormats();
    for (auto& format : formats)
        if (format.code == kLayerCellsFormat)
            format.patterns = QStringLiteral("*");
    return formats;
}

ZModflowRiverCell ZModflowRIVPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowRiverCell c = newRecord(layer, row, column);
    c.Cond = 1e-20;
    return c;
}

