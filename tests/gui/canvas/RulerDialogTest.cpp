/*
 * Drives the ruler dialog through its own widgets and checks the lengths, colours and stored
 * settings that result. The fixture gives each test a dialog in a geographic project with both
 * units at index 0, connected to a display that records what it is told. Lengths go in through
 * setLineLength and setPathLength and are read back from the two labels. Closing writes the units
 * to the preferences and the place to the settings file, and further dialogs built on the same
 * application data show what is restored.
 */
#include "gui/canvas/RulerDialog.h"

#include "core/app/ApplicationInfo.h"
#include "gui/app/GAppData.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "core/display/RulerMeasureDisplay.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

// Takes the place of the map: it counts the requests to clear and keeps the last pair of colours,
// so a test can see what the dialog sent without drawing.
struct RecordingDisplay : RulerMeasureDisplay
{
    int clears = 0;
    QColor line, path;
    void clearMeasurements() override { ++clears; }
    void setMeasureColors(const QColor& l, const QColor& p) override
    {
        line = l;
        path = p;
    }
};

struct Ruler : ::testing::Test
{
    GAppData appData;
    RecordingDisplay display;
    // Declared last, so it is built from a ready appData and destroyed before the display it
    // points to.
    RulerDialog dialog{appData.session(), appData.preferences(), appData.settingsFilePath()};

    void SetUp() override
    {
        // Emptied before initialize, which restores the window's place from this file; otherwise
        // the place left by an earlier test would come back.
        QSettings(GAppData::settingsFile(), QSettings::IniFormat).clear();
        appData.session().coordinateSystemId = 0;
        appData.preferences().lineUnit = 0;
        appData.preferences().pathUnit = 0;
        dialog.setMeasureDisplay(&display);
        dialog.initialize();
        dialog.show();
    }

