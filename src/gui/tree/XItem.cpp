/*
 * Gives the entries of the object tree their shared behaviour: check state, drawing, tables,
 * moving, removal and the on-map legend. A root entry takes its pointers to the session and map
 * view from the tree, and a child copies them from its owner. A change of check state goes through
 * setVisible to showObject or hideObject, which act on the item and then on its checked children,
 * while m_pData->m_bVisible records whether the visual is on the map. The legend is painted into
 * LogoData by updateLegendImage and handed to a VTK widget by CreateOnMapLegend. m_bDestroying
 * turns away calls that arrive during teardown.
 */
#include "gui/tree/XItem.h"

#include "gui/canvas/MapView.h"

#include "gui/app/ShellParts.h"
#include "core/runs/EnginePaths.h"
#include "core/tree/ZObjectData.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/canvas/SectionView.h"
#include "gui/canvas/VObject.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/project/BusyScope.h"
#include "core/interaction/UserInteraction.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/tree/XSettingDockWindow.h"
#include "gui/tree/XvtkLogoRepresentation.h"
#include "gui/tree/XvtkLogoWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidgetItemIterator>

#include <vtkActor.h>
#include <vtkImageData.h>
#include <vtkProperty.h>
#include <vtkProperty2D.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>

#include <exception>

namespace {

// Caps the rows painted into a legend, and also the legends one folder offers for snapping. With
// 45 children on, the first 40 get a row and the other five are left out.
constexpr int kMaxLegendRows = 40;

vtkSmartPointer<vtkImageData> toVtkImage(const QImage& source)
{
    // RGBA8888 keeps the bytes in the order red, green, blue, alpha on every platform, which
    // matches the four unsigned char components allocated below, so whole rows can be copied
    // without touching single pixels.
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    auto data = vtkSmartPointer<vtkImageData>::New();
    data->SetDimensions(image.width(), image.height(), 1);
    data->AllocateScalars(VTK_UNSIGNED_CHAR, 4);
    auto* out = static_cast<unsigned char*>(data->GetScalarPointer());
    const int rowBytes = image.width() * 4;
    for (int y = 0; y < image.height(); ++y) {
        // VTK's rows run bottom-up.
        const uchar* row = image.constScanLine(image.height() - 1 - y);
        std::copy(row, row + rowBytes, out + y * rowBytes);
    }
    return data;
}

}  // namespace

XItem::XItem(XItem* parent, const QString& text)
    : QObject(nullptr), QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent), 0), m_pOwner(parent)
{
    // The parts come first and the text second, because initialise() stops the program when there
    // is no session and names the item by its text in the message.
    if (parent)
        takePartsOf(*parent);
    setText(0, text);
    initialise();
}

XItem::XItem(QTreeWidget* tree, const QString& text) : QObject(nullptr), QTreeWidgetItem(tree, 0)
{
    if (auto* list = qobject_cast<XObjectList*>(tree))
        takeShellParts(list->shellParts());
    setText(0, text);
    initialise();
}

// The pointers are copied once, at construction, and are not owned here. A later change in the
// owner's pointers does not reach children that already exist.
void XItem::takePartsOf(const XItem& owner)
{
    m_session = owner.m_session;
    m_mapView = owner.m_mapView;
    m_selection = owner.m_selection;
    m_preferences = owner.m_preferences;
    m_engines = owner.m_engines;
    m_online = owner.m_online;
    m_settingsFile = owner.m_settingsFile;
    m_windowParts = owner.m_windowParts;
}

void XItem::takeShellParts(ShellParts& parts)
{
    m_session = &parts.session;
    m_mapView = &parts.mapView;
    m_selection = &parts.selection;
    m_preferences = &parts.preferences;
    m_engines = &parts.engines;
    m_online = &parts.online;
    m_settingsFile = parts.settingsFile;
    m_windowParts = &parts;
}

void XItem::initialise()
{
    // s_bareItemsAllowed is a counter; while it is above zero, items may exist without a session.
    // This is why the helpers below test m_session and m_mapView before they use them.
    if (!m_session && s_bareItemsAllowed == 0)
        qFatal("The item \"%s\" was made outside an object tree: it has none of the shell's parts "
               "(no session to mark changed, no engine programs, no model selection)",
               qPrintable(text(0)));
    m_defaultFolder = QDir::homePath();
    setCheckState(0, Qt::Unchecked);
    setVisible(false, true);
}

XItem::~XItem()
{
    // Set before anything is released, so that setVisible, updateObject and siblingAt, which test
    // it, do nothing if they are called while the item goes away.
    m_bDestroying = true;
    if (m_pLegendWidget) {
        m_pLegendWidget->Off();
        m_pLegendWidget->Delete();
        m_pLegendWidget = nullptr;
    }
    if (m_pLegendRepresentation) {
        m_pLegendRepresentation->Delete();
        m_pLegendRepresentation = nullptr;
    }
}

XItem* XItem::fromTreeItem(QTreeWidgetItem* entry)
{
    // Both constructors give their entries type 0, so an entry of another type is turned down
    // before the cast. A null entry gives null, which lets callers pass on the result of a lookup
    // unchecked.
    return entry && entry->type() == 0 ? dynamic_cast<XItem*>(entry) : nullptr;
}

qint64 XItem::picturePixelsOfTheOthers() const
{
    QTreeWidget* tree = treeWidget();
    if (!tree)
        return 0;
    qint64 pixels = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const XItem* item = fromTreeItem(*it);
        // The asking item is left out of the sum, so a caller can add its own picture's size
        // without counting it twice. Items without data add nothing.
        if (item && item != this && item->getData())
            pixels += item->getData()->keptPicturePixels();
    }
    return pixels;
}

