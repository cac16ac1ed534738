#pragma once

#include "gui/charts/ChartKind.h"
#include "gui/widgets/XTableStateDialog.h"
#include "core/observations/ChartSettings.h"
#include "core/observations/ObservationPoint.h"

#include <QCursor>
#include <QMap>
#include <QMultiMap>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QCPAbstractPlottable;
class QCPGraph;
class QCPItemStraightLine;
class QCPItemText;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class XCustomPlot;
class XMenu;
class XTableWidget;
class ZModflowData;
class ZModflowDiscretization;
class ZMt3dData;
struct Preferences;
class ZObservation;

// Base of the observation chart windows: a chart above three tabbed tables (the observation
// points with their colour, symbol and size, and the two residual tables Data@SimTime and
// Data@ObsTime with their statistics), the "More Actions" menu, every chart interaction (zoom,
// drag, read-out with cross-hair, highlighting a point's graphs, context menu, legend, scale,
// full extent), saving the chart as an image or PDF, printing it, and the comma-delimited data
// export. A concrete chart fills the point table and the chart through the virtual operations;
// what one observation kind reads of a point comes from its ChartKind, through accessors that a
// kind keeping its series otherwise overrides.
class ChartDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    ChartDialog(QWidget* parent, ZObservation* observation, const ChartKind& kind, QString settingsFile);
    ~ChartDialog() override;

    // How the dialog asks for a file to write: the caption, the folder to start in (the last one
    // kept in the dialog's settings file), the filters joined by ";;" and the filter preselected;
    // the chosen filter comes back through selectedFilter. Empty: cancelled.
    using SaveFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& startFolder,
                                                  const QString& filters, QString* selectedFilter)>;
    // How a saved data file is handed to the desktop. Both hooks are for the tests; empty
    // functions restore the file dialog and the desktop's opener.
    static void setSaveFileChooser(const SaveFileChooser& chooser);
    static void setFileOpener(const std::function<void(const QString&)>& open);
    static void openSavedFile(const QString& fileName);

    // The whole-number raster scale of image export and printing for a chart `width` pixels wide:
    // 2000 / width, at least 1.
    static int rasterScale(int width);
    // The margins FullExtent adds: 1 % of the extent, or a tenth of the upper end when the
    // extent is 0.
    static double extentMargin(double low, double high);

    // Text of column 10 (the point's id) of a point-table row; empty outside the rows.
    QString getPointTableText(int row) const;
    const ChartKind& kind() const { return m_kind; }
    // A point of the set is displayed when it is active and switched on in this chart's kind.
    bool isDisplayed(const ObservationPoint& point) const;
    // -99999, and in the charts also the model's dry-cell and no-flow markers: no value to pair,
    // plot or count.
    virtual bool isMissingValue(double value) const;

    // The kind's parts of a point; override where a kind keeps its series otherwise.
    virtual QList<TimeValue>* observedSeries(ObservationPoint& point) const;
    virtual QList<TimeValue>* calculatedSeries(ObservationPoint& point) const;
    virtual bool plotFlag(const ObservationPoint& point) const;
    virtual void setPlotFlag(ObservationPoint& point, bool on) const;
    virtual bool regressionFlag(const ObservationPoint& point) const;
    virtual void setRegressionFlag(ObservationPoint& point, bool on) const;
    // The observation set's settings record of this chart.
    virtual ChartSettings& storedSettings() const;
    // Loads the observed series of the kind, computes the calculated ones and matches them.
    virtual void loadSeries();
    // The splitter's sizes when the settings hold none.
    virtual QList<int> defaultSplitterSizes() const { return {m_kind.splitter[0], m_kind.splitter[1]}; }

    // ---- the virtual operations every concrete chart supplies or replaces ----
    virtual void loadData() = 0;
    virtual void updatePointColor(ObservationPoint point, QColor color);
    virtual void computeDataRange() = 0;
    virtual QString pointLabel(double x, double y);
    virtual QMap<QString, ObservationPoint> pointsByLabel();
    virtual void exportDataAtSimTimeCsv(QString fileName);
    virtual void exportDataAtObsTimeCsv(QString fileName);
    virtual void exportDataAtSimTimeWorkbook(QString fileName) = 0;
    virtual void exportDataAtObsTimeWorkbook(QString fileName) = 0;
    virtual void exportCalculatedValuesWorkbook(QString fileName) = 0;
    virtual void exportObsVsCalWorkbook(QString fileName) = 0;

    // The layout of the tables' headers is kept only under this version.
    static constexpr int kTableStateVersion = 5;

    void saveState() override;
    void restoreState() override;

    // Widgets (the form's object names).
    QSplitter* splitter = nullptr;
    QGroupBox* groupBox = nullptr;
    XCustomPlot* chart = nullptr;
    QTabWidget* dataTabWidget = nullptr;
    QWidget* pointTab = nullptr;
    XTableWidget* pointTable = nullptr;
    QCheckBox* cbRegressionLine = nullptr;
    QLabel* labelChartData = nullptr;
    QComboBox* cbChartData = nullptr;
    QWidget* CalVsObs = nullptr;
    XTableWidget* cvoTable = nullptr;
    QWidget* ObsVsCal = nullptr;
    XTableWidget* ovcTable = nullptr;
    QLabel* labelSpecies = nullptr;
    QComboBox* cbSpecies = nullptr;
    QPushButton* pbAction = nullptr;
    QPushButton* pbOK = nullptr;
    XMenu* actionMenu = nullptr;

    // The model's discretization, by which model times become dates; null without a model or one.
    const ZModflowDiscretization* discretization() const;
    // The model's transport model, made on first use; null without a model.
    ZMt3dData* transport() const;

    QStringList symbolNames;
    ZObservation* observation = nullptr;
    ZModflowData* model = nullptr;
    QMultiMap<QString, QCPGraph*> graphs;
    int highlightTimerId = 0;
    QCPItemText* coordinateText = nullptr;
    ChartSettings settings;
    double xMax = 0.0, xMin = 0.0, yMax = 0.0, yMin = 0.0;
    QCPItemText* noticeText = nullptr;  // a word across the chart's middle; null until one is said
    QCPItemStraightLine* verticalCursorLine = nullptr;
    QCPItemStraightLine* horizontalCursorLine = nullptr;
    int sortOrders[11] = {};

