// The data tools' side of the river package: the import filters of its cell files and the record
// that "Create" makes (the fields come from the reach's field table).
#include "core/packages/riv/ZModflowRIVPackage.h"

ZObjectData::FilterFormatList ZModflowRIVPackage::getImportFormats()
{
    FilterFormatList formats = ZModflowListPackage::getImportFormats();
    for (auto& format : formats)
        if (format.code == kLayerCellsFormat)
            format.patterns = QStringLiteral("*");
    return formats;
}

ZModflowRIVCell ZModflowRIVPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowRIVCell c = newRecord(layer, row, column);
    c.Cond = 1e-20;
    return c;
}

