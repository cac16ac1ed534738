/*
 * Shows the snow parameters in one table of 18 rows. Rows 0 to 7 are basin-wide settings held in
 * spin boxes and copied into the settings object at OK; rows 8 to 17 carry "Edit..." buttons for
 * stored HRU data. A button's release arrives as cellChanged in column 1, and ValueChanged()
 * passes the row to openEditor(), which picks the editor. The row number ties the parts together:
 * the row list, the enum, the basin value array and the editor map must agree on it. The curve
 * count in the ndepl spin box also sets the limits of two editors before it is saved.
 */
#include "gui/gsflow/SnowComputationDialog.h"

#include "core/app/XEnum.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "gui/gsflow/HRUDataSimple.h"
#include "gui/gsflow/HRUMonthlyData.h"
#include "gui/gsflow/MxNData.h"
#include "gui/gsflow/PrmsParameterEditor.h"

#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace {

using SnowRow = PrmsModuleDialog::ParameterRow;
using SnowEditor = PrmsParameterEditor;

// Positions in snowRows(). Inserting or moving a row there means updating these numbers, the order
// of kBasinValues and the keys of plainEditors().
enum SnowRows { NdeplRow = 7, HruDeplcrvRow = 8, SnareaCurveRow = 9, TstormMoRow = 17 };

// Each curve has a value for every step of 0.1 from 0.0 to 1.0, both ends included, which makes
// 11.
constexpr int kCurveValues = 11;
// Upper limit of the ndepl spin box, and so also of the rows in the curve table and of the curve
// index an HRU can be given.
constexpr int kMaximumCurves = 1000;

