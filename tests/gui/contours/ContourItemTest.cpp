/*
 * Checks contour map items of a groundwater model from the legend texts up to the commands: making
 * a map, following the model's layer and time step, switching bands, editing the setting table,
 * storing and reopening, exporting and copying layers. A shared fixture imports one model, puts
 * its head file in place and hangs the items below a checked folder in a tree. The tests then
 * drive an item or its table directly and read the result back from the contour object, the data
 * store, the exported files or the rendered picture. User messages and questions are collected by
 * the fixture's base instead of being answered by hand. Layers, periods and steps are zero-based
 * in the model and the store, while the listed reference heads are one-based, so period index 2
 * with step index 59 is compared with step 60 of period 3.
 */
#include "gui/app/GAppData.h"
#include "core/contours/SwtexResultModel.h"
#include "core/results/BudgetFileWriter.h"
#include "core/app/XEnum.h"
#include "gui/widgets/SelectItemDialog.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XClassCheckListItem.h"
#include "gui/contours/XModflowContourSettingTable.h"
#include "gui/contours/XModflowHeadItem.h"
#include "gui/contours/XModflowIBSContourItem.h"
#include "gui/contours/XModflowSUBContourItem.h"
#include "gui/contours/XModflowSWI2ContourItem.h"
#include "gui/contours/VSWI2Contour.h"
#include "core/contours/ZModflowSWI2Contour.h"
#include "core/results/ZModflowSWI2Result.h"
#include "core/contours/ZModflowSUBContour.h"
#include "core/contours/ZModflowHead.h"
#include "core/contours/ZModflowIBSContour.h"
#include "gui/dialogs/ExportDataDialog.h"
#include "core/results/ZModflowIBSResult.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowHeadResult.h"
#include "support/OpenedShapefile.h"
#include "gui/shell/Shell.h"
#include "gui/tree/XObjectList.h"

#include <QComboBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVTKOpenGLNativeWidget.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One call of legendTexts and its expected result. With the fill on, n levels give n - 1 band
// texts; with it off, each level gives a text of its own.
struct LegendCase {
    QList<double> levels;
    bool fill;
    // Format and precision work as a pair: format 2 with precision 4 turns 1234.56 into "1235",
    // while format 0 with precision 2 turns 1 into "1.00".
    int format;
    int precision;
    QStringList texts;
};

TEST(ContourLegendTexts, BandsOpenEndsAndFormats)
{
    // The levels -1e20 and 1e20 mark open ends. Filled, they turn the outer bands into "< 0" and
    // "> 10"; as lines they are printed like other numbers. A single level bounds no band, so with
    // the fill on it gives an empty list.
    const LegendCase cases[] = {
        {{-1e20, 0, 10, 1e20}, true, 2, 4, {"< 0", "0 to 10", "> 10"}},
        {{-1e20, 0, 10, 1e20}, false, 2, 4, {"-1E+20", "0", "10", "1E+20"}},
        {{5}, true, 2, 4, {}},
        {{0.5, 1234.56}, true, 2, 4, {"0.5 to 1235"}},
        {{1, 2.5}, true, 0, 2, {"1.00 to 2.50"}},
    };
    // The loop uses a non-fatal check, so one wrong case does not hide the later ones. The joined
    // expected texts in the failure output tell which case it was.
    for (const LegendCase& c : cases)
        EXPECT_EQ(XModflowContourItem::legendTexts(c.levels, c.fill, c.format, c.precision), c.texts)
            << c.texts.join("|").toStdString();
}

// The head map of swtex4 in a tree of its own: a checked folder holds the map item.
// Adds delta to one cell's value in every record of a stream head file of the 15 × 20 grid.
bool raiseHeadsOfCell(const QString& path, int cell, float delta)
{
    // The whole file is changed in memory and written back in one go, so the record layout and the
    // headers stay as they were.
    QByteArray bytes = testsupport::readWholeFile(path);
    // Each record is a 44-byte header followed by 300 four-byte floats, 1244 bytes in all. The
    // constants hold for this grid only.
    const int header = 44, record = header + 15 * 20 * 4;
    // A missing or empty file, or one whose length is not a whole number of records, is refused
    // before anything is written.
    if (bytes.isEmpty() || bytes.size() % record != 0)
        return false;
    for (int start = 0; start < bytes.size(); start += record) {
        // The cell index is zero-based and runs along the rows. For row 15, column 5 it is 214, so
        // the value starts 44 + 856 = 900 bytes into its record.
        char* at = bytes.data() + start + header + 4 * cell;
        float value = 0;
        // The value is copied out and back with memcpy because a float in a byte buffer need not
        // be aligned, and reading it through a cast pointer would be undefined.
        std::memcpy(&value, at, sizeof value);
        value += delta;
        std::memcpy(at, &value, sizeof value);
    }
    return testsupport::writeWholeFile(path, bytes);
}

