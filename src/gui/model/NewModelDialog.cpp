/*
 * Collects the settings of a new groundwater model in a three-tab dialog and writes them into a
 * ZModflowData. The constructor builds the widgets, initialize then fills them from the model and
 * connects the unit and method selectors, and finalize copies the entries back, so the calls
 * belong in that order. In between, a unit change rewrites values from the remembered units to the
 * selected ones and records what changed in a note under the tabs. OK runs the checks one after
 * another and closes the dialog only when none of them objects; finalize relies on that, since it
 * parses the texts without testing them again.
 */
#include "gui/model/NewModelDialog.h"

#include "core/app/UnitConversions.h"
#include "core/geometry/Geodesy.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"
#include "gui/model/PackageKindSeenTable.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/formats/GridCellLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>

namespace {

// These values are the tab positions, so they have to follow the order of the addTab calls in the
// constructor. warn uses them to bring the tab of a rejected field to the front.
enum Tab { TimeTab = 0, GridTab = 1, DefaultValuesTab = 2 };

// Fixed notation keeps an exponent out of the coordinate fields, whose geographic filters refuse
// one. For example, 12.5 becomes 12.500000.
QString fixed6(double value)
{
    return QString::number(value, 'f', 6);
}

ZPoint2D pointOf(const QLineEdit* x, const QLineEdit* y)
{
    return GeoreferenceFields::pointOf(x, y);
}

// The range goes in before the value because a spin box clamps a value to the range in force:
// under Qt's default maximum of 99, a larger start value would be cut.
XTypedSpinBox* spinBox(QWidget* parent, const char* name, int min, int max, int value)
{
    auto* box = new XTypedSpinBox(parent);
    box->setObjectName(name);
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

// Decimals come first, then the range, then the value, since Qt rounds a value to the current
// decimals and clamps it to the current range. With the default upper bound of 99.99, a start
// width of 1000 would not survive.
XTypedDoubleSpinBox* doubleSpinBox(QWidget* parent, const char* name, double min, double max, double value)
{
    auto* box = new XTypedDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(4);
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

// The name is copied into the object name, so a caller may pass a temporary string, as the corner
// loop does.
QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text, const QString& toolTip = QString())
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setToolTip(toolTip);
    return edit;
}

// The view's corner in map coordinates as WGS 84 longitude (x) and latitude (y).
ZPoint2D toGeodetic(const ZPoint2D& mercator)
{
    double lat = 0;
    double lng = 0;
    mercatorToGeodetic(mercator.x, mercator.y, "WGE", &lat, &lng, "WGE");
    // The conversion hands back latitude before longitude, while a point carries longitude as x,
    // so the two change places here.
    return ZPoint2D(lng, lat);
}

}  // namespace

// The pages are built first because the later steps use their widgets: the axis labels, the Load
// and Fit buttons and the fields watched for the note. The unit and method selectors stay
// unconnected until initialize has set them.
NewModelDialog::NewModelDialog(QWidget* parent, bool geographic, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_geographic(geographic)
{
    setObjectName("CreateModflowModel");
    setWindowTitle("Create Model");
    resize(766, 592);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* flowLabel = new QLabel("Internal Flow Package:", this);
    flowLabel->setToolTip("Internal Flow Package to be used as default. \nThis can be changed at a later time.");
    cbPrimaryFlowPackage = new QComboBox(this);
    cbPrimaryFlowPackage->setObjectName("cbPrimaryFlowPackage");
    cbPrimaryFlowPackage->setToolTip(
        "Groundwater Flow Package to be used as default. \nThis can be changed at a later time.");
    // The position of a choice in this list is what initialize selects and finalize stores as
    // PrimaryFlowPackage, so the order of the list is part of the model data.
    cbPrimaryFlowPackage->addItems(PackageKindSeenTable::flowChoices());
    top->addWidget(flowLabel);
    top->addWidget(cbPrimaryFlowPackage);
    top->addStretch();
    layout->addLayout(top);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName("tabWidget");
    tabWidget->addTab(buildTimeTab(), "Time");
    tabWidget->addTab(buildGridTab(), "Grid");
    tabWidget->addTab(buildDefaultValuesTab(), "Default Values");
    // A tab tooltip can be set only on a tab that exists, so this follows the three addTab calls.
    tabWidget->setTabToolTip(DefaultValuesTab,
        "The default values are used in the simulation, if \nthe respective parameters are not specified. ");
    tabWidget->setCurrentIndex(TimeTab);
    layout->addWidget(tabWidget);

    // The label starts hidden and takes up no room until showConversionNote has something to show.
    conversionNote = new QLabel(this);
    conversionNote->setObjectName("conversionNote");
    conversionNote->setWordWrap(true);
    conversionNote->hide();
    layout->addWidget(conversionNote);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbOK = new QPushButton("&OK", this);
    pbOK->setObjectName("pbOK");
    pbCancel = new QPushButton("&Cancel", this);
    pbCancel->setObjectName("pbCancel");
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    layout->addLayout(buttons);

    // The labels start out as Longitude and Latitude; for a project without geographic coordinates
    // they are handed over for relabelling once the grid tab has created them.
    if (!m_geographic)
        GeoreferenceFields::labelCartesianAxes(m_labelX, m_labelY, m_cornerHeadings);
    timeEdit->setDisplayFormat("hh:mm:ss");
    // Enter accepts the dialog through its checks; it never presses Load (a file dialog) or Fit.
    pbOK->setDefault(true);
    // Push buttons in a QDialog are auto-default from the start, and such a button takes over
    // Enter while it has the focus, so both buttons give that up.
    pbLoad->setAutoDefault(false);
    pbFit->setAutoDefault(false);
    connect(pbFit, &QPushButton::clicked, this, &NewModelDialog::Fit_Clicked);
    connect(pbLoad, &QPushButton::clicked, this, &NewModelDialog::LoadClicked);
    // OK_Clicked is virtual, so in ModflowModelSetup the same connection runs pbOKClicked instead
    // of the checks of this class.
    connect(pbOK, &QPushButton::clicked, this, &NewModelDialog::OK_Clicked);
    connect(pbCancel, &QPushButton::clicked, this, &NewModelDialog::reject);
    clearConversionNoteOnTyping();
}

// The note speaks of each text a pass wrote until the person has seen its field (it took the
// focus) or typed in it; the others stay noted.
void NewModelDialog::clearConversionNoteOnTyping()
{
    // The names serve as keys: forgetConverted removes an entry by its name, so each name here
    // must equal the one under which the conversion code adds the entry to the note.
    QList<std::pair<QLineEdit*, QString>> fields{{leSimulationLength, QStringLiteral("Length of Simulation")}};
    for (int i = 0; i < NewModelValues::FieldCount; ++i)
        fields.append({m_defaults[i], NewModelValues::nameOf(NewModelValues::Field(i))});
    // A spin box has no textEdited signal of its own; the line edit inside it has, so that inner
    // editor is looked up and watched.
    for (const auto& [box, name] : gridGeometryBoxes())
        fields.append({box->findChild<QLineEdit*>(), QString::fromLatin1(name)});
    for (const auto& [edit, name] : fields) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        // textEdited is used rather than textChanged because it stays silent on setText, so a
        // conversion does not erase its own note.
        const QString field = name;
        m_noteFields.insert(edit, field);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, field] { forgetConverted(field); });
    }
}

