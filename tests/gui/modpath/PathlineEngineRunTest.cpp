// A MODPATH run through the tree item as a person makes it: particles placed by clicks on the map,
// the run started from the setting table's Run button, the outputs read and drawn. With MODPATH 7
// (and MODFLOW-2005 for the flow results) the run is real; beside it a stand-in engine hands back
// the outputs MODPATH 7 wrote for its first example, so the same path runs without engines.
#include "PathlineItemProject.h"
#include "gui/canvas/MapView.h"
#include "gui/model/ChoiceAnswer.h"
#include "gui/runs/RunSupport.h"
#include "support/NameFileModelSetup.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/app/XEnum.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XPushButton.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "gui/modpath/VModflowPathline.h"
#include "gui/modpath/XInteractorStyle_Modpath.h"
#include "gui/modpath/XModflowPathlineSettingTable.h"
#include "core/modpath/ZModflowPathline.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "gui/menus/ToolMenu.h"
#include "gui/widgets/XLabledComboBox.h"
#include "gui/view/VModflowSliceGridCursor.h"
#include "gui/view/RXSDialog.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QVTKOpenGLNativeWidget.h>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

using TableRow = XModflowPathlineSettingTable::Row;

class PathlineEngineRunTest : public PathlineItemProject
{
protected:
    void addModel(const std::function<bool(ZModflowDiscretization&)>& grid)
    {
        appData.preferences().saveProjectFileOption = 1;
        modelItem = models()->AddNewModel(grid);
        ASSERT_NE(modelItem, nullptr);
        ASSERT_NO_FATAL_FAILURE(findFolder());
        model = modelItem->model();
        ASSERT_NO_FATAL_FAILURE(addInstanceWithTable());
    }

    void addInstanceWithTable()
    {
        item = addInstance();
        ASSERT_NE(item, nullptr);
        item->showSettings();
        table = qobject_cast<XModflowPathlineSettingTable*>(item->settingTable());
        ASSERT_NE(table, nullptr);
        style = vtkSmartPointer<XInteractorStyle_Modpath>::New();
        style->SetCurrentRenderer(appData.mapView().canvas()->m_renderer);
        style->SetInteractor(appData.mapView().canvas()->m_interactor);
        style->setParts(shell.parts());
    }

    // A click of the Modpath Tool in the middle of a cell of the current layer.
    void clickCell(int column, int row)
    {
        const QPoint p = displayOfCell(column, row);
        style->State = 16;
        style->releaseBand(p.x(), p.y(), p.x(), p.y(), false, false);
    }

    // Types the time points into the table and releases its Run button; true when the run ended.
    bool runFromTable(int timePoints, double interval)
    {
        table->item(TableRow::TimePointInterval, 1)->setText(QString::number(interval));
        auto* count = qobject_cast<QSpinBox*>(table->cellWidget(TableRow::TimePoints, 1));
        if (count)
            count->setValue(timePoints);
        auto* run = qobject_cast<XPushButton*>(table->cellWidget(TableRow::Run, 1));
        if (!run)
            return false;
        QSignalSpy ended(item, &XModflowPathlineItem::runEnded);
        run->click();
        if (!item->isRunning())
            return false;
        QDeadlineTimer deadline(600000);
        while (ended.isEmpty() && !deadline.hasExpired())
            ended.wait(200);
        return !ended.isEmpty();
    }

    // Polylines of the drawn pathline actor; -1 without one.
    int drawnPathlines() const
    {
        vtkPropCollection* lines = item->visual()->m_props1;
        if (lines->GetNumberOfItems() != 1)
            return -1;
        auto* actor = vtkActor::SafeDownCast(lines->GetItemAsObject(0));
        auto* data = actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
        return data ? int(data->GetNumberOfLines()) : -1;
    }

