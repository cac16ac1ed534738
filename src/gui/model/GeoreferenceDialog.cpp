/*
 * Lets the user place a model grid on the map, either by its lower-left corner and azimuth or by
 * its four corners. The constructor builds the form, attaches validators that suit degrees or
 * plain map coordinates, fills in the model's values and only then connects the signals. OK runs
 * through accept, which checks the azimuth and the coordinates before finalize writes the fields
 * to the model and calls the apply callback. Saving and loading work on the text of the fields.
 * The index of the method box selects the page shown and the checks made.
 */
#include "gui/model/GeoreferenceDialog.h"

#include "core/tree/ZObjectData.h"
#include "core/geometry/Geodesy.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/geometry/PlaneGeometry.h"
#include "gui/widgets/XMenu.h"
#include "gui/model/GeoreferenceFields.h"
#include "core/model/GeoreferenceFile.h"
#include "core/model/ZFDModel.h"

#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Fixed notation keeps large map coordinates free of exponents: 1234567.5 becomes 1234567.500000.
// Digits beyond the sixth decimal are not shown; in degrees of latitude that last decimal is about
// 0.11 m.
QString fixed6(double value)
{
    return QString::number(value, 'f', 6);
}

ZPoint2D pointOf(const QLineEdit* x, const QLineEdit* y)
{
    return GeoreferenceFields::pointOf(x, y);
}

// LR and LL on one side of UL-UR, UR and LR on one side of UL-LL.
bool cornersInOrder(const ZPoint2D& ul, const ZPoint2D& ur, const ZPoint2D& lr, const ZPoint2D& ll)
{
    // Only agreement of sides counts, so rotated and mirrored grids pass. With UL (0,1), UR (1,1),
    // LR (1,0), LL (0,0) both tests agree. With LR and LL swapped the first still agrees, but UR
    // and LR then lie on opposite sides of the line UL-LL and the result is false.
    return isLeftTurn(ul, ur, lr) == isLeftTurn(ul, ur, ll) && isLeftTurn(ul, ll, ur) == isLeftTurn(ul, ll, lr);
}

// Points carry the longitude in x and the latitude in y, while the conversion takes the latitude
// first. It returns 0 on success.
bool toMercator(const ZPoint2D& lngLat, ZPoint2D& mercator)
{
    return geodeticToMercator(lngLat.y, lngLat.x, "WGE", &mercator.x, &mercator.y, "WGE") == 0;
}

// The message in accept spells this limit out as text, so the two have to change together.
const double kAzimuthLimit = 360.0;

}  // namespace

// Runs the dialog modally; a cancel skips finalize and drops what was typed.
bool GeoreferenceDialog::edit(ZFDModel& model, bool geographic, const Apply& apply, const QString& settingsFile)
{
    GeoreferenceDialog dialog(QApplication::activeWindow(), settingsFile, &model, geographic, apply);
    // CustomizeWindowHint switches the default title bar buttons off, so those wanted are listed
    // one by one; a close button is not among them.
    dialog.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (apply)
        apply();
    return true;
}