// Finds the entry `offset` places away from `item`, or from this item when `item` is null. Past
// either end Qt's child() and topLevelItem() return null, so the first item has no previous
// sibling and the last has no next one. A neighbour that is not an XItem also gives null.
XItem* XItem::siblingAt(XItem* item, int offset) const
{
    if (m_bDestroying)
        return nullptr;
    auto* of = const_cast<XItem*>(item ? item : this);
    QTreeWidgetItem* sibling = nullptr;
    if (QTreeWidgetItem* parentEntry = of->QTreeWidgetItem::parent()) {
        sibling = parentEntry->child(parentEntry->indexOfChild(of) + offset);
    } else if (QTreeWidget* tree = of->treeWidget()) {
        const int i = tree->indexOfTopLevelItem(of);
        // An index of -1 means the entry was not found. Without the test, -1 + 1 would be 0 and
        // the first top-level item would pass for the next sibling.
        sibling = i >= 0 ? tree->topLevelItem(i + offset) : nullptr;
    }
    return fromTreeItem(sibling);
}

XItem* XItem::nextSibling(XItem* item) const { return siblingAt(item, 1); }

XItem* XItem::previousSibling(XItem* item) const { return siblingAt(item, -1); }

// An item counts as visible only when it and every owner above it are checked: a checked layer in
// an unchecked folder gives false. isShownUnderOwner asks the same of the owners alone and leaves
// out the item's own mark.
bool XItem::isVisibleInTree() const
{
    for (const XItem* item = this; item; item = item->m_pOwner)
        if (item->checkState(0) != Qt::Checked)
            return false;
    return true;
}

bool XItem::isDisabledInTree() const
{
    for (const XItem* item = this; item; item = item->m_pOwner)
        if (item->isDisabled())
            return true;
    return false;
}

bool XItem::isShownUnderOwner() const
{
    return !m_pOwner || m_pOwner->isVisibleInTree();
}

void XItem::setOn(bool on)
{
    // The check mark is set before setVisible, because showObject reads the check state and would
    // draw nothing for an item still unchecked.
    setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    setVisible(on, true);
}

void XItem::setOnUpwards(bool on)
{
    // Goes from the item up to the root. While a higher owner is still unchecked the item is not
    // drawn; when that owner is switched on in its turn, its showObject goes down through the
    // checked children and draws it then.
    for (XItem* item = this; item && !item->m_bDestroying; item = item->m_pOwner)
        item->setOn(on);
}

// Returns a list of its own, not a view of the tree, so callers can delete or move children while
// they loop over it.
QList<XItem*> XItem::childItems() const
{
    QList<XItem*> children;
    for (int i = 0; i < childCount(); ++i)
        if (XItem* child = fromTreeItem(QTreeWidgetItem::child(i)))
            children.append(child);
    return children;
}

// Looks for a checked item below this one whose legend widget is in a state other than 0, going
// down into folders. The item's own widget is not looked at.
bool XItem::hasActiveLegendWidget()
{
    for (XItem* child : childItems()) {
        if (child->m_bDestroying)
            break;
        if (child->m_bIsFolder) {
            if (child->hasActiveLegendWidget())
                return true;
        } else if (child->isOn() && child->m_pLegendWidget && child->m_pLegendWidget->widgetState() != 0) {
            return true;
        }
    }
    return false;
}

void XItem::setExpanded(bool expand) { QTreeWidgetItem::setExpanded(expand); }

bool XItem::isExpanded() const { return QTreeWidgetItem::isExpanded(); }

bool XItem::isOn() const { return checkState(0) == Qt::Checked; }

QString XItem::getClassName() const { return QStringLiteral("XItem"); }

// Works out the warning mark anew and returns true only when it flipped. emitDataChanged makes the
// tree ask data() again, which reads the stored m_runMarked for the icon; a change in the run's
// state therefore shows in the icon only after this call.
bool XItem::refreshRunMark()
{
    const bool marked = (!runOfResults().isEmpty() && modelChangedSinceRun()) || !resultsGoneNote().isEmpty()
                        || !incompleteResultsNote().isEmpty();
    if (marked == m_runMarked)
        return false;
    m_runMarked = marked;
    emitDataChanged();
    runMarkChanged();
    return true;
}

QString XItem::modelChangedNote() { return QStringLiteral("The model has changed since this run"); }

QVariant XItem::data(int column, int role) const
{
    if (column == 0 && role == Qt::DecorationRole && m_runMarked)
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // The first note that applies wins: results gone, then incomplete results, then the run
    // itself. With the run text "Run A" the tip is "Run A." while unmarked, and "Run A." followed
    // by the model-changed line when marked. At that point the mark can only stand for a changed
    // model, as far as the last refresh knew.
    if (column == 0 && role == Qt::ToolTipRole) {
        const QString gone = resultsGoneNote();
        if (!gone.isEmpty())
            return gone;
        const QString run = runOfResults();
        const QString incomplete = incompleteResultsNote();
        if (!incomplete.isEmpty())
            return (run.isEmpty() ? QString() : run + QStringLiteral(".\n")) + incomplete;
        if (!run.isEmpty() && !m_runMarked)
            return run + QLatin1Char('.');
        if (!run.isEmpty())
            return run + QStringLiteral(".\n") + modelChangedNote()
                   + QStringLiteral(": run it again for results of the model as it is now.");
    }
    return QTreeWidgetItem::data(column, role);
}

