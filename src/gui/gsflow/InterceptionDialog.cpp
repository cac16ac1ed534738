/*
 * Lists six interception parameters in one table and opens a per-HRU editor for the row the user
 * picks. The table is filled, given its buttons and marked from interceptionRows, and ValueChanged
 * uses the table row as an index into the same list, so the two must keep the same order. A change
 * in column 1 is the request to edit: ValueChanged then opens a choice list for the cover type or
 * a bounded real editor for the other rows, and refreshes the marks afterwards.
 */
#include "gui/gsflow/InterceptionDialog.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "gui/gsflow/HRUDataSimple.h"

#include <QMap>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace {

using InterceptionRow = PrmsModuleDialog::ParameterRow;

// Built on the first call and kept for the program's run, so the reference ValueChanged holds into
// it stays valid while an editor is open. A row added here gets the real editor with the range 0
// to 1 unless ValueChanged has a case for it.
const QList<InterceptionRow>& interceptionRows()
{
    static const QList<InterceptionRow> rows = {
        {QStringLiteral("cov_type"), QStringLiteral("cov_type [-]"), XEnum::MDT_GSFLOW_cov_type,
         QStringLiteral("Vegetation cover type for each HRU (0=bare soil; 1=grasses; 2=shrubs; 3=trees; "
                        "4=coniferous). Unit = [-]"),
         QStringLiteral("Vegetation cover type for each HRU (0=bare soil; \n1=grasses; 2=shrubs; 3=trees; "
                        "4=coniferous).\nUnit = [-]"),
         QString()},
        {QStringLiteral("covden_sum"), QStringLiteral("covden_sum [decimal fraction]"), XEnum::MDT_GSFLOW_covden_sum,
         QStringLiteral("Summer vegetation cover density for the major vegetation type in each HRU. Unit = [decimal "
                        "fraction]"),
         QStringLiteral("Summer vegetation cover density for the \nmajor vegetation type in each HRU.\nUnit = "
                        "[decimal fraction]"),
         QString()},
        {QStringLiteral("covden_win"), QStringLiteral("covden_win  [decimal fraction]"), XEnum::MDT_GSFLOW_covden_win,
         QStringLiteral("Winter vegetation cover density for the major vegetation type in each HRU. Unit = [decimal "
                        "fraction]"),
         QStringLiteral("Winter vegetation cover density for the \nmajor vegetation type in each HRU. \nUnit = "
                        "[decimal fraction]"),
         QString()},
        {QStringLiteral("snow_intcp"), QStringLiteral("snow_intcp [inches]"), XEnum::MDT_GSFLOW_snow_intcp,
         QStringLiteral("Snow interception storage capacity for the major vegetation type in each HRU. Unit = "
                        "[inches]"),
         QStringLiteral("Snow interception storage capacity for the \nmajor vegetation type in each HRU. \nUnit = "
                        "[inches]"),
         QString()},
        {QStringLiteral("srain_intcp"), QStringLiteral("srain_intcp [inches]"), XEnum::MDT_GSFLOW_srain_intcp,
         QStringLiteral("Summer rain interception storage capacity for the major vegetation type in each HRU"),
         QStringLiteral("Summer rain interception storage capacity for \nthe major vegetation type in each "
                        "HRU.\nUnit = [inches]"),
         QStringLiteral("Summer rain interception storage capacity for the major vegetation type in each HRU. Unit = "
                        "[inches]")},
        {QStringLiteral("wrain_intcp"), QStringLiteral("wrain_intcp [inches]"), XEnum::MDT_GSFLOW_wrain_intcp,
         QStringLiteral("Winter rain interception storage capacity for the major vegetation type in each HRU. Unit = "
                        "[inches]"),
         QStringLiteral("Winter rain interception storage capacity for \nthe major vegetation type in each HRU. "
                        "\nUnit = [inches]"),
         QString()},
    };
    return rows;
}

// The keys are the cover codes as text. QMap sorts them as strings, which is the numeric order
// only while the codes have one digit: "10" would come between "1" and "2".
QMap<QString, QString> coverTypes()
{
    return {{QStringLiteral("0"), InterceptionDialog::tr("bare soil")},
            {QStringLiteral("1"), InterceptionDialog::tr("grasses")},
            {QStringLiteral("2"), InterceptionDialog::tr("shrubs")},
            {QStringLiteral("3"), InterceptionDialog::tr("trees")},
            {QStringLiteral("4"), InterceptionDialog::tr("coniferous")}};
}

}  // namespace

InterceptionDialog::InterceptionDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : PrmsModuleDialog(parent, model, std::move(settingsFile),
                       QStringLiteral("InterceptionDialog"), tr("Interception"), QSize(728, 526))
{
    // The table must exist before the steps below, since initTable and updateRowMarks work on it.
    table = addParameterTab(tr("Common Parameters"), interceptionRows());
    m_stateTable = table;
    restoreState();
    initTable();
    updateRowMarks();
    connect(pbOK, &QPushButton::clicked, this, &InterceptionDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &InterceptionDialog::reject);
}

void InterceptionDialog::initTable()
{
    placeEditButtons(table, interceptionRows());
    // Connected after the buttons are placed, so cells set during that step do not open an editor.
    connect(table, &QTableWidget::cellChanged, this, &InterceptionDialog::ValueChanged);
}

void InterceptionDialog::updateRowMarks()
{
    // The class name is needed because the version without parameters hides the base class's.
    PrmsModuleDialog::updateRowMarks(table, interceptionRows());
}

void InterceptionDialog::ValueChanged(int row, int column)
{
    if (column != 1)
        return;
    markProjectModified();
    const QList<InterceptionRow>& rows = interceptionRows();
    if (row >= 0 && row < rows.size()) {
        const InterceptionRow& parameter = rows.at(row);
        const QString dataName = modelDataTypeName(parameter.dataType);
        const QStringList labels{tr("HRU Index"), parameter.name};
        // Column 2 must hold an item in the row, as its text becomes the editor's label.
        const QString labelText = table->item(row, 2)->text();
        HRUDataSimple editor(hruModel(), settingsFilePath());
        if (parameter.dataType == XEnum::MDT_GSFLOW_cov_type) {
            const int cover = int(GsflowParameterDefaults::of(parameter.dataType));
            editor.EditStationData(this, dataName, cover, coverTypes(), labels, labelText);
        } else {
            // Only the snow capacity may go up to 100; covden_sum, for example, is held to 0 to 1.
            const int maximum = parameter.dataType == XEnum::MDT_GSFLOW_snow_intcp ? 100 : 1;
            editor.EditRealData(this, dataName, GsflowParameterDefaults::of(parameter.dataType), {0, maximum}, labels,
                                labelText);
        }
    }
    // If this raises cellChanged again, the column test above ends that call, provided the marks
    // stay out of column 1.
    updateRowMarks();
}
