// The river and drain cell dialogs as a person uses them (typing and clicking, offscreen), Reset
// through them, and the property-table rows of a cell's reaches and drains.
#include "gui/model/PackageRecordEdits.h"
#include "gui/tree/XItem.h"
#include "support/InstalledKindEditors.h"
#include "gui/canvas/MapView.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "gui/packages/list/ListCellEditors.h"
#include "gui/packages/list/ListPackagePropertyRows.h"
#include "gui/packages/drn/ModflowDRNDialog.h"
#include "gui/packages/riv/ModflowRIVDialog.h"
#include "gui/packages/drn/XModflowModelDRNSettingTable.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

#include "gui/app/GAppData.h"
#include "core/values/ModflowCell.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "core/model/ModelTestProject.h"
#include "core/packages/base/FixtureImport.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "support/TestSupport.h"
#include "gui/dialogs/ModalDriver.h"
#include "support/ModalWatcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include "support/PackagesDrawOn.h"

#include <gtest/gtest.h>

namespace {

// Takes layer, row and column, each from zero, in the order the tests read them. The cell's
// constructor wants the column before the row, so the two are swapped in the call.
ZModflowRIVCell reach(int layer, int row, int column, double stage, double cond)
{
    ZModflowRIVCell cell(layer, column, row, stage, cond, 0.0, 0.0);
    return cell;
}

// Sets position, elevation and conductance by name; other members keep what the default
// constructor gives them, and the 3D cell index is not set here.
ZModflowDRNCell drain(int layer, int row, int column, double elevation, double cond)
{
    ZModflowDRNCell cell;
    cell.Layer = layer;
    cell.Row = row;
    cell.Column = column;
    cell.Elevation = elevation;
    cell.Cond = cond;
    return cell;
}

// The small grid (3 columns, 2 rows, 2 layers) with a river and a drain package.
class RiverDrainInterface : public ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    RiverDrainInterface()
    {
        // The edit and Reset tests open their dialogs through PackageRecordEdits, which knows
        // nothing of the concrete dialog classes; the editors are installed for that.
        testsupport::installListCellEditors();
        model.sessionLink().setSession(&appData.session());  // as the model item hands it over
    }

    // Declared before the project so that it is destroyed after it: the model holds on to this
    // object's session.
    GAppData appData;
    SmallGridProject project{2};
    // The order of these members matters. The reference needs the project to exist, and the two
    // packages below need the reference.
    ZModflowData& model = *project.model;
    ZModflowRIVPackage* riv = new ZModflowRIVPackage(model.packageParts());  // owned by the model
    ZModflowDRNPackage* drn = new ZModflowDRNPackage(model.packageParts());
};