// Fixture for the map tests. The protected base supplies the imported model, the result files, the
// collected messages and the listed reference heads; this class adds the tree, the folder item and
// an off-to-the-side canvas for looking at colours.
class HeadMapTest : public ::testing::Test, protected SwtexResultModel
{
protected:
    // The order matters: the head file has to be in place and the model set to its first layer,
    // period and step before a test makes an item, because a new map reads its values while it is
    // constructed.
    void SetUp() override
    {
        ASSERT_TRUE(import());
        ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
        model->grid().currentLayer = 0;
        moveTo(0, 0);
        // A tree of the shell's parts: its items read the session's coordinate system.
        tree = std::make_unique<XObjectList>(shell.parts(), nullptr);
        contourFolder = new XItem(tree.get(), "Result Contours");
        contourFolder->setCheckState(0, Qt::Checked);
    }
    // The tree goes first because its items were given a plain pointer to the model. Deleting the
    // tree deletes the folder and the maps still in it, so contourFolder and the pointers from
    // newMap must not be used afterwards.
    void TearDown() override
    {
        tree.reset();
        canvas.reset();
        model.reset();
    }
    // Makes a head map below the folder, so the tree owns it unless the test deletes it. The check
    // is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value; the collected messages explain a failure.
    XModflowHeadItem* newMap()
    {
        auto* item = new XModflowHeadItem(nullptr, contourFolder, "Hydraulic Head [L]", model.get());
        EXPECT_NE(item->head(), nullptr) << messages.join("|").toStdString();
        return item;
    }
    // Levels every 10 from 90 to 150 with open ends, the fill on.
    static void useLevels(XModflowHeadItem* item)
    {
        ClassificationParameters& classes = item->head()->m_Classification;
        // The default levels depend on the data, so they are replaced. The new map has nine keys:
        // -1e20, then 90 to 150 in seven steps, then 1e20. They bound eight bands, with band 0
        // below 90 and band 7 above 150.
        classes.ValueColorMap.clear();
        classes.ValueColorMap.insert(-1e20, QColor(40, 40, 40));
        for (int i = 0; i <= 6; ++i)
            classes.ValueColorMap.insert(90 + 10 * i, QColor::fromHsv(40 * i, 200, 230));
        classes.ValueColorMap.insert(1e20, QColor(250, 250, 250));
        // One flag is kept per level, nine here, although only eight bands exist. Tests that
        // compare the flags with the rows therefore take the first eight.
        classes.PlotFlags = QVector<bool>(classes.ValueColorMap.size(), true).toList();
        item->head()->ContourColorFill = true;
        // Labels are turned off here; a test that needs them, such as the shapefile one, turns
        // them on again afterwards.
        item->head()->m_contourLabelVisible = false;
        // The levels were changed behind the item's back, so it has to be marked before
        // updateObject, which otherwise sees no reason to draw again. UpdateLegend comes last and
        // makes the rows match the new bands, so rows() is to be called after this.
        item->markForRefresh();
        item->updateObject(false);
        item->UpdateLegend();
    }
    // Turns a one-based row and column into the zero-based index within a layer of 15 columns. Row
    // 15, column 5 gives 4 + 14 × 15 = 214.
    static int cell(int row, int column) { return (column - 1) + (row - 1) * 15; }
    // Returns the legend rows in tree order, so list index i is band i when the fill is on. A
    // child of another type would show up as a null pointer, which the callers do not expect.
    static QList<XClassCheckListItem*> rows(XItem* item)
    {
        QList<XClassCheckListItem*> list;
        for (int i = 0; i < item->childCount(); ++i)
            list << dynamic_cast<XClassCheckListItem*>(item->child(i));
        return list;
    }
    // The map's fill drawn alone into a canvas of its own, and the colour at a cell's centre.
    QColor fillColourAt(XModflowHeadItem* item, int row, int column)
    {
        // The canvas is built on first use and kept for later calls of the same test. Most tests
        // need no picture and so never open a window.
        if (!canvas) {
            canvas = std::make_unique<QVTKOpenGLNativeWidget>();
            window = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
            canvas->setRenderWindow(window);
            canvas->resize(360, 440);
            renderer = vtkSmartPointer<vtkRenderer>::New();
            // White is what a pixel shows where no fill is drawn, which is how a hidden band is
            // recognised. None of the colours from useLevels is near enough to white to pass for
            // it under near().
            renderer->SetBackground(1, 1, 1);
            renderer->GetActiveCamera()->ParallelProjectionOn();
            window->AddRenderer(renderer);
            canvas->show();
            // The picture can be read back only once the window has really been shown and has its
            // OpenGL context.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
        }
        // Actors of an earlier call are dropped, so the picture shows only the present state of
        // the bands. Only the m_props1 collection is added, which leaves out lines and labels.
        renderer->RemoveAllViewProps();
        VModflowContour* visual = item->contourVisual();
        visual->AddActors(visual->m_props1, renderer, window, false);
        const double* b = visual->bounds;
        vtkCamera* camera = renderer->GetActiveCamera();
        const double cx = (b[0] + b[1]) / 2, cy = (b[2] + b[3]) / 2;
        camera->SetFocalPoint(cx, cy, 0);
        camera->SetPosition(cx, cy, 1e6);
        camera->SetViewUp(0, 1, 0);
        // In parallel projection the scale is half the view height in world units. With a height
        // of 440 pixels, 22000 makes one pixel 100 units, so the sampled cell centre is placed the
        // same way for each call.
        camera->SetParallelScale(22000);
        // The camera sits a million units above the map, so the clipping range must be fitted
        // again or the flat fill could be cut away.
        renderer->ResetCameraClippingRange();
        window->Render();
        QCoreApplication::processEvents();
        const QImage image = canvas->grabFramebuffer();
        double x = 0, y = 0;
        // The grid takes the column first and counts from zero, unlike this method's own one-based
        // row and column.
        EXPECT_TRUE(model->grid().discretization->GetCellCenterWorld(column - 1, row - 1, x, y));
        renderer->SetWorldPoint(x, y, 0, 1);
        renderer->WorldToDisplay();
        const double* p = renderer->GetDisplayPoint();
        // On a scaled display the grabbed image can have more pixels than the render window has
        // units, so display coordinates are multiplied by the ratio of the widths.
        const double ratio = image.width() / double(window->GetSize()[0]);
        // VTK counts display rows from the bottom and QImage from the top, hence the flip with
        // height - 1 - y.
        return image.pixelColor(int(p[0] * ratio), int((window->GetSize()[1] - 1 - p[1]) * ratio));
    }
    // Allows a difference of 3 in each of red, green and blue, because colours pass through
    // floating-point values on their way to the screen. Alpha is not compared.
    static bool near(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
    }
    std::unique_ptr<QVTKOpenGLNativeWidget> canvas;
    vtkSmartPointer<vtkGenericOpenGLRenderWindow> window;
    vtkSmartPointer<vtkRenderer> renderer;

    // Gives a null pointer if the item has no table or one of another type. The table belongs to
    // the item, so the pointer ends with it.
    static XModflowContourSettingTable* tableOf(XItem* item)
    {
        return qobject_cast<XModflowContourSettingTable*>(item->settingTable());
    }

    // Declared ahead of the tree because the tree is built from the shell's parts: members are
    // destroyed in reverse order, so the shell outlives it.
    Shell shell;
    std::unique_ptr<QTreeWidget> tree;
    XItem* contourFolder = nullptr;
};

// The item must be constructible without a head file: it then has no contour object and no data,
// and gives exactly one message. Being on the stack, it is gone before TearDown deletes the tree
// it hangs in.
TEST_F(HeadMapTest, NoHeadFileNoMap)
{
    removeModelFile(model->results().headFileName);
    XModflowHeadItem item(nullptr, contourFolder, "Hydraulic Head [L]", model.get());
    EXPECT_EQ(item.head(), nullptr);
    EXPECT_EQ(item.getData(), nullptr);
    EXPECT_EQ(messages, QStringList{"Could not create head contours.\nThe head result file does not exist or does not "
                                    "contain valid data.\n\n"});
}

// A map is created checked, with default levels and a table, without further calls. Its refresh
// flags tell what was drawn: a flag falls once its part has been made, and the fill's flag stays
// up because the fill starts off.
TEST_F(HeadMapTest, NewMapIsShownWithItsLegendAndTable)
{
    XModflowHeadItem* item = newMap();
    ZModflowHead* head = item->head();
    EXPECT_EQ(item->text(0), "Hydraulic Head [L]");
    EXPECT_TRUE(item->isVisibleInTree());
    EXPECT_TRUE(item->m_bCreated);
    ASSERT_NE(tableOf(item), nullptr);
    EXPECT_FALSE(head->m_Classification.ValueColorMap.isEmpty()) << "default levels";
    // With the fill off there is one row per distinct level, not one per band, so the count equals
    // the number of keys rather than one less.
    EXPECT_EQ(item->childCount(), head->m_Classification.ValueColorMap.uniqueKeys().size()) << "line rows, fill off";
    EXPECT_FALSE(item->lineRefresh) << "the first drawing made the lines";
    EXPECT_TRUE(item->fillRefresh) << "no fill was drawn";
}

