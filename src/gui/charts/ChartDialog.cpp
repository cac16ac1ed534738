/*
 * Shows the observation points of one ZObservation as graphs in a chart, with a point table and
 * two data tables below it. A ChartKind supplies pointers to members, so the same code reads
 * different series, flags and settings of a point. The form is built first, then the chart, the
 * menu and the signals. Table rows and graphs are tied together by the point ID: a row finds its
 * graphs, and a clicked graph its row, through the first 22 characters. The flag m_selectingRows
 * keeps row changes made by code from starting the delayed highlighting that a user's row change
 * starts.
 */
#include "gui/charts/ChartDialog.h"
#include "core/model/ZModflowData.h"

#include "core/app/Preferences.h"

#include "gui/app/LastFolder.h"
#include "core/app/ApplicationInfo.h"
#include "gui/charts/XCustomPlot.h"
#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ModelParts.h"
#include "core/model/ModflowRunSettings.h"
#include "core/observations/ZObservation.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimerEvent>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include <utility>

namespace {

const int kChartPointColumns = 11;
// The hidden last column holds the point ID. Rows move when the table is sorted, so code finds a
// point by this text and not by its row number.
const int kChartIdColumn = 10;

// Header and tips are plain literals that setupPointTable() passes through tr() when it fills the
// table. A width of 0 means that no width is set.
struct PointColumn {
    const char* header;
    int width;
    const char* toolTip;
    const char* whatsThis;
};

// The position in this array is the column number. Other methods use the numbers directly (4
// colour, 5 symbol, 6 symbol size), so a column put in between has to be followed there and in the
// two constants above.
const PointColumn kPointTableColumns[kChartPointColumns] = {
    {"On", 24, "Turn on/off observation points", ""},
    {"regression", 24, "Turn on/off the display of regression lines", ""},
    {"Name", 120, "Name of the observation point.\n(read only)", "Name of the observation point. (read only)"},
    {"Label", 120, "Label of the observation point.\n(read only)", "Label of the observation point. (read only)"},
    {"Color", 100, "Click to select a color for the symbols and lines in the chart",
     "Click to select a color for the symbols and lines in the chart"},
    {"Symbol", 100, "Click to select a symbol for data points in the chart",
     "Click to select a symbol for data points in the chart"},
    {"Symbol Size", 80, "Click to set a size for the symbols in the chart",
     "Click to set a size for the symbols in the chart"},
    {"Layer", 80, "Model layer where the observation point is located.\n(read only)",
     "Model layer where the observation point is located. (read only)"},
    {"Latitude", 100, "Latitude coordinate of the observation point.\n(read only)",
     "Latitude coordinate of the observation point. (read only)"},
    {"Longitude", 100, "Longitude coordinate of the observation point.\n(read only)",
     "Longitude coordinate of the observation point. (read only)"},
    {"ID", 0, "", ""},
};

QFont enlargedFont(QFont font, const Preferences* context)
{
    // The preference is an increment, not a size: 9 points with an enlargement of 2 gives 11.
    // Fonts sized in pixels report a point size of -1 and are returned unchanged.
    const int enlargement = Preferences::orDefaults(context).chartFontSize;
    if (font.pointSize() > 0)
        font.setPointSize(font.pointSize() + enlargement);
    return font;
}

}  // namespace

ChartDialog::ChartDialog(QWidget* parent, ZObservation* observationSet, const ChartKind& chartKind, QString settingsFile)
    : XTableStateDialog(parent, kTableStateVersion, std::move(settingsFile)), m_kind(chartKind),
      m_grabCursor(MapView::makeCursor(MapView::GrabOnCursor))
{
    bool waiting = setWaitCursor();
    // The model has to be set before setupChartWidget(), because the fonts are sized from
    // preferences(), which goes through the model. Without an observation set the model stays null
    // and the default preferences apply.
    observation = observationSet;
    model = observationSet ? observationSet->model : nullptr;
    m_bInitialized = false;
    // The position in this list is the symbol's number, which the table cells store as text:
    // "Cross" is 2. Changing the order changes what a stored number shows.
    symbolNames = QStringList{tr("None"),   tr("Dot"),      tr("Cross"),    tr("Plus"),
                              tr("Circle"), tr("Disc"),     tr("Square"),   tr("Diamond"),
                              tr("Star"),   tr("Triangle"), tr("Downward Triangle"), tr("Cross Square"),
                              tr("Plus Square"), tr("Cross Circle"), tr("Plus Circle")};
    buildForm();
    setupChartWidget();
    buildActionMenu();
    // Signals are connected last. Filling cbChartData in buildForm() changes its current index,
    // which would otherwise call updateChart() on a dialog that is only half built.
    connectSignals();
    restoreWaitCursor(waiting);
}

