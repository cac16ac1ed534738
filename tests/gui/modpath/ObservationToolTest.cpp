// The Observation Tool on the map: clicks add points with unique names and consecutive numbers,
// Shift and Control bands delete points (compared where the points are seen in the view), a band
// without keys zooms and leaves the points alone.
#include "core/geometry/PlaneRotation.h"
#include "PathlineItemProject.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/XInteractorStyle_Observation.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"

#include <QAction>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Drives the Observation Tool's interactor style with display pixels, without mouse events, and
// checks what it does to the active model's ZObservation. SetUp builds a grid of 4 columns, 3 rows
// and 2 layers, makes sure the model has an observation set, and only then sets up the style and
// the view, since clicks go through all three. Tests that need exact coordinates or chosen keys
// skip the pixels and call the static addPoint and deletePoints on the same set.
class ObservationToolTest : public PathlineItemProject
{
protected:
    void SetUp() override
    {
        PathlineItemProject::SetUp();
        // A fatal failure inside makeModel returns only from makeModel; the wrapper stops SetUp
        // too, before modelItem is used.
        ASSERT_NO_FATAL_FAILURE(makeModel(4, 3, 2));
        ASSERT_EQ(selection().activeModel(), modelItem);
        appData.session().coordinateSystemId = 1;
        ZModflowData* model = modelItem->model();
        if (!model->observationSet())
            model->setObservationSet(new ZObservation(model));
        set = ZObservation::ofModel(model);
        style = vtkSmartPointer<XInteractorStyle_Observation>::New();
        style->SetCurrentRenderer(appData.mapView().canvas()->m_renderer);
        style->SetInteractor(appData.mapView().canvas()->m_interactor);
        style->setParts(shell.parts());
        // The whole grid in view, so that every cell has its pixels.
        modelItem->ZoomTo();
        // Clicks and bands are given in pixels, so the zoomed view is rendered before a test turns
        // cells into them.
        appData.mapView().canvas()->m_renderWindow->Render();
    }

    ZModflowDiscretization& dis() { return *modelItem->model()->grid().discretization; }

    // Press and release at the same pixel make a band of no size, which the tool takes as a click.
    // No press event comes first, so the state it would leave is set by hand. The result is false
    // because a click does not zoom.
    void click(int column, int row)
    {
        const QPoint p = displayOfCell(column, row);
        style->State = 12;
        style->ViewChanged = false;
        EXPECT_FALSE(style->releaseObservationBand(p.x(), p.y(), p.x(), p.y(), false, false));
    }

