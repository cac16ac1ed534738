/*
 * Works the General-Head Boundary dialogs, setting table and drawing as a user would, then checks
 * the entries in the package's m_Cells. A cell may hold several entries, called instances; the
 * cell dialog edits its own list and gives back those that are valid, and PackageRecordEdits puts
 * them in the package. Calls that open a modal dialog do not return until it closes, so a
 * ModalDriver with the clicks to make is set up before them. Lengths follow from the fixture's
 * single row of five cells.
 */
#include "gui/model/PackageRecordEdits.h"
#include "gui/tree/XItem.h"
#include "gui/canvas/MapView.h"
#include "gui/packages/ghb/ModflowGHBDialog.h"
#include "gui/packages/ghb/ModflowGHBPolygonDialog.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "gui/packages/ghb/XModflowModelGHBSettingTable.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"

#include "gui/app/GAppData.h"
#include "core/values/ModflowCell.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker2.h"
#include "gui/widgets/XComboBox.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/model/XModflowPackageItem.h"
#include "support/ModalWatcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {


// Takes the row before the column, the other way round from the ZModflowGHBCell constructor, so
// the two are swapped here.
ZModflowGHBCell ghbEntry(int layer, int row, int column, double head, double cond)
{
    return ZModflowGHBCell(layer, column, row, head, cond, 0.0);
}

// One row of five 40 m cells (x 0 to 200) with the GHB package.
class GHBInterface : public PackageRowProject
{
protected:
    ZModflowGHBPackage* ghb = new ZModflowGHBPackage(model.packageParts());  // owned by the model
};


TEST_F(GHBInterface, InstancesKeepUneditedValuesAndUnsetConcentrations)
{
    // More digits than the head field shows, so that reading the field back without an edit would
    // lose some.
    ZModflowGHBCell first = ghbEntry(0, 0, 3, 100.123456789012345, 5);
    first.parameterNumber = 7;
    ModflowGHBDialog dialog(model.packageSet().typedPackage(PackageKind::GHB), {first}, 0, 0, 3, nullptr, QString());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "General-Head Boundary Package");
    // Layer, row and column are shown counting from 1, so column 3 appears as 4.
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 1 at [1, 1, 4]");
    EXPECT_FALSE(dialog.pbPrevious->isEnabled());
    EXPECT_FALSE(dialog.pbNext->isEnabled());
    EXPECT_EQ(dialog.leCd->selectedText(), "5");
    EXPECT_EQ(dialog.sbParameterNumber->maximum(), 9999);
    typeInto(dialog.leCd, "12.5");
    // Adding an instance first has to take over the 12.5 just typed, which is checked when the
    // dialog steps back to it.
    dialog.actionAdd->trigger();
    EXPECT_EQ(dialog.label->text(), "Instance 2 of 2 at [1, 1, 4]");
    typeInto(dialog.leCd, "3");
    // Stepping back also stores the 3 of the second instance; OK is pressed while the first one is
    // on show.
    QTest::mouseClick(dialog.pbPrevious, Qt::LeftButton);
    EXPECT_EQ(dialog.leCd->text(), "12.5");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    const QList<ZModflowGHBCell> cells = dialog.GetValidCells();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].BHead, first.BHead) << "a value shown rounded and not edited keeps every digit";
    EXPECT_EQ(cells[0].Cond, 12.5);
    EXPECT_EQ(cells[0].parameterNumber, 7);
    EXPECT_EQ(cells[0].conc.at(0), ModflowCell::NoValue) << "showing an instance keeps its unset concentrations";
    EXPECT_EQ(cells[1].Cond, 3);
    // The added instance gets the place of the dialog's cell: layer 0, row 0, column 3 is cell 3.
    EXPECT_EQ(cells[1].cellindex3D, 3);

    // Deleting the last remaining instance leaves a blank one with conductance 0 on show, and
    // GetValidCells does not return it.
    ModflowGHBDialog only(model.packageSet().typedPackage(PackageKind::GHB), {first}, 0, 0, 3, nullptr, QString());
    only.show();
    only.actionDelete->trigger();
    EXPECT_EQ(only.leCd->text(), "0");
    QTest::mouseClick(only.pbOK, Qt::LeftButton);
    EXPECT_TRUE(only.GetValidCells().isEmpty());
}

