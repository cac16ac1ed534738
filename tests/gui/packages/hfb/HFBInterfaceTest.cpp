// The barrier cell dialog as a person uses it, the setting table's rows, and the drawing of the
// barriers on the map and in row and column sections.
#include "gui/packages/list/ListCellEditors.h"
#include "core/model/ModelParts.h"
#include "gui/tree/XItem.h"
#include "gui/shell/Shell.h"
#include "support/InstalledKindEditors.h"
#include "gui/canvas/MapView.h"
#include "gui/packages/hfb/ModflowHFBDialog.h"
#include "gui/packages/hfb/ModflowHFBPolylineDialog.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/PackageShapeMenus.h"
#include "gui/packages/hfb/VModflowModelHFB.h"
#include "gui/packages/hfb/XModflowModelHFBSettingTable.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"

#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/model/XModflowPackageItem.h"
#include "core/model/ModelDataStore.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/packages/base/SectionViewStandIn.h"
#include "support/ModalWatcher.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

using Face = ZModflowHFBCell::Face;

ZModflowHFBCell barrier(int layer, int row, int column, int direction, double hydchr)
{
    ZModflowHFBCell cell;
    cell.Layer = layer;
    cell.Row = row;
    cell.Column = column;
    cell.direction = direction;
    cell.Hydchr = hydchr;
    return cell;
}

// The geometry of each actor of a collection: its points, and whether it holds polygons.
struct Drawn
{
    QList<QList<double>> points;  // x, y, z of each point
    bool filled = false;
};

QList<Drawn> drawnIn(vtkPropCollection* collection)
{
    QList<Drawn> drawn;
    for (int i = 0; i < collection->GetNumberOfItems(); ++i) {
        auto* actor = vtkActor::SafeDownCast(collection->GetItemAsObject(i));
        auto* data = actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
        if (!data)
            continue;
        Drawn shape;
        shape.filled = data->GetNumberOfPolys() > 0;
        for (vtkIdType p = 0; p < data->GetNumberOfPoints(); ++p) {
            double xyz[3];
            data->GetPoint(p, xyz);
            shape.points.append({xyz[0], xyz[1], xyz[2]});
        }
        drawn.append(shape);
    }
    return drawn;
}

// The small grid: 3 columns of 10 m, 2 rows of 10 m, 2 layers of 10 m from 0 down.
class HFBInterface : public ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    HFBInterface()
    {
        testsupport::installListCellEditors();
        for (int layer = 0; layer < 2; ++layer) {
            ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_CellTop", layer, -1, -1,
                                             QVector<double>(6, -10.0 * layer).toList());
            ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_CellBottom", layer, -1, -1,
                                             QVector<double>(6, -10.0 * (layer + 1)).toList());
        }
    }

    Shell shell;
    GAppData& appData = shell.data();
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowHFBPackage* hfb = new ZModflowHFBPackage(model.packageParts());  // owned by the model
};