// Covers both sides of Sync: an untouched new map follows the model's period and step in
// updateObject, while Sync 0 keeps the map on the step it shows.
TEST_F(HeadMapTest, SyncFollowsTheModelOrStaysLocked)
{
    XModflowHeadItem* item = newMap();
    ZModflowHead* head = item->head();
    // Inverting the reference shows cell top minus head instead of head minus cell top. At row 15,
    // column 5 the top is 150 and the head 130.579, so 19.421 is expected.
    head->m_Reference = XEnum::MDT_CellTop;
    head->InvertReference = true;
    item->markForRefresh();
    item->updateObject(false);
    EXPECT_NEAR(head->Result2D[cell(15, 5)], 150 - 130.579, 1e-3);

    moveTo(2, 59);
    // No markForRefresh is needed here: the map notices by itself that the model moved to another
    // period and step.
    item->updateObject(false);
    EXPECT_EQ(head->stressPeriod, 2);
    EXPECT_EQ(head->timeStep, 59);
    EXPECT_EQ(tableOf(item)->dateTimeEditor()->dateTime(), head->m_currentDateTime) << "the table follows too";
    const double atEnd = 150 - listedHeads(1, 60, 3)[cell(15, 5)];
    EXPECT_NEAR(head->Result2D[cell(15, 5)], atEnd, 1e-3);

    head->Sync = 0;
    moveTo(1, 0);
    // With the file gone, a locked map that tried to read would lose its values. That the old
    // number is still there shows that nothing was read.
    removeModelFile(model->results().headFileName);
    item->updateObject(false);
    EXPECT_EQ(head->stressPeriod, 2) << "locked";
    EXPECT_NEAR(head->Result2D[cell(15, 5)], atEnd, 1e-3);
}

TEST_F(HeadMapTest, ClassRowsSwitchBandsAndHideAllKeepsTheItem)
{
    XModflowHeadItem* item = newMap();
    useLevels(item);
    QList<XClassCheckListItem*> classRows = rows(item);
    // Nine levels with the fill on give eight rows. Row 5 lies between the keys 130 and 140, since
    // row 0 is the open band below 90 and row 1 starts at 90.
    ASSERT_EQ(classRows.size(), 8);
    EXPECT_EQ(classRows.first()->text(0), "< 90");
    EXPECT_EQ(classRows[5]->text(0), "130 to 140");
    EXPECT_EQ(classRows.last()->text(0), "> 150");

    // The band of the cell at row 15, column 5 (head 130.579) is band 5.
    auto* visual = item->contourVisual();
    // Counts the cells of the first actor in the fill collection. The traversal is restarted on
    // each call because GetNextProp moves a cursor kept in the collection; an empty collection
    // counts as 0.
    auto fillCells = [&] {
        visual->m_props1->InitTraversal();
        auto* actor = vtkActor::SafeDownCast(visual->m_props1->GetNextProp());
        return actor ? actor->GetMapper()->GetInput()->GetNumberOfCells() : 0;
    };
    const vtkIdType all = fillCells();
    ASSERT_GT(all, 0);
    // A band takes the colour stored at its lower level, so the band from 130 to 140 is looked up
    // under 130.
    const QColor band = item->head()->m_Classification.ValueColorMap.value(130);
    EXPECT_TRUE(near(fillColourAt(item, 15, 5), band)) << fillColourAt(item, 15, 5).name().toStdString();
    classRows[5]->setCheckState(0, Qt::Unchecked);
    // Setting the check mark is followed by setVisible, after which both the band's flag in the
    // classification and the drawn cells are expected to have changed. Turning it on again must
    // bring back the same cell count.
    classRows[5]->setVisible(false, true);
    EXPECT_FALSE(item->head()->m_Classification.PlotFlags[5]);
    EXPECT_LT(fillCells(), all) << "the band is gone";
    EXPECT_TRUE(near(fillColourAt(item, 15, 5), Qt::white)) << fillColourAt(item, 15, 5).name().toStdString();
    classRows[5]->setCheckState(0, Qt::Checked);
    classRows[5]->setVisible(true, true);
    EXPECT_TRUE(item->head()->m_Classification.PlotFlags[5]);
    EXPECT_EQ(fillCells(), all);
    EXPECT_TRUE(near(fillColourAt(item, 15, 5), band));

    // Hiding all clears the rows and their flags but leaves the map's own check mark, so the map
    // stays in use with no bands shown and showAllObjects can restore them.
    item->hideAllObjects();
    for (XClassCheckListItem* row : rows(item))
        EXPECT_EQ(row->checkState(0), Qt::Unchecked);
    // Only the first eight flags belong to bands; the ninth goes with the closing level 1e20 and
    // has no row, so it is left out of the comparison.
    EXPECT_EQ(item->head()->m_Classification.PlotFlags.mid(0, 8), QVector<bool>(8, false).toList());
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    item->showAllObjects();
    EXPECT_EQ(item->head()->m_Classification.PlotFlags.mid(0, 8), QVector<bool>(8, true).toList());
}

TEST_F(HeadMapTest, StoredMapComesBackWithItsSettingsAndRows)
{
    XModflowHeadItem* item = newMap();
    useLevels(item);
    ZModflowHead* head = item->head();
    head->Sync = 1;
    head->m_Reference = XEnum::MDT_CellTop;
    // The flag is set directly on the classification, so UpdateLegend has to run before the row
    // for 100 to 110 shows as unchecked. The texts collected below rely on that.
    head->m_Classification.PlotFlags[2] = false;
    item->UpdateLegend();
    tableOf(item)->CellClicked(24, 0);  // collapse "Contour Labels"
    EXPECT_TRUE(tableOf(item)->isRowHidden(25));
    head->m_bChanged = true;
    ASSERT_TRUE(head->writeXML());
    // The id and the row texts are copied before the delete, because the contour object and the
    // rows go away with the item.
    const QString id = head->m_id;
    const QStringList texts = [&] {
        QStringList list;
        for (XClassCheckListItem* row : rows(item))
            list << row->text(0) + (row->checkState(0) == Qt::Checked ? "+" : "-");
        return list;
    }();
    delete item;

    // This constructor takes an id and loads the stored contour instead of making a new one. The
    // default levels would give other rows, so equal texts show that the levels, the fill and the
    // flags were all restored.
    XModflowHeadItem again(nullptr, contourFolder, id, "Hydraulic head", model.get());
    ASSERT_NE(again.head(), nullptr);
    EXPECT_EQ(again.head()->Sync, 1);
    EXPECT_EQ(again.head()->m_Reference, int(XEnum::MDT_CellTop));
    EXPECT_FALSE(again.head()->ContourLabel_Expanded);
    EXPECT_TRUE(tableOf(&again)->isRowHidden(25));
    QStringList restored;
    for (XClassCheckListItem* row : rows(&again))
        restored << row->text(0) + (row->checkState(0) == Qt::Checked ? "+" : "-");
    EXPECT_EQ(restored, texts);
    EXPECT_TRUE(restored[2].endsWith("-"));
}

