#pragma once

#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

class ZModflowSWI2Package;

// The Settings dock's table of the seawater-intrusion package: equal-value highlighting compares
// ISOURCE or the zeta of one surface, chosen by its place in the package's fields.
class XModflowModelSWI2SettingTable : public XModflowPackageHighlightSettingTable
{
    Q_OBJECT

public:
    // The table of item, whose package is seawater.
    XModflowModelSWI2SettingTable(QWidget* parent, XItem* item, ZModflowSWI2Package* seawater);

public slots:
    // Lists the fields again (the number of surfaces may have changed), keeping the choice.
    void UpdateTimeRows() override;

private:
    ZModflowSWI2Package* m_seawater = nullptr;
};
