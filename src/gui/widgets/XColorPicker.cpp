#include "gui/widgets/XColorPicker.h"

#include "gui/widgets/QtColorPicker.h"

#include <QHBoxLayout>
#include <QTableWidget>

XColorPicker::XColorPicker(QTableWidget* table, int row, int column, QColor color)
    : QWidget(table), m_nRow(row), m_nColumn(column)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pColorPicker = new QtColorPicker(this, -1, true);
    m_pColorPicker->insertStandardColors();
    m_pColorPicker->setCurrentColor(color);
    layout->addWidget(m_pColorPicker);

    connect(m_pColorPicker, &QtColorPicker::colorChanged, this, &XColorPicker::XcolorChanged);
    connect(m_pColorPicker, &QPushButton::clicked, this, &XColorPicker::clickedSlot);
    if (table) {
        connect(this, &XColorPicker::valueChanged, table, &QTableWidget::cellChanged);
        connect(this, &XColorPicker::clicked2, table, &QTableWidget::cellClicked);
    }
}

void XColorPicker::setCurrentColor(QColor color) { m_pColorPicker->setCurrentColor(color); }

void XColorPicker::XcolorChanged(const QColor&) { emit valueChanged(m_nRow, m_nColumn); }

void XColorPicker::clickedSlot() { emit clicked2(m_nRow, m_nColumn); }