void XItem::markRedrawn() const
{
    // While s_redrawOnly is above zero a redraw leaves the project's changed state alone, so
    // drawing the same content again does not count as an edit.
    if (s_redrawOnly == 0)
        markProjectChanged();
}

QWidget* XItem::dialogWindow() const { return m_windowParts ? m_windowParts->window : nullptr; }

MapView* XItem::viewOf(const XItem* item) { return item ? item->mapView() : nullptr; }

bool XItem::isGeographicProject() const { return m_session && m_session->coordinateSystemId == 0; }

const Preferences& XItem::preferences() const { return Preferences::orDefaults(m_preferences); }

const EnginePaths& XItem::enginePaths() const
{
    // A static object, because the function returns a reference that has to stay valid after the
    // call when the item has no engine paths.
    static const EnginePaths none = EnginePaths::none();
    return m_engines ? *m_engines : none;
}

XToolMenu* XItem::toolMenu() const { return m_mapView ? m_mapView->toolMenu() : nullptr; }

bool XItem::isToolChecked(QAction* XToolMenu::*action) const { return m_mapView && m_mapView->isToolChecked(action); }

XDiscretizationMenu* XItem::discretizationMenu() const
{
    return m_windowParts ? m_windowParts->discretizationMenu : nullptr;
}

void XItem::markProjectChanged() const
{
    if (m_session)
        m_session->markChanged();
}

void XItem::markProjectChangedForGood() const
{
    if (m_session)
        m_session->markChangedForGood();
}

bool XItem::isProjectChanged() const { return m_session && m_session->isChanged(); }

void XItem::setProjectChanged(bool changed) const
{
    if (m_session)
        m_session->setChanged(changed);
}

// Takes the visual off the map, then rebuilds it and puts it back if the item and all its owners
// are checked. m_bVisible is cleared before that test, so an item that stays hidden is also
// recorded as hidden and a later showObject will add it again.
void XItem::updateObject(bool)
{
    if (!m_pVisual || !m_pData || m_bDestroying)
        return;
    markRedrawn();
    WaitScope wait;
    m_pVisual->Hide(false);
    m_pData->m_bVisible = false;
    if (!isVisibleInTree())
        return;
    const bool render = mapView() && mapView()->viewReady;
    if (m_pVisual->Update(false)) {
        m_pVisual->AddToMainRenderer(render);
        m_pData->m_bVisible = true;
        // Only an entry without children refreshes its legend here.
        if (childCount() == 0)
            UpdateLegend();
    } else if (render && m_mapView) {
        // Update() gave nothing to draw, but the visual was hidden above without a render, so the
        // view still needs a frame in which it is gone.
        m_mapView->render();
    }
}

void XItem::setOpacity(double percent)
{
    if (!m_pVisual || !m_pVisual->m_props1)
        return;
    m_pVisual->m_props1->InitTraversal();
    // Only props that are vtkActors take the opacity; other props are passed over. VTK expects a
    // fraction, so 40 percent becomes 0.4.
    while (vtkProp* prop = m_pVisual->m_props1->GetNextProp())
        if (auto* actor = vtkActor::SafeDownCast(prop))
            actor->GetProperty()->SetOpacity(percent / 100.0);
    if (m_mapView)
        m_mapView->render();
}

void XItem::UpdateRowSectionView(int row, SectionView* view)
{
    // The item's time-dependent content first, then its visual draws into the window.
    if (!m_pVisual)
        return;
    UpdateDisplay(false);
    if (view)
        m_pVisual->UpdateSectionView(row, *view);
}

void XItem::UpdateColumnSectionView(int column, SectionView* view)
{
    if (!m_pVisual)
        return;
    UpdateDisplay(false);
    if (view)
        m_pVisual->UpdateSectionView2(column, *view);
}

QTreeWidgetItem* XItem::firstChild() const
{
    return childCount() > 0 ? QTreeWidgetItem::child(0) : nullptr;
}

void XItem::showAll()
{
    WaitScope wait;
    markProjectChanged();
    // The folder is checked and shown before its children, because a child's showObject draws only
    // when all its owners are checked. Children that were already on are drawn by the folder's own
    // showObject, and setVisible then returns early for them.
    setCheckState(0, Qt::Checked);
    setVisible(true, true);
    for (XItem* child : childItems()) {
        if (child->m_bIsFolder) {
            child->showAll();
        } else {
            child->setCheckState(0, Qt::Checked);
            child->setVisible(true, true);
        }
    }
}

void XItem::hideAllChildren()
{
    try {
        WaitScope wait;
        markProjectChanged();
        for (XItem* child : childItems()) {
            if (child->m_bIsFolder) {
                child->hideAllChildren();
            } else {
                child->hideObject(false);
                // The flag is written directly, since hideObject has already run; going through
                // setVisible would run it a second time. Child folders keep their own check mark,
                // and only the leaves under them are unchecked.
                child->m_bOn = false;
                child->setCheckState(0, Qt::Unchecked);
            }
        }
        renderOverlay();
    } catch (...) {
        fatalFailure("XItem::hideAllChildren");
    }
}

void XItem::removeAllChildren()
{
    if (childCount() == 0)
        return;
    try {
        WaitScope wait;
        markProjectChanged();
        // Works depth first: a folder is emptied before it is hidden and deleted. A leaf is hidden
        // while its visual still exists, then drops its stored data, and only then is deleted.
        // Deleting a tree entry also takes it out of its parent.
        for (XItem* child : childItems()) {
            if (child->m_bIsFolder) {
                child->removeAllChildren();
                child->hideObject(true);
            } else {
                child->hideObject(true);
                child->removeDataFromDatabase();
            }
            delete child;
        }
        UpdateOnMapLegend();
    } catch (...) {
        fatalFailure("XItem::removeAllChildren");
    }
}