// A boundary's field has one label, its unit in the model's units, in the cell dialog, the
// property table and the setting table's highlight list.
TEST_F(GHBInterface, EachFieldIsNamedOnceInTheModelsUnits)
{
    model.lengthUnit = 1;  // metres
    model.timeUnit = 3;    // days
    // Listed in the order head, conductance, elevation, density, parameter. The highlight list
    // below puts conductance before head and has no concentration entry.
    const QStringList named{"Hydraulic Head on Boundary [m]", "Boundary Conductance [m^2/d]", "GHB Elevation (SEAWAT) [m]",
                            "Water Density at GHB (SEAWAT) [M/m^3]", "Parameter Number (PEST) [-]"};
    ModflowGHBDialog dialog(model.packageSet().typedPackage(PackageKind::GHB), {ghbEntry(0, 0, 3, 10, 5)}, 0, 0, 3,
                            nullptr, QString());
    const QStringList labels = labelTexts(dialog);
    for (const QString& shown : named + QStringList{"Concentration (MT3D/SEAWAT) [M/m^3]"})
        EXPECT_TRUE(labels.contains(shown + ':')) << qPrintable(shown) << " in " << qPrintable(labels.join(" | "));

    // The property rows are read from the package, not from the dialog, so the entry has to be
    // placed there too.
    ghb->m_Cells = {ghbEntry(0, 0, 3, 10, 5)};
    const QStringList rows = propertyRowLabels(ghb, 3);
    for (const QString& shown : named + QStringList{"Concentration (MT3D/SEAWAT) [M/m^3]"})
        EXPECT_TRUE(rows.contains(shown)) << qPrintable(shown) << " in " << qPrintable(rows.join(" | "));

    EXPECT_EQ(highlightChoices<XModflowModelGHBSettingTable>(ghb, "General-Head Boundary"),
              (QStringList{named[1], named[0], named[2], named[3], named[4]}))
        << "in value order: conductance first";
}

