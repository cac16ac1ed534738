/*
 * Shows the application's preferences on four tab pages and writes them back when the user presses
 * OK. The constructor builds the widgets, copies the stored values into them and only then
 * connects the signals, so filling the form triggers no slot. From then on the widgets themselves
 * hold the pending edits: a color lives in the palette of its frame, an engine path in the text of
 * its table cell. accept() copies it all into the GAppData object and has it written. Two actions
 * take effect sooner: the default map view is stored when its button is clicked, and the folder of
 * a chosen engine when the engine is picked.
 */
#include "gui/tree/PreferencesDialog.h"
#include "gui/app/LastFolder.h"
#include "gui/canvas/MapView.h"
#include "gui/tree/ExecutableFileDialog.h"

#include "gui/app/GAppData.h"
#include "gui/app/XMainWindow.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/XTableWidget.h"
#include "core/runs/PestRunSettings.h"
#include "core/runs/PestRunSteps.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vtkRenderer.h>

#include <algorithm>

namespace {

// The width the PEST box's note is laid out in, that of the dialog's page less its margins.
constexpr int kPortNoteWidth = 660;

const int kTableStateVersion = 4;

// One row of the path table. The label is shown in the first column and is also the key under
// which GAppData::engineProblem is asked about the path. The pointer to member names the field of
// EnginePaths to read and write, so fill() and accept() can loop over the rows without a case for
// each engine.
struct Engine {
    const char* label;
    QString EnginePaths::*path;
};

// The position in this array is the table row, and fill(), accept(), engineLabel() and
// setEnginePath() all index by it. A new engine needs an entry here and a matching kEngineCount: a
// count larger than the list would leave entries with a null label and a null member pointer,
// which fill() would then use.
const Engine kEngines[PreferencesDialog::kEngineCount] = {
    {"MODFLOW-2005", &EnginePaths::modflow2005}, {"MODFLOW-NWT", &EnginePaths::modflowNwt},
    {"MT3D-USGS", &EnginePaths::mt3dUsgs},       {"MT3DMS", &EnginePaths::mt3dms},
    {"SEAWAT V4", &EnginePaths::seawat},         {"GSFLOW", &EnginePaths::gsflow},
    {"PEST", &EnginePaths::pest},                {"BeoPEST", &EnginePaths::beopest},
    {"PESTCHEK", &EnginePaths::pestchek},        {"MODPATH", &EnginePaths::modpath},
    {"Zone Budget", &EnginePaths::zoneBudget},   {"Text Editor", &EnginePaths::textEditor},
};

// The range also limits what is loaded, because QSpinBox::setValue clamps. With the popup font's
// range of 8 to 30, a stored size of 40 is shown as 30, and pressing OK then stores 30.
QSpinBox* spinBox(QWidget* parent, const char* name, int minimum, int maximum, int step = 1)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

// For most of these boxes the index of the chosen item is the value that is stored, so the order
// of the items is part of the settings format. Inserting or moving an item changes the meaning of
// values already saved.
QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

// The swatch is also the storage of the color being edited: setFrameColor() puts it into the
// palette and frameColor() reads it back for accept(). Without the auto-filled background the
// palette color would be kept but not painted.
QFrame* colorFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    frame->setMinimumSize(40, 20);
    return frame;
}

// Gives the general tool tip; a caller that wants a more specific one sets it afterwards, as the
// map scale's button does.
QPushButton* colorButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton("...", parent);
    button->setObjectName(name);
    button->setMaximumWidth(30);
    button->setToolTip("Click this button to select a color");
    return button;
}

// Works on a copy of the palette, since a widget's palette can only be replaced as a whole. The
// color goes under the role the frame itself reports, the same one frameColor() asks for, so the
// two stay a matching pair.
void setFrameColor(QFrame* frame, const QColor& color)
{
    QPalette palette = frame->palette();
    palette.setColor(frame->backgroundRole(), color);
    frame->setPalette(palette);
}

// A field's tool tip, with its What's This help the same text on one line.
void explain(QWidget* widget, const QString& toolTip)
{
    widget->setToolTip(toolTip);
    widget->setWhatsThis(QString(toolTip).replace('\n', ' '));
}

}  // namespace

// The inverse of setFrameColor(): what was set last is returned, whether it came from the
// preferences or from the color chooser. On a frame that was never set it gives the ordinary
// background of the widget's palette.
QColor frameColor(const QFrame* frame)
{
    return frame->palette().color(frame->backgroundRole());
}

// Rows run from 0 to kEngineCount - 1. Anything outside, such as -1 or kEngineCount itself, gives
// an empty string instead of reading past the array.
QString PreferencesDialog::engineLabel(int row)
{
    return row >= 0 && row < kEngineCount ? QString(kEngines[row].label) : QString();
}