    // The first example's own model imported from its name file, as File > Import Model does.
    void importExample1()
    {
        const QString source = dir.filePath("source");
        ASSERT_TRUE(copyFixtureFolder("mp7/ex01_mf2005", source));
        appData.preferences().saveProjectFileOption = 1;
        RecordingInteraction importing;
        importing.fileNames = QStringList{source + "/ex01_mf2005.nam"};
        modelItem = models()->AddImportedModel(testsupport::acceptNameFileSetup);
        ASSERT_NE(modelItem, nullptr) << importing.messages.join('|').toStdString();
        ASSERT_NO_FATAL_FAILURE(findFolder());
        model = modelItem->model();
        ASSERT_NO_FATAL_FAILURE(addInstanceWithTable());
    }

    // timeSeriesCopies: the example's time-series records handed back that many times over.
    void runExample1WithoutEngine(bool importedModel = false, int timeSeriesCopies = 1);
    void expectRowWindowAtTheCurrentRow(bool importedModel);

    // The instance's pathlines and starting points in their particles' colours on a picture of
    // the map: at least 18 of the 21 of each kind.
    void expectPathlinesOnTheMap()
    {
        ZModflowPathline& drawn = *item->pathline();
        drawn.PathlineOpacity = 100;
        drawn.ParticleOpacity = 100;
        drawn.LineWidth = 3;
        drawn.ParticleSize = 6;
        drawn.TimeMarkerSize = 0;  // the markers of 1000 time points would cover the lines
        if (item->console())
            item->console()->hide();
        const QImage picture = mapPicture();
        ASSERT_FALSE(picture.isNull());
        if (!qEnvironmentVariableIsEmpty("GV_PATHLINE_PICTURE"))
            picture.save(qEnvironmentVariable("GV_PATHLINE_PICTURE"));
        int pathlinesSeen = 0, startsSeen = 0;
        for (const Pathline& pathline : drawn.Pathlines) {
            const QColor colour = drawn.Particles.value(pathline.vertices.first().m_id).color;
            int onLine = 0, looked = 0;
            // Away from both ends, where the glyphs of the starting and end points lie.
            for (int i = pathline.vertices.size() / 4; i < pathline.vertices.size() * 3 / 4; ++i, ++looked) {
                const Particle& v = pathline.vertices[i];
                onLine += drawnNear(picture, ZPoint2D(v.global.x, v.global.y), colour);
            }
            pathlinesSeen += looked > 0 && onLine * 2 >= looked;
        }
        for (const Particle& start : drawn.Particles)
            startsSeen += drawnNear(picture, ZPoint2D(start.global.x, start.global.y), start.color);
        EXPECT_GE(pathlinesSeen, 18) << "of 21 pathlines";
        EXPECT_GE(startsSeen, 18) << "of 21 starting points";
    }

    // The map as the main window shows it, zoomed to the model.
    QImage mapPicture()
    {
        modelItem->ZoomTo();
        item->updateObject(false);
        appData.mapView().render();
        QCoreApplication::processEvents();
        return appData.mapView().canvas()->vtkWidget()->grabFramebuffer();
    }

    // Whether the colour is drawn at a point of the map (model coordinates) or a pixel beside
    // it: the map is multisampled, and a line three pixels wide may have its full colour on two
    // of them only.
    bool drawnNear(const QImage& picture, const ZPoint2D& point, const QColor& colour) const
    {
        const QPoint middle = pixelAt(picture, point);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p = middle + QPoint(dx, dy);
                if (picture.rect().contains(p) && near(picture.pixelColor(p), colour, 40))
                    return true;
            }
        return false;
    }

    // The pixel of the picture at a point of the map (model coordinates).
    QPoint pixelAt(const QImage& picture, const ZPoint2D& point) const
    {
        const ZPoint2D view = appData.mapView().mapToView(point);
        vtkRenderer* renderer = appData.mapView().canvas()->m_renderer;
        renderer->SetWorldPoint(view.x, view.y, 0.0, 1.0);
        renderer->WorldToDisplay();
        const double* d = renderer->GetDisplayPoint();
        const int height = renderer->GetRenderWindow()->GetSize()[1];
        const double ratio = picture.width() / double(renderer->GetRenderWindow()->GetSize()[0]);
        return QPoint(int(std::lround(d[0] * ratio)), int(std::lround((height - 1 - d[1]) * ratio)));
    }

    static bool near(const QColor& a, const QColor& b, int tolerance)
    {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
               && std::abs(a.blue() - b.blue()) <= tolerance;
    }

    ZModflowData* model = nullptr;
    XModflowPathlineItem* item = nullptr;
    XModflowPathlineSettingTable* table = nullptr;
    vtkSmartPointer<XInteractorStyle_Modpath> style;
};