// Follows two instances through one dialog: the first carries values its fields cannot show
// exactly, the second is added by hand. Nothing that was not edited may change on the way through
// the widgets.
TEST_F(RiverDrainInterface, RiverInstancesKeepUneditedValuesAndUnsetConcentrations)
{
    ZModflowRIVCell first = reach(1, 1, 2, 10.123456789012345, 5);
    // The sum is 0.30000000000000004 as a double but reads 0.3 at 12 digits. If the dialog parsed
    // the field back although nobody edited it, the exact comparison further down would fail.
    first.Rbot = 0.1 + 0.2;  // not exactly representable in 12 digits
    first.parameterNumber = 12345;  // beyond the spin box: written back clamped when saved
    ModflowRIVDialog dialog(model.packageSet().typedPackage(PackageKind::RIV), {first}, 1, 1, 2, nullptr, QString());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "River Package");
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 1 at [2, 2, 3]");
    // The conductance is selected when the dialog opens, so a person can type over it at once.
    EXPECT_EQ(dialog.leCd->selectedText(), "5");
    EXPECT_EQ(dialog.sbParameterNumber->maximum(), 9999);
    // 12345 is above the maximum, so the spin box holds 9999, and that is what the saved record
    // gets.
    EXPECT_EQ(dialog.sbParameterNumber->value(), 9999);
    EXPECT_FALSE(dialog.pbPrevious->isEnabled());
    EXPECT_FALSE(dialog.pbNext->isEnabled());

    // Adding appends an instance at the same cell and shows it, which makes it number 2 of 2.
    dialog.actionAdd->trigger();
    EXPECT_EQ(dialog.label->text(), "Instance 2 of 2 at [2, 2, 3]");
    EXPECT_EQ(dialog.leCd->text(), "0");
    // The new instance starts with conductance 0 and would be dropped on OK; 3 makes it one that
    // is kept.
    typeInto(dialog.leCd, "3");
    // Leaving the second instance has to store the 3, because OK is clicked later with the first
    // one shown.
    QTest::mouseClick(dialog.pbPrevious, Qt::LeftButton);
    EXPECT_TRUE(dialog.pbNext->isEnabled());
    typeInto(dialog.leStage, "7.5");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QList<ZModflowRIVCell> cells = dialog.GetCells();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].Stage, 7.5);
    EXPECT_EQ(cells[0].Rbot, first.Rbot) << "a value shown at 12 digits and not edited keeps every digit";
    EXPECT_EQ(cells[0].parameterNumber, 9999);
    EXPECT_EQ(cells[0].conc.at(0), ModflowCell::NoValue) << "a shown instance keeps its unset concentrations";
    EXPECT_EQ(cells[1].Cond, 3);
    // The added instance gets its index from the cell's position: 6 cells to a layer and 3 to a
    // row, so layer 1, row 1, column 2 counted from zero is 6 + 3 + 2 = 11.
    EXPECT_EQ(cells[1].cellindex3D, 1 * 6 + 1 * 3 + 2);
    EXPECT_EQ(cells[1].conc.at(0), ModflowCell::NoValue);

    // Deleting the only instance leaves a new one of conductance 0, which OK drops.
    ModflowRIVDialog only(model.packageSet().typedPackage(PackageKind::RIV), {first}, 1, 1, 2, nullptr, QString());
    only.show();
    // The dialog does not go down to zero instances: the deleted one is replaced by a blank one,
    // and the label stays at 1 of 1.
    only.actionDelete->trigger();
    EXPECT_EQ(only.label->text(), "Instance 1 of 1 at [2, 2, 3]");
    EXPECT_EQ(only.leCd->text(), "0");
    QTest::mouseClick(only.pbOK, Qt::LeftButton);
    EXPECT_TRUE(only.GetCells().isEmpty());
}

