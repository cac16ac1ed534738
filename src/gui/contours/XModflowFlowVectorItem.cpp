/*
 * Shows the flow vectors of one model layer and time step as a tree item, and exports them to a
 * shapefile. ZModflowFlowVector holds the settings and the vectors, VModflowFlowVector draws them,
 * and the item keeps both in step with the model. followModel copies the model's layer and time
 * into the vectors and sets needsRebuild; updateObject acts on that flag, taking the old drawing
 * away and building the new one. Both constructors require flow terms in the budget file, and
 * leave the item without data or visual otherwise.
 */
#include "gui/contours/XModflowFlowVectorItem.h"

#include "gui/widgets/FileChoices.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"

#include "core/model/ZFDModel.h"
#include "core/values/GuidKey.h"
#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "gui/contours/VModflowFlowVector.h"
#include "gui/contours/XModflowContourItem.h"
#include "gui/contours/XModflowFlowVectorSettingTable.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/FlowVectorShapefile.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowFlowVector.h"
#include "core/results/ZModflowHeadResult.h"
#include "gui/tree/XObjectList.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QTableWidget>

#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>
#include <limits>

namespace {

// A model passed in wins over the model item's. Null when there is neither, and the constructors
// then create nothing.
ZModflowData* flowVectorModel(XModflowItem* modelItem, ZModflowData* model)
{
    return model ? model : modelItem ? modelItem->model() : nullptr;
}

// The no-value marker is compared exactly and shown as two dashes. Precision counts significant
// digits, because of the 'G' format.
QString cellNumber(double value, int precision)
{
    if (value == ZModflowFlowResult::kNoValue)
        return QStringLiteral("--");
    return QString::number(value, 'G', precision);
}

}  // namespace

// Keeps the leading digit and drops the rest: 347 has the power 100, and floor(3.47) * 100 gives
// 300; 0.0256 has the power 0.01 and gives 0.02. Zero and negative values come back unchanged,
// since they have no logarithm to work with; NaN fails the test too.
double XModflowFlowVectorItem::roundDownToOneDigit(double m)
{
    if (!(m > 0.0))
        return m;
    const double p = std::pow(10.0, std::floor(std::log10(m)));
    return std::floor(m / p) * p;
}

// The counterpart for upper limits: 347 becomes 400, and 950 becomes ceil(9.5) * 100 = 1000,
// moving to the next power of ten. A value that already has one digit, such as 300, stays as it
// is.
double XModflowFlowVectorItem::roundUpToOneDigit(double m)
{
    if (!(m > 0.0))
        return m;
    const double p = std::pow(10.0, std::floor(std::log10(m)));
    return std::ceil(m / p) * p;
}

XModflowFlowVectorItem::XModflowFlowVectorItem(XModflowItem* modelItem, XItem* folder, const QString& name,
                                               ZModflowData* model)
    : XItem(folder, name), m_modelItem(modelItem), m_model(flowVectorModel(modelItem, model))
{
    if (!folder || !m_model)
        return;
    if (!hasBudgetRecords()) {
        UserInteraction::warning(QStringLiteral(
            "Cannot create flow vectors because the cell-by-cell\nflow file does not contain valid data.\n"));
        return;
    }
    WaitScope wait;
    createObjects();
    m_vectors->m_id = createGuidKey();
    // The heads of the model's current date are read before the visual is created.
    if (ZModflowHeadResult* heads = m_model->results().GetHeadResult())
        heads->GetAllLayers(m_model->m_currentDateTime);
    // On failure the item stays without setting table and m_bCreated is not set.
    if (!m_visual->Create())
        return;
    m_visual->Show(true);
    showEmptyLayerNotice(m_vectors->FlowVectors.isEmpty());
    // A limit still at its extreme start value means no magnitude was recorded, and the threshold
    // keeps its default. Otherwise the range is widened to round numbers: magnitudes from 0.0256
    // to 347 give thresholds 0.02 and 400.
    if (m_vectors->m_vmin != std::numeric_limits<double>::max())
        m_vectors->vLowerThreshold = roundDownToOneDigit(m_vectors->m_vmin);
    if (m_vectors->m_vmax != -std::numeric_limits<double>::max())
        m_vectors->vUpperThreshold = roundUpToOneDigit(m_vectors->m_vmax);
    m_pSettingTable = new XModflowFlowVectorSettingTable(this, nullptr);
    if (XItem* owner = this->owner())
        owner->setExpanded(true);
    setOnUpwards(true);
    setText(0, m_vectors->m_qsDisplayName);
    m_bCreated = true;
}