// Watches without consuming: the focus event goes on to the base class and then to the field, so
// editing works as usual. The entry is dropped as soon as the field gets the focus, before
// anything is typed.
bool NewModelDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && m_noteFields.contains(edit))
            forgetConverted(m_noteFields.value(edit));
    return QDialog::eventFilter(watched, event);
}

// Removes one field from the note and redraws it, which also hides the label once the last entry
// is gone. With an empty note there is nothing to redraw, and that is the usual case while typing.
void NewModelDialog::forgetConverted(const QString& field)
{
    if (m_note.isEmpty())
        return;
    m_note.remove(field);
    showConversionNote();
}

// Brings the label in line with m_note. Code that changes the note has to call this afterwards, or
// the label keeps the old text.
void NewModelDialog::showConversionNote()
{
    conversionNote->setText(m_note.text());
    conversionNote->setToolTip(m_note.fullText());
    conversionNote->setVisible(!m_note.isEmpty());
}

// The page is created without a parent; the tab widget takes ownership when the constructor adds
// it. The labels created without a parent are adopted by the layout in the same way.
QWidget* NewModelDialog::buildTimeTab()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* group = new QGroupBox("Temporal Discretization", page);
    auto* grid = new QGridLayout(group);

    dateEdit = new QDateEdit(QDate::currentDate(), group);
    dateEdit->setObjectName("dateEdit");
    dateEdit->setDisplayFormat("yyyy-MM-dd");
    dateEdit->setToolTip("Start date of the flow simulation\n(in year-month-day)");
    timeEdit = new QTimeEdit(QTime(0, 0, 0), group);
    timeEdit->setObjectName("timeEdit");
    timeEdit->setToolTip("Start time of the flow simulation");
    // The length is free text rather than a spin box, so nothing restricts it while typing beyond
    // the 50 characters; checkSimulationLength judges it when OK is pressed.
    leSimulationLength = lineEdit(group, "leSimulationLength", "1", "Length of the flow simulation.");
    leSimulationLength->setMaxLength(50);
    cbTimeUnit = new QComboBox(group);
    cbTimeUnit->setObjectName("cbTimeUnit");
    // The index is the unit code: it is stored as timeUnit and passed to timeUnitFactor, so Second
    // is 0 and Day is 3. Reordering the entries would change the meaning of stored models.
    cbTimeUnit->addItems({"Second", "Minute", "Hour", "Day", "Year"});
    cbTimeUnit->setToolTip("This is the time unit of all model data values that involve time.");
    sbNumberStressPeriods = spinBox(group, "sbNumberStressPeriods", 1, 99999999, 1);
    dsbStressPeriodMultiplier = doubleSpinBox(group, "dsbStressPeriodMultiplier", 0, 99.99, 1);
    dsbStressPeriodMultiplier->setToolTip(
        "the ratio of the length of each stress period \nto that of the preceding stress period");
    sbNumberTimeSteps = spinBox(group, "sbNumberTimeSteps", 1, 999999999, 1);
    sbNumberTimeSteps->setToolTip("The number of time steps in each stress period.");
    dsbTimeStepMultiplier = doubleSpinBox(group, "dsbTimeStepMultiplier", 0, 99.99, 1);
    dsbTimeStepMultiplier->setToolTip("is the ratio of the length of each time step \nto that of the preceding time step");

    grid->addWidget(new QLabel("Model Start Date/Time:"), 0, 0);
    auto* dateTime = new QHBoxLayout;
    dateTime->addWidget(dateEdit);
    dateTime->addWidget(timeEdit);
    grid->addLayout(dateTime, 0, 1);
    grid->addWidget(new QLabel("Length of Simulation:"), 1, 0);
    grid->addWidget(leSimulationLength, 1, 1);
    grid->addWidget(new QLabel("   Time Unit:"), 1, 2);
    grid->addWidget(cbTimeUnit, 1, 3);
    grid->addWidget(new QLabel("Number of Stress Periods:"), 2, 0);
    grid->addWidget(sbNumberStressPeriods, 2, 1);
    grid->addWidget(new QLabel("   Stress Period Length Multiplier:"), 2, 2);
    grid->addWidget(dsbStressPeriodMultiplier, 2, 3);
    grid->addWidget(new QLabel("Number of Time Steps:"), 3, 0);
    grid->addWidget(sbNumberTimeSteps, 3, 1);
    grid->addWidget(new QLabel("   Time Step Length Multiplier:"), 3, 2);
    grid->addWidget(dsbTimeStepMultiplier, 3, 3);
    pageLayout->addWidget(group);
    pageLayout->addStretch();
    return page;
}

