/*
 * Shows one row or column of a model grid as a vertical section, with a cell cursor, lists for the
 * position and time, and editing of the package's cell values. buildWindow() creates the widgets,
 * the VTK pipeline and the first drawing in an order that later steps rely on. After that the
 * lists are the current position, and the cursor holds the section last drawn, so comparing the
 * two tells whether a redraw is due. Changes pass through restartable timers, so a quick series of
 * them leads to one save or redraw. Closing writes the section back and brings the map up to date.
 */
#include "gui/view/XSDialog.h"

#include "core/app/Preferences.h"
#include "core/model/PackageLayerData.h"
#include "core/model/PackageSections.h"
#include "core/app/XEnum.h"
#include "gui/widgets/StoredSplitterSizes.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/ToolBarTexts.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XLabledComboBox.h"
#include "gui/widgets/XLabledComboBox2.h"
#include "gui/widgets/XLabledDoubleSpinBox.h"
#include "gui/dialogs/PrintPreviewDialog.h"
#include "gui/dialogs/SaveImageDialog.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/VModflowGridMask.h"
#include "gui/view/VModflowSliceGrid.h"
#include "gui/view/VModflowSliceGridCursor.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/model/PackageRecordEdits.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "gui/packages/base/VModflowPackage.h"
#include "gui/tree/XItem.h"
#include "gui/view/CXSDialog.h"
#include "gui/view/RXSDialog.h"
#include "gui/view/XCrossSectionInteractorStyleTrackball.h"
#include "gui/view/XCrossSectionVtkCommand.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkCellPicker.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkLightKit.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>

namespace {

// The world point of a display point at depth 1.
void sectionDisplayToWorld(vtkRenderer* renderer, double x, double y, double world[3])
{
    renderer->SetDisplayPoint(x, y, 1.0);
    renderer->DisplayToWorld();
    double point[4];
    renderer->GetWorldPoint(point);
    // Dividing by w turns the homogeneous point into a plain one; a w of zero is replaced by 1 to
    // avoid dividing by it.
    const double w = point[3] != 0.0 ? point[3] : 1.0;
    for (int i = 0; i < 3; ++i)
        world[i] = point[i] / w;
}

QStringList numberItems(int count)
{
    // The texts count from 1 and the indexes from 0: for a count of 3, index 0 shows "1" and index
    // 2 shows "3". A count of 0 gives an empty list.
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QString::number(i);
    return items;
}

// Sets a list's index without its change signals.
void setListIndex(QComboBox* combo, int index)
{
    // The earlier blocking state is put back, so the function also works inside a caller that has
    // blocked the signals itself.
    const bool blocked = combo->blockSignals(true);
    combo->setCurrentIndex(index);
    combo->blockSignals(blocked);
}

}  // namespace

XSDialog::XSDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model, Qt::WindowFlags flags)
    : XDialog(parent, settingsFile), m_model(model)
{
    // Flags of zero leave the window flags set by XDialog in place.
    if (flags)
        setWindowFlags(flags);
}

XSDialog::~XSDialog()
{
    // The drawing objects were given this window, so they go first, while the renderer and the
    // render window still exist.
    delete sliceGrid;
    sliceGrid = nullptr;
    delete cursor;
    cursor = nullptr;
    if (command) {
        // Delete() gives up this window's reference alone, and the interactor may still hold the
        // command. The back pointer is cleared first so that a late event can't reach a destroyed
        // window; the same goes for the style below.
        command->window = nullptr;
        command->Delete();
    }
    if (style) {
        style->SectionWindow = nullptr;
        style->Delete();
    }
    if (m_lightKit)
        m_lightKit->Delete();
    if (picker)
        picker->Delete();
    if (camera)
        camera->Delete();
    if (m_renderer)
        m_renderer->Delete();
    if (m_renderWindow)
        m_renderWindow->Delete();
}

const QList<int>& XSDialog::boundaryPackageTypes()
{
    // The list is built once, at the first call, from the package kinds marked as section
    // overlays.
    static const QList<int> types = [] {
        QList<int> overlays;
        const auto kinds = PackageKindTable::kindsWhere(
            [](const PackageKindInfo& info) { return info.sectionOverlay; });
        for (PackageKind kind : kinds)
            overlays << PackageKindTable::info(kind).dataType;
        return overlays;
    }();
    return types;
}

vtkRenderer* XSDialog::renderer() const
{
    return m_renderer;
}

vtkRenderWindow* XSDialog::renderWindow() const
{
    return m_renderWindow;
}

double XSDialog::GetExaggeration() const
{
    // Until the toolbar has its box the model's stored factor counts, and without a model the
    // factor is 1.
    if (exaggerationBox)
        return exaggerationBox->m_pSpinBox->value();
    return m_model ? storedExaggeration() : 1.0;
}

const ZCamera& XSDialog::storedCamera() const
{
    // Mode 1 is a column section and any other value a row section. The model is not tested here
    // or in the three methods that follow, so callers must check it first.
    return mode == 1 ? m_model->columnCamera() : m_model->rowCamera();
}

void XSDialog::storeCamera(const ZCamera& camera) const
{
    if (mode == 1)
        m_model->setColumnCamera(camera);
    else
        m_model->setRowCamera(camera);
}

double XSDialog::storedExaggeration() const
{
    return mode == 1 ? m_model->columnSectionExaggeration() : m_model->rowSectionExaggeration();
}

void XSDialog::storeExaggeration(double factor) const
{
    if (mode == 1)
        m_model->setColumnSectionExaggeration(factor);
    else
        m_model->setRowSectionExaggeration(factor);
}

ModelGrid* XSDialog::modelGrid() const
{
    ZModflowData* shown = model();
    return shown ? &shown->grid() : nullptr;
}

ModelPackageSet* XSDialog::modelPackages() const
{
    ZModflowData* shown = model();
    return shown ? &shown->packageSet() : nullptr;
}

ZModflowPackage* XSDialog::editedPackage() const
{
    return m_model ? m_model->packageSet().editedPackage() : nullptr;
}

PackageSections* XSDialog::editedSections() const
{
    ZModflowPackage* package = editedPackage();
    return package ? package->sections() : nullptr;
}

XModflowItem* XSDialog::modelTreeItem() const
{
    return m_model ? dynamic_cast<XModflowItem*>(m_model->modelItem()) : nullptr;
}

const Preferences& XSDialog::preferences() const
{
    // Without a tree item the default preferences apply, so callers get a usable object in either
    // case.
    const XModflowItem* item = modelTreeItem();
    return item ? item->preferences() : Preferences::defaults();
}

void XSDialog::markProjectChanged() const
{
    if (m_model)
        m_model->sessionLink().markProjectChanged();
}

ToolMenu* XSDialog::toolMenu() const
{
    const XModflowItem* item = modelTreeItem();
    return item && item->mapView() ? ToolMenu::of(*item->mapView()) : nullptr;
}

DiscretizationMenu* XSDialog::discretizationMenu() const
{
    const XModflowItem* item = modelTreeItem();
    return item ? qobject_cast<DiscretizationMenu*>(item->discretizationMenu()) : nullptr;
}

// ---- Building ----

