/*
 * Supplies an item view with spin boxes for whole numbers, using the limits and step handed over
 * at construction.
 */
#pragma once

#include <QItemDelegate>

// Integer spin-box delegate with a fixed range and step.
class SpinBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    SpinBoxDelegate(int minimum, int maximum, int step, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // createEditor copies these values into each new spin box, so a change reaches editors opened
    // later, not one already open.
    int m_Step;
    int m_Minimum;
    int m_Maximum;
};
