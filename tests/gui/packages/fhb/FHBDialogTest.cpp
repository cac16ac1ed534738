// The flow-and-head boundary dialogs (offscreen). The cell dialog: stepping through and deleting
// instances, the time-series button by boundary type, the series padded to the package's times on
// OK, the reset mode, and the package's current-cell edit through it. The polygon and polyline
// dialogs: their rows and values, the apply buttons on the package's cells, and the package's
// shape edits through them. The tree item's setting table, with the drawing grabbed under Xvfb.
#include "gui/packages/fhb/FHBTimeSeriesDialog.h"
#include "gui/tree/XItem.h"
#include "gui/packages/fhb/FHBTimeSeriesModel.h"
#include "gui/packages/fhb/ModflowFHBDialog.h"
#include "gui/packages/fhb/ModflowFHBPolygonDialog.h"
#include "gui/packages/fhb/ModflowFHBPolylineDialog.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/model/ModelDataStore.h"
#include "support/TestSupport.h"

#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XColorPicker2.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "gui/packages/fhb/XModflowModelFHBItem.h"
#include "gui/packages/fhb/XModflowModelFHBProperty.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using Cell = ZModflowFHBCell;

// Two layers of two rows and three columns of 10 m cells, with a flow-and-head package whose time
// list has three entries unless a test sets another.
class FHBDialog : public ::testing::Test
{
protected:
    FHBDialog() { fhb->BDTIM = {0, 1, 2}; }
    // Tests that ask for the cell or shape editor leave it registered outside the fixture, so both
    // are emptied here, whether or not they were installed.
    ~FHBDialog() override
    {
        PackageRecordEdits::set(PackageKind::FHB, {});
        PackageRecordEdits::setShapeEditor(PackageKind::FHB, {});
    }

    // Three instances in one cell, with the flow between two heads, so that a step from one to the
    // next shows in the boundary type.
    QList<Cell> threeInstances() const
    {
        return {Cell(0, 1, 1, Cell::SpecifiedHead), Cell(0, 1, 1, Cell::SpecifiedFlow),
                Cell(0, 1, 1, Cell::SpecifiedHead)};
    }

    GAppData appData;
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowFHBPackage* fhb = new ZModflowFHBPackage(model.packageParts(), nullptr);  // owned by the model
};

constexpr double kNoValue = ModflowCell::NoValue;

// Flow cells of layer 0 with a two-time series, at the given 2-D indices of the 3 x 2 grid.
QList<Cell> flowCells(const QList<int>& indices2D)
{
    QList<Cell> cells;
    for (int index : indices2D) {
        // Turns the 2-D index into column and row: 5 gives column 5 % 3 = 2 and row 5 / 3 = 1. The
        // constructor takes the column first.
        Cell c(0, index % 3, index / 3, Cell::SpecifiedFlow);
        // A known starting series, so a cell that an apply button has not reached can be
        // recognised by it.
        c.var = {1, 1};
        c.placeInGrid(3, 2);
        cells << c;
    }
    return cells;
}

// A polyline along the middle of the first row, with its three vertices' series.
ZBaseline2D rowPolyline(const QList<QList<double>>& series)
{
    // The grid is 20 m high with its first row on top, so y 15 is the middle of that row, and x 1,
    // 16 and 29 fall in columns 0, 1 and 2.
    ZBaseline2D line(0);
    line.AppendVertex(1, 15);
    line.AppendVertex(16, 15);
    line.AppendVertex(29, 15);
    // May be given fewer series than there are vertices, which leaves the rest without one; more
    // than three would index past the vertices.
    for (int i = 0; i < series.size(); ++i)
        line.vertices[i].var = series.at(i);
    // The polyline's properties are the boundary type followed by the cell face; they hold for all
    // its vertices.
    line.properties = {Cell::SpecifiedFlow, 0};
    return line;
}