bool XItem::removeDataFromDatabase()
{
    // The project file's object rows are rewritten from the tree at every save, so an object
    // that left the tree leaves the file with the next save. Objects with rows of their own in
    // ModelData delete them in their override.
    return m_pData != nullptr;
}

void XItem::removeFilesofAllChildren()
{
    if (childCount() == 0)
        return;
    try {
        WaitScope wait;
        markProjectChanged();
        for (XItem* child : childItems()) {
            if (child->m_bIsFolder)
                child->removeAllChildren();
            // Data objects that generate files delete them in their own override; the base
            // data object has none.
        }
    } catch (...) {
        fatalFailure("XItem::removeFilesofAllChildren");
    }
}

void XItem::resetChildrenFlag()
{
    BusyScope busy(session());
    try {
        for (XItem* child : childItems()) {
            // Sets every update flag of each child, on or off, and goes down into folders. The
            // flags of this item itself stay as they are.
            std::fill(std::begin(child->m_updateFlags), std::end(child->m_updateFlags), true);
            if (child->m_bIsFolder)
                child->resetChildrenFlag();
        }
    } catch (...) {
        fatalFailure("XItem::resetChildrenFlag");
    }
}

QStringList XItem::getChildNames(bool onlyOn) const
{
    QStringList names;
    for (XItem* child : childItems())
        if (!onlyOn || child->isOn())
            names.append(child->text(0));
    return names;
}

// Collects the leaves below this item into one flat list; folders are replaced by their contents
// and do not appear themselves. With onlyShown, an unchecked folder is skipped with all it holds.
// Children already being destroyed are left out in both modes.
QList<XItem*> XItem::getChildItems(bool onlyShown) const
{
    QList<XItem*> items;
    for (XItem* child : childItems()) {
        if (child->m_bDestroying)
            continue;
        if (onlyShown) {
            const bool shown = child->checkState(0) == Qt::Checked && child->isShownUnderOwner();
            // A grid item is kept even when it is unchecked, so callers that ask for shown items
            // still find the grid, provided the walk gets as far as its folder.
            if (!shown && !child->getClassName().contains("XModflowGridItem"))
                continue;
        }
        if (child->m_bIsFolder)
            items.append(child->getChildItems(onlyShown));
        else
            items.append(child);
    }
    return items;
}

int XItem::getChildCount(bool onlyShown) const
{
    // The full count takes all direct entries, while the other counts only checked ones whose
    // owners are checked too. Neither goes down into folders, so a folder with ten layers counts
    // as one.
    if (!onlyShown)
        return childCount();
    int count = 0;
    for (XItem* child : childItems())
        if (child->checkState(0) == Qt::Checked && child->isShownUnderOwner())
            ++count;
    return count;
}

void XItem::refreshShownChildren()
{
    if (checkState(0) != Qt::Checked || !isShownUnderOwner())
        return;
    BusyScope busy(session());
    try {
        for (XItem* child : childItems()) {
            // Shown leaves are rebuilt and drawn again, while unchecked ones only bring their
            // content up to date, so they are current when they are switched on later.
            if (child->m_bIsFolder)
                child->refreshShownChildren();
            else if (child->checkState(0) == Qt::Checked)
                child->updateObject(true);
            else
                child->UpdateDisplay(true);
        }
    } catch (...) {
    }
}

void XItem::refreshAfterRun(const ModelResultFiles& run)
{
    if (!m_bIsFolder) {
        if (checkState(0) == Qt::Checked)
            updateObject(true);
        else
            UpdateDisplay(true);
        return;
    }
    if (checkState(0) != Qt::Checked || !isShownUnderOwner()) {
        // Nothing in a hidden folder needs drawing, so its subtree is only handed the new result
        // files. Here takeRunFiles just passes them down; a leaf does something with them only if
        // its class overrides it.
        takeRunFiles(run);
        return;
    }
    BusyScope busy(session());
    try {
        for (XItem* child : childItems())
            child->refreshAfterRun(run);
    } catch (...) {
    }
}

void XItem::takeRunFiles(const ModelResultFiles& run)
{
    if (m_bIsFolder)
        for (XItem* child : childItems())
            child->takeRunFiles(run);
}

void XItem::deleteAllChildren()
{
    BusyScope busy(session());
    const QList<XItem*> children = childItems();
    try {
        for (XItem* child : children) {
            // Marked first: events pumped while its subtree goes may reach the child (a model's
            // property timer, say), and must find it on its way out, not with folders half deleted.
            child->m_bDestroying = true;
            if (child->m_bIsFolder) {
                child->deleteAllChildren();
            } else {
                // Lets timers and repaints run between leaves but holds back clicks and keys,
                // which could otherwise act on a tree that is half taken apart. The 15000 is an
                // upper limit in milliseconds; the call returns as soon as no events are waiting.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 15000);
            }
            child->hideObject(false);
            delete child;
        }
    } catch (...) {
    }
    // One frame for the whole subtree rather than one for each item taken off the map.
    if (!children.isEmpty() && m_mapView && m_mapView->mainRenderer()) {
        // The subtree's visuals are gone, so the near and far clipping planes are fitted again to
        // what is left before the frame is drawn.
        m_mapView->mainRenderer()->ResetCameraClippingRange();
        renderOverlay();
    }
}

