#pragma once

#include "gui/widgets/XCheckFieldWidget.h"

class QDoubleSpinBox;

// A check box with a bounded number field (two decimals) in a table cell.
class XCheckDoubleSpinBox : public XCheckFieldWidget
{
    Q_OBJECT
public:
    XCheckDoubleSpinBox(QTableWidget* table, int row, int column, bool checked, double value,
                        bool readOnly, double minimum, double maximum);

    QDoubleSpinBox* m_pSpinBox;
};