// Accepts null data: the settings path is then empty, the table shows the engines without paths,
// and OK changes no preferences. The order of the steps matters. The widgets must exist before
// fill() writes to them, and both the settings group and the state table are set before
// restoreState() is called.
PreferencesDialog::PreferencesDialog(GAppData* data, QWidget* parent, int logicalProcessors)
    : XTableStateDialog(parent, kTableStateVersion, data ? data->settingsFilePath() : QString()), m_data(data),
      m_logicalProcessors(logicalProcessors)
{
    bool waitSet = setWaitCursor();
    m_SettingsGroup = "Dialogs/PreferencesDialog";
    buildForm();
    fill();
    table->setToolTip("Double-click a model to select an executable file.");
    restoreState();
    // useCurrentView() keeps just the lower and upper corner of an upright box. For a turned view
    // such a box would cover more than the window shows, so the button is off while the map is
    // rotated, and also without data.
    pbUseCurrentView->setEnabled(m_data && !m_data->mapView().rotation().isTurned());
    sbPrecision->setMaximum(15);

    connect(pbOK, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &PreferencesDialog::reject);
    connect(pbUseCurrentView, &QPushButton::clicked, this, &PreferencesDialog::useCurrentView);
    connect(table, &QTableWidget::cellDoubleClicked, this, &PreferencesDialog::ModifyClicked);
    connect(buttonFillColor, &QPushButton::released, this, &PreferencesDialog::FillColorButtonReleased);
    connect(buttonBackgroundColor, &QPushButton::released, this, &PreferencesDialog::BackgroundColorButtonReleased);
    connect(buttonScaleColor, &QPushButton::released, this, &PreferencesDialog::ScaleColorButtonReleased);
    connect(pbPolylineColor, &QPushButton::released, this, &PreferencesDialog::PolylineColorReleased);
    connect(pbPolygonColor, &QPushButton::released, this, &PreferencesDialog::PolygonColorReleased);
    connect(pbGridCursorColor, &QPushButton::released, this, &PreferencesDialog::GridCursorColorReleased);
    // The QOverload picks the int version of the signal, which some Qt versions also offer with a
    // string. The slot takes no argument and reads the index from the box itself, so it can be
    // called directly too, as applyProcessorRule() does.
    connect(cbPestVersion, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PreferencesDialog::PestVersionChanged);
    connect(cbProxy, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PreferencesDialog::ProxyChanged);
    restoreWaitCursor(waitSet);
}