void XItem::showObject(bool render)
{
    WaitScope wait;
    markProjectChanged();
    if (m_pData)
        m_pData->m_bChanged = true;
    // The m_bVisible test keeps a visual from being added to the renderer twice when several
    // owners are shown in turn. Update comes before AddToMainRenderer, so that what is added is
    // current.
    if (checkState(0) == Qt::Checked && isShownUnderOwner() && m_pVisual && m_pData && !m_pData->m_bVisible) {
        m_pVisual->Update(true);
        m_pVisual->AddToMainRenderer(render);
        m_pData->m_bVisible = true;
        if (m_pLegendWidget && m_pData->m_LogoData.isOn && m_mapView) {
            m_pLegendWidget->SetCurrentRenderer(m_mapView->overlayRenderer());
            m_pLegendWidget->On();
            if (render)
                renderOverlay();
        }
    }
    // Children are visited even when this item has no visual, as is the case for plain folders.
    // Unchecked children are skipped with everything below them.
    for (XItem* child : childItems())
        if (child->isOn())
            child->showObject(render);
}

// Takes the item and its checked children off the map but leaves the check marks alone, so a later
// showObject brings back the same selection.
void XItem::hideObject(bool render)
{
    WaitScope wait;
    markProjectChanged();
    if (m_pData)
        m_pData->m_bChanged = true;
    if (m_pVisual && m_pData && m_pData->m_bVisible) {
        // A highlight belonging to this item has to go first, or it would stay on the map over a
        // feature that is no longer drawn.
        if (m_mapView && m_mapView->highlightOwner && m_mapView->highlightOwner == static_cast<QObject*>(this))
            dropHighlight(true);
        showDefaultTables();
        m_pVisual->Hide(render);
        m_pData->m_bVisible = false;
        if (m_pLegendWidget)
            m_pLegendWidget->Off();
        if (render)
            renderOverlay();
    }
    for (XItem* child : childItems())
        if (child->isOn())
            child->hideObject(render);
}

void XItem::updateDateTime(QDate date, QTime time, bool force)
{
    if (!m_pData)
        return;
    const QDateTime when(date, time, Qt::LocalTime);
    // An unchanged time costs nothing unless `force` is set, which is for content that changed
    // while the clock stood still.
    if (m_pData->m_currentDateTime == when && !force)
        return;
    m_pData->m_currentDateTime = when;
    if (m_pSettingTable)
        m_pSettingTable->UpdateTimeRows();
    if (m_pVisual)
        m_pVisual->Refresh();
}

void XItem::pickObject(vtkProp* prop)
{
    if (!m_pVisual || !m_pData || !mapView())
        return;
    const QString text = m_pVisual->GetPickedText(prop, -1);
    if (mapView()->pickHover)
        return;
    // Picking an item on the map also selects it in the tree and acts as a click there. Grids are
    // excepted, so a click on a cell leaves the current tree item selected.
    if (m_pData->m_qsObjectType != QLatin1String("MDT_Grid")) {
        if (QTreeWidget* tree = treeWidget()) {
            tree->setCurrentItem(this);
            if (auto* list = qobject_cast<XObjectList*>(tree))
                list->ClickedItem(this, 0);
        }
    }
    // Read before the next lines make this item the owner. FeaturePicked then runs only for a new
    // owner or a new text, so picking the feature already highlighted on the same item does
    // nothing more, and an empty text is ignored.
    const bool ownerChanged = !m_mapView || m_mapView->highlightOwner != static_cast<QObject*>(this);
    if (m_mapView)
        m_mapView->highlightOwner = this;
    if ((ownerChanged || m_mapView->highlightId != text) && !text.isEmpty())
        FeaturePicked(text, -1);
}

QWidget* XItem::settingDock() { return s_settingDock; }

QWidget* XItem::propertyDock() { return s_propertyDock; }

XMainWindow* XItem::mainWindow() { return s_mainWindow; }

void XItem::setMainWindow(XMainWindow* window) { s_mainWindow = window; }

void XItem::setDocks(QWidget* settingDock, QWidget* propertyDock)
{
    s_settingDock = settingDock;
    s_propertyDock = propertyDock;
}

void XItem::showDefaultTables()
{
    if (auto* dock = qobject_cast<XSettingDockWindow*>(settingDock()))
        dock->setWidget(nullptr);
    if (auto* dock = qobject_cast<XPropertyDockWindow*>(propertyDock()))
        dock->setWidget(nullptr);
}

void XItem::addRemoveAndMoveActions(QMenu& menu)
{
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget()))
        menu.addAction(QIcon(":/images/remove.png"), "Remove Item", tree, &XObjectList::removeObject);
    menu.addSeparator();
    if (previousSibling())
        menu.addAction(QIcon(":/images/northarrow.png"), "Move Up", this, &XItem::moveUp);
    if (nextSibling())
        menu.addAction(QIcon(":/images/southarrow.png"), "Move Down", this, &XItem::moveDown);
}

void XItem::deleteTables()
{
    // Loops over the addresses of the two members, so that the members themselves can be set to
    // null. Each table is taken out of either dock that shows it before it is deleted, which keeps
    // the docks from holding a dead widget.
    for (XPropertyTableWidget** table : {&m_pSettingTable, &m_pPropertyTable}) {
        if (!*table)
            continue;
        auto* settings = qobject_cast<XSettingDockWindow*>(settingDock());
        if (settings && settings->currentWidget() == *table)
            settings->setWidget(nullptr);
        auto* properties = qobject_cast<XPropertyDockWindow*>(propertyDock());
        if (properties && properties->currentWidget() == *table)
            properties->setWidget(nullptr);
        delete *table;
        *table = nullptr;
    }
}