void XSDialog::buildWindow(int windowMode)
{
    // The mode must be set before anything else, because the stored camera, the exaggeration and
    // the section drawing all branch on it.
    mode = windowMode;
    const QString className = mode == 1 ? QStringLiteral("CXSDialog") : QStringLiteral("RXSDialog");
    exaggerationTimer = new QTimer(this);
    // Starting a running single-shot timer begins its wait anew, so quick changes end in one
    // timeout.
    exaggerationTimer->setSingleShot(true);
    exaggerationTimer->setInterval(500);
    sectionTimer = new QTimer(this);
    sectionTimer->setSingleShot(true);
    sectionTimer->setInterval(800);
    if (m_model) {
        // The grid size must be known before the lists are filled and before the first section is
        // read.
        m_model->grid().GetModelSize(NCOL, NROW, NLAY);
        period = m_model->grid().currentStressPeriod;
        timeStep = m_model->grid().currentTimeStep;
        species = m_model->grid().currentSpeciesIndex;
    }
    // The copy tools of the main window are switched off, so they are not still active on the map
    // while this window edits the same package.
    if (ToolMenu* tools = toolMenu()) {
        for (QAction* action : {tools->cellCopyAction, tools->layerCopyAction, tools->gridSizeCopyAction,
                                tools->gridSplitCopyAction})
            if (action && action->isChecked())
                action->setChecked(false);
    }
    WaitScope wait;
    m_SettingsGroup = QStringLiteral("Dialogs/") + className;

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("XSDialog"));
    resize(1030, 873);
    gridLayout = new QGridLayout(this);
    splitter = new QSplitter(Qt::Horizontal, this);
    table = new XModflowPropertyTable(splitter, modelTreeItem(),
                                      modelTreeItem() ? modelTreeItem()->settingsFilePath() : QString());
    // The [...] of an array row edits the cell of the section's cursor, as Enter does.
    table->setShownCellEditor([this] { HandleKey(Qt::Key_Return, false, false); });
    table->setMaximumWidth(500);
    vtkwidget = new QVTKOpenGLNativeWidget(splitter);
    splitter->addWidget(table);
    splitter->addWidget(vtkwidget);
    gridLayout->addWidget(splitter, 0, 0, 1, 1);
    // This needs the settings group and the splitter with both its children, since it also
    // restores the splitter sizes.
    restoreState();
    InitializeView();
    setWindowTitle(mode == 1 ? tr("Column Cross Section") : tr("Row Cross Section"));

    ZModflowPackage* package = editedPackage();
    XModflowGridItem* gridItem = modelTreeItem() ? modelTreeItem()->gridItem() : nullptr;
    // The mask belongs to the grid item and outlives this window, so marks left by an earlier
    // section are removed before the first drawing.
    if (package && gridItem && gridItem->mask()) {
        if (mode == 1) {
            gridItem->mask()->ClearColumnSection(*this, false);
            gridItem->mask()->columnSectionMarks.clear();
        } else {
            gridItem->mask()->ClearRowSection(*this, false);
            gridItem->mask()->rowSectionMarks.clear();
        }
    }

    gridLayout->setContentsMargins(3, 0, 3, 0);
    toolbar = new QToolBar(this);
    printAction = toolbar->addAction(QIcon(":/images/gv/print32.png"), tr("Print..."), this, &XSDialog::PrintSlot);
    saveImageAction =
        toolbar->addAction(QIcon(":/images/camera128.png"), tr("Save &Image"), this, &XSDialog::SaveImageSlot);
    animationAction = toolbar->addAction(QIcon(":/images/animation.png"), tr("Animation"));
    animationAction->setToolTip(tr("Click to open the Animation Dialog."));
    animationAction->setEnabled(false);  // no animation of a section window yet
    toolbar->addSeparator();
    copyCellAction = toolbar->addAction(QIcon(":/images/gv/cellcopy.png"), tr("Copy Cell Data"));
    copySliceAction = toolbar->addAction(QIcon(":/images/gv/slicecopy.png"), tr("Copy Slice Data"));
    // Both copy actions need a package being edited and stay disabled without one.
    for (QAction* action : {copyCellAction, copySliceAction}) {
        action->setCheckable(true);
        action->setEnabled(package != nullptr);
    }
    connect(copyCellAction, &QAction::toggled, this, &XSDialog::CBC_Copy_slot);
    toolbar->addSeparator();
    zoomOutAction = toolbar->addAction(QIcon(":/images/gv/ZoomoutCharts.png"), tr("Zoom out to the entire grid"), this,
                                       &XSDialog::ZoomOutSlot);
    removeHighlightAction =
        toolbar->addAction(QIcon(":/images/gv/refresh_96.png"), tr("Remove highlight"), this, &XSDialog::Redraw);
    toolbar->addSeparator();
    // The three lists start at the map's current cell. Their signals are connected at the end of
    // this method, so filling them starts no redraw.
    layerList = new XLabledComboBox(toolbar, tr("Layer:"), m_model ? m_model->grid().currentLayer : 0, numberItems(NLAY));
    rowList = new XLabledComboBox(toolbar, tr("Row:"), m_model ? m_model->grid().currentRow : 0, numberItems(NROW));
    columnList = new XLabledComboBox(toolbar, tr("Column:"), m_model ? m_model->grid().currentColumn : 0, numberItems(NCOL));
    toolbar->addWidget(layerList);
    toolbar->addWidget(rowList);
    toolbar->addWidget(columnList);
    toolbar->addSeparator();
    exaggerationBox = new XLabledDoubleSpinBox(toolbar, tr("Exaggeration:"), 1.0, 0.00001, 10000);
    // The decimals are set before the value, as the box rounds to them: with a coarser setting a
    // factor such as 0.00125 would be changed.
    exaggerationBox->m_pSpinBox->setDecimals(5);
    exaggerationBox->m_pSpinBox->setValue(m_model ? storedExaggeration() : 1.0);
    // Read back from the box, so that it holds the rounded and clamped factor that the first
    // drawing uses.
    m_shownExaggeration = exaggerationBox->m_pSpinBox->value();
    exaggerationBox->setToolTip(tr("Vertical exaggeration"));
    toolbar->addWidget(exaggerationBox);
    toolbar->addSeparator();
    QStringList periods;
    if (m_model && m_model->grid().discretization) {
        const ZModflowDiscretization* dis = m_model->grid().discretization;
        for (int i = 0; i < dis->periods.size(); ++i)
            periods << periodText(i + 1, dis->periods[i].endDt);
    }
    periodList = new XLabledComboBox2(toolbar, tr("Stress Period:"), period, periods,
                                      QPixmap(":/images/gv/previousperiod.png"), QPixmap(":/images/gv/nextperiod.png"));
    toolbar->addWidget(periodList);
    toolbar->addSeparator();
    timeStepList = new XLabledComboBox2(toolbar, tr("Time Step:"), 0, {}, QPixmap(":/images/gv/previousstep.png"),
                                        QPixmap(":/images/gv/nextstep.png"));
    toolbar->addWidget(timeStepList);
    // This has to wait for the list and the period; it also brings the time step into the period's
    // range.
    fillTimeSteps();
    showTextsWhereNoPicture(*toolbar);
    gridLayout->setMenuBar(toolbar);

    if (package) {
        if (PackageSections* sections = package->sections())
            sections->ResetSectionCache();
        // The map layer's values are saved before the section is loaded. closeEvent() goes the
        // other way, saving the section and then loading the layer.
        if (PackageLayerData* data = package->layerData())
            data->SaveData(period, m_model->grid().currentLayer, species);
        loadSection(mode == 1 ? m_model->grid().currentColumn : m_model->grid().currentRow);
    }
    if (m_model && m_model->gridData()) {
        const GridDrawingModel drawn{m_model, &m_model->grid(), &m_model->packageSet(), &m_model->results()};
        if (mode == 1)
            sliceGrid = new VModflowColumnSliceGrid(this, m_model->gridData(), drawn);
        else
            sliceGrid = new VModflowRowSliceGrid(this, m_model->gridData(), drawn);
    }
    cursor = new VModflowSliceGridCursor(this, nullptr, mode);
    // The first drawing takes the same path as a later change of section. The slot does nothing if
    // the cursor already holds the section's index, so the cursor has to exist by now; it gets its
    // cell at the end of the slot.
    SectionChangedTimeoutSlot();

    vtkCamera* view = m_renderer->GetActiveCamera();
    const ZCamera* stored = m_model ? &storedCamera() : nullptr;
    // A camera saved by an earlier window is reused as it was; otherwise the whole section is
    // fitted.
    if (stored && stored->initialized) {
        view->SetPosition(stored->position.x, stored->position.y, stored->position.z);
        view->SetFocalPoint(stored->focalPoint.x, stored->focalPoint.y, stored->focalPoint.z);
        view->SetViewUp(stored->viewUp.x, stored->viewUp.y, stored->viewUp.z);
        view->SetViewAngle(stored->viewAngle);
        view->SetParallelScale(stored->parallelScale);
    } else {
        fitSection();
    }
    m_renderer->ResetCameraClippingRange();
    m_renderWindow->Render();

    // The connections come last, so that none of the starting values above counts as a change made
    // by the user.
    connect(layerList, qOverload<int>(&XLabledComboBox::currentIndexChanged), this, &XSDialog::layerChangedSlot);
    connect(rowList, qOverload<int>(&XLabledComboBox::currentIndexChanged), this, &XSDialog::rowChangedSlot);
    connect(columnList, qOverload<int>(&XLabledComboBox::currentIndexChanged), this, &XSDialog::columnChangedSlot);
    connect(exaggerationBox, &XLabledDoubleSpinBox::valueChanged, this, &XSDialog::ExaggerationChangedSlot);
    // Return in the box applies the typed exaggeration at once.
    connect(exaggerationBox->m_pSpinBox, &QAbstractSpinBox::editingFinished, this, [this] {
        // The box also reports the end of editing when it loses the focus; an inactive timer means
        // that there is no change waiting.
        if (exaggerationTimer->isActive()) {
            exaggerationTimer->stop();
            ExaggerationChangedTimeoutSlot();
        }
    });
    // The two signals of the list differ in timing: this one waits 800 ms before the period is
    // applied, the next one applies it directly. StressPeriodChanged() ignores an index that is
    // already in use, so a timer that fires later does no harm.
    connect(periodList, qOverload<int>(&XLabledComboBox2::currentIndexChanged), this,
            &XSDialog::StartStressPeriodChangedTimer);
    connect(periodList, &XLabledComboBox2::indexChanged, this, &XSDialog::StressPeriodChanged);
    connect(timeStepList, qOverload<int>(&XLabledComboBox2::currentIndexChanged), this,
            &XSDialog::StartTimeStepChangedTimer);
    connect(timeStepList, &XLabledComboBox2::indexChanged, this, &XSDialog::TimeStepChanged);
    connect(exaggerationTimer, &QTimer::timeout, this, &XSDialog::ExaggerationChangedTimeoutSlot);
    connect(sectionTimer, &QTimer::timeout, this, &XSDialog::SectionChangedTimeoutSlot);
    // The filter lets the window take the cursor and editing keys before the VTK widget sees them.
    vtkwidget->installEventFilter(this);
    vtkwidget->setFocus();
}

