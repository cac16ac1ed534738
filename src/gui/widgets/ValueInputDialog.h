#pragma once

#include "gui/widgets/XDialog.h"

class QComboBox;
class QDoubleValidator;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZModflowAquiferProperty;

// Asks for one number for a cell-array object (the value of a polygon or of a polyline vertex,
// a value to reset an array with). The apply button hands a valid value to the object's cells
// at once, without storing it in the shape.
class ValueInputDialog : public XDialog
{
    Q_OBJECT
public:
    // settingsFile: where the dialog keeps its place (see XDialog).
    ValueInputDialog(QWidget* parent, ZModflowAquiferProperty* target, QString settingsFile);
    ~ValueInputDialog() override;

    void SetRange(double bottom, double top, double decimals);
    void ShowApplyButton(bool show);
    ZModflowAquiferProperty* target(int which = 0) const { return which == 0 ? m_pTarget : nullptr; }

    QGroupBox* groupBox;
    QLabel* label0;
    QLineEdit* le0;
    QPushButton* pbApply0;
    QLabel* labelNotes;
    QComboBox* comboBox;

signals:
    // A valid value to apply to the cells of target(which) inside the dialog's shape.
    void applyToCells(int which, double value);

public slots:
    void Apply0Clicked();
    void accept() override;

private:
    void setUp();
    void buildForm();
    bool checkValue();

    ZModflowAquiferProperty* m_pTarget;
    QDoubleValidator* m_pValidator;
};
