#include "common/XLabledComboBox.h"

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
    m_pComboBox->addItems(items);
    m_pComboBox->setCurrentIndex(currentIndex);
    m_pComboBox->setMinimumWidth(60);
    m_pComboBox->setMaxVisibleItems(40);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pComboBox);
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&XLabledComboBox::currentIndexChanged));
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { emit currentIndexChanged(m_pComboBox->itemText(index)); });
}