QString XSDialog::periodText(int number, const QDateTime& end)
{
    // A period that ends at midnight is shown with the day before, its last full day: an end of
    // 02/01/2020 00:00 for period 3 reads "3 - 01/31/2020".
    const QDateTime shown = end.time() == QTime(0, 0) ? end.addMSecs(-1) : end;
    return QStringLiteral("%1 - %2").arg(number, 0, 10, QLatin1Char(' ')).arg(shown.toString("MM/dd/yyyy"));
}

// The steps of the window's period; refilled when the period changes, the index kept in range.
void XSDialog::fillTimeSteps()
{
    if (!timeStepList)
        return;
    // There is at least one step, even without a model or with a period out of range, which keeps
    // the clamp below valid.
    int steps = 1;
    if (m_model && m_model->grid().discretization && period >= 0 && period < m_model->grid().discretization->periods.size())
        steps = std::max(1, m_model->grid().discretization->periods[period].nTimeSteps);
    // With step index 5 and a new period of 3 steps, the index becomes 2.
    timeStep = std::clamp(timeStep, 0, steps - 1);
    QComboBox* combo = timeStepList->m_pComboBox;
    // Clearing and refilling would report index changes and start the time-step timer, so the
    // signals are blocked meanwhile.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    combo->addItems(numberItems(steps));
    combo->setCurrentIndex(timeStep);
    combo->blockSignals(blocked);
}

void XSDialog::InitializeView()
{
    if (table && m_model)
        table->setModelItem(modelTreeItem());
    // The window keeps its own reference to each VTK object made with New() here; the destructor
    // gives them up.
    camera = vtkCamera::New();
    camera->ParallelProjectionOn();
    picker = vtkCellPicker::New();
    picker->SetTolerance(0.005);
    style = XCrossSectionInteractorStyleTrackball::New();
    style->SectionView = vtkwidget;
    // The style's back pointer must be cleared before the window goes, as the destructor does.
    style->SectionWindow = this;
    connect(style, &XCrossSectionInteractorStyleTrackball::CursorMoved, this, &XSDialog::CursorMovedSlot);
    m_renderer = vtkRenderer::New();
    const QColor background = preferences().backgroundColor;
    m_renderer->SetBackground(background.redF(), background.greenF(), background.blueF());
    m_renderer->SetActiveCamera(camera);
    m_renderWindow = vtkGenericOpenGLRenderWindow::New();
    m_renderWindow->AddRenderer(m_renderer);
    vtkwidget->setRenderWindow(m_renderWindow);
    // The Qt widget provides the interactor when it takes over the render window, so the picker,
    // the style and the observers can be attached only after setRenderWindow().
    vtkRenderWindowInteractor* interactor = m_renderWindow->GetInteractor();
    interactor->SetPicker(picker);
    interactor->SetInteractorStyle(style);
    style->SetCurrentRenderer(m_renderer);
    command = XCrossSectionVtkCommand::New();
    command->window = this;
    // Event 1001 is vtkCommand::UserEvent + 1.
    interactor->AddObserver(1001, command, 0.0);
    interactor->AddObserver(vtkCommand::KeyPressEvent, command, 0.0);
    m_lightKit = vtkLightKit::New();
    m_lightKit->AddLightsToRenderer(m_renderer);
    m_lightKit->SetKeyLightIntensity(0.8);
    m_lightKit->SetKeyToFillRatio(2);
    m_lightKit->SetKeyToHeadRatio(2);
    m_lightKit->SetKeyToBackRatio(4);
    m_lightKit->SetKeyLightWarmth(0.5);
    m_lightKit->SetFillLightWarmth(0.5);
    m_lightKit->SetBackLightWarmth(0.5);
}

// ---- Current cell ----

int XSDialog::GetCurrentRow() const
{
    // The list is the current position once it exists. Before that the grid's current cell counts,
    // and without a model the result is -1.
    return rowList ? rowList->m_pComboBox->currentIndex() : (m_model ? m_model->grid().currentRow : -1);
}

int XSDialog::GetCurrentColumn() const
{
    return columnList ? columnList->m_pComboBox->currentIndex() : (m_model ? m_model->grid().currentColumn : -1);
}

int XSDialog::GetCurrentLayer() const
{
    return layerList ? layerList->m_pComboBox->currentIndex() : (m_model ? m_model->grid().currentLayer : -1);
}

int XSDialog::GetCurrentStressPeriod() const
{
    // The list may already be ahead of the member: period changes when StressPeriodChanged() runs,
    // after the delay.
    return periodList ? periodList->m_pComboBox->currentIndex() : period;
}

int XSDialog::GetCurrentTimeStep() const
{
    return timeStepList ? timeStepList->m_pComboBox->currentIndex() : timeStep;
}