    // Chooses a unit the way the user does: the combo box's own key handling.
    static void chooseUnit(QComboBox* box, int index)
    {
        box->setFocus();
        // Each key press moves the selection by one row, so the loops end when index is an
        // existing row of the box.
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
};

TEST_F(Ruler, SwitchingUnitsConvertsFromTheMeasuredMetres)
{
    dialog.setLineLength(1609.344);
    EXPECT_EQ(dialog.label1->text(), "1609.34");
    // Index 3 is the mile: 1609.344 m reads 1.00.
    chooseUnit(dialog.cbUnit1, 3);
    EXPECT_EQ(dialog.label1->text(), "1.00");
    chooseUnit(dialog.cbUnit1, 0);
    EXPECT_EQ(dialog.label1->text(), "1609.34");

    // A short line shown in kilometres rounds to zero, yet comes back whole in metres.
    dialog.setLineLength(4.0);
    chooseUnit(dialog.cbUnit1, 1);
    // 4 m is 0.004 km, which two decimals show as 0.00. Converting back from the shown text would
    // give 0 instead of 4.
    EXPECT_EQ(dialog.label1->text(), "0.00");
    chooseUnit(dialog.cbUnit1, 0);
    EXPECT_EQ(dialog.label1->text(), "4.00");

    dialog.tabWidget->setCurrentIndex(1);
    dialog.setPathLength(0.005);
    EXPECT_EQ(dialog.label2->text(), "0.01");
    chooseUnit(dialog.cbUnit2, 2);
    // Index 2 is the foot: 0.005 m is about 0.0164 ft, shown as 0.02. Starting from the rounded
    // 0.01 m would give 0.03, so this also tells the two ways apart.
    EXPECT_EQ(dialog.label2->text(), "0.02");
    EXPECT_EQ(dialog.label1->text(), "4.00") << "the line keeps its own unit";
}

TEST_F(Ruler, CartesianProjectsShowLengthsAsReceived)
{
    appData.session().coordinateSystemId = 1;
    // The dialog was initialized as geographic, so it has to be told to look at the changed
    // coordinate system again.
    dialog.SetUnit();
    EXPECT_TRUE(dialog.cbUnit1->isHidden());
    EXPECT_TRUE(dialog.cbUnit2->isHidden());
    dialog.setLineLength(1234.567);
    EXPECT_EQ(dialog.label1->text(), "1234.57");
}

TEST_F(Ruler, ClearAndTabsDriveTheMeasurementsOnTheMap)
{
    dialog.setLineLength(10.0);
    dialog.setPathLength(20.0);
    QTest::mouseClick(dialog.buttonClear, Qt::LeftButton);
    EXPECT_EQ(dialog.label1->text(), "0.00");
    EXPECT_EQ(dialog.label2->text(), "0.00");
    EXPECT_EQ(display.clears, 1);

    dialog.tabWidget->setCurrentIndex(1);
    // The measurement of the tab in front is yellow and the other one white; changing the tab
    // swaps them.
    EXPECT_EQ(display.path, QColor(Qt::yellow));
    EXPECT_EQ(display.line, QColor(Qt::white));
    dialog.tabWidget->setCurrentIndex(0);
    EXPECT_EQ(display.line, QColor(Qt::yellow));
}

TEST_F(Ruler, CloseSavesPlaceAndUnitsWhichTheNextRunRestores)
{
    chooseUnit(dialog.cbUnit1, 3);
    chooseUnit(dialog.cbUnit2, 1);
    dialog.move(40, 50);
    dialog.resize(400, 160);
    bool closed = false;
    QObject::connect(&dialog, &RulerDialog::closed, [&closed] { closed = true; });
    QTest::mouseClick(dialog.pushButton, Qt::LeftButton);
    EXPECT_TRUE(closed);
    EXPECT_EQ(appData.preferences().lineUnit, 3);
    EXPECT_EQ(appData.preferences().pathUnit, 1);
    // With the ruler closed neither measurement is the active one, so both go back to white.
    EXPECT_EQ(display.line, QColor(Qt::white));
    EXPECT_EQ(display.path, QColor(Qt::white));

    // Shares the preferences and the settings file with the closed dialog, which is how the units
    // and the size reach it.
    RulerDialog reopened(appData.session(), appData.preferences(), appData.settingsFilePath());
    reopened.initialize();
    EXPECT_EQ(reopened.size(), QSize(400, 160));
    EXPECT_EQ(reopened.cbUnit1->currentIndex(), 3);
    EXPECT_EQ(reopened.cbUnit2->currentIndex(), 1);
    // The place outlives the version: the next version reads it where this one stored it.
    SettingsFile nextVersion(GAppData::settingsFile(), "12.0.0");
    // Opening the file under another version number and still finding the size shows that the key
    // does not depend on the version.
    EXPECT_EQ(nextVersion.value(InterfaceSettings::windowSize, "RulerDialogGeometry"), QSize(400, 160));
    EXPECT_FALSE(QSettings(GAppData::settingsFile(), QSettings::IniFormat)
                     .contains(ApplicationInfo::versionText() + "/RulerDialogGeometry/size"));
}

// The builds before kept the ruler's place under the version's group: the first opening takes it
// over.
TEST_F(Ruler, APlaceKeptUnderTheVersionIsTakenOver)
{
    {
        // The block ends this object before the dialog is built, and its destructor writes the
        // pending values to the file.
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        settings.setValue(ApplicationInfo::versionText() + "/RulerDialogGeometry/position", QPoint(30, 40));
        settings.setValue(ApplicationInfo::versionText() + "/RulerDialogGeometry/size", QSize(420, 170));
    }
    RulerDialog earlier(appData.session(), appData.preferences(), appData.settingsFilePath());
    earlier.initialize();
    EXPECT_EQ(earlier.size(), QSize(420, 170));
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("RulerDialogGeometry/size").toSize(), QSize(420, 170));
    // The old entry is moved, not copied: once the size stands under the common group, the
    // version's group no longer has it.
    EXPECT_FALSE(settings.contains(ApplicationInfo::versionText() + "/RulerDialogGeometry/size"));
}

TEST_F(Ruler, IncompleteGeometryKeepsTheDefaultPlace)
{
    {
        // Just a width and an x, with neither a size nor a position to go with them: the dialog
        // must ignore such remains and open at its default 382 x 148.
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        settings.setValue(ApplicationInfo::versionText() + "/RulerDialogGeometry/width", 900);
        settings.setValue(ApplicationInfo::versionText() + "/RulerDialogGeometry/x", 5);
    }
    RulerDialog partial(appData.session(), appData.preferences(), appData.settingsFilePath());
    partial.initialize();
    EXPECT_EQ(partial.size(), QSize(382, 148));
}

// A first start's ruler in a geographic project measures in the preferences' default units
// (index 3), as the Preferences dialog offers them.
TEST(RulerOnAFirstStart, OpensOnTheDefaultUnits)
{
    // Built without the fixture, which would set both units to 0 and hide the defaults under test.
    GAppData appData;
    appData.session().coordinateSystemId = 0;
    RulerDialog dialog(appData.session(), appData.preferences(), appData.settingsFilePath());
    dialog.initialize();
    EXPECT_EQ(dialog.cbUnit1->currentIndex(), 3);
    EXPECT_EQ(dialog.cbUnit2->currentIndex(), 3);
    dialog.setLineLength(1609.344);
    EXPECT_EQ(dialog.label1->text(), "1.00");
}

}  // namespace