void XItem::showOwnTables()
{
    if (auto* dock = qobject_cast<XSettingDockWindow*>(settingDock())) {
        QWidget* wanted = m_pSettingTable;
        // A table already on show is not set again, while a missing table is passed on as null so
        // that the dock does not keep another item's table.
        if (!wanted || dock->currentWidget() != wanted)
            dock->setWidget(wanted);
    }
    if (auto* dock = qobject_cast<XPropertyDockWindow*>(propertyDock())) {
        QWidget* wanted = m_pPropertyTable;
        if (!wanted || dock->currentWidget() != wanted)
            dock->setWidget(wanted);
    }
}

void XItem::takeHighlightOff(const QString& id)
{
    if (VObject* visual = getVisual())
        visual->Highlight(id, false);
}

void XItem::dropHighlight(bool render)
{
    if (m_mapView)
        m_mapView->dropHighlight(render);
}

void XItem::renderOverlay()
{
    if (m_mapView)
        m_mapView->renderOverlay();
}

void XItem::fatalFailure(const QString& where) const
{
    QMessageBox::warning(dialogWindow(), QApplication::applicationName(),
                         QStringLiteral("Something went terribly wrong in %1.\nPlease save your file.\n"
                                        "The application will be closed after saving the file.")
                             .arg(where));
    if (XObjectList::saveAsHandler())
        XObjectList::saveAsHandler()();
    // This only asks the event loop to end. Control returns to the catch block that called, and
    // its function finishes normally, so callers must leave the tree in a state that can still be
    // used.
    QCoreApplication::exit(0);
}

void XItem::showSettings()
{
    if (checkState(0) != Qt::Checked || !isShownUnderOwner()) {
        dropHighlight(true);
        showDefaultTables();
        return;
    }
    showOwnTables();
    // When the highlight passes to this item, the previous owner's highlight actors are taken off
    // the map. An item without a visual does not claim the highlight.
    if (m_mapView && m_pVisual && m_mapView->highlightOwner != static_cast<QObject*>(this)) {
        m_mapView->highlightOwner = this;
        if (m_mapView->mainRenderer()) {
            for (vtkActor* actor : {m_mapView->highlightActor1, m_mapView->highlightActor2})
                if (actor)
                    m_mapView->mainRenderer()->RemoveViewProp(actor);
        }
    }
}

// Moves `*value` onto the matching edge of another shown legend if it lies close enough, and
// returns true at the first match. Values are fractions of the view, while stored positions and
// `tolerance` are in pixels. For edge 2 in a view 800 high, a legend with p1.y = 100 has its edge
// at 0.125; a tolerance of 8 allows 0.01, so 0.13 becomes 0.125.
bool XItem::snapLegendEdge(int edge, XItem* moving, double* value, double tolerance)
{
    if (!moving || !value || !m_mapView || !m_mapView->mainRenderer())
        return false;
    const int* size = m_mapView->mainRenderer()->GetSize();
    const double w = size[0], h = size[1];
    if (w == 0 || h == 0)
        return false;
    int offered = 0;
    for (XItem* child : childItems()) {
        if (offered >= kMaxLegendRows)
            break;
        if (child->checkState(0) != Qt::Checked || !child->isShownUnderOwner())
            continue;
        if (child->m_bIsFolder) {
            if (child->snapLegendEdge(edge, moving, value, tolerance))
                return true;
            continue;
        }
        if (child == moving || !child->m_pData || !child->m_pData->m_LogoData.isOn)
            continue;
        ++offered;
        const LogoData& logo = child->m_pData->m_LogoData;
        double edgeValue = 0, extent = 0;
        switch (edge) {
        // p2 is the legend's size, not its far corner, so edges 0 and 1 need p1 + p2 for the far
        // side, while edges 2 and 3 use p1 alone.
        case 0: edgeValue = (logo.p1.y + logo.p2.y) / h; extent = h; break;
        case 1: edgeValue = (logo.p1.x + logo.p2.x) / w; extent = w; break;
        case 2: edgeValue = logo.p1.y / h; extent = h; break;
        case 3: edgeValue = logo.p1.x / w; extent = w; break;
        default: continue;
        }
        if (tolerance / extent > std::abs(*value - edgeValue)) {
            *value = edgeValue;
            return true;
        }
    }
    return false;
}

void XItem::setVisible(bool on, bool render)
{
    // Does nothing when the state is unchanged, which keeps repeated calls from drawing again or
    // marking the project changed. The check mark is not touched here; setOn and showAll set it
    // beforehand.
    if (on == m_bOn || m_bDestroying)
        return;
    m_bOn = on;
    markProjectChanged();
    if (on)
        showObject(render);
    else
        hideObject(render);
}

int XItem::getDepth() const
{
    // A top-level item has depth 1 and its direct child depth 2.
    int depth = 1;
    for (const QTreeWidgetItem* entry = QTreeWidgetItem::parent(); entry; entry = entry->parent())
        ++depth;
    return depth;
}