TEST_F(HeadMapTest, SubsidenceMapOrItsWarning)
{
    // Made before the result file is placed, so this item must fail with the warning. The same
    // arguments work further down once the file is there, which shows that only the file made the
    // difference.
    XModflowIBSContourItem none(nullptr, contourFolder, "Subsidence [L]", "      SUBSIDENCE", "Subsidence [L] (IBS)",
                                "MDT_IBSSubsidenceContour", model.get());
    EXPECT_EQ(none.interbed(), nullptr);
    EXPECT_EQ(messages.value(0), "Could not create contours. The result file of the IBS package\ndoes not exist or "
                                 "does not contain valid data.\n\n");

    ASSERT_TRUE(place("swtex4.sb", model->results().interbedFileName));
    // The model moves to the last step of the second period before the map is made, because the
    // map takes its step from the model at that time.
    moveTo(1, 59);
    auto* item = new XModflowIBSContourItem(nullptr, contourFolder, "Subsidence [L]", "      SUBSIDENCE",
                                            "Subsidence [L] (IBS)", "MDT_IBSSubsidenceContour", model.get());
    ASSERT_NE(item->interbed(), nullptr);
    // Here the name passed as the fifth argument replaces the caption once the data is found. The
    // SUB map in the next test behaves differently and keeps its caption.
    EXPECT_EQ(item->text(0), "Subsidence [L] (IBS)");
    EXPECT_NEAR(item->interbed()->Result2D.value(cell(9, 10)), 0.611, 1e-3);
    EXPECT_EQ(item->valueLabelSuffix, " [L]");
}

TEST_F(HeadMapTest, SubsidencePackageMapOrItsWarning)
{
    const QString type = modelDataTypeName(XEnum::MDT_SUBSubsidenceContour);
    XModflowSUBContourItem none(nullptr, contourFolder, "Subsidence (SUB) [L]", "      SUBSIDENCE", "Subsidence (SUB)",
                                type, model.get());
    EXPECT_EQ(none.subsidence(), nullptr);
    EXPECT_EQ(messages.value(0), "Could not create contours. The result file of the SUB package\ndoes not exist or "
                                 "does not contain valid data.\n\n");

    BudgetFileWriter writer;
    // The record is stamped with the simulation time of the model's current date, so that the
    // record and the step the map looks for agree.
    const float time = float(model->grid().discretization->GetSimulationTime(model->m_currentDateTime));
    // One layer of 15 × 20 = 300 equal values. 0.25 is exact in binary, so it can be compared
    // without a tolerance after the trip through a float.
    writer.layerRecord(1, 1, time, "SUBSIDENCE", 15, 20, 1, QVector<float>(300, 0.25f));
    ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + model->results().subsidenceFileName, writer.bytes()));
    auto* item = new XModflowSUBContourItem(nullptr, contourFolder, "Subsidence (SUB) [L]", "      SUBSIDENCE",
                                            "Subsidence (SUB)", type, model.get());
    ASSERT_NE(item->subsidence(), nullptr);
    EXPECT_EQ(item->text(0), "Subsidence (SUB) [L]") << "the item keeps its caption";
    EXPECT_EQ(item->subsidence()->Result2D.value(cell(15, 5)), 0.25);
    EXPECT_EQ(item->valueLabelSuffix, " [L]");
}

// A zeta map is named after the package's surfaces once made, and comes back with its surface,
// layer and colours when the project is opened.
TEST_F(HeadMapTest, ZetaMapOrItsWarningAndTheStoredMap)
{
    // The label is padded to the 16 characters of a MODFLOW record text. The spacing is
    // significant: it is used to find the records and is compared unchanged after reopening.
    const QString label = "      ZETASRF  2";
    XModflowSWI2ContourItem none(nullptr, contourFolder, "ZETASRF 2 [L]", label, "Zeta Surface [L] (SWI2)",
                                 model.get());
    EXPECT_EQ(none.zeta(), nullptr);
    EXPECT_EQ(messages.value(0), "Could not create contours. The result file of the SWI2 package\ndoes not exist "
                                 "or does not contain valid data.\n\n");

    BudgetFileWriter writer;
    // Both surfaces are written for the same step, each with 300 cells in four layers, 1200
    // values. They differ in value, -1 against -2.5, so picking the wrong surface's record would
    // show.
    writer.full(1, 1, "      ZETASRF  1", 15, 20, 4, QVector<float>(1200, -1.0f));
    writer.full(1, 1, label.toLatin1().constData(), 15, 20, 4, QVector<float>(1200, -2.5f));
    ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + model->results().zetaFileName, writer.bytes()));
    auto* item = new XModflowSWI2ContourItem(nullptr, contourFolder, "ZETASRF 2 [L]", label,
                                             "Zeta Surface [L] (SWI2)", model.get());
    ASSERT_NE(item->zeta(), nullptr);
    EXPECT_EQ(item->text(0), "Zeta Surface [L] (SWI2)");
    EXPECT_NE(dynamic_cast<VSWI2Contour*>(item->contourVisual()), nullptr) << "drawn with the zeta markers";
    EXPECT_EQ(item->zeta()->Result2D.value(cell(15, 5)), -2.5) << "the second surface's records";
    EXPECT_EQ(item->valueLabelSuffix, " [L]");

    // Layer index 3 is the last of the four. It and the colour are changed from what the map
    // started with, so that reopening has something to restore.
    item->zeta()->layer = 3;
    item->zeta()->m_contourLineColor = Qt::darkGreen;
    ASSERT_TRUE(item->zeta()->writeXML());
    const QString id = item->zeta()->m_id;
    delete item;
    // Only the id is passed this time: the surface's label, the title, the layer and the line
    // colour all have to come from the store.
    XModflowSWI2ContourItem again(nullptr, contourFolder, id, model.get());
    ASSERT_NE(again.zeta(), nullptr);
    EXPECT_EQ(again.text(0), "Zeta Surface [L] (SWI2)");
    EXPECT_EQ(again.zeta()->m_flowTerm, label);
    EXPECT_EQ(again.zeta()->layer, 3);
    EXPECT_EQ(again.zeta()->m_contourLineColor, QColor(Qt::darkGreen));
    // One step was written for this label, so the reader's index holds one record. The first
    // surface's record is not counted.
    EXPECT_EQ(again.zeta()->reader()->GetIndex(label).size(), 1);
}

// ---------------------------------------------------------------------------------------------
// The setting table, typed into

TEST_F(HeadMapTest, DistanceMustBePositive)
{
    XModflowHeadItem* item = newMap();
    XModflowContourSettingTable* table = tableOf(item);
    const float stored = item->head()->m_contourLabelDistance;
    // Zero, a negative number and a text that is no number are refused alike, with one message
    // each. The stored distance stays, and the table cell is set back to it so that the two do not
    // drift apart.
    for (const char* typed : {"0", "-1", "abc"}) {
        messages.clear();
        table->item(29, 1)->setText(typed);
        EXPECT_EQ(messages, QStringList{"Distance must be > 0\n\n"}) << typed;
        EXPECT_EQ(item->head()->m_contourLabelDistance, stored);
        EXPECT_EQ(table->item(29, 1)->text().toDouble(), double(stored)) << typed;
    }
    table->item(29, 1)->setText("2500");
    EXPECT_EQ(item->head()->m_contourLabelDistance, 2500.0f);
}

