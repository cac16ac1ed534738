#pragma once

#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

class ZModflowSUBPackage;

// The Settings dock's table of the subsidence package: equal-value highlighting compares one of
// the stored interbed arrays, chosen by its array name, so that the choice survives a change in
// the number of interbed systems.
class XModflowModelSUBSettingTable : public XModflowPackageHighlightSettingTable
{
    Q_OBJECT

public:
    // The table of item, whose package is subsidence.
    XModflowModelSUBSettingTable(QWidget* parent, XItem* item, ZModflowSUBPackage* subsidence);

public slots:
    // Lists the package's arrays again and keeps the chosen array when it is still there.
    void UpdateTimeRows() override;

private slots:
    void storeHighlightArray(int row, int column);

private:
    // Gives each choice its array name and selects the named array (the first when it is gone),
    // storing nothing.
    void selectArray(const QString& arrayName);
    ZModflowSUBPackage* m_subsidence = nullptr;
};
