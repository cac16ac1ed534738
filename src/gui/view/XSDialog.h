#pragma once

#include "gui/canvas/VObject.h"
#include "gui/widgets/XDialog.h"
#include "gui/canvas/SectionView.h"

#include <QList>

class DiscretizationMenu;
class ModelGrid;
class ModelPackageSet;
class ToolMenu;
struct Preferences;
class PackageSections;
class QAction;
class QGridLayout;
class QKeyEvent;
class QSplitter;
class QTimer;
class QToolBar;
class QVTKOpenGLNativeWidget;
class VModflowSliceGrid;
class VModflowSliceGridCursor;
class XCrossSectionInteractorStyleTrackball;
class XCrossSectionVtkCommand;
class XItem;
class XLabledComboBox;
class XLabledComboBox2;
class XLabledDoubleSpinBox;
class XModflowPropertyTable;
class XModflowItem;
class ZCamera;
class ZModflowData;
class ZModflowPackage;
class vtkCamera;
class vtkCellPicker;
class vtkGenericOpenGLRenderWindow;
class vtkLightKit;
class vtkRenderWindow;
class vtkRenderer;

// A cross-section window: one grid column (mode 1, CXSDialog) or one grid row (mode 0,
// RXSDialog) through every layer, in a VTK scene of its own beside a table of the cursor cell's
// values. Objects draw into the section through the window's renderer, render window, pick map
// and exaggeration. Section coordinates: x along the section from the grid's first edge, y the
// elevation times the exaggeration.
//
// The two windows are twins; what they share lives here and is told apart by the mode: the
// "section index" is the column (row) shown, the "position" of a cell is its row (column).
class XSDialog : public XDialog, public SectionView
{
    Q_OBJECT

public:
    // The window keeps its place and splitter in the settings file it is handed.
    XSDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model,
             Qt::WindowFlags flags = Qt::WindowFlags());
    ~XSDialog() override;

    // Lets the Tools menu's two section tools open the windows for the active model.
    static void installToolMenuOpener();

    // The preferences of the model's tree (the defaults without one) and the change mark of
    // the model's session.
    const Preferences& preferences() const;
    void markProjectChanged() const;

    // ---- What the objects drawn into the section see ----
    virtual int kind() const { return mode; }
    virtual ZModflowData* model() const { return m_model; }
    // The grid and the package set of that model; null without one.
    ModelGrid* modelGrid() const;
    ModelPackageSet* modelPackages() const;
    virtual vtkRenderer* renderer() const;
    virtual vtkRenderWindow* renderWindow() const;
    virtual PropMap& pickMap() { return m_pickMap; }
    virtual double GetExaggeration() const;
    vtkRenderer* sectionRenderer() override { return renderer(); }
    PropMap& sectionPickMap() override { return pickMap(); }
    double verticalExaggeration() const override { return GetExaggeration(); }

    // ---- The scene ----
    virtual void InitializeView();
    virtual void RemoveHighlight(bool render);
    virtual void PickAndHighlight(const double* worldPoint);
    virtual void KeyPressed(QKeyEvent* event);
    virtual void UpdateModpathItems();
    virtual void PasteAtCursor();
    virtual void MoveCursorTo(const double* worldPoint);
    virtual void UpdateCursor();
    virtual double GetWorldPerPixel() const;
    virtual int GetCurrentRow() const;
    virtual int GetCurrentColumn() const;
    virtual int GetCurrentLayer() const;
    virtual int GetCurrentStressPeriod() const;
    virtual int GetCurrentTimeStep() const;
    virtual void UpdateSection();
    virtual void ShowCellValues();
    // The column (row) the window shows, 0-based.
    int sectionIndex() const { return mode == 1 ? GetCurrentColumn() : GetCurrentRow(); }

    // ---- Window operations of both twins ----
    void HighlightCell(int sliceIndex);
    void PasteCellData(int layer, int row, int column);
    void HandleKey(int key, bool control, bool shift);
    void saveState() override;
    void restoreState() override;
    // The toolbar's "Zoom out to the entire grid": the section fitted to the window, a new view
    // the model keeps.
    void ZoomOutSlot();
    // The section fitted to the window as it opens without a kept view: no change of the model.
    void fitSection();

    // The form.
    QGridLayout* gridLayout = nullptr;
    QSplitter* splitter = nullptr;
    XModflowPropertyTable* table = nullptr;
    QVTKOpenGLNativeWidget* vtkwidget = nullptr;

    int mode = 0;
    VModflowSliceGridCursor* cursor = nullptr;
    VModflowSliceGrid* sliceGrid = nullptr;
    vtkCamera* camera = nullptr;
    vtkCellPicker* picker = nullptr;
    XCrossSectionInteractorStyleTrackball* style = nullptr;
    XCrossSectionVtkCommand* command = nullptr;

    // The toolbar.
    QToolBar* toolbar = nullptr;
    QAction* printAction = nullptr;
    QAction* saveImageAction = nullptr;
    QAction* animationAction = nullptr;
    QAction* copyCellAction = nullptr;
    QAction* copySliceAction = nullptr;
    QAction* zoomOutAction = nullptr;
    QAction* removeHighlightAction = nullptr;
    XLabledComboBox* layerList = nullptr;
    XLabledComboBox* rowList = nullptr;
    XLabledComboBox* columnList = nullptr;
    XLabledDoubleSpinBox* exaggerationBox = nullptr;
    XLabledComboBox2* periodList = nullptr;
    XLabledComboBox2* timeStepList = nullptr;

    int NROW = 0, NCOL = 0, NLAY = 0;
    int period = 0, timeStep = 0, species = 0;
    bool firstPaint = false;
    bool cursorUpdate = true;
    // The timers started with startTimer: values, save, refresh, grid view, period, time step.
    enum TimerKind { ValuesTimer, SaveTimer, RefreshTimer, GridViewTimer, PeriodTimer, TimeStepTimer, TimerCount };
    int timerIds[TimerCount] = {-1, -1, -1, -1, -1, -1};
    QTimer* exaggerationTimer = nullptr;
    QTimer* sectionTimer = nullptr;
    static const QList<int>& boundaryPackageTypes();

    // The items of the listed model folders that draw into the section, highest m_Layer first.
    QList<XItem*> sectionItems(bool withModpath) const;
    // The period list's text of a period: "%1 - %2", the end date (the previous day at midnight).
    static QString periodText(int number, const QDateTime& end);