// Without a model the dialog falls back to plain coordinates, whatever the caller passed for
// geographic.
GeoreferenceDialog::GeoreferenceDialog(QWidget* parent, const QString& settingsFile, ZFDModel* model, bool geographic,
                                       Apply apply)
    : XDialog(parent, settingsFile), m_model(model), m_geographic(model && geographic), m_apply(std::move(apply))
{
    bool waitSet = setWaitCursor();
    m_SettingsGroup = "Dialogs/GeoreferenceDialog";
    buildForm();
    XDialog::restoreState();

    // The default notation of QDoubleValidator admits exponents, so 5e5 can be typed as a map
    // coordinate. The validators for degrees are set to standard notation and refuse them.
    m_coordinateValidator = new QDoubleValidator(-1e20, 1e20, 1000, this);
    m_latitudeValidator = new QDoubleValidator(-85, 85, 100, this);
    m_latitudeValidator->setNotation(QDoubleValidator::StandardNotation);
    m_longitudeValidator = new QDoubleValidator(-180, 180, 100, this);
    m_longitudeValidator->setNotation(QDoubleValidator::StandardNotation);
    m_azimuthValidator = new QDoubleValidator(-kAzimuthLimit, kAzimuthLimit, 100, this);
    m_azimuthValidator->setNotation(QDoubleValidator::StandardNotation);
    // buildForm labels the axes as longitude and latitude; plain coordinates get their own labels
    // here.
    if (!m_geographic)
        GeoreferenceFields::labelCartesianAxes(m_labelX, m_labelY, m_cornerHeadings);

    auto* menu = new XMenu(this);
    actionSave = menu->addAction("Save...");
    actionSave->setToolTip("Save georeferencing data");
    actionLoad = menu->addAction("Load...");
    actionLoad->setToolTip("Load georeferencing data");
    connect(actionSave, &QAction::triggered, this, &GeoreferenceDialog::SaveClicked);
    connect(actionLoad, &QAction::triggered, this, &GeoreferenceDialog::LoadClicked);
    pbMoreActions->setMenu(menu);
    // Enter accepts through the checks; it never opens the Save/Load menu.
    pbOK->setDefault(true);
    pbMoreActions->setAutoDefault(false);

    // Needs the line edits from buildForm and the validators created above.
    attachValidators();
    fillFromModel();

    // Connected after fillFromModel, so setting the stored method does not call the slot;
    // fillFromModel switches the page itself.
    connect(cbGeoreferecingMethod, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GeoreferenceDialog::GeoreferencingMethodChanged);
    connect(pbCancel, &QPushButton::clicked, this, &GeoreferenceDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &GeoreferenceDialog::accept);
    restoreWaitCursor(waitSet);
}

void GeoreferenceDialog::buildForm()
{
    setWindowTitle("Georeference");
    auto* layout = new QVBoxLayout(this);

    auto* methodRow = new QHBoxLayout;
    methodRow->addWidget(new QLabel("Georeferencing Method:", this));
    cbGeoreferecingMethod = new QComboBox(this);
    cbGeoreferecingMethod->setObjectName("cbGeoreferecingMethod");
    // The order of the entries has to match the order in which the pages are added to
    // stackedWidget, because the index is passed straight on: 0 is corner and rotation, 1 is four
    // corners.
    cbGeoreferecingMethod->addItems({"Lower-left Grid Corner and Rotation", "Four Grid Corners"});
    methodRow->addWidget(cbGeoreferecingMethod);
    methodRow->addStretch();
    layout->addLayout(methodRow);

    auto newEdit = [this](const char* name, const QString& toolTip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setToolTip(toolTip);
        return edit;
    };

    stackedWidget = new QStackedWidget(this);
    auto* page0 = new QWidget;
    page0->setObjectName("geographic");
    auto* grid0 = new QGridLayout(page0);
    grid0->addWidget(new QLabel("Coordinates of the Lower-left Grid Corner and Azimuth of the Grid:"), 0, 0, 1, 4);
    grid0->addWidget(new QLabel("Grid Azimuth:"), 1, 0);
    leAzimuth = newEdit("leAzimuth",
        "The angle in degrees measured clockwise from a meridian (or Y-Axis) \nto the axis along the model's row direction.");
    grid0->addWidget(leAzimuth, 1, 1);
    m_labelX = new QLabel("Longitude:");
    m_labelY = new QLabel("   Latitude:");
    leLongitude = newEdit("leLongitude", QString());
    leLatitude = newEdit("leLatitude", QString());
    grid0->addWidget(m_labelX, 2, 0);
    grid0->addWidget(leLongitude, 2, 1);
    grid0->addWidget(m_labelY, 2, 2);
    grid0->addWidget(leLatitude, 2, 3);
    stackedWidget->addWidget(page0);

    auto* page1 = new QWidget;
    page1->setObjectName("gridcorners");
    auto* grid1 = new QGridLayout(page1);
    grid1->addWidget(new QLabel("Coordinates of Grid Corners:"), 0, 0, 1, 6);
    // Columns 0 and 3 hold the corner names, so the headings go to 1, 2, 4 and 5, longitude and
    // latitude in turn.
    const int headingColumns[] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        auto* heading = new QLabel(i % 2 == 0 ? "Longitude" : "Latitude");
        m_cornerHeadings << heading;
        grid1->addWidget(heading, 1, headingColumns[i]);
    }
    const QString ul = "Coordinate of the upper-left corner of the grid.";
    const QString ur = "Coordinate of the upper-right corner of the grid.";
    const QString ll = "Coordinate of the lower-left corner of the grid.";
    const QString lr = "Coordinate of the lower-right corner of the grid.";
    leLongitudeUL = newEdit("leLongitudeUL", ul);
    leLatitudeUL = newEdit("leLatitudeUL", ul);
    leLongitudeUR = newEdit("leLongitudeUR", ur);
    leLatitudeUR = newEdit("leLatitudeUR", ur);
    leLongitudeLL = newEdit("leLongitudeLL", ll);
    leLatitudeLL = newEdit("leLatitudeLL", ll);
    leLongitudeLR = newEdit("leLongitudeLR", lr);
    leLatitudeLR = newEdit("leLatitudeLR", lr);
    grid1->addWidget(new QLabel("Upper-Left:"), 2, 0);
    grid1->addWidget(leLongitudeUL, 2, 1);
    grid1->addWidget(leLatitudeUL, 2, 2);
    grid1->addWidget(new QLabel("   Upper-Right:"), 2, 3);
    grid1->addWidget(leLongitudeUR, 2, 4);
    grid1->addWidget(leLatitudeUR, 2, 5);
    grid1->addWidget(new QLabel("Lower-Left:"), 3, 0);
    grid1->addWidget(leLongitudeLL, 3, 1);
    grid1->addWidget(leLatitudeLL, 3, 2);
    grid1->addWidget(new QLabel("   Lower-Right:"), 3, 3);
    grid1->addWidget(leLongitudeLR, 3, 4);
    grid1->addWidget(leLatitudeLR, 3, 5);
    stackedWidget->addWidget(page1);
    layout->addWidget(stackedWidget);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbMoreActions = new QPushButton("More Actions", this);
    pbOK = new QPushButton("&OK", this);
    pbCancel = new QPushButton("&Cancel", this);
    buttons->addWidget(pbMoreActions);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    layout->addLayout(buttons);
}