TEST_F(FHBDialog, InstancesStepStopAtTheEndsAndDeleteToTheOneBefore)
{
    ModflowFHBDialog dialog(model.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB), threeInstances(), 0, 1, 1,
                            nullptr, QString());
    EXPECT_FALSE(dialog.pbPrevious->isEnabled());
    EXPECT_TRUE(dialog.pbNext->isEnabled());
    dialog.NextClicked();
    EXPECT_TRUE(dialog.pbPrevious->isEnabled() && dialog.pbNext->isEnabled());
    EXPECT_EQ(dialog.cbBoundary->currentIndex(), Cell::SpecifiedFlow);
    EXPECT_EQ(dialog.label_TimeSeries->text(), "Time Series of Specified-Flow");
    dialog.NextClicked();
    dialog.NextClicked();
    EXPECT_EQ(dialog.currentIndex(), 2) << "Next stops at the last";
    EXPECT_FALSE(dialog.pbNext->isEnabled());
    // From the third instance back to the second, which is then deleted. The dialog goes to the
    // one before it, hence 1 of 2.
    dialog.PreviousClicked();
    dialog.DeleteClicked();
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 2 at [1, 2, 2]") << "the edited cell, not the model's current one";
}

TEST_F(FHBDialog, ANoneInstanceDisablesItsSeriesAndOkPadsTheSeriesToTheTimes)
{
    // Boundary type 0 is "None": it has no series to edit, so the button is closed and its label
    // loses the type.
    ModflowFHBDialog none(model.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB), {Cell(0, 0, 0, 0)}, 0, 0, 0,
                          nullptr, QString());
    EXPECT_FALSE(none.pbTimeSeries->isEnabled());
    EXPECT_EQ(none.label_TimeSeries->text(), "Time Series");
    none.accept();
    EXPECT_TRUE(none.getInstances().isEmpty()) << "\"None\" gives no cell";

    Cell flow(0, 2, 1, Cell::SpecifiedFlow);  // layer, column, row
    flow.var = {4, 5, 6};
    // The dialog takes layer, row, column, while the cell above takes the column before the row;
    // both mean row 1, column 2.
    ModflowFHBDialog dialog(model.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB), {flow}, 0, 1, 2, nullptr,
                            QString());
    // Lengthened only after the dialog was made, so the padding has to use the package's list as
    // it stands at OK: three values become five.
    fhb->BDTIM = {0, 1, 2, 3, 4};
    dialog.accept();
    const QList<Cell> kept = dialog.getInstances();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.at(0).var, (QList<double>{4, 5, 6, ModflowCell::NoValue, ModflowCell::NoValue}));
    // Row 1 of three columns plus column 2: 1 * 3 + 2 = 5.
    EXPECT_EQ(kept.at(0).cellindex2D, 5);
}

TEST_F(FHBDialog, ResetModeShowsTheScopeAndHidesTheNavigation)
{
    ModflowFHBDialog dialog(model.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB), threeInstances(), 0, 1, 1,
                            nullptr, QString());
    dialog.SetResetMode(true);
    // isHidden() is asked because the dialog is never shown: isVisible() would be false for all
    // its children, whatever the mode.
    EXPECT_FALSE(dialog.comboBox->isHidden());
    EXPECT_TRUE(dialog.pbPrevious->isHidden() && dialog.pbNext->isHidden() && dialog.pbActions->isHidden());
}