const QList<SnowRow>& snowRows()
{
    // Built once and returned by reference, so it is cheap to ask for repeatedly. A data type of
    // -1 means the row gets no "Edit..." button and is passed over when stored data is marked
    // bold. The tool tips repeat the descriptions with line breaks to keep them narrow. Where the
    // last text is empty, the description also serves as What's This help; tstorm_mo supplies its
    // own.
    static const QList<SnowRow> rows = {
        {QStringLiteral("albset_rna"), QStringLiteral("albset_rna [decimal fraction]"), -1,
         QStringLiteral("Fraction of rain in a mixed precipitation event above which the snow albedo is not reset; "
                        "applied during the snowpack accumulation stage"),
         QStringLiteral("Fraction of rain in a mixed precipitation event above which the snow albedo \nis not reset; "
                        "applied during the snowpack accumulation stage"),
         QString()},
        {QStringLiteral("albset_rnm"), QStringLiteral("albset_rnm [decimal fraction]"), -1,
         QStringLiteral("Fraction of rain in a mixed precipitation event above which the snow albedo is not reset; "
                        "applied during the snowpack melt stage. Unit = [decimal fraction]"),
         QStringLiteral("Fraction of rain in a mixed precipitation event above \nwhich the snow albedo is not reset; "
                        "applied during \nthe snowpack melt stage. \nUnit = [decimal fraction]"),
         QString()},
        {QStringLiteral("albset_sna"), QStringLiteral("albset_sna [inches]"), -1,
         QStringLiteral("Minimum snowfall, in water equivalent, needed to reset snow albedo during the snowpack "
                        "accumulation stage. Unit = [inches]"),
         QStringLiteral("Minimum snowfall, in water equivalent, needed to reset \nsnow albedo during the snowpack "
                        "accumulation stage. \nUnit = [inches]"),
         QString()},
        {QStringLiteral("albset_snm"), QStringLiteral("albset_snm [inches]"), -1,
         QStringLiteral("Minimum snowfall, in water equivalent, needed to reset snow albedo during the snowpack melt "
                        "stage. Unit = [inches]"),
         QStringLiteral("Minimum snowfall, in water equivalent, needed to reset \nsnow albedo during the snowpack melt "
                        "stage. \nUnit = [inches]"),
         QString()},
        {QStringLiteral("den_init"), QStringLiteral("den_init [grams/cubic centimeters]"), -1,
         QStringLiteral("Initial density of new-fallen snow. Unit = [grams/cubic centimeters]"),
         QStringLiteral("Initial density of new-fallen snow. \nUnit = [grams/cubic centimeters]"), QString()},
        {QStringLiteral("den_max"), QStringLiteral("den_max [grams/cubic centimeters]"), -1,
         QStringLiteral("Average maximum snowpack density. Unit = [grams/cubic centimeters]"),
         QStringLiteral("Average maximum snowpack density. \nUnit = [grams/cubic centimeters]"), QString()},
        {QStringLiteral("settle_const"), QStringLiteral("settle_const [-]"), -1,
         QStringLiteral("Snowpack settlement time constant. Unit = [-]"),
         QStringLiteral("Snowpack settlement time constant.\nUnit = [-]"), QString()},
        {QStringLiteral("ndepl"), QStringLiteral("ndepl [-]"), -1,
         QStringLiteral("Number of snow-depletion curves. Unit = [-]"),
         QStringLiteral("Number of snow-depletion curves. \nUnit = [-]"), QString()},
        {QStringLiteral("hru_deplcrv"), QStringLiteral("hru_deplcrv [-]"), XEnum::MDT_GSFLOW_hru_deplcrv,
         QStringLiteral("Index number for the snowpack areal depletion curve associated with each HRU. Unit = [-]"),
         QStringLiteral(
             "Index number for the snowpack areal depletion \ncurve associated with each HRU. \nUnit = [-]\n"),
         QString()},
        {QStringLiteral("snarea_curve"), QStringLiteral("snarea_curve [decimal fraction]"),
         XEnum::MDT_GSFLOW_snarea_curve,
         QStringLiteral("Snow area depletion curve values, 11 values for each curve (0.0 to 1.0 in 0.1 increments). "
                        "Unit = [decimal fraction]"),
         QStringLiteral("Snow area depletion curve values, 11 values for \neach curve (0.0 to 1.0 in 0.1 increments). "
                        "\nUnit = [decimal fraction]"),
         QString()},
        {QStringLiteral("cecn_coef"), QStringLiteral("cecn_coef [calories per degree Celsius]"),
         XEnum::MDT_GSFLOW_cecn_coef,
         QStringLiteral("Monthly (January to December) convection condensation energy coefficient for each HRU. Unit = "
                        "[calories per degree Celsius]"),
         QStringLiteral("Monthly (January to December) convection condensation \nenergy coefficient for each HRU. "
                        "\nUnit = [calories per degree Celsius]"),
         QString()},
        {QStringLiteral("emis_noppt"), QStringLiteral("emis_noppt [decimal fraction]"), XEnum::MDT_GSFLOW_emis_noppt,
         QStringLiteral(
             "Average emissivity of air on days without precipitation for each HRU. Unit = [decimal fraction]"),
         QStringLiteral(
             "Average emissivity of air on days without \nprecipitation for each HRU. \nUnit = [decimal fraction]"),
         QString()},
        {QStringLiteral("freeh2o_cap"), QStringLiteral("freeh2o_cap [decimal fraction]"), XEnum::MDT_GSFLOW_freeh2o_cap,
         QStringLiteral("Free-water holding capacity of snowpack expressed as a decimal fraction of the frozen water "
                        "content of the snowpack (pk_ice) for each HRU. Unit = [decimal fraction]"),
         QStringLiteral("Free-water holding capacity of snowpack expressed as a decimal fraction \nof the frozen water "
                        "content of the snowpack (pk_ice) for each HRU.\nUnit = [decimal fraction]"),
         QString()},
        {QStringLiteral("melt_force"), QStringLiteral("melt_force [day of year]"), XEnum::MDT_GSFLOW_melt_force,
         QStringLiteral(
             "This parameter determines the latest day to force the initiation of melt season. Unit = [day of year]"),
         QStringLiteral("This parameter determines the latest \nday to force the initiation of melt season.\nUnit = "
                        "[day of year]"),
         QString()},
        {QStringLiteral("melt_look"), QStringLiteral("melt_look [day of year]"), XEnum::MDT_GSFLOW_melt_look,
         QStringLiteral(
             "This parameter determines the earliest day when the melt season can begin. Unit = [day of year]"),
         QStringLiteral(
             "This parameter determines the earliest day when the \nmelt season can begin. Unit = [day of year]"),
         QString()},
        {QStringLiteral("snarea_thresh"), QStringLiteral("snarea_thresh [inches]"), XEnum::MDT_GSFLOW_snarea_thresh,
         QStringLiteral("Maximum threshold snowpack water equivalent below which the snow-covered-area curve is "
                        "applied. Unit = [inches]"),
         QStringLiteral("Maximum threshold snowpack water equivalent below \nwhich the snow-covered-area curve is "
                        "applied.\nUnit = [inches]"),
         QString()},
        {QStringLiteral("snowpack_init"), QStringLiteral("snowpack_init [inches]"), XEnum::MDT_GSFLOW_snowpack_init,
         QStringLiteral("Storage of snowpack in each HRU at the beginning of a simulation. Unit = [inches]"),
         QStringLiteral("Storage of snowpack in each HRU at \nthe beginning of a simulation. \nUnit = [inches]"),
         QString()},
        {QStringLiteral("tstorm_mo"), QStringLiteral("tstorm_mo [-]"), XEnum::MDT_GSFLOW_tstorm_mo,
         QStringLiteral(
             "Monthly indicator for prevalent storm type (0=frontal storms; 1=convective storms) for each HRU"),
         QStringLiteral("Monthly indicator for prevalent storm type for each HRU.\n(0=frontal storms; 1=convective "
                        "storms) .\nUnit = [-]"),
         QStringLiteral("Monthly indicator for prevalent storm type for each HRU. (0=frontal storms; 1=convective "
                        "storms). Unit = [-]")},
    };
    return rows;
}