XModflowFlowVectorItem::XModflowFlowVectorItem(XModflowItem* modelItem, XItem* folder, const QString& key,
                                               const QString& name, ZModflowData* model)
    : XItem(folder, name), m_modelItem(modelItem), m_model(flowVectorModel(modelItem, model))
{
    if (!folder || !m_model)
        return;
    if (!hasBudgetRecords()) {
        UserInteraction::warning(QStringLiteral(
            "Cannot create flow vectors because the cell-by-cell\nflow file does not contain valid data.\n"));
        return;
    }
    WaitScope wait;
    createObjects();
    // The id goes in before readXML, which takes no key. The name, check mark and expansion set
    // below come from what was read, so they must follow it.
    m_vectors->m_id = key;
    m_vectors->readXML();
    setText(0, m_vectors->m_qsDisplayName);
    setOn(m_vectors->m_bXItemOn);
    setExpanded(m_vectors->m_bXItemExpanded);
    m_pSettingTable = new XModflowFlowVectorSettingTable(this, nullptr);
    // Tested after the check mark is restored. A map that is not visible in the tree is not drawn
    // now; showObject requests its rebuild when it is switched on.
    if (isVisibleInTree() && m_visual->Create())
        m_visual->Show(true);
    m_bCreated = true;
}

XModflowFlowVectorItem::~XModflowFlowVectorItem()
{
    // Set first, so that showModelCellData no longer calls the model item while this one is being
    // taken apart.
    m_bDestroying = true;
    // Has to run while m_vectors still exists, because the notice function returns early without
    // it.
    showEmptyLayerNotice(false);
    if (m_visual)
        m_visual->Hide(false);
    deleteTables();
    // The callback reaches for the setting table, which is gone by now, so it is cleared before
    // the vectors are deleted.
    if (m_vectors)
        m_vectors->onBuilt = nullptr;
    delete m_vectors;
    m_vectors = nullptr;
    // m_pData and m_pVisual point to the same objects as m_vectors and m_visual, so each pair is
    // cleared together and deleted once.
    m_pData = nullptr;
    delete m_visual;
    m_visual = nullptr;
    m_pVisual = nullptr;
}

const ModelGrid* XModflowFlowVectorItem::grid() const
{
    return m_model ? &m_model->grid() : nullptr;
}

// Only the budget decides the answer; the head file is scanned along the way when there is a
// reader for it. Needs a model, which both constructors check before calling.
bool XModflowFlowVectorItem::hasBudgetRecords()
{
    ZModflowFlowResult* budget = m_model->results().GetFlowResult();
    if (ZModflowHeadResult* heads = m_model->results().GetHeadResult())
        heads->ScanFile();
    return budget && budget->ScanFlowTerms();
}

void XModflowFlowVectorItem::createObjects()
{
    m_vectors = new ZModflowFlowVector(m_model, this);
    m_pData = m_vectors;
    m_visual = new VModflowFlowVector(this, m_vectors, grid(), m_model);
    m_pVisual = m_visual;
    // Each build refreshes the table's tool tips. The table is created later than this callback,
    // so it is looked up and checked at every call.
    m_vectors->onBuilt = [this] {
        if (auto* table = qobject_cast<XModflowFlowVectorSettingTable*>(m_pSettingTable))
            table->UpdateToolTips();
    };
    // Holds the magnitude range while an animation is being recorded. The view is captured once,
    // here; without a view the range is never held.
    m_vectors->magnitudeRangeHeld = [view = mapView()] { return view && view->animation.recording; };
}

