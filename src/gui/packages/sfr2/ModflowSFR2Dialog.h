#pragma once

#include "gui/forms/RecordInstanceNavigator.h"
#include "gui/widgets/XDialog.h"
#include "core/streams/ZModflowSFR2Cell.h"
#include "core/streams/ZModflowSFR2Segment.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include <QList>
#include <QMap>
#include <QString>

class IntegerRecordTable;
class ModelGrid;
class ProjectSession;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QVBoxLayout;
class RecordInstanceNavigator;
class SFR2OptionsTab;
class XMenu;
class XTableWidget;

// Edits the stream reaches of one cell, one instance at a time: the reach's time-independent
// values with the gage records an imported gage file gives it (place in the file, unit,
// OUTTYPE), its transport boundary type and concentrations of the loaded stress period, the
// period's segments and the package's options. It works on copies: OK stores the options and
// the segments into the package; the caller takes the reaches (getReaches). In reset mode it
// offers the scope of the reset instead of the instance navigation.
class ModflowSFR2Dialog : public XDialog, public RecordInstanceWidgets
{
    Q_OBJECT

public:
    // Rows of the reach table and of the stress-period table.
    enum ReachRow { ISEG = 0, IREACH, RCHLEN, SLOPE, STRTOP, STRTHICK, STRHC1, THTS, THTI, EPS, UHC, PN, GAGE,
                    OBSPT, WEIGHT, DISPCOEF, INITCONC, ReachRowCount };
    enum PeriodRow { Segments = 0, BoundaryType, Concentration, PeriodRowCount };

    // The package's reach editor: the dialog over the main window on the request's reaches (in
    // reset mode with the scope choice), its place kept in settingsFile; true after OK with the
    // request's results filled in.
    static bool edit(ZModflowSFR2Package& package, ZModflowSFR2Package::ReachEditRequest& request, QWidget* parent,
                     const QString& settingsFile);

    // reaches holds at least one reach (an empty list gets one new reach at the current cell); the
    // package's model gives the current cell, the grid, the units, the observation points and the
    // species (none of them for a package without a model).
    ModflowSFR2Dialog(ZModflowSFR2Package* package, QList<ZModflowSFR2Cell> reaches, QWidget* parent,
                      const QString& settingsFile);

    // Shows the reach at index; false, with nothing changed, past the last reach.
    bool ShowInstance(int index);
    // The reaches with a segment number above 0, their cell indices from their cell.
    QList<ZModflowSFR2Cell> getReaches() const;
    QList<ZModflowSFR2Segment> getSegments() const { return m_segments; }
    // 0 the current layer, 1 the entire model.
    int getApplyScope() const;
    void SetResetMode(bool on);
    int currentIndex() const;
    int reachCount() const { return m_reaches.size(); }

    void saveState() override;
    void restoreState() override;

    QTabWidget* tabWidget = nullptr;
    QSplitter* splitter = nullptr;
    XTableWidget* table = nullptr;   // the reach
    XTableWidget* table1 = nullptr;  // the stress period
    IntegerRecordTable* gageTable = nullptr;  // the shown reach's gage records
    QPushButton* pbAddGageRecord = nullptr;
    QPushButton* pbRemoveGageRecord = nullptr;
    SFR2OptionsTab* options = nullptr;
    QComboBox* cbISFROPT = nullptr;  // the options tab's
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    RecordInstanceNavigator* navigator = nullptr;

public slots:
    void SaveInputData();
    void ISFROPTChanged();
    void accept() override;
    void reject() override;
    void table_ValueChanged(int row, int column);
    void table1_ValueChanged(int row, int column);

private:
    void buildForm();
    QWidget* propertiesTab();
    QWidget* gageGroup();
    void addGageRecord();
    void showGageRecords(const ZModflowSFR2Cell& reach);
    QList<ZModflowSFR2Cell::GageRecord> shownGageRecords() const;
    void buildBottomRow(QVBoxLayout* layout);
    void connectTables(bool on);
    void showReach(int index);
    ZModflowSFR2Cell newReachAtCurrentCell() const;
    // The grid and the session of the package's model; null without a model.
    const ModelGrid* modelGrid() const;
    ProjectSession* modelSession() const;
    // The shown reach's stored value of a checked row, as a refused cell shows it again.
    QString storedText(int row) const;

    ZModflowSFR2Package* m_package = nullptr;
    QList<ZModflowSFR2Cell> m_reaches;
    QList<ZModflowSFR2Segment> m_segments;
    QMap<QString, QString> m_observationPoints;  // id -> name, "None" under "-999999999"
};
