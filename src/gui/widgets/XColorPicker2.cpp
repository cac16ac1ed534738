#include "gui/widgets/XColorPicker2.h"

#include "gui/widgets/CheckFieldLayout.h"
#include "gui/widgets/QtColorPicker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTableWidget>

XColorPicker2::XColorPicker2(QTableWidget* table, int row, int column, QColor color, bool checked)
    : QWidget(table), m_nRow(row), m_nColumn(column)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setAlignment(Qt::AlignVCenter);
    m_pCheckBox = new QCheckBox(this);
    m_pCheckBox->setChecked(checked);
    m_pCheckBox->setLayoutDirection(Qt::RightToLeft);
    m_pColorPicker = new QtColorPicker(this, -1, true);
    m_pColorPicker->insertStandardColors();
    m_pColorPicker->setCurrentColor(color);
    m_pColorPicker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pColorPicker->setToolTip(tr("Check the box to show.\nUncheck to hide."));
    layout->addWidget(m_pCheckBox);
    layout->addWidget(m_pColorPicker);

    connect(m_pCheckBox, &QCheckBox::stateChanged, this, &XColorPicker2::ValueChangedSlot);
    connect(m_pColorPicker, &QtColorPicker::colorChanged, this, &XColorPicker2::XcolorChanged);
    connect(m_pColorPicker, &QPushButton::clicked, this, &XColorPicker2::clickedSlot);
    if (table) {
        connect(this, &XColorPicker2::valueChanged, table, &QTableWidget::cellChanged);
        connect(this, &XColorPicker2::clicked2, table, &QTableWidget::cellClicked);
    }
}

void XColorPicker2::ValueChangedSlot()
{
    dropFocus({m_pColorPicker, m_pCheckBox});
    emit valueChanged(m_nRow, m_nColumn);
}

void XColorPicker2::XcolorChanged(const QColor&) { emit valueChanged(m_nRow, m_nColumn); }

void XColorPicker2::clickedSlot() { emit clicked2(m_nRow, m_nColumn); }
