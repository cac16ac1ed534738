/*
 * Builds the surface-runoff dialog from four static row lists and stores its choices at OK. A tab
 * is created from one list, and the same list goes to the base-class helpers that place its
 * buttons, update its marks and handle its edits, so table and list must stay paired. The
 * constructor creates the tabs, fills them through InitTables() and connects the controls last.
 * The module, the depression flag and the area option stay in the widgets until accept() hands
 * them to m_settings, which may be null.
 */
#include "gui/gsflow/SurfaceRunoffDialog.h"

#include "core/app/XEnum.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/gsflow/GsflowSettings.h"

#include <QCheckBox>

#include <algorithm>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

namespace {

using RunoffEditor = PrmsModuleChoiceDialog::Editor;
using RunoffRows = PrmsModuleChoiceDialog::EditedRows;

// Indexes into tabWidget, in the order of the addRowsTab() calls in the constructor. DepressionTab
// is 1 because that table is added second; with the calls swapped, setTabEnabled() would act on
// another tab.
enum RunoffTab { CommonTab, DepressionTab, CareaTab, SmidxTab };
// Position of the area option in depressionRows(), where it must stay the first entry:
// placeAreaOption() puts the combo box in this row and accept() reads it back from there.
constexpr int AreaOptionRow = 0;

// Rows of the common tab. An entry gives name, label with unit, data type, description, tool tip
// and help text, then the editor kind with its lower and upper limit: carea_max is a real number
// from 0 to 1.
const RunoffRows& commonRunoffRows()
{
    // Built at the first call and returned by reference from then on, so the handlers can ask for
    // the list at each cell change without making the strings again.
    static const RunoffRows rows = {
        {{QStringLiteral("carea_max"), QStringLiteral("carea_max [-]"), XEnum::MDT_GSFLOW_carea_max,
          QStringLiteral("Maximum possible area contributing to surface runoff expressed as a portion of the HRU area. Unit = [-]"),
          QStringLiteral("Maximum possible area contributing to surface runoff \nexpressed as a portion of the HRU area. \nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 0.0, 1.0, {}},
        {{QStringLiteral("hru_percent_imperv"), QStringLiteral("hru_percent_imperv [-]"), XEnum::MDT_GSFLOW_hru_percent_imperv,
          QStringLiteral("Fraction of each HRU area that is impervious. Unit = [-]"),
          QStringLiteral("Fraction of each HRU area that is impervious.\nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 0.0, 0.999, {}},
        {{QStringLiteral("imperv_stor_max"), QStringLiteral("imperv_stor_max [inches]"), XEnum::MDT_GSFLOW_imperv_stor_max,
          QStringLiteral("Maximum impervious area retention storage for each HRU. Unit = [inches]"),
          QStringLiteral("Maximum impervious area retention storage for each HRU.\nUnit = [inches]"),
          QString()},
         RunoffEditor::Real, 0.0, 0.5, {}},
        {{QStringLiteral("snowinfil_max"), QStringLiteral("snowinfil_max [inches/day]"), XEnum::MDT_GSFLOW_snowinfil_max,
          QStringLiteral("Maximum snow infiltration per day for each HRU. Unit = [inches/day]"),
          QStringLiteral("Maximum snow infiltration per day for each HRU.\nUnit = [inches/day]"),
          QString()},
         RunoffEditor::Real, 0.0, 20.0, {}},
    };
    return rows;
}

// Rows of the depression tab. The first is a settings value, not an array: it has -1 where the
// others name a data type, and its 0.0 limits play no part, since the row gets a combo box.
const RunoffRows& depressionRows()
{
    // New entries go below the first one. Some lower limits lie above zero, so 0 is out of range
    // there: dprst_seep_rate_open runs from 0.0001 to 0.1, while dprst_frac_open may be 0.
    static const RunoffRows rows = {
        {{QStringLiteral("area option"), QStringLiteral("dpsrt_area_option"), -1,
          QStringLiteral("This option determines how the surface depress areas are defined."), QString(), QString()},
         RunoffEditor::Real, 0.0, 0.0, {}},
        {{QStringLiteral("dprst_area"), QStringLiteral("dprst_area [acres]"), XEnum::MDT_GSFLOW_dprst_area,
          QStringLiteral("Aggregate sum of surface-depression storage areas of each HRU. Unit = [acres]"),
          QStringLiteral("Aggregate sum of surface-depression storage areas of \neach HRU (recommend that dprst_frac_hru be used \ninstead of dprst_area).\nUnit = [acres]"),
          QStringLiteral("Aggregate sum of surface-depression storage areas of each HRU (recommend that dprst_frac_hru be used instead of dprst_area). Unit = [acres]")},
         RunoffEditor::Real, 0.0, 1000000000.0, {}},
        {{QStringLiteral("dprst_frac_hru"), QStringLiteral("dprst_frac_hru [-]"), XEnum::MDT_GSFLOW_dprst_frac_hru,
          QStringLiteral("Fraction of each HRU area that has surface depressions. Unit = [-]"),
          QString(),
          QString()},
         RunoffEditor::Real, 0.0, 0.999, {}},
        {{QStringLiteral("dprst_depth_avg"), QStringLiteral("dprst_depth_avg [inches]"), XEnum::MDT_GSFLOW_dprst_depth_avg,
          QStringLiteral("Average depth of storage depressions at maximum storage capacity. Unit = [inches]"),
          QStringLiteral("Average depth of storage depressions at \nmaximum storage capacity.\nUnit = [inches]"),
          QString()},
         RunoffEditor::Real, 0.0, 500.0, {}},
        {{QStringLiteral("dprst_et_coef"), QStringLiteral("dprst_et_coef [-]"), XEnum::MDT_GSFLOW_dprst_et_coef,
          QStringLiteral("Fraction of unsatisfied potential evapotranspiration to apply to surface-depression storage. Unit = [-]"),
          QStringLiteral("Fraction of unsatisfied potential evapotranspiration to \napply to surface-depression storage.\nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 0.0, 1.0, {}},
        {{QStringLiteral("dprst_flow_coef"), QStringLiteral("dprst_flow_coef [1/day]"), XEnum::MDT_GSFLOW_dprst_flow_coef,
          QStringLiteral("Coefficient in linear flow routing equation for open surface depressions for each HRU. Unit = [1/day] "),
          QStringLiteral("Coefficient in linear flow routing equation for \nopen surface depressions for each HRU. \nUnit = [1/day] "),
          QString()},
         RunoffEditor::Real, 1e-05, 0.5, {}},
        {{QStringLiteral("dprst_frac_init"), QStringLiteral("dprst_frac_init [-]"), XEnum::MDT_GSFLOW_dprst_frac_init,
          QStringLiteral("Fraction of maximum surface-depression storage that contains water at the start of a simulation. Unit = [-]"),
          QStringLiteral("Fraction of maximum surface-depression storage that \ncontains water at the start of a simulation. \nUnit = [-]\n"),
          QString()},
         RunoffEditor::Real, 0.0, 0.5, {}},
        {{QStringLiteral("dprst_frac_open"), QStringLiteral("dprst_frac_open [-]"), XEnum::MDT_GSFLOW_dprst_frac_open,
          QStringLiteral("Fraction of open surface-depression storage area within an HRU that can generate surface runoff as a function of storage volume. Unit = [-]"),
          QStringLiteral("Fraction of open surface-depression storage area \nwithin an HRU that can generate surface runoff \nas a function of storage volume. \nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 0.0, 1.0, {}},
        {{QStringLiteral("dprst_seep_rate_clos"), QStringLiteral("dprst_seep_rate_clos [1/day]"), XEnum::MDT_GSFLOW_dprst_seep_rate_clos,
          QStringLiteral("Coefficient used in linear seepage flow equation for closed surface depressions for each HRU. Unit = [1/day]"),
          QStringLiteral("Coefficient used in linear seepage flow equation for \nclosed surface depressions for each HRU. \nUnit = [1/day]"),
          QString()},
         RunoffEditor::Real, 0.0001, 0.1, {}},
        {{QStringLiteral("dprst_seep_rate_open"), QStringLiteral("dprst_seep_rate_open [1/day]"), XEnum::MDT_GSFLOW_dprst_seep_rate_open,
          QStringLiteral("Coefficient used in linear seepage flow equation for open surface depressions for each HRU. Unit = [1/day]"),
          QStringLiteral("Coefficient used in linear seepage flow equation for \nopen surface depressions for each HRU. \nUnit = [1/day]"),
          QString()},
         RunoffEditor::Real, 0.0001, 0.1, {}},
        {{QStringLiteral("op_flow_thres"), QStringLiteral("op_flow_thres [-]"), XEnum::MDT_GSFLOW_op_flow_thres,
          QStringLiteral("Fraction of open depression storage above which surface runoff occurs; any water above maximum open storage capacity spills as surface runoff. Unit = [-]"),
          QStringLiteral("Fraction of open depression storage above which \nsurface runoff occurs; any water above maximum \nopen storage capacity spills as surface runoff. \nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 0.01, 1.0, {}},
        {{QStringLiteral("sro_to_dprst_imperv"), QStringLiteral("sro_to_dprst_imperv [-]"), XEnum::MDT_GSFLOW_sro_to_dprst_imperv,
          QStringLiteral("Fraction of impervious surface runoff that flows into surface-depression storage; the remainder flows to a stream network for each HRU. Unit = [-]"),
          QStringLiteral("Fraction of impervious surface runoff that flows \ninto surface-depression storage; the remainder \nflows to a stream network for each HRU. \nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 0.0, 1.0, {}},
        {{QStringLiteral("sro_to_dprst"), QStringLiteral("sro_to_dprst [-]"), XEnum::MDT_GSFLOW_sro_to_dprst,
          QStringLiteral("Fraction of pervious surface runoff that flows into surface-depression storage; the remainder flows to a stream network for each HRU. Unit = [-]"),
          QStringLiteral("Fraction of pervious surface runoff that flows \ninto surface-depression storage; the remainder \nflows to a stream network for each HRU. \nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 0.0, 1.0, {}},
        {{QStringLiteral("va_clos_exp"), QStringLiteral("va_clos_exp [-]"), XEnum::MDT_GSFLOW_va_clos_exp,
          QStringLiteral("Coefficient in the exponential equation relating maximum surface area to the fraction that closed depressions are full to compute current surface area for each HRU; 0.001 is an approximate rectangle; 1.0 is a triangle. Unit = [-]"),
          QStringLiteral("Coefficient in the exponential equation relating maximum \nsurface area to the fraction that closed depressions are \nfull to compute current surface area for each HRU; \n0.001 is an approximate rectangle; 1.0 is a triangle. \nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 1e-05, 10.0, {}},
        {{QStringLiteral("va_open_exp"), QStringLiteral("va_open_exp [-]"), XEnum::MDT_GSFLOW_va_open_exp,
          QStringLiteral("Coefficient in the exponential equation relating maximum surface area to the fraction that open depressions are full to compute current surface area for each HRU; 0.001 is an approximate rectangle; 1.0 is a triangle. Unit = [-]"),
          QStringLiteral("Coefficient in the exponential equation relating maximum \nsurface area to the fraction that open depressions are \nfull to compute current surface area for each HRU; \n0.001 is an approximate rectangle; 1.0 is a triangle. \nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 1e-05, 10.0, {}},
    };
    return rows;
}

// The row that srunoff_carea needs beyond the common ones. Its counterpart carea_max is in
// commonRunoffRows(), with the same range of 0 to 1.
const RunoffRows& careaRows()
{
    static const RunoffRows rows = {
        {{QStringLiteral("carea_min"), QStringLiteral("carea_min [-]"), XEnum::MDT_GSFLOW_carea_min,
          QStringLiteral("Minimum possible area contributing to surface runoff expressed as a portion of the area for each HRU. Unit = [-]"),
          QStringLiteral("Minimum possible area contributing to surface runoff \nexpressed as a portion of the area for each HRU. \nUnit = [-]"),
          QString()},
         RunoffEditor::Real, 0.0, 1.0, {}},
    };
    return rows;
}

// Coefficient and exponent for srunoff_smidx, both limited to 0 to 1.
const RunoffRows& smidxRows()
{
    static const RunoffRows rows = {
        {{QStringLiteral("smidx_coef"), QStringLiteral("smidx_coef [-]"), XEnum::MDT_GSFLOW_smidx_coef,
          QStringLiteral("Coefficient in non-linear contributing area algorithm for each HRU. Unit = [-]"),
          QStringLiteral("Coefficient in non-linear contributing \narea algorithm for each HRU. \nUnit = [-]\n"),
          QString()},
         RunoffEditor::Real, 0.0, 1.0, {}},
        {{QStringLiteral("smidx_exp"), QStringLiteral("smidx_exp [1/inch]"), XEnum::MDT_GSFLOW_smidx_exp,
          QStringLiteral("Exponent in non-linear contributing area algorithm for each HRU. Unit = 1/inches]"),
          QStringLiteral("Exponent in non-linear contributing \narea algorithm for each HRU. \nUnit = 1/inches]"),
          QString()},
         RunoffEditor::Real, 0.0, 1.0, {}},
    };
    return rows;
}
}  // namespace

// The position of a name in the module list is its number: 0 for srunoff_carea, 1 for
// srunoff_smidx. RunoffModule and the addRowsTab() calls use the same numbers, so reordering the
// names would change what a stored value means.
SurfaceRunoffDialog::SurfaceRunoffDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : PrmsModuleChoiceDialog(parent, model, std::move(settingsFile),
                             QStringLiteral("SurfaceRunoffDialog"), tr("Surface Runoff"),
                             QSize(793, 526), {QStringLiteral("srunoff_carea"), QStringLiteral("srunoff_smidx")})
{
    // Sits in the top row, not on the depression tab, so it can still be reached while that tab is
    // disabled.
    cbdprst_flag = new QCheckBox(tr("Calculate Surface Depression Storage (dprst_flag)"), this);
    cbdprst_flag->setObjectName(QStringLiteral("cbdprst_flag"));
    topRow->addWidget(cbdprst_flag);
    table = addRowsTab(tr("Common Parameters"), commonRunoffRows());
    table_surfaceDepression = addRowsTab(tr("Surface Depression Storage"), depressionRows());
    // The last argument is the module number the tab belongs to. The common and depression tabs
    // pass none, as they do not depend on the module.
    table_carea = addRowsTab(QStringLiteral("srunoff_carea"), careaRows(), 0);
    table_smidx = addRowsTab(QStringLiteral("srunoff_smidx"), smidxRows(), 1);
    table_surfaceDepression->setObjectName(QStringLiteral("table_surfaceDepression"));
    table_carea->setObjectName(QStringLiteral("table_carea"));
    table_smidx->setObjectName(QStringLiteral("table_smidx"));
    // setTabOrder() links one pair at a time, so two calls are needed to put the check box between
    // the module box and the tabs.
    setTabOrder(cbModule, cbdprst_flag);
    setTabOrder(cbdprst_flag, tabWidget);
    m_stateTable = table;
    keepTableState(table_carea, QStringLiteral("carea"));
    keepTableState(table_smidx, QStringLiteral("smidx"));
    restoreState();
    // Needs the tabs to exist and comes before the marks are updated. The module box and the check
    // box are connected further down, so setting them in here does not run the slots of this
    // dialog.
    InitTables();
    UpdateCommonMarks();
    UpdateSmidxMarks();
    UpdateCareaMarks();
    UpdateDepressionMarks();
    // Called directly because the module box is not connected yet, and the tabs still have to
    // follow the module that InitTables() has set.
    ModuleChanged();
    tabWidget->setCurrentIndex(CommonTab);
    connect(pbOK, &QPushButton::clicked, this, &SurfaceRunoffDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &SurfaceRunoffDialog::reject);
    connect(cbModule, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SurfaceRunoffDialog::ModuleChanged);
    connect(cbdprst_flag, &QCheckBox::stateChanged, this, &SurfaceRunoffDialog::dprst_flag_changed);
}

// Fills the widgets from the settings or, without settings, from defaults: module 0, depressions
// off and area option 1. It may run just once per dialog, because a second run would connect
// cellChanged again and handle an edit twice.
void SurfaceRunoffDialog::InitTables()
{
    const bool simulatesDepressions = m_settings && m_settings->dprst_flag;
    showModule(m_settings ? m_settings->RunoffModule : 0);
    placeRowButtons(table, commonRunoffRows());
    // Set here as well as in dprst_flag_changed(), because that slot is not connected yet and
    // setChecked() emits nothing when the state stays the same.
    tabWidget->setTabEnabled(DepressionTab, simulatesDepressions);
    cbdprst_flag->setChecked(simulatesDepressions);
    placeAreaOption();
    placeRowButtons(table_surfaceDepression, depressionRows());
    placeRowButtons(table_carea, careaRows());
    placeRowButtons(table_smidx, smidxRows());
    // Connected after the cells are filled: cellChanged is also emitted for items changed by code,
    // so an earlier connect could pass the filling to the handlers as user edits.
    connect(table, &QTableWidget::cellChanged, this, &SurfaceRunoffDialog::ValueChanged);
    connect(table_carea, &QTableWidget::cellChanged, this, &SurfaceRunoffDialog::Carea_ValueChanged);
    connect(table_smidx, &QTableWidget::cellChanged, this, &SurfaceRunoffDialog::Smidx_ValueChanged);
    connect(table_surfaceDepression, &QTableWidget::cellChanged, this, &SurfaceRunoffDialog::Depression_ValueChanged);
}

// Puts the choice between an area and a fraction of the HRU into column 1 of the first row. The
// description item in column 2 must exist already, so this runs after addRowsTab().
void SurfaceRunoffDialog::placeAreaOption()
{
    QTableWidgetItem* description = table_surfaceDepression->item(AreaOptionRow, 2);
    description->setToolTip(QString());
    description->setWhatsThis(QString());
    // The setting is the index in the list below: 0 is dprst_area and 1 is dprst_frac_hru, which
    // is also the default without settings.
    const int option = m_settings ? m_settings->dprst_area_option : 1;
    setCellComboBox(table_surfaceDepression, AreaOptionRow, 1, option,
                    {QStringLiteral("dprst_area"), QStringLiteral("dprst_frac_hru")},
                    tr("This option determines how the surface\ndepress areas are defined."));
}

// This and the three functions below keep a table with its own list, so callers cannot mix them
// up.
void SurfaceRunoffDialog::UpdateCommonMarks()
{
    updateMarks(table, commonRunoffRows());
}

void SurfaceRunoffDialog::UpdateSmidxMarks()
{
    updateMarks(table_smidx, smidxRows());
}

void SurfaceRunoffDialog::UpdateCareaMarks()
{
    updateMarks(table_carea, careaRows());
}

// Also run by dprst_flag_changed(), to bring the marks up to date when the flag is toggled.
void SurfaceRunoffDialog::UpdateDepressionMarks()
{
    updateMarks(table_surfaceDepression, depressionRows());
}

// The table row is the index in the list, so an edit in row 2 concerns imperv_stor_max.
void SurfaceRunoffDialog::ValueChanged(int row, int column)
{
    editRow(table, commonRunoffRows(), row, column);
}

// cellChanged carries a row and a column but no table, hence one slot per table: row 0 is
// carea_min here and carea_max on the common tab.
void SurfaceRunoffDialog::Carea_ValueChanged(int row, int column)
{
    editRow(table_carea, careaRows(), row, column);
}

void SurfaceRunoffDialog::Smidx_ValueChanged(int row, int column)
{
    editRow(table_smidx, smidxRows(), row, column);
}

void SurfaceRunoffDialog::Depression_ValueChanged(int row, int column)
{
    // The area option's row has no editor: its choice waits for OK.
    editRow(table_surfaceDepression, depressionRows(), row, column);
}

// Changes the widgets alone. The setting keeps its old value until accept(), so Cancel has no flag
// to undo. A disabled tab keeps its area option, and accept() stores that option too.
void SurfaceRunoffDialog::dprst_flag_changed()
{
    UpdateDepressionMarks();
    tabWidget->setTabEnabled(DepressionTab, cbdprst_flag->isChecked());
}

// Without settings there is nothing to store and no RunoffModule to pass on, so the call goes
// straight to PrmsModuleDialog::accept().
void SurfaceRunoffDialog::accept()
{
    if (!m_settings) {
        PrmsModuleDialog::accept();
        return;
    }
    m_settings->dprst_flag = cbdprst_flag->isChecked();
    // A combo box with no current item has index -1; max() turns that into 0, dprst_area, and
    // leaves 0 and 1 as they are.
    m_settings->dprst_area_option = std::max(0, getCellComboBoxIndex(table_surfaceDepression, AreaOptionRow, 1));
    acceptModule(m_settings->RunoffModule);
}
