/*
 * Declares a delegate whose settings are public fields read when an editor is created, so a change
 * reaches editors made later, not one already open.
 */
#pragma once

#include <QItemDelegate>

// Double spin-box delegate with a fixed range, step and number of decimals.
class DoubleSpinBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    DoubleSpinBoxDelegate(double minimum, double maximum, double step, QObject* parent = nullptr,
                          int decimals = 2);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    double m_Step;
    double m_Minimum;
    double m_Maximum;
    // Limits the stored precision too: with 2, a value of 1.234 opens as 1.23, and committing
    // writes 1.23.
    int m_Decimals;
};
