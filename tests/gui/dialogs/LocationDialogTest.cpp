/*
 * Works `LocationDialog` through its combos, fields and buttons, then compares the shown text with
 * the state kept in the map view's `locations` and in the model. The fixture supplies the
 * application data, a model with a small grid and a watcher whose recorded message texts the tests
 * read. What the dialog should start from is set before it is constructed. Projection index 0 is
 * longitude and latitude, 1 is Mercator and 2 is UTM.
 */
#include "gui/app/GAppData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/dialogs/LocationDialog.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "support/ModalWatcher.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;

// Sends real key events instead of calling `setText`, so the field's own input handling takes
// part. The old text is selected and deleted first, or the new characters would be added to it.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Chooses a combo item with the keyboard, which reports it as a person's choice (activated).
void chooseWithKeys(QComboBox* combo, int index)
{
    // Each key press moves one item, so the items in between are chosen too: going from 0 to 2
    // also converts to 1. The loop ends only at the wanted index, so use it only for switches the
    // dialog accepts.
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

class LocationDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 40 rows and 25 columns are the limits that the clamping test expects.
        dis->NROW = 40;
        dis->NCOL = 25;
        // With 0 the projection group is enabled; the Cartesian test sets 1 and finds it disabled.
        app.session().coordinateSystemId = 0;
    }

    // Opens the dialog on a remembered geographic location on WGS 1984.
    void rememberGeographic(double longitude, double latitude)
    {
        // Call this before building the dialog, which takes its starting values from here.
        // Longitude goes to X and latitude to Y.
        app.mapView().locations.findProjection = 0;
        app.mapView().locations.findX = longitude;
        app.mapView().locations.findY = latitude;
        app.mapView().locations.datum = 0;
    }

    GAppData app;
    ZModflowData model;
    // Must stay declared after `model`: members are initialised in declaration order, and this one
    // needs the model's package parts.
    ZModflowDiscretization* dis = new ZModflowDiscretization(model.packageParts());
    ModalWatcher watcher;
};

}  // namespace

TEST_F(LocationDialogTest, GeographicToUtmAndBackOnWgs84)
{
    rememberGeographic(-120.5, 38.25);
    LocationDialog dialog(nullptr, &model, &app.mapView(), app.settingsFilePath());
    dialog.show();
    EXPECT_EQ(dialog.leX->text(), "-120.500000");
    EXPECT_FALSE(dialog.UTMParametersGroup->isEnabled());
    EXPECT_FALSE(dialog.cbDatum->isEnabled());

    chooseWithKeys(dialog.cbProjection, 1);  // Mercator on the way
    EXPECT_EQ(dialog.labelX->text(), "X: ");
    chooseWithKeys(dialog.cbProjection, 2);
    // The zone follows from the longitude: (-120.5 + 180) / 6 is 9.92, so the point lies in the
    // tenth zone of six degrees.
    EXPECT_EQ(dialog.cbUTMZone->currentText(), "10");
    EXPECT_EQ(dialog.cbHemisphere->currentText(), "North");
    EXPECT_TRUE(dialog.UTMParametersGroup->isEnabled());
    EXPECT_TRUE(dialog.cbDatum->isEnabled());
    EXPECT_EQ(dialog.leX->text(), "718762.46");  // cs2cs EPSG:4326 to EPSG:32610
    EXPECT_EQ(dialog.leY->text(), "4236509.41");
    EXPECT_EQ(app.mapView().locations.findProjection, 2);
    // The remembered zone counts from zero, so zone 10 is kept as 9.
    EXPECT_EQ(app.mapView().locations.utmZone, 9);

    chooseWithKeys(dialog.cbProjection, 0);
    // The sixth decimal of a degree is about 0.11 m at the equator, much coarser than the
    // centimetres shown for UTM, so the round trip can give back the same text.
    EXPECT_EQ(dialog.leX->text(), "-120.500000");
    EXPECT_EQ(dialog.leY->text(), "38.250000");
    EXPECT_EQ(dialog.labelX->text(), "Longitude: ");
    EXPECT_FALSE(dialog.UTMParametersGroup->isEnabled());
    EXPECT_TRUE(watcher.texts().isEmpty());
}

