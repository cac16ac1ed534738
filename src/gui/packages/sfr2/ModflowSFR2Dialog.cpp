/*
 * Runs the modal editor for the stream reaches of one cell. The constructor copies the reaches and
 * the package's segments, builds the tabs, fills the options and shows reach 0. A navigator then
 * moves between reaches through the callbacks set in buildBottomRow, and SaveInputData carries the
 * shown tables back into the current reach. Changed cells are checked at once, and edit rows open
 * further dialogs on the copies. The signals of the reach and period tables are cut while code
 * fills them. On OK the package takes options and segments, and edit() returns the reaches through
 * its request.
 */
#include "gui/packages/sfr2/ModflowSFR2Dialog.h"

#include "gui/forms/IntegerRecordTable.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/values/ValueFunctions.h"
#include "gui/forms/RecordDialogFrame.h"
#include "gui/forms/RecordInstanceNavigator.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/PackageModelServices.h"
#include "core/model/ModelSessionLink.h"
#include "core/observations/ZObservation.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2OptionsTab.h"
#include "gui/packages/sfr2/SFR2SegmentDialog.h"
#include "gui/packages/sfr2/SFR2VariableTables.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The key of the "None" entry. QMap sorts its keys and '-' comes before digits and letters, so
// "None" stands ahead of ids that begin with either.
const char* const kNoObservationPoint = "-999999999";

// The rows must stay in the order of PeriodRow: table1_ValueChanged compares row numbers with that
// enum, and showReach picks the concentration tip by it.
QList<SFR2VariableRow> periodTableRows()
{
    return {{QObject::tr("Segments"), QObject::tr("Click [Edit...] to define segment properties."), {}},
            {QObject::tr("Boundary Type (ISFBCTYP)"),
             QObject::tr("This is the boundary type of the current reach associated with the SFT Package of "
                         "MT3D-USGS"),
             {}},
            {QObject::tr("Concentration"),
             QObject::tr("Click [Edit...] to enter the concentration values associated with the current reach. "
                         "Refer to the Gravale user guide for details."),
             QObject::tr("Click [Edit...] to enter the concentration values associated with the current reach.")}};
}

// The stream package of the package's model, whose tabular inflows the segment dialog edits.
ZModflowSFR2Package* modelStreamsOf(const ZModflowPackage* package)
{
    // Belonging to a model is checked first because the package set is only asked for its stream
    // package when there is one; otherwise the segment dialog is given null.
    return package && package->modelServices().belongsToModel()
               ? package->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2)
               : nullptr;
}

}  // namespace

bool ModflowSFR2Dialog::edit(ZModflowSFR2Package& package, ZModflowSFR2Package::ReachEditRequest& request,
                             QWidget* parent, const QString& settingsFile)
{
    ModflowSFR2Dialog dialog(&package, request.reaches, parent, settingsFile);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    // The prefix is added to the title the constructor has already set, so this has to follow
    // construction.
    if (request.reset) {
        dialog.setWindowTitle(tr("Reset - ") + dialog.windowTitle());
        dialog.SetResetMode(true);
    }
    // Cancel leaves the request as it came. After OK, accept() has already put options and
    // segments into the package; the request still needs the reaches, the segments and the scope,
    // read before the dialog goes out of scope.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.reaches = dialog.getReaches();
    request.segments = dialog.getSegments();
    request.scope = dialog.getApplyScope();
    return true;
}

ModflowSFR2Dialog::ModflowSFR2Dialog(ZModflowSFR2Package* package, QList<ZModflowSFR2Cell> reaches, QWidget* parent,
                                     const QString& settingsFile)
    : XDialog(parent, settingsFile), m_package(package), m_reaches(std::move(reaches))
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowSFR2Dialog");
    m_bSilentClose = true;
    // ShowInstance(0) below needs a reach to show, so an empty list gets one at the grid's current
    // cell.
    if (m_reaches.isEmpty())
        m_reaches.append(newReachAtCurrentCell());
    // A copy: the segment dialog changes m_segments, and the package sees the result only in
    // accept().
    if (m_package)
        m_segments = m_package->m_PeriodData.segment_data;
    if (ZModflowObservationSet* observations = m_package ? m_package->modelServices().observationSet() : nullptr)
        m_observationPoints = observations->observations()->GetRunoffPoints(true);
    m_observationPoints.insert(QString::fromLatin1(kNoObservationPoint), tr("None"));

    // The order matters from here on: the form must exist before the options are shown, and the
    // options before the first reach, because showReach sets cell states from the selected ISFROPT
    // entry.
    buildForm();
    if (m_package)
        options->showOptions(*m_package);
    ShowInstance(0);
    // The stress period is counted from 0 and titled from 1: a current period of 4 reads "Stress
    // Period 5". Without a model the title says 1.
    if (auto* group = qobject_cast<QGroupBox*>(table1->parentWidget()))
        group->setTitle(
            tr("Properties of Stress Period %1").arg((modelGrid() ? modelGrid()->currentStressPeriod : 0) + 1));
    // Needs the splitter made by buildForm and the settings group named at the top of the
    // constructor.
    restoreState();

    connect(pbOK, &QPushButton::clicked, this, &ModflowSFR2Dialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowSFR2Dialog::reject);
    // Connected after the options are filled, so filling them does not run the handler; showReach
    // has already applied the cell states once.
    connect(cbISFROPT, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowSFR2Dialog::ISFROPTChanged);
}

