/*
 * Keeps one contour map of a model, shown as a tree item with a child row per class, in step with
 * the model's layer, stress period, time step and species, and with new runs. Changes set the
 * flags lineRefresh and fillRefresh. A redraw first follows the model, then takes the flagged
 * props out of the renderer, has the visual rebuild them, fits the levels and puts the props back.
 * A map hidden in the tree keeps its flags until a later redraw. Deleting the contour objects
 * raises m_bDestroying first, which the redraw and run methods test before they touch the map.
 */
#include "gui/contours/XModflowContourItem.h"

#include "gui/forms/ModelUnitText.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"

#include "core/model/PackageLayerData.h"
#include "core/model/ZFDModel.h"
#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XClassCheckListItem.h"
#include "gui/contours/XModflowContourSettingTable.h"
#include "core/contours/ZModflowContour.h"
#include "core/contours/ZModflowHead.h"
#include "core/contours/ZModflowParameterContour.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelResultFiles.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/project/ProjectSession.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

// A level of plus or minus 1e20 stands for a class without a bound on that side; legendTexts
// writes such a class with "<" or ">" instead of printing the number.
constexpr double kOpenEnd = 1e20;

bool isOpenEnd(double value)
{
    return isAlmostEqual(value, kOpenEnd, 1e-5, 0.0, 2) || isAlmostEqual(value, -kOpenEnd, 1e-5, 0.0, 2);
}

// Format 0 is fixed notation, 1 is exponential, and other values take the shorter form. The
// precision counts decimals for the first two but significant digits for the third: 1234.5 with
// precision 2 becomes "1234.50", "1.23E+03" or "1.2E+03".
QString levelText(double value, int format, int precision)
{
    const char letter = format == 0 ? 'f' : format == 1 ? 'E' : 'G';
    return QStringLiteral("%1").arg(value, 0, letter, precision);
}

void renderMainView(MapView* view)
{
    if (!view || !view->mainRenderer())
        return;
    // Props added or removed since the last frame change the extent of the scene; with the old
    // clipping range, parts of new ones could be cut off.
    view->mainRenderer()->ResetCameraClippingRange();
    if (view->renderWindow())
        view->renderWindow()->Render();
}

void removeFromMainRenderer(MapView* view, vtkPropCollection* props)
{
    if (!props || !view || !view->mainRenderer())
        return;
    // The collection keeps a single traversal position of its own, so it must be set back to the
    // start here, and the loop must not start another traversal of the same collection. The
    // renderer drops its reference, while the collection still holds the props.
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp())
        view->mainRenderer()->RemoveViewProp(prop);
}

void addToMainRenderer(MapView* view, vtkPropCollection* props)
{
    if (!props || !view || !view->mainRenderer())
        return;
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp())
        view->mainRenderer()->AddViewProp(prop);
}

bool viewIsReady(const MapView* view)
{
    // Without a view the answer is yes; renderMainView then returns on the null view.
    return !view || view->viewReady;
}

}  // namespace

XModflowContourItem::XModflowContourItem(XModflowItem* modelItem, XItem* parent, const QString& name)
    : XItem(parent, name), m_modelItem(modelItem)
{
    connectModelItem();
}

XModflowContourItem::XModflowContourItem(QTreeWidget* tree, const QString& text) : XItem(tree, text) {}

XModflowContourItem::~XModflowContourItem() = default;

void XModflowContourItem::connectModelItem()
{
    if (!m_modelItem)
        return;
    // These connections are not unique ones: a second call would make both slots run twice per
    // signal.
    connect(m_modelItem, &XModflowItem::CellDataChangedSignal, this, &XModflowContourItem::DataChangedSlot);
    connect(m_modelItem, &XModflowItem::EditFinished, this, &XModflowContourItem::ModelDataEditFinishedSlot);
}

ZModflowContour* XModflowContourItem::contour() const
{
    // Null means either no data object or one of another type, so callers test the result before
    // using it.
    return dynamic_cast<ZModflowContour*>(m_pData);
}

VModflowContour* XModflowContourItem::contourVisual() const
{
    return dynamic_cast<VModflowContour*>(m_pVisual);
}

ZModflowData* XModflowContourItem::model() const
{
    // Once the item has a contour, the model set by adoptMapModel counts, even if it is null;
    // before that the model item is asked. A map must therefore adopt its model before it can
    // follow it.
    if (contour())
        return m_mapModel;
    return m_modelItem ? m_modelItem->model() : nullptr;
}

ContourModelParts XModflowContourItem::adoptMapModel(ZModflowData* model)
{
    // The pointer is stored but not owned: deleteContourObjects leaves the model alone.
    m_mapModel = model;
    return ContourModelParts::of(model);
}

