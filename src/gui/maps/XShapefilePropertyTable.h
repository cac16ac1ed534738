#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class XShapeItem;

// The Properties dock's table of a shapefile layer: the attribute fields and values of the
// feature last picked on the map, below a "Feature Data" section row that folds them.
class XShapefilePropertyTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    XShapefilePropertyTable(XShapeItem* owner, QWidget* parent);

    // Fills the table for record `record` (from 0); a negative record leaves only the header row.
    void ShowRecord(int record) override;

public slots:
    void CellClicked(int row, int column) override;

private:
    void setFieldRowsShown(bool shown);

    XShapeItem* m_owner;
};
