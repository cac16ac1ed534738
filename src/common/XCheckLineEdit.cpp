#include "common/XCheckLineEdit.h"

#include "common/CheckFieldLayout.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QTableWidget>

XCheckLineEdit::XCheckLineEdit(QTableWidget* table, int row, int column, bool checked, double value,
                               bool readOnly)
    : QWidget(table), m_bReadOnly(readOnly), m_nRow(row), m_nColumn(column)
{
    m_pCheckBox = createFieldCheckBox(this, checked, readOnly);
    m_pLineEdit = new QLineEdit(this);
    SetValue(value);
    m_pValidator = new QDoubleValidator(-1e30, 1e30, 100, this);
    m_pLineEdit->setValidator(m_pValidator);
    m_pLineEdit->setReadOnly(readOnly);
    layOutCheckAndField(this, m_pCheckBox, m_pLineEdit);

    connect(m_pCheckBox, &QCheckBox::stateChanged, this, &XCheckLineEdit::ValueChanged);
    connect(m_pLineEdit, &QLineEdit::editingFinished, this, &XCheckLineEdit::ValueChanged);
    if (table)
        connect(this, &XCheckLineEdit::cellChanged, table, &QTableWidget::cellChanged);
}

void XCheckLineEdit::SetValue(double value) { m_pLineEdit->setText(QString::number(value, 'G', 15)); }

void XCheckLineEdit::ValueChanged()
{
    if (m_bReadOnly)
        return;
    dropFocus({m_pLineEdit, m_pCheckBox});
    emit cellChanged(m_nRow, m_nColumn);
}

void XCheckLineEdit::SetEnabled(bool enabled)
{
    m_pLineEdit->setEnabled(enabled);
    m_pCheckBox->setEnabled(enabled);
    setEnabled(enabled);
}

void XCheckLineEdit::SetText(QString text) { m_pCheckBox->setText(text); }
