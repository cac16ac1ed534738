// A stream drawn as a polyline and edited in the vertex dialog the map's menu opens, applied,
// built and run by MODFLOW-2005 through the window.
#include "gui/model/ImportedModelProject.h"
#include "gui/model/ChoiceAnswer.h"
#include "gui/contours/XModflowContourItem.h"
#include "gui/runs/RunSupport.h"

#include "core/app/XEnum.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/shapes/ZBaseline2D.h"
#include "support/SmallStreamSegment.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/PackageShapeMenus.h"
#include "gui/packages/sfr2/ModflowSFR2PolylineDialog.h"
#include "gui/packages/base/VModflowPackage.h"
#include "gui/shapes/VBaseline2D.h"
#include "gui/widgets/XTableWidget.h"
#include "support/EngineRun.h"
#include "support/OnModal.h"

#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Takes a stream from a drawn polyline to engine results. The fixture imports a MODFLOW-2005
// model, puts one SFR2 segment on it as three vertices, and reaches the vertex dialog and "Apply
// Polyline" through the menu the map would show. Applying turns the polyline into reaches, and
// Finish Edit closes the package edit; both have to come before a build for the stream to be in
// the input files. One test follows a gage tick into the files of a run, the other follows the run
// mark of a head map through unchanged and changed builds.
const double kNoVertexValue = -999999999.0;

class StreamPolylineRunTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        // The skip comes before the base set-up, so a machine without the engine pays for no
        // window; TearDown has to allow for that.
        GV_SKIP_WITHOUT_ENGINE("mf2005");
        ImportedModelProject::SetUp();
        ASSERT_NE(importFixture("mf2005/l1a2k"), nullptr) << importNotes.join('|').toStdString();
        appData.engines.modflow2005 = testsupport::enginePath("mf2005");
        appData.preferences().saveProjectFileOption = 1;
    }
    void TearDown() override
    {
        // TearDown runs after a skip too. The window is then still null and the base, never set
        // up, must not be torn down.
        if (window)
            ImportedModelProject::TearDown();
    }

    // Packages > SFR2, answered "activate and edit"; segment 1 drawn along row 3 of layer 1, from
    // column 3 to column 6, both ends given the reach values (the bed above the layer's bottom,
    // below the water table).
    ZModflowSFR2Package* drawStream()
    {
        appData.preferences().displayPackageOption = false;
        // The model is made active and the menu updated for it before the SFR2 entry is triggered,
        // since the entry acts on the model the window has selected.
        selection().setActiveModel(modelItem);
        ModflowMenu* menu = modflowMenu();
        menu->updateMenu(modelItem);
        menu->packageAction(XEnum::MDT_SFR2)->trigger();
        auto* sfr = model()->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
        // A package that exists but is not the one being edited counts as a failure, because the
        // later steps work on an open edit.
        if (!sfr || model()->packageSet().editingData != sfr)
            return nullptr;
        sfr->m_PeriodData.segment_data = {testsupport::smallStreamSegment()};
        ZModflowDiscretization& dis = *model()->grid().discretization;
        // Cell indices count from zero, column first: (2, 2) is column 3 of row 3 and (5, 2) is
        // column 6 of the same row. The last two arguments place the point inside the cell.
        const ZPoint2D start = dis.GetPointInCell(2, 2, 0.25, 0.5);
        const ZPoint2D end = dis.GetPointInCell(5, 2, 0.5, 0.5);
        ZBaseline2D polyline(sfr->shapeValueCount());
        polyline.properties = {1};
        polyline.AutoLayerMethod = 0;
        polyline.AppendVertex(start.x, start.y);
        polyline.AppendVertex((start.x + end.x) / 2, (start.y + end.y) / 2);
        polyline.AppendVertex(end.x, end.y);
        const QList<double> reachValues{0.001, 108.5, 1.0, 0.5, 0.3, 0.2, 3.5, 0.01, 0};
        // Vertices 0 and 2 are the ends; the middle vertex keeps what AppendVertex gave it.
        for (int vertex : {0, 2}) {
            QList<double>& values = polyline.vertices[vertex].values;
            values = reachValues;
            // The nine reach values are padded with the no-value number up to the package's own
            // count, so the list is as long as the package expects. A count of nine or less adds
            // nothing.
            while (values.size() < sfr->shapeValueCount())
                values.append(kNoVertexValue);
        }
        // The package takes a copy of the local polyline, so its vertices have to be complete by
        // this point.
        sfr->polylines = {polyline};
        sfr->setModifiedFlags();
        return sfr;
    }
    ModflowMenu* modflowMenu() const { return window->findChild<ModflowMenu*>(); }

    // An entry of the menu the map shows for a right-click on the polyline's vertex.
    void triggerOnVertex(ZModflowSFR2Package& sfr, int vertex, const QString& entryText)
    {
        // The picked shape and vertex are set before the menu is built, since pickMenu is given no
        // position and reads the pick from the package.
        sfr.setPickedText(QStringLiteral("VBaseline2D"));
        sfr.setPickedVertex(vertex);
        toolMenu()->polylineAction->setChecked(true);
        // The menu is owned here until the function returns, so it outlives a modal dialog that
        // its entry opens.
        const std::unique_ptr<QMenu> menu = PackageShapeMenus::pickMenu(sfr, toolMenu(), window.get());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == entryText) {
                action->trigger();
                return;
            }
        // FAIL leaves this helper alone and the calling test goes on, which is why editVertex also
        // checks that its dialog was shown.
        FAIL() << "no entry " << entryText.toStdString();
    }

    // The vertex dialog of the stream's vertex opened from the map's menu; `act` then OK.
    void editVertex(ZModflowSFR2Package& sfr, int vertex, std::function<void(ModflowSFR2PolylineDialog&)> act)
    {
        bool shown = false;
        // The handler is registered before the menu entry is triggered, because the modal dialog
        // blocks the trigger until OK is clicked. An ASSERT that fails inside `act` returns from
        // `act` only, so the dialog is still closed.
        testsupport::onModal<ModflowSFR2PolylineDialog>([&shown, act](ModflowSFR2PolylineDialog& dialog) {
            act(dialog);
            shown = true;
            dialog.pbOK->click();
        });
        triggerOnVertex(sfr, vertex, "Edit Vertex Data");
        EXPECT_TRUE(shown);
    }
    // The stream drawn, applied and kept (Finish Edit); false where a step failed.
    ZModflowSFR2Package* appliedStream()
    {
        ZModflowSFR2Package* sfr = drawStream();
        if (!sfr)
            return nullptr;
        // The picked visual and id are set before every "Apply Polyline" in these tests; opening
        // the vertex dialog does without them. The id "2" is the last of the three vertices.
        appData.mapView().lastPickedVisual = VModflowPackage::of(*sfr)->polylineVisual;
        appData.mapView().lastPickedId = "2";
        triggerOnVertex(*sfr, 2, "Apply Polyline");
        toolMenu()->finishEditAction->trigger();
        // Null when applying made no reach, or when Finish Edit left the package still in editing.
        return sfr->Reaches.isEmpty() || model()->packageSet().editingData ? nullptr : sfr;
    }
    XModflowContourItem* addHeadMap()
    {
        XItem* folder = modelItem->childFolder("ContourFolder");
        // The answer has to exist before AddXItem, which asks for the kind of map. The new map is
        // then the folder's last child.
        ChoiceAnswer head("Hydraulic Head");
        folder->AddXItem();
        return dynamic_cast<XModflowContourItem*>(folder->child(folder->childCount() - 1));
    }

    testsupport::RecordingInteraction interaction;
};