// Widgets are looked up by object name, so the names in the form are part of what this test fixes.
TEST_F(FHBDialog, TheCellDialogsTipsAndHelpReadAsOneSentence)
{
    ModflowFHBDialog dialog(model.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB), threeInstances(), 0, 1, 1,
                            nullptr, QString());
    struct Case {
        const char* name;
        QString tip;
        QString help;
    };
    const QString face = "IAUX is not used by MODFLOW, but can be used by MODPATH as the cell face associated with "
                         "the specified-flow or specified-head boundary.";
    const QList<Case> cases{
        {"groupBox_2", "Simulation Settings apply to the entire simulation.",
         "Simulation Settings apply to the entire simulation."},
        {"groupBox_3", "These properties are used for the entire simulation length",
         "These properties are used for the entire simulation length"},
        {"groupBox", "These properties are used for the current stress period",
         "These properties are used for the current stress period"},
        {"label_2",
         "BDTIM is an array of simulation times at which flow or head values are\nspecified for each of the "
         "specified-flow or specified-head cells.",
         "BDTIM is an array of simulation times at which flow or head values are specified for each of the "
         "specified-flow or specified-head cells."},
        {"pbBDTIM",
         "Click this button to edit an array of simulation times at which \nflow or head values are specified for "
         "each of the specified-flow\nor specified-head cells. ",
         "Click this button to edit an array of simulation times at which flow or head values are specified for each "
         "of the specified-flow or specified-head cells. "},
        {"label_4", QString(), face},
        {"cbFace", QString(), face},
        {"Plabel_2", QString(),
         "Concentration values of injected fluid. These values are used by the SSM package of MT3D and SEAWAT."},
        {"comboBox", QString(),
         "Determines whether the specified values are applied to the cells of the current layer or the entire model "
         "when OK is clicked."},
        {"pbPrevious", "Go to previous instance at the current cell", QString()},
        {"label", "The location is given in [layer, row, column].", QString()},
    };
    for (const Case& c : cases) {
        auto* widget = dialog.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        // A null tip means that the tip is not checked for this widget. The help is always
        // compared, and there a null string equals an empty one, so pbPrevious and label must have
        // no help text.
        if (!c.tip.isNull()) {
            EXPECT_EQ(widget->toolTip(), c.tip) << c.name;
        }
        EXPECT_EQ(widget->whatsThis(), c.help) << c.name;
    }
    EXPECT_EQ(dialog.objectName(), "ModflowFHBDialog");
    // The order of the Tab key is fixed as well; it follows the focus chain and not the layout.
    EXPECT_EQ(dialog.pbBDTIM->nextInFocusChain(), dialog.cbConc) << "the times first, then the transport box";
}

