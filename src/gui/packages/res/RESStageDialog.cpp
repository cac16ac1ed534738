/*
 * Edits the reservoirs and their stage series in two linked tables, working on copies of the
 * package's data until OK. m_series holds the series by reservoir key, while the stage table holds
 * just the one for the current reservoir. Whenever another reservoir becomes current, the shown
 * series is first filed back into m_series and the new one is then loaded. Save and OK likewise
 * gather the open edits before using the copies. Import and Clear replace the copies and rebuild
 * both table models.
 */
#include "gui/packages/res/RESStageDialog.h"

#include "gui/app/LastFolder.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableDialogSteps.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableView.h"
#include "gui/packages/res/RESReservoirModel.h"
#include "gui/packages/res/RESReservoirProxyModel.h"
#include "core/packages/res/RESStageFile.h"
#include "gui/packages/res/RESStageModel.h"
#include "gui/packages/res/RESStageProxyModel.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const int kStageTableStateVersion = 2;
const QString kStageFileFilter = QStringLiteral("Reservoir Stage Time-Series Files (*.res)");

}  // namespace

// Without a package the constructor stops before any widget or model is made, and the pointers it
// would have set must not be used.
RESStageDialog::RESStageDialog(QWidget* parent, ZModflowRESPackage* package, const QString& settingsFile)
    : XTableStateDialog(parent, kStageTableStateVersion, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ReservoirStageDialog");
    m_package = package;
    if (!m_package)
        return;
    m_reservoirs = m_package->m_reservoirs;
    m_series = m_package->TimeSeries;
    buildForm();
    m_reservoirProxy = new RESReservoirProxyModel(this);
    m_stageProxy = new RESStageProxyModel(this);
    for (XBaseTableProxyModel* proxy : {static_cast<XBaseTableProxyModel*>(m_reservoirProxy),
                                        static_cast<XBaseTableProxyModel*>(m_stageProxy)}) {
        proxy->setDynamicSortFilter(false);
        // Column -1 makes Qt's filter look at all columns. Dynamic sorting is off so that rows do
        // not move while they are being edited.
        proxy->setFilterKeyColumn(-1);
    }
    // The tables are filled before the signals are connected, so the first row selection does not
    // reach reservoirTableCurrentChanged. The columns also exist by the time restoreState runs.
    UpdateTableModels();
    buildMoreActionsMenu();
    connect(pbOK, &QPushButton::clicked, this, &RESStageDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &RESStageDialog::CancelClicked);
    connect(reservoirTable, &XTableView::currentChangedSignal, this, &RESStageDialog::reservoirTableCurrentChanged);
    connect(reservoirTable, &XTableView::keyPressedSignal, this, &RESStageDialog::reservoirTableKeyPressed);
    connect(stageTable, &XTableView::keyPressedSignal, this, &RESStageDialog::stageTableKeyPressed);
    keepTableStateUnder(stageTable, QStringLiteral("StageTableState"));
    keepTableStateUnder(reservoirTable, QStringLiteral("ReservoirTableState"));
    restoreState();
}

// The reservoir model has no parent, and both models are replaced during the dialog's life, so
// they are deleted by hand. The proxies are children of the dialog and go with it. Deleting a null
// pointer is harmless when nothing was built.
RESStageDialog::~RESStageDialog()
{
    delete m_reservoirModel;
    delete m_stageModel;
}

void RESStageDialog::setUpView(XTableView* view)
{
    view->setMinimumSize(80, 80);
    TableDialogSteps::setUpRowEditing(view);
    view->verticalHeader()->setFixedWidth(24);
    // The rows stay in the models' order: a header click sorts nothing.
    disconnect(view->horizontalHeader(), &QHeaderView::sectionClicked, view, nullptr);
    view->setSortingEnabled(false);
}

