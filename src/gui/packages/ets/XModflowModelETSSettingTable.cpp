/*
 * Keeps the highlight choices in step with the package: its count signal leads to
 * UpdateTimeRows(), which builds the labels anew.
 */
#include "gui/packages/ets/XModflowModelETSSettingTable.h"

#include "core/packages/ets/ZModflowETSPackage.h"

XModflowModelETSSettingTable::XModflowModelETSSettingTable(QWidget* parent, XItem* item,
                                                           ZModflowETSPackage* segments)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(segments))
{
    // Without a package there is no signal to follow, and the labels stay as first built.
    if (segments)
        connect(segments, &ZModflowETSPackage::SegmentCountChanged, this, &XModflowModelETSSettingTable::UpdateTimeRows);
}

void XModflowModelETSSettingTable::UpdateTimeRows()
{
    setHighlightChoices(fieldLabels(package()));
}