// Creates the widgets without any values; those come from fill(). Each page is built by its own
// method and has no parent until addTab() hands it to the tab widget, which then owns it.
void PreferencesDialog::buildForm()
{
    setObjectName("PreferencesDialog");
    setWindowTitle("Preferences");
    resize(735, 700);
    setFont(QFont("Segoe UI", 9));
    auto* layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName("tabWidget");
    tabWidget->setDocumentMode(false);
    tabWidget->addTab(buildPathTab(), "Path");
    tabWidget->addTab(buildVisualTab(), "Visual");
    tabWidget->addTab(buildProxyTab(), "Network Proxy");
    tabWidget->addTab(buildMiscTab(), "Misc.");
    tabWidget->setCurrentIndex(0);
    layout->addWidget(tabWidget);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbOK = new QPushButton("&OK", this);
    pbOK->setObjectName("pbOK");
    pbCancel = new QPushButton("&Cancel", this);
    pbCancel->setObjectName("pbCancel");
    for (QPushButton* b : {pbOK, pbCancel}) {
        // A push button in a dialog is auto-default unless told otherwise, and Enter could then
        // press it. With this off, Enter in a field neither confirms nor cancels the dialog by way
        // of these two buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    // The order in which Tab moves the focus, given as one chain over all pages. It can only be
    // set here, after the four pages are built and added: the pointers must be valid, and
    // setTabOrder() links only widgets of the same window.
    const QList<QWidget*> order = {tabWidget, table, cbCoordinateSystem, pbUseCurrentView, buttonFillColor, sbFontSize,
        buttonBackgroundColor, cbUnit, sbImageSize, cbScale, buttonScaleColor, sbPolylineOpacity, pbPolylineColor,
        sbPolylineLineWidth, sbPolygonOpacity, pbPolygonColor, sbPolygonLineWidth, sbGridCursorOpacity,
        pbGridCursorColor, sbGridCursorLineWidth, sbMaskOpacity, cbAutoClearHighlight, sbPrecision,
        cbAutoAdjustLayerElevation, pbOK, pbCancel, cbProxy, leProxyHost, sbProxyPort, leUsername, lePassword,
        cbSaveProject, cbDeleteModelFiles, cbPestVersion, sbNumberOfAgents, sbPort, leMasterHost, sbChartOutputWidth,
        cbFontsizeModifier, sbNumberofBackups, cbStartInFirstPeriod};
    // Links each widget to its predecessor, starting with the tab widget and the table. For a
    // chain of n widgets this makes n - 1 calls, and they have to run from front to back for the
    // chain to hold together.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget* PreferencesDialog::buildPathTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    table = new XTableWidget(page);
    // Names this table as the one whose state is kept. It has to be set before the constructor
    // reaches restoreState().
    m_stateTable = table;
    table->setObjectName("table");
    table->setFont(QFont("Segoe UI"));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({"Model", "Path"});
    table->setColumnWidth(0, 120);
    table->setColumnWidth(1, 230);
    // The path column takes whatever width is left over, so the 230 pixels set above are only its
    // starting size. Long paths gain room when the dialog is widened.
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->hide();
    table->setLineWidth(1);
    // Paths cannot be typed into the cells. They come in through setEnginePath(), which checks
    // them and marks the problems, and accept() can therefore take the cell text as it stands.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(table);
    return page;
}

// Builds two boxes, one for the map viewer and one for the model display. The labels are created
// without a parent, as the layouts give them one once they are installed on a box.
QWidget* PreferencesDialog::buildVisualTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* mapGroup = new QGroupBox("Map Viewer", page);
    auto* map = new QGridLayout(mapGroup);
    // Geographic has index 0 and Cartesian index 1. The number is stored as the default coordinate
    // system, and useCurrentView() likewise treats 0 as geographic and any other number as
    // Cartesian.
    cbCoordinateSystem = comboBox(mapGroup, "cbCoordinateSystem", {"Geographic", "Cartesian"});
    explain(cbCoordinateSystem, "This is the default coordinate system of a new GV project. \nThe change to the coordinate system will take effect after \nselecting File &gt; New or restarting GV. The coordinate \nsystem of an existing GV file may not be changed.");
    pbUseCurrentView = new QPushButton("Click to set the current view as my default view", mapGroup);
    pbUseCurrentView->setObjectName("pbUseCurrentView");
    pbUseCurrentView->setToolTip("Click this button to set the current view extent as the default \nview extent when GV is started. This button is deactivated when \nthe Rotation Tool button on the toolbar is depressed.");
    map->addWidget(new QLabel("Default Coordinate System:"), 0, 0);
    map->addWidget(cbCoordinateSystem, 0, 1);
    map->addWidget(new QLabel("Default View:"), 1, 0);
    map->addWidget(pbUseCurrentView, 1, 1);

    // A grid of its own, nested in the box's grid, so that its four columns do not have to line up
    // with the two columns of the rows above it.
    auto* inner = new QGridLayout;
    frameFillColor = colorFrame(mapGroup, "frameFillColor");
    frameFillColor->setToolTip("Color of the on-map popup labels");
    buttonFillColor = colorButton(mapGroup, "buttonFillColor");
    sbFontSize = spinBox(mapGroup, "sbFontSize", 8, 30);
    sbFontSize->setToolTip("Font size of the on-map popup labels");
    frameBackgroundColor = colorFrame(mapGroup, "frameBackgroundColor");
    frameBackgroundColor->setToolTip("Background color of the map viewer");
    buttonBackgroundColor = colorButton(mapGroup, "buttonBackgroundColor");
    cbUnit = comboBox(mapGroup, "cbUnit", {"Feet", "Meters"});
    explain(cbUnit, "Define the unit of ground surface elevation \nthat is displayed on the status bar.");
    sbImageSize = spinBox(mapGroup, "sbImageSize", 1, 30);
    explain(sbImageSize, "Size limit of a raster map image in mega pixels.\nIf an image exceeds this size, it is scaled down.");
    cbScale = new QCheckBox(mapGroup);
    cbScale->setObjectName("cbScale");
    explain(cbScale, "Check/uncheck this box to show/hide the map scale");
    frameScaleColor = colorFrame(mapGroup, "frameScaleColor");
    frameScaleColor->setToolTip("Color of the map scale");
    buttonScaleColor = colorButton(mapGroup, "buttonScaleColor");
    buttonScaleColor->setToolTip("Click this button to select a color for the map scale");

    // Puts a swatch and its button side by side so that they fill a single grid cell. The returned
    // layout has no owner yet; addLayout() on the grid takes it over, so each result must be added
    // to a layout. The model box below uses the same helper.
    auto pair = [](QFrame* frame, QPushButton* button) {
        auto* row = new QHBoxLayout;
        row->addWidget(frame);
        row->addWidget(button);
        return row;
    };
    inner->addWidget(new QLabel("Popup Label Color:"), 0, 0);
    inner->addLayout(pair(frameFillColor, buttonFillColor), 0, 1);
    inner->addWidget(new QLabel("  Font Size:"), 0, 2);
    inner->addWidget(sbFontSize, 0, 3);
    inner->addWidget(new QLabel("Background Color:"), 1, 0);
    inner->addLayout(pair(frameBackgroundColor, buttonBackgroundColor), 1, 1);
    inner->addWidget(new QLabel("  GS Elevation Unit:"), 1, 2);
    inner->addWidget(cbUnit, 1, 3);
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(sbImageSize);
    auto* megaPixels = new QLabel("mega pixels");
    megaPixels->setToolTip("mega pixels");
    imageRow->addWidget(megaPixels);
    inner->addWidget(new QLabel("Raster Map Image Size:"), 2, 0);
    inner->addLayout(imageRow, 2, 1);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(cbScale);
    scaleRow->addWidget(frameScaleColor);
    scaleRow->addWidget(buttonScaleColor);
    inner->addWidget(new QLabel("  Map Scale:"), 2, 2);
    inner->addLayout(scaleRow, 2, 3);
    // Row 2, column 0, one row high and two columns wide: the nested grid runs under both the
    // labels and the fields of the first two rows.
    map->addLayout(inner, 2, 0, 1, 2);
    layout->addWidget(mapGroup);

    auto* modelGroup = new QGroupBox("Model", page);
    auto* model = new QGridLayout(modelGroup);
    // An opacity is a percentage from 0 to 100 that the arrows change by 10; other whole numbers
    // can still be typed. An empty tip leaves both help texts unset.
    auto opacity = [&](const char* name, const QString& tip) {
        QSpinBox* box = spinBox(modelGroup, name, 0, 100, 10);
        if (!tip.isEmpty())
            explain(box, tip);
        return box;
    };
    sbPolylineOpacity = opacity("sbPolylineOpacity", "Opacity of the polylines created by the Polyline Tool.");
    PolylineColor = colorFrame(modelGroup, "PolylineColor");
    PolylineColor->setToolTip("Color of the polylines created by the Polyline Tool.");
    pbPolylineColor = colorButton(modelGroup, "pbPolylineColor");
    sbPolylineLineWidth = spinBox(modelGroup, "sbPolylineLineWidth", 1, 10);
    sbPolygonOpacity = opacity("sbPolygonOpacity", "Opacity of the polygons created by the Polygon Tool.");
    PolygonColor = colorFrame(modelGroup, "PolygonColor");
    PolygonColor->setToolTip("Color of the polygons created by the Polygon Tool.");
    pbPolygonColor = colorButton(modelGroup, "pbPolygonColor");
    sbPolygonLineWidth = spinBox(modelGroup, "sbPolygonLineWidth", 1, 10);
    sbGridCursorOpacity = opacity("sbGridCursorOpacity", "Opacity of the grid cursor.");
    GridCursorColor = colorFrame(modelGroup, "GridCursorColor");
    GridCursorColor->setToolTip("Color of the grid cursor.");
    pbGridCursorColor = colorButton(modelGroup, "pbGridCursorColor");
    sbGridCursorLineWidth = spinBox(modelGroup, "sbGridCursorLineWidth", 1, 10);
    // Passes no tip, since explain() would fill in a What's This text as well. The tool tip alone
    // is set on the next line.
    sbMaskOpacity = opacity("sbMaskOpacity", QString());
    sbMaskOpacity->setToolTip("When double-clicking on a cell, all other cells with the \nsame cell value are drawn with the given opacity value.");
    cbAutoClearHighlight = new QCheckBox("Auto Clear", modelGroup);
    cbAutoClearHighlight->setObjectName("cbAutoClearHighlight");
    explain(cbAutoClearHighlight, "Check this box to automatically clear highlight \nwhenever the model grid is (re-)drawn.");
    sbPrecision = spinBox(modelGroup, "sbPrecision", 2, 15);
    explain(sbPrecision, "The maximum number of significant digits that is used to display model values.");
    cbAutoAdjustLayerElevation = new QCheckBox("Auto Adjust", modelGroup);
    cbAutoAdjustLayerElevation->setObjectName("cbAutoAdjustLayerElevation");
    explain(cbAutoAdjustLayerElevation, "When the top or bottom elevation of a layer is modified, \nautomatically adjust the elevation of the neighboring \nlayers to match.");

    // Gathers the four widgets of a shape so that the loop below lays out the three shapes in the
    // same way. It only points to them; the model box is their parent.
    struct ShapeRow {
        const char* name;
        QSpinBox* opacity;
        QFrame* frame;
        QPushButton* button;
        QSpinBox* width;
    };
    const ShapeRow rows[] = {
        {"Polyline", sbPolylineOpacity, PolylineColor, pbPolylineColor, sbPolylineLineWidth},
        {"Polygon", sbPolygonOpacity, PolygonColor, pbPolygonColor, sbPolygonLineWidth},
        {"Grid Cursor", sbGridCursorOpacity, GridCursorColor, pbGridCursorColor, sbGridCursorLineWidth},
    };
    // The row counter carries on after the loop. The three shapes take rows 0 to 2, so the
    // highlight goes into row 3, the precision into row 4 and the layer elevation into row 5.
    int r = 0;
    for (const ShapeRow& row : rows) {
        model->addWidget(new QLabel(row.name), r, 0);
        model->addWidget(new QLabel("   Opacity:"), r, 1);
        model->addWidget(row.opacity, r, 2);
        model->addWidget(new QLabel("   Color:"), r, 3);
        model->addLayout(pair(row.frame, row.button), r, 4);
        model->addWidget(new QLabel("   Line Width:"), r, 5);
        model->addWidget(row.width, r, 6);
        ++r;
    }
    model->addWidget(new QLabel("Highlight"), r, 0);
    model->addWidget(new QLabel("   Opacity:"), r, 1);
    model->addWidget(sbMaskOpacity, r, 2);
    model->addWidget(new QLabel("   Clear:"), r, 3);
    model->addWidget(cbAutoClearHighlight, r, 4);
    ++r;
    model->addWidget(new QLabel("Value Display"), r, 0);
    model->addWidget(new QLabel("   Precision:"), r, 1);
    model->addWidget(sbPrecision, r, 2);
    ++r;
    model->addWidget(new QLabel("Layer Elevation"), r, 0);
    model->addWidget(cbAutoAdjustLayerElevation, r, 2);
    layout->addWidget(modelGroup);
    // Takes up the spare height, so the boxes keep their size at the top of the page instead of
    // being pulled apart.
    layout->addStretch();
    return page;
}

