/*
 * Lays out a spin box and a square button in one table cell and forwards their signals. A finished
 * edit goes through ValueChanged, which adds the cell's row and column, to the table's own
 * cellChanged; a click only leaves as buttonReleased.
 */
#include "gui/widgets/XDoubleSpinBoxPushButton.h"

#include "gui/widgets/WidgetMetrics.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>

XDoubleSpinBoxPushButton::XDoubleSpinBoxPushButton(QTableWidget* table, int row, int column,
                                                   double value, double minimum, double maximum)
    : QWidget(table), m_nRow(row), m_nColumn(column)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->setAlignment(Qt::AlignVCenter);
    const int side = singleLineTextHeight(this) + 8;

    m_pSpinBox = new QDoubleSpinBox(this);
    m_pSpinBox->setDecimals(2);
    m_pSpinBox->setFixedHeight(side);
    // The range must precede the value: a new spin box ends at 99.99, so 250 would be cut to that.
    m_pSpinBox->setRange(minimum, maximum);
    m_pSpinBox->setValue(value);
    m_pSpinBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pButton = new QPushButton(QStringLiteral("..."), this);
    m_pButton->setFixedSize(side, side);
    layout->addWidget(m_pSpinBox);
    layout->addWidget(m_pButton);

    connect(m_pButton, &QPushButton::clicked, this, &XDoubleSpinBoxPushButton::buttonReleased);
    connect(m_pSpinBox, &QDoubleSpinBox::editingFinished, this, &XDoubleSpinBoxPushButton::ValueChanged);
    if (table)
        connect(this, &XDoubleSpinBoxPushButton::cellChanged, table, &QTableWidget::cellChanged);
}

// Setting the value from code does not finish an edit, so the table is not told.
void XDoubleSpinBoxPushButton::setValue(double value) { m_pSpinBox->setValue(value); }

void XDoubleSpinBoxPushButton::ValueChanged() { emit cellChanged(m_nRow, m_nColumn); }
