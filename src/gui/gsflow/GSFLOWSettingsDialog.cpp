/*
 * Edits the simulation-wide GSFLOW values in a table with one row per SettingsRow entry. The
 * constructor brings the period up to date and initTable copies the settings into cell editors;
 * from then on the edits live in the cells until accept calls storeValues, which reads them back
 * and stores the settings. m_settings points at the model's own settings rather than a copy, so
 * writing to it is left to storeValues. Two values need more than a plain copy: the cascade
 * tolerance is converted between acres and the shown area unit, and a changed elevation unit also
 * rescales the observation points.
 */
#include "gui/gsflow/GSFLOWSettingsDialog.h"

#include "core/app/UnitConversions.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/forms/ModelUnitText.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/model/ZFDModel.h"
#include "core/observations/ZObservation.h"

#include <QDateTimeEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace {

// The order must match the names list in initTable, which is indexed by these values.
// SettingsRowCount has to stay last, as it sizes the table and ends the loop over the names.
enum SettingsRow {
    ModelMode, StartTime, EndTime, CascadeFlag, CascadeFlg, CascadeTol, PrecipUnits, TempUnits, ElevUnits,
    RunoffUnits, OutletSta, Mxsziter, RadConv, RptDays, SettingsRowCount
};

// Shows the date without its time of day, which is why storeValues compares dates and not full
// date-times. The table is the editor's parent and so owns it.
QDateTimeEdit* dateEditor(QTableWidget* table, const QDateTime& value)
{
    auto* editor = new QDateTimeEdit(value, table);
    editor->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    editor->setTimeSpec(Qt::LocalTime);
    return editor;
}

// Gives an invalid QDateTime when the row's value cell holds no date editor.
QDateTime dateOf(QTableWidget* table, int row)
{
    auto* editor = qobject_cast<QDateTimeEdit*>(table->cellWidget(row, 1));
    return editor ? editor->dateTime() : QDateTime();
}

}  // namespace

GSFLOWSettingsDialog::GSFLOWSettingsDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : PrmsModuleDialog(parent, model, std::move(settingsFile),
                       QStringLiteral("GSFLOWSettingsDialog"), tr("GSFLOW Settings"), QSize(784, 800)),
      m_settings(gsflowData()->GetSettings())
{
    setWindowModality(Qt::WindowModal);
    table = addTableTab(tr("Simulation Options"), SettingsRowCount, {tr("Variable"), tr("Value"), tr("Description")});
    table->verticalHeader()->setMinimumSectionSize(26);
    // Each call places its second widget after its first, so the chain has to be built in this
    // order: OK, Cancel, table, tabs.
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, table);
    setTabOrder(table, tabWidget);
    m_stateTable = table;
    restoreState();
    // A period the person did not set shows the model's as it is now.
    gsflowData()->followModelPeriod();
    // Has to follow followModelPeriod, because it copies start_time and end_time into the editors.
    initTable();
    connect(pbOK, &QPushButton::clicked, this, &GSFLOWSettingsDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &GSFLOWSettingsDialog::reject);
}

// Fills the description cell and, if asked, its help. An empty toolTip falls back to the text
// itself, while What's This takes the text in either case.
void GSFLOWSettingsDialog::setDescription(int row, const QString& text, bool withHelp, const QString& toolTip)
{
    setCellText(table, row, 2, text);
    if (!withHelp)
        return;
    table->item(row, 2)->setToolTip(toolTip.isEmpty() ? text : toolTip);
    table->item(row, 2)->setWhatsThis(text);
}