// Validators restrict typing but not text set by the program, and they let unfinished input such
// as a lone minus sign stand; accept therefore checks again.
void GeoreferenceDialog::attachValidators()
{
    const QList<QLineEdit*> longitudes = {leLongitude, leLongitudeUL, leLongitudeUR, leLongitudeLL, leLongitudeLR};
    const QList<QLineEdit*> latitudes = {leLatitude, leLatitudeUL, leLatitudeUR, leLatitudeLL, leLatitudeLR};
    for (QLineEdit* edit : longitudes)
        edit->setValidator(m_geographic ? m_longitudeValidator : m_coordinateValidator);
    for (QLineEdit* edit : latitudes)
        edit->setValidator(m_geographic ? m_latitudeValidator : m_coordinateValidator);
    // Garbage typed here would otherwise turn the grid to azimuth 0.
    leAzimuth->setValidator(m_azimuthValidator);
}

void GeoreferenceDialog::fillFromModel()
{
    if (!m_model)
        return;
    cbGeoreferecingMethod->setCurrentIndex(m_model->GeoreferencingMethod);
    // Set by hand because the box is not connected yet while the constructor runs.
    stackedWidget->setCurrentIndex(cbGeoreferecingMethod->currentIndex());
    leAzimuth->setText(fixed6(m_model->GridAzimuth));
    leLatitude->setText(fixed6(m_model->GridLatitude));
    leLongitude->setText(fixed6(m_model->GridLongitude));
    // The model lists its corners clockwise from the upper left: UL, UR, LR, LL. Another order
    // here would swap the lower corners on screen.
    const QList<QPair<QLineEdit*, QLineEdit*>> fields = {
        {leLongitudeUL, leLatitudeUL}, {leLongitudeUR, leLatitudeUR},
        {leLongitudeLR, leLatitudeLR}, {leLongitudeLL, leLatitudeLL}};
    // With fewer than four stored corners the remaining fields stay as they are.
    for (int i = 0; i < fields.size() && i < m_model->Corners.size(); ++i) {
        fields[i].first->setText(fixed6(m_model->Corners[i].x));
        fields[i].second->setText(fixed6(m_model->Corners[i].y));
    }
}