double XSDialog::GetWorldPerPixel() const
{
    if (!m_renderWindow || !m_renderer)
        return 0.0;
    const int* size = m_renderWindow->GetSize();
    const double w = size[0], h = size[1];
    // The size of a pixel is the world distance between two opposite corners divided by the
    // window's diagonal. In a window of 800 by 600 the diagonal is 1000, so corners 500 units
    // apart give 0.5. A window without size gives 0, which callers must expect.
    const double d = std::sqrt(w * w + h * h);
    if (d <= 0)
        return 0.0;
    double p0[3], p1[3];
    sectionDisplayToWorld(m_renderer, 0, 0, p0);
    sectionDisplayToWorld(m_renderer, w - 1, h - 1, p1);
    return std::hypot(p1[0] - p0[0], p1[1] - p0[1]) / d;
}

// ---- Drawing ----

QList<XItem*> XSDialog::sectionItems(bool withModpath) const
{
    QList<XItem*> items;
    XModflowItem* modelItem = modelTreeItem();
    if (!modelItem)
        return items;
    // Contours and flow vectors are taken in each case, flow paths on request.
    QStringList folders{QStringLiteral("ParameterContourFolder"), QStringLiteral("ContourFolder"),
                        QStringLiteral("FlowVectorFolder")};
    if (withModpath)
        folders << QStringLiteral("FlowPathFolder");
    for (const QString& key : folders)
        if (XItem* folder = modelItem->childFolder(key))
            items << folder->getChildItems(true);
    // Items of higher layer numbers come first, so that lower numbers are drawn over them: layers
    // 1, 3, 2 become 3, 2, 1. The stable sort keeps the tree order within a layer, and an item
    // without data counts as layer 0.
    std::stable_sort(items.begin(), items.end(), [](XItem* a, XItem* b) {
        const int la = a->getData() ? a->getData()->m_Layer : 0;
        const int lb = b->getData() ? b->getData()->m_Layer : 0;
        return la > lb;
    });
    return items;
}

void XSDialog::UpdateSection()
{
    if (!m_model || !m_renderer)
        return;
    WaitScope wait;
    const int index = sectionIndex();
    XModflowGridItem* gridItem = modelTreeItem() ? modelTreeItem()->gridItem() : nullptr;
    // The grid follows the visibility of its tree item; in a window without a model item it is
    // drawn regardless.
    if (sliceGrid && (!modelTreeItem() || (gridItem && gridItem->isVisibleInTree()))) {
        sliceGrid->sectionIndex = index;
        sliceGrid->Create();
        sliceGrid->AddToRenderer(m_renderer, m_renderWindow, false);
    }
    // The static casts are valid because mode 1 goes with the column window and the other mode
    // with the row window. A window built with the wrong mode would break them.
    auto draw = [&](XItem* item) {
        if (mode == 1)
            item->UpdateColumnSectionView(index, static_cast<CXSDialog*>(this));
        else
            item->UpdateRowSectionView(index, static_cast<RXSDialog*>(this));
    };
    // The packages' cells, for each package whose tree item is shown.
    for (ZModflowPackage* package : m_model->packageSet().packages) {
        XItem* item = XItem::of(package->m_pItem);
        VModflowPackage* visual = VModflowPackage::of(*package);
        if (!item || !visual || !item->isVisibleInTree())
            continue;
        if (mode == 1)
            visual->UpdateSectionView2(index, *this);
        else
            visual->UpdateSectionView(index, *this);
    }
    // Flow paths are left out while the window is not yet visible, as in the drawing made by
    // buildWindow(). The first paint adds them.
    for (XItem* item : sectionItems(isVisible()))
        draw(item);
    m_renderer->ResetCameraClippingRange();
    m_renderWindow->Render();
}

void XSDialog::UpdateModpathItems()
{
    XModflowItem* modelItem = modelTreeItem();
    XItem* folder = modelItem ? modelItem->childFolder(QStringLiteral("FlowPathFolder")) : nullptr;
    if (!folder || !m_renderer)
        return;
    // Only the flow paths are drawn anew, in the layer order of sectionItems(). Fitting and the
    // first paint use this, because the size of the glyphs depends on the laid-out view.
    WaitScope wait;
    QList<XItem*> items = folder->getChildItems(true);
    std::stable_sort(items.begin(), items.end(), [](XItem* a, XItem* b) {
        return (a->getData() ? a->getData()->m_Layer : 0) > (b->getData() ? b->getData()->m_Layer : 0);
    });
    for (XItem* item : items) {
        if (mode == 1)
            item->UpdateColumnSectionView(GetCurrentColumn(), static_cast<CXSDialog*>(this));
        else
            item->UpdateRowSectionView(GetCurrentRow(), static_cast<RXSDialog*>(this));
    }
    m_renderer->ResetCameraClippingRange();
    m_renderWindow->Render();
}

void XSDialog::ZoomOutSlot()
{
    // The camera is stored in the model at closing, so zooming out counts as a change of the
    // project.
    if (m_renderer && m_model && m_model->grid().discretization)
        markProjectChanged();
    fitSection();
}

void XSDialog::fitSection()
{
    if (!m_renderer || !m_model || !m_model->grid().discretization)
        return;
    // VTK's own reset gives a sound viewing distance along z. The centre and the scale it chose
    // are replaced below.
    m_renderer->ResetCamera();
    WaitScope wait;
    ZModflowDiscretization* dis = m_model->grid().discretization;
    QList<double> tops, bottoms;
    const QString id = m_model->m_id;
    const QString topKey = modelDataTypeName(XEnum::MDT_CellTop);
    const QString bottomKey = modelDataTypeName(XEnum::MDT_CellBottom);
    if (mode == 1) {
        // Tops and bottoms come from the stored model data of this section, in all its layers; a
        // value that can't be read is given as 0.
        ModelDataStore::readColumnSection(id, "ModelData", topKey, NLAY, NROW, NCOL, GetCurrentColumn(), -1, -1, tops, 0.0);
        ModelDataStore::readColumnSection(id, "ModelData", bottomKey, NLAY, NROW, NCOL, GetCurrentColumn(), -1, -1,
                                           bottoms, 0.0);
    } else {
        ModelDataStore::readRowSection(id, "ModelData", topKey, NLAY, NCOL, GetCurrentRow(), -1, -1, tops, 0.0);
        ModelDataStore::readRowSection(id, "ModelData", bottomKey, NLAY, NCOL, GetCurrentRow(), -1, -1, bottoms, 0.0);
    }
    // The extent runs from the highest top to the lowest bottom in the section, and empty data
    // counts as 0.
    const double top = tops.isEmpty() ? 0.0 : *std::max_element(tops.begin(), tops.end());
    const double bottom = bottoms.isEmpty() ? 0.0 : *std::min_element(bottoms.begin(), bottoms.end());
    const double length = mode == 1 ? dis->GetTotalRowWidth(false) : dis->GetTotalColumnWidth(false);
    const double e = GetExaggeration();
    vtkCamera* view = m_renderer->GetActiveCamera();
    // Parallel projection: the view is 2 s high and 2 s w / h wide, so the first and last pixel
    // of a row lie 2 s (w - 1) / h apart, those of a column 2 s (h - 1) / h. A window not laid
    // out yet has no size to fit to: it fits when it is first painted.
    const bool laidOut = vtkwidget && vtkwidget->isVisible();
    // VTK sizes are in device pixels and Qt sizes in logical ones, so a widget 400 wide at a ratio
    // of 2 counts as 800.
    const double ratio = laidOut ? vtkwidget->devicePixelRatioF() : 1.0;
    const int* size = m_renderWindow->GetSize();
    const int w = laidOut ? int(vtkwidget->width() * ratio) : size[0];
    const int h = laidOut ? int(vtkwidget->height() * ratio) : size[1];
    // Remembered for paintEvent(), which repeats the fit when the widget has its real size.
    m_fitOnFirstPaint = !laidOut;
    double s = view->GetParallelScale();
    // Fewer than two pixels would mean dividing by zero, and the scale is then kept. Take a length
    // of 1000, a height of 100 at exaggeration 2 and a window of 801 by 401: sx is 250.6 and sy
    // 100.25. The larger one wins, so that both directions fit, and 5 percent of margin makes it
    // about 263.2.
    if (w >= 2 && h >= 2) {
        const double sx = length / (2.0 * (w - 1) / h);
        const double sy = (top - bottom) * e / (2.0 * (h - 1) / h);
        s = std::max(sx, sy) * 1.05;
    }
    double position[3], focal[3];
    view->GetPosition(position);
    view->GetFocalPoint(focal);
    // The section is drawn with its elevations scaled, so the centre is too: bottom 0 and top 100
    // at exaggeration 2 give y = 100. Moving position and focal point together keeps the viewing
    // direction straight along z.
    const double y = (bottom * e + top * e) / 2;
    view->SetPosition(length / 2, y, position[2]);
    view->SetFocalPoint(length / 2, y, focal[2]);
    view->SetParallelScale(s);
    // The flow paths are drawn after the new scale is set, since their glyphs are sized by it.
    UpdateModpathItems();
    m_renderer->ResetCameraClippingRange();
    m_renderWindow->Render();
}