TEST_F(StreamPolylineRunTest, AGageTickedAtTheLastVertexIsWrittenAndRun)
{
    ZModflowSFR2Package* sfr = drawStream();
    ASSERT_NE(sfr, nullptr);
    editVertex(*sfr, 2, [](ModflowSFR2PolylineDialog& dialog) {
        // The table has a row per quantity, and column 1 holds the value.
        QTableWidgetItem* gage = dialog.table->item(ModflowSFR2PolylineDialog::GAGE, 1);
        ASSERT_NE(gage, nullptr);
        gage->setCheckState(Qt::Checked);
    });
    ASSERT_TRUE(sfr->polylines.at(0).vertices.at(2).gage);

    appData.mapView().lastPickedVisual = VModflowPackage::of(*sfr)->polylineVisual;
    appData.mapView().lastPickedId = "2";
    triggerOnVertex(*sfr, 2, "Apply Polyline");
    ASSERT_FALSE(sfr->Reaches.isEmpty());
    const ZModflowSFR2Cell& outlet = sfr->Reaches.last();
    // Zero-based, so this is column 6, where the polyline ends.
    EXPECT_EQ(outlet.Column, 5);
    EXPECT_TRUE(outlet.isObservationPoint) << "the reach at the stream's end";
    // `outlet` refers into the package's list; the reach number is copied out for use after the
    // edit is closed.
    const int outletReach = outlet.ireach;

    toolMenu()->finishEditAction->trigger();
    ASSERT_EQ(model()->packageSet().editingData, nullptr);

    // The input files are rebuilt in the pre-run dialog, so that the run reads the stream just
    // applied.
    RunDialogClicker clicker([](ModflowRunDialog& dialog) { dialog.RebuildInputFilesSlot(); });
    ASSERT_TRUE(runModflowFromMenu(*window, *modelItem)) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal)
        << testsupport::readWholeFile(modelFile("modflow.list")).right(3000).toStdString();

    const QStringList gageLines =
        QString::fromLatin1(testsupport::readWholeFile(modelFile("modflow.gage"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(gageLines.size(), 2) << gageLines.join('|').toStdString();
    EXPECT_GE(gageLines.first().trimmed().toInt(), 1) << "NUMGAGE";
    // The reach number comes from the model. For reach 4 the pattern accepts "1 4 523 1" with any
    // spacing, and exactly one line may match.
    EXPECT_EQ(gageLines.filter(QRegularExpression(QString("^\\s*1\\s+%1\\s+523\\s+1\\s*$").arg(outletReach))).size(), 1)
        << "segment 1, the outlet's reach, unit 523, OUTTYPE 1: " << gageLines.join('|').toStdString();
    const QString listing = QString::fromLatin1(testsupport::readWholeFile(modelFile("modflow.list")));
    EXPECT_FALSE(listing.contains("GAGE IS BEING TURNED OFF"));
    const QStringList values = QString::fromLatin1(testsupport::readWholeFile(modelFile("modflow.reachprobeoutput")))
                                   .split('\n', Qt::SkipEmptyParts);
    EXPECT_GT(values.size(), 2) << "the engine's gage values, after the gage file's headings";
}

// After a run, the stream's vertex dialog opened from the map and closed with OK, nothing
// changed, then the input files built from the pre-run dialog: the head map of the run stays
// that of the model as it is, unmarked.
TEST_F(StreamPolylineRunTest, AVertexDialogClosedUnchangedThenABuildLeaveTheHeadMapCurrent)
{
    ZModflowSFR2Package* sfr = appliedStream();
    ASSERT_NE(sfr, nullptr);
    {
        // The block ends this clicker before buildFromThePreRunDialog handles the same dialog
        // class in another way.
        RunDialogClicker clicker([](ModflowRunDialog& dialog) { dialog.RebuildInputFilesSlot(); });
        ASSERT_TRUE(runModflowFromMenu(*window, *modelItem)) << interaction.messages.join('|').toStdString();
    }
    ASSERT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal);
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->runOfResults().isEmpty());
    // The mark is brought up to date before it is read, here and below; an unmarked map now is the
    // baseline for the later checks.
    map->refreshRunMark();
    ASSERT_FALSE(map->runMarked());

    // As the person comes back to it: the project saved and opened again.
    reopen();
    // Reopening replaces the project's objects, so the model item, the map and the package are
    // looked up again and the old pointers are not used.
    modelItem = models()->GetModelItems().value(0);
    ASSERT_NE(modelItem, nullptr);
    selection().setActiveModel(modelItem);
    modflowMenu()->updateMenu(modelItem);
    map = dynamic_cast<XModflowContourItem*>(modelItem->childFolder("ContourFolder")->child(0));
    ASSERT_NE(map, nullptr);
    map->refreshRunMark();
    ASSERT_FALSE(map->runMarked());
    modflowMenu()->packageAction(XEnum::MDT_SFR2)->trigger();
    sfr = model()->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    ASSERT_EQ(model()->packageSet().editingData, sfr);
    editVertex(*sfr, 2, [](ModflowSFR2PolylineDialog&) {});
    toolMenu()->finishEditAction->trigger();
    ASSERT_EQ(model()->packageSet().editingData, nullptr);
    const auto buildFromThePreRunDialog = [this] {
        bool built = false;
        // Building and then rejecting the dialog renews the input files without a run, so the head
        // results stay those of the earlier run. `built` stays false if the dialog never opens.
        testsupport::onModal<ModflowRunDialog>([&built](ModflowRunDialog& dialog) {
            dialog.BuildInputFilesSlot();
            built = true;
            dialog.reject();
        });
        modflowMenu()->runAction->trigger();
        return built;
    };
    ASSERT_TRUE(buildFromThePreRunDialog());
    map->refreshRunMark();
    EXPECT_FALSE(map->runMarked()) << "nothing the run took changed";

    // A streambed raised at the vertex and applied is a change the run did not take.
    modflowMenu()->packageAction(XEnum::MDT_SFR2)->trigger();
    // The vertex was drawn with 108.5, so the bed rises by 0.25.
    editVertex(*sfr, 2, [](ModflowSFR2PolylineDialog& dialog) {
        dialog.table->item(ModflowSFR2PolylineDialog::STRTOP, 1)->setText("108.75");
    });
    appData.mapView().lastPickedVisual = VModflowPackage::of(*sfr)->polylineVisual;
    appData.mapView().lastPickedId = "2";
    triggerOnVertex(*sfr, 2, "Apply Polyline");
    toolMenu()->finishEditAction->trigger();
    // The same build as before, with the raised bed as the difference, now has to mark the map.
    ASSERT_TRUE(buildFromThePreRunDialog());
    map->refreshRunMark();
    EXPECT_TRUE(map->runMarked());
}

}  // namespace