QWidget* NewModelDialog::buildGridTab()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* group = new QGroupBox("Spatial Discretization", page);
    auto* grid = new QGridLayout(group);

    cbLengthUnit = new QComboBox(group);
    cbLengthUnit->setObjectName("cbLengthUnit");
    // As with the time units, the index is the stored code: Foot 0, Meter 1, Centimeter 2.
    // Fit_Clicked counts on Meter being 1.
    cbLengthUnit->addItems({"Foot", "Meter", "Centimeter"});
    cbLengthUnit->setToolTip("This is the length unit of all model data values \nthat involve length.");
    sbNumberOfColumns = spinBox(group, "sbNumberOfColumns", 1, 5000, 30);
    // The lower bound is the smallest positive number that four decimals can show, so a width
    // cannot be set to zero.
    dsbModelWidthColumns = doubleSpinBox(group, "dsbModelWidthColumns", 0.0001, 1e9, 1000);
    sbNumberOfRows = spinBox(group, "sbNumberOfRows", 1, 5000, 30);
    dsbModelWidthRows = doubleSpinBox(group, "dsbModelWidthRows", 0.0001, 1e9, 1000);
    sbNumberOfLayers = spinBox(group, "sbNumberOfLayers", 1, 999, 1);
    dsbModelWidthLayers = doubleSpinBox(group, "dsbModelWidthLayers", 1, 1e9, 200);
    dsbModelTopElevation = doubleSpinBox(group, "dsbModelTopElevation", -1e9, 1e9, 0);
    dsbModelTopElevation->setToolTip(
        "<html><head/><body><p>This value will also be used as the starting hydraulic head.</p></body></html>");

    grid->addWidget(new QLabel("Length Unit:"), 0, 0);
    grid->addWidget(cbLengthUnit, 0, 1);
    grid->addWidget(new QLabel("Number of Columns:"), 1, 0);
    grid->addWidget(sbNumberOfColumns, 1, 1);
    grid->addWidget(new QLabel("   Total Width of Columns:"), 1, 2);
    grid->addWidget(dsbModelWidthColumns, 1, 3);
    grid->addWidget(new QLabel("Number of Rows:"), 2, 0);
    grid->addWidget(sbNumberOfRows, 2, 1);
    grid->addWidget(new QLabel("   Total Width of Rows:"), 2, 2);
    grid->addWidget(dsbModelWidthRows, 2, 3);
    grid->addWidget(new QLabel("Number of Layers:"), 3, 0);
    grid->addWidget(sbNumberOfLayers, 3, 1);
    grid->addWidget(new QLabel("   Total Thickness of Layers:"), 3, 2);
    grid->addWidget(dsbModelWidthLayers, 3, 3);
    grid->addWidget(new QLabel("Top Elevation of the Model Grid:"), 4, 0);
    grid->addWidget(dsbModelTopElevation, 4, 1);
    pageLayout->addWidget(group);
    pageLayout->addWidget(buildGeoreferenceGroup());
    pageLayout->addStretch();
    return page;
}

