/*
 * Puts the caption above the combo box and passes each index change on twice, first as the index
 * and then as the item's text.
 */
#include "gui/widgets/XLabledComboBox.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

XLabledComboBox::XLabledComboBox(QWidget* parent, QString caption, int currentIndex, QStringList items)
    : QWidget(parent), m_pComboBox(new QComboBox(this)), m_pLabel(new QLabel(caption, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setAlignment(Qt::AlignLeft);
    // Filled before the signals are connected, so construction announces no change.
    setUpComboBox(m_pComboBox, items, currentIndex);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pComboBox);
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&XLabledComboBox::currentIndexChanged));
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { emit currentIndexChanged(m_pComboBox->itemText(index)); });
}

void XLabledComboBox::setUpComboBox(QComboBox* combo, const QStringList& items, int currentIndex)
{
    combo->addItems(items);
    // The items must be in the list by now; an index outside it leaves nothing selected.
    combo->setCurrentIndex(currentIndex);
    combo->setMinimumWidth(60);
    combo->setMaxVisibleItems(40);
}
