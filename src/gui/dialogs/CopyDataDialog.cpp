/*
 * Offers the source and destination choices and, on OK, passes them to the package's
 * ApplySourceData; no cell arithmetic happens here. The source parameter, source layer and area
 * are read from item data, while the destination parameter, destination layer, period and
 * manipulation are read by row, so the order of those rows carries meaning. OK leads either to a
 * single call for the current stress period or to copyEveryPeriod, which walks the periods and
 * then reloads the current one. After both, the tree item and the map are refreshed.
 */
#include "gui/dialogs/CopyDataDialog.h"

#include "gui/forms/DataToolVariables.h"
#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "gui/canvas/MapView.h"
#include "core/interaction/UserInteraction.h"
#include "gui/dialogs/DataToolDialogs.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ModelGrid.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowPackage.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The label is for display. The type is turned into a key by modelDataTypeName and stored as item
// data, and that key is what accept sends to the package.
struct CopySource
{
    const char* label;
    int type;
};

// The model's arrays that can be copied, in three groups: grid, properties, sandboxes.
const CopySource kGridSources[] = {{"Layer Top Elevation", XEnum::MDT_CellTop},
                                   {"Layer Bottom Elevation", XEnum::MDT_CellBottom},
                                   {"IBOUND(flow)", XEnum::MDT_IBOUND},
                                   {"ICBUND (transport)", XEnum::MDT_ICBOUND}};
// Rows may be added or reordered without touching accept, since it reads the key and not the row.
const CopySource kPropertySources[] = {{"Starting Hydraulic Head", XEnum::MDT_StartingHead},
                                       {"Horizontal Hydraulic Conductivity", XEnum::MDT_HK},
                                       {"Vertical Hydraulic Conductivity", XEnum::MDT_VK},
                                       {"Specific Storage", XEnum::MDT_Ss},
                                       {"Horizontal Anisotropy", XEnum::MDT_HANI},
                                       {"Vertical Anisotropy", XEnum::MDT_VANI},
                                       {"Transmissivity", XEnum::MDT_T},
                                       {"Vertical Leakance", XEnum::MDT_VCONT},
                                       {"Storage Coefficient", XEnum::MDT_S},
                                       {"Specific Yield", XEnum::MDT_Sy},
                                       {"Effective Porosity", XEnum::MDT_Porosity},
                                       {"Retardation Factor", XEnum::MDT_RetardationFactor},
                                       {"Stop Zone", XEnum::MDT_StopZone},
                                       {"Bulk Density", XEnum::MDT_BulkDensity}};
const CopySource kSandboxSources[] = {{"Static Sandbox 1", XEnum::MDT_SandBox1},
                                      {"Static Sandbox 2", XEnum::MDT_SandBox2},
                                      {"Static Sandbox 3", XEnum::MDT_SandBox3}};

// Taking the array by reference lets the compiler deduce N, so the tables can grow without a
// separate count. A plain pointer would lose the size that the range-based loop needs.
template <std::size_t N>
void addCopySources(QComboBox* box, const CopySource (&sources)[N])
{
    for (const CopySource& source : sources)
        box->addItem(QString::fromLatin1(source.label), modelDataTypeName(source.type));
}

// Each row starts inside a bold span that the loop below opens, so the operation's name must be
// followed by the closing tag.
QString copyOperationsTip(const QString& destination, const QString& source, bool withPower)
{
    QStringList rows{QStringLiteral("Replace</span>: %2"),
                     QStringLiteral("Add</span>: %1 + %2 "),
                     QStringLiteral("Subtract</span>: %1 - %2"),
                     QStringLiteral("Multiply</span>: %1 * %2"),
                     QStringLiteral("Divide</span>: %1 / %2 for non-zero cell values of the imported matrix. "),
                     QStringLiteral("Minimum</span>: min(%1, %2). "),
                     QStringLiteral("Maximum</span>: max(%1, %2). ")};
    if (withPower)
        rows << QStringLiteral("Power</span>: %1 ^ %2. ");
    QString tip = QStringLiteral("<html><head/><body><p>The final matrix is obtained by cell-by-cell calculation "
                                 "according to the selected option:</p>");
    // Plain replacement is used because QString::arg fills the lowest numbered marker first: the
    // Replace row has only %2, and a first arg call would put the destination there instead of the
    // source.
    for (const QString& row : rows)
        tip += QStringLiteral("<p><span style=\" font-weight:600;\">")
               + QString(row).replace(QLatin1String("%1"), destination).replace(QLatin1String("%2"), source)
               + QStringLiteral("</p>");
    return tip + QStringLiteral("</body></html>");
}

// Lets the progress bar and the disabled buttons repaint during a long copy. Clicks and keys are
// not handled in this call; Qt keeps them for later event processing, so the user cannot start
// something else in the middle.
void processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