ModelPackageSet* XModflowContourItem::mapPackages() const
{
    return m_mapModel ? &m_mapModel->packageSet() : nullptr;
}

void XModflowContourItem::sharePropertyTable()
{
    if (!m_modelItem)
        return;
    // The table still belongs to the model item. The flag beside it makes deleteContourObjects let
    // go of the pointer before the item's own tables are deleted.
    m_pPropertyTable = m_modelItem->propertyTable();
    m_borrowsPropertyTable = true;
}

void XModflowContourItem::deleteContourObjects()
{
    // Raised before anything is deleted, so that redraws and run updates arriving meanwhile return
    // early. The level notice goes next, because showLevelNotice needs the contour to be there
    // still.
    m_bDestroying = true;
    showLevelNotice(false);
    // The model item's page may be gone already when the model item is destroyed first.
    if (m_borrowsPropertyTable)
        m_pPropertyTable = nullptr;
    deleteTables();
    // The visual goes before the data, as it was built on the contour object.
    delete m_pVisual;
    m_pVisual = nullptr;
    delete m_pData;
    m_pData = nullptr;
}

void XModflowContourItem::dropSatisfiedRefreshFlags()
{
    ZModflowContour* c = contour();
    // A part that is switched on has been built by now and needs no refresh. A part that is
    // switched off keeps its flag, so a redraw after it is switched on still builds it.
    if (c && c->ContourColorFill)
        fillRefresh = false;
    if (c && c->m_contourLineVisible)
        lineRefresh = false;
}

void XModflowContourItem::finishCreation()
{
    ZModflowContour* c = contour();
    if (!c || !m_pVisual)
        return;
    // Expects a visual whose Create has succeeded, as in showNewResultMap. The flags are dropped
    // near the end, after the steps above that may set them, and m_bCreated marks the item as
    // complete last.
    m_pVisual->Show(false);
    sharePropertyTable();
    UpdateLegend();
    if (XItem* folder = owner())
        folder->setExpanded(true);
    setOnUpwards(true);
    setText(0, c->m_qsDisplayName);
    dropSatisfiedRefreshFlags();
    m_bCreated = true;
}

void XModflowContourItem::restoreStoredMap(XPropertyTableWidget* table)
{
    ZModflowContour* c = contour();
    if (!c || !m_pVisual)
        return;
    setText(0, c->m_qsDisplayName);
    // Unlike a new map, a stored one is built here only if it is visible in the tree. A hidden one
    // loses its refresh flags below just the same; showObject marks it again when it is switched
    // on.
    if (isVisibleInTree() && m_pVisual->Create())
        m_pVisual->Show(false);
    UpdateLegend();
    if (c->m_LogoData.isOn)
        CreateOnMapLegend();
    setSettingTable(table);
    // The table was made before the map read its file: its result row names the run only now.
    XModflowContourSettingTable::setResultFileRow(qobject_cast<XModflowContourSettingTable*>(table));
    sharePropertyTable();
    dropSatisfiedRefreshFlags();
    m_bCreated = true;
    renderMainView(mapView());
}

bool XModflowContourItem::showNewResultMap(ZModflowContour* map, bool hasRecords, const QString& missingMessage)
{
    // The item owns the map from the call on: without records it is deleted here, and the caller
    // must not use it after false is returned.
    if (!hasRecords) {
        UserInteraction::warning(missingMessage);
        delete map;
        return false;
    }
    WaitScope wait;
    setDataObject(map);
    map->m_id = createGuidKey();
    VModflowContour* visual = makeResultVisual(map);
    setVisual(visual);
    if (visual->Create()) {
        setSettingTable(new XModflowContourSettingTable(this, nullptr));
        finishCreation();
    }
    // True says that the item took the map over, not that it was drawn: if Create fails, the
    // settings table and the closing steps are left out and the result is still true.
    return true;
}

void XModflowContourItem::restoreResultMap(ZModflowContour* map)
{
    setDataObject(map);
    setVisual(makeResultVisual(map));
    restoreStoredMap(new XModflowContourSettingTable(this, nullptr));
}

VModflowContour* XModflowContourItem::makeResultVisual(ZModflowContour* map)
{
    return new VModflowContour(this, map);
}

void XModflowContourItem::showModelCellData()
{
    // The model item may be going away together with this one, so it is left alone during
    // destruction.
    if (!m_bDestroying && m_modelItem)
        m_modelItem->ShowData(-1);
}

void XModflowContourItem::emitCellDataChanged(const QString& key)
{
    if (m_modelItem)
        m_modelItem->EmitCellDataChanged(key);
}

