#pragma once

#include "gui/widgets/XDialog.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ModelGrid;
class ZModelTreeLink;
class ZModflowPackage;

// "Copy Data": one of the model's own arrays (grid elevations, IBOUND, ICBOUND, starting heads,
// aquifer properties, static sandboxes) combined into one variable of the current package,
// through its ApplySourceData: in an area, into the current layer or all layers, and for data
// stored per period into the current period or every period that holds data. The dialog
// closes only when the package reports success.
class CopyDataDialog : public XDialog
{
    Q_OBJECT

public:
    // The dialog over the package the model edits (null: nothing is copied) at the grid's current
    // cell, layer and period; the model's tree item shows the cell again after a copy.
    CopyDataDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid* grid, ZModelTreeLink* modelItem,
                   QString settingsFile);

    QComboBox* cbSourceParameter = nullptr;
    QLabel* labelSourceLayer = nullptr;
    QComboBox* cbSourceLayer = nullptr;
    QComboBox* cbDesinationParameter = nullptr;
    QLabel* labelDestinationLayer = nullptr;
    QComboBox* cbDestinationLayer = nullptr;
    QComboBox* cbArea = nullptr;
    QComboBox* cbPeriod = nullptr;
    QComboBox* cbManipulation = nullptr;
    QLabel* progressLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void SourceLayerChangedSlot(int index);

private:
    void buildForm();
    void fillSourceParameters();
    bool copyEveryPeriod(const QString& sourceKey, int sourceLayer, int code, int destinationMode, int field,
                         const QString& area);

    const ModelGrid* m_grid;
    ZModelTreeLink* m_modelItem;
    ZModflowPackage* m_package = nullptr;
};
