/*
 * Builds the tree item of a model's grid and links its settings, drawing, cursor, mask and setting
 * table. Both constructors go through build, which can stop early and leave some of these parts
 * null, so the handlers test them before use. Showing and hiding the item carries the cursor and
 * the highlighted cells along. A pick ends in FeaturePicked, which passes the grid's current cell
 * to the model item.
 */
#include "gui/model/XModflowGridItem.h"
#include "gui/canvas/MapView.h"
#include "core/interaction/UserInteraction.h"
#include "gui/model/VModflowGridMask.h"
#include "gui/tree/XObjectList.h"
#include <QIcon>
#include <QMenu>

#include "gui/canvas/XCanvas3D.h"
#include "gui/app/XToolMenu.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/VModflowGrid.h"
#include "gui/model/VModflowGridCursor.h"
#include "gui/model/GridSizeDialog.h"
#include "gui/model/XModflowGridSettingTable.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowGridData.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/tree/XSettingDockWindow.h"

namespace {

// Limit on columns or rows for a new grid: 300 by 300 keeps the default drawing option, 301
// columns switch the grid lines off.
constexpr int kLargeGrid = 300;

}  // namespace

XModflowGridItem::XModflowGridItem(XModflowItem* modelItem, XItem* parent, const QString& text)
    : XItem(parent, text), m_modelItem(modelItem)
{
    build(false);
}

XModflowGridItem::XModflowGridItem(XModflowItem* modelItem, XItem* parent, const QString&, const QString& text)
    : XItem(parent, text), m_modelItem(modelItem)
{
    build(true);
}

// Creates the parts in order of dependence: settings first, then the drawing that reads them, then
// cursor, mask and table. Without a tree parent or a model nothing is created and every part stays
// null.
void XModflowGridItem::build(bool loaded)
{
    ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    if (!QTreeWidgetItem::parent() || !model)
        return;
    m_modelItem->setGridItem(this);
    m_settings = new ZModflowGridData(model, this);
    m_pData = m_settings;
    if (loaded)
        m_settings->readXML();
    m_grid = new VModflowGrid(this, m_settings, {model, &model->grid(), &model->packageSet(), &model->results()});
    m_pVisual = m_grid;
    const ModelGrid* modelGrid = gridOf(model);
    // Applies to new grids only; a loaded grid keeps the option that was stored with it. It is set
    // before Create, so the first drawing already follows it.
    if (!loaded && (modelGrid->GetNumberOfColumns() > kLargeGrid || modelGrid->GetNumberOfRows() > kLargeGrid))
        m_settings->GridDrawingOption = ZModflowGridData::DoNotDraw;
    if (!m_grid->Create()) {
        delete m_settings;  // also clears the model's reference to it
        m_settings = nullptr;
        m_pData = nullptr;
        return;
    }
    // A new grid is shown at once, although its item is switched on only at the end of this
    // method; a loaded one follows its stored state.
    if (!loaded || isVisibleInTree())
        m_grid->Show(true);
    m_cursor = new VModflowGridCursor(this, *model, model->grid(), model->packageSet());
    m_mask = new VModflowGridMask(this, *model);
    m_pSettingTable = new XModflowGridSettingTable(this, settingDock());
    // Borrowed from the model item, so this item must not delete it.
    m_pPropertyTable = m_modelItem->propertyTable();
    if (!loaded)
        setOnUpwards(true);
}

XModflowGridItem::~XModflowGridItem()
{
    m_bDestroying = true;
    // The pointer is already null when the model item went first (forgetModelItem), and another
    // grid item registered meanwhile keeps its place.
    if (m_modelItem && m_modelItem->gridItem() == this)
        m_modelItem->setGridItem(nullptr);
    // Cleared before deleteTables, so that only the setting table is left for it.
    m_pPropertyTable = nullptr;  // the model item's
    deleteTables();
    delete m_cursor;
    m_cursor = nullptr;
    delete m_mask;
    m_mask = nullptr;
    delete m_grid;
    m_grid = nullptr;
    m_pVisual = nullptr;
    // The settings go last because the drawing and the setting table hold pointers to them.
    delete m_settings;
    m_settings = nullptr;
    m_pData = nullptr;
}