// ---------------------------------------------------------------------------------------------
// Following the model

void XModflowContourItem::UpdateDisplay(bool refreshTable)
{
    // Nothing is drawn here: the map takes over the model's position, sets its refresh flags and
    // updates the time rows, and a later redraw does the rest.
    followModel(refreshTable, false);
}

// After a run a map with readers of its own reads the run's files from now on; every map reads
// afresh, even where period, step and layer stay the same.
void XModflowContourItem::refreshAfterRun(const ModelResultFiles& run)
{
    ZModflowContour* c = contour();
    if (!c || m_bDestroying)
        return;
    // The files have to be exchanged before the redraw, which would otherwise read the values of
    // the earlier run.
    takeRunFiles(run);
    // An unchecked map still follows the run, so that its settings table shows the right step and
    // its flags are set for the time it is switched on.
    if (checkState(0) == Qt::Checked)
        redraw(true);
    else
        followModel(true, true);
}

void XModflowContourItem::takeRunFiles(const ModelResultFiles& run)
{
    if (ZModflowContour* c = contour(); c && !m_bDestroying)
        c->takeResultFiles(run);
}

// A map in Auto mode takes the model's layer, period, step, species and date, and after a run
// rebuilds; one in Manual mode takes the model's layer and species after a run only, and keeps
// its date.
void XModflowContourItem::followModel(bool refreshTable, bool afterRun)
{
    ZModflowContour* c = contour();
    ZModflowData* m = model();
    const ModelGrid* grid = m ? &m->grid() : nullptr;
    if (!c || !grid || !grid->discretization)
        return;
    const ZModflowDiscretization& dis = *grid->discretization;
    bool copied = false;
    // Sync 2 is Auto and 1 is Manual; with other values the map keeps its position, even after a
    // run.
    if (c->Sync == 2) {
        // A model whose date was never set shows the end of its current step.
        const QDateTime modelDate = m->m_currentDateTime.isValid()
                                        ? m->m_currentDateTime
                                        : dis.GetTimeStepEndDateTime(grid->currentStressPeriod, grid->currentTimeStep);
        // The comparison uses the date worked out above, not the model's own: an unset model date
        // would differ from the map's date on each call and force a rebuild each time.
        if (afterRun || c->layer != grid->currentLayer || c->stressPeriod != grid->currentStressPeriod
            || c->timeStep != grid->currentTimeStep || c->speciesIndex != grid->currentSpeciesIndex
            || c->m_currentDateTime != modelDate) {
            markForRefresh();
            c->layer = grid->currentLayer;
            c->stressPeriod = grid->currentStressPeriod;
            c->timeStep = grid->currentTimeStep;
            c->speciesIndex = grid->currentSpeciesIndex;
            c->m_currentDateTime = modelDate;
            c->m_MT3DOutputTime = modelDate;
            copied = true;
        }
    } else if (c->Sync == 1 && afterRun) {
        markForRefresh();
        c->layer = grid->currentLayer;
        c->speciesIndex = grid->currentSpeciesIndex;
        int period = 0, step = 0;
        // The map's date is looked up in the time steps of the new run, since the old period and
        // step numbers may no longer fit. The results count from 0; -1 and -2 are special answers,
        // which move the map to the start or to the last step and change its date too.
        dis.FindTimeStep(c->m_currentDateTime, period, step);
        if (period == -1) {
            c->m_currentDateTime = dis.GetStartDateTime();
            c->stressPeriod = 0;
            c->timeStep = 0;
        } else if (period == -2) {
            // With 3 periods and 10 steps in the last one, this gives period 2 and step 9. The
            // lower limit of 0 keeps the step from becoming -1 for a period without steps.
            c->stressPeriod = dis.NPER - 1;
            c->timeStep = std::max(0, dis.GetNumberOfTimeSteps(c->stressPeriod) - 1);
            c->m_currentDateTime = dis.GetTimeStepEndDateTime(c->stressPeriod, c->timeStep);
        } else {
            c->stressPeriod = period;
            c->timeStep = step;
        }
        copied = true;
    }
    // The time rows are rewritten only if something was copied, and a map may have no settings
    // table yet.
    if (copied && refreshTable && m_pSettingTable)
        m_pSettingTable->UpdateTimeRows();
}

// A run is under way, or its results are being taken in: the shown values may be its own.
bool XModflowContourItem::followsARun(bool afterRun) const
{
    const ProjectSession* session = this->session();
    return afterRun || (session && session->modelRunning);
}