void GSFLOWSettingsDialog::initTable()
{
    const GsflowSettings& s = *m_settings;
    const QStringList names{"model_mode", "start_time",  "end_time",     "cascade_flag", "cascade_flg",
                            "cascade_tol", "precip_units", "temp_units",  "elev_units",   "runoff_units",
                            "outlet_sta",  "mxsziter",     "rad_conv",    "rpt_days"};
    // The list must hold a name for each row, since at() does not accept an index past the end.
    for (int row = 0; row < SettingsRowCount; ++row)
        setCellText(table, row, 0, names.at(row));

    setCellComboBox(table, ModelMode, 1, s.ModelMode, {tr("GSFLOW")}, tr("Currently, only GSFLOW is supported."));
    setCellWidgetAndResizeRow(table, StartTime, 1, dateEditor(table, s.start_time));
    setCellWidgetAndResizeRow(table, EndTime, 1, dateEditor(table, s.end_time));
    setCellCheckItem(table, CascadeFlag, 1, s.cascade_flag);
    setCellComboBox(table, CascadeFlg, 1, s.cascade_flg, {tr("allow many to many"), tr("force one to one")});
    // Acres in one shown area unit. With a factor of 0.5, a stored 10 acres is shown as 20 and the
    // upper limit of 100000 acres as 200000; storeValues multiplies 20 by 0.5 to get 10 again. On
    // a model shown in acres the factor is 1.
    const double acres = cascadeAcresPerShownUnit();
    setCellDoubleSpinBox(table, CascadeTol, 1, s.cascade_tol / acres, 0.001, 100000.0 / acres, 3, QString(),
                         tr("Cascade area [%1] below which a cascade link is ignored.").arg(cascadeAreaUnit()), 10000);
    // For the unit rows the stored number is the position in the list, for example 0 for inch and
    // 1 for mm. Reordering the texts would change the meaning of settings already stored.
    setCellComboBox(table, PrecipUnits, 1, s.precip_units, {tr("inch"), tr("mm")});
    setCellComboBox(table, TempUnits, 1, s.temp_units, {tr("Fahrenheit"), tr("Celsius")});
    setCellComboBox(table, ElevUnits, 1, s.elev_units, {tr("foot"), tr("meter")});
    setCellComboBox(table, RunoffUnits, 1, s.runoff_units, {tr("cfs"), tr("cms")},
                    tr("cfs: cubic feet per second\ncms: cubic meter per second"));
    ZObservation* points = ZObservation::ofModel(m_model);
    // A model without observation points still gets a list, holding just the "None" entry under
    // its key.
    const QMap<QString, QString> runoffStations =
        points ? points->GetRunoffPoints(true) : QMap<QString, QString>{{ZObservation::kNoneKey, tr("None")}};
    // Here the stored value is a station key and not a list position, so the choice does not
    // depend on the order or number of stations.
    setCellComboBox(table, OutletSta, 1, s.outlet_sta, runoffStations);
    setCellSpinBox(table, Mxsziter, 1, s.mxsziter, 3, 50000, QString(),
                   tr("Maximum number of iterations for which \nsoil-zone states are computed."), 10);
    setCellDoubleSpinBox(table, RadConv, 1, s.rad_conv, 0.001, 100000.0, 3, QString(),
                         tr("Conversion factor to langleys for observed radiation."), 10000);
    // Shared by the value cell and the description cell of the same row.
    const QString reportTip = tr("Frequency that summary tables are written to the GSFLOW \nWater-Budget File "
                                 "(0=none; >0=frequency in days, e.g., \n1 = daily, 7=every 7th day)");
    setCellSpinBox(table, RptDays, 1, s.rpt_days, 0, 3650, QString(), reportTip, 1);

    setDescription(ModelMode, tr("Flag to indicate the simulation mode"), false);
    const QString follows = s.periodSet ? QString() : tr(" (follows the model until set)");
    const QString followTip = tr("Until set here, the period follows the model's stress periods:\nfor a coupled run "
                                 "MODFLOW's time zero over its transient periods.");
    // The tool tip explains how the period follows the model, so both date rows carry it just as
    // long as periodSet is false. Once the period is set, the added words and the help are gone.
    setDescription(StartTime, tr("Simulation start date of GSFLOW") + follows, !s.periodSet, followTip);
    setDescription(EndTime, tr("Simulation end date of GSFLOW") + follows, !s.periodSet, followTip);
    setDescription(CascadeFlag, tr("Flag to indicate if HRU cascades are computed."), false);
    setDescription(CascadeFlg, tr("Flag to indicate cascade type"), true);
    setDescription(CascadeTol, tr("Cascade area below which a cascade link is ignored. Unit = [%1]").arg(cascadeAreaUnit()),
                   true);
    setDescription(PrecipUnits, tr("The unit of all precipitation data"), false);
    setDescription(TempUnits, tr("The unit of all temperature data"), false);
    setDescription(ElevUnits, tr("The unit of altitude/elevation data"), false);
    setDescription(RunoffUnits, tr("The unit of measured streamflow data"), false);
    setDescription(OutletSta, tr("The measured streamflow station corresponding to the basin outlet"), true,
                   tr("The measured streamflow station corresponding to \nthe basin outlet"));
    setDescription(Mxsziter, tr("Maximum number of iterations for which soil-zone states are computed"), true,
                   tr("Maximum number of iterations for which \nsoil-zone states are computed"));
    setDescription(RadConv, tr("Conversion factor to langleys for observed radiation."), true);
    setDescription(RptDays,
                   tr("Frequency that summary tables are written to the GSFLOW Water-Budget File (0=none; "
                      ">0=frequency in days, e.g., 1 = daily, 7=every 7th day)"),
                   true, reportTip);
    formatParameterTable(table);
}

