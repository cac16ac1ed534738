#include "gui/packages/base/VModflowPackage.h"
#include "core/model/ModelParts.h"
#include "gui/canvas/MapView.h"
#include "gui/model/ModelSelection.h"
#include "support/RecordingInteraction.h"
#include "MainWindowProject.h"
#include "QuestionAnswers.h"
#include "core/model/ModelTestProject.h"
#include "support/FixedFilePrompts.h"
#include "gui/shell/FileMenu.h"
#include "gui/shell/FileMenuPrompts.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/app/XUpdateTimer.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/NewModelDialog.h"
#include "gui/dialogs/ModalDriver.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/app/XEnum.h"
#include "gui/shapes/VPolygon2D.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"

#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

using ModelTreeTest = MainWindowProject;

}  // namespace

TEST_F(ModelTreeTest, NewModelIsActiveAndComesBackWithTheProject)
{
    XModflowFolder* folder = models();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->AddNewModel([](ZModflowDiscretization&) { return false; }), nullptr);
    EXPECT_EQ(folder->childCount(), 0) << "a cancelled model leaves nothing behind";

    XModflowItem* first = folder->AddNewModel(uniformGrid(5, 4, 2, 1));
    ASSERT_NE(first, nullptr);
    XModflowItem* second = folder->AddNewModel(uniformGrid(5, 4, 2, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(folder->GetModelIds(), (QStringList{"site_1", "site_2"}));
    EXPECT_EQ(selection().activeModel(), second);
    EXPECT_EQ(second->background(0).color(), QColor(Qt::yellow));
    EXPECT_NE(first->background(0).color(), QColor(Qt::yellow));
    EXPECT_TRUE(folder->isOn());
    EXPECT_TRUE(folder->isExpanded());
    EXPECT_EQ(second->text(0), "Model");
    ASSERT_EQ(second->childCount(), 2);
    EXPECT_EQ(second->child(0)->text(0), "Input Data");
    EXPECT_EQ(second->child(0)->child(0)->text(0), "Packages");
    EXPECT_EQ(second->child(1)->text(0), "Visualization");
    EXPECT_EQ(second->child(1)->childCount(), 4);

    first->setAsActiveModel();
    EXPECT_EQ(appData.session().activeModelId, "site_1");
    first->model()->runSettings().Heading1 = "first model";
    first->model()->grid().currentLayer = 1;
    second->childFolder("VisualizationFolder")->setExpanded(false);
    second->childFolder("InputFolder")->setOn(false);

    reopen();
    const QList<XModflowItem*> items = models()->GetModelItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->model()->m_id, "site_1");
    EXPECT_EQ(items[1]->model()->m_id, "site_2");
    EXPECT_EQ(items[0]->text(0), "Model") << "the caption follows the model once it is read";
    EXPECT_EQ(items[0]->model()->runSettings().Heading1, "first model");
    EXPECT_EQ(items[0]->model()->grid().currentLayer, 1);
    EXPECT_EQ(items[0]->model()->grid().currentLayerIBOUND.size(), 20);
    ASSERT_NE(items[1]->model()->grid().discretization, nullptr);
    EXPECT_EQ(items[1]->model()->grid().discretization->NCOL, 5);
    EXPECT_EQ(items[1]->model()->grid().discretization->NROW, 4);
    EXPECT_EQ(items[1]->model()->grid().discretization->cellCenters.size(), 20);
    EXPECT_EQ(selection().activeModel(), items[0]) << "the stored active model id";
    EXPECT_EQ(items[0]->background(0).color(), QColor(Qt::yellow));
    EXPECT_FALSE(items[1]->childFolder("VisualizationFolder")->isExpanded());
    EXPECT_FALSE(items[1]->childFolder("InputFolder")->isOn());
    EXPECT_TRUE(items[1]->childFolder("PackageFolder")->isOn());
    EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join("|").toStdString();

    delete items[0];
    EXPECT_EQ(selection().activeModel(), nullptr);
    EXPECT_TRUE(appData.session().activeModelId.isEmpty());
}