// ---- Cursor and values ----

void XSDialog::UpdateCursor()
{
    // HandleKey() clears cursorUpdate between the two halves of a diagonal move, which keeps the
    // cursor from visiting the cell in between.
    if (!cursorUpdate || !cursor)
        return;
    cursor->exaggeration = GetExaggeration();
    cursor->SetCell(GetCurrentLayer(), GetCurrentRow(), GetCurrentColumn());
}

void XSDialog::MoveCursorTo(const double* worldPoint)
{
    if (!cursorUpdate || !cursor)
        return;
    cursor->exaggeration = GetExaggeration();
    double xy[2] = {worldPoint[0], worldPoint[1]};
    // The pick leaves the cell it found in the cursor's own fields, which SetCell() then applies;
    // a miss leaves the cursor where it was.
    if (cursor->PickPoint(0, xy, false, 0))
        cursor->SetCell(cursor->layer, cursor->row, cursor->column);
    CursorMovedSlot();
}

void XSDialog::CursorMovedSlot()
{
    if (!cursor)
        return;
    bool changed = false;
    // Brings a list in line with the cursor without its signals, since these would move the cursor
    // again. The window's own signals are sent by hand instead. A value of -1 means no cell, and
    // the list stays put.
    auto follow = [&changed](XLabledComboBox* list, int value) {
        if (value == -1 || list->m_pComboBox->currentIndex() == value)
            return false;
        setListIndex(list->m_pComboBox, value);
        changed = true;
        return true;
    };
    // The section itself can't change here: in a column section the cursor moves along rows and
    // layers, in a row section along columns and layers.
    if (mode == 1) {
        if (follow(rowList, cursor->row))
            emit rowChangedSignal(cursor->row);
    } else if (follow(columnList, cursor->column)) {
        emit columnChangedSignal(cursor->column);
    }
    if (follow(layerList, cursor->layer))
        emit layerChangedSignal(cursor->layer);
    // The values are read once the cursor has rested for 300 ms, not for each cell it passes.
    if (changed)
        restartTimer(ValuesTimer, 300);
}

void XSDialog::ShowCellValues()
{
    if (!m_model || !table)
        return;
    // A negative index stands for no valid cell, and the table then keeps what it shows.
    const int index = m_model->grid().GetCellIndex3D(GetCurrentColumn(), GetCurrentRow(), GetCurrentLayer());
    if (index >= 0)
        table->UpdateCellValues(1, index);
}

void XSDialog::restartTimer(TimerKind kind, int ms)
{
    // Each kind has at most one running timer, and an id of 0 means none. Starting it again drops
    // the old wait.
    if (timerIds[kind] > 0)
        killTimer(timerIds[kind]);
    timerIds[kind] = startTimer(ms);
}

void XSDialog::timerEvent(QTimerEvent* event)
{
    int kind = 0;
    // Finds the kind that owns the timer; an id that is not in the table belongs to the base class
    // and is passed on.
    while (kind < TimerCount && timerIds[kind] != event->timerId())
        ++kind;
    if (kind == TimerCount) {
        XDialog::timerEvent(event);
        return;
    }
    // Qt's basic timers repeat until they are killed, so this makes them fire once. Clearing the
    // id before the work also lets that work start the same kind again.
    killTimer(event->timerId());
    timerIds[kind] = 0;
    ZModflowPackage* package = editedPackage();
    switch (kind) {
    case ValuesTimer: ShowCellValues(); break;
    case SaveTimer:
        if (package)
            saveSection(period);
        break;
    case RefreshTimer: refreshAfterElevationEdit(); break;
    case GridViewTimer: refreshGridViewAfterEdit(); break;
    case PeriodTimer: StressPeriodChanged(); break;
    case TimeStepTimer: TimeStepChanged(); break;
    default: break;
    }
}

void XSDialog::refreshAfterElevationEdit()
{
    ZModflowPackage* package = editedPackage();
    // With automatic layer adjustment the section is saved before it is redrawn, so the drawing
    // can take up the adjusted elevations.
    if (preferences().autoAdjustLayerElevation && package)
        saveSection(period);
    RemoveHighlight(false);
    UpdateSection();
    UpdateCursor();
    // Boundary packages also show on the map, so their tree item is refreshed along with the
    // section.
    if (package && boundaryPackageTypes().contains(package->getType()))
        if (XItem* item = XItem::of(package->m_pItem))
            item->updateObject(false);
}

void XSDialog::refreshGridViewAfterEdit()
{
    if (preferences().autoAdjustLayerElevation && editedPackage())
        saveSection(period);
    if (m_model && modelTreeItem() && modelTreeItem()->gridItem())
        modelTreeItem()->RefreshGridView();
}

void XSDialog::loadSection(int index)
{
    // The index is passed in, while the period and species are the window's current ones; both
    // must be up to date before the call.
    if (PackageSections* sections = editedSections()) {
        if (mode == 1)
            sections->LoadColumnSection(period, species, index);
        else
            sections->LoadRowSection(period, species, index);
    }
}

void XSDialog::saveSection(int forPeriod)
{
    // The section index comes from the list and not from the cursor, so a save after the list has
    // moved concerns the new section. The period is a parameter, which lets a caller name the one
    // it is leaving.
    if (PackageSections* sections = editedSections()) {
        if (mode == 1)
            sections->SaveColumnSection(forPeriod, species, GetCurrentColumn(), false);
        else
            sections->SaveRowSection(forPeriod, species, GetCurrentRow(), false);
    }
}

// ---- Lists ----

void XSDialog::layerChangedSlot()
{
    UpdateCursor();
    restartTimer(ValuesTimer, 300);
    emit layerChangedSignal(GetCurrentLayer());
}

void XSDialog::rowChangedSlot()
{
    // In a row section the row list chooses the section shown; in a column section it just moves
    // the cursor within it. columnChangedSlot() is the mirror image.
    if (mode == 0) {
        sectionListChanged();
        return;
    }
    positionListChanged(rowList);
}

void XSDialog::columnChangedSlot()
{
    if (mode == 1) {
        sectionListChanged();
        return;
    }
    positionListChanged(columnList);
}