void XModflowContourItem::removeRefreshedActors()
{
    VModflowContour* v = contourVisual();
    if (!v)
        return;
    // Lines live in two collections and the fill in one. They are taken out before the visual
    // updates, while the collections still hold the props that the renderer shows.
    if (lineRefresh) {
        removeFromMainRenderer(mapView(), v->m_props4);
        removeFromMainRenderer(mapView(), v->m_props5);
    }
    if (fillRefresh)
        removeFromMainRenderer(mapView(), v->m_props1);
}

void XModflowContourItem::addRefreshedActors()
{
    VModflowContour* v = contourVisual();
    if (!v)
        return;
    if (fillRefresh)
        addToMainRenderer(mapView(), v->m_props1);
    if (lineRefresh) {
        addToMainRenderer(mapView(), v->m_props4);
        addToMainRenderer(mapView(), v->m_props5);
    }
}

void XModflowContourItem::updateObject(bool)
{
    // The argument has no effect; this is the redraw outside a run, in which a Manual map keeps
    // its step.
    redraw(false);
}

void XModflowContourItem::redraw(bool afterRun)
{
    ZModflowContour* c = contour();
    if (!c || m_bDestroying)
        return;
    // Levels made before this item first drew (a new map, a map read from the project) were
    // fitted to the step the map holds until it follows the model.
    if (m_levelsFittedTo.layer < 0 && !c->m_Classification.ValueColorMap.isEmpty())
        m_levelsFittedTo = shownStep();
    // Must come after the step is noted above, because it may change the map's layer, period, step
    // and species, and before the flags are tested, because it may set them.
    followModel(true, afterRun);
    if (!contourVisual() || (!lineRefresh && !fillRefresh))
        return;
    markRedrawn();
    removeRefreshedActors();
    if (lineRefresh && fillRefresh)
        c->m_bVisible = false;
    // A hidden map stops here with its old props removed and its flags still set, so the next
    // redraw after it is shown builds it.
    if (!isVisibleInTree())
        return;
    // If the update fails, the flags stay set and the next redraw tries again.
    if (m_pVisual->Update(false)) {
        if (auto* table = qobject_cast<XModflowContourSettingTable*>(m_pSettingTable))
            table->showShownDateTime();
        // Fitting may change the levels and rebuild the props, so it runs before they are added to
        // the renderer. Added earlier, props with the old levels could stay in the scene.
        fitLevelsToShownValues(afterRun);
        addRefreshedActors();
        c->m_bVisible = true;
        // Cleared only now, because addRefreshedActors reads the flags to know which props to add.
        lineRefresh = fillRefresh = false;
    }
    // The legend says which run and time the map shows, and whether the model changed since:
    // a new one is written into it.
    if (!refreshRunMark())
        showLegendNotes();
    // With a view that is not ready the props are in place but nothing is rendered;
    // DataChangedSlot raises viewReady for its redraw to get past this test.
    if (viewIsReady(mapView()))
        renderMainView(mapView());
}

void XModflowContourItem::showLegendNotes()
{
    const QStringList notes = legendNotes();
    // The notes shown last are kept for comparison, so a redraw that changes neither run, mark nor
    // time does not rebuild the on-map legend for their sake.
    if (notes != m_legendNotes) {
        m_legendNotes = notes;
        UpdateOnMapLegend();
    }
}

void XModflowContourItem::runMarkChanged()
{
    showLegendNotes();
    XModflowContourSettingTable::setResultFileRow(qobject_cast<XModflowContourSettingTable*>(settingTable()));
    renderOverlay();
}

// An "Auto" map follows the shown layer, period, step and species with its levels too: levels
// fitted to another layer or step, or to the files of an earlier run, may miss most of the values
// shown now. Levels that miss every value of the shown step draw nothing: any other map says so
// on the map.
void XModflowContourItem::fitLevelsToShownValues(bool afterRun)
{
    ZModflowContour* c = contour();
    const ShownStep shown = shownStep();
    const bool followsModel = c->Sync == 2;
    // A negative layer means that no step has been noted yet, which does not count as a change. If
    // the levels were fitted to layer 0, step 4 and the map now shows step 5, an Auto map
    // classifies again, while other maps keep their levels and at most get the notice.
    const bool otherValues = (m_levelsFittedTo.layer >= 0 && !(m_levelsFittedTo == shown)) || afterRun;
    bool missing = c->levelsMissShownValues();
    if (followsModel && (missing || otherValues)) {
        // A copy, not a reference: classifyShownValues replaces the levels, and the old ones are
        // needed for the comparison.
        const QMultiMap<double, QColor> levels = c->m_Classification.ValueColorMap;
        c->classifyShownValues();
        // The levels are stored with the map: new ones are a change, the same ones none. Fitted
        // to a run's results, they are the run's change, even inside a redraw that keeps the mark.
        if (c->m_Classification.ValueColorMap != levels) {
            if (followsARun(afterRun))
                markProjectChangedForGood();
            else
                markProjectChanged();
        }
        // The update made by redraw still used the old levels, so both parts are marked and built
        // a second time. The class rows follow, and the check is repeated because the notice must
        // speak of the new levels.
        markForRefresh();
        m_pVisual->Update(false);
        UpdateLegend();
        missing = c->levelsMissShownValues();
    }
    // Noted even where the levels were kept, so the next redraw compares with the step shown last.
    m_levelsFittedTo = shown;
    showLevelNotice(missing);
}

