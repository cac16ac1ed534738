/*
 * Builds a captioned combo box with two step buttons and keeps two ways of reporting apart. A
 * choice in the list leaves as currentIndexChanged(int); a button goes through stepTo, which cuts
 * that connection while it moves the index and emits indexChanged instead.
 */
#include "gui/widgets/XLabledComboBox2.h"

#include "gui/widgets/XLabledComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* makeStepButton(QWidget* parent, const QPixmap& icon)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(icon));
    button->setFlat(true);
    button->setFixedSize(21, 21);
    // A step button is no dialog's default: Return in another field of the window must not step.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

XLabledComboBox2::XLabledComboBox2(QWidget* parent, QString caption, int currentIndex,
                                   QStringList items, QPixmap previousIcon, QPixmap nextIcon)
    : QWidget(parent), m_pComboBox(new QComboBox(this)), m_pLabel(new QLabel(caption, this))
{
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(1);
    layout->setVerticalSpacing(3);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setAlignment(Qt::AlignLeft);
    XLabledComboBox::setUpComboBox(m_pComboBox, items, currentIndex);
    m_pPreviousButton = makeStepButton(this, previousIcon);
    m_pNextButton = makeStepButton(this, nextIcon);
    layout->addWidget(m_pLabel, 0, 0, 1, 3);
    layout->addWidget(m_pPreviousButton, 1, 0);
    layout->addWidget(m_pNextButton, 1, 1);
    layout->addWidget(m_pComboBox, 1, 2);

    connectIndexSignal();
    // This connection stays in place during a button step, so the text form of currentIndexChanged
    // is emitted for steps too.
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { emit currentIndexChanged(m_pComboBox->itemText(index)); });
    connect(m_pNextButton, &QPushButton::clicked, this, &XLabledComboBox2::nextClicked);
    connect(m_pPreviousButton, &QPushButton::clicked, this, &XLabledComboBox2::previousClicked);
}

void XLabledComboBox2::connectIndexSignal()
{
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&XLabledComboBox2::currentIndexChanged));
}

// Names the same signal and slot as connectIndexSignal; if the two differ, the connection is not
// removed.
void XLabledComboBox2::disconnectIndexSignal()
{
    disconnect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               QOverload<int>::of(&XLabledComboBox2::currentIndexChanged));
}

// Moves to the index if the list has it, without wrapping round. With 5 items, next at index 4
// asks for 5: the index stays at 4, yet indexChanged is still emitted.
void XLabledComboBox2::stepTo(int index)
{
    disconnectIndexSignal();
    if (index >= 0 && index < m_pComboBox->count())
        m_pComboBox->setCurrentIndex(index);
    emit indexChanged();
    // Reconnected only after indexChanged, so an index set by its directly connected receivers is
    // not reported as an int change either.
    connectIndexSignal();
}

void XLabledComboBox2::nextClicked() { stepTo(m_pComboBox->currentIndex() + 1); }

void XLabledComboBox2::previousClicked() { stepTo(m_pComboBox->currentIndex() - 1); }