void XModflowGridItem::registerRestoreFactory()
{
    // Uses the constructor with four arguments, the one that makes build read the stored settings.
    registerModelChildItemFactory(ModelChildItemKind::Grid, [](const ModelChildItemRequest& request) -> XItem* {
        return new XModflowGridItem(request.modelItem, request.parent, request.key, request.caption);
    });
}

XModflowGridSettingTable* XModflowGridItem::gridSettingTable() const
{
    return qobject_cast<XModflowGridSettingTable*>(m_pSettingTable);
}

void XModflowGridItem::updateObject(bool)
{
    MapView* view = mapView();
    if (!view) {
        XItem::updateObject(false);
        return;
    }
    // The earlier value is put back instead of true, so a view that was not ready before stays
    // that way.
    const bool ready = view->viewReady;
    view->viewReady = false;  // the caller renders
    XItem::updateObject(false);
    view->viewReady = ready;
    if (m_mask && preferences().autoClearHighlight) {
        m_mask->RemoveHighlight(false);
        m_mask->markedCells.clear();
    }
}

void XModflowGridItem::showObject(bool render)
{
    XItem::showObject(render);
    if (m_cursor && isVisibleInTree())
        m_cursor->UpdateCursor();
}

void XModflowGridItem::hideObject(bool render)
{
    XItem::hideObject(render);
    if (m_cursor) {
        m_cursor->Clear(render);
    }
    if (m_mask) {
        m_mask->markedCells.clear();
        m_mask->RemoveHighlight(render);
    }
}

void XModflowGridItem::showSettings()
{
    dropHighlight(true);
    if (isVisibleInTree())
        showOwnTables();
    else
        showDefaultTables();
    if (XToolMenu* tools = toolMenu())
        tools->disableModpathTool();
}

void XModflowGridItem::pickObject(vtkProp*)
{
    if (!mapView() || mapView()->pickHover || !m_settings)
        return;
    mapView()->highlightOwner = m_cursor ? static_cast<QObject*>(this) : nullptr;
    // The arguments are placeholders: FeaturePicked ignores them and asks the grid for its current
    // cell.
    FeaturePicked(QString(), -1);
}

void XModflowGridItem::FeaturePicked(const QString&, int)
{
    ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    if (!model || !gridOf(model)->discretization || !session())
        return;
    const int index = gridOf(model)->GetCurrentCellIndex3D();
    mapView()->highlightId = QString::number(index);
    auto* properties = qobject_cast<XPropertyDockWindow*>(propertyDock());
    if (properties && m_pPropertyTable && properties->currentWidget() != m_pPropertyTable) {
        properties->setWidget(m_pPropertyTable);
        // The setting dock switches only while this grid is the data being edited; when other data
        // are in edit, their setting table stays.
        const ZObjectData* edited = packagesOf(model)->editingData;
        if (edited && edited == m_settings)
            if (auto* settings = qobject_cast<XSettingDockWindow*>(settingDock()))
                settings->setWidget(m_pSettingTable);
        // The property table belongs to the model item, so that item becomes the current one in
        // the tree.
        if (QTreeWidget* tree = m_modelItem->treeWidget())
            tree->setCurrentItem(m_modelItem);
    }
    m_modelItem->ShowData(index);
}

void XModflowGridItem::showPickMenu(const QString&)
{
    ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    ZObjectData* edited = model ? packagesOf(model)->editingData : nullptr;
    // The grid in edit opens its cell-size dialog on a pick.
    if (edited && edited == model->gridData())
        GridSizeDialog::editCurrentCell(*model->gridData(), *this);
    else if (edited)
        edited->showPickContextMenu(QString(), -1);
}

void XModflowGridItem::ExportToShapefile()
{
    if (!m_settings)
        return;
    // An empty or blank name, as after a cancelled dialog, exports nothing.
    const QString name = UserInteraction::current().saveFileName(QString(), tr("Zip Files (*.zip)"));
    if (!name.simplified().isEmpty())
        m_settings->ExportToArchive(name);
}

void XModflowGridItem::showContextMenu()
{
    QMenu menu(treeWidget());
    menu.addAction(QIcon(QStringLiteral(":/images/export.png")), QStringLiteral("Export to Shapefile"), this,
                   &XModflowGridItem::ExportToShapefile);
    XObjectList::execMenu(menu);
}
