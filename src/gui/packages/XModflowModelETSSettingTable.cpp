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

}  // namespace

XModflowModelETSSettingTable::XModflowModelETSSettingTable(QWidget* parent, XItem* item,
                                                           ZModflowETSPackage* segments)
    : XModflowPackageHighlightSettingTable(parent, item, variableLabels(segments))
{
    if (segments)
        connect(segments, &ZModflowETSPackage::SegmentCountChanged, this, &XModflowModelETSSettingTable::UpdateTimeRows);
}

void XModflowModelETSSettingTable::UpdateTimeRows()
{
    setHighlightChoices(variableLabels(package()));
}