signals:
    void layerChangedSignal(int layer);
    void rowChangedSignal(int row);
    void columnChangedSignal(int column);
    void ExaggerationChangedSignal(double value);

public slots:
    void Redraw();
    void layerChangedSlot();
    void rowChangedSlot();
    void columnChangedSlot();
    void ExaggerationChangedSlot();
    void ExaggerationChangedTimeoutSlot();
    void SaveImageSlot();
    void PrintSlot();
    void CursorMovedSlot();
    void CBC_Copy_slot(bool on);
    void StressPeriodChanged();
    void TimeStepChanged();
    void StartStressPeriodChangedTimer();
    void StartTimeStepChangedTimer();
    // The section list's change after the 800 ms timer.
    void SectionChangedTimeoutSlot();

protected:
    // Builds the whole window for the mode; the twins' constructors call it.
    void buildWindow(int windowMode);
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ZModflowPackage* editedPackage() const;
    // The sections of the package in edit mode; null without one or when it keeps none.
    PackageSections* editedSections() const;
    XModflowItem* modelTreeItem() const;
    // The main window's menus the model item's tree was handed; null without them.
    ToolMenu* toolMenu() const;
    DiscretizationMenu* discretizationMenu() const;
    const ZCamera& storedCamera() const;
    void storeCamera(const ZCamera& camera) const;
    double storedExaggeration() const;
    void storeExaggeration(double factor) const;
    XLabledComboBox* sectionList() const { return mode == 1 ? columnList : rowList; }
    XLabledComboBox* positionList() const { return mode == 1 ? rowList : columnList; }
    void restartTimer(TimerKind kind, int ms);
    void afterPaste(int layer);
    void fillTimeSteps();
    void sectionListChanged();
    void positionListChanged(XLabledComboBox* list);
    void loadSection(int index);
    void saveSection(int forPeriod);
    void refreshAfterElevationEdit();
    void refreshGridViewAfterEdit();
    void keepViewAtExaggeration(double exaggeration);

    ZModflowData* m_model = nullptr;
    PropMap m_pickMap;
    vtkRenderer* m_renderer = nullptr;
    vtkGenericOpenGLRenderWindow* m_renderWindow = nullptr;
    vtkLightKit* m_lightKit = nullptr;
    // The fit waits for the first paint when the window had no size of its own yet.
    bool m_fitOnFirstPaint = false;
    double m_shownExaggeration = 1.0;
};
