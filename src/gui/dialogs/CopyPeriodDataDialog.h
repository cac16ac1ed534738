#pragma once

#include "gui/widgets/XDialog.h"

class QComboBox;
class QPushButton;
class ModelGrid;
class ZModflowPackage;

// "Copy Data" of the stress-period dialog: every stored row of the current package from a
// period that holds data to another period (CopyPeriodData), after a question when the target
// holds data. A copy that fails leaves the target as it was and the dialog open.
class CopyPeriodDataDialog : public XDialog
{
    Q_OBJECT

public:
    // The dialog over the package being edited (null: the dialog offers nothing) of the grid.
    CopyPeriodDataDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid& grid, QString settingsFile);

    QComboBox* cbFromPeriod = nullptr;
    QComboBox* cbToPeriod = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbClose = nullptr;

public slots:
    void accept() override;

private:
    ZModflowPackage* package() const { return m_package; }

    ZModflowPackage* m_package;
    const ModelGrid& m_grid;
};