signals:
    void MouseLeft();

public slots:
    virtual void SpeciesChanged(int index);
    virtual void cbRegressionLineChanged() = 0;
    virtual void setupPointTable();
    virtual void PointTableValueChanged(int row, int column) = 0;
    virtual void populateObservationPoints() = 0;
    virtual void populateCVOTable();
    virtual void populateOVCTable();
    virtual void ActivatePointClicked() = 0;
    virtual void DeactivatePointClicked() = 0;
    virtual void TurnOffAllButThis() = 0;
    virtual void saveData_slot();
    virtual void setupChart() = 0;
    virtual void updateChart() = 0;
    virtual QCPGraph* createObservationGraph(QString pointId) = 0;
    virtual QCPGraph* createCalculationGraph(QString pointId) = 0;
    virtual void adjustTicks() = 0;

    void PointTableHeaderClicked(int section);
    void PointTableClicked(int row, int column);
    void PointTableCurrentChanged(int row, int column, int previousRow, int previousColumn);
    void PointTableContextMenuRequest(QPoint position);
    void SetupCalvsObsDataTable();
    void SetupOVCTable();
    void removeGraph(QString key);
    // Removes the graphs of several keys at once, the chart's last graphs first (QCustomPlot
    // rearranges its legend after each removal, which costs least at its end).
    void removeGraphs(const QStringList& keys);
    void highlightGraph(QString key, bool selected);
    void graphSelectionChanged_slot(bool selected);
    void plottableClicked_slot(QCPAbstractPlottable* plottable, QMouseEvent* event);
    void saveChart_slot();
    void mouseWheel();
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void mousePress(QMouseEvent* event);
    virtual void contextMenuRequest(QPoint position);
    void FullExtent();
    void HideLegend();
    void ShowLegend();
    void LinearScale();
    void LogScale();
    void Print_Clicked();

public:
    // Selects the graphs whose object name begins with the point's id and deselects the others.
    void selectPointGraphs(QString pointId);
    // Selects or deselects a whole graph without announcing it to graphSelectionChanged_slot.
    static void setGraphSelected(QCPGraph* graph, bool selected);
    // The chart's context menu as contextMenuRequest shows it (the caller owns it).
    virtual XMenu* buildContextMenu();
    // "Full Extent" and "Show Legend" or "Hide Legend", the entries every chart's menu begins with.
    XMenu* extentAndLegendMenu();
    // The text cells of a residual table row by row, as the CSV export writes them.
    static QStringList tableRowTexts(QTableWidget* table, int row);
    // The choice of a file to write through the installed chooser.
    QString chooseSaveFile(const QString& caption, const QString& filters, QString* selectedFilter);
    // A failed export's message, over the main window (over the chart without one).
    void showFailure(const QString& text);

protected:
    void timerEvent(QTimerEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The numbers of the tables: the display precision of the model's preferences, and 6 digits.
    QString precise(double value) const;
    static QString shortNumber(double value);
    QString dateTimeText(double modelTime) const;
    // The preferences of the chart's model (null without a model or preferences), and the change
    // mark of its session raised.
    const Preferences* preferences() const;
    void markProjectChanged() const;
    // The notice across the chart (hidden when empty), and the gage kinds' notice while no
    // point of the set is linked to a gage.
    void setNotice(const QString& text);
    void showGageNotice();
    // Copies the chart's axes, scale types and legend into `settings`; an axis range not yet
    // taken from data counts as set once the person moved it.
    void readChartIntoSettings();
    // The axes' ranges as the set-up left them, against which readChartIntoSettings tells a move.
    void rememberSetUpRanges();
    // What OK does in every chart: the chart's state into the set's settings, then the state
    // saved and the dialog closed.
    void acceptChart();
    // Header of a residual table and its statistics rows.
    void setupResidualTable(QTableWidget* table, const QString& timeHeader);
    void populateResidualTable(QTableWidget* table, bool atObservationTimes);
    void appendResidualRow(QTableWidget* table, const QStringList& texts);
    // A text file of one residual table; secondHeader names its time column.
    void exportTableCsv(QTableWidget* table, const QString& secondHeader, const QString& fileName);

    bool m_selectingRows = false;  // the table's selection is changed by the dialog itself
    double m_setUpRanges[4] = {};   // x lower, x upper, y lower, y upper

private:
    void buildForm();
    void setupChartWidget();
    void buildActionMenu();
    void connectSignals();
    void setAllRows(int column, const QString& text);
    void selectRowOfPoint(const QString& pointId);
    void placeCoordinateText(QMouseEvent* event, double x, double y);
    Qt::Orientations selectedAxisDirections() const;

    const ChartKind& m_kind;
    QCursor m_grabCursor;  // the map's grab cursor while the chart is dragged
};
