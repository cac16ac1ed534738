#include "gui/widgets/XCheckboxPushButton.h"

#include "gui/widgets/CheckFieldLayout.h"
#include "gui/widgets/XPushButton.h"

#include <QCheckBox>
#include <QTableWidget>

XCheckboxPushButton::XCheckboxPushButton(QTableWidget* table, int row, int column, bool checked,
                                         const QString& text)
    : QWidget(table), m_nRow(row), m_nColumn(column)
{
    m_pCheckBox = new QCheckBox(this);
    m_pCheckBox->setChecked(checked);
    m_pButton = new XPushButton(table, row, column, text);
    m_pButton->setParent(this);
    layOutCheckAndField(this, m_pCheckBox, m_pButton);
}

void XCheckboxPushButton::SetEnabled(bool enabled)
{
    m_pButton->setEnabled(enabled);
    m_pCheckBox->setEnabled(enabled);
    setEnabled(enabled);
}