// Paints title, notes and one row for each checked child into LogoData.image, which
// CreateOnMapLegend then shows. It is virtual, so an item can supply another picture. Without data
// it paints nothing and still returns true.
bool XItem::updateLegendImage()
{
    if (!m_pData)
        return true;
    WaitScope wait;
    QList<XItem*> rows;
    for (XItem* child : childItems())
        if (child->isOn() && rows.size() < kMaxLegendRows)
            rows.append(child);
    const QString title = m_pData->m_qsDisplayName.simplified();
    const QStringList notes = legendNotes();
    // The picture is drawn at twice its size: notes of 22 pixels, 28 apart, in near black read as
    // 11-pixel lines on the map, as large as the rows below them.
    QFont noteFont("arial");
    noteFont.setPixelSize(22);
    const int noteStep = 28;
    // The notes' lines are not cut: the legend is as wide as its longest.
    int noteWidth = 0;
    for (const QString& note : notes)
        noteWidth = std::max(noteWidth, QFontMetrics(noteFont).horizontalAdvance(note));
    const int w = std::max(10 * m_pData->m_LogoData.width, (noteWidth + 40) / 2);
    const int noteLines = int(notes.size());
    // In map pixels: 22 for each row, a margin of 5, 30 for the heading when there is a title or a
    // note, and 14 for each note. Three rows, a title and two notes give 66 + 5 + 30 + 28 = 129,
    // so the pixmap is 258 high.
    const int h = 22 * rows.size() + 5 + (title.isEmpty() && notes.isEmpty() ? 0 : 30) + noteStep / 2 * noteLines;

    QPixmap pixmap(2 * w, 2 * h);
    pixmap.fill(QColor(255, 255, 255, 0));
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setWindow(0, 0, 2 * w, 2 * h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::white));
    painter.drawRoundedRect(QRectF(1, 1, 2 * (w - 1), 2 * (h - 1)), 8, 8);

    int y0 = 15;
    if (!title.isEmpty()) {
        QFont font("arial");
        font.setBold(true);
        font.setPixelSize(22);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::black);
        painter.drawText(16, 40, title);
    }
    if (!title.isEmpty() || !notes.isEmpty()) {
        // The notes under the title (pixel rows of the doubled picture), then the rule.
        painter.setFont(noteFont);
        painter.setPen(QPen(QColor(50, 50, 50), 2));
        for (int i = 0; i < noteLines; ++i)
            painter.drawText(16, 66 + noteStep * i, notes[i]);
        painter.setPen(QPen(Qt::darkGray, 2));
        painter.drawLine(8, 60 + noteStep * noteLines, 2 * (w - 4), 60 + noteStep * noteLines);
        // y0 counts in map pixels and is doubled when drawing. With two notes the rule lies at 60
        // + 56 = 116 of the doubled picture, and y0 = 45 + 28 = 73 puts the first row's text at
        // 146, below the rule.
        y0 = 45 + noteStep / 2 * noteLines;
    }
    QFont font("arial");
    font.setBold(true);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 2));
    for (XItem* child : rows) {
        const QIcon icon = child->icon(0);
        if (!icon.isNull()) {
            const QPixmap decoration = icon.pixmap(32, 32).scaledToHeight(32, Qt::SmoothTransformation);
            painter.drawPixmap(12, 2 * (y0 - 11), decoration);
        }
        painter.drawText(56, 2 * y0, child->text(0));
        y0 += 22;
    }
    painter.end();
    m_pData->m_LogoData.image = pixmap.toImage();
    return true;
}

void XItem::FeaturePicked(const QString&, int) {}

bool XItem::moveBy(int step)
{
    QTreeWidgetItem* parentEntry = QTreeWidgetItem::parent();
    QTreeWidget* tree = treeWidget();
    const int i = parentEntry ? parentEntry->indexOfChild(this) : (tree ? tree->indexOfTopLevelItem(this) : -1);
    const int count = parentEntry ? parentEntry->childCount() : (tree ? tree->topLevelItemCount() : 0);
    // The target also holds after the item is taken out: with A, B, C, moving A down takes it from
    // 0, leaving B, C, and inserts it at 1, giving B, A, C.
    const int target = i + step;
    if (i < 0 || target < 0 || target >= count)
        return false;
    // Both states and the tree pointer are read before the entry is taken out, because a detached
    // entry belongs to no tree and loses its expanded state.
    const bool expanded = isExpanded();
    const bool parentExpanded = parentEntry && parentEntry->isExpanded();
    if (parentEntry) {
        parentEntry->takeChild(i);
        parentEntry->insertChild(target, this);
        if (step < 0)
            parentEntry->setExpanded(parentExpanded);
    } else {
        tree->takeTopLevelItem(i);
        tree->insertTopLevelItem(target, this);
    }
    QTreeWidgetItem::setExpanded(expanded);
    if (tree)
        tree->setCurrentItem(this);
    markProjectChanged();
    return true;
}

bool XItem::moveDown() { return moveBy(1); }

bool XItem::moveUp() { return moveBy(-1); }

void XItem::showAllObjects()
{
    try {
        WaitScope wait;
        if (m_mapView)
            m_mapView->setBaseMapRefresh(true);
        showAll();
    } catch (...) {
    }
}

void XItem::hideAllObjects()
{
    try {
        WaitScope wait;
        if (m_mapView)
            m_mapView->setBaseMapRefresh(true);
        hideAllChildren();
        UpdateOnMapLegend();
    } catch (...) {
    }
}