// Reads the cells back into the model's settings, then adjusts the observation points and stores.
// The order matters for the elevation unit and for the final store.
void GSFLOWSettingsDialog::storeValues()
{
    GsflowSettings& s = *m_settings;
    // Taken before elev_units is overwritten below; afterwards the unit in which the points'
    // elevations are expressed could no longer be told.
    const int formerElevationUnit = s.elev_units;
    s.ModelMode = getCellComboBoxIndex(table, ModelMode, 1);
    // Dates other than the model's period are the person's: the build checks them instead of
    // following the model.
    const GsflowSettings::Period model = s.modelPeriod();
    const QDateTime start = dateOf(table, StartTime), end = dateOf(table, EndTime);
    // One differing date is enough to set the whole period. If the model runs from 2000-01-01 to
    // 2005-12-31 and just the start is changed to 2001-01-01, both dates come from the editors.
    // Entering the model's two dates again clears the flag, and the period follows the model once
    // more.
    s.periodSet = start.date() != model.start.date() || end.date() != model.end.date();
    // An unset period takes the model's own date-times, so their time of day is kept exactly and
    // does not depend on the editor.
    s.start_time = s.periodSet ? start : model.start;
    s.end_time = s.periodSet ? end : model.end;
    s.cascade_flag = getCellCheckItem(table, CascadeFlag, 1) != 0;
    s.cascade_flg = getCellComboBoxIndex(table, CascadeFlg, 1);
    // Undoes the division made in initTable, so the setting is in acres whatever unit was shown.
    s.cascade_tol = getCellDoubleSpinBoxValue(table, CascadeTol, 1) * cascadeAcresPerShownUnit();
    s.precip_units = getCellComboBoxIndex(table, PrecipUnits, 1);
    s.temp_units = getCellComboBoxIndex(table, TempUnits, 1);
    s.elev_units = getCellComboBoxIndex(table, ElevUnits, 1);
    s.runoff_units = getCellComboBoxIndex(table, RunoffUnits, 1);
    s.outlet_sta = getCellComboBoxData(table, OutletSta, 1).toString();
    s.mxsziter = getCellSpinBoxValue(table, Mxsziter, 1);
    s.rad_conv = getCellDoubleSpinBoxValue(table, RadConv, 1);
    s.rpt_days = getCellSpinBoxValue(table, RptDays, 1);
    // Runs before storeSettings, so the points already match the new unit when the settings are
    // stored.
    rescaleElevations(formerElevationUnit, s.elev_units);
    storeSettings(s);
}

// Length unit 0 is the model in feet, the case in which the tolerance is shown in acres instead of
// the model's squared length unit.
bool GSFLOWSettingsDialog::cascadeAreaInAcres() const
{
    return gsflowData()->modelObject()->lengthUnit == 0;
}

// The one factor for both directions: initTable divides by it and storeValues multiplies. Using it
// in one place alone would change the tolerance with each OK.
double GSFLOWSettingsDialog::cascadeAcresPerShownUnit() const
{
    return cascadeAreaInAcres() ? 1.0 : GsflowData::acresPerSquareUnit(gsflowData()->modelObject()->lengthUnit);
}

QString GSFLOWSettingsDialog::cascadeAreaUnit() const
{
    return cascadeAreaInAcres() ? tr("acres") : ModelUnitText::of(gsflowData()->modelObject()).shown("L^2");
}

// Converts the stored elevations in place, so it must run once per change of unit. With a factor
// of 0.3048 for foot to meter, an elevation of 100 becomes 30.48.
void GSFLOWSettingsDialog::rescaleElevations(int fromUnit, int toUnit)
{
    ZObservation* points = ZObservation::ofModel(m_model);
    const double factor = lengthUnitFactor(fromUnit, toUnit);
    // A factor of 1 changes nothing, and a zero or negative one is no usable conversion. In both
    // cases, as without points, the elevations stay untouched.
    if (!points || factor == 1.0 || factor <= 0.0)
        return;
    for (ObservationPoint& point : points->points)
        point.elevation *= factor;
}

void GSFLOWSettingsDialog::accept()
{
    // The cells are read while the dialog is still open; the base then closes it.
    storeValues();
    PrmsModuleDialog::accept();
}