// A basin-wide value of the settings edited in a decimal spin box.
struct BasinValue
{
    // A pointer to member lets the same table entry be used to read the setting in initTable() and
    // to write it back in accept().
    double GsflowSettings::*field;
    double minimum;
    double maximum;
};

// The index of an entry is its table row: entry 5 is den_max, shown in row 5 with the range 0.1 to
// 0.8. A new entry must go in at the position of its row in snowRows().
const BasinValue kBasinValues[] = {
    {&GsflowSettings::albset_rna, 0.5, 1.0},    {&GsflowSettings::albset_rnm, 0.4, 1.0},
    {&GsflowSettings::albset_sna, 0.01, 1.0},   {&GsflowSettings::albset_snm, 0.1, 1.0},
    {&GsflowSettings::den_init, 0.01, 0.5},     {&GsflowSettings::den_max, 0.1, 0.8},
    {&GsflowSettings::settle_const, 0.01, 0.5},
};
// Comes to 7, the same as NdeplRow, so the loops over basin values stop just before the ndepl row.
constexpr int kBasinValueCount = int(sizeof(kBasinValues) / sizeof(kBasinValues[0]));

// The per-HRU and monthly rows that the shared editor rows cover, by row.
const QMap<int, PrmsParameterEditor>& plainEditors()
{
    // Keys are table rows. Rows 8, 9 and 17 are absent because openEditor() handles them itself,
    // with a curve count or a list of choices. Any other editable row needs an entry:
    // QMap::value() returns a default-constructed editor for a missing key, and its data type is
    // -1.
    static const QMap<int, PrmsParameterEditor> editors = {
        {10, SnowEditor::monthly(XEnum::MDT_GSFLOW_cecn_coef, 0.02, 20)},
        {11, SnowEditor::perHru(XEnum::MDT_GSFLOW_emis_noppt, 0.757, 1)},
        {12, SnowEditor::perHru(XEnum::MDT_GSFLOW_freeh2o_cap, 0.01, 0.2)},
        {13, SnowEditor::perHru(XEnum::MDT_GSFLOW_melt_force, 1, 366)},
        {14, SnowEditor::perHru(XEnum::MDT_GSFLOW_melt_look, 1, 366)},
        {15, SnowEditor::perHru(XEnum::MDT_GSFLOW_snarea_thresh, 0.0, 200.0)},
        {16, SnowEditor::perHru(XEnum::MDT_GSFLOW_snowpack_init, 0.0, 5000.0)},
    };
    return editors;
}

QMap<QString, QString> stormTypes()
{
    // Made anew on each call, so the texts follow the translator installed at that time. The keys
    // are the codes 0 and 1 named in the tstorm_mo description.
    return {{QStringLiteral("0"), SnowComputationDialog::tr("frontal storms")},
            {QStringLiteral("1"), SnowComputationDialog::tr("convective storms")}};
}

MxNData::CallerRows curveRows(int curves)
{
    // Key and shown text are both the curve number, counted from 1: three curves give rows "1",
    // "2" and "3". A count of 0 gives an empty list.
    MxNData::CallerRows rows;
    for (int curve = 1; curve <= curves; ++curve)
        rows << qMakePair(QString::number(curve), QString::number(curve));
    return rows;
}

QStringList curveColumnLabels()
{
    // Two leading labels for the row key and the curve number, then "1" to "11", 13 in all. The
    // value columns are headed by position, so column 1 belongs to 0.0 and column 11 to 1.0.
    QStringList labels{QStringLiteral("key"), SnowComputationDialog::tr("Curve #")};
    for (int value = 1; value <= kCurveValues; ++value)
        labels << QString::number(value);
    return labels;
}

}  // namespace

SnowComputationDialog::SnowComputationDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : PrmsModuleDialog(parent, model, std::move(settingsFile),
                       QStringLiteral("SnowComputationDialog"), tr("Snow Computation"), QSize(728, 622))
{
    // The order of these steps matters. The table has to exist before it becomes the state table,
    // that has to be set before restoreState(), and initTable() has to place the widgets and fetch
    // the settings before anything reads them.
    table = addParameterTab(tr("Common Parameters"), snowRows());
    m_stateTable = table;
    restoreState();
    initTable();
    // ValueChanged() is already connected here, but bold marks change column 0, which it ignores.
    updateRowMarks();
    connect(pbOK, &QPushButton::clicked, this, &SnowComputationDialog::accept);
    // Cancel leaves the spin box values uncopied, so the settings keep their old numbers. Data
    // stored by an editor's own OK is not taken back.
    connect(pbCancel, &QPushButton::clicked, this, &SnowComputationDialog::reject);
}

