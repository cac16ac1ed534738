#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/packages/lak/ZModflowLAKPackage.h"

#include <QList>
#include <QMap>
#include <QString>

class IntegerRecordTable;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class XPropertyTableWidget;

// The lake package (LAK3): the number of lakes and the solution settings, the three lake values
// of the model's current cell, one row per lake with its values of the current stress period,
// the multiple-lake systems and the gages' units and OUTTYPE an imported gage file gives. The package changes only when the dialog is accepted; the caller
// then takes the cell values.
class ModflowLAKDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    enum LakeColumn {
        LakeNumber, Stage, Gage, ObservationPoint, Weight, Precipitation, Evaporation, Runoff, Withdrawal,
        MinimumStage, MaximumStage, Concentrations, ConcentrationData, LakeColumnCount
    };
    static constexpr int kTableStateVersion = 5;

    // cellValues: the current cell's lake number, lakebed leakance and PEST parameter number. The
    // dialog shows the settings of lakes and takes the current cell, the units, the observation
    // points and the species from its model; a package without a model shows the defaults.
    ModflowLAKDialog(ZModflowLAKPackage* lakes, const QList<double>& cellValues, QWidget* parent,
                     const QString& settingsFile);

    // The package's cell editor: the dialog over the main window; on OK the values become the
    // dialog's cell values.
    static bool edit(ZModflowLAKPackage& lakes, ZModflowLAKPackage::EditRequest& request, QWidget* parent);

    // Lake number, leakance (0 when not a number) and parameter number as the editors show them.
    QList<double> GetCellValues() const;

    virtual bool CheckInputData();

    QTabWidget* tabWidget = nullptr;
    QWidget* tab = nullptr;
    QWidget* tab_2 = nullptr;
    QGroupBox* groupBox_6 = nullptr;
    QLabel* labelNLAKES = nullptr;
    QSpinBox* sbNLAKES = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLabel* labelLKARR = nullptr;
    QSpinBox* sbLakeNumber = nullptr;
    QLabel* labelBDLKNC = nullptr;
    QLineEdit* leLeakance = nullptr;
    QLabel* labelPN = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QGroupBox* groupBox = nullptr;
    XPropertyTableWidget* lakeTable = nullptr;
    QLabel* label = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QLabel* labelTHETA = nullptr;
    QDoubleSpinBox* sbTheta = nullptr;
    QLabel* LabelNSSITR = nullptr;
    QSpinBox* sbNSSITR = nullptr;
    QLabel* LabelSSCNCR = nullptr;
    QLineEdit* leSSCNCR = nullptr;
    QLabel* LabelNSSITR_3 = nullptr;
    QLineEdit* leSurfDepth = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QLabel* labelNSLMS = nullptr;
    QSpinBox* sbNSLMS = nullptr;
    XPropertyTableWidget* MultiLakeSystemTable = nullptr;
    QLabel* label_2 = nullptr;
    IntegerRecordTable* gageTable = nullptr;  // lake, unit, OUTTYPE (-1: not given)
    QPushButton* pbAddGage = nullptr;
    QPushButton* pbRemoveGage = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    virtual void SaveInputData();
    void nLakesChangedSlot();
    void UpdateMultiLakeSystemTable();
    void LakeTableCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void EditSublakeSlot(int row, int column);
    void ValueChanged(int row, int column);

protected:
    // The concentration dialog on a lake's map; false when cancelled. Virtual for the tests.
    virtual bool editConcentrations(QMap<int, QList<double>>& concentrations);
    // The multiple-lake dialog on a system; false when cancelled.
    virtual bool editSublakes(QList<ZLAKSubLake>& system);

private:
    void buildForm();
    void buildParametersTab();
    void buildOptionsTab();
    QWidget* gageGroup();
    void showGageOutputs();
    void storeGageOutputs();
    void setUpLakeTable();
    void setUpSystemTable();
    void LoadInputData();
    bool CheckLeakance();
    bool CheckConvergenceCriterion();
    bool CheckSurfaceDepth();
    bool CheckLakeTable();
    void refuseField(QLineEdit* field, const QString& message);
    void fillLakeRow(int row, const ZModflowLAKLake& lake, bool steady);
    void setLakeNumberCell(int row, int column, double value, bool editable);
    void setConcentrationCell(int row, const QMap<int, QList<double>>& concentrations);
    void fillSystemRow(int row, const QList<ZLAKSubLake>& system);
    // The message for a lake cell's text; empty when it passes or the column is not checked.
    QString lakeCellProblem(int row, int column) const;
    // The cell's number: the value it was given while its text is unchanged, else the text read.
    double lakeCellValue(int row, int column) const;
    void connectLakeTable(bool on);

    ZModflowLAKPackage* m_package = nullptr;  // null for a package without a model
    QList<double> m_CellValues;
    QMap<QString, QString> m_ObservationPoints;
    ZModflowLAKPackage::SublakeSystems m_SublakeSystems;
    // The settings as shown, so that an untouched field keeps the package's exact value.
    double m_shownTheta = 0.0;
    QString m_shownSscncr;
    QString m_shownSurfdep;
    bool m_restoring = false;
};