TEST_F(HeadMapTest, NativeResolutionAsksAboveHalfAMillionCells)
{
    XModflowHeadItem* item = newMap();
    item->setCheckState(0, Qt::Unchecked);  // no drawing on the borrowed grid sizes below
    XModflowContourSettingTable* table = tableOf(item);
    auto* box = qobject_cast<XComboBox*>(table->cellWidget(8, 1));
    ZModflowDiscretization& dis = *model->grid().discretization;
    const int ncol = dis.NCOL, nrow = dis.NROW;
    // The column count with a single row is the cell count of a layer. The kept field is the
    // resolution index expected in both the map and the box after the choice.
    struct Case {
        int columns;
        bool asked;
        int kept;
    };
    // The limit is exclusive: 500000 cells switch to index 0 without a question, 500001 ask first.
    // The recorded question is answered in the negative, so the map and the box both go back to 3.
    for (const Case& c : {Case{500000, false, 0}, Case{500001, true, 3}}) {
        item->head()->m_ResolutionLevel = 3;
        // Signals are blocked while the box is put at its starting index, otherwise this
        // preparation would itself count as a choice and could raise a question.
        box->blockSignals(true);
        box->setCurrentIndex(3);
        box->blockSignals(false);
        recorder.questions.clear();
        // The false grid size is in force only while the choice is handled. It is put back before
        // the checks, because the rest of the model still has its real arrays.
        dis.NCOL = c.columns;
        dis.NROW = 1;
        box->setCurrentIndex(0);
        dis.NCOL = ncol;
        dis.NROW = nrow;
        EXPECT_EQ(recorder.questions.size(), c.asked ? 1 : 0) << c.columns;
        if (c.asked) {
            EXPECT_TRUE(recorder.questions.first().startsWith("Your model has a large number of cells in a layer.\n"));
        }
        EXPECT_EQ(item->head()->m_ResolutionLevel, c.kept);
        EXPECT_EQ(box->currentIndex(), c.kept);
    }
}

TEST_F(HeadMapTest, PeriodWithFewerStepsTakesItsFirstStep)
{
    XModflowHeadItem* item = newMap();
    XModflowContourSettingTable* table = tableOf(item);
    // The table is taken off following the model first, so that the period and step boxes decide
    // what the map shows.
    table->SyncStateChanged(1);
    auto* periods = qobject_cast<XComboBox*>(table->cellWidget(13, 1));
    auto* steps = qobject_cast<XComboBox*>(table->cellWidget(14, 1));
    // Choosing a period refills the step box: the second period offers 60 steps and the first only
    // one. Step index 59 therefore cannot be kept on the way back, and the map falls to step 0
    // with that step's end date.
    periods->setCurrentIndex(1);
    EXPECT_EQ(steps->count(), 60);
    steps->setCurrentIndex(59);
    EXPECT_EQ(item->head()->timeStep, 59);
    periods->setCurrentIndex(0);
    EXPECT_EQ(item->head()->timeStep, 0);
    EXPECT_EQ(steps->count(), 1);
    EXPECT_EQ(item->head()->m_currentDateTime, model->grid().discretization->GetTimeStepEndDateTime(0, 0));
    EXPECT_EQ(table->dateTimeEditor()->dateTime(), item->head()->m_currentDateTime);
}

TEST_F(HeadMapTest, DateInsideTheStepRebuildsTheMap)
{
    XModflowHeadItem* item = newMap();
    XModflowContourSettingTable* table = tableOf(item);
    table->SyncStateChanged(1);
    const QDateTime end = model->grid().discretization->GetTimeStepEndDateTime(2, 10);
    item->head()->stressPeriod = 2;
    item->head()->timeStep = 10;
    item->head()->m_currentDateTime = end;
    // The flags are cleared by hand so that the edit below is the only thing that can raise them.
    // The date moves back by an hour and both flags must come up, although the period and step
    // fields were already set.
    item->lineRefresh = item->fillRefresh = false;
    item->setCheckState(0, Qt::Unchecked);  // keeps the flags for the test to read
    table->dateTimeEditor()->setDateTime(end.addSecs(-3600));
    // Setting the editor's value is not the same as finishing an edit, so the handler is called
    // explicitly.
    table->DateTimeEditFinished();
    EXPECT_EQ(item->head()->m_currentDateTime, end.addSecs(-3600));
    EXPECT_TRUE(item->lineRefresh && item->fillRefresh);
}

TEST_F(HeadMapTest, FillOpacityTopsAt99AndHeadRowsShowTheWaterTable)
{
    XModflowHeadItem* item = newMap();
    useLevels(item);
    XModflowContourSettingTable* table = tableOf(item);
    auto* slider = qobject_cast<XSliderControl*>(table->cellWidget(18, 1));
    slider->setValue(100);
    // The slider is a widget inside the table, so the table's cellChanged is emitted for its row
    // as the signal to apply the new value. A slider value of 100 ends as opacity 0.99, not 1.
    emit table->cellChanged(18, 1);
    item->contourVisual()->m_props1->InitTraversal();
    auto* actor = vtkActor::SafeDownCast(item->contourVisual()->m_props1->GetNextProp());
    ASSERT_NE(actor, nullptr);
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), 0.99);
    EXPECT_EQ(table->item(47, 0)->text(), "Potentiometric Surface on Cross Section");
    EXPECT_FALSE(table->isRowHidden(47));
    for (int row = 41; row <= 46; ++row)
        EXPECT_TRUE(table->isRowHidden(row)) << row;
}

TEST_F(HeadMapTest, IgnoreInactiveCellsIsWrittenAndRedrawn)
{
    XModflowHeadItem* item = newMap();
    XModflowContourSettingTable* table = tableOf(item);
    QList<double> ibound;
    // The arguments after the name are layer, period and step; -1 stands for data that does not
    // vary by period or step.
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));
    // In MODFLOW an IBOUND of 0 makes a cell inactive. The change is written to the store before
    // the box is ticked, so that the redraw finds it there.
    ibound[cell(15, 5)] = 0;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));
    table->item(4, 1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(item->head()->IgnoreInactiveCells);
    QList<double> shown;
    item->head()->GetLayerValues(shown);
    // The inactive cell is not removed from the list but holds the no-value marker, so indices
    // into the layer stay the same.
    EXPECT_EQ(shown[cell(15, 5)], ZModflowContour::kNoCellValue);
}

// ---------------------------------------------------------------------------------------------
// Commands