// Builds one page for each georeferencing method and stacks them, so the fields of both exist at
// all times and keep their texts while the other page is shown. The group has no parent until
// buildGridTab adds it to its layout.
QWidget* NewModelDialog::buildGeoreferenceGroup()
{
    auto* group = new QGroupBox("Georeference");
    auto* layout = new QVBoxLayout(group);

    auto* methodRow = new QHBoxLayout;
    methodRow->addWidget(new QLabel("Georeferencing Method:"));
    cbGeoreferecingMethod = new QComboBox(group);
    cbGeoreferecingMethod->setObjectName("cbGeoreferecingMethod");
    cbGeoreferecingMethod->setToolTip("This determines what information will be used to \ngeoreference the model grid.");
    // The index does double duty: it is the method code read from the model and the page number in
    // the stacked widget. The pages must therefore be added in this same order, corner and
    // rotation first, four corners second.
    cbGeoreferecingMethod->addItems({"Lower-left Grid Corner and Rotation", "Four Grid Corners"});
    methodRow->addWidget(cbGeoreferecingMethod);
    methodRow->addStretch();
    pbLoad = new QPushButton("Load", group);
    pbLoad->setObjectName("pbLoad");
    pbLoad->setToolTip("Load georeferencing data");
    pbFit = new QPushButton("Fit to Current View", group);
    pbFit->setObjectName("pbFit");
    pbFit->setToolTip("Fit the model to the current view by updating the width and \ngeorefernce data while "
                      "preserving the vertical discretization \ndata and the number of rows and columns. ");
    methodRow->addWidget(pbLoad);
    methodRow->addWidget(pbFit);
    layout->addLayout(methodRow);

    stackedWidget = new QStackedWidget(group);
    stackedWidget->setObjectName("stackedWidget");
    stackedWidget->setFrameShape(QFrame::NoFrame);
    auto* page0 = new QWidget;
    page0->setObjectName("geographic");
    auto* grid0 = new QGridLayout(page0);
    const QString lowerLeftTip = "Coordinate of the lower-left corner of the grid. \nDefault to the center of the view.";
    leAzimuth = lineEdit(page0, "leAzimuth", QString(),
        "The angle in degrees measured clockwise from a meridian (or Y-Axis) \nto the axis along the model's row direction.");
    leLongitude = lineEdit(page0, "leLongitude", QString(), lowerLeftTip);
    leLatitude = lineEdit(page0, "leLatitude", QString(), lowerLeftTip);
    m_labelX = new QLabel("Longitude:");
    m_labelY = new QLabel("   Latitude:");
    grid0->addWidget(new QLabel("Grid Azimuth:"), 0, 0);
    grid0->addWidget(leAzimuth, 0, 1);
    grid0->addWidget(m_labelX, 1, 0);
    grid0->addWidget(leLongitude, 1, 1);
    grid0->addWidget(m_labelY, 1, 2);
    grid0->addWidget(leLatitude, 1, 3);
    stackedWidget->addWidget(page0);

    auto* page1 = new QWidget;
    page1->setObjectName("gridcorners");
    auto* grid1 = new QGridLayout(page1);
    // Columns 0 and 3 hold the corner names, so the headings stand over columns 1 and 2 for the
    // left corners and 4 and 5 for the right ones. An even i gives Longitude, an odd one Latitude.
    const int headingColumns[] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        auto* heading = new QLabel(i % 2 == 0 ? "Longitude" : "Latitude");
        m_cornerHeadings << heading;
        grid1->addWidget(heading, 0, headingColumns[i]);
    }
    // One row of the corner table. It holds the addresses of the member pointers rather than the
    // pointers themselves, because the line edits do not exist yet and the loop below stores them
    // through these addresses.
    struct Corner {
        const char* label;
        const char* name;
        QLineEdit** longitude;
        QLineEdit** latitude;
        int row;
        int column;
    };
    // The column is that of the corner name; its longitude and latitude follow one and two columns
    // to the right. Upper-right starts at 3, so its fields land in columns 4 and 5 of row 1.
    const Corner corners[] = {{"Upper-Left:", "UL", &leLongitudeUL, &leLatitudeUL, 1, 0},
                              {"   Upper-Right:", "UR", &leLongitudeUR, &leLatitudeUR, 1, 3},
                              {"Lower-Left:", "LL", &leLongitudeLL, &leLatitudeLL, 2, 0},
                              {"   Lower-Right:", "LR", &leLongitudeLR, &leLatitudeLR, 2, 3}};
    const QMap<QString, QString> cornerNames = {
        {"UL", "upper-left"}, {"UR", "upper-right"}, {"LL", "lower-left"}, {"LR", "lower-right"}};
    for (const Corner& corner : corners) {
        const QString tip = QString("Coordinate of the %1 corner of the grid.").arg(cornerNames[corner.name]);
        *corner.longitude = lineEdit(page1, qPrintable(QString("leLongitude") + corner.name), "0", tip);
        *corner.latitude = lineEdit(page1, qPrintable(QString("leLatitude") + corner.name), "0", tip);
        grid1->addWidget(new QLabel(corner.label), corner.row, corner.column);
        grid1->addWidget(*corner.longitude, corner.row, corner.column + 1);
        grid1->addWidget(*corner.latitude, corner.row, corner.column + 2);
    }
    stackedWidget->addWidget(page1);
    layout->addWidget(stackedWidget);
    return group;
}

// Creates the fourteen default-value fields from a table and stores each in m_defaults under its
// Field value, the index by which the rest of the dialog reads and writes them.
QWidget* NewModelDialog::buildDefaultValuesTab()
{
    using V = NewModelValues;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    cbAutoUpdate = new QCheckBox("Auto Update Default Values when Time Unit or Length Unit Changed", page);
    cbAutoUpdate->setObjectName("cbAutoUpdate");
    // Conversion is on unless the person switches it off. UnitChanged reads this box at each unit
    // change; the box itself triggers nothing here.
    cbAutoUpdate->setChecked(true);
    layout->addWidget(cbAutoUpdate);

    struct Line {
        V::Field field;
        const char* name;
        const char* label;
    };
    // The rows appear in the form in this order, while the field value decides the slot in
    // m_defaults. A field added to NewModelValues needs a row here, because other loops use each
    // slot up to FieldCount without testing it for null.
    const Line lines[] = {
        {V::HK, "leHK", "Horizontal Hydraulic Conductivity HK [L T<sup>-1</sup>]:"},
        {V::T, "leT", "Transmissivity T [L<sup>2</sup> T<sup>-1</sup>]:"},
        {V::VK, "leVK", "Vertical Hydraulic Conductivity VK [L T<sup>-1</sup>]:"},
        {V::VCONT, "leVCONT", "Vertical Leakance VCONT [T<sup>-1</sup>]:"},
        {V::HANI, "leHANI", "Horizontal Anisotropy HANI [ - ]:"},
        {V::VANI, "leVANI", "Vertical Anisotropy VANI [ - ]:"},
        {V::Ss, "leSs", "Specific Storage Ss [L<sup>-1</sup>]:"},
        {V::S, "leS", "Storage Coefficient S [ - ]:"},
        {V::Sy, "leSy", "Specific Yield Sy [ - ]:"},
        {V::Ne, "leNe", "Effective Porosity ne [ - ]:"},
        {V::BD, "leBD", "Bulk Density BD [M L<sup>-3</sup>]:"},
        {V::R, "leR", "Retardation Factor R [ - ]:"},
        {V::HNOFLOW, "leHNOFLOW", "HNOFLOW [L]:"},
        {V::HDRY, "leHDRY", "HDRY [L]:"},
    };
    // The two -1e20 arguments only fill the HNOFLOW and HDRY fields for now; initialize replaces
    // both texts with the values of the model's run settings.
    const V::Texts initial = V::initialTexts(-1e20, -1e20);
    auto* form = new QFormLayout;
    for (const Line& line : lines) {
        auto* label = new QLabel(line.label, page);
        auto* edit = lineEdit(page, line.name, initial[line.field]);
        if (line.field == V::HNOFLOW || line.field == V::HDRY) {
            const QString tip = line.field == V::HNOFLOW
                ? "Value of hydraulic head to be assigned to no-flow cells."
                : "Value of hydraulic head to be assigned to cells that went dry during a simulation.";
            label->setToolTip(tip);
            edit->setToolTip(tip);
        }
        m_defaults[line.field] = edit;
        form->addRow(label, edit);
    }
    layout->addLayout(form);
    auto* note = new QLabel(
        "* All values must be expressed in the units consistent with the selected Time Unit and Length Unit in "
        "the Time and Grid tabs, except Bulk Density that is used by MT3D-USGS for calculating the Retardation "
        "Factor [R = 1 + BD * Kd / ne]. The units of Bulk Density and the Distribution coefficient [Kd] should be "
        "consistent.",
        page);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}