// One confined layer, two equal rows of 21 columns 10 wide (MODPATH 7 needs the flow across
// rows, which MODFLOW saves only for more than one row), K 10, heads fixed at 10 in the first
// column and 0 in the last, porosity 0.25: a gradient of 0.05 and a pore velocity of 2.
constexpr int kStripColumns = 21;
constexpr int kStripRows = 2;

bool stripGrid(ZModflowDiscretization& dis)
{
    dis.NCOL = kStripColumns;
    dis.NROW = kStripRows;
    dis.NLAY = 1;
    dis.NPER = 1;
    dis.newTotalWidthOfColumns = 10.0 * kStripColumns;
    dis.newTotalWidthOfRows = 10.0 * kStripRows;
    dis.newTotalThickness = 10.0;
    dis.newTopElevation = 10.0;
    dis.newSimulationLength = 1.0;
    return true;
}

TEST_F(PathlineEngineRunTest, AClickedParticleMovesAtThePoreVelocityWithMODPATH7)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    GV_SKIP_WITHOUT_ENGINE("mp7");
    ASSERT_NO_FATAL_FAILURE(addModel(stripGrid));
    model->grid().discretization->layers[0].LAYTYP = 0;
    model->setDefaultPorosity(0.25);
    QList<double> ibound, heads, conductivity;
    for (int r = 0; r < kStripRows; ++r) {
        for (int c = 0; c < kStripColumns; ++c) {
            ibound << (c == 0 || c == kStripColumns - 1 ? -1.0 : 1.0);
            heads << (c == 0 ? 10.0 : c == kStripColumns - 1 ? 0.0 : 5.0);
            conductivity << 10.0;
        }
    }
    const QString rows = QStringLiteral("ModelData");
    ModelDataStore::writeDoubleList(model->m_id, rows, modelDataTypeName(XEnum::MDT_IBOUND), 0, -1, -1, ibound);
    ModelDataStore::writeDoubleList(model->m_id, rows, modelDataTypeName(XEnum::MDT_StartingHead), 0, -1, -1, heads);
    ModelDataStore::writeDoubleList(model->m_id, rows, modelDataTypeName(XEnum::MDT_HK), 0, -1, -1, conductivity);
    model->CreateRequiredPackages();
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles()) << interaction.messages.join('\n').toStdString();
    const QVector<EngineRun> flow = runMf2005({{model->GetModelFolder(false), "modflow.nam"}});
    ASSERT_TRUE(flow.value(0).normalTermination()) << flow.value(0).output.right(1500).toStdString();

    appData.engines.modpath = enginePath("mp7");
    clickCell(1, 0);
    ASSERT_EQ(item->pathline()->Particles.size(), 1);
    // The click places the particle where the pointer is, within the clicked cell.
    const Particle placed = item->pathline()->Particles.first();
    ASSERT_EQ(placed.cell.column, 1);
    const double startX = 10.0 * (1.0 + placed.local.x);
    ASSERT_TRUE(runFromTable(5, 10.0)) << interaction.messages.join('\n').toStdString();

    ZModflowPathline& instance = *item->pathline();
    ASSERT_EQ(instance.Pathlines.size(), 1);
    QList<Particle> marks = instance.TimeMarks.values();
    marks.erase(std::remove_if(marks.begin(), marks.end(), [](const Particle& p) { return p.trackingTime <= 0.0; }),
                marks.end());
    std::sort(marks.begin(), marks.end(), [](const Particle& a, const Particle& b) { return a.trackingTime < b.trackingTime; });
    ASSERT_EQ(marks.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(marks[i].elapsedTime, 10.0 * (i + 1), 1e-3 * (i + 1));
        EXPECT_NEAR(marks[i].gridcoord.x, startX + 20.0 * (i + 1), 1e-3 * (startX + 20.0 * (i + 1))) << "time mark " << i;
    }
    EXPECT_EQ(drawnPathlines(), 1);
    EXPECT_TRUE(item->console() && item->console()->isVisible());
}