TEST_F(LocationDialogTest, DatumChangeConvertsUtmNumbersAndUtmToMercatorResetsTheDatum)
{
    rememberGeographic(-120.5, 38.25);
    LocationDialog dialog(nullptr, &model, &app.mapView(), app.settingsFilePath());
    dialog.show();
    chooseWithKeys(dialog.cbProjection, 2);
    // The keys pass through index 1, so the numbers are converted twice, which the tolerance of
    // 0.02 below allows for.
    chooseWithKeys(dialog.cbDatum, 2);  // North American 1927, by way of 1983
    // EPSG transformation 1173, then cs2cs to EPSG:26710; the fields hold centimetres only.
    EXPECT_NEAR(dialog.leX->text().toDouble(), 718855.773, 0.02);
    EXPECT_NEAR(dialog.leY->text().toDouble(), 4236315.702, 0.02);
    EXPECT_EQ(app.mapView().locations.datum, 2);

    // The map point is taken on the selected datum.
    bool ok = false;
    // The result is a Mercator point on WGS 1984, although the fields hold UTM numbers on another
    // datum. It must therefore match the location the test started from.
    const ZPoint2D point = dialog.getLocation(&ok);
    ASSERT_TRUE(ok);
    double x, y;
    // Latitude comes first here, unlike in `rememberGeographic`. A return of 0 means success, and
    // `x` and `y` are uninitialised before the call.
    ASSERT_EQ(geodeticToMercator(38.25, -120.5, "WGE", &x, &y, "WGE"), 0);
    // Mercator stretches lengths by 1 / cos(38.25°), about 1.27, so centimetre rounding in the
    // fields grows a little on the map.
    EXPECT_NEAR(point.x, x, 0.05);
    EXPECT_NEAR(point.y, y, 0.05);

    chooseWithKeys(dialog.cbProjection, 1);
    EXPECT_EQ(dialog.cbDatum->currentIndex(), 0);
    EXPECT_FALSE(dialog.cbDatum->isEnabled());
    EXPECT_NEAR(dialog.leX->text().toDouble(), x, 0.05);
    EXPECT_NEAR(dialog.leY->text().toDouble(), y, 0.05);
}

TEST_F(LocationDialogTest, CartesianProjectTakesTheTypedNumbers)
{
    // Set before the dialog is built, replacing the 0 from `SetUp`.
    app.session().coordinateSystemId = 1;
    // Values other than zero, because 0, 0 is the state of a first use, which has its own tests.
    rememberGeographic(5, 5);
    LocationDialog dialog(nullptr, &model, &app.mapView(), app.settingsFilePath());
    dialog.show();
    EXPECT_FALSE(dialog.projGroup->isEnabled());
    // The dialog can reopen on the tab used last, so the test selects the one it needs.
    dialog.tabWidget->setCurrentIndex(LocationDialog::LocationTab);
    typeInto(dialog.leX, "123456.25");
    typeInto(dialog.leY, "-987.5");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ZPoint2D point = dialog.getLocation();
    // Exact comparison works because 123456.25 and -987.5 have exact binary forms.
    EXPECT_EQ(point.x, 123456.25);
    EXPECT_EQ(point.y, -987.5);
    EXPECT_EQ(app.mapView().locations.findX, 123456.25);
}

TEST_F(LocationDialogTest, FailedConversionSaysSoAndDoesNotAccept)
{
    rememberGeographic(-120.5, 38.25);
    LocationDialog dialog(nullptr, &model, &app.mapView(), app.settingsFilePath());
    dialog.show();
    dialog.tabWidget->setCurrentIndex(LocationDialog::LocationTab);
    chooseWithKeys(dialog.cbProjection, 2);
    typeInto(dialog.leX, "1e9");  // an easting far beyond any zone
    // Starts as true, so the false expected below can come only from `getLocation`.
    bool ok = true;
    dialog.getLocation(&ok);
    EXPECT_FALSE(ok);

    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // One message for the OK click alone: the direct `getLocation` call above failed without
    // showing any.
    ASSERT_EQ(watcher.texts().size(), 1);
    EXPECT_TRUE(watcher.texts().first().startsWith("The coordinates cannot be converted"));

    // Switching systems with such numbers keeps the system they belong to.
    watcher.clear();
    // A single key press, not `chooseWithKeys`: the dialog puts the index back to 2, so a loop
    // waiting for 1 would not end.
    QTest::keyClick(dialog.cbProjection, Qt::Key_Up);
    EXPECT_EQ(dialog.cbProjection->currentIndex(), 2);
    EXPECT_EQ(app.mapView().locations.findProjection, 2);
    EXPECT_EQ(dialog.leX->text(), "1e9");
    EXPECT_EQ(watcher.texts().size(), 1);
}

