#include "packages/XModflowModelETSSettingTable.h"

#include "packages/ZModflowETSPackage.h"
#include "tree/XItem.h"

namespace {

QStringList variableLabels(ZModflowPackage* package)
{
    QStringList labels;
    if (package)
        for (const auto& variable : package->getVariables(0, 0, 0))
            labels << variable.first;
    return labels;
}

ZModflowETSPackage* segmentsPackageOf(XItem* item)
{
    return item ? dynamic_cast<ZModflowETSPackage*>(item->getData()) : nullptr;
}

}  // namespace

XModflowModelETSSettingTable::XModflowModelETSSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, variableLabels(segmentsPackageOf(item)))
{
    if (ZModflowETSPackage* segments = segmentsPackageOf(item))
        connect(segments, &ZModflowETSPackage::SegmentCountChanged, this, &XModflowModelETSSettingTable::UpdateTimeRows);
}

void XModflowModelETSSettingTable::UpdateTimeRows()
{
    setHighlightChoices(variableLabels(package()));
}