// The order matters: buildForm creates the widgets that every later step uses, the boxes are
// filled before a row is selected, and the layer slot is connected last.
CopyDataDialog::CopyDataDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid* grid,
                               ZModelTreeLink* modelItem, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_grid(grid), m_modelItem(modelItem)
{
    WaitScope wait;
    m_SettingsGroup = QStringLiteral("Dialogs/CopyDataDialog");
    buildForm();
    restoreState();
    progressLabel->hide();
    progressBar->hide();
    m_package = edited;
    fillSourceParameters();
    // The text counts from 1 and the item data from 0, so the row shown as 3 carries layer 2.
    // Without a grid there are no layer rows.
    const int layers = grid ? grid->GetNumberOfLayers() : 0;
    for (int layer = 0; layer < layers; ++layer)
        cbSourceLayer->addItem(QString::number(layer + 1), layer);
    const bool twoDimensional = m_package && m_package->isTwoDimensional();
    // The value -1 stands for the whole model and is what SourceLayerChangedSlot looks for. A
    // missing package counts as not two-dimensional and gets this row too.
    if (!twoDimensional)
        cbSourceLayer->addItem(QStringLiteral("Entire Model"), -1);
    // accept passes the selected row as the field number, so these entries must keep the order
    // that DataToolVariables delivers.
    if (m_package)
        for (const auto& variable : DataToolVariables::of(m_package))
            cbDesinationParameter->addItem(variable.first, variable.second);
    cbDesinationParameter->setCurrentIndex(0);
    cbPeriod->setEnabled(m_package && m_package->isPeriodDependent());
    DataToolDialogs::fillAreas(cbArea, m_package, QStringLiteral("Model Extent"), QStringLiteral("all"));
    // Layer rows come first and in order, so the current layer is also its row. The clamp keeps it
    // inside the box: a two-dimensional package on three layers has rows 0 to 2, and a current
    // layer of 4 would select row 2.
    cbSourceLayer->setCurrentIndex(grid ? std::max(0, std::min(grid->currentLayer, cbSourceLayer->count() - 1)) : 0);
    // The slot is not connected yet, so it is called by hand to bring the destination layer in
    // line with the first selection.
    SourceLayerChangedSlot(cbSourceLayer->currentIndex());
    if (twoDimensional) {
        labelDestinationLayer->setEnabled(false);
        cbDestinationLayer->setEnabled(false);
        cbDestinationLayer->setCurrentIndex(0);
    }
    // With a single layer the choice is fixed to row 0, that layer, even where the whole-model row
    // was added.
    if (layers == 1) {
        labelSourceLayer->setEnabled(false);
        cbSourceLayer->setEnabled(false);
        cbSourceLayer->setCurrentIndex(0);
    }
    // Must stay the last entry: the nine fixed operations occupy rows 0 to 8, so this one gets
    // code 9.
    if (m_package && m_package->createOperation)
        cbManipulation->addItem(QStringLiteral("Create"));
    connect(pbOK, &QPushButton::clicked, this, &CopyDataDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &CopyDataDialog::reject);
    // Connected only now, so that filling the box and choosing its first row do not run the slot
    // on a half-prepared dialog.
    connect(cbSourceLayer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CopyDataDialog::SourceLayerChangedSlot);
}