// Checks only the chosen method's coordinates: one corner has to be convertible, four corners have
// to be in order as well.
bool GeoreferenceDialog::ValidateCoordinates()
{
    const int method = cbGeoreferecingMethod->currentIndex();
    ZPoint2D ul = pointOf(leLongitudeUL, leLatitudeUL);
    ZPoint2D ur = pointOf(leLongitudeUR, leLatitudeUR);
    ZPoint2D lr = pointOf(leLongitudeLR, leLatitudeLR);
    ZPoint2D ll = pointOf(leLongitudeLL, leLatitudeLL);
    // Plain coordinates need no conversion, so a single corner passes as it is and four corners
    // are tested directly.
    if (!m_geographic)
        return method == 0 || cornersInOrder(ul, ur, lr, ll);
    if (method == 0) {
        ZPoint2D mercator;
        // The converted point is dropped; only the success of the conversion matters.
        return toMercator(pointOf(leLongitude, leLatitude), mercator);
    }
    // Converts the local copies in place, so the order is tested on projected points while the
    // fields keep their degrees.
    for (ZPoint2D* corner : {&ul, &ur, &lr, &ll})
        if (!toMercator(*corner, *corner))
            return false;
    return cornersInOrder(ul, ur, lr, ll);
}

bool GeoreferenceDialog::azimuthAcceptable() const
{
    // validate takes a modifiable string and position, hence the local copies. An empty field or a
    // lone minus sign is merely intermediate for the validator and is refused here.
    QString text = leAzimuth->text().trimmed();
    int position = 0;
    return m_azimuthValidator->validate(text, position) == QValidator::Acceptable;
}

// A failed check shows a message and returns with the dialog still open and the text kept. The
// azimuth is checked with either method, even while its page is hidden.
void GeoreferenceDialog::accept()
{
    if (!azimuthAcceptable()) {
        showMessageBox("The grid azimuth must be a number of degrees from -360 to 360.", this);
        return;
    }
    if (!ValidateCoordinates()) {
        showMessageBox("The specified coordinates are not correct.", this);
        return;
    }
    // Done before the dialog closes, so the model is already written when exec returns to edit.
    finalize(m_model);
    XDialog::accept();
}

// The callback comes after writeTo, so it sees the new values. Without a model neither happens.
void GeoreferenceDialog::finalize(ZFDModel* model)
{
    if (!model)
        return;
    fields().writeTo(*model, m_geographic);
    if (m_apply)
        m_apply();
}

// The order matters: longitude before latitude, and UL, UR, LL, LR, which differs from the
// clockwise order of the model's corners. The result points to the dialog's widgets and is built
// anew for each use.
GeoreferenceFields GeoreferenceDialog::fields() const
{
    return {cbGeoreferecingMethod, leAzimuth, leLongitude, leLatitude, leLongitudeUL, leLatitudeUL,
            leLongitudeUR, leLatitudeUR, leLongitudeLL, leLatitudeLL, leLongitudeLR, leLatitudeLR};
}

void GeoreferenceDialog::GeoreferencingMethodChanged(int index)
{
    stackedWidget->setCurrentIndex(index);
}

QString GeoreferenceDialog::saveFileName()
{
    return GeoreferenceFields::askFileToSave(this, settingsFilePath());
}

QString GeoreferenceDialog::openFileName()
{
    return GeoreferenceFields::askFileToOpen(this, settingsFilePath());
}

void GeoreferenceDialog::SaveClicked()
{
    const QString name = saveFileName();
    if (name.isEmpty())
        return;
    // Takes the text as typed, without the checks of accept. Each pair has the latitude first
    // here, the reverse of fields().
    GeoreferenceFile::Fields f;
    f.method = cbGeoreferecingMethod->currentIndex();
    f.azimuth = leAzimuth->text();
    f.origin = {leLatitude->text(), leLongitude->text()};
    f.upperLeft = {leLatitudeUL->text(), leLongitudeUL->text()};
    f.upperRight = {leLatitudeUR->text(), leLongitudeUR->text()};
    f.lowerLeft = {leLatitudeLL->text(), leLongitudeLL->text()};
    f.lowerRight = {leLatitudeLR->text(), leLongitudeLR->text()};
    GeoreferenceFields::saveFile(name, f, m_geographic, this, settingsFilePath());
}

// An empty name means that no file was chosen. The loader is handed the widgets and not the model.
void GeoreferenceDialog::LoadClicked()
{
    const QString name = openFileName();
    if (!name.isEmpty())
        fields().load(name, this, m_geographic);
}