void ModflowSFR2Dialog::buildForm()
{
    setObjectName(QStringLiteral("ModflowSFR2Dialog"));
    setWindowTitle(tr("Streamflow-Routing Package (SFR2)"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(755, 859);

    tabWidget = new QTabWidget(this);
    tabWidget->addTab(propertiesTab(), tr("Properties"));
    tabWidget->setTabToolTip(0, tr("The geometry and physical properties of reaches\ndo not vary with time."));
    options = new SFR2OptionsTab(tabWidget);
    cbISFROPT = options->cbISFROPT;
    tabWidget->addTab(options, tr("Options"));
    tabWidget->setTabToolTip(1, tr("additional options"));
    tabWidget->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
    buildBottomRow(layout);
}

QWidget* ModflowSFR2Dialog::propertiesTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("tab_properties"));
    // Made before the groups because gageGroup() uses the member as the parent of its own group
    // box.
    splitter = new QSplitter(Qt::Vertical, tab);
    splitter->setObjectName(QStringLiteral("splitter"));

    auto* reachGroup = new QGroupBox(tr("Time-Independent Reach Properties"), splitter);
    table = new XTableWidget(reachGroup);
    table->setObjectName(QStringLiteral("table"));
    // A non-null grid also proves that m_package is set and belongs to a model, so the units can
    // be read without another check; otherwise default unit texts are used.
    const ModelUnitText units = modelGrid() ? ModelUnitText::of(m_package->modelServices().units()) : ModelUnitText();
    setVariableRows(table, sfr2FieldRows(SFR2Table::Reach, units));
    (new QVBoxLayout(reachGroup))->addWidget(table);

    auto* periodGroup = new QGroupBox(splitter);
    table1 = new XTableWidget(periodGroup);
    table1->setObjectName(QStringLiteral("table1"));
    setVariableRows(table1, periodTableRows());
    (new QVBoxLayout(periodGroup))->addWidget(table1);

    // QSplitter takes in a child widget as soon as it is created, which would put the period group
    // ahead of the gages. Adding a widget again moves it to the end, so these calls fix the order
    // as reach, gages, period.
    splitter->addWidget(reachGroup);
    splitter->addWidget(gageGroup());
    splitter->addWidget(periodGroup);
    (new QVBoxLayout(tab))->addWidget(splitter);
    return tab;
}

QWidget* ModflowSFR2Dialog::gageGroup()
{
    auto* group = new QGroupBox(tr("Gage Records of the Reach"), splitter);
    group->setToolTip(tr("The records an imported gage file gives the reach while GAGE is checked. A gage without "
                         "records writes to the program's stream gage file (unit %1, OUTTYPE 1).")
                          .arg(ZModflowGageSites::kStreamGageUnit));
    // The columns are read by position in addGageRecord and shownGageRecords: 0 the place, 1 the
    // unit, 2 OUTTYPE. A place starts at 1, while GageRecord::order starts at 0.
    gageTable = new IntegerRecordTable(
        {{tr("Place in the Gage File"), tr("The engine numbers the gages in the order of their records"), 1, 99999,
          QString(), false},
         {tr("Unit"), tr("The unit of the gage's file; a unit above 100 is written as one of the program's"), 1},
         {tr("OUTTYPE"), tr("What the engine writes: 0 time, stage, flow and concentration; 1 to 3 more of the reach's "
                            "terms; 4 every flow of the segment; 5 the unsaturated zone beneath the reach"),
          0, 8}},
        group);
    gageTable->setObjectName(QStringLiteral("gageTable"));
    pbAddGageRecord = new QPushButton(tr("Add Gage Record"), group);
    pbRemoveGageRecord = new QPushButton(tr("Remove Gage Record"), group);
    connect(pbAddGageRecord, &QPushButton::clicked, this, &ModflowSFR2Dialog::addGageRecord);
    gageTable->placeInGroup(group, pbAddGageRecord, pbRemoveGageRecord);
    return group;
}