// The host, port, user name and password share one group box, because disabling the box disables
// them together. fill() and ProxyChanged() switch only the box and never a single field.
QWidget* PreferencesDialog::buildProxyTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel("Proxy Type:"));
    // The index is stored as the proxy type: 0 for none, 1 for auto-detect, 2 for manual. Only the
    // manual choice opens the settings below.
    cbProxy = comboBox(page, "cbProxy", {"No Proxy", "Auto-Detect", "Manual"});
    typeRow->addWidget(cbProxy);
    typeRow->addStretch();
    layout->addLayout(typeRow);

    groupProxySettings = new QGroupBox("Proxy Settings", page);
    groupProxySettings->setObjectName("groupProxySettings");
    auto* grid = new QGridLayout(groupProxySettings);
    leProxyHost = new QLineEdit(groupProxySettings);
    leProxyHost->setObjectName("leProxyHost");
    leProxyHost->setPlaceholderText("address of the proxy server");
    explain(leProxyHost, "address of the proxy server");
    // The full range of a 16-bit port number.
    sbProxyPort = spinBox(groupProxySettings, "sbProxyPort", 0, 65535);
    explain(sbProxyPort, "port of the proxy server");
    leUsername = new QLineEdit(groupProxySettings);
    leUsername->setObjectName("leUsername");
    leUsername->setPlaceholderText("user name for proxy authentication");
    explain(leUsername, "user name for proxy authentication");
    lePassword = new QLineEdit(groupProxySettings);
    lePassword->setObjectName("lePassword");
    lePassword->setPlaceholderText("Password for proxy authentication");
    explain(lePassword, "Password for proxy authentication");
    // Fully masked: the stored secret never shows, not even while the field has the focus.
    lePassword->setEchoMode(QLineEdit::Password);
    lePassword->setClearButtonEnabled(false);
    grid->addWidget(new QLabel("Host:"), 0, 0);
    grid->addWidget(leProxyHost, 0, 1);
    grid->addWidget(new QLabel("   Port:"), 0, 2);
    grid->addWidget(sbProxyPort, 0, 3);
    grid->addWidget(new QLabel("User Name:"), 1, 0);
    grid->addWidget(leUsername, 1, 1);
    grid->addWidget(new QLabel("   Password:"), 1, 2);
    grid->addWidget(lePassword, 1, 3);
    layout->addWidget(groupProxySettings);
    layout->addStretch();
    return page;
}