void XSDialog::positionListChanged(XLabledComboBox* list)
{
    UpdateCursor();
    restartTimer(ValuesTimer, 300);
    const int value = list->m_pComboBox->currentIndex();
    if (list == rowList)
        emit rowChangedSignal(value);
    else
        emit columnChangedSignal(value);
}

static int cursorSectionIndex(const XSDialog& window)
{
    // The cursor keeps the index of the section last drawn until UpdateCursor() moves it, so this
    // is the old section while the list already names the new one. Without a cursor it is -1.
    if (!window.cursor)
        return -1;
    return window.mode == 1 ? window.cursor->column : window.cursor->row;
}

void XSDialog::sectionListChanged()
{
    const int fresh = sectionIndex();
    const int old = cursorSectionIndex(*this);
    if (fresh == old)
        return;
    // Cell copying ends with the section, so that the next cursor move does not paste into the new
    // one.
    copyCellAction->setChecked(false);
    if (PackageSections* sections = editedSections()) {
        WaitScope wait;
        // List packages copy the records of the old section onto the new one, streams their
        // reaches, lakes every layer's lake cells, interbeds their five arrays in every layer,
        // arrays the loaded section; each stores them.
        const bool copied = copySliceAction->isChecked()
            && sections->CopySectionData(mode == 1, period, species, old, fresh);
        // A plain change of section is made when slice copying is off, and also when
        // CopySectionData() reports that it copied nothing.
        if (!copied && mode == 1)
            sections->ChangeColumnSection(period, species, old, fresh);
        else if (!copied)
            sections->ChangeRowSection(period, species, old, fresh);
    }
    // The package data has changed over by now; the drawing waits 800 ms, so stepping quickly
    // through the list draws the section where it stops.
    sectionTimer->start();
}

void XSDialog::SectionChangedTimeoutSlot()
{
    // If the list has returned to the section already drawn, there is nothing to redraw.
    if (sectionIndex() == cursorSectionIndex(*this))
        return;
    WaitScope wait;
    if (preferences().autoClearHighlight)
        RemoveHighlight(false);
    UpdateSection();
    // This comes after the drawing and moves the cursor to the new section, which makes the list
    // and the cursor agree again.
    UpdateCursor();
    restartTimer(ValuesTimer, 300);
    ZModflowPackage* package = editedPackage();
    if (package && boundaryPackageTypes().contains(package->getType()))
        if (XItem* item = XItem::of(package->m_pItem))
            item->updateObject(false);
    if (mode == 1)
        emit columnChangedSignal(sectionIndex());
    else
        emit rowChangedSignal(sectionIndex());
}

void XSDialog::ExaggerationChangedSlot()
{
    exaggerationTimer->start();
}

void XSDialog::ExaggerationChangedTimeoutSlot()
{
    WaitScope wait;
    // The camera is moved first, so that the redraw below already shows the scaled section at its
    // old place in the view.
    keepViewAtExaggeration(GetExaggeration());
    if (sliceGrid)
        sliceGrid->setExaggeration(GetExaggeration());
    RemoveHighlight(false);
    UpdateSection();
    UpdateCursor();
    emit ExaggerationChangedSignal(GetExaggeration());
}

// The section's elevations scale with the exaggeration: the view's height position scales with
// them, so that what was in the middle of the view stays there.
void XSDialog::keepViewAtExaggeration(double exaggeration)
{
    // Zero or negative factors can't form a ratio, and an unchanged one needs no move.
    if (!m_renderer || m_shownExaggeration <= 0 || exaggeration <= 0 || exaggeration == m_shownExaggeration)
        return;
    // Going from 1 to 2 gives the factor 2, so a view centred at height 50 moves to 100, where the
    // same elevation is now drawn. x, z and the scale of the view stay as they are.
    const double factor = exaggeration / m_shownExaggeration;
    m_shownExaggeration = exaggeration;
    vtkCamera* view = m_renderer->GetActiveCamera();
    double position[3], focal[3];
    view->GetPosition(position);
    view->GetFocalPoint(focal);
    view->SetPosition(position[0], position[1] * factor, position[2]);
    view->SetFocalPoint(focal[0], focal[1] * factor, focal[2]);
    m_renderer->ResetCameraClippingRange();
}

void XSDialog::StartStressPeriodChangedTimer()
{
    restartTimer(PeriodTimer, 800);
}

void XSDialog::StartTimeStepChangedTimer()
{
    restartTimer(TimeStepTimer, 800);
}

void XSDialog::StressPeriodChanged()
{
    const int index = periodList->m_pComboBox->currentIndex();
    // An index of -1 means an empty list. An equal index means that the period has been applied
    // already, for instance by the list's direct signal before the timer fires.
    if (index == period || index < 0)
        return;
    WaitScope wait;
    ZModflowPackage* package = editedPackage();
    // The edits belong to the period being left, so they are saved before the member changes.
    if (package)
        saveSection(period);
    period = index;
    // The new period may have fewer steps, so the list and the step are adjusted before anything
    // is drawn.
    fillTimeSteps();
    if (DiscretizationMenu* menu = discretizationMenu()) {
        menu->PeriodChanged_slot(index);
        menu->updatePeriodComboBox();
    }
    if (package) {
        if (mode == 1)
            package->setSectionColumn(-1);
        else
            package->setSectionRow(-1);
        // Follows the change of period, since loadSection() reads the member.
        loadSection(sectionIndex());
    }
    if (preferences().autoClearHighlight)
        RemoveHighlight(false);
    UpdateSection();
    UpdateCursor();
    restartTimer(ValuesTimer, 300);
    if (m_model) {
        // The grid takes over the window's time, which is where buildWindow() of the next section
        // window starts.
        m_model->grid().currentStressPeriod = period;
        m_model->grid().currentTimeStep = timeStep;
    }
}

void XSDialog::TimeStepChanged()
{
    // Counted from 1 here: an empty list with index -1 gives 0 and is refused, while the member
    // timeStep counts from 0.
    const int number = timeStepList->m_pComboBox->currentIndex() + 1;
    if (number == timeStep + 1 || number < 1)
        return;
    WaitScope wait;
    timeStep = number - 1;
    if (DiscretizationMenu* menu = discretizationMenu())
        menu->TimeStepChanged_slot(timeStep);
    if (preferences().autoClearHighlight)
        RemoveHighlight(false);
    UpdateSection();
    UpdateCursor();
    restartTimer(ValuesTimer, 300);
    if (m_model)
        m_model->grid().currentTimeStep = timeStep;
}

// ---- Editing ----

void XSDialog::CBC_Copy_slot(bool on)
{
    PackageSections* sections = editedSections();
    // Switching on takes the value of the cursor's cell as the one to paste; switching off leaves
    // nothing to do.
    if (!on || !sections || !cursor || !m_model)
        return;
    const int index = m_model->grid().GetCellIndex3D(cursor->column, cursor->row, cursor->layer);
    if (mode == 1)
        sections->GetColumnSectionCellValue(index);
    else
        sections->GetRowSectionCellValue(index);
}

void XSDialog::HighlightCell(int sliceIndex)
{
    XModflowGridItem* gridItem = modelTreeItem() ? modelTreeItem()->gridItem() : nullptr;
    if (!editedPackage() || !gridItem || !gridItem->mask())
        return;
    VModflowGridMask* mask = gridItem->mask();
    if (mode == 1) {
        // The marks are drawn again when the mask reports that it added the cell.
        if (mask->AddColumnSectionCell(sliceIndex))
            mask->DrawColumnSectionMarks(*this, GetCurrentColumn());
    } else if (mask->AddRowSectionCell(sliceIndex)) {
        mask->DrawRowSectionMarks(*this, GetCurrentRow());
    }
}

