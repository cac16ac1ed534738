#pragma once

#include "common/XPropertyTableWidget.h"

class ZModflowRCHPackage;

// The Settings dock's table of the recharge package: the notes and the array that equal-value
// highlighting compares (flux, layer or parameter number), in two foldable sections.
class XModflowModelRCHSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row { General, Notes, DisplaySettings, HighlightParameter, RowCount };

    XModflowModelRCHSettingTable(QWidget* parent, XItem* item);

public slots:
    void CellClicked(int row, int column) override;
    void ValueChanged(int row, int column);

private:
    void setSection(int row, const QString& text, bool open);
    ZModflowRCHPackage* m_package = nullptr;
};