// Puts range filters on the azimuth and on the coordinates of both pages. The same filters give
// coordinatesAccepted its limits, so a range is changed here and nowhere else. The validators
// belong to the dialog, as a line edit does not own its validator.
void NewModelDialog::attachCoordinateFilters()
{
    auto* azimuth = new QDoubleValidator(0, 360, 100, this);
    // Standard notation turns away an exponent, so 1e2 cannot be entered as an angle although 100
    // lies within the range.
    azimuth->setNotation(QDoubleValidator::StandardNotation);
    leAzimuth->setValidator(azimuth);
    QDoubleValidator* latitude = nullptr;
    QDoubleValidator* longitude = nullptr;
    if (m_geographic) {
        latitude = new QDoubleValidator(-85, 85, 100, this);
        latitude->setNotation(QDoubleValidator::StandardNotation);
        longitude = new QDoubleValidator(-180, 180, 100, this);
        longitude->setNotation(QDoubleValidator::StandardNotation);
    } else {
        // Both axes share one validator without geographic coordinates. It keeps Qt's default
        // scientific notation, so a large coordinate may be entered with an exponent.
        latitude = longitude = new QDoubleValidator(-1e20, 1e20, 1000, this);
    }
    for (QLineEdit* edit : {leLatitude, leLatitudeUL, leLatitudeUR, leLatitudeLL, leLatitudeLR})
        edit->setValidator(latitude);
    for (QLineEdit* edit : {leLongitude, leLongitudeUL, leLongitudeUR, leLongitudeLL, leLongitudeLR})
        edit->setValidator(longitude);
}

// Fills the dialog from the model and then makes the connections. Call it once for a dialog, as a
// second call would connect the selectors again, and set the map view beforehand if the corner is
// to start from the view. A null model leaves the dialog as built and unconnected.
void NewModelDialog::initialize(ZModflowData* pData)
{
    if (!pData)
        return;
    attachCoordinateFilters();
    leAzimuth->setText(fixed6(pData->GridAzimuth));
    cbTimeUnit->setCurrentIndex(pData->timeUnit);
    cbLengthUnit->setCurrentIndex(pData->lengthUnit);
    // These two remember the units in which the shown values are expressed. UnitChanged converts
    // from them, so they have to agree with the selectors before the first change arrives.
    m_timeUnit = pData->timeUnit;
    m_lengthUnit = pData->lengthUnit;
    const NewModelValues::Texts initial = NewModelValues::initialTexts(pData->runSettings().HNOFLOW, pData->runSettings().HDRY);
    m_defaults[NewModelValues::HNOFLOW]->setText(initial[NewModelValues::HNOFLOW]);
    m_defaults[NewModelValues::HDRY]->setText(initial[NewModelValues::HDRY]);

    // The corner stays at 0, 0 without geographic coordinates, without a map view or when the view
    // reports no extent. Otherwise it is the middle of the view: an extent from 100 to 300 in x
    // gives 200, which is then turned into a longitude.
    ZPoint2D lowerLeft(0, 0);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (m_geographic && m_mapView && m_mapView->getViewExtent(xmin, ymin, xmax, ymax, true, true, 0))
        lowerLeft = toGeodetic(ZPoint2D((xmin + xmax) / 2, (ymin + ymax) / 2));
    leLatitude->setText(fixed6(lowerLeft.y));
    leLongitude->setText(fixed6(lowerLeft.x));
    for (QLineEdit* edit : {leLongitudeUL, leLatitudeUL, leLongitudeUR, leLatitudeUR, leLongitudeLL, leLatitudeLL,
                            leLongitudeLR, leLatitudeLR})
        edit->setText("0");

    cbGeoreferecingMethod->setCurrentIndex(pData->GeoreferencingMethod);
    // The method selector is not connected yet, so the matching page has to be shown by hand.
    stackedWidget->setCurrentIndex(cbGeoreferecingMethod->currentIndex());
    cbPrimaryFlowPackage->setCurrentIndex(pData->runSettings().PrimaryFlowPackage);
    dateEdit->setDate(QDate::currentDate());

    // Connecting after the indexes are set keeps the loading of the model's units from counting as
    // a unit change, which would convert the values and put up a note.
    connect(cbTimeUnit, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &NewModelDialog::UnitChanged);
    connect(cbLengthUnit, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &NewModelDialog::UnitChanged);
    connect(cbGeoreferecingMethod, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewModelDialog::GeoreferencingMethodChanged);
}

// Takes a snapshot of the texts, not numbers, so that UnitChanged can compare before and after
// exactly and an unfinished entry is carried along as typed.
NewModelValues::Texts NewModelDialog::defaultTexts() const
{
    NewModelValues::Texts texts;
    for (int field = 0; field < NewModelValues::FieldCount; ++field)
        texts[field] = m_defaults[field]->text();
    return texts;
}