void XModflowFlowVectorItem::UpdateDisplay(bool refreshTable)
{
    followModel(refreshTable, false);
}

// Brings time and layer up to date even for an unchecked item, whose rebuild then waits until it
// is shown.
void XModflowFlowVectorItem::refreshAfterRun(const ModelResultFiles&)
{
    if (!m_vectors)
        return;
    followModel(true, true);
    if (checkState(0) == Qt::Checked)
        updateObject(true);
}

// Auto takes over the model's layer, period, step and date when one of them differs, or always
// after a run, as the results may be new for the same step. Manual reacts only after a run,
// fitting its own date to the time steps. Any other mode is left as it is.
void XModflowFlowVectorItem::followModel(bool refreshTable, bool afterRun)
{
    ZModflowFlowVector* v = m_vectors;
    ZModflowData* m = m_model;
    const ModelGrid* grid = m ? &m->grid() : nullptr;
    if (!v || !grid || !grid->discretization)
        return;
    const ZModflowDiscretization& dis = *grid->discretization;
    bool changed = false;
    if (v->Sync == ZModflowFlowVector::Auto) {
        // Without a valid current date the end of the model's current time step stands in.
        const QDateTime modelDate = m->m_currentDateTime.isValid()
                                        ? m->m_currentDateTime
                                        : dis.GetTimeStepEndDateTime(grid->currentStressPeriod, grid->currentTimeStep);
        if (afterRun || v->layer != grid->currentLayer || v->stressPeriod != grid->currentStressPeriod
            || v->timeStep != grid->currentTimeStep || v->m_currentDateTime != modelDate) {
            needsRebuild = true;
            v->layer = grid->currentLayer;
            v->stressPeriod = grid->currentStressPeriod;
            v->timeStep = grid->currentTimeStep;
            v->m_currentDateTime = modelDate;
            changed = true;
        }
    } else if (v->Sync == ZModflowFlowVector::Manual && afterRun) {
        needsRebuild = true;
        v->layer = grid->currentLayer;
        int period = 0, step = 0;
        dis.FindTimeStep(v->m_currentDateTime, period, step);
        // Period -1 moves the map to the start of the simulation and -2 to its last time step.
        // With 3 periods, the last of 10 steps, -2 gives the zero-based period 2 and step 9; max
        // keeps the step at 0 if the period has none.
        if (period == -1) {
            v->m_currentDateTime = dis.GetStartDateTime();
            v->stressPeriod = 0;
            v->timeStep = 0;
        } else if (period == -2) {
            v->m_currentDateTime = dis.GetEndDateTime();
            v->stressPeriod = dis.NPER - 1;
            v->timeStep = std::max(0, dis.GetNumberOfTimeSteps(v->stressPeriod) - 1);
        } else {
            v->stressPeriod = period;
            v->timeStep = step;
        }
        changed = true;
    }
    if (changed && refreshTable && m_pSettingTable)
        m_pSettingTable->UpdateTimeRows();
}

// Empty when there are no vectors, no model or no budget reader.
QString XModflowFlowVectorItem::runOfResults() const
{
    ZModflowFlowResult* budget = m_vectors && m_model ? m_model->results().GetFlowResult() : nullptr;
    return budget ? budget->recordSpanText() : QString();
}

// The budget file's modification time stands for the time of the run.
bool XModflowFlowVectorItem::modelChangedSinceRun() const
{
    const ZModflowFlowResult* budget = m_model ? m_model->results().GetFlowResult() : nullptr;
    return budget && m_model->inputChangedAfter(QFileInfo(budget->filePath()).lastModified());
}

