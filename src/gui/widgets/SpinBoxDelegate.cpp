/*
 * Edits whole-number cells of an item view in a spin box. createEditor gives the box its limits
 * and step, setEditorData fills it from the model's edit role, and setModelData writes the number
 * back under the same role.
 */
#include "gui/widgets/SpinBoxDelegate.h"

#include <QSpinBox>

SpinBoxDelegate::SpinBoxDelegate(int minimum, int maximum, int step, QObject* parent)
    : QItemDelegate(parent), m_Step(step), m_Minimum(minimum), m_Maximum(maximum)
{
}

QWidget* SpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const
{
    auto* editor = new QSpinBox(parent);
    editor->setMinimum(m_Minimum);
    editor->setMaximum(m_Maximum);
    editor->setSingleStep(m_Step);
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->setValue(index.model()->data(index, Qt::EditRole).toInt());
}

void SpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    if (!spin)
        return;
    // Typed text may still be pending in the box; interpreting it first makes value() return the
    // number the person has just entered.
    spin->interpretText();
    model->setData(index, spin->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
