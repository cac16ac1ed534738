#pragma once

#include "gui/widgets/XDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ModelGrid;
class ZModflowPackage;

// "Modify Data": combines the cells of one variable of the current package whose values lie in
// a search range and whose centres lie in an area with one number (in the current layer or all
// layers, and for the boundary packages in the current period or all), through the package's
// ModifyData. The last operation, "None (display only)", only marks the cells found.
class ModifyDataDialog : public XDialog
{
    Q_OBJECT

public:
    // The dialog over the package the model edits (null: nothing is modified) at the grid's
    // current cell, layer, period and species.
    ModifyDataDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid* grid, QString settingsFile);

    QComboBox* cbParameter = nullptr;
    QLineEdit* leMin = nullptr;
    QLineEdit* leMax = nullptr;
    QCheckBox* cbAll = nullptr;
    QComboBox* cbArea = nullptr;
    QComboBox* cbLayer = nullptr;
    QLabel* labelPeriod = nullptr;
    QComboBox* cbPeriod = nullptr;
    QLineEdit* leValue = nullptr;
    QComboBox* cbManipulation = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void setValue(int index);
    void cbAllClicked(int state);

private:
    // A shown number: the text written into the box and the exact value behind it. While the
    // box still holds that text the exact value counts, so a value of more digits than the box
    // shows is found again.
    struct ShownNumber
    {
        QString text;
        double value = 0.0;
    };
    void buildForm();
    double numberOf(const QLineEdit* edit, const ShownNumber& shown) const;
    bool refuse(QLineEdit* edit, const QString& message);

    const ModelGrid* m_grid;
    ZModflowPackage* m_package = nullptr;
    ShownNumber m_shown;
};