TEST_F(LocationDialogTest, CellIsRememberedInTheModelAndClampedToTheGrid)
{
    const struct
    {
        // Remembered cells count from 1, with 0 for none, while the current cell counts from 0.
        // That is why current 4, 6 is shown as 5, 7, but remembered 12, 3 is shown unchanged.
        int rememberedRow, rememberedColumn, currentRow, currentColumn;
        int shownRow, shownColumn;
    } cases[] = {
        {0, 0, 4, 6, 5, 7},     // nothing remembered: the current cell
        {12, 3, 4, 6, 12, 3},   // the remembered cell
        {55, 30, 0, 0, 40, 25}, // the grid shrank since
    };
    // The model is filled before each dialog is built, as the spin boxes are read straight after
    // construction.
    for (const auto& c : cases) {
        model.setLastFoundRow(c.rememberedRow);
        model.setLastFoundColumn(c.rememberedColumn);
        model.grid().currentRow = c.currentRow;
        model.grid().currentColumn = c.currentColumn;
        LocationDialog dialog(nullptr, &model, &app.mapView(), app.settingsFilePath());
        EXPECT_EQ(dialog.sbRow->value(), c.shownRow);
        EXPECT_EQ(dialog.sbColumn->value(), c.shownColumn);
    }

    LocationDialog dialog(nullptr, &model, &app.mapView(), app.settingsFilePath());
    dialog.tabWidget->setCurrentIndex(LocationDialog::ModelCellTab);
    dialog.sbRow->setValue(17);
    dialog.sbColumn->setValue(2);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(model.lastFoundRow(), 17);
    EXPECT_EQ(model.lastFoundColumn(), 2);
    // A new dialog on the same model must find both the tab and the cell that OK stored.
    LocationDialog reopened(nullptr, &model, &app.mapView(), app.settingsFilePath());
    EXPECT_EQ(reopened.tabWidget->currentIndex(), int(LocationDialog::ModelCellTab));
    EXPECT_EQ(reopened.sbRow->value(), 17);
}

TEST_F(LocationDialogTest, FirstUseShowsTheViewCentreAsLongitudeAndLatitude)
{
    // Starts from UTM and another datum, so the zeros expected below show that the dialog replaced
    // them.
    app.mapView().locations.findProjection = 2;
    app.mapView().locations.findX = app.mapView().locations.findY = 0;
    app.mapView().locations.datum = 2;
    app.mapView().locations.utmZone = 10;
    LocationDialog dialog(nullptr, &model, &app.mapView(), app.settingsFilePath());  // a view without a canvas: its centre is the map origin
    EXPECT_EQ(dialog.cbProjection->currentIndex(), 0);
    EXPECT_EQ(dialog.cbDatum->currentIndex(), 0);
    EXPECT_FALSE(dialog.cbDatum->isEnabled());
    EXPECT_FALSE(dialog.UTMParametersGroup->isEnabled());
    EXPECT_TRUE(dialog.projGroup->isEnabled());
    EXPECT_EQ(dialog.leX->text(), "0.000000");
    EXPECT_EQ(dialog.leY->text(), "0.000000");
    EXPECT_EQ(dialog.labelX->text(), "Longitude (X): ");
    EXPECT_EQ(app.mapView().locations.findProjection, 0);
    EXPECT_EQ(app.mapView().locations.datum, 0);
    EXPECT_EQ(app.mapView().locations.utmZone, 10);  // the zone is not touched

    // The same system chosen again changes nothing shown.
    dialog.show();
    // Called directly, since the combo already stands at 0. A real switch to this system would
    // change the label to "Longitude: ", so the unchanged label shows that no conversion ran.
    dialog.projectionChanged(0);
    EXPECT_EQ(dialog.leX->text(), "0.000000");
    EXPECT_EQ(dialog.labelX->text(), "Longitude (X): ");
}

TEST_F(LocationDialogTest, FirstUseShowsTheCentreOfTheMapViewItIsGiven)
{
    app.mapView().locations.findX = app.mapView().locations.findY = 0;
    XCanvas3D canvas(app.mapView());
    canvas.resize(400, 300);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    // On a sphere of radius 6378137 m, 10 degrees is 6378137 × π / 18 = 1113194.9079 m. The view
    // is set and rendered before the dialog is built, because the dialog takes the centre at
    // construction.
    canvas.SetCameraView(1113194.9079, 0, 1000);  // 10 degrees east on the equator
    canvas.render();
    LocationDialog dialog(nullptr, &model, &app.mapView(), app.settingsFilePath());
    // 1e-4 degrees is about 11 m on the equator.
    EXPECT_NEAR(dialog.leX->text().toDouble(), 10.0, 1e-4);
    EXPECT_NEAR(dialog.leY->text().toDouble(), 0.0, 1e-4);
}