// A new record comes after every record of the package and of the dialog's reaches, on the unit
// after the largest of theirs.
void ModflowSFR2Dialog::addGageRecord()
{
    // These starting values cover the case of no records at all: order -1 gives place 1, and unit
    // 0 leads to unit 80. If the largest order is 4 and the largest unit 82, the new record gets
    // place 6 and unit 83.
    int order = -1;
    int unit = 0;
    const auto take = [&](const ZModflowSFR2Cell& reach) {
        for (const ZModflowSFR2Cell::GageRecord& record : reach.gageRecords) {
            order = std::max(order, record.order);
            // Records on the shared stream gage unit do not raise the number here, so a new
            // record's unit is not counted on from that one.
            if (record.unit != ZModflowGageSites::kStreamGageUnit)
                unit = std::max(unit, record.unit);
        }
    };
    if (m_package)
        std::for_each(m_package->Reaches.cbegin(), m_package->Reaches.cend(), take);
    // The package's reaches do not yet have this dialog's edits, and m_reaches lacks what was
    // typed since the last save, so the copies and then the visible table are searched as well.
    std::for_each(m_reaches.cbegin(), m_reaches.cend(), take);
    for (const IntegerRecordTable::Record& record : gageTable->records()) {
        order = std::max(order, record.value(0) - 1);
        unit = std::max(unit, record.value(1));
    }
    // The order found counts from 0 and the column from 1, so the next place is order + 2.
    gageTable->appendRecord({order + 2, unit > 0 ? unit + 1 : 80, 1});
    gageTable->setCurrentCell(gageTable->rowCount() - 1, 1);
}

// Turns the stored 0-based order into the 1-based place of the table; shownGageRecords undoes it.
// Both must change together, or records would shift by one each time a reach is shown and saved.
void ModflowSFR2Dialog::showGageRecords(const ZModflowSFR2Cell& reach)
{
    QList<IntegerRecordTable::Record> records;
    for (const ZModflowSFR2Cell::GageRecord& record : reach.gageRecords)
        records << IntegerRecordTable::Record{record.order + 1, record.unit, record.outType};
    gageTable->setRecords(records);
}

QList<ZModflowSFR2Cell::GageRecord> ModflowSFR2Dialog::shownGageRecords() const
{
    QList<ZModflowSFR2Cell::GageRecord> records;
    for (const IntegerRecordTable::Record& record : gageTable->records())
        records.append({record.value(0) - 1, record.value(1), record.value(2)});
    return records;
}

void ModflowSFR2Dialog::buildBottomRow(QVBoxLayout* layout)
{
    // The navigator holds no reaches itself; it works on m_reaches through these callbacks. Save
    // ignores the index it is given, because SaveInputData asks the navigator for the current one.
    RecordInstanceNavigator::Instances instances;
    instances.count = [this] { return int(m_reaches.size()); };
    instances.show = [this](int index) { showReach(index); };
    instances.save = [this](int) { SaveInputData(); };
    instances.append = [this] { m_reaches.append(newReachAtCurrentCell()); };
    instances.remove = [this](int index) { m_reaches.removeAt(index); };
    instances.clear = [this] { m_reaches.clear(); };
    instances.cell = [this](int& layer, int& row, int& column) {
        const ModelGrid* grid = modelGrid();
        layer = grid ? grid->currentLayer : 0;
        row = grid ? grid->currentRow : 0;
        column = grid ? grid->currentColumn : 0;
    };
    navigator = new RecordInstanceNavigator(this, instances);
    // Copies the navigator's widget pointers into the dialog's own RecordInstanceWidgets part. The
    // label added next is one of them, so the assignment has to come first.
    RecordInstanceWidgets::operator=(*navigator);
    layout->addWidget(label);

    const RecordDialogFrame frame(this, true);
    pbOK = frame.pbOK;
    pbCancel = frame.pbCancel;
    layout->addLayout(navigator->buttonRow({pbOK, pbCancel}));
}

