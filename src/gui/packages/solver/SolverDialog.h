#pragma once

#include "gui/widgets/XDialog.h"

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class ZModflowSolverPackage;

// What the solver dialogs share: a column of group boxes with label and field rows, OK and Cancel,
// the check of the closure criteria, and the accept path that stores the fields, makes the
// package the model's selected solver and marks model and project modified.
class SolverDialog : public XDialog
{
    Q_OBJECT

public:
    SolverDialog(QWidget* parent, const QString& name, const QString& title, const QString& settingsFile);

    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    // The label of a field's row (null for a field without one).
    static QLabel* labelOfField(QWidget* field);

public slots:
    void accept() override;

protected:
    static constexpr int kLargestCount = 999999999;  // upper bound of the count fields

    // The package the dialog edits (null when the model has none: the form keeps its defaults).
    virtual ZModflowSolverPackage* package() const = 0;
    // Whether the fields may be stored; a refused field says why and takes the focus.
    virtual bool fieldsAcceptable() = 0;
    virtual void storeToPackage() = 0;

    QGroupBox* addGroup(const QString& title);
    QLabel* addRow(QGroupBox* group, const QString& label, QWidget* field);
    QSpinBox* addSpinBox(QGroupBox* group, const QString& label, const QString& name, int minimum, int maximum,
                         int step, int value);
    QDoubleSpinBox* addDoubleSpinBox(QGroupBox* group, const QString& label, const QString& name, int decimals,
                                     double minimum, double maximum, double step, double value);
    QLineEdit* addLineEdit(QGroupBox* group, const QString& label, const QString& name, const QString& text);
    QComboBox* addComboBox(QGroupBox* group, const QString& label, const QString& name, const QStringList& items);
    // Finishes the form: a stretch and the buttons below the groups.
    void finishForm();

    // A closure criterion's text must be a number greater than 0; else the message is shown and
    // the text selected.
    static bool isPositiveNumber(QLineEdit* field, const QString& message);
    // Criteria as the fields show them: 'G' with 12 significant digits.
    static QString criterionText(double value);

private:
    QVBoxLayout* m_groups = nullptr;
};