ChartDialog::~ChartDialog() = default;

void ChartDialog::buildForm()
{
    setObjectName(QStringLiteral("ChartDialog"));
    setWindowTitle(tr("Dialog"));
    resize(787, 581);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    auto* outer = new QGridLayout(this);
    // Widgets created with the splitter as parent become its panes in the order of creation, so
    // the chart lies above the tabs.
    splitter = new QSplitter(Qt::Vertical, this);
    groupBox = new QGroupBox(tr("Chart"), splitter);
    auto* chartLayout = new QGridLayout(groupBox);
    chart = new XCustomPlot(groupBox);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setMinimumSize(0, 120);
    chart->setBaseSize(0, 120);
    chartLayout->addWidget(chart, 0, 0);

    dataTabWidget = new QTabWidget(splitter);
    dataTabWidget->setTabPosition(QTabWidget::South);
    pointTab = new QWidget;
    auto* pointLayout = new QGridLayout(pointTab);
    pointTable = new XTableWidget(pointTab);
    pointLayout->addWidget(pointTable, 0, 0);
    auto* choiceRow = new QHBoxLayout;
    cbRegressionLine = new QCheckBox(tr("Show the regression line of all displayed data points"), pointTab);
    labelChartData = new QLabel(tr("   Data for the chart:"), pointTab);
    cbChartData = new QComboBox(pointTab);
    cbChartData->addItems({QStringLiteral("Data@SimTime"), QStringLiteral("Data@ObsTime")});
    choiceRow->addWidget(cbRegressionLine);
    choiceRow->addWidget(labelChartData);
    choiceRow->addWidget(cbChartData);
    choiceRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pointLayout->addLayout(choiceRow, 1, 0);
    dataTabWidget->addTab(pointTab, tr("Observation Points"));
    dataTabWidget->setTabToolTip(0, tr("This tab lists the observation points."));
    pointTab->setWhatsThis(tr("This tab lists the observation points."));

    const QString simTip = tr("This tab contains a list of simulated values at model output times and the observed "
                              "values (if available) interpolated to those times.");
    const QString obsTip = tr("This tab contains a list observation times, observed values and the simulated values "
                              "interpolated to the observation times.");
    CalVsObs = new QWidget;
    auto* cvoLayout = new QVBoxLayout(CalVsObs);
    cvoTable = new XTableWidget(CalVsObs);
    cvoLayout->addWidget(cvoTable);
    dataTabWidget->addTab(CalVsObs, QStringLiteral("Data@SimTime"));
    // Qt wraps a tool tip only when it is rich text; the HTML around this long sentence keeps it
    // from running across the screen in one line. The tab index must match the order of the
    // addTab() calls.
    dataTabWidget->setTabToolTip(1, QStringLiteral("<html><body style=\"font-size:9pt\">%1</body></html>").arg(simTip));
    CalVsObs->setWhatsThis(simTip);
    ObsVsCal = new QWidget;
    auto* ovcLayout = new QGridLayout(ObsVsCal);
    ovcTable = new XTableWidget(ObsVsCal);
    ovcLayout->addWidget(ovcTable, 0, 0);
    dataTabWidget->addTab(ObsVsCal, QStringLiteral("Data@ObsTime"));
    dataTabWidget->setTabToolTip(2, QStringLiteral("<html><body style=\"font-size:9pt\">%1</body></html>").arg(obsTip));
    ObsVsCal->setWhatsThis(obsTip);
    dataTabWidget->setCurrentIndex(0);
    keepTableStateUnder(pointTable, QStringLiteral("pointTableState"));
    keepTableStateUnder(cvoTable, QStringLiteral("cvoTableState"));
    keepTableStateUnder(ovcTable, QStringLiteral("ovcTableState"));
    outer->addWidget(splitter, 0, 0);

    auto* buttons = new QHBoxLayout;
    labelSpecies = new QLabel(tr("Species:"), this);
    labelSpecies->setFont(QFont(QStringLiteral("Segoe UI")));
    cbSpecies = new QComboBox(this);
    pbAction = new QPushButton(tr("More Actions"), this);
    pbOK = new QPushButton(tr("&OK"), this);
    // Keeps Enter, pressed elsewhere in the dialog, from pressing OK and closing it.
    pbOK->setAutoDefault(false);
    buttons->addWidget(labelSpecies);
    buttons->addWidget(cbSpecies);
    buttons->addSpacerItem(new QSpacerItem(484, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(pbAction);
    buttons->addWidget(pbOK);
    outer->addLayout(buttons, 1, 0);

    // Each call places its second widget after its first, so the calls form a chain and have to
    // stay in this order.
    setTabOrder(dataTabWidget, pointTable);
    setTabOrder(pointTable, cbRegressionLine);
    setTabOrder(cbRegressionLine, cbChartData);
    setTabOrder(cbChartData, cbSpecies);
    setTabOrder(cbSpecies, pbAction);
    setTabOrder(pbAction, ovcTable);
    setTabOrder(ovcTable, cvoTable);
    for (QWidget* hidden : std::initializer_list<QWidget*>{labelSpecies, cbSpecies, cbRegressionLine, labelChartData,
                                                           cbChartData})
        hidden->hide();
}

const ZModflowDiscretization* ChartDialog::discretization() const
{
    // Null without a model, so callers test the result before using it. The same holds for
    // transport() and preferences() below.
    return model ? gridOf(model)->discretization : nullptr;
}

ZMt3dData* ChartDialog::transport() const
{
    return model ? transportOf(model) : nullptr;
}

const Preferences* ChartDialog::preferences() const { return model ? model->sessionLink().preferences() : nullptr; }

void ChartDialog::markProjectChanged() const
{
    if (model)
        model->sessionLink().markProjectChanged();
}

void ChartDialog::setupChartWidget()
{
    chart->setAntialiasedElements(QCP::aeAll);
    // Clicks select graphs and axes, while dragging and the wheel move and zoom the ranges. The
    // selection tolerance below is in pixels, so a thin line need not be hit exactly.
    chart->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);
    chart->setPlottingHint(QCP::phFastPolylines, true);
    chart->setSelectionTolerance(5);
    // The enlargement is added to the font the element has now, so this method should run once per
    // chart: a second run would enlarge the fonts again. Only the axis line itself can be
    // selected, not its tick labels or title.
    for (QCPAxis* axis : {chart->xAxis, chart->yAxis}) {
        axis->setSelectableParts(QCPAxis::spAxis);
        axis->setTickLabelFont(enlargedFont(axis->tickLabelFont(), preferences()));
        axis->setLabelFont(enlargedFont(axis->labelFont(), preferences()));
    }
    chart->legend->setFont(enlargedFont(chart->legend->font(), preferences()));
    chart->setCursor(Qt::CrossCursor);
}

void ChartDialog::buildActionMenu()
{
    actionMenu = new XMenu(QString(), this);
    QAction* activate = actionMenu->addAction(tr("&Activate"), this, &ChartDialog::ActivatePointClicked);
    activate->setToolTip(tr("Activate the selected observation points"));
    QAction* deactivate = actionMenu->addAction(tr("&Deactivate"), this, &ChartDialog::DeactivatePointClicked);
    deactivate->setToolTip(tr("Deactivate the selected observation points"));
    actionMenu->addSeparator();
    const QIcon save(QStringLiteral(":/images/gv/save32.png"));
    actionMenu->addAction(save, tr("Save Chart"), this, &ChartDialog::saveChart_slot)
        ->setToolTip(tr("Save the chart in an image file."));
    actionMenu->addAction(save, tr("Save Data"), this, &ChartDialog::saveData_slot)
        ->setToolTip(tr("Save the data in a CSV file."));
    actionMenu->addSeparator();
    actionMenu->addAction(QIcon(QStringLiteral(":/images/gv/print32.png")), tr("Print Chart"), this,
                          &ChartDialog::Print_Clicked);
    // With a menu attached, a press on the button opens the menu, so pbAction needs no clicked
    // connection of its own.
    pbAction->setMenu(actionMenu);
}

void ChartDialog::connectSignals()
{
    connect(pbOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cbSpecies, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ChartDialog::SpeciesChanged);
    connect(chart, &QCustomPlot::mouseWheel, this, &ChartDialog::mouseWheel);
    connect(chart, &QCustomPlot::mouseMove, this, &ChartDialog::mouseMove);
    connect(chart, &QCustomPlot::mouseRelease, this, &ChartDialog::mouseRelease);
    // The signal also carries the index of the data point, which is dropped here because a click
    // stands for the whole graph.
    connect(chart, &QCustomPlot::plottableClick, this,
            [this](QCPAbstractPlottable* plottable, int, QMouseEvent* event) { plottableClicked_slot(plottable, event); });
    connect(chart, &XCustomPlot::Resized, this, &ChartDialog::adjustTicks);
    connect(cbRegressionLine, &QCheckBox::stateChanged, this, &ChartDialog::cbRegressionLineChanged);
    connect(cbChartData, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ChartDialog::updateChart);
}

// ---------------------------------------------------------------------------------------------
// Hooks and small helpers

namespace {

QString chooseWithFileDialog(QWidget* parent, const QString& caption, const QString& startFolder, const QString& filters,
                             QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, startFolder, filters, selectedFilter);
}

// The chooser is a static inside a function: it is created at first use and shared by all chart
// dialogs. Returning a reference lets setSaveFileChooser() replace it.
ChartDialog::SaveFileChooser& saveFileChooser()
{
    static ChartDialog::SaveFileChooser chooser = chooseWithFileDialog;
    return chooser;
}

void openWithDesktopApplication(const QString& fileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

std::function<void(const QString&)>& savedFileOpener()
{
    static std::function<void(const QString&)> open = openWithDesktopApplication;
    return open;
}

}  // namespace

void ChartDialog::setSaveFileChooser(const SaveFileChooser& chooser)
{
    // An empty function restores the standard file dialog, so the stored chooser can be called
    // without a test. setFileOpener() keeps the same rule for the opener.
    saveFileChooser() = chooser ? chooser : SaveFileChooser(chooseWithFileDialog);
}

void ChartDialog::setFileOpener(const std::function<void(const QString&)>& open)
{
    savedFileOpener() = open ? open : std::function<void(const QString&)>(openWithDesktopApplication);
}

void ChartDialog::openSavedFile(const QString& fileName) { savedFileOpener()(fileName); }

QString ChartDialog::chooseSaveFile(const QString& caption, const QString& filters, QString* selectedFilter)
{
    // The dialog starts in the folder that LastFolder reads from this dialog's settings file. With
    // the standard chooser, a cancelled dialog gives an empty name.
    return saveFileChooser()(this, caption, LastFolder(settingsFilePath()).path(), filters, selectedFilter);
}

void ChartDialog::showFailure(const QString& text)
{
    QMessageBox::critical(this, ApplicationInfo::applicationName(), text);
}

// Whole-number factor that brings a picture towards 2000 pixels in width without passing it: 600
// gives 3 (1800 pixels) and 787 gives 2. Widths above 2000 would divide to 0, so the factor is
// held at 1, which is also the answer for a width of 0 or less.
int ChartDialog::rasterScale(int width) { return width > 0 ? std::max(1, 2000 / width) : 1; }

double ChartDialog::extentMargin(double low, double high)
{
    // One hundredth of the span, or a tenth of the upper value when the span is zero: 10 to 20
    // gives 0.1, and 50 to 50 gives 5. Only when both ends are 0 is the margin 0 as well.
    const double margin = std::abs(high - low) / 100.0;
    return margin != 0.0 ? margin : std::abs(high) / 10.0;
}

// Gives the point ID of a row, whichever column the user is in. A row of -1 (no current cell), a
// row past the end or a missing item gives an empty string, so callers can pass currentRow()
// unchecked.
QString ChartDialog::getPointTableText(int row) const
{
    if (row < 0 || row >= pointTable->rowCount())
        return QString();
    const QTableWidgetItem* item = pointTable->item(row, kChartIdColumn);
    return item ? item->text() : QString();
}

void ChartDialog::setNotice(const QString& text)
{
    // The text item is made at the first notice that has text; clearing a notice that was never
    // shown returns without a replot. Later calls reuse the item and hide it when the text is
    // empty.
    if (!noticeText) {
        if (text.isEmpty())
            return;
        noticeText = new QCPItemText(chart);
        noticeText->setSelectable(false);
        // The position is a fraction of the axis rectangle, not a data coordinate, so the notice
        // stays in the middle while the user zooms or drags.
        noticeText->position->setType(QCPItemPosition::ptAxisRectRatio);
        noticeText->position->setCoords(0.5, 0.5);
        noticeText->setPositionAlignment(Qt::AlignCenter);
        noticeText->setTextAlignment(Qt::AlignCenter);
        noticeText->setFont(enlargedFont(font(), preferences()));
    }
    noticeText->setText(text);
    noticeText->setVisible(!text.isEmpty());
    chart->replot();
}

void ChartDialog::showGageNotice()
{
    if (m_kind.gage == ChartKind::Gage::None || !observation || !model)
        return;
    // A lake counts as gaged when its lookup gives a number above 0, a reach when its lookup gives
    // a pointer.
    const auto gaged = [this](const QString& id) {
        return m_kind.gage == ChartKind::Gage::Lake ? model->FindGagedLake(id) > 0 : model->FindGagedReach(id) != nullptr;
    };
    // One linked point is enough to suppress the notice; it appears only when none of the IDs is
    // found, which includes a set without points.
    const bool linked = std::any_of(observation->points.keyBegin(), observation->points.keyEnd(), gaged);
    if (!linked) {
        setNotice(tr(m_kind.unlinkedNotice));
        return;
    }
    // Stages a lake cannot have, which the chart leaves out.
    setNotice(m_kind.gage == ChartKind::Gage::Lake ? observation->stageNotes.join(QLatin1Char('\n')) : QString());
}

// Two flags must both be on: the point's own active flag and the plot flag that this kind of chart
// uses.
bool ChartDialog::isDisplayed(const ObservationPoint& point) const { return point.active && plotFlag(point); }

bool ChartDialog::isMissingValue(double value) const
{
    // Besides the program's own missing marker, the values MODFLOW writes for dry cells (HDRY) and
    // no-flow cells (HNOFLOW) count as missing. They are compared with a tolerance because they
    // may have lost digits on their way through files. Without run settings only the marker is
    // tested.
    if (isAlmostEqual(value, TimeValue::kMissing, 1e-4, 0.0, 2))
        return true;
    const ModflowRunSettings* settings = runSettingsOf(model);
    return settings && (isAlmostEqual(value, settings->HDRY, 1e-4, 0.0, 2) || isAlmostEqual(value, settings->HNOFLOW, 1e-4, 0.0, 2));
}

// The chart kind holds a pointer to the member, so this yields the address of a list inside the
// given point. It is valid only as long as that point; for a copied point it leads to the copy's
// list, not to the stored one.
QList<TimeValue>* ChartDialog::observedSeries(ObservationPoint& point) const { return &(point.*m_kind.observed); }
QList<TimeValue>* ChartDialog::calculatedSeries(ObservationPoint& point) const { return &(point.*m_kind.calculated); }
bool ChartDialog::plotFlag(const ObservationPoint& point) const { return point.*m_kind.plotFlag; }
void ChartDialog::setPlotFlag(ObservationPoint& point, bool on) const { point.*m_kind.plotFlag = on; }
bool ChartDialog::regressionFlag(const ObservationPoint& point) const { return point.*m_kind.regressionFlag; }
void ChartDialog::setRegressionFlag(ObservationPoint& point, bool on) const { point.*m_kind.regressionFlag = on; }
// Returns a reference into the observation set, so it may be called only when there is one.
ChartSettings& ChartDialog::storedSettings() const { return observation->*m_kind.lineSettings; }

void ChartDialog::loadSeries()
{
    if (!observation)
        return;
    // Observed values are loaded first, then the compute and match functions of the chart kind run
    // on the same observation set. Which functions these are depends on the kind, so the dialog
    // needs no cases of its own.
    observation->LoadObservedValues(m_kind.observationType);
    (observation->*m_kind.compute)();
    (observation->*m_kind.match)();
}

// ---------------------------------------------------------------------------------------------
// Point table

void ChartDialog::setupPointTable()
{
    pointTable->setColumnCount(kChartPointColumns);
    pointTable->verticalHeader()->hide();
    pointTable->verticalHeader()->setFixedWidth(22);
    pointTable->setLineWidth(1);
    pointTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    pointTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pointTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pointTable->setSortingEnabled(false);
    pointTable->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView* header = pointTable->horizontalHeader();
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    QStringList labels;
    for (const PointColumn& column : kPointTableColumns)
        labels << tr(column.header);
    pointTable->setHorizontalHeaderLabels(labels);
    // The first two columns show icons in place of their header text. These items replace the ones
    // setHorizontalHeaderLabels() has just made and bring their own tool tips, which is why the
    // loop below sets tips only from column 2 on.
    const char* icons[2] = {":/images/gv/power32.png", ":/images/regression.png"};
    for (int c = 0; c < 2; ++c) {
        auto* item = new QTableWidgetItem(QIcon(QString::fromLatin1(icons[c])), QString());
        item->setToolTip(tr(kPointTableColumns[c].toolTip));
        pointTable->setHorizontalHeaderItem(c, item);
    }
    for (int c = 0; c < kChartPointColumns; ++c) {
        const PointColumn& column = kPointTableColumns[c];
        if (column.width > 0)
            pointTable->setColumnWidth(c, column.width);
        QTableWidgetItem* item = pointTable->horizontalHeaderItem(c);
        if (c >= 2 && item) {
            item->setToolTip(tr(column.toolTip));
            item->setWhatsThis(tr(column.whatsThis));
        }
    }
    // Each entry pairs the translated name with its number as text. The cell keeps the number ("2"
    // for "Cross"), so what is stored does not depend on the language.
    auto* symbols = new ComboBoxDelegate(pointTable);
    for (int i = 0; i < symbolNames.size(); ++i)
        symbols->m_Items << qMakePair(QVariant(symbolNames[i]), QVariant(QString::number(i)));
    pointTable->setItemDelegateForColumn(5, symbols);
    // The range 1 to 20 is the same one the header's size prompt allows, so both ways of setting a
    // size accept the same values.
    pointTable->setItemDelegateForColumn(6, new SpinBoxDelegate(1, 20, 1, pointTable));
    pointTable->setColumnHidden(1, true);
    pointTable->setColumnHidden(kChartIdColumn, true);
    // 0 stands for ascending and 1 for descending. A header click flips the value before sorting,
    // so the first click on a column sorts it in descending order.
    for (int c = 0; c < kChartPointColumns; ++c)
        sortOrders[c] = 0;

    // Qt::UniqueConnection lets this method run again for the same table without each click or
    // edit being handled twice.
    connect(header, &QHeaderView::sectionClicked, this, &ChartDialog::PointTableHeaderClicked, Qt::UniqueConnection);
    connect(pointTable, &QTableWidget::cellClicked, this, &ChartDialog::PointTableClicked, Qt::UniqueConnection);
    connect(pointTable, &QTableWidget::currentCellChanged, this, &ChartDialog::PointTableCurrentChanged,
            Qt::UniqueConnection);
    connect(pointTable, &QTableWidget::customContextMenuRequested, this, &ChartDialog::PointTableContextMenuRequest,
            Qt::UniqueConnection);
    connect(pointTable, &QTableWidget::cellChanged, this, &ChartDialog::PointTableValueChanged, Qt::UniqueConnection);
}

void ChartDialog::setAllRows(int column, const QString& text)
{
    // setItem() deletes the item it replaces and makes the table emit cellChanged, so each row
    // passes through PointTableValueChanged() just as a cell edited by hand does.
    for (int row = 0; row < pointTable->rowCount(); ++row)
        pointTable->setItem(row, column, new QTableWidgetItem(text));
}

void ChartDialog::PointTableHeaderClicked(int section)
{
    if (pointTable->rowCount() == 0)
        return;
    // The ID of the current point is kept because sorting changes row numbers; the selection is
    // found again by ID afterwards.
    const int currentRow = pointTable->currentRow();
    const QString currentId = getPointTableText(currentRow);
    if (section == 4) {
        const QColor color = QColorDialog::getColor(Qt::white, nullptr, QString());
        if (!color.isValid())
            return;
        for (int row = 0; row < pointTable->rowCount(); ++row) {
            auto found = observation->points.find(getPointTableText(row));
            if (found == observation->points.end() || !isDisplayed(*found))
                continue;
            updatePointColor(*found, color);
            if (auto* picker = qobject_cast<XColorPicker*>(pointTable->cellWidget(row, 4)))
                picker->setCurrentColor(color);
        }
        chart->replot();
        selectRowOfPoint(currentId);
    } else if (section == 5) {
        bool ok = false;
        const QString name = QInputDialog::getItem(this, tr("Symbol"), tr("Select Symbol:"), symbolNames, 0, false, &ok);
        if (ok)
            setAllRows(5, QString::number(symbolNames.indexOf(name)));
        selectRowOfPoint(currentId);
    } else if (section == 6) {
        // Without a current row the first row supplies the starting size. It exists, since an
        // empty table has already returned above.
        const int row = currentRow >= 0 ? currentRow : 0;
        const QTableWidgetItem* sizeItem = pointTable->item(row, 6);
        bool ok = false;
        const int size = QInputDialog::getInt(this, tr("Symbol Size"), tr("Select Value:"),
                                              sizeItem ? sizeItem->text().toInt() : 1, 1, 20, 1, &ok);
        if (ok)
            setAllRows(6, QString::number(size));
        PointTableClicked(row, 6);
    } else if (section >= 0 && section < kChartPointColumns) {
        sortOrders[section] = sortOrders[section] == 0 ? 1 : 0;
        pointTable->sortItems(section, sortOrders[section] == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
        pointTable->clearSelection();
        // Each colour picker carries the number of its row. After sorting the numbers are stale,
        // so they are written again before a picker is used.
        for (int row = 0; row < pointTable->rowCount(); ++row)
            if (auto* picker = qobject_cast<XColorPicker*>(pointTable->cellWidget(row, 4)))
                picker->m_nRow = row;
        for (int row = 0; row < pointTable->rowCount(); ++row)
            if (getPointTableText(row) == currentId) {
                pointTable->setFocus();
                PointTableClicked(row, 0);
                pointTable->selectRow(row);
                break;
            }
    }
}

void ChartDialog::selectRowOfPoint(const QString& pointId)
{
    for (int row = 0; row < pointTable->rowCount(); ++row)
        if (getPointTableText(row) == pointId) {
            PointTableClicked(row, 0);
            return;
        }
}

void ChartDialog::PointTableClicked(int row, int column)
{
    // With the mouse, the press has usually made the row current and selected before this slot
    // runs on release. Returning here keeps a selection of several rows, which the lines below
    // would reduce to one.
    if (row == pointTable->currentRow() && pointTable->selectionModel()->isRowSelected(row, QModelIndex()))
        return;
    // setCurrentCell() emits currentCellChanged at once; while the flag is set,
    // PointTableCurrentChanged() ignores it and starts no timer.
    m_selectingRows = true;
    pointTable->clearSelection();
    pointTable->setCurrentCell(row, column, QItemSelectionModel::Rows | QItemSelectionModel::ClearAndSelect);
    m_selectingRows = false;
}

void ChartDialog::PointTableCurrentChanged(int row, int, int previousRow, int)
{
    // Moving between columns of the same row changes nothing in the chart, so it is ignored along
    // with row changes made by code.
    if (m_selectingRows || row == previousRow)
        return;
    if (highlightTimerId != 0)
        killTimer(highlightTimerId);
    // Each row change restarts the 300 ms wait. Holding an arrow key down through ten rows
    // therefore replots the chart once, at the row where it stops, and not ten times.
    highlightTimerId = startTimer(300);
}

void ChartDialog::timerEvent(QTimerEvent* event)
{
    // Timers other than the highlight timer belong to the base class and are passed on to it.
    if (event->timerId() != highlightTimerId || highlightTimerId == 0) {
        XTableStateDialog::timerEvent(event);
        return;
    }
    // startTimer() repeats until it is killed, so the timer is ended at its first event. The row
    // is read now, not when the timer began, so the latest position counts.
    killTimer(highlightTimerId);
    highlightTimerId = 0;
    selectPointGraphs(getPointTableText(pointTable->currentRow()));
}

void ChartDialog::PointTableContextMenuRequest(QPoint)
{
    XMenu menu(QString(), this);
    menu.addAction(tr("Turn Off All But This"), this, &ChartDialog::TurnOffAllButThis);
    // exec() returns only after the menu has closed, so the menu can live on the stack. It opens
    // at the cursor, and the position given by the signal is not needed.
    menu.exec(QCursor::pos());
}

// ---------------------------------------------------------------------------------------------
// Graphs

void ChartDialog::setGraphSelected(QCPGraph* graph, bool selected)
{
    // A graph already in the wanted state is left alone. Nothing is replotted here, so callers can
    // change many graphs and then replot once.
    if (!graph || graph->selected() == selected)
        return;
    // Selecting a graph from code must not come back as a selection signal, or a handler could
    // start selecting graphs again in the middle of the caller's loop.
    const QSignalBlocker quiet(graph);
    graph->setSelection(selected ? QCPDataSelection(graph->data()->dataRange()) : QCPDataSelection());
}

void ChartDialog::removeGraph(QString key)
{
    const QList<QCPGraph*> found = graphs.values(key);
    if (found.isEmpty())
        return;
    // The chart deletes the graph it removes, so the entries under the key must go too, or later
    // loops over graphs would use dead pointers. The list is a copy taken before, so it stays
    // valid.
    for (QCPGraph* graph : found)
        chart->removeGraph(graph);
    graphs.remove(key);
}

void ChartDialog::removeGraphs(const QStringList& keys)
{
    // The graphs of all keys are gathered first and then removed in one pass over the chart, with
    // no separate search for each graph. A set keeps a graph from being counted twice.
    QSet<QCPGraph*> doomed;
    for (const QString& key : keys) {
        for (QCPGraph* graph : graphs.values(key))
            doomed.insert(graph);
        graphs.remove(key);
    }
    // Going backwards keeps the remaining indices valid: with graphs 0 to 3, removing 3 and then 1
    // leaves 0 and 2 untouched. The loop ends early once nothing is left to remove.
    for (int i = chart->graphCount() - 1; i >= 0 && !doomed.isEmpty(); --i)
        if (doomed.remove(chart->graph(i)))
            chart->removeGraph(i);
}

void ChartDialog::highlightGraph(QString key, bool selected)
{
    auto found = graphs.find(key);
    if (found == graphs.end())
        return;
    setGraphSelected(found.value(), selected);
    chart->replot();
}

void ChartDialog::selectPointGraphs(QString pointId)
{
    // Only the first 22 characters of the ID and of the graph's object name are compared, so
    // graphs whose names differ only in a later suffix are selected together. An empty ID, as
    // given for no current row, deselects every graph.
    const QString prefix = pointId.left(22);
    for (QCPGraph* graph : graphs)
        setGraphSelected(graph, !prefix.isEmpty() && graph->objectName().left(22) == prefix);
    chart->replot();
}

void ChartDialog::plottableClicked_slot(QCPAbstractPlottable* plottable, QMouseEvent*)
{
    auto* clicked = qobject_cast<QCPGraph*>(plottable);
    if (!clicked)
        return;
    const QString prefix = clicked->objectName().left(22);
    // Adds the other graphs of the same point to the selection. Graphs of other points are not
    // deselected here.
    for (QCPGraph* graph : graphs)
        if (graph->objectName().left(22) == prefix)
            setGraphSelected(graph, true);
    for (int row = 0; row < pointTable->rowCount(); ++row)
        if (getPointTableText(row).left(22) == prefix) {
            // The row is selected under the flag, so the click does not start the highlight timer,
            // which would select the point's graphs a second time.
            m_selectingRows = true;
            pointTable->clearSelection();
            pointTable->setCurrentCell(row, 0, QItemSelectionModel::Rows | QItemSelectionModel::ClearAndSelect);
            m_selectingRows = false;
            break;
        }
    chart->replot();
}

void ChartDialog::graphSelectionChanged_slot(bool selected)
{
    if (!selected)
        return;
    for (QCPGraph* graph : graphs)
        if (graph->selected()) {
            // The first selected graph found is treated as if it had been clicked. The event may
            // be null because the slot does not use it.
            plottableClicked_slot(graph, nullptr);
            return;
        }
}

void ChartDialog::updatePointColor(ObservationPoint point, QColor)
{
    // A selected graph keeps the point's colour and line style and only becomes thicker, 2 in
    // place of 1. A key without graphs gives an empty list, so points that are not drawn need no
    // test.
    const auto repen = [&](const QString& key, Qt::PenStyle style) {
        for (QCPGraph* graph : graphs.values(key)) {
            graph->setPen(QPen(point.color, 1, style));
            graph->selectionDecorator()->setPen(QPen(point.color, 2, style));
        }
    };
    repen(point.id + QStringLiteral("_Calculated"), Qt::SolidLine);
    repen(point.id + QStringLiteral("_Obsevation"), Qt::DashLine);
}

QMap<QString, ObservationPoint> ChartDialog::pointsByLabel()
{
    QMap<QString, ObservationPoint> ordered;
    if (observation)
        for (const ObservationPoint& point : observation->points)
            ordered.insert(point.label + point.id, point);
    return ordered;
}

void ChartDialog::SpeciesChanged(int)
{
    // Both data tables are filled again before the chart is redrawn, so that all three follow the
    // new species.
    populateCVOTable();
    populateOVCTable();
    updateChart();
}