void XItem::removeAllObjects()
{
    const auto answer = QMessageBox::question(dialogWindow(),
                                              QApplication::applicationName(),
                                              "Do you want to remove all items of the selected folder?",
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    try {
        if (m_mapView)
            m_mapView->setBaseMapRefresh(true);
        if (ProjectSession* session = this->session()) {
            // Waits until other work on the session clears `busy`, since removing items under a
            // running task would pull data away from it. Events are handled in slices of at most
            // 50 milliseconds, without user input, so that the task can go on.
            while (session->busy)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
        }
        // The first call empties the child folders; the second then removes those folders and the
        // leaves directly below this item.
        removeFilesofAllChildren();
        removeAllChildren();
    } catch (...) {
    }
}

void XItem::LogoWidgetOpacityChanged(int percent)
{
    if (!m_pData)
        return;
    // The percentage is stored even when no widget exists, and CreateOnMapLegend applies it when
    // one is made. The widget takes a fraction, so 35 becomes 0.35.
    m_pData->m_LogoData.opacity = percent;
    if (m_pLegendWidget && m_mapView) {
        if (setLogoWidgetOpacity(m_pLegendWidget, percent / 100.0))
            markProjectChanged();
        m_pLegendWidget->SetCurrentRenderer(m_mapView->overlayRenderer());
        m_pLegendWidget->Render();
    }
}

// Builds an existing legend again from the current data and does nothing for an item that has
// none, so it can be called after any change to the children. The deletion asks for no frame,
// which avoids drawing the map once without the legend.
void XItem::UpdateOnMapLegend()
{
    if (!m_pLegendWidget)
        return;
    DeleteOnMapLegend(false);
    CreateOnMapLegend();
}

void XItem::DeleteOnMapLegend(bool render)
{
    if (m_pLegendRepresentation) {
        m_pLegendRepresentation->Delete();
        // Delete() gives up this item's reference, so the pointer is cleared at once;
        // CreateOnMapLegend and the destructor take a non-null pointer for a live object.
        m_pLegendRepresentation = nullptr;
    }
    if (m_pLegendWidget) {
        m_pLegendWidget->Off();
        m_pLegendWidget->Delete();
        m_pLegendWidget = nullptr;
    }
    if (render)
        renderOverlay();
}

// Makes the representation and widget if they are missing, otherwise sets up the existing ones
// again. The picture has to be painted before SetImage, because updateLegendImage fills the
// logo.image converted there.
void XItem::CreateOnMapLegend()
{
    if (!m_pData || !m_mapView || !m_mapView->overlayRenderer())
        return;
    LogoData& logo = m_pData->m_LogoData;
    if (!m_pLegendRepresentation) {
        m_pLegendRepresentation = XvtkLogoRepresentation::New();
        m_pLegendRepresentation->setOwner(this);
    }
    updateLegendImage();
    m_pLegendRepresentation->SetImage(toVtkImage(logo.image));
    m_pLegendRepresentation->setLogoData(&logo);
    m_pLegendRepresentation->SetRenderer(m_mapView->overlayRenderer());
    const int* size = m_mapView->overlayRenderer()->GetSize();
    // Positions are stored in pixels but VTK takes fractions of the view: p1.x = 200 in a view 800
    // wide gives 0.25. A view that has no size yet counts as 1, which avoids a division by zero.
    const double w = size[0] > 0 ? size[0] : 1, h = size[1] > 0 ? size[1] : 1;
    m_pLegendRepresentation->SetPosition(logo.p1.x / w, logo.p1.y / h);
    m_pLegendRepresentation->SetPosition2(logo.p2.x / w, logo.p2.y / h);
    m_pLegendRepresentation->SetProportionalResize(true);
    m_pLegendRepresentation->GetBorderProperty()->SetColor(0.2, 0.2, 1.0);
    m_pLegendRepresentation->GetBorderProperty()->SetLineWidth(4);
    m_pLegendRepresentation->SetMinimumSize(40, 40);
    m_pLegendRepresentation->SetMaximumSize(500, 500);
    m_pLegendRepresentation->BuildRepresentation();
    if (!m_pLegendWidget) {
        m_pLegendWidget = XvtkLogoWidget::New();
        m_pLegendWidget->setOwner(this);
    }
    // A VTK widget needs its interactor before it can be switched on, so On() and Render() below
    // are left out while the map has none.
    if (m_mapView->interactor())
        m_pLegendWidget->SetInteractor(m_mapView->interactor());
    m_pLegendWidget->SetCurrentRenderer(m_mapView->overlayRenderer());
    m_pLegendWidget->SetRepresentation(m_pLegendRepresentation);
    m_pLegendWidget->SetSelectable(false);
    if (setLogoWidgetOpacity(m_pLegendWidget, logo.opacity / 100.0))
        markProjectChanged();
    EnableOnMapLegendInteraction(logo.isEnabled);
    if (logo.isOn && isVisibleInTree() && m_mapView->interactor())
        m_pLegendWidget->On();
    if (m_mapView->interactor())
        m_pLegendWidget->Render();
}

// Applies LogoData.isOn to the widget and does not flip it, so the flag has to be changed before
// the call. A widget switched off is kept for later use; one is created only when the legend is on
// and none exists yet.
void XItem::ToggleOnMapLegend()
{
    if (!m_pData)
        return;
    const bool on = m_pData->m_LogoData.isOn;
    if (m_pLegendWidget) {
        if (on && m_mapView) {
            m_pLegendWidget->SetCurrentRenderer(m_mapView->overlayRenderer());
            if (m_mapView->interactor())
                m_pLegendWidget->On();
        } else {
            m_pLegendWidget->Off();
        }
    } else if (on) {
        CreateOnMapLegend();
    }
    markProjectChanged();
    renderOverlay();
}

// With interaction on, the legend can be resized and handles mouse events; with it off, the widget
// ignores them. The choice is not stored here, so callers keep LogoData.isEnabled themselves, and
// CreateOnMapLegend passes it in again for a new widget.
void XItem::EnableOnMapLegendInteraction(bool on)
{
    if (!m_pLegendWidget)
        return;
    m_pLegendWidget->SetResizable(on);
    m_pLegendWidget->SetSelectable(!on);
    m_pLegendWidget->SetProcessEvents(on);
    markProjectChanged();
}