void XSDialog::PasteCellData(int layer, int row, int column)
{
    PackageSections* sections = editedSections();
    // The key handler calls this after each move, so the checked copy action is what turns moving
    // into pasting. Negative indexes mean that there is no cell.
    if (!copyCellAction || !copyCellAction->isChecked() || !sections || layer < 0 || row < 0 || column < 0)
        return;
    // The cell's number within the section runs layer by layer: in a column section with 10 rows,
    // layer index 2 and row index 3 give 2 * 10 + 3 = 23. A row section counts in columns instead.
    HighlightCell(mode == 1 ? layer * NROW + row : layer * NCOL + column);
    const bool changed = mode == 1 ? sections->SetColumnSectionCellValue(layer, row, column)
                                   : sections->SetRowSectionCellValue(layer, row, column);
    if (changed)
        afterPaste(layer);
}

void XSDialog::afterPaste(int layer)
{
    // Each paste starts the second anew, so pasting along a line of cells stores the section once
    // at the end.
    restartTimer(SaveTimer, 1000);
    // The package is used without a test: the one caller gets here after a successful change of
    // that package's sections.
    const int type = editedPackage()->getType();
    // These types alter what the section itself shows, either the cell shapes or the boundary
    // overlay, so it must be redrawn as well.
    if (type == XEnum::MDT_CellTop || type == XEnum::MDT_CellBottom || boundaryPackageTypes().contains(type))
        restartTimer(RefreshTimer, 1000);
    if (type == XEnum::MDT_IBOUND || type == XEnum::MDT_ICBOUND) {
        restartTimer(RefreshTimer, 1000);
        // The map shows a single layer, so its grid needs a refresh when the paste was made in
        // that layer.
        if (m_model && layer == m_model->grid().currentLayer)
            restartTimer(GridViewTimer, 1000);
    }
}

void XSDialog::PasteAtCursor()
{
    if (cursor)
        PasteCellData(cursor->layer, cursor->row, cursor->column);
}

void XSDialog::RemoveHighlight(bool render)
{
    XModflowGridItem* gridItem = modelTreeItem() ? modelTreeItem()->gridItem() : nullptr;
    // The marks belong to the editing of a package; without one there is nothing to remove.
    if (!editedPackage() || !gridItem || !gridItem->mask())
        return;
    if (mode == 1) {
        // The drawing and the list of marked cells are kept apart, and both must be cleared.
        // Otherwise the old cells would return with the next mark that is drawn.
        gridItem->mask()->ClearColumnSection(*this, render);
        gridItem->mask()->columnSectionMarks.clear();
    } else {
        gridItem->mask()->ClearRowSection(*this, render);
        gridItem->mask()->rowSectionMarks.clear();
    }
}

// The package's equal-value outline of the section through the cursor cell, drawn by the mask.
static void showSectionAtCursor(ZModflowPackage& package, VModflowGridMask& mask, SectionView& window,
                                bool columnSection, int column, int row, int layer)
{
    // The package's sections supply the values and the mask finds and draws the outline; these
    // callbacks join the two without either knowing the other.
    const auto highlightColumn = [&](const QList<double>& values) {
        mask.HighlightColumnSection(window, column, row, layer, values);
    };
    const auto highlightRow = [&](const QList<double>& values) {
        mask.HighlightRowSection(window, column, row, layer, values);
    };
    // A package without sections outlines no cell.
    PackageSections* sections = package.sections();
    if (!sections)
        columnSection ? highlightColumn({}) : highlightRow({});
    else if (columnSection)
        sections->ShowColumnSection(column, highlightColumn);
    else
        sections->ShowRowSection(row, highlightRow);
}

void XSDialog::PickAndHighlight(const double* worldPoint)
{
    MoveCursorTo(worldPoint);
    CursorMovedSlot();
    ZModflowPackage* package = editedPackage();
    XModflowGridItem* gridItem = modelTreeItem() ? modelTreeItem()->gridItem() : nullptr;
    if (!package || !gridItem || !gridItem->mask() || !cursor)
        return;
    VModflowGridMask* mask = gridItem->mask();
    // The outline takes the place of single marks, so their list is emptied before it is drawn.
    if (mode == 1)
        mask->columnSectionMarks.clear();
    else
        mask->rowSectionMarks.clear();
    showSectionAtCursor(*package, *mask, *this, mode == 1, cursor->column, cursor->row, cursor->layer);
}

void XSDialog::Redraw()
{
    RemoveHighlight(true);
}

// ---- Keys ----

bool XSDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vtkwidget && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        static const QList<int> handled{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Insert,
                                        Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                                        Qt::Key_Home,  Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown};
        // Returning true ends the event here, so these keys do not also reach the VTK interactor.
        // Other keys go on to it.
        if (handled.contains(code)) {
            KeyPressed(key);
            return true;
        }
    }
    return XDialog::eventFilter(watched, event);
}

void XSDialog::KeyPressed(QKeyEvent* event)
{
    if (event)
        HandleKey(event->key(), event->modifiers() & Qt::ControlModifier, event->modifiers() & Qt::ShiftModifier);
}

void XSDialog::HandleKey(int key, bool, bool shift)
{
    if (!m_model || !layerList)
        return;
    ZModflowPackage* package = editedPackage();
    QComboBox* layers = layerList->m_pComboBox;
    QComboBox* positions = positionList()->m_pComboBox;
    QComboBox* sections = sectionList()->m_pComboBox;
    // Layer and position count from 1 while the lists count from 0. At position 4 (index 3) Left
    // sets index 4 - 2 = 2 and Right sets index 4.
    const int layer = layers->currentIndex() + 1;
    const int position = positions->currentIndex() + 1;
    const int positionCount = mode == 1 ? NROW : NCOL;
    const int sectionCount = mode == 1 ? NCOL : NROW;
    auto edit = [&] {
        if (!package || !cursor)
            return;
        // The editor gets this to redraw the section once records have changed; the cursor is set
        // again after the drawing.
        std::function<void()> redraw = [this] {
            UpdateSection();
            UpdateCursor();
        };
        PackageRecordEdits::edit(*package, mode == 1 ? CellEditPlace::ColumnSection : CellEditPlace::RowSection,
                               cursor->layer, cursor->row, cursor->column, this, redraw);
    };
    // A diagonal move changes two lists, and each change would move the cursor. The first one is
    // made with cursorUpdate off, so the cursor moves once, with both indexes in place. The
    // callers check the bounds beforehand, so the second list really changes and triggers that
    // move.
    auto two = [&](QComboBox* first, int firstIndex, QComboBox* second, int secondIndex) {
        cursorUpdate = false;
        first->setCurrentIndex(firstIndex);
        cursorUpdate = true;
        second->setCurrentIndex(secondIndex);
    };
    // Stays true if the key moved the cursor; at the edge of the grid it becomes false and no
    // paste follows.
    bool moved = true;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: edit(); return;
    case Qt::Key_Insert:
        if (package && cursor) {
            XModflowGridItem* gridItem = modelTreeItem() ? modelTreeItem()->gridItem() : nullptr;
            // Insert outlines the section's values through the cursor cell and leaves the cursor
            // where it is.
            if (gridItem && gridItem->mask())
                showSectionAtCursor(*package, *gridItem->mask(), *this, mode == 1, cursor->column, cursor->row,
                                    cursor->layer);
        }
        return;
    case Qt::Key_Left: moved = position > 1; if (moved) positions->setCurrentIndex(position - 2); break;
    case Qt::Key_Right: moved = position < positionCount; if (moved) positions->setCurrentIndex(position); break;
    case Qt::Key_Up: moved = layer > 1; if (moved) layers->setCurrentIndex(layer - 2); break;
    case Qt::Key_Down: moved = layer < NLAY; if (moved) layers->setCurrentIndex(layer); break;
    case Qt::Key_Home:
        // Home goes one layer up and one cell to the left. Both steps must be possible, otherwise
        // neither is made; End, PageUp and PageDown take the other diagonals.
        moved = layer > 1 && position > 1;
        if (moved)
            two(layers, layer - 2, positions, position - 2);
        break;
    case Qt::Key_End:
        moved = layer < NLAY && position > 1;
        if (moved)
            two(layers, layer, positions, position - 2);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool up = key == Qt::Key_PageUp;
        // With Shift the keys change the section: from section 5 of 20, PageUp sets index 5, which
        // is section 6, and PageDown index 3, which is section 4. Nothing is pasted, as the return
        // skips the end of the method.
        if (shift) {
            const int section = sections->currentIndex() + 1;
            if (up ? section < sectionCount : section > 1) {
                sections->setCurrentIndex(up ? section : section - 2);
                copyCellAction->setChecked(false);
            }
            return;
        }
        moved = position < positionCount && (up ? layer > 1 : layer < NLAY);
        if (moved)
            two(positions, position, layers, up ? layer - 2 : layer);
        break;
    }
    default: return;
    }
    if (!moved)
        return;
    // While cell copying is on, the copied value goes into the cell just reached, so moving with
    // the keys fills a line of cells.
    PasteCellData(GetCurrentLayer(), GetCurrentRow(), GetCurrentColumn());
}

