/*
 * Edits a number cell in a spin box set up from the delegate's fields. The view calls
 * createEditor(), then setEditorData() to load the model's value, and setModelData() to write the
 * result back.
 */
#include "gui/widgets/DoubleSpinBoxDelegate.h"

#include <QDoubleSpinBox>

DoubleSpinBoxDelegate::DoubleSpinBoxDelegate(double minimum, double maximum, double step,
                                             QObject* parent, int decimals)
    : QItemDelegate(parent), m_Step(step), m_Minimum(minimum), m_Maximum(maximum), m_Decimals(decimals)
{
}

QWidget* DoubleSpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex&) const
{
    auto* editor = new QDoubleSpinBox(parent);
    editor->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    // Decimals first: the spin box rounds its bounds to the decimals it has when they are set.
    editor->setDecimals(m_Decimals);
    // Minimum before maximum works for ranges above the spin box's default maximum of 99.99: a
    // minimum of 200 first lifts the maximum to 200, then the real maximum is set.
    editor->setMinimum(m_Minimum);
    editor->setMaximum(m_Maximum);
    editor->setSingleStep(m_Step);
    return editor;
}

void DoubleSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A value that is no number converts to 0, and the spin box brings it into range: with a
    // minimum of 1 it shows 1.
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        spin->setValue(index.model()->data(index, Qt::EditRole).toDouble());
}

void DoubleSpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const
{
    auto* spin = qobject_cast<QDoubleSpinBox*>(editor);
    if (!spin)
        return;
    // Takes in text typed but not yet interpreted, so that value() is not the previous number.
    spin->interpretText();
    model->setData(index, spin->value(), Qt::EditRole);
}

void DoubleSpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