void SnowComputationDialog::initTable()
{
    // The dialog has to be opened with a model, because gsflowData() returns null without one. The
    // pointer is kept for the dialog's lifetime and written through in accept().
    m_settings = gsflowData()->GetSettings();
    for (int row = 0; row < kBasinValueCount; ++row) {
        const BasinValue& value = kBasinValues[row];
        setCellDoubleSpinBox(table, row, 1, m_settings->*value.field, value.minimum, value.maximum, 3);
    }
    setCellSpinBox(table, NdeplRow, 1, int(m_settings->ndepl), 1, kMaximumCurves);
    // Skips the rows of the spin boxes placed above, as their data type is -1, and then applies
    // the common table format.
    placeEditButtons(table, snowRows());
    QFont bold = table->font();
    bold.setBold(true);
    // Rows 0 to 7 are bold from the start: their values live in the settings, and updateRowMarks()
    // passes over rows without a data type.
    for (int row = 0; row <= NdeplRow; ++row)
        table->item(row, 0)->setFont(bold);
    // Connected last, so changes made while the table is being filled do not reach ValueChanged(),
    // where they could mark the project changed or open an editor.
    connect(table, &QTableWidget::cellChanged, this, &SnowComputationDialog::ValueChanged);
}

void SnowComputationDialog::updateRowMarks()
{
    // The class name is required: this function hides the base version of the same name, and an
    // unqualified call would not find it.
    PrmsModuleDialog::updateRowMarks(table, snowRows());
}

int SnowComputationDialog::curveCount() const
{
    // Reads the spin box, not the settings, so the editors follow a count that has not been saved
    // yet. After raising ndepl from 1 to 3, hru_deplcrv accepts 1 to 3 at once, before OK.
    return getCellSpinBoxValue(table, NdeplRow, 1);
}

void SnowComputationDialog::ValueChanged(int row, int column)
{
    // Ignores the name and description columns. This also ends the signals that updateRowMarks()
    // causes below by setting fonts in column 0.
    if (column != 1)
        return;
    markProjectModified();
    // Rows 0 to 7 have no editor; a change there marks the project and waits in the spin box until
    // OK. Rows 8 to 17 open theirs.
    if (row > NdeplRow && row < snowRows().size())
        openEditor(row);
    // Runs after the editor has closed, so a parameter that has just received its first stored
    // data turns bold right away.
    updateRowMarks();
}

void SnowComputationDialog::openEditor(int row)
{
    const SnowRow& parameter = snowRows().at(row);
    const QString dataName = modelDataTypeName(parameter.dataType);
    const QString label = editorLabel(table, row);
    // Meant for the editors that take a whole number; the cast drops any fraction. The curve table
    // works with real numbers and therefore asks for its default again without the cast.
    const int defaultValue = int(GsflowParameterDefaults::of(parameter.dataType, m_settings));
    switch (row) {
    case HruDeplcrvRow:
        // The upper bound is the current number of curves, so an HRU cannot be given the index of
        // a curve beyond it: with 5 curves the range is 1 to 5.
        HRUDataSimple(hruModel(), settingsFilePath()).EditIntegerData(this, dataName, defaultValue, {1, curveCount()},
                                               {tr("HRU Index"), parameter.name}, label);
        break;
    case SnareaCurveRow:
        // One row per curve and 11 value columns, so 3 curves give 33 values, each a fraction from
        // 0 to 1. The table is sized by the count shown in the ndepl spin box.
        MxNData(hruModel(), settingsFilePath()).EditRealData(this, dataName, curveRows(curveCount()),
                                      GsflowParameterDefaults::of(parameter.dataType, m_settings), {0.0, 1.0},
                                      curveColumnLabels(), label);
        break;
    case TstormMoRow:
        // Uses the station variant of the monthly editor because it takes a map of keys and texts;
        // here the choices are the two storm types.
        HRUMonthlyData(hruModel(), settingsFilePath()).EditStationData(this, dataName, defaultValue, stormTypes(), label);
        break;
    default:
        // Rows 10 to 16 need nothing beyond a data type and bounds, so the shared editor
        // description opens them and works out its own default.
        plainEditors().value(row).open(editorOpener(), parameter.name, label);
    }
}

void SnowComputationDialog::accept()
{
    // Up to this point the basin values exist just in the spin boxes. They and the curve count
    // must be copied before storeSettings(), which writes the settings object out.
    for (int row = 0; row < kBasinValueCount; ++row)
        m_settings->*kBasinValues[row].field = getCellDoubleSpinBoxValue(table, row, 1);
    m_settings->ndepl = curveCount();
    storeSettings(*m_settings);
    // The base version saves the window state and closes the dialog. It is reached even if
    // storeSettings() has reported a failed write.
    PrmsModuleDialog::accept();
}