TEST_F(HFBInterface, TheDialogChecksTheCharacteristicAndDropsBarriersWithoutAFace)
{
    const QList<QPair<const char*, bool>> entries{{"-1", false}, {"abc", false}, {"", false}, {"0", true}, {"1e-3", true}};
    for (const auto& [text, accepted] : entries) {
        ModflowHFBDialog dialog(model.packageSet().typedPackage(PackageKind::HFB), {barrier(0, 1, 2, Face::Right, 0.5)},
                                0, 1, 2, nullptr, QString());
        dialog.show();
        typeInto(dialog.leHydchr, text);
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), accepted ? QStringList() : QStringList{"Hydraulic characteristic must be >= 0."})
            << text;
        EXPECT_EQ(dialog.result(), accepted ? QDialog::Accepted : QDialog::Rejected) << text;
    }

    ZModflowHFBCell fine = barrier(0, 9, 4, Face::Back, 0.000123456789012345);
    ModflowHFBDialog dialog(model.packageSet().typedPackage(PackageKind::HFB),
                            {barrier(0, 9, 4, Face::Left, 1.0), fine, barrier(0, 9, 4, Face::Front, 2.0)}, 0, 9, 4,
                            nullptr, QString());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Horizontal Flow Barrier Package"));
    EXPECT_EQ(dialog.cbDirection->count(), 5);
    EXPECT_EQ(dialog.cbDirection->itemText(0), QStringLiteral("No Barrier [0]"));
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_EQ(dialog.label->text(), QStringLiteral("Instance 2 of 3 at [1, 10, 5]"));
    EXPECT_EQ(dialog.leHydchr->text(), QStringLiteral("0.000123456789012"));
    EXPECT_EQ(dialog.cbDirection->currentIndex(), int(Face::Back));
    dialog.cbDirection->setCurrentIndex(Face::NoBarrier);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QList<ZModflowHFBCell> kept = dialog.GetCells();
    ASSERT_EQ(kept.size(), 2) << "a barrier set to no face is dropped";
    EXPECT_EQ(kept.at(0).direction, int(Face::Left));
    EXPECT_EQ(kept.at(1).direction, int(Face::Front));
    EXPECT_DOUBLE_EQ(kept.at(0).Hydchr, 1.0) << "an unchanged field keeps its value";
}

// The action of a menu with the given text; null without one.
QAction* entry(QMenu* menu, const QString& text, QStringList& texts)
{
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
        texts << action->text();
        if (action->text() == text)
            found = action;
    }
    return found;
}

// A barrier polyline's vertex dialog as a person uses it: its characteristic checked as the cell
// dialog checks it, its layers chosen; through the Polyline Tool's menus the values go onto the
// vertex and the line becomes barriers. The line at y = 12 runs across row 0 near its lower edge.
TEST_F(HFBInterface, TheVertexDialogGivesAPolylineTheBarriersItDraws)
{
    for (const auto& [text, accepted] : {std::pair{"-1", false}, {"abc", false}, {"0.004", true}}) {
        ModflowHFBPolylineDialog dialog({}, 2, 0);
        dialog.show();
        typeInto(dialog.leHydchr, text);
        testsupport::ModalWatcher watcher;
        dialog.accept();
        EXPECT_EQ(watcher.texts(), accepted ? QStringList() : QStringList{"Hydraulic characteristic must be >= 0."})
            << text;
        EXPECT_EQ(dialog.result(), accepted ? QDialog::Accepted : QDialog::Rejected) << text;
    }

    testsupport::InstalledKindEditors editors(PackageKind::HFB);
    QMainWindow window;
    auto* tools = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
    tools->polylineAction->setChecked(true);
    const double unset = ModflowCell::NoValue;
    ZBaseline2D line(ZModflowHFBPackage::kShapeValues);
    line.vertices = {ZVertex2D(-1, 12, unset, 3), ZVertex2D(31, 12, unset, 3)};
    hfb->polylines = {line};
    hfb->setPickedVertex(0);
    hfb->setPickedText(QStringLiteral("VBaseline2D"));
    model.grid().currentLayer = 1;
    project.dis->UpdateGridGeometry();

    const auto pickMenu = PackageShapeMenus::pickMenu(*hfb, tools, nullptr);
    const auto generalMenu = PackageShapeMenus::generalMenu(*hfb, tools, nullptr);
    ASSERT_NE(pickMenu, nullptr);
    ASSERT_NE(generalMenu, nullptr);
    QStringList texts;
    QAction* edit = entry(pickMenu.get(), "Edit Vertex Data", texts);
    EXPECT_NE(entry(pickMenu.get(), "Apply Polyline", texts), nullptr) << texts.join(", ").toStdString();
    QAction* applyAll = entry(generalMenu.get(), "Apply all Polylines", texts);
    ASSERT_NE(edit, nullptr) << texts.join(", ").toStdString();
    ASSERT_NE(applyAll, nullptr) << texts.join(", ").toStdString();

    ModalDriver<ModflowHFBPolylineDialog> driver([](ModflowHFBPolylineDialog* dialog) {
        EXPECT_EQ(dialog->sbFirstLayer->value(), 2) << "unset layers show the current one";
        typeInto(dialog->leHydchr, "0.004");
        dialog->sbFirstLayer->setValue(1);
        dialog->accept();
    });
    edit->trigger();
    ASSERT_TRUE(driver.handled());
    EXPECT_EQ(hfb->polylines.at(0).vertices.at(0).values, QList<double>({0.004, 1, 2}));
    EXPECT_TRUE(hfb->isModified());

    EXPECT_TRUE(applyAll->isEnabled()) << "the polyline is on";
    applyAll->trigger();
    QStringList stored;
    for (const ZModflowHFBCell& b : hfb->ReadStoredCells())
        stored << QStringLiteral("%1 %2 %3 %4 %5").arg(b.Layer).arg(b.Row).arg(b.Column).arg(b.direction).arg(b.Hydchr);
    EXPECT_EQ(stored, QStringList({"0 0 0 4 0.004", "1 0 0 4 0.004", "0 0 1 4 0.004", "1 0 1 4 0.004", "0 0 2 4 0.004",
                                   "1 0 2 4 0.004"}));
}