// ---- Images ----

void XSDialog::SaveImageSlot()
{
    // Static, so the last name and filter are offered again in later section windows of the same
    // run, of either kind.
    static QString lastFileName;
    static QString lastFilter;
    SaveImageDialog dialog(this, settingsFilePath());
    const MapView* view = modelTreeItem() ? modelTreeItem()->mapView() : nullptr;
    // The magnification counts from 1 and the dialog takes it from 0; without a map view it is 1.
    dialog.setMagnification((view ? view->magnification : 1) - 1);
    dialog.setFileName(lastFileName);
    dialog.setSelectedFilter(lastFilter);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WaitScope wait;
    const QImage image = vtkwidget->grabFramebuffer();
    const QString fileName = dialog.fileName();
    if (!fileName.isEmpty()) {
        const QString filter = dialog.selectedFilter();
        // A filter that is neither PNG nor JPEG means TIFF. The comparison is with the full filter
        // text, so it must match the dialog's wording.
        const char* format = filter == "PNG Files (*.png)" ? "PNG" : filter == "JPEG Files (*.jpg)" ? "JPEG" : "TIFF";
        if (image.save(fileName, format, 95)) {
            // The name and filter are remembered after a successful save, so a failed one is not
            // offered again.
            lastFileName = fileName;
            lastFilter = filter;
        } else {
            // The wait state ends before the message appears, because the message needs the user's
            // answer.
            wait.end();
            UserInteraction::warning(tr("Failed to save the image."));
        }
    }
    m_renderWindow->Render();
}

void XSDialog::PrintSlot()
{
    PrintPreviewDialog dialog(vtkwidget->grabFramebuffer(), settingsFilePath(), this,
                              Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    dialog.setModal(true);
    dialog.exec();
}

// ---- State ----

void XSDialog::saveState()
{
    XDialog::saveState();
    if (splitter)
        StoredSplitterSizes(settingsFilePath(), m_SettingsGroup).store(splitter);
    // The base state and splitter sizes are saved even without a model; the exaggeration and
    // camera need one to be stored in.
    if (!m_model || !m_renderer)
        return;
    // Stored together with the camera, since the camera's height position is valid for this
    // exaggeration alone.
    storeExaggeration(GetExaggeration());
    ZCamera stored;
    vtkCamera* view = m_renderer->GetActiveCamera();
    double p[3];
    view->GetPosition(p);
    stored.position = ZPoint3D(p[0], p[1], p[2]);
    view->GetFocalPoint(p);
    stored.focalPoint = ZPoint3D(p[0], p[1], p[2]);
    view->GetViewUp(p);
    stored.viewUp = ZPoint3D(p[0], p[1], p[2]);
    stored.viewAngle = view->GetViewAngle();
    stored.parallelScale = view->GetParallelScale();
    // This mark makes buildWindow() reuse the camera instead of fitting the section.
    stored.initialized = true;
    storeCamera(stored);
}

void XSDialog::restoreState()
{
    XDialog::restoreState();
    if (splitter)
        StoredSplitterSizes(settingsFilePath(), m_SettingsGroup).restore(splitter);
}

void XSDialog::paintEvent(QPaintEvent* event)
{
    XDialog::paintEvent(event);
    if (!firstPaint && isVisible()) {
        // Set before the fit, so that a paint caused by the rendering below does not start it a
        // second time.
        firstPaint = true;
        // Pathline glyphs take their size from the laid-out view (fitting draws them too).
        if (m_fitOnFirstPaint)
            fitSection();
        else
            UpdateModpathItems();
        if (vtkwidget)
            vtkwidget->update();
    }
}

void XSDialog::closeEvent(QCloseEvent* event)
{
    ZModflowPackage* package = editedPackage();
    if (package) {
        // The section is saved first, so that the layer loaded next contains the edits made here.
        saveSection(period);
        if (PackageLayerData* data = package->layerData())
            data->LoadData(period, m_model->grid().currentLayer, species, true, true);
    }
    saveState();
    RemoveHighlight(false);
    WaitScope wait;
    if (m_model && layerList) {
        // If the window ends on the layer the map shows, the map stays there and the edited
        // package is refreshed. Otherwise the map is moved to the window's layer.
        if (layerList->m_pComboBox->currentIndex() == m_model->grid().currentLayer) {
            if (package) {
                const int type = package->getType();
                // These types change which cells the grid shows, so the whole grid view is
                // refreshed; a boundary package needs its own item alone.
                if ((type == XEnum::MDT_IBOUND || type == XEnum::MDT_ICBOUND) && modelTreeItem())
                    modelTreeItem()->RefreshGridView();
                else if (boundaryPackageTypes().contains(type))
                    if (XItem* item = XItem::of(package->m_pItem))
                        item->updateObject(false);
                MapView* view = modelTreeItem() ? modelTreeItem()->mapView() : nullptr;
                if (view && view->mainRenderer() && view->renderWindow()) {
                    view->mainRenderer()->ResetCameraClippingRange();
                    view->renderWindow()->Render();
                }
            }
        } else if (DiscretizationMenu* menu = discretizationMenu()) {
            menu->moveToLayer(layerList->m_pComboBox->currentIndex());
        }
        // The map takes over the cursor's cell, so work goes on where it stopped in the section.
        // Without a valid cell its own position is kept.
        if (modelTreeItem() && cursor && cursor->column >= 0 && cursor->row >= 0) {
            modelTreeItem()->SetCurrentCell(cursor->column, cursor->row, true);
            modelTreeItem()->UpdateGridCursor();
        }
    }
    wait.end();
    // XDialog's close saves the geometry once more and emits closed(this).
    XDialog::closeEvent(event);
}

void XSDialog::installToolMenuOpener()
{
    // The opener gets the model at the moment of the call, so it holds no pointer that could go
    // stale.
    ToolMenu::setSectionWindowOpener([](const ModelSelection& selection, bool column, QWidget* parent) {
        XModflowItem* item = selection.activeModel();
        ZModflowData* model = item ? item->model() : nullptr;
        // A section needs the grid's discretization, and without it no window opens.
        if (!model || !model->grid().discretization)
            return;
        if (column) {
            CXSDialog window(parent, item->settingsFilePath(), model);
            // The window lives on the stack and exec() blocks until it is closed, so closeEvent()
            // has written everything back before the destructor runs.
            window.exec();
        } else {
            RXSDialog window(parent, item->settingsFilePath(), model);
            window.exec();
        }
    });
}
