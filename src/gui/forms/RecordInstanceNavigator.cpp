/*
 * Walks a dialog through the instances at one cell, keeping just the index of the shown one and
 * calling the dialog's Instances functions for the data. next, previous and add first pass
 * leaveCurrent, which may refuse and otherwise saves the fields, and then end in show, which sets
 * m_index and refills the label, fields and buttons. deleteCurrent and clear skip that save,
 * because the shown instance goes away. m_index starts at 0, so show has to run before a move, or
 * the unfilled fields would be saved into instance 0.
 */
#include "gui/forms/RecordInstanceNavigator.h"

#include "gui/forms/RecordDialogFrame.h"
#include "gui/widgets/XMenu.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

RecordInstanceNavigator::RecordInstanceNavigator(QWidget* dialog, Instances instances, bool withActions)
    : QObject(dialog), m_instances(std::move(instances))
{
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setToolTip(QStringLiteral("The location is given in [layer, row, column]."));
    comboBox = new QComboBox(dialog);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->addItems({QStringLiteral("Apply to Current Layer"), QStringLiteral("Apply to Entire Model")});
    comboBox->setToolTip(QStringLiteral("Determines whether the specified values are applied to the cells of the "
                                        "current layer or the entire model when OK is clicked."));
    comboBox->hide();
    pbPrevious = new QPushButton(QIcon(QStringLiteral(":/images/backward.png")), QString(), dialog);
    pbPrevious->setObjectName(QStringLiteral("pbPrevious"));
    pbPrevious->setToolTip(QStringLiteral("Go to previous instance at the current cell"));
    pbPrevious->setAutoDefault(false);
    pbNext = new QPushButton(QIcon(QStringLiteral(":/images/forward.png")), QString(), dialog);
    pbNext->setObjectName(QStringLiteral("pbNext"));
    pbNext->setToolTip(QStringLiteral("Go to next instance at the current cell"));
    pbNext->setAutoDefault(false);
    connect(pbNext, &QPushButton::clicked, this, &RecordInstanceNavigator::next);
    connect(pbPrevious, &QPushButton::clicked, this, &RecordInstanceNavigator::previous);
    // Without actions, pbActions, its menu and the three actions stay null, which is why
    // setScopeVisible tests each button.
    if (!withActions)
        return;
    pbActions = new QPushButton(QStringLiteral("More &Actions"), dialog);
    pbActions->setObjectName(QStringLiteral("pbActions"));
    pbActions->setAutoDefault(false);
    actionsMenu = new XMenu(dialog);
    actionAdd = actionsMenu->addAction(QStringLiteral("&Add"), this, &RecordInstanceNavigator::add);
    actionAdd->setToolTip(QStringLiteral("Add a new instance to the cell"));
    actionDelete = actionsMenu->addAction(QStringLiteral("&Delete"), this, &RecordInstanceNavigator::deleteCurrent);
    actionDelete->setToolTip(QStringLiteral("Delete the current instance from the cell"));
    actionClear = actionsMenu->addAction(QStringLiteral("Delete &All"), this, &RecordInstanceNavigator::clear);
    actionClear->setToolTip(QStringLiteral("Delete all instances from the cell"));
    actionsMenu->setToolTipsVisible(true);
    pbActions->setMenu(actionsMenu);
}

void RecordInstanceNavigator::setCell(int layer, int row, int column)
{
    m_layer = layer;
    m_row = row;
    m_column = column;
}

bool RecordInstanceNavigator::show(int index)
{
    const int count = m_instances.count();
    if (index < 0 || index >= count)
        return false;
    // The index is set before the callbacks run, so a cell or show function that asks index() gets
    // the new one.
    m_index = index;
    // The cell from setCell is the starting value, which the cell function may overwrite through
    // its references. Positions count from 0 but are shown from 1: index 1 of 3 at (0, 4, 9) reads
    // "Instance 2 of 3 at [1, 5, 10]".
    int layer = m_layer, row = m_row, column = m_column;
    if (m_instances.cell)
        m_instances.cell(layer, row, column);
    label->setText(QStringLiteral("Instance %1 of %2 at [%3, %4, %5]")
                       .arg(index + 1)
                       .arg(count)
                       .arg(layer + 1)
                       .arg(row + 1)
                       .arg(column + 1));
    m_instances.show(index);
    updateButtons();
    return true;
}

void RecordInstanceNavigator::saveCurrent()
{
    if (hasCurrent())
        m_instances.save(m_index);
}

void RecordInstanceNavigator::updateButtons()
{
    // With no instances the count less one is -1, so at index 0 both buttons are disabled.
    pbPrevious->setEnabled(m_index > 0);
    pbNext->setEnabled(m_index < m_instances.count() - 1);
}

void RecordInstanceNavigator::setScopeVisible(bool visible)
{
    comboBox->setVisible(visible);
    for (QPushButton* button : {pbPrevious, pbNext, pbActions})
        if (button)
            button->setVisible(!visible);
}

int RecordInstanceNavigator::scope() const
{
    return comboBox->currentIndex();
}

QHBoxLayout* RecordInstanceNavigator::buttonRow(const QList<QPushButton*>& buttons) const
{
    auto* row = new QHBoxLayout;
    row->addWidget(comboBox);
    row->addStretch();
    RecordDialogFrame::addButtons(row, QList<QPushButton*>{pbPrevious, pbNext, pbActions} + buttons);
    return row;
}

bool RecordInstanceNavigator::leaveCurrent()
{
    // The fields are checked before the save, so refused input does not reach the instance.
    if (m_instances.acceptable && !m_instances.acceptable())
        return false;
    saveCurrent();
    return true;
}

void RecordInstanceNavigator::next()
{
    // At the last of 3 instances min(3, 2) gives 2, so that instance is saved and shown again.
    // With no instances show(-1) returns false.
    if (leaveCurrent())
        show(std::min(m_index + 1, m_instances.count() - 1));
}

void RecordInstanceNavigator::previous()
{
    if (leaveCurrent())
        show(std::max(m_index - 1, 0));
}

void RecordInstanceNavigator::add()
{
    if (!leaveCurrent())
        return;
    m_instances.append();
    // The new instance is looked up as the last one, so append has to add at the end.
    show(m_instances.count() - 1);
}

void RecordInstanceNavigator::deleteCurrent()
{
    if (!hasCurrent())
        return;
    m_instances.remove(m_index);
    // A deleted last instance is replaced by a new one, so the cell still has one to show.
    if (m_instances.count() == 0) {
        m_instances.append();
        show(0);
        return;
    }
    // Deleting index 2 of 4 shows index 1; deleting index 0 shows the instance that moved up to 0.
    show(m_index > 0 ? m_index - 1 : 0);
}

void RecordInstanceNavigator::clear()
{
    m_instances.clear();
    m_instances.append();
    show(0);
}