// Five boxes one below the other: running and deleting models, PEST, charts, backups and the data
// editor. The PEST labels are kept as members, unlike most labels of the dialog, because
// PestVersionChanged() greys them out together with their fields.
QWidget* PreferencesDialog::buildMiscTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* run = new QGroupBox("Model Run", page);
    auto* runGrid = new QGridLayout(run);
    cbSaveProject = comboBox(run, "cbSaveProject", {"Save the project file automatically", "Do not save the project file",
                                                    "Let me decide whether to save the project file"});
    cbDeleteModelFiles = comboBox(run, "cbDeleteModelFiles", {"Delete the generated model files automatically",
        "Do not delete the generated model files", "Let me decide whether to delete the generated model files"});
    runGrid->addWidget(new QLabel("Before Running a Model:"), 0, 0);
    runGrid->addWidget(cbSaveProject, 0, 1);
    runGrid->addWidget(new QLabel("After Deleting a Model:"), 1, 0);
    runGrid->addWidget(cbDeleteModelFiles, 1, 1);
    layout->addWidget(run);

    auto* pest = new QGroupBox("PEST", page);
    auto* pestGrid = new QGridLayout(pest);
    // Index 1 is BeoPEST, and PestVersionChanged() compares with exactly that number. Swapping the
    // items would turn the BeoPEST fields on for the wrong version.
    cbPestVersion = comboBox(pest, "cbPestVersion", {"Standard PEST", "BeoPEST"});
    explain(cbPestVersion, "Version of PEST to be used.");
    labelNumberOfAgents = new QLabel("   Number of Agents:", pest);
    labelNumberOfAgents->setObjectName("labelNumberOfAgents");
    labelNumberOfAgents->setToolTip("This is the number of parallel compute agents that work \ntogether to solve the parameter estimation problem.");
    sbNumberOfAgents = spinBox(pest, "sbNumberOfAgents", 0, 99);
    explain(sbNumberOfAgents, "Number of agents used by BeoPEST.\nDefault = number of physical CPU cores.");
    labelPort = new QLabel("   Port:", pest);
    labelPort->setObjectName("labelPort");
    labelPort->setToolTip("Port number used by BeoPEST for communication between Master and Slave processes");
    sbPort = spinBox(pest, "sbPort", 0, 65535);
    sbPort->setToolTip("Port number to be used by BeoPEST for communication \nbetween the Master and Slave processes. ");
    sbPort->setWhatsThis("Port number to be used by BeoPEST for communication between the Master and Slave processes.  "
                         "Type \"netstat -aon\" at Windows command prompt for a list of used port numbers.");
    pestGrid->addWidget(new QLabel("PEST Version:"), 0, 0);
    pestGrid->addWidget(cbPestVersion, 0, 1);
    pestGrid->addWidget(labelNumberOfAgents, 0, 2);
    pestGrid->addWidget(sbNumberOfAgents, 0, 3);
    pestGrid->addWidget(labelPort, 0, 4);
    pestGrid->addWidget(sbPort, 0, 5);
    labelMasterHost = new QLabel("   Master's Address:", pest);
    labelMasterHost->setObjectName("labelMasterHost");
    leMasterHost = new QLineEdit(pest);
    leMasterHost->setObjectName("leMasterHost");
    // Limits what can be typed to letters, digits, dots, underscores and hyphens, with no hyphen
    // in front and at most 1 + 252 = 253 characters. Thus "node-1" can be entered, while "-node"
    // and "node:4004" cannot. An empty field is still possible, as a validator does not stop the
    // user from clearing the text; accept() therefore tests the host again.
    leMasterHost->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9._][A-Za-z0-9._-]{0,252}")), leMasterHost));
    explain(leMasterHost, "The host name or address at which the agents reach the master: 127.0.0.1 for agents on this "
                          "machine and for agents elsewhere that come through an SSH tunnel (the run then stops when "
                          "anything else connects), this machine's name or network address for agents on other machines "
                          "reaching it straight (then anything that reaches the port can answer runs, and the estimates "
                          "are checked by a run here). It is written into the agents' start files; "
                          "\"beopest_agents.sh <host>:<port>\" names another.");
    pestGrid->addWidget(labelMasterHost, 1, 0);
    pestGrid->addWidget(leMasterHost, 1, 1);
    labelPortNote = new QLabel(QString::fromLatin1(PestRunSteps::kOpenPortNote) + QLatin1Char(' ') + PestRunSteps::protectPortNote(), pest);
    labelPortNote->setObjectName("labelPortNote");
    // Has to come before the height is measured below. Without wrapping, the text would be
    // measured as running on in long lines, and the minimum height would be too small for the
    // wrapped note.
    labelPortNote->setWordWrap(true);
    // The note is read whole: its lines are never squeezed out by the page's other boxes.
    labelPortNote->setMinimumHeight(labelPortNote->heightForWidth(kPortNoteWidth));
    // The note spans all six columns, the width of the row with the version, the agents and the
    // port.
    pestGrid->addWidget(labelPortNote, 2, 0, 1, 6);
    layout->addWidget(pest);

    auto* chart = new QGroupBox("Chart", page);
    auto* chartGrid = new QGridLayout(chart);
    sbChartOutputWidth = spinBox(chart, "sbChartOutputWidth", 100, 20000, 100);
    explain(sbChartOutputWidth, "Default output width of charts. ");
    cbFontsizeModifier = comboBox(chart, "cbFontsizeModifier", {"XS", "Small", "Standard", "Large", "XL"});
    explain(cbFontsizeModifier, "This sets the font size of the axis labels and tick labels of charts");
    chartGrid->addWidget(new QLabel("Output Width (Pixels):"), 0, 0);
    chartGrid->addWidget(sbChartOutputWidth, 0, 1);
    chartGrid->addWidget(new QLabel("Font Size:"), 0, 2);
    chartGrid->addWidget(cbFontsizeModifier, 0, 3);
    layout->addWidget(chart);

    auto* backup = new QGroupBox("Backup", page);
    auto* backupGrid = new QGridLayout(backup);
    sbNumberofBackups = spinBox(backup, "sbNumberofBackups", 0, 99);
    explain(sbNumberofBackups, "A backup of the project file is created when it is opened. \nSpecify the maximum number of backups here.");
    backupGrid->addWidget(new QLabel("Maximum Number of Backups:"), 0, 0);
    backupGrid->addWidget(sbNumberofBackups, 0, 1);
    layout->addWidget(backup);

    auto* editor = new QGroupBox("Data Editor", page);
    auto* editorLayout = new QVBoxLayout(editor);
    cbStartInFirstPeriod = new QCheckBox("Start Data Editor iin the first stress period", editor);
    cbStartInFirstPeriod->setObjectName("cbStartInFirstPeriod");
    explain(cbStartInFirstPeriod, "If this box is checked, the Data Editor will always start in the first stress period. \nIf this box is not checked, the data editor will start in the current stress period. ");
    cbDisplayPackageOption = new QCheckBox("Display options to edit or deactivate a package before entering Data Editor ", editor);
    cbDisplayPackageOption->setObjectName("cbDisplayPackageOption");
    editorLayout->addWidget(cbStartInFirstPeriod);
    editorLayout->addWidget(cbDisplayPackageOption);
    layout->addWidget(editor);
    layout->addStretch();
    return page;
}

