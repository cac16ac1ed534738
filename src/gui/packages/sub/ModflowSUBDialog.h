#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/packages/sub/ZModflowSUBPackage.h"

#include <QList>
#include <QMap>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class XPropertyTableWidget;

// The editor of the subsidence package: its settings, output control and the value of every
// interbed array of every system at the model's current cell. OK writes the settings into the
// package; the package takes the cell's values from GetCurrentCellValues. Without a SUB package
// in the package set the dialog has no widgets.
class ModflowSUBDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    // The output-control table's rows.
    enum OutputRow { SubsidenceRow, CompactionRow, DisplacementRow, BudgetRow, Isp1Row, Isp2Row, Its1Row, Its2Row,
                     OutputRowCount };

    ModflowSUBDialog(ModelPackageSet* packages, QWidget* parent, const QString& settingsFile);

    // Per no-delay row HC, Sfe, Sfv, Com, then per delay row RNB ... NZ; a text that is no
    // number gives 0.
    QList<double> GetCurrentCellValues() const;
    // The package's editor over the main window ("Reset - " before the title for Reset).
    static bool edit(ZModflowSUBPackage& package, ZModflowSUBPackage::EditRequest& request, QWidget* parent);
    // The message of a value cell's (simplified) text that fails its column's check; empty when
    // it passes. nmz bounds the material-zone numbers.
    static QString cellProblem(bool delay, int column, const QString& text, int nmz);

    bool LoadFromPackage();

    QTabWidget* tabWidget = nullptr;
    QGroupBox* gbNoDelay = nullptr;
    QGroupBox* gbDelay = nullptr;
    QSpinBox* sbNNDB = nullptr;
    QSpinBox* sbNDB = nullptr;
    QSpinBox* sbNN = nullptr;
    QSpinBox* sbNMZ = nullptr;
    QSpinBox* sbITMIN = nullptr;
    QDoubleSpinBox* dsbAC1 = nullptr;
    QDoubleSpinBox* dsbAC2 = nullptr;
    QPushButton* pbLN = nullptr;
    QPushButton* pbLDN = nullptr;
    QPushButton* pbMaterial = nullptr;
    XPropertyTableWidget* NoDelayTable = nullptr;
    XPropertyTableWidget* DelayTable = nullptr;
    XPropertyTableWidget* OCTable = nullptr;
    QLabel* labelCell = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

    // The working copies the sub-dialogs edit.
    QList<int> LN;
    QList<int> LDN;
    QMap<int, QList<double>> DP;

public slots:
    void accept() override;
    void reject() override;
    void NoDelayTableCellChanged(int row, int column, int previousRow, int previousColumn);
    void DelayTableCellChanged(int row, int column, int previousRow, int previousColumn);
    void UpdateNoDelayTable();
    void UpdateDelayTable();
    void LNClicked();
    void LDNClicked();
    void MaterialClicked();

private:
    void buildForm();
    QWidget* buildDataTab();
    QWidget* buildOptionsTab();
    XPropertyTableWidget* makeSystemTable(bool delay);
    XPropertyTableWidget* tableOf(bool delay) const { return delay ? DelayTable : NoDelayTable; }
    // Rows from `first` to the table's end filled with the package's values at the current cell;
    // where it has none 0, and for rows `added` by the count 1 for DZ and NZ.
    void fillRows(bool delay, int first, bool added);
    void resizeTable(bool delay, int rows);
    void connectChecks(bool delay, bool on);
    // The check of a cell left; false when it failed (the cell's saved text is back, and current).
    bool checkLeftCell(bool delay, int row, int column);
    void editLayers(QList<int>& layers, int systems);
    void writeSettings();

    ZModflowSUBPackage* m_package = nullptr;
};
