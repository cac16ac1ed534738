#include "gui/widgets/XCheckBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTableWidget>

XCheckBox::XCheckBox(QTableWidget* table, int row, int column, const QString& text)
    : QWidget(table), m_pCheckBox(new QCheckBox(text, this)), m_nRow(row), m_nColumn(column)
{
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(3, 0, 0, 0);
    m_pCheckBox->setToolTip(text);
    layout->addWidget(m_pCheckBox);
    connect(m_pCheckBox, &QCheckBox::stateChanged, this, &XCheckBox::currentChanged);
    if (table)
        connect(this, &XCheckBox::cellChanged, table, &QTableWidget::cellChanged);
}

void XCheckBox::currentChanged(int) { emit cellChanged(m_nRow, m_nColumn); }