// The grid of MODPATH 7's first example: 20 columns, 21 rows, 3 layers of cells 500 wide.
bool example1Grid(ZModflowDiscretization& dis)
{
    dis.NCOL = 20;
    dis.NROW = 21;
    dis.NLAY = 3;
    dis.NPER = 1;
    dis.newTotalWidthOfColumns = 500.0 * 20;
    dis.newTotalWidthOfRows = 500.0 * 21;
    dis.newTotalThickness = 400.0;
    dis.newTopElevation = 400.0;
    dis.newSimulationLength = 1.0;
    return true;
}

// The first example's run without the engine: its 21 particles placed by clicks, a stand-in
// MODPATH that hands back the outputs MODPATH 7 wrote for them, the run from the table.
void PathlineEngineRunTest::runExample1WithoutEngine(bool importedModel, int timeSeriesCopies)
{
    const QString fixture = fixturesDir() + "/mp7/ex01_mf2005/";
    if (!QFile::exists(fixture + "ex01a_mf2005.pathline7"))
        GTEST_SKIP() << "fixture mp7/ex01_mf2005 not found";
    if (importedModel)
        ASSERT_NO_FATAL_FAILURE(importExample1());
    else
        ASSERT_NO_FATAL_FAILURE(addModel(example1Grid));
    const QString folder = model->GetModelFolderPath(true);
    for (const char* name : {"modflow.bas6", "modflow.dis"})
        writeWholeFile(folder + name, "flow model file");
    // The flow results the example's MODPATH run read.
    for (const QString& name : {model->results().budgetFileName, model->results().headFileName})
        QFile::remove(folder + name);
    ASSERT_TRUE(QFile::copy(fixture + "ex01_mf2005.bud", folder + model->results().budgetFileName));
    ASSERT_TRUE(QFile::copy(fixture + "ex01_mf2005.hed", folder + model->results().headFileName));
    // The example's particles: one in the middle of column 3 of every row of layer 1.
    for (int row = 0; row < 21; ++row)
        clickCell(2, row);
    ASSERT_EQ(item->pathline()->Particles.size(), 21);

    appData.engines.modpath = writeScript(
        dir.filePath("mp7"),
        "IFS= read -r line\nbase=$(printf '%s' \"$line\" | tr -d '\\r')\nbase=${base%.sim}\n"
        "cp '" + fixture.toUtf8() + "ex01a_mf2005.pathline7' \"$base.pathline\"\n"
        "cp '" + fixture.toUtf8() + "ex01a_mf2005.endpoint7' \"$base.endpoint\"\n"
        "series='" + fixture.toUtf8() + "ex01a_mf2005.timeseries7'\n"
        "{ head -n 3 \"$series\"; for i in $(seq " + QByteArray::number(timeSeriesCopies) + "); do tail -n +4 \"$series\"; done; }"
        " > \"$base.timeseries\"\n"
        "cat '" + fixture.toUtf8() + "console-ex01a.txt'\n");
    ASSERT_TRUE(runFromTable(1000, 0.1)) << interaction.messages.join('\n').toStdString();
}