// Runs the whole path of an edit: current cell, dialog, the package's records, then the changed
// flags of package, model and session.
TEST_F(RiverDrainInterface, EditingTheCurrentCellReplacesItsDrainsAndMarksTheProject)
{
    model.grid().currentLayer = 0;
    model.grid().currentRow = 1;
    model.grid().currentColumn = 1;
    // Two drains at the current cell and one elsewhere. The edit must replace the first two as a
    // group and leave the third.
    drn->m_Cells = {drain(0, 1, 1, 4, 2), drain(0, 1, 1, 5, 3), drain(0, 0, 0, 1, 1)};
    // Both flags are cleared after the setup, so finding them set at the end can only come from
    // the edit.
    appData.session().setChanged(false);
    model.m_bChanged = false;
    // Has to exist before editCurrentCell is called: that call does not return until the modal
    // dialog is closed, and it is the driver that works the dialog meanwhile.
    ModalDriver<ModflowDRNDialog> driver([](ModflowDRNDialog* dialog) {
        dialog->actionDelete->trigger();  // the first of two: the second is shown
        typeInto(dialog->leElevation, "-8.25");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*drn, nullptr);
    // If no dialog came up, the records are simply the old ones and the checks below would say
    // nothing.
    ASSERT_TRUE(driver.handled());
    const QVector<ZModflowDRNCell> here = drn->CellInstances(0, 1, 1);
    ASSERT_EQ(here.size(), 1);
    // Typed over the 5 of the second drain. The conductance 3 beside it shows that the second
    // survived and not the first, whose conductance was 2.
    EXPECT_EQ(here.at(0).Elevation, -8.25);
    EXPECT_EQ(here.at(0).Cond, 3);
    EXPECT_EQ(drn->CellInstances(0, 0, 0).size(), 1);
    EXPECT_TRUE(drn->isModified());
    EXPECT_TRUE(model.m_bChanged) << "a drain edit marks the project, not only the package";
    EXPECT_TRUE(appData.session().isChanged());
}

// Three Resets in a row, each working on what the one before left: the river over the whole model,
// the river over the current layer with conductance 0, then a drain over the current layer.
TEST_F(RiverDrainInterface, ResetAppliesTheEditedReachToTheChosenScope)
{
    // Enlarges the small grid to 10 columns, 20 rows and 3 layers, 600 cells. The spacing lists
    // and the layer list must match the new counts before the coordinates are worked out again
    // from them.
    project.dis->NCOL = 10;
    project.dis->NROW = 20;
    project.dis->DELR = QVector<double>(10, 10.0).toList();
    project.dis->DELC = QVector<double>(20, 10.0).toList();
    project.dis->layers.append(Layer());
    project.dis->NLAY = 3;
    project.dis->UpdateEdgeCoordinates();
    project.dis->UpdateGridPoints();
    // The second layer, counted from zero; the Resets that keep to the current layer act on this
    // one.
    model.grid().currentLayer = 1;
    model.grid().currentRow = 4;
    model.grid().currentColumn = 6;

    QString title;
    // A Reset uses the same dialog as an edit but shows the choice of scope and hides the
    // navigation, as it deals with one template record and not with a cell's instances.
    ModalDriver<ModflowRIVDialog> wholeModel([&](ModflowRIVDialog* dialog) {
        title = dialog->windowTitle();
        EXPECT_TRUE(dialog->comboBox->isVisible());
        EXPECT_FALSE(dialog->pbNext->isVisible());
        // Entry 1 is the whole model, as the 600 records afterwards show.
        dialog->comboBox->setCurrentIndex(1);
        typeInto(dialog->leCd, "5");
        typeInto(dialog->leStage, "12");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::reset(*riv, nullptr);
    ASSERT_TRUE(wholeModel.handled());
    EXPECT_EQ(title, "Reset - River Package");
    ASSERT_EQ(riv->m_Cells.size(), 600);
    // The size alone would also be right if some cells were filled twice and others missed. 600
    // different indices rule that out.
    QSet<int> places;
    for (const ZModflowRIVCell& c : riv->m_Cells) {
        EXPECT_EQ(c.Cond, 5);
        // Layer, row and column must agree with the stored index: the last cell, 2, 19, 9, gives
        // (2 * 20 + 19) * 10 + 9 = 599.
        EXPECT_EQ(c.cellindex3D, (c.Layer * 20 + c.Row) * 10 + c.Column);
        places.insert(c.cellindex3D);
    }
    EXPECT_EQ(places.size(), 600);
    bool found = false;
    EXPECT_EQ(riv->LoadCells(model.grid().currentStressPeriod, found).size(), 600) << "a river Reset stores the period";

    // The scope is left as the dialog opens it, which is the current layer even though the Reset
    // before chose the whole model.
    ModalDriver<ModflowRIVDialog> currentLayer([&](ModflowRIVDialog* dialog) {
        typeInto(dialog->leCd, "0");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::reset(*riv, nullptr);
    ASSERT_TRUE(currentLayer.handled());
    // One layer has 10 * 20 = 200 cells, and 600 - 200 leaves 400.
    EXPECT_EQ(riv->m_Cells.size(), 400) << "conductance 0 empties the current layer, the others stay";
    for (const ZModflowRIVCell& c : riv->m_Cells)
        EXPECT_NE(c.Layer, 1);

    // A drain Reset leaves the stored period as it was until the edit is saved.
    ASSERT_TRUE(drn->SaveCells(0, {drain(0, 0, 0, 1, 1)}, true));
    // The stored period and the working list start out equal, so a difference after the Reset
    // shows which of the two it wrote to.
    drn->m_Cells = {drain(0, 0, 0, 1, 1)};
    ModalDriver<ModflowDRNDialog> drainReset([](ModflowDRNDialog* dialog) {
        typeInto(dialog->leCd, "2");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::reset(*drn, nullptr);
    ASSERT_TRUE(drainReset.handled());
    // The drain at layer 0 lies outside the scope and is added to the 200 new ones of layer 1,
    // both counted from zero.
    EXPECT_EQ(drn->m_Cells.size(), 200 + 1) << "layer 2 filled, the drain of layer 1 kept";
    bool stored = false;
    // Still the one drain saved before, in contrast to the river, whose Reset reached the stored
    // period too.
    EXPECT_EQ(drn->LoadCells(0, stored).size(), 1);
}

TEST_F(RiverDrainInterface, PropertyRowsListEveryInstanceOfTheCell)
{
    // Shares its cell with the first reach of the list below; the third lies one layer down and
    // must not appear in the rows.
    ZModflowRIVCell second = reach(0, 1, 2, 3.5, 0.25);
    second.conc[0] = 2.0;
    riv->m_Cells = {reach(0, 1, 2, 1, 100), second, reach(1, 1, 2, 9, 9)};
    // Takes column, row, layer, the reverse of the helpers above: the cell is layer 0, row 1,
    // column 2.
    const int index3D = model.grid().GetCellIndex3D(2, 1, 0);
    const QList<ZModflowListPackageBase::PropertyRow> rows = riv->CellInfoRows(index3D);
    // A title, then 8 rows for each instance: its heading and 7 values. The first heading is at
    // index 1 and the second at 9, so the conductances stand at 2 and 10, and 16 is the last row.
    ASSERT_EQ(rows.size(), 1 + 2 * 8);
    EXPECT_EQ(rows.at(2).value, "100");
    EXPECT_EQ(rows.at(10).value, "0.25");
    EXPECT_TRUE(rows.at(16).value.startsWith("2, 0, 0")) << rows.at(16).value.toStdString();
    // Named by the interface, in the model's units.
    model.lengthUnit = 0;  // feet
    model.timeUnit = 4;    // years
    const QStringList named = propertyRowLabels(riv, index3D);
    ASSERT_EQ(named.size(), rows.size());
    EXPECT_EQ(named.mid(0, 4), QStringList({"Rivers at [1, 2, 3]", "Instance #1", "Riverbed Conductance (Criv) [ft^2/yr]",
                                            "River Stage (hriv) [ft]"}));
    EXPECT_EQ(named.at(9), "Instance #2");
    // A cell without a river still gets rows, the last of which reads "None".
    EXPECT_EQ(propertyRowLabels(riv, model.grid().GetCellIndex3D(0, 0, 0)).last(), "None");

    drn->m_Cells = {drain(1, 0, 1, 4, 2)};
    const QList<ZModflowListPackageBase::PropertyRow> drainRows = drn->CellInfoRows(model.grid().GetCellIndex3D(1, 0, 1));
    // A title, a heading and four values. Index 4 is therefore the third value, the bottom
    // elevation checked below.
    ASSERT_EQ(drainRows.size(), 6);
    EXPECT_EQ(propertyRowLabels(drn, model.grid().GetCellIndex3D(1, 0, 1)).mid(0, 2),
              QStringList({"DRN at [2, 1, 2]", "Instance 1"}));
    EXPECT_STREQ(drainRows.at(4).fieldKey, "DrainBottomElevation") << "named by the interface's forms";

    // Written into the property table after its own rows; collapsed, only the header shows.
    XPropertyTableWidget table(nullptr, nullptr);
    table.setColumnCount(2);
    table.setRowCount(3);
    // Passed by pointer and used both ways: it says where to start writing and comes back as the
    // next free row.
    int row = 3;
    ListPackagePropertyRows::AppendCellProperties(riv, 0, index3D, &table, &row);
    // Starts at 3 and adds the 17 rows of the two instances. The table had just 3 rows and is
    // extended to 20 by the call.
    EXPECT_EQ(row, 3 + 17);
    EXPECT_EQ(table.rowCount(), 20);
    EXPECT_EQ(table.item(3, 0)->text(), "Rivers at [1, 2, 3]");
    // The title spans both columns, as it has no value beside it.
    EXPECT_EQ(table.columnSpan(3, 0), 2);
    EXPECT_EQ(table.item(4, 0)->text(), "Instance #1");
    EXPECT_EQ(table.item(4, 0)->background().color(), QColor(255, 240, 187));
    EXPECT_EQ(table.item(5, 1)->text(), "100");
    EXPECT_FALSE(table.isRowHidden(5));
    row = 0;
    // Starts again at the top and overwrites what is there. The last argument false means
    // collapsed: both rows, the title and "None", are written and counted, but the second is
    // hidden.
    ListPackagePropertyRows::AppendCellProperties(riv, 0, model.grid().GetCellIndex3D(0, 0, 0), &table, &row, false);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(table.item(1, 0)->text(), "None");
    EXPECT_FALSE(table.isRowHidden(0));
    EXPECT_TRUE(table.isRowHidden(1));
}

// The basic packages are made by the model while the test runs, as the import needs them.
// A drain's field has one label, its unit in the model's units, in the cell dialog, the property
// table and the setting table's highlight list.
TEST_F(RiverDrainInterface, EachDrainFieldIsNamedOnceInTheModelsUnits)
{
    // Units other than those of the property row test, so a label with fixed units could not
    // satisfy both.
    model.lengthUnit = 1;  // metres
    model.timeUnit = 3;    // days
    const QStringList named{"Drain Conductance (Cd) [m^2/d]", "Drain Elevation (hd) [m]",
                            "Elevation of Drain Bottom (SEAWAT) [m]", "Parameter Number (PEST) [-]"};
    ModflowDRNDialog dialog(model.packageSet().typedPackage(PackageKind::DRN), {drain(1, 0, 1, 4, 2)}, 1, 0, 1, nullptr,
                            QString());
    const QStringList labels = labelTexts(dialog);
    // The dialog's labels end in a colon, which the rows and the highlight list do not have; apart
    // from that the texts must be identical.
    for (const QString& shown : named)
        EXPECT_TRUE(labels.contains(shown + ':')) << qPrintable(shown) << " in " << qPrintable(labels.join(" | "));

    drn->m_Cells = {drain(1, 0, 1, 4, 2)};
    const QStringList rows = propertyRowLabels(drn, model.grid().GetCellIndex3D(1, 0, 1));
    for (const QString& shown : named)
        EXPECT_TRUE(rows.contains(shown)) << qPrintable(shown) << " in " << qPrintable(rows.join(" | "));

    // Compared as a whole, unlike the two checks above: the highlight list may offer nothing else
    // and must keep this order.
    EXPECT_EQ(highlightChoices<XModflowModelDRNSettingTable>(drn, "Drain"), named);
}

class RiverMap : public ::testing::Test, protected ModelTestProject
{
protected:
    RiverMap() { registerBasicPackageFactories(); }
    // The factories are registered in a table that outlives this fixture. Replacing them with
    // empty ones keeps these five kinds from being made by factories in tests that run later in
    // the same process.
    ~RiverMap() override
    {
        using Kind = PackageKind;
        for (Kind kind : {Kind::Basic, Kind::OC, Kind::GAGE, Kind::PCG, Kind::Wetting})
            PackageKindTable::registerFactory(kind, {});
    }

    GAppData appData;
    // Takes the map view of appData, so it must be declared after it; it is also destroyed first.
    testsupport::PackagesDrawOn drawing{appData.mapView()};
};

// Checks the drawing by its pixels: it renders the map, looks up the colour at cell centres, then
// switches the layer and looks again.
TEST_F(RiverMap, AnImportedRiverIsDrawnInItsLayerInTheRiverColour)
{
    // The import works on a copy in the temporary folder, so whatever it writes does not end up
    // among the fixtures.
    const QString copy = folder.filePath("bcf2ss");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/bcf2ss", copy));
    auto model = importFixtureModel(nameFileIn(copy), "bcf2ss_1", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* riv = model->packageSet().packageAs<ZModflowRIVPackage>(PackageKind::RIV);
    ASSERT_NE(riv, nullptr);
    ZModflowDiscretization* grid = model->grid().discretization;

    auto* canvas = new XCanvas3D(appData.mapView());
    const int width = 400, height = 300;
    canvas->resize(width, height);
    canvas->show();
    // The window has to be on screen before rendering, or the picture grabbed later could be
    // empty.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    grid->GetCellCenterWorld(0, 0, x0, y0);
    grid->GetCellCenterWorld(grid->NCOL - 1, grid->NROW - 1, x1, y1);
    // The scale is half the height of the view in world units. With 0.6 of the larger distance
    // between the outer cell centres, the view covers 1.2 times that distance, which leaves room
    // for the outer halves of the border cells.
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, scale = 0.6 * std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    canvas->SetCameraView(cx, cy, scale);
    appData.mapView().updateViewScaleFactors();

    model->grid().currentLayer = 1;
    model->grid().currentStressPeriod = 0;
    // The order counts: the records are loaded first, the display cells are built from them, and
    // the visual is updated from those before it is shown.
    ASSERT_TRUE(riv->LoadData(0, 1, -1, true, false));
    riv->RefreshDisplayCells(0);
    // Fully opaque, so the river's colour is not mixed with the background and the narrow limits
    // of `blue` apply.
    riv->m_fOpacity = 100;
    auto* visual = dynamic_cast<VModflowListPackage*>(&riv->display());
    ASSERT_NE(visual, nullptr);
    ASSERT_TRUE(visual->Update(false));
    visual->Show(false);
    canvas->render();
    QApplication::processEvents();
    QImage image = canvas->grab().toImage();
    // World units for one pixel of the widget: the view is 2 * scale high and spread over 300
    // pixels.
    const double pixel = 2 * scale / height;
    auto colourAt = [&](int column, int row) {
        double x = 0, y = 0;
        grid->GetCellCenterWorld(column, row, x, y);
        // World y grows upwards and image y downwards, hence the minus. The grabbed image can have
        // more pixels than the widget on a scaled display: at a ratio of 2 it is 800 wide, and
        // widget pixel 200 is read at 400.
        const double px = width / 2.0 + (x - cx) / pixel, py = height / 2.0 - (y - cy) / pixel;
        return QColor(image.pixel(int(px * image.width() / width), int(py * image.height() / height)));
    };
    // Limits and not an exact colour, so small differences in rendering pass, while white, with
    // red and green at 255, does not.
    auto blue = [](const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    int riverCells = 0;
    for (int row = 0; row < grid->NROW; ++row) {
        // The river runs down the last column. The column beside it must stay clear in every row,
        // which shows that the cells are drawn neither shifted nor too wide.
        riverCells += blue(colourAt(grid->NCOL - 1, row)) ? 1 : 0;
        EXPECT_FALSE(blue(colourAt(grid->NCOL - 2, row))) << "row " << row + 1;
    }
    EXPECT_EQ(riverCells, 10);

    model->grid().currentLayer = 0;  // the reaches lie in layer 2 only; redrawn as the tree item does
    // The visual is hidden, rebuilt for the new layer and shown again; without the update it would
    // go on showing the cells of the layer before.
    visual->Hide(false);
    ASSERT_TRUE(visual->Update(false));
    visual->Show(false);
    canvas->render();
    QApplication::processEvents();
    // colourAt holds `image` by reference, so after this assignment the same lambda reads the new
    // picture.
    image = canvas->grab().toImage();
    for (int row = 0; row < grid->NROW; ++row)
        EXPECT_FALSE(blue(colourAt(grid->NCOL - 1, row))) << "row " << row + 1 << " of layer 1";
    // Taken off the map before the canvas it was drawn on is deleted.
    visual->Hide(false);
    delete canvas;
}

}  // namespace