TEST_F(HeadMapTest, ShapefileOfLinesAndLabels)
{
    XModflowHeadItem* item = newMap();
    useLevels(item);
    item->head()->m_contourLabelVisible = true;
    // Size and distance of the labels are in the map's world units, here 1500 and 10000, so they
    // are scaled to a model tens of thousands of units across.
    item->head()->m_contourLabelFontSize = 1500;
    item->head()->m_contourLabelDistance = 10000;
    for (int system : {0, 1}) {
        session.coordinateSystemId = system;
        shell.data().session().coordinateSystemId = system;  // the item's, the shell's
        const QString file = folder.path() + QStringLiteral("/heads%1.shp").arg(system);
        ASSERT_TRUE(item->ExportContoursToShapefile(file));
        // The projection file is written for system 0 and not for system 1. The shapefile itself
        // and its fields are the same in both passes.
        EXPECT_EQ(QFile::exists(folder.path() + QStringLiteral("/heads%1.prj").arg(system)), system == 0);
        const OpenedShapefile shapefile(file);
        OGRLayer* layer = shapefile.layer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(shapefileFieldNames(layer), (QStringList{"Name", "DataType", "ContourLvl", "Period", "TimeStep", "Layer"}));
        EXPECT_GT(layer->GetFeatureCount(), 10);
        // Counting can run through the layer, so reading is set back to the start before the first
        // feature is taken.
        layer->ResetReading();
        OGRFeature* feature = layer->GetNextFeature();
        ASSERT_NE(feature, nullptr);
        EXPECT_STREQ(feature->GetFieldAsString("Name"), "Hydraulic Head [L]");
        EXPECT_STREQ(feature->GetFieldAsString("DataType"), "MDT_HeadContour");
        // Period and layer are exported one-based: the map shows index 0 of both and the fields
        // say 1.
        EXPECT_EQ(feature->GetFieldAsInteger("Period"), 1);
        EXPECT_EQ(feature->GetFieldAsInteger("Layer"), 1);
        // GetNextFeature hands the feature over to the caller, so it has to be destroyed here.
        OGRFeature::DestroyFeature(feature);
    }
    // With lines and labels both off there is nothing to export: the call returns false and says
    // so once.
    item->head()->m_contourLineVisible = item->head()->m_contourLabelVisible = false;
    messages.clear();
    EXPECT_FALSE(item->ExportContoursToShapefile(folder.path() + "/none.shp"));
    EXPECT_EQ(messages, QStringList{"Contour lines and labels are both turned off.\n"});
}

TEST_F(HeadMapTest, StartingHeadsAreTheRawHeadsOfTheStep)
{
    XModflowHeadItem* item = newMap();
    item->head()->Sync = 0;
    item->head()->m_Reference = XEnum::MDT_CellTop;  // not in what is stored
    // The date alone selects the record: the map's period and step fields are not touched, and
    // still the heads of the third period's last step are expected.
    item->head()->m_currentDateTime = model->grid().discretization->GetTimeStepEndDateTime(2, 59);
    QList<double> before;
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_StartingHead", 3, -1, -1, before));
    // Removing the bottoms of the fourth layer makes that layer one that cannot be filled. Its
    // starting heads are saved beforehand, to show that it is skipped while the other three are
    // replaced.
    ASSERT_TRUE(ModelDataStore::deleteModelData(model->m_id, "ModelData", "MDT_CELLBOTTOM", 3, -1, -1));
    item->SetMatrixAsStartingHead();
    for (int layer = 1; layer <= 3; ++layer) {
        QList<double> stored;
        ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_StartingHead", layer - 1, -1, -1, stored));
        const QList<double> listed = listedHeads(layer, 60, 3);
        ASSERT_EQ(stored.size(), listed.size());
        // 5e-4 is half a unit in the third decimal, so stored values may differ from the listed
        // ones by rounding only. The reference set on the map must not leak into them.
        for (int i = 0; i < stored.size(); ++i)
            EXPECT_NEAR(stored[i], listed[i], 5e-4) << "layer " << layer << " cell " << i;
    }
    QList<double> fourth;
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_StartingHead", 3, -1, -1, fourth));
    EXPECT_EQ(fourth, before) << "a layer without its bottoms keeps its starting heads";

    // The basic package is to be written again, and its file carries the new heads.
    ZModflowPackage* basic = model->packageSet().typedPackage(PackageKind::Basic);
    ASSERT_NE(basic, nullptr);
    QString log;
    QTextStream logStream(&log);
    const QString out = folder.path() + "/input/";
    QDir().mkpath(out);
    ASSERT_EQ(basic->WriteInputFile(&logStream, out), 1) << log.toStdString();
    const QString bas6 = QString::fromLatin1(testsupport::readWholeFile(out + basic->m_qsOutputFileName));
    const QStringList lines = bas6.split('\n');
    // Searching a string list with a regular expression needs the whole entry to match, hence the
    // .* on both sides of the title.
    const int title = lines.indexOf(QRegularExpression(".*Starting Head of Layer 2.*"));
    ASSERT_GE(title, 0) << bas6.left(400).toStdString();
    QList<double> written;
    // A layer's 300 values can be spread over several lines, so lines are read on from the title
    // until there are enough. Blanks and commas both separate values.
    for (int k = title + 1; k < lines.size() && written.size() < 300; ++k)
        for (const QString& field : lines[k].split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts))
            written << field.toDouble();
    const QList<double> listed = listedHeads(2, 60, 3);
    ASSERT_EQ(written.size(), listed.size());
    for (int i = 0; i < written.size(); ++i)
        EXPECT_NEAR(written[i], listed[i], 5e-4) << "cell " << i;
}

TEST_F(HeadMapTest, AllLayersToATransientSandboxForTheCurrentPeriod)
{
    XModflowHeadItem* item = newMap();
    // The destination period comes from the grid and is set to 1 here, while the locked map still
    // shows period 0. The copied values are the map's, filed under the grid's period.
    model->grid().currentStressPeriod = 1;
    item->head()->Sync = 0;
    item->CopyAllLayersTo(XEnum::MDT_TransientSandBox1);
    const QString key = modelDataTypeName(XEnum::MDT_TransientSandBox1);
    for (int layer = 0; layer < 4; ++layer) {
        QList<double> values;
        EXPECT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", key, layer, 1, -1, values)) << layer;
        EXPECT_EQ(values.size(), 300);
        // Copies must not appear under the neighbouring periods 0 and 2: the transient target is
        // filled for the current period only.
        EXPECT_FALSE(ModelDataStore::modelDataExistsById(model->m_id, key, layer, 0, -1));
        EXPECT_FALSE(ModelDataStore::modelDataExistsById(model->m_id, key, layer, 2, -1));
    }
    QList<double> third;
    ModelDataStore::readDoubleList(model->m_id, "ModelData", key, 2, 1, -1, third);
    EXPECT_NEAR(third[cell(10, 8)], listedHeads(3, 1, 1)[cell(10, 8)], 1e-3) << "layer 3's own heads";
    // All layers are copied without leaving the map on another layer: it still shows the one it
    // had before.
    EXPECT_EQ(item->head()->layer, 0);
}

}  // namespace