void XModflowFlowVectorItem::updateObject(bool)
{
    if (!m_vectors)
        return;
    refreshRunMark();
    // Comes before the test of needsRebuild, because following the model may set it.
    UpdateDisplay(true);
    if (!m_visual || !needsRebuild)
        return;
    markRedrawn();
    vtkRenderer* renderer = mapView() ? mapView()->mainRenderer() : nullptr;
    // The old arrows leave the scene before the visibility test, so an item that is off does not
    // keep them. m_bVisible returns to true only after a successful update.
    m_visual->Hide(false);
    m_vectors->m_bVisible = false;
    if (!isVisibleInTree()) {
        showEmptyLayerNotice(false);
        return;
    }
    if (m_visual->Update(needsRebuild)) {
        if (renderer)
            m_visual->AddToRenderer(renderer, mapView()->renderWindow(), true);
        showModelCellData();
        m_vectors->m_bVisible = true;
    } else if (renderer && mapView()->renderWindow()) {
        // Nothing was built, but the arrows removed above are still on screen until the window
        // renders again.
        renderer->ResetCameraClippingRange();
        mapView()->renderWindow()->Render();
    }
    showEmptyLayerNotice(m_vectors->FlowVectors.isEmpty());
}

// A layer without a single vector says why on the map: a layer whose cells are all inactive in
// the model's input (IBOUND 0) draws none even where the run wetted them.
void XModflowFlowVectorItem::showEmptyLayerNotice(bool empty)
{
    if (!mapView() || !mapView()->canvas() || !m_vectors)
        return;
    // Layers are zero-based inside, so layer 0 is reported as layer 1. An empty text is passed
    // when there is nothing to explain.
    const QString text =
        empty ? QStringLiteral("\"%1\" shows no vector in layer %2: vectors are drawn only for cells that are "
                               "active in the model's input (IBOUND not 0) and neither dry nor inactive in the run.")
                    .arg(m_vectors->m_qsDisplayName)
                    .arg(m_vectors->layer + 1)
              : QString();
    // The item's address in the key keeps the notices of several vector maps apart.
    mapView()->canvas()->setMapNotice(QStringLiteral("flow vectors %1").arg(quintptr(this)), text);
}

void XModflowFlowVectorItem::showModelCellData()
{
    if (!m_bDestroying && m_modelItem)
        m_modelItem->ShowData(-1);
}

void XModflowFlowVectorItem::showObject(bool render)
{
    markProjectChanged();
    if (m_vectors)
        m_vectors->m_bChanged = true;
    // Set before the base class shows the item, so vectors built for an earlier time step are not
    // taken as current.
    needsRebuild = true;
    UpdateDisplay(true);
    XItem::showObject(render);
    if (render)
        showModelCellData();
}

void XModflowFlowVectorItem::hideObject(bool render)
{
    markProjectChanged();
    if (m_vectors)
        m_vectors->m_bChanged = true;
    XItem::hideObject(render);
    showModelCellData();
}

// Lists the same choices as showContextMenu under the same conditions for export and moving; a
// change to one belongs in the other. Export needs at least one drawn prop.
QStringList XModflowFlowVectorItem::contextMenuEntries() const
{
    QStringList entries{QStringLiteral("Remove Item")};
    if (m_visual && m_visual->m_props1->GetNumberOfItems() > 0)
        entries << QStringLiteral("-") << QStringLiteral("Export to Shapefile");
    entries << QStringLiteral("-");
    if (previousSibling())
        entries << QStringLiteral("Move Up");
    if (nextSibling())
        entries << QStringLiteral("Move Down");
    return entries;
}

void XModflowFlowVectorItem::showContextMenu()
{
    QMenu menu;
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget()))
        menu.addAction(QIcon(":/images/remove.png"), "Remove Item", tree, &XObjectList::removeObject);
    if (m_visual && m_visual->m_props1->GetNumberOfItems() > 0) {
        menu.addSeparator();
        menu.addAction(QIcon(":/images/export.png"), "Export to Shapefile", this,
                       &XModflowFlowVectorItem::ExportToShapefile);
    }
    menu.addSeparator();
    if (previousSibling())
        menu.addAction(QIcon(":/images/northarrow.png"), "Move Up", this, &XItem::moveUp);
    if (nextSibling())
        menu.addAction(QIcon(":/images/southarrow.png"), "Move Down", this, &XItem::moveDown);
    // exec returns only once the menu closes, so the menu can live on the stack.
    menu.exec(QCursor::pos());
}