XModflowContourItem::ShownStep XModflowContourItem::shownStep() const
{
    const ZModflowContour* c = contour();
    if (!c)
        return ShownStep();
    return ShownStep{c->layer, c->stressPeriod, c->timeStep, c->speciesIndex};
}

void XModflowContourItem::showLevelNotice(bool on)
{
    ZModflowContour* c = contour();
    if (!mapView() || !mapView()->canvas() || !c)
        return;
    const QString text = on ? QStringLiteral("The contour levels of \"%1\" miss all values of the shown step: "
                                             "Classes > Classify > Default fits them.")
                                  .arg(c->m_qsDisplayName)
                            : QString();
    // The item's address makes the key unique among living maps, so several maps can have notices
    // side by side. Switching off sends an empty text under the same key, which is why the key
    // must not depend on the map's name.
    mapView()->canvas()->setMapNotice(QStringLiteral("contour levels %1").arg(quintptr(this)), text);
}

void XModflowContourItem::showObject(bool render)
{
    markProjectChanged();
    if (m_pData)
        m_pData->m_bChanged = true;
    // UpdateDisplay marks the map only if the model moved. A map that was hidden may have missed
    // other changes, so it is marked in any case.
    markForRefresh();
    UpdateDisplay(true);
    XItem::showObject(render);
    if (render)
        showModelCellData();
}

void XModflowContourItem::hideObject(bool render)
{
    markProjectChanged();
    if (m_pData)
        m_pData->m_bChanged = true;
    XItem::hideObject(render);
    if (m_pVisual)
        m_pVisual->Hide(false);
    if (m_pData)
        m_pData->m_bVisible = false;
    // Marked after hiding, so that the map is rebuilt rather than reused when it is shown again.
    markForRefresh();
    if (render)
        showModelCellData();
}

// ---------------------------------------------------------------------------------------------
// Class rows

void XModflowContourItem::showAll()
{
    WaitScope wait;
    setOn(true);
    ZModflowContour* c = contour();
    if (!c)
        return;
    // Without the blocker each changed check mark would send a signal from the tree. The rows and
    // flags are changed silently instead, and one redraw follows the loop.
    const QSignalBlocker blocker(treeWidget());
    // A reference, so the flags are written into the contour itself.
    QList<bool>& flags = c->m_Classification.PlotFlags;
    for (int i = 0; i < childCount(); ++i) {
        auto* row = dynamic_cast<XClassCheckListItem*>(QTreeWidgetItem::child(i));
        // Rows without write-through, and rows whose index lies past the flags, are left as they
        // are: with 3 flags, a row of index 3 is skipped.
        if (!row || !row->writeThrough || row->classIndex() >= flags.size())
            continue;
        row->setCheckState(0, Qt::Checked);
        flags[row->classIndex()] = true;
    }
    markForRefresh();
    updateObject(false);
    UpdateOnMapLegend();
}

void XModflowContourItem::hideAllChildren()
{
    WaitScope wait;
    ZModflowContour* c = contour();
    if (!c)
        return;
    // The item itself stays on, unlike in showAll, which also switches it on; only the check marks
    // of the class rows are cleared here.
    const QSignalBlocker blocker(treeWidget());
    QList<bool>& flags = c->m_Classification.PlotFlags;
    for (int i = 0; i < childCount(); ++i) {
        auto* row = dynamic_cast<XClassCheckListItem*>(QTreeWidgetItem::child(i));
        if (!row || !row->writeThrough || row->classIndex() >= flags.size())
            continue;
        row->setCheckState(0, Qt::Unchecked);
        flags[row->classIndex()] = false;
    }
    markForRefresh();
    updateObject(false);
    UpdateOnMapLegend();
}