TEST_F(HFBInterface, TheSettingTableHasEightRows)
{
    XModflowPackageItem item(nullptr, nullptr, "Horizontal Flow Barrier");
    item.adoptPackage(hfb);
    {
        XModflowModelHFBSettingTable table(nullptr, &item);
        ASSERT_EQ(table.rowCount(), 8);
        QStringList labels;
        for (int row = 0; row < table.rowCount(); ++row)
            labels << (table.item(row, 0) ? table.item(row, 0)->text() : QString());
        EXPECT_EQ(labels, QStringList({"General", "Notes", "Display Settings", "Display Layer", "Opacity", "Line Width",
                                       "Color", "Highlight Parameter"}));
        auto* highlight = dynamic_cast<XComboBox*>(table.cellWidget(XModflowModelHFBSettingTable::HighlightParameter, 1));
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight->itemText(0), QStringLiteral("Hydraulic Characteristic"));
        EXPECT_EQ(highlight->itemText(1), QStringLiteral("Parameter Number (PEST) [-]"));
        auto* width = dynamic_cast<XSliderControl*>(table.cellWidget(XModflowModelHFBSettingTable::LineWidth, 1));
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(int(width->value()), 3);
        width->setValue(7);
        table.ValueChanged(XModflowModelHFBSettingTable::LineWidth, 1);
    }
    item.releasePackage();
    hfb->m_pItem = nullptr;
    EXPECT_EQ(hfb->LineWidth, 7);
}

