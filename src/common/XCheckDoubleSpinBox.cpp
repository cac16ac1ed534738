#include "common/XCheckDoubleSpinBox.h"

#include "common/CheckFieldLayout.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QTableWidget>

XCheckDoubleSpinBox::XCheckDoubleSpinBox(QTableWidget* table, int row, int column, bool checked,
                                         double value, bool readOnly, double minimum, double maximum)
    : QWidget(table), m_bReadOnly(readOnly), m_nRow(row), m_nColumn(column)
{
    m_pCheckBox = createFieldCheckBox(this, checked, readOnly);
    m_pSpinBox = new QDoubleSpinBox(this);
    m_pSpinBox->setRange(minimum, maximum);
    m_pSpinBox->setValue(value);
    m_pSpinBox->setReadOnly(readOnly);
    layOutCheckAndField(this, m_pCheckBox, m_pSpinBox);

    connect(m_pCheckBox, &QCheckBox::stateChanged, this, &XCheckDoubleSpinBox::ValueChanged);
    connect(m_pSpinBox, &QDoubleSpinBox::editingFinished, this, &XCheckDoubleSpinBox::ValueChanged);
    if (table)
        connect(this, &XCheckDoubleSpinBox::cellChanged, table, &QTableWidget::cellChanged);
}

void XCheckDoubleSpinBox::ValueChanged()
{
    if (m_bReadOnly)
        return;
    dropFocus({m_pSpinBox, m_pCheckBox});
    emit cellChanged(m_nRow, m_nColumn);
}

void XCheckDoubleSpinBox::SetEnabled(bool enabled)
{
    m_pSpinBox->setEnabled(enabled);
    m_pCheckBox->setEnabled(enabled);
    setEnabled(enabled);
}

void XCheckDoubleSpinBox::SetText(QString text) { m_pCheckBox->setText(text); }