// The tab is switched before the message so that the field is visible behind it, and the focus is
// set afterwards because a widget on a hidden tab cannot take it. A negative tab leaves the
// current one in front.
void NewModelDialog::warn(const QString& text, QWidget* field, int tab)
{
    if (tab >= 0)
        tabWidget->setCurrentIndex(tab);
    showMessageBox(text, this);
    field->setFocus();
}

// Leaves its verdict in m_accepted, which stays false on each early return. The checks run in turn
// and stop at the first objection, so one message appears per attempt, with its field focused.
void NewModelDialog::DefaultValueChanged()
{
    m_accepted = false;
    const QString lengthProblem = NewModelValues::checkSimulationLength(leSimulationLength->text());
    if (!lengthProblem.isEmpty()) {
        warn(lengthProblem, leSimulationLength, TimeTab);
        return;
    }
    if (!numberFieldsAccepted() || !coordinatesAccepted())
        return;
    QString message;
    // A negative result means that no default value was objected to; otherwise the result is the
    // index of the offending field, and message holds the reason.
    const int field = NewModelValues::firstInvalidDefault(defaultTexts(), &message);
    if (field >= 0) {
        warn(message, m_defaults[field], DefaultValuesTab);
        return;
    }
    m_accepted = true;
}

// The problem texts are gathered for the whole table first, then the first one that is not empty
// is reported. The rows follow the tab order, so time entries are named before grid entries.
bool NewModelDialog::numberFieldsAccepted()
{
    struct Field {
        QString problem;
        QWidget* box;
        int tab;
    };
    const Field fields[] = {
        {sbNumberStressPeriods->problem("Number of Stress Periods"), sbNumberStressPeriods, TimeTab},
        {dsbStressPeriodMultiplier->problem("Stress Period Length Multiplier"), dsbStressPeriodMultiplier, TimeTab},
        {sbNumberTimeSteps->problem("Number of Time Steps"), sbNumberTimeSteps, TimeTab},
        {dsbTimeStepMultiplier->problem("Time Step Length Multiplier"), dsbTimeStepMultiplier, TimeTab},
        {sbNumberOfColumns->problem("Number of Columns"), sbNumberOfColumns, GridTab},
        {dsbModelWidthColumns->problem("Total Width of Columns"), dsbModelWidthColumns, GridTab},
        {sbNumberOfRows->problem("Number of Rows"), sbNumberOfRows, GridTab},
        {dsbModelWidthRows->problem("Total Width of Rows"), dsbModelWidthRows, GridTab},
        {sbNumberOfLayers->problem("Number of Layers"), sbNumberOfLayers, GridTab},
        {dsbModelWidthLayers->problem("Total Thickness of Layers"), dsbModelWidthLayers, GridTab},
        {dsbModelTopElevation->problem("Top Elevation of the Model Grid"), dsbModelTopElevation, GridTab},
    };
    for (const Field& field : fields) {
        if (!field.problem.isEmpty()) {
            warn(field.problem, field.box, field.tab);
            return false;
        }
    }
    // Each count can be within its own range while the grid as a whole is far too large: 999
    // layers of 5000 by 5000 cells are about 25 billion. The product is therefore judged
    // separately, against the physical memory, after the single fields have passed.
    const QString tooMany =
        GridCellLimit::refusal(sbNumberOfLayers->value(), sbNumberOfRows->value(), sbNumberOfColumns->value(),
                               GridCellLimit::physicalMemory());
    if (!tooMany.isEmpty()) {
        warn(tooMany, sbNumberOfLayers, GridTab);
        return false;
    }
    return true;
}

// The fields of the shown georeference page must hold what their filters accept: a field left
// empty or with a lone sign or point would otherwise be read as 0.
bool NewModelDialog::coordinatesAccepted()
{
    const QString x = m_geographic ? "Longitude" : "X";
    const QString y = m_geographic ? "Latitude" : "Y";
    QList<QPair<QLineEdit*, QString>> fields;
    // Only the page in use is checked, so a leftover entry on the other page cannot keep the
    // dialog from closing.
    if (cbGeoreferecingMethod->currentIndex() == 0)
        fields = {{leAzimuth, "Grid Azimuth"}, {leLongitude, x}, {leLatitude, y}};
    else
        fields = {{leLongitudeUL, "Upper-Left " + x}, {leLatitudeUL, "Upper-Left " + y},
                  {leLongitudeUR, "Upper-Right " + x}, {leLatitudeUR, "Upper-Right " + y},
                  {leLongitudeLL, "Lower-Left " + x}, {leLatitudeLL, "Lower-Left " + y},
                  {leLongitudeLR, "Lower-Right " + x}, {leLatitudeLR, "Lower-Right " + y}};
    for (const auto& [edit, label] : fields) {
        const auto* validator = qobject_cast<const QDoubleValidator*>(edit->validator());
        // validate takes its text by reference and may alter it, so it works on a copy and the
        // field keeps what was typed.
        QString text = edit->text();
        int position = 0;
        // Anything short of Acceptable is refused, including the intermediate states that a
        // validator tolerates during typing: an empty text, a lone minus or a latitude of 95. A
        // field without a validator is passed over.
        if (!validator || validator->validate(text, position) == QValidator::Acceptable)
            continue;
        warn(rangeMessage(label, validator->bottom(), validator->top()), edit, GridTab);
        return false;
    }
    return true;
}

void NewModelDialog::OK_Clicked()
{
    DefaultValueChanged();
    if (m_accepted)
        accept();
}