namespace {

TEST_F(HeadMapTest, MenuOffersStartingHeadsOnlyOnShownHeadMaps)
{
    XModflowHeadItem* item = newMap();
    // Finds an entry by its text. If there is none, it returns one with an empty text that is
    // disabled, so isEmpty() on the text tells a missing entry from one that is only greyed out.
    auto entry = [](const QList<XModflowContourItem::MenuEntry>& entries, const QString& text) {
        for (const auto& e : entries)
            if (e.text == text)
                return e;
        return XModflowContourItem::MenuEntry{QString(), false, QString()};
    };
    QList<XModflowContourItem::MenuEntry> entries = item->contextMenuEntries();
    EXPECT_TRUE(entry(entries, "Set as Starting Head").enabled);
    EXPECT_TRUE(entry(entries, "Export to Shapefile").enabled);
    // An unchecked map keeps its entries but disables them, with a tooltip giving the reason. A
    // map of subsidence lacks the starting head entry altogether.
    item->setCheckState(0, Qt::Unchecked);
    entries = item->contextMenuEntries();
    EXPECT_FALSE(entry(entries, "Export Matrix Data").enabled);
    EXPECT_EQ(entry(entries, "Copy All Layers").toolTip, "Check the item to enable this function.");

    ASSERT_TRUE(place("swtex4.sb", model->results().interbedFileName));
    auto* subsidence = new XModflowIBSContourItem(nullptr, contourFolder, "Subsidence [L]", "      SUBSIDENCE",
                                                  "Subsidence [L] (IBS)", "MDT_IBSSubsidenceContour", model.get());
    EXPECT_TRUE(entry(subsidence->contextMenuEntries(), "Set as Starting Head").text.isEmpty());
    EXPECT_TRUE(entry(subsidence->contextMenuEntries(), "Copy Current Layer").enabled);
}

TEST_F(HeadMapTest, CellValueRowOfTheShownOrAnotherLayer)
{
    XModflowHeadItem* item = newMap();
    QTableWidget table(0, 2);
    // Numbers the cell through all layers: 2 × 300 for the two layers above plus 142 for row 10,
    // column 8, which is 742.
    const int cellOfLayer3 = 2 * 300 + cell(10, 8);
    // With 1 as the first argument the value comes from the cell's own layer, with 0 from the
    // layer the map shows. Each call adds a row at the end of the table.
    item->appendCellValueRows(1, &table, cellOfLayer3, true);
    item->appendCellValueRows(0, &table, cellOfLayer3, true);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.item(0, 0)->text(), "Hydraulic Head [m]") << "in the model's units";
    EXPECT_NEAR(table.item(0, 1)->text().toDouble(), listedHeads(3, 1, 1)[cell(10, 8)], 1e-3) << "layer 3's head";
    EXPECT_NEAR(table.item(1, 1)->text().toDouble(), listedHeads(1, 1, 1)[cell(10, 8)], 1e-3) << "the shown layer's";
    // Without the file the head of another layer cannot be read. A row is still added and says
    // "N/A", so the table keeps its shape.
    removeModelFile(model->results().headFileName);
    item->head()->Sync = 0;
    item->appendCellValueRows(1, &table, cellOfLayer3, true);
    EXPECT_EQ(table.item(2, 1)->text(), "N/A");
}

TEST_F(HeadMapTest, ManualMapFollowsLayerOnlyAfterARun)
{
    XModflowHeadItem* item = newMap();
    ZModflowHead* head = item->head();
    head->Sync = 1;
    // One minute before the end of step index 30 still belongs to that step. Only the date is set,
    // so the period and step must be worked out from it when the map is refreshed.
    head->m_currentDateTime = model->grid().discretization->GetTimeStepEndDateTime(1, 30).addSecs(-60);
    model->grid().currentLayer = 2;
    // A normal display update leaves a Sync 1 map on its layer even though the grid has moved to
    // layer 2. Only refreshAfterRun makes it take the grid's layer.
    item->UpdateDisplay(true);
    EXPECT_EQ(head->layer, 0);
    item->refreshAfterRun(model->results().resultFiles());
    EXPECT_EQ(head->layer, 2);
    EXPECT_EQ(head->stressPeriod, 1);
    EXPECT_EQ(head->timeStep, 30);
}

// The maps shown after a run read the files it hands them afresh, even where period, step and
// layer stay the same, wherever they lie: the head map through the model's readers of those files,
// the interbed map through a reader of its own.
TEST_F(HeadMapTest, MapsAfterARunReadTheFilesOfThatRunAfresh)
{
    ASSERT_TRUE(place("swtex4.sb", model->results().interbedFileName));
    moveTo(1, 59);
    XModflowHeadItem* heads = newMap();
    auto* subsidence = new XModflowIBSContourItem(nullptr, contourFolder, "Subsidence [L]", "      SUBSIDENCE",
                                                  "Subsidence [L] (IBS)", "MDT_IBSSubsidenceContour", model.get());
    ASSERT_NE(subsidence->interbed(), nullptr);
    // Both the old head and the raised one are measured against this value: a map that kept
    // earlier numbers would be off by 5, far beyond the tolerance.
    const double head = listedHeads(1, 60, 2)[cell(15, 5)];
    ASSERT_NEAR(heads->head()->Result2D.value(cell(15, 5)), head, 1e-3);

    // The run raised the cell's heads by 5 and wrote its head and interbed files elsewhere.
    ASSERT_TRUE(raiseHeadsOfCell(model->results().resultFiles().heads(), cell(15, 5), 5.0f));
    const ModelResultFiles run(folder.filePath("run"));
    ASSERT_TRUE(QDir().mkpath(run.folder()));
    // The interbed file is moved, not copied, so it can be read only from the run's folder. The
    // head file is copied, so both places hold the raised values and the map's file name tells
    // which one it reads.
    ASSERT_TRUE(QFile::rename(model->results().resultFiles().path(ModelResultFiles::interbedName),
                              run.path(ModelResultFiles::interbedName)));
    ASSERT_TRUE(QFile::copy(model->results().resultFiles().heads(), run.heads()));
    // Drawn as it stands, the map has nothing to draw again until it is told of the run.
    heads->lineRefresh = heads->fillRefresh = false;
    heads->updateObject(false);
    EXPECT_NEAR(heads->head()->Result2D.value(cell(15, 5)), head, 1e-3) << "nothing told the map to read again";

    // The casts bring the two map types to their common base so that they fit in one list;
    // refreshAfterRun is then called through that base.
    for (XItem* map : {static_cast<XItem*>(heads), static_cast<XItem*>(subsidence)})
        map->refreshAfterRun(run);
    EXPECT_EQ(heads->head()->getResultFileName(), run.heads());
    EXPECT_NEAR(heads->head()->Result2D.value(cell(15, 5)), head + 5.0, 1e-3);
    EXPECT_EQ(subsidence->interbed()->reader()->filePath(), run.path(ModelResultFiles::interbedName));
    EXPECT_NEAR(subsidence->interbed()->Result2D.value(cell(9, 10)), 0.611, 1e-3);
    // The model's own head reader must still point to the model's own file: reading a run from
    // elsewhere does not redirect it.
    EXPECT_EQ(model->results().GetHeadResult()->filePath(), model->results().resultFiles().heads());
}

}  // namespace