TEST_F(GHBInterface, EditingACellFromTheMapPlacesItsEntriesThere)
{
    model.grid().currentLayer = 0;
    model.grid().currentRow = 0;
    model.grid().currentColumn = 1;
    ghb->m_Cells = {ghbEntry(0, 0, 1, 1, 1), ghbEntry(0, 0, 4, 2, 2)};
    // Set up before the edit is started, because editCurrentCell blocks until the driver has
    // closed the dialog.
    ModalDriver<ModflowGHBDialog> driver([](ModflowGHBDialog* dialog) {
        typeInto(dialog->leCd, "0");
        dialog->actionAdd->trigger();
        typeInto(dialog->leCd, "9");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*ghb, nullptr);
    EXPECT_TRUE(driver.handled());
    const QVector<ZModflowGHBCell> here = ghb->CellInstances(0, 0, 1);
    ASSERT_EQ(here.size(), 1) << "the entry with conductance 0 is dropped";
    EXPECT_EQ(here.at(0).Cond, 9);
    // The dialog's result replaces the entries of its own cell; those in column 4 must stay.
    EXPECT_EQ(ghb->CellInstances(0, 0, 4).size(), 1);
}

TEST_F(GHBInterface, PolygonDialogChecksAFieldBeforeApplyingIt)
{
    ZPolygon2D polygon = rectangle(0, 0, 200, 40, 1, 0);  // every cell of the row
    ghb->m_Cells = {ghbEntry(0, 0, 1, 1, 4), ghbEntry(0, 0, 2, 1, 4)};
    ModflowGHBPolygonDialog dialog(&model.packageSet(), QList<double>{ModflowCell::NoValue, 2}, nullptr, QString());
    dialog.m_pPolygon = &polygon;
    dialog.show();
    // The order is conductance, head, parameter number, elevation, density. A list of another
    // length, such as the four values below, is refused.
    ASSERT_TRUE(dialog.SetValues({2.5, 10, 3, 8, 1000}));
    EXPECT_EQ(dialog.leCd->text(), "2.5");
    EXPECT_EQ(dialog.sbParameterNumber->value(), 3);
    EXPECT_EQ(dialog.leGHBElevation->text(), "8");
    EXPECT_EQ(dialog.leWaterDensity->text(), "1000");
    // The unset concentration is shown as 0, while the 2 is kept.
    EXPECT_EQ(dialog.concentrations(), QList<double>({0, 2}));
    EXPECT_FALSE(dialog.SetValues({1, 2, 3, 4}));

    // An Apply button writes its own field to the entries inside the polygon. The 2.5 in the
    // conductance field must therefore not reach the cells yet.
    QTest::mouseClick(dialog.pbApplyGHBElevation, Qt::LeftButton);
    EXPECT_EQ(ghb->CellInstances(0, 0, 1).at(0).ElevationOfGHB, 8) << "index 2 applied with the typed elevation";
    EXPECT_EQ(ghb->CellInstances(0, 0, 1).at(0).Cond, 4) << "no other value applied";

    // Entries without a positive conductance are dropped elsewhere, so taking this text as 0 could
    // wipe out the cells under the polygon. It has to be rejected before anything is applied.
    typeInto(dialog.leCd, "abc");
    {
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbApplyCd, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"Hydraulic Conductance must be >= 0."});
    }
    EXPECT_EQ(ghb->m_Cells.size(), 2) << "text that is no number deletes nothing";
    typeInto(dialog.leCd, "0.5");
    QTest::mouseClick(dialog.pbApplyCd, Qt::LeftButton);
    // The typed value is per unit of area and is multiplied by the cell's area: 0.5 * 40 * 40 =
    // 800.
    EXPECT_DOUBLE_EQ(ghb->CellInstances(0, 0, 2).at(0).Cond, 0.5 * 40 * 40);
    QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(GHBInterface, OnlyPositiveConductancesAreDrawnAndTheTableSetsOneColour)
{
    auto* canvas = new XCanvas3D(appData.mapView());
    canvas->resize(400, 300);
    canvas->show();
    // The window has to be on screen before its picture can be taken below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    // Looks at x = 100, y = 20, the middle of the 200 by 40 row, which puts cell 2 at the centre
    // of the canvas.
    canvas->SetCameraView(100, 20, 100);
    appData.mapView().updateViewScaleFactors();

    // Cell 2 has conductance 0 and must be left out, which makes two display cells from three
    // entries.
    ghb->m_Cells = {ghbEntry(0, 0, 1, 1, 5), ghbEntry(0, 0, 2, 1, 0), ghbEntry(0, 0, 3, 1, 7)};
    ghb->RefreshDisplayCells(0);
    EXPECT_EQ(ghb->displayCells().size(), 2);
    auto* visual = dynamic_cast<VModflowListPackage*>(&ghb->display());
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(visual->Update(false));
    visual->Show(false);
    canvas->render();
    QApplication::processEvents();
    const QImage image = canvas->grab().toImage();
    QList<QColor> drawn;
    // These are the centres of cells 1, 2 and 3 on a canvas 400 wide. Scaling by the image's width
    // keeps them right on screens where the picture has more pixels than the widget.
    for (int x : {140, 200, 260})
        drawn << QColor(image.pixel(x * image.width() / 400, image.height() / 2));
    visual->Hide(false);
    EXPECT_FALSE(nearColour(drawn[0], appData.preferences().backgroundColor)) << drawn[0].name().toStdString();
    EXPECT_TRUE(nearColour(drawn[1], appData.preferences().backgroundColor)) << drawn[1].name().toStdString();
    EXPECT_FALSE(nearColour(drawn[2], appData.preferences().backgroundColor)) << drawn[2].name().toStdString();
    delete canvas;

    XModflowPackageItem item(nullptr, nullptr, "General-Head Boundary");
    item.adoptPackage(ghb);
    {
        XModflowModelGHBSettingTable table(nullptr, &item);
        table.show();
        EXPECT_EQ(table.item(XModflowModelGHBSettingTable::Colour, 0)->text(), "Color");
        auto* highlight = dynamic_cast<XComboBox*>(table.cellWidget(XModflowModelGHBSettingTable::HighlightParameter, 1));
        ASSERT_NE(highlight, nullptr);
        ASSERT_EQ(highlight->count(), 5);
        // Setting a widget from code is followed by a call to ValueChanged with its row and
        // column, which passes the choice on to the package. Index 4 is the last of the five and
        // is found again as floodFillParameter.
        highlight->setCurrentIndex(4);
        table.ValueChanged(XModflowModelGHBSettingTable::HighlightParameter, 1);
        auto* picker = dynamic_cast<XColorPicker2*>(table.cellWidget(XModflowModelGHBSettingTable::Colour, 1));
        ASSERT_NE(picker, nullptr);
        picker->m_pColorPicker->setCurrentColor(QColor(10, 200, 30));
        picker->m_pCheckBox->setChecked(false);
        table.ValueChanged(XModflowModelGHBSettingTable::Colour, 1);
    }
    // The model owns the package, so the item lets go of it and the pointer back to the item is
    // cleared before the item goes out of scope.
    item.releasePackage();
    ghb->m_pItem = nullptr;
    EXPECT_EQ(ghb->floodFillParameter(), 4);
    // The table has a single colour picker, so its colour must reach all three of the package's
    // colours.
    EXPECT_EQ(ghb->color0(), QColor(10, 200, 30));
    EXPECT_EQ(ghb->color1(), QColor(10, 200, 30));
    EXPECT_EQ(ghb->color2(), QColor(10, 200, 30));
    EXPECT_FALSE(ghb->isVisible2()) << "the drawn kind follows the one show box";
}