// Pairs the boxes that hold lengths with the names used for them in the note.
// clearConversionNoteOnTyping and scaleGridGeometry both draw on this list, which keeps their keys
// the same.
QList<std::pair<QDoubleSpinBox*, const char*>> NewModelDialog::gridGeometryBoxes() const
{
    return {{dsbModelWidthColumns, "Total Width of Columns"},
            {dsbModelWidthRows, "Total Width of Rows"},
            {dsbModelWidthLayers, "Total Thickness of Layers"},
            {dsbModelTopElevation, "Top Elevation of the Model Grid"}};
}

// Multiplies each length by the factor and notes the ones that changed. A width of 1000 with a
// factor of 0.3048 becomes 304.8 and is noted, while a top elevation of 0 stays 0 and is not.
void NewModelDialog::scaleGridGeometry(double factor, int fromLength, int toLength, UnitConversionNote& note)
{
    for (const auto& [box, name] : gridGeometryBoxes()) {
        const double before = box->value();
        box->setValue(before * factor);
        // The value is read back from the box, since the box rounds to four decimals and keeps to
        // its range; the note then tells what the field really holds.
        if (box->value() != before)
            note.add({name, QString::number(before, 'g', 12), lengthUnitName(fromLength),
                      QString::number(box->value(), 'g', 12), lengthUnitName(toLength)});
    }
}

// Converts the values beyond the default ones; ModflowModelSetup overrides it with an empty body
// so that values read from a file stay as read. Grid lengths are scaled only in a geographic
// project; otherwise a new length unit leaves their numbers alone.
void NewModelDialog::convertOwnFields(int fromTime, int toTime, int fromLength, int toLength, UnitConversionNote& note)
{
    if (toTime != fromTime) {
        const double f = timeUnitFactor(fromTime, toTime);
        const QString before = leSimulationLength->text();
        // A factor of 0 or -1 is not applied, so the text stays as it is; the grid lengths below
        // follow the same rule.
        if (f != 0.0 && f != -1.0) {
            leSimulationLength->setText(NewModelValues::scaled(before, f));
            if (leSimulationLength->text() != before)
                note.add({"Length of Simulation", before, timeUnitName(fromTime), leSimulationLength->text(),
                          timeUnitName(toTime)});
        }
    }
    if (toLength != fromLength && m_geographic) {
        const double g = lengthUnitFactor(fromLength, toLength);
        if (g != 0.0 && g != -1.0)
            scaleGridGeometry(g, fromLength, toLength, note);
    }
}

// With auto update on, the values are re-expressed in the new units and the note says which
// ones changed, from what to what; with it off nothing is converted and the remembered units
// stay, so that a later pass converts from them.
void NewModelDialog::UnitChanged()
{
    // A single change starts a new note. While setUnitsTogether is at work the flag is set, and
    // the entries of its two changes collect in one note.
    if (!m_mergeNote)
        m_note.clear();
    if (cbAutoUpdate->isChecked()) {
        const int time = cbTimeUnit->currentIndex();
        const int length = cbLengthUnit->currentIndex();
        // The remembered units are the source for both conversions and for the units quoted in the
        // note, so they may be replaced only after these steps are done.
        convertOwnFields(m_timeUnit, time, m_lengthUnit, length, m_note);
        const NewModelValues::Texts before = defaultTexts();
        NewModelValues::Texts after = before;
        NewModelValues::convertDefaults(after, m_timeUnit, time, m_lengthUnit, length);
        for (int i = 0; i < NewModelValues::FieldCount; ++i) {
            const auto field = NewModelValues::Field(i);
            m_defaults[field]->setText(after[field]);
            if (after[field] != before[field])
                m_note.add({NewModelValues::nameOf(field), before[field],
                            NewModelValues::unitOf(field, m_timeUnit, m_lengthUnit), after[field],
                            NewModelValues::unitOf(field, time, length)});
        }
        if (time != m_timeUnit)
            m_note.addTarget(timeUnitName(time));
        if (length != m_lengthUnit)
            m_note.addTarget(lengthUnitName(length));
        // From here on the values count as expressed in the new units. With auto update off this
        // is skipped: after Day to Hour without conversion, a later change to Minute with it on
        // converts from Day to Minute.
        m_timeUnit = time;
        m_lengthUnit = length;
    }
    showConversionNote();
}

// Changes both selectors as one step with one note. Each index that really changes runs
// UnitChanged through its signal; an index that is already set sends none, which is why the note
// is cleared and shown here as well.
void NewModelDialog::setUnitsTogether(int timeUnit, int lengthUnit)
{
    m_note.clear();
    {
        // The rollback restores the flag at the end of the block, even on an early exit, so the
        // next change made by hand starts a fresh note again.
        const QScopedValueRollback<bool> merge(m_mergeNote, true);
        cbTimeUnit->setCurrentIndex(timeUnit);
        cbLengthUnit->setCurrentIndex(lengthUnit);
    }
    showConversionNote();
}