namespace {

TEST_F(HeadMapTest, MatrixExportThroughTheExportDialog)
{
    XModflowHeadItem* item = newMap();
    // Passing the map's contour object makes the dialog open with that map already selected as the
    // parameter.
    ExportDataDialog dialog(nullptr, model.get(), GAppData::settingsFile(), item->head());
    EXPECT_EQ(dialog.cbParameter->currentText(), "Hydraulic Head [L]");
    EXPECT_EQ(dialog.options().size(), 9);
    // The file type is found by its data value, not by its position, so the order of the entries
    // does not matter.
    dialog.cbFileType->setCurrentIndex(dialog.cbFileType->findData(0));
    struct Case {
        QString file;
        bool written;
        const char* message;
    };
    // The second path lies in a folder that does not exist. The export does not create it, so no
    // file appears and the failure message is given.
    for (const Case& c : {Case{folder.path() + "/heads.txt", true, "The data has been exported to the selected file."},
                          Case{folder.path() + "/missing/heads.txt", false, "Failed to export the data to the selected file."}}) {
        messages.clear();
        dialog.leFile->setText(c.file);
        dialog.accept();
        EXPECT_EQ(QFile::exists(c.file), c.written);
        // Only the last message counts, as others may come before it. With no message at all the
        // index is -1 and value() returns an empty string, which fails the check without a crash.
        EXPECT_EQ(messages.value(messages.size() - 1), c.message);
    }
    const QStringList lines = QString::fromLatin1(testsupport::readWholeFile(folder.path() + "/heads.txt")).split('\n');
    ASSERT_GE(lines.size(), 20);
    // Row 15 follows the two header lines and rows 1 to 14.
    EXPECT_NEAR(lines[16].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).value(4).toDouble(), 130.579, 1e-3)
        << lines[16].toStdString();
}

}  // namespace

namespace {

// Every width value scales the box from the width it had when the table was made (150 pixels at
// 15), so a pass through 0 does not lose it.
TEST_F(HeadMapTest, LegendWidthScalesTheBoxFromItsBaseWidth)
{
    XModflowHeadItem* item = newMap();
    XModflowContourSettingTable* table = tableOf(item);
    // A reference, so the checks below see what the table changes without fetching the data again.
    LogoData& logo = item->head()->m_LogoData;
    auto slider = [&](int row) { return qobject_cast<XSliderControl*>(table->cellWidget(row, 1)); };
    ASSERT_EQ(logo.width, 15);
    ASSERT_DOUBLE_EQ(logo.p2.x, 150);
    struct Case {
        int newWidth;
        double expectedX;
    };
    // The expected edge is 150 × width / 15, so 30 gives 300 and 5 gives 50. The 0 comes before 15
    // on purpose: scaling from the current width would divide by zero or stay at 0. The height
    // stays at 150.
    for (const Case& c : {Case{30, 300}, Case{0, 0}, Case{15, 150}, Case{5, 50}}) {
        slider(39)->setValue(c.newWidth);
        emit table->cellChanged(39, 1);
        EXPECT_EQ(logo.width, c.newWidth);
        EXPECT_DOUBLE_EQ(logo.p2.x, c.expectedX) << c.newWidth;
        EXPECT_DOUBLE_EQ(logo.p2.y, 150);
    }
    // Opacity is moved off its default first, and the width is still 5 from the last case, so that
    // the reset has something to undo. The sliders must follow the restored values too.
    logo.opacity = 30;
    emit table->cellChanged(40, 1);  // "Reset"
    EXPECT_EQ(logo.width, 15);
    EXPECT_EQ(logo.opacity, 80);
    EXPECT_DOUBLE_EQ(logo.p1.x, 10);
    EXPECT_EQ(slider(38)->value(), 80);
    EXPECT_EQ(slider(39)->value(), 15);
}

TEST_F(HeadMapTest, DatesOutsideTheSimulationAreRefused)
{
    XModflowHeadItem* item = newMap();
    XModflowContourSettingTable* table = tableOf(item);
    // Remembered because a refused date must leave both the map and the editor on the value they
    // had.
    const QDateTime kept = item->head()->m_currentDateTime;
    const QDateTime start = model->grid().discretization->GetStartDateTime();
    const QDateTime end = model->grid().discretization->GetTimeStepEndDateTime(2, 59);
    struct Case {
        QDateTime typed;
        const char* message;
    };
    // One date before the start and one after the end of the last step, each two days off. Each
    // gives a single message naming the side on which it lies.
    for (const Case& c : {Case{start.addDays(-2), "The specified date/time lies before the model start date/time."},
                          Case{end.addDays(2), "The specified date/time lies after the model end date/time."}}) {
        messages.clear();
        table->dateTimeEditor()->setDateTime(c.typed);
        table->DateTimeEditFinished();
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(item->head()->m_currentDateTime, kept);
        EXPECT_EQ(table->dateTimeEditor()->dateTime(), kept);
    }
}

}  // namespace

namespace {

// Answers the "Select Destination" choice with the entry of a text, keeping what it offered.
class DestinationChoice
{
public:
    // The dialog is modal and blocks the code that opens it, so the answer must come from a timer
    // running inside the dialog's own event loop. Create this object before the command that opens
    // the dialog.
    explicit DestinationChoice(QString choose) : m_choose(std::move(choose))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Until the dialog is up, or while another kind of window is the modal one, a tick
            // does nothing and the next one tries again.
            auto* dialog = qobject_cast<SelectItemDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            for (int i = 0; i < dialog->cbDataType->count(); ++i)
                offered << dialog->cbDataType->itemText(i);
            // A text that is not offered gives index -1 and so clears the selection. The click on
            // OK closes the dialog; later ticks then find nothing to answer and the offered list
            // is not added to again.
            dialog->cbDataType->setCurrentIndex(dialog->cbDataType->findText(m_choose));
            dialog->pbOK->click();
        });
        // Fires every 20 milliseconds until this object is destroyed. The timer is a member, so
        // its connection to the lambda ends with the object the lambda refers to.
        m_timer.start(20);
    }
    QString title;
    QStringList offered;

private:
    QString m_choose;
    QTimer m_timer;
};

TEST_F(HeadMapTest, CurrentLayerGoesToTheChosenSandbox)
{
    XModflowHeadItem* item = newMap();
    model->grid().currentLayer = 2;
    // The map still follows the model, so this update moves it to layer index 2, the layer that
    // CopyCurrentLayer is to copy.
    item->updateObject(false);
    ASSERT_EQ(item->head()->layer, 2);
    {
        // The inner scope ends this choice's timer before the next one starts, so that two of them
        // never answer the same dialog.
        DestinationChoice choice("Static Sandbox 2");
        item->CopyCurrentLayer();
        EXPECT_EQ(choice.title, "Select Destination");
        EXPECT_EQ(choice.offered, (QStringList{"Static Sandbox 1", "Static Sandbox 2", "Static Sandbox 3"}));
    }
    QList<double> copied;
    // A static sandbox is stored without a period, hence the -1. The layer index is the same as in
    // the map, and layer 0 stays without an entry.
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_SandBox2", 2, -1, -1, copied));
    EXPECT_NEAR(copied[cell(10, 8)], listedHeads(3, 1, 1)[cell(10, 8)], 1e-3);
    EXPECT_FALSE(ModelDataStore::modelDataExistsById(model->m_id, "MDT_SandBox2", 0, -1, -1)) << "that layer only";
    {
        DestinationChoice choice("Transient Sandbox 3");
        item->CopyAllLayers();
        // Copying all layers offers the transient sandboxes as well, six entries in total, while
        // copying the current layer offered the three static ones.
        EXPECT_EQ(choice.offered.size(), 6);
        EXPECT_EQ(choice.offered.last(), "Transient Sandbox 3");
    }
    // A transient target is stored by period: the grid is still at period 0, so the entry is
    // looked up there.
    EXPECT_TRUE(ModelDataStore::modelDataExistsById(model->m_id, "MDT_TransientSandBox3", 0, 0, -1));
}

}  // namespace
