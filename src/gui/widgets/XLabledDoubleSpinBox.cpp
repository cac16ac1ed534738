/*
 * Puts a caption above a double spin box and passes its signals on. The connections come last, so
 * the starting value announces nothing.
 */
#include "gui/widgets/XLabledDoubleSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QVBoxLayout>

XLabledDoubleSpinBox::XLabledDoubleSpinBox(QWidget* parent, QString caption, double value,
                                           double minimum, double maximum)
    : QWidget(parent), m_pSpinBox(new QDoubleSpinBox(this)), m_pLabel(new QLabel(caption, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setAlignment(Qt::AlignLeft);
    // Set before the value, which would otherwise be cut to the default range of 0 to 99.99. The
    // default two decimals remain, so 0.126 is held as 0.13.
    m_pSpinBox->setRange(minimum, maximum);
    m_pSpinBox->setValue(value);
    m_pSpinBox->setMinimumWidth(60);
    m_pSpinBox->setSingleStep(1);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pSpinBox);
    connect(m_pSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &XLabledDoubleSpinBox::valueChanged);
    connect(m_pSpinBox, &QDoubleSpinBox::editingFinished, this, &XLabledDoubleSpinBox::editingFinished);
}