void RESStageDialog::buildForm()
{
    setObjectName(QStringLiteral("ReservoirStageDialog"));
    setWindowTitle(tr("Reservoir Stage Time Series"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gbReservoir = new QGroupBox(tr("Reservoir"), splitter);
    gbReservoir->setObjectName(QStringLiteral("gbReservoir"));
    gbReservoir->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gbReservoir->setMinimumSize(100, 100);
    // 16777215 is Qt's largest widget size, so the height is unlimited. The width stops at 300,
    // which leaves the rest of a wide window to the stage table.
    gbReservoir->setMaximumSize(300, 16777215);
    reservoirTable = new XTableView(gbReservoir);
    reservoirTable->setObjectName(QStringLiteral("reservoirTable"));
    setUpView(reservoirTable);
    (new QVBoxLayout(gbReservoir))->addWidget(reservoirTable);
    gbStage = new QGroupBox(tr("Stage"), splitter);
    gbStage->setObjectName(QStringLiteral("gbStage"));
    gbStage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gbStage->setMinimumSize(100, 100);
    stageTable = new XTableView(gbStage);
    stageTable->setObjectName(QStringLiteral("stageTable"));
    setUpView(stageTable);
    stageTable->horizontalHeader()->setHighlightSections(false);
    stageTable->verticalHeader()->setHighlightSections(true);
    (new QVBoxLayout(gbStage))->addWidget(stageTable);

    // The output options are shown as the engine's defaults; the package keeps its own.
    groupBox = new QGroupBox(tr("Output Options"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    checkBox = new QCheckBox(tr("Save a Stage-Volume-Area table for reservoirs"), groupBox);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setToolTip(tr("If this option is checked, reservoir stage, area, and volume\n(at the end of each time "
                            "step) will be printed to the Run \nListing File of MODFLOW"));
    checkBox->setWhatsThis(tr("If this option is checked, reservoir stage, area, and volume (at the end of each time "
                              "step) will be printed to the Run Listing File of MODFLOW"));
    label = new QLabel(tr("Number of values in the Stage-Volume-Area table"), groupBox);
    label->setObjectName(QStringLiteral("label"));
    spinBox = new QSpinBox(groupBox);
    spinBox->setObjectName(QStringLiteral("spinBox"));
    spinBox->setRange(2, 1000);
    spinBox->setValue(15);
    auto* options = new QVBoxLayout(groupBox);
    options->addWidget(checkBox);
    auto* valuesRow = new QHBoxLayout;
    valuesRow->addWidget(label);
    valuesRow->addWidget(spinBox);
    valuesRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    options->addLayout(valuesRow);

    pbMoreActions = new QPushButton(tr("More Actions"), this);
    pbMoreActions->setObjectName(QStringLiteral("pbMoreActions"));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addSpacerItem(new QSpacerItem(484, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(pbMoreActions);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addWidget(groupBox);
    layout->addLayout(buttons);
    // Each call places its second widget directly after its first, so the calls must follow the
    // chain from the stage table to Cancel.
    setTabOrder(stageTable, checkBox);
    setTabOrder(checkBox, spinBox);
    setTabOrder(spinBox, pbMoreActions);
    setTabOrder(pbMoreActions, pbOK);
    setTabOrder(pbOK, pbCancel);
    resize(738, 511);
}

// Needs the button from buildForm. The menu opens through setMenu, so the button itself has no
// click handler.
void RESStageDialog::buildMoreActionsMenu()
{
    moreActionsMenu = new XMenu(QString(), this);
    actionSave = moreActionsMenu->addAction(tr("Save..."));
    actionImport = moreActionsMenu->addAction(tr("Import..."));
    moreActionsMenu->addSeparator();
    actionClear = moreActionsMenu->addAction(tr("Clear..."));
    connect(actionSave, &QAction::triggered, this, &RESStageDialog::SaveClicked);
    connect(actionImport, &QAction::triggered, this, &RESStageDialog::ImportClicked);
    connect(actionClear, &QAction::triggered, this, &RESStageDialog::ClearAllClicked);
    pbMoreActions->setMenu(moreActionsMenu);
}

// Rebuilds both models from m_reservoirs and m_series. Edits that exist only in the tables are
// lost, which Clear and Import rely on; a caller that wants to keep them must gather them first.
void RESStageDialog::UpdateTableModels()
{
    // The views may report a new current row while the models change: no model is kept meanwhile.
    delete m_reservoirModel;
    delete m_stageModel;
    // With a null stage model, keepShownSeries and ShowStageSeries return at once. A row change
    // reported during the rebuild therefore cannot put the old series back into m_series.
    m_stageModel = nullptr;
    m_reservoirModel = new RESReservoirModel(m_reservoirs);
    // The blank row comes before row 0 is selected and read below. Even an empty list then has a
    // first row with a key to file a series under.
    m_reservoirModel->AppendBlankRow();
    m_reservoirProxy->setSourceModel(m_reservoirModel);
    m_reservoirProxy->m_SortTypes = m_reservoirModel->m_SortTypes;
    reservoirTable->setModel(m_reservoirProxy);
    // Widths are set on the first fill only, so widths the user has changed survive Import and
    // Clear.
    if (!m_widthsApplied)
        TableDialogSteps::applyColumnWidths(reservoirTable, *m_reservoirModel);
    reservoirTable->hideColumn(RESReservoirModel::IdColumn);
    reservoirTable->selectRow(0);

    // The stage table starts with the series of the first row, matching the selection just made.
    // For an empty list this is the new key of the blank row.
    const QString id = m_reservoirModel->getValue(m_reservoirModel->index(0, RESReservoirModel::IdColumn)).toString();
    if (!m_series.contains(id))
        m_series.insert(id, {});
    m_stageModel = new RESStageModel(id, m_series.value(id));
    m_stageModel->AppendBlankRow();
    m_stageProxy->setSourceModel(m_stageModel);
    m_stageProxy->m_SortTypes = m_stageModel->m_SortTypes;
    stageTable->setModel(m_stageProxy);
    if (!m_widthsApplied)
        TableDialogSteps::applyColumnWidths(stageTable, *m_stageModel);
    stageTable->selectRow(0);
    m_widthsApplied = true;
}

// Loads another series into the existing stage model instead of making a new one, so the proxy and
// the view stay attached. A key without a series gets an empty one. The series shown before must
// already have been kept, as its rows are replaced here.
bool RESStageDialog::ShowStageSeries(const QString& reservoirId)
{
    if (!m_stageModel)
        return false;
    if (!m_series.contains(reservoirId))
        m_series.insert(reservoirId, {});
    m_stageModel->SetStageData(reservoirId, m_series.value(reservoirId));
    m_stageModel->AppendBlankRow();
    if (m_stageModel->rowCount() > 0)
        stageTable->selectRow(0);
    return true;
}

void RESStageDialog::keepShownSeries()
{
    if (!m_stageModel)
        return;
    // UpdateSourceData must come first, because getData gives the model's stored series and not
    // the table's latest edits.
    m_stageModel->UpdateSourceData();
    // The key comes from the stage model, not from the reservoir table. When this runs after a row
    // change the table already points to the new reservoir, and its key would file the old series
    // under the wrong one.
    m_series.insert(m_stageModel->getReservoirId(), m_stageModel->getData());
}

void RESStageDialog::reservoirTableCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Moving between cells of one row keeps the same reservoir, so the series need not be stored
    // and loaded again.
    if (current.row() == previous.row())
        return;
    // This must precede ShowStageSeries, which overwrites the stage table.
    keepShownSeries();
    // The ID column is hidden in the view but can still be read through the proxy.
    const QString id = m_reservoirProxy->index(current.row(), RESReservoirModel::IdColumn).data(Qt::EditRole).toString();
    const QString number =
        m_reservoirProxy->index(current.row(), RESReservoirModel::NumberColumn).data(Qt::EditRole).toString();
    gbStage->setTitle(tr("Stage time series of reservoir #%1").arg(number));
    ShowStageSeries(id);
}

void RESStageDialog::deleteSelectedRows(XTableView* view, XBaseTableModel* model)
{
    const auto* proxy = static_cast<QSortFilterProxyModel*>(view->model());
    const QList<int> rows =
        TableDialogSteps::rowsToDelete(view, *proxy, [this](const QString& question) { return askYesNo(question); });
    // Rows are removed from the end of the list, so the lower numbers stay valid. With rows 2 and
    // 5, removing 2 first would turn 5 into 4; removing 5 first leaves 2 in place.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        model->RemoveRow(*row);
}

// Serves both tables: Delete removes the selected rows after rowsToDelete has dealt with the
// question, and Down asks the model for a blank row to type in. Other keys are ignored here, as is
// every key while the model is null.
void RESStageDialog::tableKeyPressed(QKeyEvent* event, XTableView* view, XBaseTableModel* model)
{
    if (!model)
        return;
    if (event->key() == Qt::Key_Delete)
        deleteSelectedRows(view, model);
    else if (event->key() == Qt::Key_Down)
        model->AppendBlankRow();
}

void RESStageDialog::reservoirTableKeyPressed(QKeyEvent* event)
{
    tableKeyPressed(event, reservoirTable, m_reservoirModel);
}

void RESStageDialog::stageTableKeyPressed(QKeyEvent* event)
{
    tableKeyPressed(event, stageTable, m_stageModel);
}

void RESStageDialog::ClearAllClicked()
{
    // Clears just the dialog's copies, so Cancel still leaves the package with its data. The stage
    // model's series is not gathered first, otherwise it would return to the emptied map.
    m_reservoirs.clear();
    m_series.clear();
    UpdateTableModels();
}

void RESStageDialog::ImportClicked()
{
    const QString name = importFileName();
    // An empty name means that the file dialog was cancelled.
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessageBox(tr("Could not open the selected file for reading.\n"), this);
        return;
    }
    // The file is read into local lists, so a file that read refuses leaves the reservoirs and
    // series being edited untouched.
    QList<Reservoir> reservoirs;
    ZModflowRESPackage::StageSeriesMap series;
    if (!RESStageFile::read(file, reservoirs, series)) {
        showMessageBox(tr("The selected file is not a reservoir stage time-series file.\n"), this);
        return;
    }
    // The imported data replaces the present reservoirs and series and is not merged with them.
    m_reservoirs = reservoirs;
    m_series = series;
    UpdateTableModels();
}

// Saves what the tables show: the shown series and the complete reservoir rows are taken in
// first, as OK takes them.
void RESStageDialog::SaveClicked()
{
    const QString name = saveFileName();
    if (name.isEmpty())
        return;
    // The folder is remembered before writing, so it is also kept when the write fails.
    LastFolder(settingsFilePath()).remember(QFileInfo(name).absolutePath());
    keepShownSeries();
    if (m_reservoirModel) {
        m_reservoirModel->UpdateSourceData();
        // After this m_reservoirs is sorted and lacks the incomplete rows, while the table goes on
        // showing what was typed.
        m_reservoirs = m_reservoirModel->getData();
    }
    if (TableDialogSteps::writeFile(name, RESStageFile::compose(m_reservoirs, m_series))
        != TableDialogSteps::FileWrite::Written)
        showMessageBox(tr("Could not open the selected file for writing.\n"), this);
}

void RESStageDialog::OKClicked()
{
    // The shown series is otherwise stored only on a change of row, so edits made since the last
    // change would be missing without this call.
    keepShownSeries();
    if (m_reservoirModel) {
        m_reservoirModel->UpdateSourceData();
        m_reservoirs = m_reservoirModel->getData();
    }
    if (m_package) {
        // Reservoirs and series are handed over together, since the keys in one refer to the
        // other. The modified flags are set on each OK, even if nothing was edited.
        m_package->m_reservoirs = m_reservoirs;
        m_package->TimeSeries = m_series;
        m_package->setModifiedFlags();
    }
    XTableStateDialog::accept();
}

void RESStageDialog::CancelClicked()
{
    // The copies are dropped with the dialog, so the package needs no restoring.
    XTableStateDialog::reject();
}

QString RESStageDialog::importFileName()
{
    return QFileDialog::getOpenFileName(this, tr("Import Reservior Stage Time-Series"), LastFolder(settingsFilePath()).path(), kStageFileFilter);
}

QString RESStageDialog::saveFileName()
{
    return QFileDialog::getSaveFileName(this, tr("Save Reservior Stage Time-Series"), LastFolder(settingsFilePath()).path(), kStageFileFilter);
}

bool RESStageDialog::askYesNo(const QString& text)
{
    // An answer other than Yes counts as a refusal. deleteSelectedRows passes this function on as
    // the question asked before rows are deleted.
    return QMessageBox::question(this, QCoreApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}