// Takes position, azimuth and horizontal widths from the current map view and switches to the
// four-corner method. Layers, thickness, elevation and the numbers of rows and columns are left
// alone. Without a map view nothing happens.
void NewModelDialog::Fit_Clicked()
{
    if (!m_mapView)
        return;
    // The widths measured here replace any the note speaks of.
    m_note.clear();
    showConversionNote();
    cbGeoreferecingMethod->setCurrentIndex(1);
    stackedWidget->setCurrentIndex(1);
    // Lower-left, upper-left, upper-right, lower-right.
    QList<ZPoint2D> view = m_mapView->getViewPolygon();
    // Four corners are needed for the indexes used below. With fewer, the method has already been
    // switched, but coordinates and widths keep their values.
    if (view.size() < 4)
        return;
    // The azimuth is that of the row direction, clockwise from north, so a view that is not
    // rotated gives 90: its rows run due east.
    leAzimuth->setText(fixed6(m_mapView->rotation().angle() + 90.0));
    if (m_geographic)
        for (ZPoint2D& corner : view)
            corner = toGeodetic(corner);
    // The pairs stand in the order of the view polygon, so index i means the same corner in both
    // lists; here lower-left is 0 and lower-right 3.
    const QList<QPair<QLineEdit*, QLineEdit*>> fields = {
        {leLongitudeLL, leLatitudeLL}, {leLongitudeUL, leLatitudeUL}, {leLongitudeUR, leLatitudeUR},
        {leLongitudeLR, leLatitudeLR}};
    for (int i = 0; i < 4; ++i) {
        fields[i].first->setText(fixed6(view[i].x));
        fields[i].second->setText(fixed6(view[i].y));
    }
    // The lower-left corner also goes to the other page, so that switching the method back finds
    // the same place together with the new azimuth.
    leLongitude->setText(fixed6(view[0].x));
    leLatitude->setText(fixed6(view[0].y));
    if (!m_geographic) {
        // Map coordinates are used as lengths directly, with no unit factor. Corners at x 100 and
        // 400 give a column width of 300, and the absolute value makes the direction of the axis
        // irrelevant.
        dsbModelWidthColumns->setValue(std::fabs(view[3].x - view[0].x));
        dsbModelWidthRows->setValue(std::fabs(view[1].y - view[0].y));
        return;
    }
    // The corners are read back from the fields, so the widths belong to the six-decimal
    // coordinates that the person sees and finalize stores.
    const ZPoint2D ll = pointOf(leLongitudeLL, leLatitudeLL);
    const ZPoint2D ul = pointOf(leLongitudeUL, leLatitudeUL);
    const ZPoint2D lr = pointOf(leLongitudeLR, leLatitudeLR);
    // Index 1 is Meter, the unit of the measured distances; the factor leads to the selected unit.
    // With Foot selected, 300 m become about 984.25.
    const double toUnit = lengthUnitFactor(1, cbLengthUnit->currentIndex());
    // The total width of the columns is measured along the lower edge and that of the rows along
    // the left edge. The distance function takes latitude before longitude, the reverse of the x
    // and y order in the points.
    dsbModelWidthColumns->setValue(greatCircleDistance(ll.y, ll.x, lr.y, lr.x) * toUnit);
    dsbModelWidthRows->setValue(greatCircleDistance(ll.y, ll.x, ul.y, ul.x) * toUnit);
}

// Switches the page only. Coordinates are not carried over from one method to the other, so each
// page shows what was last put into it.
void NewModelDialog::GeoreferencingMethodChanged()
{
    stackedWidget->setCurrentIndex(cbGeoreferecingMethod->currentIndex());
}

QString NewModelDialog::openFileName()
{
    return GeoreferenceFields::askFileToOpen(this, m_settingsFile);
}

// An empty name, as after a cancelled file dialog, or a failed load ends here without touching the
// page. After a successful load the page is set to match the method that is now selected.
void NewModelDialog::LoadClicked()
{
    const QString name = openFileName();
    if (!name.isEmpty() && georeferenceFields().load(name, this, m_geographic))
        stackedWidget->setCurrentIndex(cbGeoreferecingMethod->currentIndex());
}

// Bundles pointers to the live widgets, so loading and writing through the result acts on the
// dialog itself. The values are matched by position, longitude before latitude and the corners as
// UL, UR, LL, LR; swapping two would still compile.
GeoreferenceFields NewModelDialog::georeferenceFields() const
{
    return {cbGeoreferecingMethod, leAzimuth, leLongitude, leLatitude, leLongitudeUL, leLatitudeUL,
            leLongitudeUR, leLatitudeUR, leLongitudeLL, leLatitudeLL, leLongitudeLR, leLatitudeLR};
}

void NewModelDialog::finalize(ZModflowData* pData)
{
    if (!pData)
        return;
    pData->runSettings().PrimaryFlowPackage = cbPrimaryFlowPackage->currentIndex();
    pData->timeUnit = cbTimeUnit->currentIndex();
    pData->m_startDateTime = QDateTime(dateEdit->date(), timeEdit->time());

    // A model without a discretization still receives its units, start time, georeference and
    // default values; only the time and grid figures are skipped, here and in the second block.
    ZModflowDiscretization* dis = pData->grid().discretization;
    if (dis) {
        dis->newSimulationLength = leSimulationLength->text().toDouble();
        dis->NPER = sbNumberStressPeriods->value();
        dis->newPeriodLengthMultiplier = dsbStressPeriodMultiplier->value();
        dis->newTimeStepsPerPeriod = sbNumberTimeSteps->value();
        dis->newTimeStepMultiplier = dsbTimeStepMultiplier->value();
    }

    georeferenceFields().writeTo(*pData, m_geographic);
    pData->lengthUnit = cbLengthUnit->currentIndex();
    if (dis) {
        dis->newTotalThickness = dsbModelWidthLayers->value();
        dis->NROW = sbNumberOfRows->value();
        dis->NCOL = sbNumberOfColumns->value();
        dis->NLAY = sbNumberOfLayers->value();
        dis->newTotalWidthOfRows = dsbModelWidthRows->value();
        dis->newTotalWidthOfColumns = dsbModelWidthColumns->value();
        dis->newTopElevation = dsbModelTopElevation->value();
    }

    // The values are fetched through a callback that reads the field at the moment it is asked
    // for, so the stored numbers are those shown, already expressed in the units written above if
    // they were converted.
    NewModelValues::applyTo(
        *pData, [this](NewModelValues::Field field) { return m_defaults[field]->text().toDouble(); }, true);
}