TEST_F(FHBDialog, TheCurrentCellsEditGoesThroughTheDialog)
{
    // Called for its effect alone: asking for the cell editor installs the dialog that
    // editCurrentCell opens below.
    PackageInterfaces::of(PackageKind::FHB).cellEditor();
    model.grid().currentLayer = 1;
    model.grid().currentRow = 0;
    model.grid().currentColumn = 2;
    ModalDriver<ModflowFHBDialog> driver([](ModflowFHBDialog* dialog) {
        dialog->cbBoundary->setCurrentIndex(Cell::SpecifiedHead);
        // The list's index is itself the stored face value, so the constant serves both here and
        // in the check of the direction.
        dialog->cbFace->setCurrentIndex(Cell::kLateralFaces);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*fhb, nullptr);
    ASSERT_TRUE(driver.handled());
    // The package had no cells before, so the edit has created this one. Its series was never
    // opened, yet it has an entry for each of the three times.
    const QList<Cell> here = fhb->cellsAt(1, 0, 2);
    ASSERT_EQ(here.size(), 1);
    EXPECT_EQ(here.at(0).direction, Cell::kLateralFaces);
    EXPECT_EQ(here.at(0).var.size(), 3);
}

// A cell given one more BDTIM time than it has values: the dialog pads its series with the
// no-value marker, the series table shows 0 there, and the input file holds that 0, never the
// marker, for a flow and for a head.
TEST_F(FHBDialog, ATimeWithoutAValueIsWrittenAsTheSeriesTableShowsIt)
{
    // Both layers are made active, with one value for each of the six cells of a layer.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, {1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 1, -1, -1, {1, 1, 1, 1, 1, 1}));
    // Two times to match the two values per cell; the third time added below is what leaves both
    // series one value short.
    fhb->BDTIM = {0, 1};
    Cell flow(0, 1, 0, Cell::SpecifiedFlow), head(0, 1, 0, Cell::SpecifiedHead);
    flow.var = {4, 5};
    head.var = {10, 12};
    fhb->m_cells = {flow, head};
    fhb->BDTIM = {0, 1, 2};
    // Saved and read back first, so the edit starts from cells that have been through the
    // project's store.
    ASSERT_TRUE(fhb->SaveData(-1, -1, -1));
    ASSERT_TRUE(fhb->LoadData(-1, -1, -1, true, true));
    PackageInterfaces::of(PackageKind::FHB).cellEditor();
    model.grid().currentLayer = model.grid().currentRow = 0;
    model.grid().currentColumn = 1;
    QList<QList<double>> shown;
    // Two modal levels: this driver acts in the cell dialog, and an inner one in the series table
    // opened from it. A new inner driver is needed for each instance and must exist before
    // TimeSeriesClicked.
    ModalDriver<ModflowFHBDialog> driver([&shown](ModflowFHBDialog* dialog) {
        for (int instance = 0; instance < 2; ++instance) {
            ModalDriver<FHBTimeSeriesDialog> series([&shown](FHBTimeSeriesDialog* table) {
                QList<double> values;
                for (int row = 0; row < table->model()->rowCount(); ++row)
                    values << table->model()->data(table->model()->index(row, 1), Qt::DisplayRole).toDouble();
                shown << values;
                table->reject();  // looked at, not edited
            });
            dialog->TimeSeriesClicked();
            // Moves from the flow to the head; after the second pass it has no further instance to
            // go to.
            dialog->NextClicked();
        }
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*fhb, nullptr);
    ASSERT_TRUE(driver.handled());
    // The flow's series comes first, then the head's. The time without a value shows as 0 in both.
    EXPECT_EQ(shown, (QList<QList<double>>{{4, 5, 0}, {10, 12, 0}}));
    const QList<Cell> here = fhb->cellsAt(0, 0, 1);
    ASSERT_EQ(here.size(), 2);
    EXPECT_EQ(here.at(0).var.last(), kNoValue) << "the project keeps the marker: the time has no value";

    fhb->setRebuildWanted(true);
    QString logText;
    QTextStream log(&logText);
    ASSERT_EQ(fhb->WriteInputFile(&log, project.folder.path() + "/"), 1) << logText.toStdString();
    log.flush();
    const QString written = QString::fromLatin1(testsupport::readWholeFile(project.folder.filePath("modflow.fhb")));
    EXPECT_FALSE(written.contains("999999")) << written.toStdString();
    // Layer, row and column from 1, the face, then a value for each time: 4 and 5 as given and 0
    // for the time that has none.
    EXPECT_TRUE(written.contains("\r\n1 1 2 0 4 5 0  -- 5b.")) << written.toStdString();
    EXPECT_TRUE(written.contains("\r\n1 1 2 0 10 12 0  -- 7b.")) << written.toStdString();
    // The replacement is not silent: the log names the cell and says how many of its times have no
    // value.
    EXPECT_TRUE(logText.contains("...The specified flow at [1, 1, 2] has no value for 1 of the 3 BDTIM times: 0 is "
                                 "written there.\r\n"))
        << logText.toStdString();
}

TEST_F(FHBDialog, ShapeFormsShowTheirRowsAndTheBoundaryTypeDecidesTheSeriesButton)
{
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0);
    ModflowFHBPolygonDialog area(&model.packageSet(), &polygon, nullptr, QString());
    EXPECT_EQ(area.windowTitle(), "Flow and Head Boundary Package");
    // Checked before use, because a form made without the package has none of these widgets.
    ASSERT_TRUE(area.pbApplyBoundary && area.pbApplyFace && area.pbApplyTimeSeries && area.pbApplyConc);
    EXPECT_EQ(area.cbFace->whatsThis(), "IAUX is not used by MODFLOW, but can be used by MODPATH as the cell face "
                                        "associated with the specified-flow or specified-head boundary.");
    area.setValues({}, {});
    EXPECT_EQ(area.values(), (QList<double>{0, 0})) << "a short list keeps the polygon's first items";
    EXPECT_FALSE(area.pbTimeSeries->isEnabled());
    EXPECT_EQ(area.label_TimeSeries->text(), "Time Series");
    // Choosing a type is enough: the button opens and the label names the type without any other
    // call.
    area.cbBoundary->setCurrentIndex(Cell::SpecifiedFlow);
    EXPECT_TRUE(area.pbTimeSeries->isEnabled());
    EXPECT_EQ(area.label_TimeSeries->text(), "Time Series of Specified-Flow");

    ZBaseline2D line = rowPolyline({});
    ModflowFHBPolylineDialog vertex(&model.packageSet(), line.vertices.at(0), nullptr, QString());
    // The boundary type belongs to the whole polyline, so the vertex form has no button to apply
    // it.
    EXPECT_EQ(vertex.findChild<QPushButton*>("pbApplyBoundary"), nullptr);
    EXPECT_EQ(vertex.cbBoundary->toolTip(), "This applies to the polyline.");
    struct Case {
        QList<double> given;
        QList<double> shown;
    };
    // Missing properties are filled in: none given becomes type 1 with face 0, and a type alone
    // gets face 0.
    for (const Case& c : {Case{{}, {1, 0}}, Case{{2}, {2, 0}}, Case{{2, 7}, {2, 7}}}) {
        // Here the series comes first and the properties second, the reverse of the polygon
        // dialog, whose values come before its series.
        vertex.setValues({}, c.given);
        EXPECT_EQ(vertex.values(), c.shown) << c.given.size() << " values given";
    }
    EXPECT_EQ(vertex.label_TimeSeries->text(), "Time Series of Specified-Flow");

    SmallGridProject withoutFhb{1};
    ModflowFHBPolygonDialog empty(&withoutFhb.model->packageSet(), &polygon, nullptr, QString());
    EXPECT_EQ(empty.pbOK, nullptr);
    EXPECT_TRUE(empty.findChildren<QWidget*>().isEmpty()) << "no FHB package: an empty window";
}

TEST_F(FHBDialog, PolygonAppliesGiveOneValueToTheCellsAndCancelKeepsThePolygon)
{
    fhb->BDTIM = {0, 1};
    // Indices 0 and 5 are opposite corners of layer 0, both under the polygon, which covers the
    // whole grid.
    fhb->m_cells = flowCells({0, 5});
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0);
    polygon.values = {Cell::SpecifiedFlow, 0, kNoValue, kNoValue};
    polygon.var = {5, 6};
    ModflowFHBPolygonDialog dialog(&model.packageSet(), &polygon, nullptr, QString());
    dialog.setValues(polygon.values, polygon.var);

    // The entry is found by its text, but what the cells receive is its place in the list, 7, and
    // not the -1 that the text shows.
    dialog.cbFace->setCurrentIndex(dialog.cbFace->findText("-1: Lateral Faces"));
    QTest::mouseClick(dialog.pbApplyFace, Qt::LeftButton);
    QTest::mouseClick(dialog.pbApplyTimeSeries, Qt::LeftButton);
    ASSERT_EQ(fhb->m_cells.size(), 2);
    for (const Cell& c : fhb->m_cells) {
        EXPECT_EQ(c.direction, 7);
        // A polygon's flow is per unit area: 5 and 6 over a 10 m by 10 m cell give 500 and 600.
        // The polygon's own series stays 5 and 6.
        EXPECT_EQ(c.var, (QList<double>{500, 600})) << "flows per area times the 100 m2 cell";
    }
    dialog.cbBoundary->setCurrentIndex(Cell::SpecifiedHead);
    QTest::mouseClick(dialog.pbApplyBoundary, Qt::LeftButton);
    // cellsAt takes layer, row, column, so this is index 5. value(0) gives a default cell when the
    // list is empty, so a missing cell fails the comparison instead of ending the program.
    EXPECT_EQ(fhb->cellsAt(0, 1, 2).value(0).mBDType, Cell::SpecifiedHead);
    QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    EXPECT_EQ(polygon.values, (QList<double>{Cell::SpecifiedFlow, 0, kNoValue, kNoValue}));
    EXPECT_EQ(polygon.var, (QList<double>{5, 6}));
}