// Null stands for "no model" throughout the dialog, whether the package is missing or belongs to
// none; callers then fall back to zeros or default texts.
const ModelGrid* ModflowSFR2Dialog::modelGrid() const
{
    return m_package && m_package->modelServices().belongsToModel() ? &m_package->grid() : nullptr;
}

ProjectSession* ModflowSFR2Dialog::modelSession() const
{
    return modelGrid() ? m_package->sessionLink()->session() : nullptr;
}

ZModflowSFR2Cell ModflowSFR2Dialog::newReachAtCurrentCell() const
{
    ZModflowSFR2Cell reach;
    reach.m_id.clear();  // a located reach carries its own reach id only
    if (const ModelGrid* grid = modelGrid()) {
        reach.Layer = grid->currentLayer;
        reach.Row = grid->currentRow;
        reach.Column = grid->currentColumn;
    }
    return reach;
}

void ModflowSFR2Dialog::connectTables(bool on)
{
    // UniqueConnection keeps a repeated connect from running a handler twice for one change, which
    // matters because ISFROPTChanged and table_ValueChanged also reconnect the reach table by
    // themselves.
    if (on) {
        connect(table, &QTableWidget::cellChanged, this, &ModflowSFR2Dialog::table_ValueChanged, Qt::UniqueConnection);
        connect(table1, &QTableWidget::cellChanged, this, &ModflowSFR2Dialog::table1_ValueChanged,
                Qt::UniqueConnection);
    } else {
        disconnect(table, &QTableWidget::cellChanged, this, &ModflowSFR2Dialog::table_ValueChanged);
        disconnect(table1, &QTableWidget::cellChanged, this, &ModflowSFR2Dialog::table1_ValueChanged);
    }
}

bool ModflowSFR2Dialog::ShowInstance(int index)
{
    return navigator->show(index);
}

int ModflowSFR2Dialog::currentIndex() const
{
    return navigator->index();
}

void ModflowSFR2Dialog::showReach(int index)
{
    // Filling cells must not reach the handlers: they would mark the project as modified and, on
    // an edit row, open its editor.
    connectTables(false);
    const ZModflowSFR2Cell& r = m_reaches.at(index);
    showSFR2Fields(table, SFR2Table::Reach, r, m_observationPoints);
    showGageRecords(r);

    setCellEditButton(table1, Segments);
    // The list index is the stored type plus one, so -1 selects entry 0 and 2 selects entry 3.
    // SaveInputData subtracts the one again.
    setCellComboBox(table1, BoundaryType, 1, r.boundaryType + 1, sfr2BoundaryTypeNames());
    setCellEditButton(table1, Concentration, periodTableRows().at(Concentration).valueTip);

    formatVariableTable(table);
    formatVariableTable(table1);
    connectTables(true);
    // Comes last, since the cell states depend on ISFROPT and have to be applied to the freshly
    // filled rows.
    ISFROPTChanged();
}

void ModflowSFR2Dialog::ISFROPTChanged()
{
    // Setting the cell states may touch cells, and a change made here by code must not be checked
    // or marked as if it had been typed.
    disconnect(table, &QTableWidget::cellChanged, this, &ModflowSFR2Dialog::table_ValueChanged);
    setIsfroptCellStates(table, SFR2Table::Reach, cbISFROPT->currentIndex(), options->gbUnsatOpt);
    connect(table, &QTableWidget::cellChanged, this, &ModflowSFR2Dialog::table_ValueChanged, Qt::UniqueConnection);
}

void ModflowSFR2Dialog::SaveInputData()
{
    if (!navigator->hasCurrent())
        return;
    // Only table fields, gage records and the boundary type are gathered here. Dispersion, initial
    // concentration and concentration values are edited directly in m_reaches, and segments in
    // m_segments.
    ZModflowSFR2Cell& r = m_reaches[currentIndex()];
    saveSFR2Fields(table, SFR2Table::Reach, r);
    r.gageRecords = shownGageRecords();
    r.boundaryType = getCellComboBoxIndex(table1, BoundaryType, 1) - 1;
}

void ModflowSFR2Dialog::accept()
{
    // Moving between reaches saves the one being left, but the reach on show at OK still has to be
    // saved, or its last edits would be missing from getReaches().
    SaveInputData();
    if (m_package) {
        options->storeOptions(*m_package);
        m_package->m_PeriodData.segment_data = m_segments;
    }
    XDialog::accept();
}

void ModflowSFR2Dialog::reject()
{
    XDialog::reject();
}

