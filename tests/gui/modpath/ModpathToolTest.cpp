// The Modpath Tool on the map: a click places a particle in the cell under it, Shift and
// Control bands remove particles with their records; only the current item of the active model
// receives them.
#include "PathlineItemProject.h"
#include "gui/canvas/MapView.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XFlowPathFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/AddParticlesDialog.h"
#include "core/modpath/AddParticleSetting.h"
#include "gui/modpath/XInteractorStyle_Modpath.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "core/modpath/ZModflowPathline.h"
#include "gui/canvas/XCanvas3D.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

namespace {

class ModpathToolTest : public PathlineItemProject
{
protected:
    void SetUp() override
    {
        PathlineItemProject::SetUp();
        ASSERT_NO_FATAL_FAILURE(makeModel(4, 3, 2));
        ASSERT_EQ(selection().activeModel(), modelItem);
        item = addInstance();
        ASSERT_NE(item, nullptr);
        item->showSettings();
        style = vtkSmartPointer<XInteractorStyle_Modpath>::New();
        style->SetCurrentRenderer(appData.mapView().canvas()->m_renderer);
        style->SetInteractor(appData.mapView().canvas()->m_interactor);
        style->setParts(shell.parts());
    }

    ZModflowDiscretization& dis() { return *modelItem->model()->grid().discretization; }

    void click(int column, int row)
    {
        const QPoint p = displayOfCell(column, row);
        style->State = 16;
        style->releaseBand(p.x(), p.y(), p.x(), p.y(), false, false);
    }

    // Once the placement dialog shows: its settings file into `handed`, then OK.
    static void acceptPlacementDialog(QString* handed)
    {
        QTimer::singleShot(0, [handed] {
            auto* dialog = qobject_cast<AddParticlesDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                acceptPlacementDialog(handed);
                return;
            }
            *handed = dialog->settingsFilePath();
            dialog->pbOK->click();
        });
    }

    XModflowPathlineItem* item = nullptr;
    vtkSmartPointer<XInteractorStyle_Modpath> style;
};

TEST_F(ModpathToolTest, TheToolFollowsTheCurrentItemOfTheActiveModel)
{
    EXPECT_EQ(XModflowPathlineItem::current(), item);
    EXPECT_EQ(style->targetItem(), item);
    ASSERT_NE(toolMenu(), nullptr);
    EXPECT_TRUE(toolMenu()->modpathAction->isEnabled());

    toolMenu()->modpathAction->trigger();
    EXPECT_EQ(toolMenu()->toolMode(), ToolMenu::ModpathMode);
    EXPECT_NE(dynamic_cast<XInteractorStyle_Modpath*>(appData.mapView().canvas()->m_interactor->GetInteractorStyle()), nullptr);

    // Unchecked, the item hands the tool back to the pan tool.
    item->setOn(false);
    item->showSettings();
    EXPECT_EQ(XModflowPathlineItem::current(), nullptr);
    EXPECT_FALSE(toolMenu()->modpathAction->isEnabled());
    EXPECT_EQ(toolMenu()->toolMode(), ToolMenu::PanMode);
}

TEST_F(ModpathToolTest, ClicksPlaceAndBandsRemoveWithTheirRecords)
{
    ZModflowPathline& instance = *item->pathline();
    click(1, 1);
    click(3, 2);
    modelItem->model()->grid().currentLayer = 1;
    click(1, 1);
    ASSERT_EQ(instance.Particles.size(), 3);
    QList<ZCell3D> cells;
    for (const Particle& p : instance.Particles)
        cells << p.cell;
    EXPECT_TRUE(cells.contains(ZCell3D(1, 1, 0)));
    EXPECT_TRUE(cells.contains(ZCell3D(3, 2, 0)));
    EXPECT_TRUE(cells.contains(ZCell3D(1, 1, 1)));
    for (const Particle& p : instance.Particles)
        instance.EndPoints.insert(p.m_id, p);

    // A Shift band over columns 0-1 takes the current layer's particle there only.
    const QPoint a = displayOfCell(0, 0, 0.1, 0.1);
    const QPoint b = displayOfCell(1, 2, 0.9, 0.9);
    style->releaseBand(a.x(), a.y(), b.x(), b.y(), true, false);
    ASSERT_EQ(instance.Particles.size(), 2);
    EXPECT_EQ(instance.EndPoints.size(), 2);
    // A Control band takes every layer's.
    style->releaseBand(a.x(), a.y(), b.x(), b.y(), false, true);
    ASSERT_EQ(instance.Particles.size(), 1);
    EXPECT_EQ(instance.Particles.first().cell, ZCell3D(3, 2, 0));
    EXPECT_EQ(instance.Particles.first().particleID, 0) << "renumbered from 0";
    EXPECT_EQ(instance.EndPoints.size(), 1);
}

// A plain band over active cells asks how to place (the dialog keeping its place in the tree's
// settings file) and places into the current layer's cells whose centre it holds.
TEST_F(ModpathToolTest, APlainBandAsksThePlacementAndFillsTheCellsItHolds)
{
    ZModflowPathline& instance = *item->pathline();
    modelItem->model()->grid().currentLayer = 1;
    QString handed;
    acceptPlacementDialog(&handed);
    // From the outer corner of cell (0, 0) to that of (1, 2): the local y runs against the rows.
    const QPoint a = displayOfCell(0, 0, 0.1, 0.9);
    const QPoint b = displayOfCell(1, 2, 0.9, 0.1);
    style->releaseBand(a.x(), a.y(), b.x(), b.y(), false, false);

    ASSERT_FALSE(item->settingsFilePath().isEmpty());
    EXPECT_EQ(handed, item->settingsFilePath());
    ASSERT_FALSE(instance.Particles.isEmpty());
    QSet<QPair<int, int>> cells;
    for (const Particle& p : instance.Particles) {
        EXPECT_EQ(p.cell.layer, 1) << "the current layer";
        cells.insert({p.cell.column, p.cell.row});
    }
    const QSet<QPair<int, int>> held{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    EXPECT_EQ(cells, held);
}

}  // namespace