TEST_F(FHBDialog, APolylineSeriesApplyPadsTheOtherVerticesAndKeepsTheEditedOne)
{
    fhb->m_cells = flowCells({0, 1, 2, 3, 4, 5});
    // The series start with three, four and four values; the six given to the dialog below set the
    // length the others are brought to.
    ZBaseline2D line = rowPolyline({{1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
    ModflowFHBPolylineDialog dialog(&model.packageSet(), line.vertices.at(0), nullptr, QString());
    // The dialog is built directly and not by a shape edit, so it has to be told its polyline and
    // which vertex it edits.
    dialog.m_pPolyline = &line;
    dialog.m_nVertex = 0;
    dialog.setValues({1, 2, 3, 4, 5, 6}, line.properties);
    QTest::mouseClick(dialog.pbApplyTimeSeries, Qt::LeftButton);

    EXPECT_EQ(line.vertices.at(0).var, (QList<double>{1, 1, 1})) << "the edited vertex changes only on OK";
    for (int i : {1, 2})
        EXPECT_EQ(line.vertices.at(i).var, (QList<double>{1, 1, 1, 1, kNoValue, kNoValue})) << i;
    // A series of six values marks a cell the apply has reached, as the others still have two. The
    // polyline runs through the first row only, so three of the six cells are expected.
    int crossed = 0;
    for (const Cell& c : fhb->m_cells)
        if (c.var.size() == 6) {
            ++crossed;
            // The first value is 1 at all three vertices, so the cell's flow is the length of the
            // piece inside it, which is several metres.
            EXPECT_GT(c.var.at(0), 1.0) << "a flow per length times the piece's length";
        } else {
            EXPECT_EQ(c.var, (QList<double>{1, 1})) << "a cell the polyline misses keeps its series";
        }
    EXPECT_EQ(crossed, 3);
}

TEST_F(FHBDialog, TheSeriesEditorShowsAValuePerTimeOfTheList)
{
    fhb->BDTIM = {0, 1, 2, 3, 4};
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, 0);
    ModflowFHBPolygonDialog dialog(&model.packageSet(), &polygon, nullptr, QString());
    // Three values for five times: the editor offers a row for each time, with 0 where the series
    // has ended, and accepting it makes those zeros part of the series.
    dialog.setValues({Cell::SpecifiedHead, 0}, {7, 8, 9});
    QList<double> shown;
    ModalDriver<FHBTimeSeriesDialog> driver([&shown](FHBTimeSeriesDialog* series) {
        shown = series->getData();
        series->accept();
    });
    dialog.TimeSeriesClicked();
    ASSERT_TRUE(driver.handled());
    EXPECT_EQ(shown, (QList<double>{7, 8, 9, 0, 0}));
    EXPECT_EQ(dialog.timeSeries(), (QList<double>{7, 8, 9, 0, 0}));

    // The opposite case, seven values for five times. The editor leaves out the last two, and
    // since it is rejected the dialog still has all seven.
    dialog.setValues({Cell::SpecifiedHead, 0}, {1, 2, 3, 4, 5, 6, 7});
    ModalDriver<FHBTimeSeriesDialog> longer([&shown](FHBTimeSeriesDialog* series) {
        shown = series->getData();
        series->reject();
    });
    dialog.TimeSeriesClicked();
    ASSERT_TRUE(longer.handled());
    EXPECT_EQ(shown, (QList<double>{1, 2, 3, 4, 5})) << "only the list's times are offered";
    EXPECT_EQ(dialog.timeSeries().size(), 7) << "Cancel keeps the series";
}

TEST_F(FHBDialog, ThePackagesShapeEditsGoThroughTheRealDialogs)
{
    PackageInterfaces::of(PackageKind::FHB).shapeEditor();  // the kind row installs the dialogs
    fhb->BDTIM = {0, 1, 2};
    fhb->polygons = {rectangle(0, 0, 30, 20, 1, 0)};
    // With the values gone, the edit has to supply them itself, and the check after Cancel shows
    // that it does so even when nothing is confirmed.
    fhb->polygons[0].values.clear();
    fhb->polygons[0].conc = {kNoValue, kNoValue};
    fhb->setPickedVertex(0);
    {
        ModalDriver<ModflowFHBPolygonDialog> cancel(
            [](ModflowFHBPolygonDialog* dialog) { QTest::mouseClick(dialog->pbCancel, Qt::LeftButton); });
        PackageRecordEdits::editShape(*fhb, true, nullptr);
        ASSERT_TRUE(cancel.handled());
    }
    // Specified head, face 0 and two items without a value.
    EXPECT_EQ(fhb->polygons.at(0).values, (QList<double>{1, 0, kNoValue, kNoValue}));

    // Turned on beforehand, so that clearing the box in the dialog makes a difference that can be
    // seen in the package.
    fhb->setIncludeConcInTransportModel(true);
    QString shownLabel;
    ModalDriver<ModflowFHBPolygonDialog> ok([&shownLabel](ModflowFHBPolygonDialog* dialog) {
        shownLabel = dialog->label_TimeSeries->text();
        dialog->cbBoundary->setCurrentIndex(Cell::SpecifiedFlow);
        dialog->cbFace->setCurrentIndex(3);
        dialog->cbConc->setChecked(false);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*fhb, true, nullptr);
    ASSERT_TRUE(ok.handled());
    EXPECT_EQ(shownLabel, "Time Series of Specified-Head");
    // OK leaves just the type and the face in the values; the two items without a value that
    // followed them are gone.
    EXPECT_EQ(fhb->polygons.at(0).values, (QList<double>{Cell::SpecifiedFlow, 3}));
    EXPECT_EQ(fhb->polygons.at(0).conc, (QList<double>{0, 0})) << "concentrations without a value are stored as 0";
    EXPECT_FALSE(fhb->includesConcInTransportModel());

    fhb->polygons.clear();
    // Only the first vertex gets a series, of one value, so the other two show what the edit does
    // with an empty one.
    fhb->polylines = {rowPolyline({{4}})};
    fhb->polylines[0].properties.clear();
    ModalDriver<ModflowFHBPolylineDialog> vertex([](ModflowFHBPolylineDialog* dialog) {
        dialog->cbFace->setCurrentIndex(7);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*fhb, false, nullptr);
    ASSERT_TRUE(vertex.handled());
    // The cleared properties come back as specified head, the type used when none is stored, with
    // the face chosen in the dialog.
    EXPECT_EQ(fhb->polylines.at(0).properties, (QList<double>{Cell::SpecifiedHead, 7}));
    EXPECT_EQ(fhb->polylines.at(0).vertices.at(1).var, (QList<double>{kNoValue, kNoValue, kNoValue}))
        << "every vertex's series padded to the list's times";
}

// The row of five 40 m cells with a specified flow in column 1 and a specified head in column 3.
class FHBSettingTable : public PackageRowProject
{
protected:
    // The cells take layer, column, row, and placeInGrid takes columns before rows. Full opacity
    // and two clearly different colours let a grabbed pixel be matched to one type.
    FHBSettingTable()
    {
        Cell flow(0, 1, 0, Cell::SpecifiedFlow);
        Cell head(0, 3, 0, Cell::SpecifiedHead);
        for (Cell* c : {&flow, &head}) {
            c->var = {1};
            c->placeInGrid(5, 1);
        }
        fhb->m_cells = {flow, head};
        fhb->m_fOpacity = 100;
        fhb->setColor0(QColor(220, 40, 40));
        fhb->setColor2(QColor(40, 60, 220));
    }

    ZModflowFHBPackage* fhb = new ZModflowFHBPackage(model.packageParts(), nullptr);  // owned by the model
};

TEST_F(FHBSettingTable, ClearingTheFlowShowBoxHidesTheFlowsAndKeepsTheHeads)
{
    // Built without a parent or a model, only to read the name it shows in the tree.
    EXPECT_EQ(XModflowModelFHBItem(nullptr, nullptr).text(0), "Flow and Head Boundary");
    std::unique_ptr<XCanvas3D> canvas(showRowMap());
    ASSERT_TRUE(canvas);
    // Has to come before the drawing, which shows the cells gathered here for layer 0.
    fhb->RefreshDisplayCells(0);
    auto* visual = dynamic_cast<VModflowListPackage*>(&fhb->display());
    ASSERT_NE(visual, nullptr);
    // The colours at the middles of the flow's, the empty and the head's column.
    const auto drawn = [&] { return drawnColours(*canvas, *visual, {120, 200, 280}); };
    // The sampled positions are 80 apart for columns of 40 m, two to the metre, so the middle of
    // column 1 at 60 m is read at 120.
    QList<QColor> seen = drawn();
    EXPECT_TRUE(nearColour(seen.at(0), fhb->color0())) << seen.at(0).name().toStdString();
    EXPECT_TRUE(nearColour(seen.at(1), appData.preferences().backgroundColor)) << seen.at(1).name().toStdString();
    EXPECT_TRUE(nearColour(seen.at(2), fhb->color2())) << seen.at(2).name().toStdString();

    XModflowPackageItem item(nullptr, nullptr, "Flow and Head Boundary");
    // The item is declared outside the blocks because both tables in this test work through it,
    // and it has to outlive them.
    item.adoptPackage(fhb);
    {
        XModflowModelFHBProperty table(nullptr, &item);
        EXPECT_EQ(table.rowCount(), 8);
        EXPECT_EQ(table.item(XModflowModelFHBProperty::SpecifiedFlowColor, 0)->text(), "Color (Specified Flow)");
        EXPECT_EQ(table.item(XModflowModelFHBProperty::SpecifiedHeadColor, 0)->text(), "Color (Specified Head)");
        auto* flowColour =
            dynamic_cast<XColorPicker2*>(table.cellWidget(XModflowModelFHBProperty::SpecifiedFlowColor, 1));
        ASSERT_NE(flowColour, nullptr);
        // Clearing the box reaches the package at once, with no call to ValueChanged, which the
        // opacity slider below does get.
        flowColour->m_pCheckBox->setChecked(false);
    }
    // Being shown and having a colour are separate settings, so the flows disappear from the map
    // while their colour is kept.
    EXPECT_FALSE(fhb->isVisible0());
    EXPECT_EQ(fhb->color0(), QColor(220, 40, 40)) << "the colour itself stays";
    seen = drawn();
    EXPECT_TRUE(nearColour(seen.at(0), appData.preferences().backgroundColor)) << seen.at(0).name().toStdString();
    EXPECT_TRUE(nearColour(seen.at(2), fhb->color2())) << seen.at(2).name().toStdString();
    canvas.reset();

    // The slider works in whole steps, so 55.7 appears as 55, and ValueChanged writes that 55 back
    // to the package.
    fhb->m_fOpacity = 55.7;
    {
        XModflowModelFHBProperty table(nullptr, &item);
        auto* opacity = dynamic_cast<XSliderControl*>(table.cellWidget(XModflowModelFHBProperty::Opacity, 1));
        ASSERT_NE(opacity, nullptr);
        EXPECT_EQ(opacity->value(), 55.0f);
        table.ValueChanged(XModflowModelFHBProperty::Opacity, 1);
    }
    EXPECT_EQ(fhb->m_fOpacity, 55.0);
    // The package outlives this local item, so it is released and its pointer cleared before the
    // item goes.
    item.releasePackage();
    fhb->m_pItem = nullptr;
}

// The highlight list names the cell's fields in the order the package reads its parameter:
// choosing "Cell Face" highlights the cells by their faces.
TEST_F(FHBSettingTable, TheHighlightParameterChoosesTheBoundaryTypeOrTheCellFace)
{
    // Face 3 differs from the cell's type, which is 2 for a flow, so the value read at the end
    // tells which of the two fields was used.
    fhb->m_cells[0].direction = 3;
    XModflowPackageItem item(nullptr, nullptr, "Flow and Head Boundary");
    item.adoptPackage(fhb);
    {
        XModflowModelFHBProperty table(nullptr, &item);
        auto* highlight = dynamic_cast<XComboBox*>(table.cellWidget(XModflowModelFHBProperty::HighlightParameter, 1));
        ASSERT_NE(highlight, nullptr);
        QStringList items;
        for (int i = 0; i < highlight->count(); ++i)
            items << highlight->itemText(i);
        EXPECT_EQ(items, QStringList({"Boundary Type", "Cell Face (IAUX)"}));
        highlight->setCurrentIndex(highlight->findText("Cell Face (IAUX)"));
        table.ValueChanged(XModflowModelFHBProperty::HighlightParameter, 1);
    }
    item.releasePackage();
    fhb->m_pItem = nullptr;
    // The parameter is the position in the list, from 0, so the second entry gives 1. Changing the
    // order of the list would change which field is highlighted.
    EXPECT_EQ(fhb->floodFillParameter(), 1);
    // One value for each cell of the layer; with a single row the position in the list is the
    // column.
    const QList<double> shown = fhb->LayerHighlightValues(0);
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.at(1), 3) << "the flow cell's face";
    EXPECT_EQ(shown.at(3), 0) << "the head cell's face";
}

}  // namespace