QStringList XModflowContourItem::legendTexts(const QList<double>& levels, bool colorFill, int format, int precision)
{
    QStringList texts;
    const int n = levels.size();
    // Lines have one text per level, fills one per gap between neighbouring levels, so n levels
    // give n or n - 1 texts. The index of a text is also the class index of its row.
    if (!colorFill) {
        for (double level : levels)
            texts << levelText(level, format, precision).simplified();
        return texts;
    }
    // Levels must be in ascending order. With -1e20, 10, 20 and 1e20, fixed notation and precision
    // 1, the texts are "< 10.0", "10.0 to 20.0" and "> 20.0". Fewer than two levels give no text.
    for (int i = 0; i + 1 < n; ++i) {
        if (i == 0 && isOpenEnd(levels[0]))
            texts << QStringLiteral("< %1").arg(levelText(levels[1], format, precision));
        else if (i == n - 2 && isOpenEnd(levels[n - 1]))
            texts << QStringLiteral("> %1").arg(levelText(levels[i], format, precision));
        else
            texts << QStringLiteral("%1 to %2").arg(levelText(levels[i], format, precision),
                                                    levelText(levels[i + 1], format, precision));
    }
    return texts;
}

QPixmap XModflowContourItem::bandSwatch(const QColor& colour) const
{
    QPixmap pixmap(17, 15);
    // A new pixmap has undefined content, so the area around the frame must be painted too.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    const QPoint corners[4] = {QPoint(1, 1), QPoint(14, 1), QPoint(14, 14), QPoint(1, 14)};
    painter.drawPolygon(corners, 4);
    return pixmap;
}

QPixmap XModflowContourItem::lineSwatch(const QColor& colour) const
{
    QPixmap pixmap(17, 15);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QPen(colour, 3));
    // Row 7 is the middle of the 15 pixel rows; the swatch has the same size as the band swatch,
    // which keeps the row texts aligned.
    painter.drawLine(0, 7, 14, 7);
    return pixmap;
}

void XModflowContourItem::UpdateLegend()
{
    // Making the rows can lead to another call of this method. That call only leaves a request,
    // since deleting rows here would pull them away from the loop that is still building them; the
    // outer call then builds them once more with the latest settings.
    if (m_makingLegend) {
        m_legendAskedAgain = true;
        return;
    }
    m_makingLegend = true;
    do {
        m_legendAskedAgain = false;
        makeLegendRows();
    } while (m_legendAskedAgain && !m_bDestroying);
    m_makingLegend = false;
}

