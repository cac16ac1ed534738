#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/pest/PestParameter.h"

#include <QList>
#include <QStringList>

class ComboBoxDelegate;
class PestData;
class QAction;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QTabWidget;
class QTableWidget;
class XTableWidget;
class ProjectSession;

// The PEST settings of the active model: operation mode, solver and seven tables (parameters,
// parameter groups, prior information, regularisation, SVD, LSQR, control data). Cells are
// checked as they change; OK stores every table into the model's PEST set-up and saves it in the
// project. The parameter list is the one part that changes while the dialog is open (the search
// for parameters stores the table first); Cancel puts it back as it was at opening. It is handed
// the model's PEST set-up (null: the tables stay empty), the session whose project an edit
// changes (may be null) and the settings file it keeps its place and table layouts in.
class PestDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    // The layout of the tables' headers is kept only under this version.
    static constexpr int kTableStateVersion = 3;

    // Parameter table columns.
    enum ParameterColumn {
        ColumnName = 0, ColumnActive, ColumnDescription, ColumnValue, ColumnLowerBound, ColumnUpperBound,
        ColumnTransform, ColumnChangeLimit, ColumnGroup, ColumnTiedTo, ColumnScale, ColumnOffset
    };
    // Parameter group table columns.
    enum GroupColumn {
        GroupDescription = 0, GroupIncrementType, GroupIncrement, GroupIncrementLowerBound, GroupForceCentral,
        GroupIncrementMultiplier, GroupDerivativeMethod, GroupSplitThreshold, GroupSplitDifference, GroupSplitAction
    };
    // Rows of the variable tables whose values the editors cannot check themselves.
    enum { RowPhiAbandon = 29, RowWfInit = 3, RowWfMin = 4, RowWfMax = 5, RowEigThresh = 1, RowAtol = 0, RowBtol = 1 };

    PestDialog(QWidget* parent, PestData* pest, ProjectSession* session, QString settingsFile);
    ~PestDialog() override;

    // The "%1" format G with 6 significant digits of the number cells ("1E+30", "5E-07").
    static QString numberText(double value);

    QComboBox* cbMode = nullptr;
    QComboBox* cbSolver = nullptr;
    QTabWidget* tabs = nullptr;
    XTableWidget* ParameterTable = nullptr;
    QTableWidget* ParameterGroupTable = nullptr;
    QTableWidget* PriorInformationTable = nullptr;
    QTableWidget* RegularizationTable = nullptr;
    QTableWidget* SVDTable = nullptr;
    QTableWidget* LSQRTable = nullptr;
    QTableWidget* ControlDataTable = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    QAction* updateAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* cleanUpAction = nullptr;
    QAction* searchAction = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void ControlDataValueChanged(int row, int column);
    void ParameterValueChanged(int row, int column);
    void ParameterGroupValueChanged(int row, int column);
    void SVDValueChanged(int row, int column);
    void LSQRValueChanged(int row, int column);
    void RegularizationValueChanged(int row, int column);
    void PriorInformationValueChanged(int row, int column);
    void ParameterTableKeyPressed(QKeyEvent* event);
    void DeleteParameterClicked();
    void UpdateParametersSlot();
    void CleanUpSlot();
    void SearchParametersSlot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void buildMoreActionsMenu();

    // Filling (PestDialogTables.cpp); no check runs while the tables fill.
    void FillTables();
    void FillControlDataTable();
    void FillParameterTable();
    void FillParameterGroupTable();
    void FillPriorInformationTable();
    void FillRegularizationTable();
    void FillSVDTable();
    void FillLSQRTable();
    // Storing, run by OK; a value whose cell still shows the stored value keeps the stored value
    // (an editor with fewer decimals than the value would otherwise cut it).
    void StoreControlData();
    void StoreParameters();
    void StoreParameterGroups();
    // The equations as the table gives them; why one is not taken, the rest unstored, otherwise.
    QString StorePriorInformation();
    void StoreRegularizationData();
    void StoreSVDData();
    void StoreLSQRData();

    // Cell checks (PestDialogChecks.cpp).
    // An edit of the settings is a change of the project (of the model's session).
    void markSettingsEdited();
    // Shows the refusal and puts the stored value back into the cell as an editable text.
    void refuseCell(QTableWidget* table, int row, int column, const QString& message, const QString& storedText);
    void checkGroupChoices(int row, int column);
    void checkParameterNumber(int row, int column);
    // The stored record of the parameter table's row: found by its name, else at its position.
    const PestParameter* storedParameterOfRow(int row) const;

    // Parameter table actions (PestDialogActions.cpp).
    // "none", then the name of every row whose box is checked, top to bottom.
    QStringList activeParameterNamesInTable() const;
    void rebuildTiedChoices();
    // The PARTIED entries: "none", then the names given (shown in upper case).
    void setTiedChoices(const QStringList& activeNames);
    // Every tied row (but skipRow) whose PARTIED names no active row becomes untied.
    void untieOrphans(int skipRow);
    void setParameterRowHeights();

    // The session of the model item's tree; null without one.
    ProjectSession* m_session = nullptr;
    PestData* m_pest = nullptr;
    QList<PestParameter> m_parametersAtOpening;
    ComboBoxDelegate* m_tiedDelegate = nullptr;
    // While set, the check slots let a change pass unchecked: a check's own reset, or a refill.
    bool m_checksPaused = false;
};