TEST_F(GHBInterface, ResetFillsTheChosenScopeWithPositiveConductances)
{
    model.grid().currentLayer = 0;
    model.grid().currentRow = 0;
    model.grid().currentColumn = 2;
    ghb->m_Cells = {ghbEntry(0, 0, 2, 1, 1)};
    QString title;
    bool scopeShown = false;
    // The dialog's title and scope box are copied to locals because the dialog is closed by the
    // time reset returns.
    ModalDriver<ModflowGHBDialog> driver([&](ModflowGHBDialog* dialog) {
        title = dialog->windowTitle();
        scopeShown = dialog->comboBox->isVisible();
        // Index 1 widens the reset from the current cell to the whole model, which is why five
        // cells are filled below.
        dialog->comboBox->setCurrentIndex(1);
        typeInto(dialog->leCd, "6");
        typeInto(dialog->leHead, "-2");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::reset(*ghb, nullptr);
    EXPECT_TRUE(driver.handled());
    EXPECT_EQ(title, "Reset - General-Head Boundary Package");
    EXPECT_TRUE(scopeShown);
    // Five and not six: the entry that column 2 already had is replaced, not joined by a second
    // one. The negative head is accepted, as it is an elevation and may lie below zero.
    ASSERT_EQ(ghb->m_Cells.size(), 5);
    for (const ZModflowGHBCell& c : ghb->m_Cells) {
        EXPECT_EQ(c.Cond, 6);
        EXPECT_EQ(c.BHead, -2);
    }
}

}  // namespace