// The widgets are created without a parent. Adding them to a layout that is installed on a group
// box or on the dialog gives them one, so Qt deletes them together with the dialog.
void CopyDataDialog::buildForm()
{
    setObjectName(QStringLiteral("CopyDataDialog"));
    setWindowTitle(QStringLiteral("Copy Data"));
    resize(581, 450);
    const QString sourceTip = QStringLiteral("<html><head/><body><p>Parameter, Layer, and Period define the source "
                                             "data that will be copied to the destination.</p></body></html>");
    auto* source = new QGroupBox(QStringLiteral("Source"));
    auto* sourceGrid = new QGridLayout(source);
    auto* sourceParameterLabel = new QLabel(QStringLiteral("Parameter:"));
    sourceParameterLabel->setMinimumWidth(100);
    cbSourceParameter = new QComboBox;
    cbSourceParameter->setMaxVisibleItems(40);
    labelSourceLayer = new QLabel(QStringLiteral("Layer:"));
    cbSourceLayer = new QComboBox;
    cbSourceLayer->setMaxVisibleItems(40);
    // The casts give all list elements one type; a braced list of different pointer types could
    // not be deduced by the loop.
    for (QWidget* widget : {static_cast<QWidget*>(sourceParameterLabel), static_cast<QWidget*>(cbSourceParameter),
                            static_cast<QWidget*>(labelSourceLayer), static_cast<QWidget*>(cbSourceLayer)}) {
        widget->setToolTip(sourceTip);
        widget->setWhatsThis(sourceTip);
    }
    sourceGrid->addWidget(sourceParameterLabel, 0, 0);
    sourceGrid->addWidget(cbSourceParameter, 0, 1);
    sourceGrid->addWidget(labelSourceLayer, 1, 0);
    sourceGrid->addWidget(cbSourceLayer, 1, 1);
    sourceGrid->setColumnStretch(1, 1);

    auto* destination = new QGroupBox(QStringLiteral("Destination"));
    auto* grid = new QGridLayout(destination);
    cbDesinationParameter = new QComboBox;
    cbDesinationParameter->setMaxVisibleItems(40);
    labelDestinationLayer = new QLabel(QStringLiteral("Layer:"));
    cbDestinationLayer = new QComboBox;
    cbDestinationLayer->setMaxVisibleItems(40);
    // Row 0 is the current layer and row 1 all layers. The row is passed on as the destination
    // mode, and SourceLayerChangedSlot selects row 1 by number.
    cbDestinationLayer->addItems({QStringLiteral("Current Layer"), QStringLiteral("All Layers")});
    cbDestinationLayer->setToolTip(QStringLiteral(
        "<html><head/><body><p>If Current Layer is selected, the source data will be copied to the current layer."
        "</p><p>If All Layers is selected, the source data will be copied to all layers.</p></body></html>"));
    cbArea = new QComboBox;
    cbArea->setMaxVisibleItems(20);
    cbArea->setToolTip(QStringLiteral("<html><head/><body><p>The source data will be copied to the cells within the "
                                      "selected area.</p></body></html>"));
    cbPeriod = new QComboBox;
    // accept tests for row 1, so the entry for all periods has to remain second.
    cbPeriod->addItems({QStringLiteral("Current Period"), QStringLiteral("All Periods")});
    cbPeriod->setToolTip(QStringLiteral("Modification operation applies to cell within the selected layer."));
    auto* labelManipulation = new QLabel(QStringLiteral("Manipulation:"));
    labelManipulation->setMinimumWidth(100);
    labelManipulation->setToolTip(
        copyOperationsTip(QStringLiteral("[Current Matrix]"), QStringLiteral("[Imported Matrix]"), false));
    cbManipulation = new QComboBox;
    cbManipulation->setMaxVisibleItems(40);
    // The row number is the operation code given to ApplySourceData, from 0 for Replace to 8 for
    // Power. Inserting or moving an entry would change the meaning of the codes after it.
    cbManipulation->addItems({QStringLiteral("Replace"), QStringLiteral("Add"), QStringLiteral("Subtract"),
                              QStringLiteral("Multiply"), QStringLiteral("Divide"), QStringLiteral("Minimum"),
                              QStringLiteral("Maximum"), QStringLiteral("Average"), QStringLiteral("Power")});
    cbManipulation->setToolTip(
        copyOperationsTip(QStringLiteral("[Destination Matrix]"), QStringLiteral("[Source Matrix]"), true));
    // Copies the finished tooltips, so it has to follow the calls that set them.
    for (QWidget* widget : {static_cast<QWidget*>(cbDestinationLayer), static_cast<QWidget*>(cbArea),
                            static_cast<QWidget*>(cbPeriod), static_cast<QWidget*>(labelManipulation),
                            static_cast<QWidget*>(cbManipulation)})
        widget->setWhatsThis(widget->toolTip());
    grid->addWidget(new QLabel(QStringLiteral("Parameter:")), 0, 0);
    grid->addWidget(cbDesinationParameter, 0, 1);
    grid->addWidget(labelDestinationLayer, 1, 0);
    grid->addWidget(cbDestinationLayer, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Area:")), 2, 0);
    grid->addWidget(cbArea, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Period:")), 3, 0);
    grid->addWidget(cbPeriod, 3, 1);
    grid->addWidget(labelManipulation, 4, 0);
    grid->addWidget(cbManipulation, 4, 1);
    grid->setColumnStretch(1, 1);

    const DataToolDialogs::ButtonRow row = DataToolDialogs::buttonRow(true);
    progressLabel = row.progressLabel;
    progressBar = row.progressBar;
    pbOK = row.ok;
    pbCancel = row.cancel;
    QHBoxLayout* buttons = row.layout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addWidget(destination);
    layout->addStretch();
    layout->addLayout(buttons);
}

// Both group starts are counted before a separator goes in, because separators take up rows
// themselves. With 4 grid and 14 property entries the starts are 4 and 18, and the separators end
// up on rows 4 and 19.
void CopyDataDialog::fillSourceParameters()
{
    addCopySources(cbSourceParameter, kGridSources);
    const int propertiesStart = cbSourceParameter->count();
    addCopySources(cbSourceParameter, kPropertySources);
    const int sandboxesStart = cbSourceParameter->count();
    addCopySources(cbSourceParameter, kSandboxSources);
    cbSourceParameter->insertSeparator(propertiesStart);
    // The first separator moved the sandboxes down by one.
    cbSourceParameter->insertSeparator(sandboxesStart + 1);
}

// The argument is ignored and the item data read instead, since the row of the whole-model entry
// depends on the number of layers. A whole-model source forces all layers as destination and locks
// that box.
void CopyDataDialog::SourceLayerChangedSlot(int)
{
    if (cbSourceLayer->currentData().toInt() == -1) {
        cbDestinationLayer->setCurrentIndex(1);
        cbDestinationLayer->setEnabled(false);
    } else {
        // Going back to a single layer unlocks the box but leaves it on all layers until the user
        // changes it. For a two-dimensional package it stays locked.
        cbDestinationLayer->setEnabled(!(m_package && m_package->isTwoDimensional()));
    }
}

// Needs a package and a grid, which accept has checked. Returns true when no applied period
// failed, which includes the case that no period holds data.
bool CopyDataDialog::copyEveryPeriod(const QString& sourceKey, int sourceLayer, int code, int destinationMode,
                                     int field, const QString& area)
{
    WaitScope wait;
    const int periods = m_grid->GetNumberOfStressPeriods();
    progressLabel->show();
    progressBar->show();
    progressBar->setRange(0, periods);
    progressBar->setValue(0);
    processPendingEvents();
    bool ok = true;
    for (int period = 0; period < periods; ++period) {
        // Periods without data are passed over and do not move the bar. With data only in the
        // first and third of four periods, it shows 1 and then 3.
        if (!m_package->HasPeriodData(period))
            continue;
        // The period's data is loaded before the source is applied to it. This also goes on after
        // a failure, although nothing more is applied then.
        if (PackageLayerData* data = m_package->layerData())
            data->LoadData(period, m_grid->currentLayer, -1, true, false);
        // The first failure sticks: later periods are no longer changed, and those already done
        // are left as they are.
        if (ok)
            ok = m_package->ApplySourceData(sourceKey, sourceLayer, -1, -1, code, destinationMode, field, area, period);
        progressBar->setValue(period + 1);
        processPendingEvents();
    }
    // The loop leaves the layer data on the last period it loaded, so the grid's current period,
    // layer and species are loaded again, after a failure too.
    const ModelGrid* grid = m_grid;
    if (PackageLayerData* data = m_package->layerData())
        data->LoadData(grid->currentStressPeriod, grid->currentLayer, grid->currentSpeciesIndex, true, true);
    progressLabel->hide();
    progressBar->hide();
    return ok;
}

void CopyDataDialog::accept()
{
    if (!m_package || !m_grid)
        return;
    // All choices are read before any events are processed, so the copy works on one consistent
    // set.
    const int code = cbManipulation->currentIndex();
    const int destinationMode = cbDestinationLayer->currentIndex();
    const int field = cbDesinationParameter->currentIndex();
    const int sourceLayer = cbSourceLayer->currentData().toInt();
    const QString sourceKey = cbSourceParameter->currentData().toString();
    const QString area = cbArea->currentData().toString();
    // Both buttons stay disabled until the call returns, and the event processing makes that
    // visible before the work begins.
    pbOK->setEnabled(false);
    pbCancel->setEnabled(false);
    processPendingEvents();
    // A package whose class name contains this text, in any case, gets the single call for the
    // current period even when all periods are selected.
    const bool everyPeriod = cbPeriod->currentIndex() == 1 && m_package->isPeriodDependent()
                             && !m_package->getClassName().contains(QLatin1String("ZModflowSFR2Package"),
                                                                    Qt::CaseInsensitive);
    const bool ok = everyPeriod ? copyEveryPeriod(sourceKey, sourceLayer, code, destinationMode, field, area)
                                : m_package->ApplySourceData(sourceKey, sourceLayer, -1, -1, code, destinationMode,
                                                             field, area, m_grid->currentStressPeriod);
    pbOK->setEnabled(true);
    pbCancel->setEnabled(true);
    processPendingEvents();
    // The display is refreshed after a failure as well, because earlier periods may have been
    // changed by then.
    if (m_modelItem)
        m_modelItem->ShowData(m_grid->GetCurrentCellIndex3D());
    // The item is held as a ZModelTreeLink, while the view is looked up from an XModflowItem. The
    // cast yields null for a null item or one of another type.
    if (MapView* view = XItem::viewOf(dynamic_cast<XModflowItem*>(m_modelItem)))
        view->render();
    if (ok)
        XDialog::accept();
}