void XModflowContourItem::makeLegendRows()
{
    ZModflowContour* c = contour();
    if (!c)
        return;
    // Deleting a child also takes it out of its parent, so the count falls with each pass and the
    // first child is the next one.
    while (childCount() > 0)
        delete QTreeWidgetItem::child(0);
    const QSignalBlocker blocker(treeWidget());
    const QMultiMap<double, QColor>& map = c->m_Classification.ValueColorMap;
    // The map may hold a level twice; the unique keys give each level once, in ascending order, as
    // legendTexts needs them.
    const QList<double> levels = map.uniqueKeys();
    const QStringList texts =
        legendTexts(levels, c->ContourColorFill, c->m_ContourLabelFormat, c->m_contourLabelNumberOfDigits);
    for (int i = 0; i < texts.size(); ++i) {
        auto* row = new XClassCheckListItem(i, this, texts[i]);
        // A band takes the colour of its lower level: with levels 0, 10 and 20, the band from 10
        // to 20 has the colour of 10, and the colour of 20 appears in no band. Line rows share the
        // one line colour.
        const QPixmap swatch = c->ContourColorFill ? bandSwatch(map.value(levels[i])) : lineSwatch(c->m_contourLineColor);
        row->setData(0, Qt::DecorationRole, swatch);
        row->updateCheckState();
        // Switched on after the row has taken its check state; showAll and hideAllChildren pass
        // over rows where it is off.
        row->writeThrough = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Signals of the model item and the refresh command

void XModflowContourItem::ChildItemStateChanged(bool on)
{
    updateObject(on);
}

void XModflowContourItem::DataChangedSlot(const QString& name)
{
    ZModflowContour* c = contour();
    // The signal names the changed data and a map's type is that name with "Contour" added, so
    // maps of other data ignore the signal.
    if (!c || c->m_qsObjectType != name + QLatin1String("Contour"))
        return;
    MapView* view = mapView();
    const bool ready = viewIsReady(view);
    // Declared ready for the length of this redraw, so that the change is rendered at once; the
    // earlier state is put back at the end.
    if (view)
        view->viewReady = true;
    markForRefresh();
    updateObject(false);
    // Follows the redraw, because an Auto map may just have taken a new date from the model.
    c->UpdateValueRange(c->m_currentDateTime);
    if (view)
        view->viewReady = ready;
}

void XModflowContourItem::ModelDataEditFinishedSlot(int type)
{
    ZModflowContour* c = contour();
    if (!c)
        return;
    auto* parameter = dynamic_cast<ZModflowParameterContour*>(c);
    // The edited type can concern the map in two ways: as its reference, or as the data that a
    // parameter contour draws. Other types leave the map alone.
    if (type == c->m_Reference || (parameter && type == parameter->dataType())) {
        markForRefresh();
        updateObject(false);
    }
}

void XModflowContourItem::Refresh()
{
    ZModflowData* m = model();
    const ModelGrid* grid = m ? &m->grid() : nullptr;
    auto* package = m ? m->packageSet().editedPackage() : nullptr;
    if (!package)
        return;
    // The edits of the shown layer are saved first, so that the redraw below finds them in the
    // model. The grid is not null here, since a package implies a model.
    if (PackageLayerData* data = package->layerData())
        data->SaveData(grid->currentStressPeriod, grid->currentLayer, grid->currentSpeciesIndex);
    // Takes the path of a data signal, including its test that the package matches this map.
    DataChangedSlot(package->m_qsObjectType);
}

// ---------------------------------------------------------------------------------------------
// Cell value and context menu

void XModflowContourItem::appendCellValueRows(int mode, QTableWidget* table, int cellIndex3D, bool visible)
{
    ZModflowContour* c = contour();
    ZModflowData* m = model();
    const ModelGrid* grid = m ? &m->grid() : nullptr;
    if (!table || !c || !m || !isOn())
        return;
    int column = 0, row = 0, cellLayer = 0;
    // The 3D index is split into column, row and layer; the column and row then give the cell's
    // place in the 2D result of the shown layer.
    grid->GetColumnRowLayer(column, row, cellLayer, cellIndex3D);
    const int index2D = grid->GetCellIndex2D(column, row);
    const int precision = preferences().displayPrecision;
    QString text = QStringLiteral("N/A");
    if (index2D >= 0 && index2D < c->Result2D.size()) {
        // Mode 0 reads the shown layer whatever layer the cell is in. In other modes a cell of
        // another layer is fetched on its own, as Result2D holds one layer.
        const bool shownLayer = mode == 0 || cellLayer == grid->currentLayer;
        const double value = shownLayer ? c->Result2D[index2D] : c->GetCellValue(cellIndex3D);
        // A marked value has a text of its own, which goes before the number. The two no-value
        // constants leave "N/A" only for a cell of another layer.
        const QString marked = c->markedValueText(value);
        if (!marked.isEmpty())
            text = marked;
        else if (shownLayer || (value != ZModflowContour::kNoValue && value != ZModflowContour::kNoCellValue))
            text = QStringLiteral("%1").arg(value, 0, 'G', precision);
    }
    const int at = table->rowCount();
    table->insertRow(at);
    QPixmap icon(QStringLiteral(":/images/indicatornothing.png"));
    const QString label = ModelUnitText::of(m).inBrackets(c->m_qsDisplayName + valueLabelSuffix);
    // The value names the run and periods it comes from, and the date of the values shown.
    const QString origin = c->resultOrigin();
    const QString mark = runMarked() ? QLatin1Char('\n') + modelChangedNote() : QString();
    const QString valueTip = origin.isEmpty() ? QString()
                                              : origin + mark + QStringLiteral("\nShown: ")
                                                    + c->shownDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The property table sets icon, visibility and tip through its own method; a plain table gets
    // them by hand, with the whole row hidden if the value is not wanted.
    if (auto* properties = qobject_cast<XPropertyTableWidget*>(table)) {
        properties->SetLabelItem(at, 0, label, visible, &icon);
        properties->SetLabelItem(at, 1, text, visible, nullptr, valueTip);
    } else {
        table->setItem(at, 0, new QTableWidgetItem(icon, label));
        table->setItem(at, 1, new QTableWidgetItem(text));
        table->item(at, 1)->setToolTip(valueTip);
        table->setRowHidden(at, !visible);
    }
}

QStringList XModflowContourItem::legendNotes() const
{
    const ZModflowContour* c = contour();
    const QString origin = c ? c->resultOrigin() : QString();
    if (origin.isEmpty())
        return {};
    // "Run of <time>, stress periods 1 to 2 of 2": the run, then the periods of its results.
    const int comma = origin.indexOf(QStringLiteral(", "));
    // The part before the first comma names the run, the rest its periods; the offset of 2 skips
    // the comma and the space. Text without a comma stays one note.
    QStringList notes = comma > 0 ? QStringList{origin.left(comma), origin.mid(comma + 2)} : QStringList{origin};
    if (runMarked())
        notes.insert(1, modelChangedNote());
    notes << shownTimeNote();
    return notes;
}

QString XModflowContourItem::runOfResults() const
{
    const ZModflowContour* c = contour();
    return c ? c->resultOrigin() : QString();
}

QDateTime XModflowContourItem::resultWrittenAt() const
{
    const ZModflowContour* c = contour();
    // The time comes from the result file on disk. Without a contour or a file name the date is
    // invalid, and modelChangedSinceRun passes it on as it is.
    return c && !c->resultFilename.isEmpty() ? QFileInfo(c->resultFilename).lastModified() : QDateTime();
}

bool XModflowContourItem::modelChangedSinceRun() const
{
    ZModflowData* m = model();
    return m && m->inputChangedAfter(resultWrittenAt());
}

QString XModflowContourItem::shownTimeNote() const
{
    const ZModflowContour* c = contour();
    // Needs a contour; legendNotes calls it only after finding one. Period and step count from 0
    // in the map and from 1 in the text: period 0, step 4 reads "period 1, step 5".
    return QStringLiteral("Shown: period %1, step %2, %3")
        .arg(c->stressPeriod + 1)
        .arg(c->timeStep + 1)
        .arg(c->shownDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void XModflowContourItem::fillContextMenu(QMenu& menu)
{
    ZModflowContour* c = contour();
    ZModflowData* m = model();
    menu.addAction(QIcon(":/images/show.png"), "Show All Items", this, &XItem::showAllObjects);
    menu.addAction(QIcon(":/images/hide.png"), "Hide All Items", this, &XItem::hideAllObjects);
    menu.addSeparator();
    // Offered only while the data being edited is what this map draws, the same match that
    // DataChangedSlot makes; for another map the command would do nothing.
    if (c && m && m->packageSet().editingData
        && m->packageSet().editingData->m_qsObjectType + QLatin1String("Contour") == c->m_qsObjectType) {
        QAction* refresh = menu.addAction(QIcon(":/images/gv/reload64.png"), "Refresh", this, &XModflowContourItem::Refresh);
        refresh->setToolTip("Refresh the contour map based on the current data.");
        menu.addSeparator();
    }
    const bool shown = isVisibleInTree();
    // Labels alone are enough for an export, even with the lines switched off.
    const bool drawn = c && (c->m_contourLineVisible || c->m_contourLabelVisible);
    QAction* shape = menu.addAction(QIcon(":/images/export.png"), "Export to Shapefile", this,
                                    &XModflowContourItem::ExportToShapefile);
    shape->setEnabled(shown && drawn);
    shape->setToolTip(shape->isEnabled() ? QStringLiteral("Save the contours in the Shapefile format.")
                                         : QStringLiteral("This function is disabled because contour lines\nand contour labels are not visible."));
    const QString uncheckedTip = QStringLiteral("Check the item to enable this function.");
    auto enableWhenShown = [&](QAction* action, const QString& tip) {
        action->setEnabled(shown);
        action->setToolTip(shown ? tip : uncheckedTip);
    };
    enableWhenShown(menu.addAction(QIcon(":/images/export.png"), "Export Matrix Data", this, &XModflowContourItem::ExportMatrix),
                    "Export the matrix data of the current layer \nto a file.");
    menu.addSeparator();
    // The cast of a null contour is null, so an item without a map does not get this entry.
    if (dynamic_cast<ZModflowHead*>(c))
        enableWhenShown(menu.addAction("Set as Starting Head", this, &XModflowContourItem::SetMatrixAsStartingHead),
                        "Set the calculated head values of all layers \nas the starting head values.");
    enableWhenShown(menu.addAction("Copy Current Layer", this, &XModflowContourItem::CopyCurrentLayer),
                    "Copy the matrix data of the current layer to the \ncorresponding layer of a selected destination.");
    enableWhenShown(menu.addAction("Copy All Layers", this, &XModflowContourItem::CopyAllLayers),
                    "Copy the matrix data of all layers to \na selected destination.");
    addRemoveAndMoveActions(menu);
}

QList<XModflowContourItem::MenuEntry> XModflowContourItem::contextMenuEntries()
{
    QMenu menu;
    fillContextMenu(menu);
    QList<MenuEntry> entries;
    // Texts and states are copied out because the actions belong to the menu, which is destroyed
    // at the end of this method.
    for (QAction* action : menu.actions())
        entries << MenuEntry{action->isSeparator() ? QStringLiteral("-") : action->text(), action->isEnabled(),
                             action->toolTip()};
    return entries;
}

void XModflowContourItem::showContextMenu()
{
    QMenu menu;
    fillContextMenu(menu);
    menu.exec(QCursor::pos());
}