// Copies the stored values into the widgets. It runs before the signals are connected, so whatever
// a slot would normally adjust has to be done here by hand: the proxy box is enabled directly, and
// the PEST fields are brought into line by applyProcessorRule().
void PreferencesDialog::fill()
{
    // The rows must exist first, since a table does not take an item for a row it does not have.
    table->setRowCount(kEngineCount);
    for (int row = 0; row < kEngineCount; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(kEngines[row].label));
        // Goes through setEnginePath() like a path chosen by the user, so engines that have gone
        // missing are marked as soon as the dialog opens. Without data each row gets an empty
        // path.
        setEnginePath(row, m_data ? m_data->engines.*kEngines[row].path : QString());
    }
    table->selectRow(0);
    // Without data the engine names are still listed, and the other fields keep the state they
    // were built with.
    if (!m_data)
        return;
    const GAppData& a = *m_data;
    setFrameColor(frameFillColor, a.preferences().popupTextColor);
    setFrameColor(frameBackgroundColor, a.preferences().backgroundColor);
    setFrameColor(frameScaleColor, a.preferences().scaleColor);
    setFrameColor(PolylineColor, a.preferences().polylineColor);
    setFrameColor(PolygonColor, a.preferences().polygonColor);
    setFrameColor(GridCursorColor, a.preferences().gridCursorColor);
    // Any number other than 0 counts as Cartesian. A stored 2, for instance, selects index 1, and
    // OK then writes 1.
    cbCoordinateSystem->setCurrentIndex(a.preferences().defaultCoordinateSystemId == 0 ? 0 : 1);
    sbFontSize->setValue(a.preferences().popupTextFontSize);
    cbUnit->setCurrentIndex(a.preferences().gsElevationUnit);
    sbImageSize->setValue(a.preferences().imageSizeLimit);
    cbScale->setChecked(a.preferences().scaleVisible);
    // The spin box holds whole numbers, so a fraction would be cut off: 57.5 would appear as 57
    // and be stored as 57 on OK. The same goes for the other three opacities.
    sbPolylineOpacity->setValue(int(a.preferences().polylineOpacity));
    sbPolylineLineWidth->setValue(a.preferences().polylineLineWidth);
    sbPolygonOpacity->setValue(int(a.preferences().polygonOpacity));
    sbPolygonLineWidth->setValue(a.preferences().polygonLineWidth);
    sbGridCursorOpacity->setValue(int(a.preferences().gridCursorOpacity));
    sbGridCursorLineWidth->setValue(a.preferences().gridCursorLineWidth);
    sbMaskOpacity->setValue(int(a.preferences().maskOpacity));
    cbAutoClearHighlight->setChecked(a.preferences().autoClearHighlight);
    sbPrecision->setValue(a.preferences().displayPrecision);
    cbAutoAdjustLayerElevation->setChecked(a.preferences().autoAdjustLayerElevation);
    // The list has the indexes 0 to 2, so a number outside is moved to the nearest one. A stored 3
    // appears as "Manual" and a stored -1 as "No Proxy"; OK then writes the index shown.
    cbProxy->setCurrentIndex(std::clamp(a.preferences().proxyType, 0, 2));
    leProxyHost->setText(a.preferences().proxyHostname);
    sbProxyPort->setValue(a.preferences().proxyPort);
    leUsername->setText(a.preferences().proxyUsername);
    lePassword->setText(a.preferences().proxyPassword);
    cbSaveProject->setCurrentIndex(a.preferences().saveProjectFileOption);
    cbDeleteModelFiles->setCurrentIndex(a.preferences().deleteModelFileOption);
    sbChartOutputWidth->setValue(a.preferences().chartOutputWidth);
    cbFontsizeModifier->setCurrentIndex(a.preferences().chartFontSize);
    sbNumberofBackups->setValue(a.preferences().numberOfBackups);
    cbStartInFirstPeriod->setChecked(a.preferences().startInFirstPeriod);
    cbDisplayPackageOption->setChecked(a.preferences().displayPackageOption);
    sbNumberOfAgents->setValue(a.preferences().numberOfAgents);
    cbPestVersion->setCurrentIndex(a.preferences().pestVersion);
    sbPort->setValue(a.preferences().beopestPort);
    leMasterHost->setText(a.preferences().pestMasterHost);
    // Tests the stored type and not the index shown. Both 2 and 3 are displayed as "Manual", so
    // both have to open the settings.
    groupProxySettings->setEnabled(a.preferences().proxyType == 2 || a.preferences().proxyType == 3);
    // Comes last because it may replace the number of agents and the PEST version set just above.
    applyProcessorRule();
}

