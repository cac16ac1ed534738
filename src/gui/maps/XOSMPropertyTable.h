#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class XOSMItem;

// The Properties dock's table of a base-map layer: its URL pattern and its credits, in a
// section "Map Data" that folds.
class XOSMPropertyTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    XOSMPropertyTable(XOSMItem* item, QWidget* parent);

public slots:
    void CellClicked(int row, int column) override;

private:
    XOSMItem* m_osmItem;
};