// New Model opens the new-model dialog on the model it makes: OK writes the dialog's grid and
// units into that model.
TEST_F(ModelTreeTest, TheNewModelCommandFillsTheModelItMakes)
{
    int lengthUnit = -1;
    ModalDriver<NewModelDialog> driver([&lengthUnit](NewModelDialog* dialog) {
        dialog->sbNumberOfColumns->setValue(7);
        dialog->sbNumberOfRows->setValue(3);
        lengthUnit = (dialog->cbLengthUnit->currentIndex() + 1) % dialog->cbLengthUnit->count();
        dialog->cbLengthUnit->setCurrentIndex(lengthUnit);
        dialog->OK_Clicked();
    });
    models()->CreateModel();
    EXPECT_TRUE(driver.handled());
    const QList<XModflowItem*> items = models()->GetModelItems();
    ASSERT_EQ(items.size(), 1);
    const ZModflowData* model = items.first()->model();
    ASSERT_NE(model->grid().discretization, nullptr);
    EXPECT_EQ(model->grid().discretization->NCOL, 7);
    EXPECT_EQ(model->grid().discretization->NROW, 3);
    EXPECT_EQ(model->lengthUnit, lengthUnit);
}

TEST_F(ModelTreeTest, ToolMenuInputToolsSwitchTheEditedPackagesShapes)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(5, 4, 2, 1));
    ASSERT_NE(item, nullptr);
    ZModflowDiscretization* package = item->model()->grid().discretization;
    ZPolygon2D polygon(QRectF(100, 100, 200, 150), 5.0, 1);
    package->polygons.append(polygon);
    EXPECT_EQ(selection().editedPackage(), nullptr);
    ASSERT_TRUE(item->StartPackageEditing(package, false));
    EXPECT_EQ(item->model()->packageSet().editingData, package);
    EXPECT_EQ(selection().editedPackage(), package);
    EXPECT_EQ(appData.mapView().interactionMode, 1);

    vtkRenderer* renderer = appData.mapView().mainRenderer();
    const int before = renderer->GetViewProps()->GetNumberOfItems();
    auto* tools = toolMenu();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(tools->polygonAction->isEnabled()) << "the data-edit state offers the input tools";
    tools->polygonAction->trigger();
    EXPECT_GT(renderer->GetViewProps()->GetNumberOfItems(), before) << "the polygon is drawn";
    EXPECT_TRUE(VModflowPackage::of(*package)->polygonVisual->m_bVerticesPickable);
    EXPECT_FALSE(item->model()->cellByCellMode());

    tools->cellByCellAction->trigger();
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), before) << "cell-by-cell input hides the shapes";
    EXPECT_FALSE(VModflowPackage::of(*package)->polygonVisual->m_bVerticesPickable);
    EXPECT_TRUE(item->model()->cellByCellMode());

    tools->polylineAction->trigger();
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), before) << "the package has no polyline";
    EXPECT_FALSE(VModflowPackage::of(*package)->polygonVisual->m_bVerticesPickable);

    EXPECT_TRUE(item->EndPackageEditing(package, false));
    EXPECT_EQ(item->model()->packageSet().editingData, nullptr);
    EXPECT_EQ(selection().editedPackage(), nullptr);
    EXPECT_NE(item->model()->grid().discretization, nullptr) << "a package of the model stays after its edit";
}

TEST_F(ModelTreeTest, KeysMoveTheCurrentCellWithinTheGrid)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(5, 4, 2, 1));
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int column;
        int row;
    };
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 0, 0},  // already at the edge
        {Qt::Key_Right, Qt::NoModifier, 1, 0},
        {Qt::Key_Right, Qt::ControlModifier, 4, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 4, 0},  // would leave the grid
        {Qt::Key_Down, Qt::ControlModifier, 4, 3},
        {Qt::Key_Home, Qt::NoModifier, 3, 2},
        {Qt::Key_End, Qt::NoModifier, 2, 3},
        {Qt::Key_PageUp, Qt::NoModifier, 3, 2},
        {Qt::Key_PageUp, Qt::ShiftModifier, 3, 2},
        {Qt::Key_Up, Qt::ControlModifier, 3, 0},
    };
    for (const Step& step : steps) {
        QKeyEvent event(QEvent::KeyPress, step.key, step.modifiers);
        item->MapKeyPressed(&event);
        EXPECT_EQ(model->grid().currentColumn, step.column) << step.key;
        EXPECT_EQ(model->grid().currentRow, step.row) << step.key;
    }
}

namespace {

ZModflowAquiferProperty* conductivity(ZModflowData* model)
{
    return new ZModflowAquiferProperty(XEnum::MDT_HK, packagePartsOf(model), nullptr, "Horizontal Hydraulic Conductivity",
                                       "Horizontal Hydraulic Conductivity [L/T]", 0.0001, 1, 1e-30, 1e30,
                                       QString(), false);
}

}  // namespace

