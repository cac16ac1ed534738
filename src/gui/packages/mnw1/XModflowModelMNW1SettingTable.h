#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The MNW1 package's settings: the colours of pumping, injection and inactive wells and the
// highlight choice.
class XModflowModelMNW1SettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    XModflowModelMNW1SettingTable(QWidget* parent, XItem* item);

public slots:
    // The "Setting" header folds every row but the "Display Settings" header, or unfolds them all.
    void HorizontalHeaderClicked(int column) override;
};