TEST_F(PathlineEngineRunTest, TheOutputsOfMODPATH7sFirstExampleAreReadAndDrawnWithoutTheEngine)
{
    ASSERT_NO_FATAL_FAILURE(runExample1WithoutEngine());
    if (IsSkipped())
        return;
    const ZModflowPathline& instance = *item->pathline();
    EXPECT_EQ(instance.EndPoints.size(), 21);
    EXPECT_EQ(instance.Pathlines.size(), 21);
    int boundary = 0, sinks = 0;
    for (const Particle& p : instance.EndPoints) {
        boundary += p.status == 2;
        sinks += p.status == 5;
    }
    EXPECT_EQ(boundary, 4);
    EXPECT_EQ(sinks, 17);
    EXPECT_FALSE(instance.TimeMarks.isEmpty());
    for (const Pathline& pathline : instance.Pathlines)
        EXPECT_TRUE(instance.Particles.contains(pathline.vertices.first().m_id));
    EXPECT_EQ(drawnPathlines(), 21);
    EXPECT_NE(table->item(TableRow::Timestamp, 1)->text(), "N/A") << "the run's time is shown";
    EXPECT_TRUE(item->console()->textBox->toPlainText().endsWith(" Run Finished or Terminated."));

    // On the map: each pathline in its particle's colour along its way, and each starting point;
    // again after the project is saved and opened anew.
    expectPathlinesOnTheMap();
    item->pathline()->m_bChanged = true;
    appData.session().markChanged();
    ASSERT_NO_FATAL_FAILURE(reopen());
    modelItem = models()->GetModelItems().value(0);
    ASSERT_NE(modelItem, nullptr);
    ASSERT_NO_FATAL_FAILURE(findFolder());
    item = dynamic_cast<XModflowPathlineItem*>(folder->child(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pathline()->Pathlines.size(), 21) << "the outputs are read again";
    SCOPED_TRACE("after reopening");
    expectPathlinesOnTheMap();
}

// The example's own model, imported: its pathlines and starting points show on the map too.
TEST_F(PathlineEngineRunTest, TheImportedExampleShowsItsPathlinesOnTheMap)
{
    ASSERT_NO_FATAL_FAILURE(runExample1WithoutEngine(true));
    if (IsSkipped())
        return;
    ASSERT_EQ(item->pathline()->Pathlines.size(), 21);
    expectPathlinesOnTheMap();
}

// The row window over the example's pathlines opens at once at the row of the map's cursor and
// draws the pathlines that cross it; on the example's own model too, whose row window once took
// minutes to open.
void PathlineEngineRunTest::expectRowWindowAtTheCurrentRow(bool importedModel)
{
    // As many time marks as MODPATH 7 writes for 1000 time points of the 21 particles.
    ASSERT_NO_FATAL_FAILURE(runExample1WithoutEngine(importedModel, 71));
    if (IsSkipped())
        return;
    ASSERT_GT(item->pathline()->TimeMarks.size(), 20000);
    item->console()->hide();
    modelItem->setAsActiveModel();
    if (importedModel) {
        // The head map a person adds after the flow run.
        XItem* contours = modelItem->childFolder("ContourFolder");
        ChoiceAnswer answer("Hydraulic Head");
        const int before = contours->childCount();
        contours->AddXItem();
        ASSERT_EQ(contours->childCount(), before + 1);
    }
    modelItem->SetCurrentCell(4, 9, false);
    ToolMenu* tools = toolMenu();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(tools->rowSliceAction->isEnabled());
    int shownRow = -1, sectionRow = -1, sectionProps = -1;
    qint64 openingMs = -1;
    QElapsedTimer opening;
    QTimer::singleShot(0, [&] {
        QDeadlineTimer deadline(600000);
        RXSDialog* window = nullptr;
        while (!(window = qobject_cast<RXSDialog*>(QApplication::activeModalWidget())) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!window)
            return;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        openingMs = opening.elapsed();
        shownRow = window->rowList->m_pComboBox->currentIndex();
        sectionRow = window->cursor ? window->cursor->row : -1;
        sectionProps = item->visual()->rowSectionActors()->GetNumberOfItems();
        window->close();
    });
    opening.start();
    tools->rowSliceAction->trigger();
    ASSERT_GE(openingMs, 0) << "the row window opened";
    // A bound for the minutes-long fault, not a speed target (that is bench_modpath's).
    EXPECT_LT(openingMs, 30000);
    EXPECT_EQ(shownRow, 9) << "the row list shows row 10";
    EXPECT_EQ(sectionRow, 9) << "the section's cursor is in row 10";
    EXPECT_EQ(sectionProps, 4) << "starting points, pathlines, end points and time marks in the section";
}

TEST_F(PathlineEngineRunTest, TheRowSectionOverTheExamplesPathlinesOpensAtTheCurrentRow)
{
    expectRowWindowAtTheCurrentRow(false);
}

TEST_F(PathlineEngineRunTest, TheRowSectionOfTheImportedExampleOpensAtOnceAtTheCurrentRow)
{
    expectRowWindowAtTheCurrentRow(true);
}

}  // namespace