void XModflowFlowVectorItem::appendCellValueRows(int, QTableWidget* table, int cellIndex3D, bool visible)
{
    AddCellValueRow(false, table, cellIndex3D, visible);
}

// Takes the components either from a calculation for the given cell or from the vectors already
// built. Both stay as dashes when nothing is found, and an item that is off adds no row.
void XModflowFlowVectorItem::AddCellValueRow(bool computeAtCell, QTableWidget* table, int cellIndex3D, bool visible)
{
    const ModelGrid* grid = this->grid();
    if (!m_vectors || !table || !isOn() || !m_model)
        return;
    QString first = QStringLiteral("--"), second = QStringLiteral("--");
    if (computeAtCell) {
        double horizontal = 0.0, vertical = 0.0;
        if (m_vectors->GetCellVelocity(cellIndex3D, horizontal, vertical)) {
            first = cellNumber(horizontal, preferences().displayPrecision);
            second = cellNumber(vertical, preferences().displayPrecision);
        }
    } else {
        int column = 0, row = 0, layer = 0;
        grid->GetColumnRowLayer(column, row, layer, cellIndex3D);
        // Vectors are keyed by position within a layer: column 3, row 2 in a grid of 10 columns is
        // 3 + 2 * 10 = 23. The horizontal value is the length of the x and y parts, so 3 and 4
        // give 5.
        if (const FlowVector* f = m_vectors->FlowVectors.find(column + row * grid->GetNumberOfColumns())) {
            first = cellNumber(std::hypot(f->vx, f->vy), preferences().displayPrecision);
            second = cellNumber(f->vz, preferences().displayPrecision);
        }
    }
    const int row = table->rowCount();
    table->insertRow(row);
    // Vector types 0 and 1 are labelled as volume per time, higher ones as length per time.
    const QString unit = m_vectors->VectorType < 2 ? QStringLiteral(" [L^3/T]") : QStringLiteral(" [L/T]");
    auto* name = new QTableWidgetItem(QIcon(":/images/indicatornothing.png"), m_vectors->m_qsDisplayName + unit);
    auto* value = new QTableWidgetItem(QStringLiteral("%1 | %2").arg(first, second));
    const QString tip = QStringLiteral("horizontal flow component | vertical flow component");
    name->setToolTip(tip);
    value->setToolTip(tip);
    table->setItem(row, 0, name);
    table->setItem(row, 1, value);
    // The row is inserted even if it is not to be seen, and only hidden.
    table->setRowHidden(row, !visible);
}

bool XModflowFlowVectorItem::WriteShapefile(const QString& fileName)
{
    if (!m_vectors)
        return false;
    // Without a session the id is 0, which passes true below; only id 1 passes false.
    const int system = session() ? session()->coordinateSystemId : 0;
    return writeFlowVectorShapefile(*m_vectors, fileName, system != 1);
}

void XModflowFlowVectorItem::ExportToShapefile()
{
    if (!m_vectors)
        return;
    const QString fileName = FileChoices::saveShapefile();
    if (fileName.isEmpty())
        return;
    // The vectors are rebuilt with the flag on for the file and with it off afterwards, for the
    // same date and layer, so the export's set does not stay behind in the object the map draws
    // from. A cancelled file dialog returns before either build.
    m_vectors->BuildLayerVectors(m_vectors->m_currentDateTime, m_vectors->layer, true);
    WriteShapefile(fileName);
    m_vectors->BuildLayerVectors(m_vectors->m_currentDateTime, m_vectors->layer, false);
}

void XModflowFlowVectorItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::FlowVectors, [](const ModelChildItemRequest& request) -> XItem* {
        // An empty key asks for a new item. A stored one passes no model, so it uses the model
        // item's.
        if (request.key.isEmpty())
            return new XModflowFlowVectorItem(request.modelItem, request.parent, request.caption);
        return new XModflowFlowVectorItem(request.modelItem, request.parent, request.key, request.caption, nullptr);
    });
}