// Decides whether BeoPEST can be chosen at all. Where multiCore() is false, the dialog shows one
// agent and standard PEST and locks both; otherwise it shows the stored values. Only the display
// changes: accept() leaves the stored PEST values alone in the locked case. PestVersionChanged()
// is called explicitly, since setting an index that is already current emits no signal, and during
// construction nothing is connected yet.
void PreferencesDialog::applyProcessorRule()
{
    if (!multiCore()) {
        sbNumberOfAgents->setValue(1);
        cbPestVersion->setCurrentIndex(0);
    } else if (m_data) {
        sbNumberOfAgents->setValue(m_data->preferences().numberOfAgents);
        cbPestVersion->setCurrentIndex(m_data->preferences().pestVersion);
    }
    // The BeoPEST fields follow the version shown, which the rule may just have changed.
    PestVersionChanged();
    if (!multiCore())
        sbNumberOfAgents->setEnabled(false);
    // With the version locked at index 0, the user cannot reach the BeoPEST fields, which
    // PestVersionChanged() has just disabled.
    cbPestVersion->setEnabled(multiCore());
}

void PreferencesDialog::PestVersionChanged()
{
    // The fields are only greyed out and keep their contents. Switching to standard PEST and back
    // loses nothing, and accept() still stores the port and the number of agents while they are
    // disabled.
    const bool beopest = cbPestVersion->currentIndex() == 1;
    // The element type is spelled out because the list mixes labels, spin boxes and a line edit,
    // from which no common pointer type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{labelPort, sbPort, labelNumberOfAgents, sbNumberOfAgents,
                                                      labelMasterHost, leMasterHost, labelPortNote})
        w->setEnabled(beopest);
}

// Follows the choice in the list, with the same test as in fill(). Leaving "Manual" disables the
// fields but does not clear them, so the host, user name and password are still stored on OK and
// are there when the user switches back.
void PreferencesDialog::ProxyChanged()
{
    const int type = cbProxy->currentIndex();
    groupProxySettings->setEnabled(type == 2 || type == 3);
}

// Runs on a double-click in either column; the column number is ignored. The new path goes only
// into the table, and the engines in the application data stay as they are until accept().
void PreferencesDialog::ModifyClicked(int row, int)
{
    // An empty answer means the chooser was cancelled. The row then keeps its path, so an engine
    // cannot be cleared this way.
    const QString path = chooseExecutable();
    if (path.simplified().isEmpty())
        return;
    // Done at once and not on OK, so the folder is remembered even if the preferences are
    // cancelled later. chooseExecutable() asks a LastFolder on the same settings file where to
    // start.
    LastFolder(settingsFilePath()).remember(QFileInfo(path).absolutePath());
    setEnginePath(row, path);
}

// Checks a path and shows the result in the path cell: red for a problem with the engine itself,
// orange for a problem with PEST's helper, the normal color otherwise. A path with a problem is
// still accepted and stored on OK. The row must be a valid index, as kEngines is read without a
// check.
void PreferencesDialog::setEnginePath(int row, const QString& path)
{
    // A fresh item for each call, so the color and tool tip of an earlier path cannot linger on a
    // good one.
    auto* item = new QTableWidgetItem(path);
    const QString problem = GAppData::engineProblem(engineLabel(row), path);
    // PEST itself runs, but the model command it starts would not find PEST's mod2obs.
    const QString helperProblem =
        problem.isEmpty() && kEngines[row].path == &EnginePaths::pest ? PestRunSteps::mod2obsProblem(path) : QString();
    // The engine's own problem comes first. The helper is examined only if there is none and the
    // row is PEST's, so at most one message is shown.
    if (!problem.isEmpty()) {
        item->setForeground(QColor(Qt::red));
        item->setToolTip(QStringLiteral("Missing: ") + problem);
    } else if (!helperProblem.isEmpty()) {
        item->setForeground(QColor(200, 100, 0));
        item->setToolTip(QStringLiteral("Missing: ") + helperProblem);
    }
    // The table takes ownership of the item and deletes the one it replaces; pointers to the old
    // cell must not be kept.
    table->setItem(row, 1, item);
}

// Runs the chooser modally and gives the first selected path, or an empty string if the user
// cancelled or nothing was selected. ModifyClicked() relies on that empty string to leave the row
// alone.
QString PreferencesDialog::chooseExecutable()
{
    ExecutableFileDialog chooser(this, LastFolder(settingsFilePath()).path());
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return QString();
    return chooser.selectedFiles().constFirst();
}

// Gives an invalid color when the user cancels, which is how QColorDialog reports it. Callers have
// to test for that before using the result.
QColor PreferencesDialog::chooseColor(const QColor& initial)
{
    return QColorDialog::getColor(initial, this, QString());
}

// The common part of the six color slots. It starts the chooser with the color now in the frame,
// so a second visit continues from the pending choice and not from the stored one.
void PreferencesDialog::pickColor(QFrame* frame)
{
    const QColor chosen = chooseColor(frameColor(frame));
    // A cancelled chooser leaves the swatch untouched. Without the test the invalid color would
    // end up in the palette, and through accept() in the preferences.
    if (chosen.isValid())
        setFrameColor(frame, chosen);
}

// Each of these slots only ties a button to its frame. The new color stays in the frame until
// accept() reads it.
void PreferencesDialog::FillColorButtonReleased() { pickColor(frameFillColor); }
void PreferencesDialog::BackgroundColorButtonReleased() { pickColor(frameBackgroundColor); }
void PreferencesDialog::ScaleColorButtonReleased() { pickColor(frameScaleColor); }
void PreferencesDialog::PolylineColorReleased() { pickColor(PolylineColor); }
void PreferencesDialog::PolygonColorReleased() { pickColor(PolygonColor); }
void PreferencesDialog::GridCursorColorReleased() { pickColor(GridCursorColor); }