    // The points are iterated by their keys, not in the order they were added, so the numbers are
    // sorted before they are compared.
    QList<int> pointIds() const
    {
        QList<int> ids;
        for (const ObservationPoint& p : set->points)
            ids << p.PointID;
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    ZObservation* set = nullptr;
    vtkSmartPointer<XInteractorStyle_Observation> style;
};

TEST_F(ObservationToolTest, ClicksAddNamedPointsOnTheCurrentLayer)
{
    click(1, 1);
    // The same cell again: a second point at the same place is added, not refused or merged.
    click(1, 1);
    ASSERT_EQ(set->points.size(), 2);
    EXPECT_EQ(pointIds(), QList<int>({0, 1}));
    QStringList names;
    for (const ObservationPoint& p : set->points) {
        names << p.name;
        EXPECT_EQ(p.name.size(), 5);
        EXPECT_EQ(p.Layer, 0);
        // One weight for each of the two layers, all of it on the clicked layer 0.
        EXPECT_EQ(p.TierBlend, QList<double>({1.0, 0.0}));
        EXPECT_EQ(p.col, 1);
        EXPECT_EQ(p.row, 1);
        EXPECT_NEAR(p.local.x, 0.5, 0.01) << "the pixel nearest the cell's middle";
        // Name2ID is the way back from a name to its key and must agree with the points.
        EXPECT_EQ(set->Name2ID.value(p.name), p.id);
    }
    EXPECT_NE(names[0], names[1]);

    // The tool installs the style.
    ASSERT_NE(toolMenu(), nullptr);
    // Triggering a disabled QAction does nothing, so it is enabled first.
    toolMenu()->observationAction->setEnabled(true);
    toolMenu()->observationAction->trigger();
    EXPECT_EQ(toolMenu()->toolMode(), ToolMenu::ObservationMode);
    EXPECT_NE(dynamic_cast<XInteractorStyle_Observation*>(appData.mapView().canvas()->m_interactor->GetInteractorStyle()), nullptr);
}

TEST_F(ObservationToolTest, ANameTakenInAnotherLetterCaseIsDrawnAgain)
{
    ObservationPoint existing;
    existing.id = QStringLiteral("existing-point-key-000");
    existing.name = QStringLiteral("abcde");
    set->points.insert(existing.id, existing);
    // The first key would give the name ABCDE, which differs from abcde only in case, so a second
    // is drawn: fg_ij becomes FGXIJ, the underscore replaced by X. A third draw would find the
    // list empty.
    QStringList keys{QStringLiteral("abcde_first_key_000000"), QStringLiteral("fg_ij_second_key_00000")};
    const ZPoint2D at = dis().GetPointInCell(2, 0, 0.5, 0.5);
    const ObservationPoint& added =
        XInteractorStyle_Observation::addPoint(*set, at.x, at.y, [&keys] { return keys.takeFirst(); });
    EXPECT_EQ(added.name, "FGXIJ");
    EXPECT_EQ(added.id, "abcde_first_key_000000") << "the point keeps its first key";
    EXPECT_EQ(added.PointID, 1);
}

TEST_F(ObservationToolTest, BandsDeleteByLayerAndPlainBandsZoom)
{
    click(0, 0);
    click(1, 2);
    click(3, 1);
    modelItem->model()->grid().currentLayer = 1;
    click(1, 1);
    ASSERT_EQ(set->points.size(), 4);

    // From near the outer corner of cell (0, 0) to near that of cell (1, 2).
    const QPoint a = displayOfCell(0, 0, 0.1, 0.9);
    const QPoint b = displayOfCell(1, 2, 0.9, 0.1);
    EXPECT_TRUE(style->releaseObservationBand(a.x(), a.y(), b.x(), b.y(), false, false));
    EXPECT_EQ(set->points.size(), 4) << "a band without keys only zooms";

    // Shift: the current layer's point inside goes, the first layer's stay.
    EXPECT_FALSE(style->releaseObservationBand(a.x(), a.y(), b.x(), b.y(), true, false));
    ASSERT_EQ(set->points.size(), 3);
    for (const ObservationPoint& p : set->points)
        EXPECT_EQ(p.Layer, 0);
    // Control: every layer's.
    style->releaseObservationBand(a.x(), a.y(), b.x(), b.y(), false, true);
    ASSERT_EQ(set->points.size(), 1);
    EXPECT_EQ(set->points.first().col, 3);
    // The point at (3, 1) was the third added and had number 2; deleting renumbers what is left
    // from 0.
    EXPECT_EQ(pointIds(), QList<int>({0}));
    EXPECT_EQ(set->Name2ID.size(), 1);
}

TEST_F(ObservationToolTest, TheDeleteRectangleIsComparedWhereThePointsAreSeen)
{
    // A quarter turn of the map about the grid's first corner: a point's map and view positions differ.
    const ZPoint2D corner = dis().GetPointInCell(0, 0, 0.0, 1.0);
    const PlaneRotation rotation(90, corner);
    const ZPoint2D inside = dis().GetPointInCell(3, 2, 0.5, 0.5);
    XInteractorStyle_Observation::addPoint(*set, inside.x, inside.y);
    const ZPoint2D seen = rotation.mapToView(inside);
    // The rectangles below reach only 1 to each side of their centres, so with more than 100
    // between the two positions neither can hold both.
    ASSERT_GT(std::hypot(seen.x - inside.x, seen.y - inside.y), 100.0);

    // A rectangle around the map position holds nothing seen there.
    EXPECT_EQ(XInteractorStyle_Observation::deletePoints(*set, rotation, inside.x - 1, inside.y - 1, inside.x + 1, inside.y + 1,
                                                         true),
              0);
    EXPECT_EQ(XInteractorStyle_Observation::deletePoints(*set, rotation, seen.x - 1, seen.y - 1, seen.x + 1, seen.y + 1, true), 1);
    EXPECT_TRUE(set->points.isEmpty());
}

TEST_F(ObservationToolTest, ARightClickOpensTheInstalledPointDialogOnTheActiveModel)
{
    struct Opened {
        ZModflowData* model;
        QString name;
        QString settingsFile;
    };
    QList<Opened> opened;
    XInteractorStyle_Observation::setPointDialog(
        [&opened](QWidget*, ZModflowData* model, const QString& name, const QString& settingsFile) {
            opened << Opened{model, name, settingsFile};
            return false;
        });
    // With no picked visual, the name handed to the dialog has to be empty.
    appData.mapView().lastPickedVisual = nullptr;
    style->OnRightButtonUp();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].model, modelItem->model());
    EXPECT_TRUE(opened[0].name.isEmpty()) << "no point was picked";
    ASSERT_FALSE(modelItem->settingsFilePath().isEmpty());
    EXPECT_EQ(opened[0].settingsFile, modelItem->settingsFilePath()) << "the dialog keeps its states where the tree does";

    // Without an active model nothing opens.
    selection().clear();
    style->OnRightButtonUp();
    EXPECT_EQ(opened.size(), 1);
    selection().setActiveModel(modelItem);
    // The dialog function belongs to the class, not to this style, and refers to the local list,
    // so it is emptied before the list goes out of scope.
    XInteractorStyle_Observation::setPointDialog({});
}

}  // namespace
