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

ZModflowRiverCell ZModflowRIVPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowRiverCell c = newRecord(layer, row, column);
    c.Cond = 1e-20;
    return c;
}