// Stores the extent of the map as the default view. Unlike the rest of the dialog it works on the
// application data directly and writes it out, so Cancel does not take it back.
void PreferencesDialog::useCurrentView()
{
    if (!m_data)
        return;
    const QList<ZPoint2D> corners = m_data->mapView().getViewPolygon();
    // Without corners there is no extent to store, and first() below must not be called on an
    // empty list.
    if (corners.isEmpty())
        return;
    // Both corners start at the first point and are widened by each further one, x and y
    // separately. The points (0, 5), (10, 5), (10, 20) and (0, 20) give low = (0, 5) and high =
    // (10, 20), in whatever order they come.
    ZPoint2D low = corners.first();
    ZPoint2D high = corners.first();
    for (const ZPoint2D& p : corners) {
        low = ZPoint2D(std::min(low.x, p.x), std::min(low.y, p.y));
        high = ZPoint2D(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    RememberedLocations& saved = m_data->mapView().locations;
    // Goes by the coordinate system of the current session and not by the choice in this dialog,
    // because the corners are in the session's coordinates. The two systems have separate corners
    // and flags, so saving one leaves the other's default view as it was.
    if (m_data->session().coordinateSystemId != 0) {
        saved.cartesianP1 = low;
        saved.cartesianP2 = high;
        saved.cartesianSaved = true;
    } else {
        saved.geographicP1 = low;
        saved.geographicP2 = high;
        saved.geographicSaved = true;
    }
    // With the main window as parent, the window does the writing, so its own state is saved as
    // well. With another parent or none the cast gives null and only the application data is
    // written. Other edits made in this dialog are not included, since they are still in the
    // widgets.
    if (auto* window = qobject_cast<XMainWindow*>(parentWidget()))
        window->writeSettings();  // window state and the application data
    else
        m_data->writeSettings();
}

// The counterpart of fill(): a new preference needs a line in both, or it is shown but not stored,
// or the reverse. The application data is updated first, then written, then the state of the
// dialog is saved and the proxy applied, and only after that does the dialog close.
void PreferencesDialog::accept()
{
    if (m_data) {
        GAppData& a = *m_data;
        // The cell text is taken exactly as shown, including paths marked red or orange. A row
        // without an item counts as an empty path.
        for (int row = 0; row < kEngineCount; ++row)
            a.engines.*kEngines[row].path = table->item(row, 1) ? table->item(row, 1)->text() : QString();
        a.preferences().popupTextColor = frameColor(frameFillColor);
        a.preferences().backgroundColor = frameColor(frameBackgroundColor);
        a.preferences().scaleColor = frameColor(frameScaleColor);
        a.preferences().polylineColor = frameColor(PolylineColor);
        a.preferences().polygonColor = frameColor(PolygonColor);
        a.preferences().gridCursorColor = frameColor(GridCursorColor);
        a.preferences().polylineOpacity = sbPolylineOpacity->value();
        a.preferences().polygonOpacity = sbPolygonOpacity->value();
        a.preferences().gridCursorOpacity = sbGridCursorOpacity->value();
        a.preferences().maskOpacity = sbMaskOpacity->value();
        a.preferences().displayPrecision = sbPrecision->value();
        a.preferences().gsElevationUnit = cbUnit->currentIndex();
        a.preferences().scaleVisible = cbScale->isChecked();
        a.preferences().autoClearHighlight = cbAutoClearHighlight->isChecked();
        a.preferences().autoAdjustLayerElevation = cbAutoAdjustLayerElevation->isChecked();
        a.preferences().imageSizeLimit = sbImageSize->value();
        a.preferences().polylineLineWidth = sbPolylineLineWidth->value();
        a.preferences().polygonLineWidth = sbPolygonLineWidth->value();
        a.preferences().gridCursorLineWidth = sbGridCursorLineWidth->value();
        // Only the default for new projects changes here; the coordinate system of the session is
        // not touched.
        a.preferences().defaultCoordinateSystemId = cbCoordinateSystem->currentIndex();
        a.preferences().proxyType = cbProxy->currentIndex();
        a.preferences().proxyHostname = leProxyHost->text();
        a.preferences().proxyPort = sbProxyPort->value();
        a.preferences().proxyUsername = leUsername->text();
        a.preferences().proxyPassword = lePassword->text();
        a.preferences().saveProjectFileOption = cbSaveProject->currentIndex();
        a.preferences().deleteModelFileOption = cbDeleteModelFiles->currentIndex();
        a.preferences().popupTextFontSize = sbFontSize->value();
        a.preferences().chartOutputWidth = sbChartOutputWidth->value();
        a.preferences().chartFontSize = cbFontsizeModifier->currentIndex();
        a.preferences().numberOfBackups = sbNumberofBackups->value();
        a.preferences().startInFirstPeriod = cbStartInFirstPeriod->isChecked();
        a.preferences().displayPackageOption = cbDisplayPackageOption->isChecked();
        // In the locked case the fields show one agent and standard PEST, which is not what the
        // user chose. Skipping them keeps the stored values: with 8 agents and BeoPEST on record,
        // OK on such a machine leaves both in place. The port and the master's host are skipped
        // along with them.
        if (multiCore()) {
            a.preferences().numberOfAgents = sbNumberOfAgents->value();
            a.preferences().pestVersion = cbPestVersion->currentIndex();
            a.preferences().beopestPort = sbPort->value();
            // A host that fails the check is dropped without a message and the previous one stays.
            // The other fields are stored all the same.
            if (PestRunSettings::isMasterHost(leMasterHost->text()))
                a.preferences().pestMasterHost = leMasterHost->text();
        }
        // Brings the open map into line with the new background color. VTK expects each part
        // between 0 and 1, which redF() and its siblings deliver: 255 becomes 1.0 and 51 becomes
        // 0.2. There may be no renderer, and then only the preference changes.
        if (vtkRenderer* mainRenderer = a.mapView().mainRenderer())
            mainRenderer->SetBackground(a.preferences().backgroundColor.redF(), a.preferences().backgroundColor.greenF(), a.preferences().backgroundColor.blueF());
        a.writeSettings();
    }
    // Done with or without data, as it concerns the dialog itself and not the preferences.
    saveState();
    // Must follow the assignments above, so that the proxy settings applied are the new ones.
    if (m_data)
        m_data->applyProxySettings();
    // The base class hides the dialog and sets the result. The signal comes after it, so whoever
    // receives the pointer finds a dialog that is already closed and accepted.
    QDialog::accept();
    emit closed(this);
}
