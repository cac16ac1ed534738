#pragma once

#include "gui/widgets/XDialog.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ModelGrid;
class ZModflowPackage;

// "Interpolate Data" of the stress-period dialog: fills the periods strictly between two
// periods that hold data with values linear in the simulation time at the periods' ends
// (InterpolatePeriods of the current package), with a progress bar of one step per stored array.
class InterpolateDataDialog : public XDialog
{
    Q_OBJECT

public:
    // The dialog over the package being edited (null: the dialog offers nothing) of the grid.
    InterpolateDataDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid& grid, QString settingsFile);

    QComboBox* cbFromPeriod = nullptr;
    QComboBox* cbToPeriod = nullptr;
    QLabel* progressLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbClose = nullptr;

public slots:
    void accept() override;
    void AdvanceProgress(int value);

private:
    ZModflowPackage* package() const { return m_package; }

    ZModflowPackage* m_package;
    const ModelGrid& m_grid;
};