TEST_F(HFBInterface, BarriersAreDrawnOnTheirFaces)
{
    VModflowModelHFB visual(*hfb, &appData.mapView());
    hfb->m_Cells = {barrier(0, 0, 0, Face::Left, 1.0), barrier(1, 1, 1, Face::Front, 1.0),
                    barrier(0, 1, 0, Face::Right, 1.0), barrier(0, 1, 2, Face::Left, 1.0)};
    hfb->RefreshDisplayCells(0);
    model.grid().currentLayer = 0;
    ASSERT_TRUE(visual.BuildActors());
    QList<Drawn> map = drawnIn(visual.m_props1);
    ASSERT_EQ(map.size(), 1);
    ASSERT_EQ(map.at(0).points.size(), 6) << "the layer-2 barrier is not on the map of layer 1";
    // The outer left face of column 0: from (column, row) to (column, row + 1).
    const QVector<ZPoint2D>& nodes = model.grid().discretization->worldGridNodes;
    EXPECT_DOUBLE_EQ(map.at(0).points.at(0).at(0), nodes.at(0).x);
    EXPECT_DOUBLE_EQ(map.at(0).points.at(0).at(1), nodes.at(0).y);
    EXPECT_DOUBLE_EQ(map.at(0).points.at(1).at(0), nodes.at(4).x);
    EXPECT_DOUBLE_EQ(map.at(0).points.at(1).at(1), nodes.at(4).y);
    EXPECT_DOUBLE_EQ(map.at(0).points.at(0).at(2), -20020.0);

    // The display layer sets the depth.
    hfb->m_Layer = 10;
    ASSERT_TRUE(visual.BuildActors());
    EXPECT_DOUBLE_EQ(drawnIn(visual.m_props1).at(0).points.at(0).at(2), -20200.0);

    // Row section 1: the layer-2 front face lies in the plane of the row as a rectangle; the
    // right face of column 0 and the left face of column 2 cross it as lines.
    SectionViewStandIn section;
    ASSERT_TRUE(visual.UpdateSectionView(1, section));
    QList<Drawn> row = drawnIn(visual.rowSectionActors);
    ASSERT_EQ(row.size(), 2);
    EXPECT_FALSE(row.at(0).filled);
    EXPECT_EQ(row.at(0).points.size(), 4);
    EXPECT_DOUBLE_EQ(row.at(0).points.at(0).at(0), 10.0) << "the right edge of column 0";
    EXPECT_DOUBLE_EQ(row.at(0).points.at(2).at(0), 20.0) << "the left edge of column 2";
    EXPECT_TRUE(row.at(1).filled);

    // Column section 1: the right face of column 0 lies in its plane, its left face does not.
    hfb->m_Cells = {barrier(0, 1, 0, Face::Right, 1.0)};
    hfb->RefreshDisplayCells(0);
    ASSERT_TRUE(visual.UpdateSectionView2(1, section));
    QList<Drawn> column = drawnIn(visual.columnSectionActors);
    ASSERT_EQ(column.size(), 1);
    EXPECT_TRUE(column.at(0).filled);
    hfb->m_Cells = {barrier(0, 1, 0, Face::Left, 1.0)};
    hfb->RefreshDisplayCells(0);
    ASSERT_TRUE(visual.UpdateSectionView2(1, section));
    EXPECT_TRUE(drawnIn(visual.columnSectionActors).isEmpty());
}

// On the map of a row of five 40 m cells, a barrier on the grid's outer left face and one on the
// left face of the second cell are drawn where those faces are, in the barrier colour.
class HFBMap : public PackageRowProject
{
};

TEST_F(HFBMap, TheLeftFacesAreDrawnInTheBarrierColour)
{
    auto* canvas = new XCanvas3D(appData.mapView());
    canvas->resize(400, 300);
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    canvas->SetCameraView(100, 20, 100);
    appData.mapView().updateViewScaleFactors();

    auto* hfb = new ZModflowHFBPackage(project.model->packageParts());  // owned by the model
    hfb->setColor0(QColor(200, 30, 30));
    hfb->m_fOpacity = 100;
    hfb->m_Cells = {barrier(0, 0, 0, Face::Left, 1.0), barrier(0, 0, 1, Face::Left, 1.0)};
    hfb->RefreshDisplayCells(0);
    VModflowModelHFB visual(*hfb, &appData.mapView());
    ASSERT_TRUE(visual.BuildActors());
    visual.Show(false);
    canvas->render();
    QApplication::processEvents();
    const QImage image = canvas->grab().toImage();
    // x 0 and 40 of the faces at pixels 50 and 110; the faces at x 80 and 120 carry none.
    auto at = [&](int x) { return QColor(image.pixel(x * image.width() / 400, image.height() / 2)); };
    EXPECT_TRUE(nearColour(at(50), hfb->color0())) << at(50).name().toStdString();
    EXPECT_TRUE(nearColour(at(110), hfb->color0())) << at(110).name().toStdString();
    EXPECT_TRUE(nearColour(at(170), appData.preferences().backgroundColor)) << at(170).name().toStdString();
    EXPECT_TRUE(nearColour(at(80), appData.preferences().backgroundColor)) << "the cell between its faces stays empty";
    visual.Hide(false);
    delete canvas;
}

}  // namespace
