#include "gui/widgets/XCheckFieldWidget.h"

#include "gui/widgets/CheckFieldLayout.h"

#include <QCheckBox>
#include <QTableWidget>

XCheckFieldWidget::XCheckFieldWidget(QTableWidget* table, int row, int column, bool checked, bool readOnly)
    : QWidget(table), m_bReadOnly(readOnly), m_nRow(row), m_nColumn(column)
{
    m_pCheckBox = createFieldCheckBox(this, checked, readOnly);
    connect(m_pCheckBox, &QCheckBox::stateChanged, this, &XCheckFieldWidget::ValueChanged);
    if (table)
        connect(this, &XCheckFieldWidget::cellChanged, table, &QTableWidget::cellChanged);
}

void XCheckFieldWidget::addField(QWidget* field)
{
    m_pField = field;
    layOutCheckAndField(this, m_pCheckBox, field);
}

void XCheckFieldWidget::ValueChanged()
{
    if (m_bReadOnly)
        return;
    dropFocus({m_pField, m_pCheckBox});
    emit cellChanged(m_nRow, m_nColumn);
}

void XCheckFieldWidget::SetEnabled(bool enabled)
{
    if (m_pField)
        m_pField->setEnabled(enabled);
    m_pCheckBox->setEnabled(enabled);
    setEnabled(enabled);
}

void XCheckFieldWidget::SetText(QString text) { m_pCheckBox->setText(text); }