TEST_F(ModelTreeTest, EditedCellArrayKeepsItsPolygonThroughTheProject)
{
    testsupport::RecordingInteraction keepChanges;  // "Save the changes ...?" answered Yes
    XModflowItem* item = models()->AddNewModel(uniformGrid(5, 4, 2, 1));
    ASSERT_NE(item, nullptr);
    QPointer<ZModflowAquiferProperty> array = conductivity(item->model());
    ASSERT_TRUE(item->StartPackageEditing(array, true));
    auto* tools = toolMenu();
    EXPECT_TRUE(tools->finishEditAction->isEnabled()) << "the Tools menu is in its data-edit state";
    tools->polygonAction->trigger();
    vtkRenderer* renderer = appData.mapView().mainRenderer();
    item->RefreshGridView();  // the new model's grid is drawn before the edit is looked at
    const int before = renderer->GetViewProps()->GetNumberOfItems();
    array->AddPolygon();
    ASSERT_EQ(array->polygons.size(), 1);
    EXPECT_GT(renderer->GetViewProps()->GetNumberOfItems(), before) << "the new polygon is drawn";

    EXPECT_TRUE(item->EndPackageEditing(array, true));
    EXPECT_TRUE(array.isNull()) << "the array made for the edit goes with it";
    EXPECT_EQ(item->model()->packageSet().editingData, nullptr);
    window->endEditMode();
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), before) << "nothing of the edit stays on the map";
    EXPECT_FALSE(tools->finishEditAction->isEnabled());

    reopen();
    XModflowItem* reopened = models()->GetModelItems().value(0);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(selection().activeModel(), reopened);
    array = conductivity(reopened->model());
    ASSERT_TRUE(reopened->StartPackageEditing(array, true));
    EXPECT_EQ(array->polygons.size(), 1) << "the saved polygon of layer 1";
    EXPECT_TRUE(reopened->EndPackageEditing(array, false));
}

TEST_F(ModelTreeTest, EditedCellValuesAndMovedVerticesAreAnnouncedAndKept)
{
    testsupport::RecordingInteraction keepChanges;  // "Save the changes ...?" answered Yes
    XModflowItem* item = models()->AddNewModel(uniformGrid(4, 3, 2, 1));
    ASSERT_NE(item, nullptr);
    ZModflowAquiferProperty* array = conductivity(item->model());
    ASSERT_TRUE(item->StartPackageEditing(array, true));
    ASSERT_EQ(array->currentValues().size(), 12);
    EXPECT_EQ(ModelDataStore::countModelData(item->model()->m_id, "MDT_HK", -1, -1, -1), 2) << "every layer";

    QSignalSpy changes(item, &XModflowItem::CellDataChangedSignal);
    array->setCurrentValue(5, 3.5);
    array->AddPolygons({ZPolygon2D(QRectF(0, 300, 200, 300), 2.0, 1)});
    array->polygons[0].points[0] = ZPoint2D(-50, 350);
    ASSERT_TRUE(item->EndPackageEditing(array, true));
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.first().first().toString(), "MDT_HK");

    reopen();
    XModflowItem* reopened = models()->GetModelItems().value(0);
    ASSERT_NE(reopened, nullptr);
    array = conductivity(reopened->model());
    ASSERT_TRUE(reopened->StartPackageEditing(array, true));
    EXPECT_EQ(array->currentValues().value(5), 3.5);
    ASSERT_EQ(array->polygons.size(), 1);
    EXPECT_EQ(array->polygons[0].points[0].x, -50.0);
    EXPECT_EQ(array->polygons[0].points[0].y, 350.0);
    EXPECT_EQ(array->polygons[0].values.value(0), 2.0);
    EXPECT_TRUE(reopened->EndPackageEditing(array, false));
}

TEST_F(ModelTreeTest, ACellArrayEditIsForgottenByAnUnsavedClose)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(4, 3, 2, 1));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(window->fileMenu()->fileSave());
    ZModflowAquiferProperty* array = conductivity(item->model());
    ASSERT_TRUE(item->StartPackageEditing(array, true));
    array->setCurrentValue(0, 9);
    array->setModified(true);
    ASSERT_TRUE(item->EndPackageEditing(array, false));
    const QString id = item->model()->m_id;
    EXPECT_EQ(ModelDataStore::countModelData(id, "MDT_HK", -1, -1, -1), 2);

    window->fileMenu()->discardOrKeep(QMessageBox::No);  // the file as it was last saved
    ASSERT_TRUE(window->fileMenu()->checkProjectFile(path, true));
    window->fileMenu()->openProject(path);
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    EXPECT_EQ(ModelDataStore::countModelData(id, "MDT_HK", -1, -1, -1), 0);
}

