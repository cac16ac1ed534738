#include "gui/widgets/XCheckDoubleSpinBox.h"

#include <QDoubleSpinBox>

XCheckDoubleSpinBox::XCheckDoubleSpinBox(QTableWidget* table, int row, int column, bool checked,
                                         double value, bool readOnly, double minimum, double maximum)
    : XCheckFieldWidget(table, row, column, checked, readOnly), m_pSpinBox(new QDoubleSpinBox(this))
{
    m_pSpinBox->setRange(minimum, maximum);
    m_pSpinBox->setValue(value);
    m_pSpinBox->setReadOnly(readOnly);
    addField(m_pSpinBox);
    connect(m_pSpinBox, &QDoubleSpinBox::editingFinished, this, &XCheckDoubleSpinBox::ValueChanged);
}
