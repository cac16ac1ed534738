#pragma once

#include "gui/forms/ModelUnitText.h"
#include "gui/packages/areal/ArealFieldForm.h"
#include "core/packages/areal/ZModflowArealPackage.h"

#include <QList>
#include <QVector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class RecordFieldForms;

// The value rows of an areal package's cell dialog, built from the dialog's row forms into a
// grid, one row each: the words of the array's field (`words`: the label with its unit in
// `units`, and the tip over the label and the field), the field its array's kind asks for (a
// line edit for a real; a spin box from 1 to the model's layers for a layer indicator or another
// whole number, from 0 below the parameter limit for a parameter number) and its apply button,
// hidden until a shape is edited. A real is refused with its array's message when its text is
// no number. A form of an array the package does not have, or whose field has no words, throws
// std::logic_error.
class ArealDialogRows
{
public:
    using ArealArray = ZModflowArealPackage::ArealArray;

    ArealDialogRows(const QVector<ArealArray>& arrays, const QVector<ArealFieldForm>& forms, int layerCount,
                    QGridLayout* grid, const RecordFieldForms& words, const ModelUnitText& units);

    int count() const { return int(m_rows.size()); }
    QLabel* label(int row) const { return m_rows.at(row).label; }
    QLineEdit* lineEdit(int row) const { return m_rows.at(row).line; }  // null for a whole number
    QSpinBox* spinBox(int row) const { return m_rows.at(row).spin; }    // null for a real
    QPushButton* applyButton(int row) const { return m_rows.at(row).apply; }

    // Reals with 12 significant digits, whole numbers truncated; a missing value shows 0.
    void show(const QList<double>& values) const;
    // Each row's value (a real whose text is no number as 0).
    QList<double> values() const;
    double value(int row) const;
    // Whether the row's value may be taken: a whole number always, a real when its text is a
    // number; else the row's message over `parent` and the field selected with the focus.
    bool check(int row, QWidget* parent) const;
    // Every real in form order; only the first refusal is shown.
    bool checkAll(QWidget* parent) const;
    void showApplyButtons(bool visible) const;

private:
    struct Row
    {
        QLabel* label = nullptr;
        QLineEdit* line = nullptr;
        QSpinBox* spin = nullptr;
        QPushButton* apply = nullptr;
        QString message;
    };
    QVector<Row> m_rows;
};