namespace {

QStringList menuTexts(XItem* item)
{
    QStringList texts;
    XObjectList::menuHandler() = [&](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                texts << action->text();
    };
    item->showContextMenu();
    XObjectList::menuHandler() = nullptr;
    return texts;
}

}  // namespace

TEST_F(ModelTreeTest, RemovingAllModelsAsksAndTakesTheirDataAlong)
{
    XModflowFolder* folder = models();
    EXPECT_EQ(menuTexts(folder), (QStringList{"Create Model...", "Import Model..."})) << "nothing to remove";
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    const QString id = item->model()->m_id;
    EXPECT_EQ(menuTexts(folder), (QStringList{"Create Model...", "Import Model...", "Remove All Models"}));
    EXPECT_EQ(menuTexts(item), (QStringList{"Zoom to Model", "Set as Active Model", "Remove Model"}));

    {
        QuestionAnswers answers({"&No"});
        folder->removeAllObjects();
        EXPECT_EQ(answers.questions, QStringList{"Do you want to remove all models?"});
    }
    ASSERT_EQ(folder->childCount(), 1);

    appData.preferences().deleteModelFileOption = 2;
    {
        QuestionAnswers answers({"&Yes", "&Yes"});
        folder->removeAllObjects();
        EXPECT_EQ(answers.questions.size(), 2);
    }
    EXPECT_EQ(folder->childCount(), 0);
    EXPECT_EQ(selection().activeModel(), nullptr);
    EXPECT_TRUE(appData.session().activeModelId.isEmpty());
    EXPECT_TRUE(appData.preferences().deleteModelFiles);
    EXPECT_EQ(appData.session().pendingFolderDeletions, QStringList{dir.filePath(id) + "/"});
    EXPECT_FALSE(ModelDataStore::modelDataExists(id, "ModelData", "MDT_IBOUND")) << "the stored rows went along";
}

TEST_F(ModelTreeTest, UpdateRotationReappliesEveryModelsGeoreference)
{
    XModflowFolder* folder = models();
    folder->UpdateRotation();  // no models: nothing to do and nothing changes
    EXPECT_FALSE(appData.session().isChanged());

    XModflowItem* first = folder->AddNewModel(uniformGrid(5, 4, 1, 1));
    XModflowItem* second = folder->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_TRUE(first && second);
    const auto cellCentre = [](XModflowItem* item) {
        const QList<ZPoint2D> corners = item->model()->grid().discretization->GetCellCornersWorld(0, 0);
        EXPECT_EQ(corners.size(), 4);
        return corners.value(0);
    };
    const ZPoint2D before1 = cellCentre(first);
    const ZPoint2D before2 = cellCentre(second);
    first->model()->GridLongitude += 2.5;  // degrees: the first grid moves east
    second->model()->GridLatitude -= 0.4;  // and the second south
    XItem* grandChild = XItem::fromTreeItem(first->child(0));
    ASSERT_NE(grandChild, nullptr);
    std::fill(std::begin(grandChild->m_updateFlags), std::end(grandChild->m_updateFlags), false);
    appData.session().setChanged(false);
    EXPECT_NEAR(cellCentre(first).x, before1.x, 1e-6) << "the grid follows only when asked";

    folder->UpdateRotation();

    EXPECT_GT(cellCentre(first).x - before1.x, 1000.0);
    EXPECT_NEAR(cellCentre(first).y, before1.y, 1e-6);
    EXPECT_LT(cellCentre(second).y - before2.y, -1000.0);
    EXPECT_NEAR(cellCentre(second).x, before2.x, 1e-6);
    EXPECT_TRUE(appData.session().isChanged());
    for (bool flag : grandChild->m_updateFlags)
        EXPECT_TRUE(flag);
}

// Resizing a dock redraws the map for its new size; the project's data stay as they were.
TEST_F(ModelTreeTest, ADockResizeRedrawsTheMapAndLeavesTheProjectUnmodified)
{
    ASSERT_NE(models()->AddNewModel(uniformGrid(5, 4, 1, 1)), nullptr);
    QApplication::processEvents();
    appData.session().setChanged(false);
    QSignalSpy redraws(appData.updateTimer, &XUpdateTimer::viewUpdateNeeded);
    QDockWidget* dock = window->tocDock();
    window->resizeDocks({dock}, {dock->width() + 60}, Qt::Horizontal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return redraws.count() > 0; }, 10000)) << "the map is redrawn";
    EXPECT_FALSE(appData.session().isChanged());
}