QList<ZModflowSFR2Cell> ModflowSFR2Dialog::getReaches() const
{
    const ModelGrid* grid = modelGrid();
    const int ncol = grid ? grid->GetNumberOfColumns() : 0;
    const int nrow = grid ? grid->GetNumberOfRows() : 0;
    QList<ZModflowSFR2Cell> kept;
    // The loop variable is a copy, so m_reaches keeps its reaches unchanged, including those left
    // out for having no positive segment number.
    for (ZModflowSFR2Cell reach : m_reaches) {
        if (reach.iseg <= 0)
            continue;
        // Indices count from 0 along rows, then layers. With 10 columns and 5 rows, layer 1, row
        // 2, column 3 gives 2 * 10 + 3 = 23 in 2D and 23 + 50 * 1 = 73 in 3D. Without a grid both
        // equal the column.
        reach.cellindex2D = reach.Row * ncol + reach.Column;
        reach.cellindex3D = reach.cellindex2D + ncol * nrow * reach.Layer;
        kept.append(reach);
    }
    return kept;
}

int ModflowSFR2Dialog::getApplyScope() const
{
    return navigator->scope();
}

void ModflowSFR2Dialog::SetResetMode(bool on)
{
    navigator->setScopeVisible(on);
}

// Reads the copy in m_reaches, which typing does not update until SaveInputData runs. A refused
// entry therefore returns to the last saved value, not to an accepted one typed since.
QString ModflowSFR2Dialog::storedText(int row) const
{
    return sfr2StoredFieldText(SFR2Table::Reach, row, m_reaches.at(currentIndex()));
}

void ModflowSFR2Dialog::table_ValueChanged(int row, int column)
{
    // Values and edit buttons sit in column 1; changes in other columns need no action, and
    // without a current reach there is nothing to apply them to.
    if (column != 1 || !navigator->hasCurrent())
        return;
    markSFR2ProjectModified(modelSession());
    if (sfr2IsValueRow(SFR2Table::Reach, row)) {
        const QString message = sfr2FieldRefusal(SFR2Table::Reach, row, getCellText(table, row, 1));
        if (message.isEmpty())
            return;
        showMessageBox(message, this, QString(), true);
        // Writing the old text back changes the cell again, so the handler is taken off first to
        // keep it from running inside itself.
        disconnect(table, &QTableWidget::cellChanged, this, &ModflowSFR2Dialog::table_ValueChanged);
        setShownValueCell(table, row, storedText(row));
        table->setRowHeight(row, 27);
        connect(table, &QTableWidget::cellChanged, this, &ModflowSFR2Dialog::table_ValueChanged, Qt::UniqueConnection);
        return;
    }
    // The editors get the reach's own lists in m_reaches, so their results are already in place
    // when the reach is saved. The reaches leave the dialog only after OK.
    if (row == DISPCOEF)
        editSpeciesValues(this, m_package, m_reaches[currentIndex()].dispsf, tr("Dispersion Coefficient"), settingsFilePath());
    else if (row == INITCONC)
        editSpeciesValues(this, m_package, m_reaches[currentIndex()].cinitsf, tr("Initial Concentration"), settingsFilePath());
}

void ModflowSFR2Dialog::table1_ValueChanged(int row, int column)
{
    if (column != 1 || !navigator->hasCurrent())
        return;
    // A new boundary type needs no more than this mark, as SaveInputData reads it from the combo
    // box later.
    markSFR2ProjectModified(modelSession());
    if (row == Segments) {
        // The segments belong to the stress period rather than to the shown reach, so one edited
        // set serves all reaches of the dialog. It is taken over only when the segment dialog is
        // accepted.
        SFR2SegmentDialog dialog(this, modelGrid(), modelStreamsOf(m_package), modelSession(), m_segments,
                                 settingsFilePath());
        if (dialog.exec() == QDialog::Accepted)
            m_segments = dialog.getSegments();
    } else if (row == Concentration) {
        editSpeciesValues(this, m_package, m_reaches[currentIndex()].conc, tr("Concentration"), settingsFilePath());
    }
}

void ModflowSFR2Dialog::saveState()
{
    XDialog::saveState();
    saveSplitterSizes(settingsFilePath(), m_SettingsGroup, splitter);
}

void ModflowSFR2Dialog::restoreState()
{
    XDialog::restoreState();
    // Reads the same file and group that saveState writes, so both have to use the same splitter
    // and names.
    restoreSplitterSizes(settingsFilePath(), m_SettingsGroup, splitter);
}
