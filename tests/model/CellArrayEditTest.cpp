/*
 * Edits a model's conductivity array through the main window's model item, then closes and reopens
 * the project to see what the file kept. StartPackageEditing attaches a property object to the
 * model, the test changes its values and polygons, and EndPackageEditing keeps the edit or drops
 * it, depending on its second argument. What was kept reaches the project file only with a later
 * fileSave. Opening a project brings new model items, so pointers taken before it must be fetched
 * again.
 */
#include "ModelTestProject.h"
#include "support/FixedFilePrompts.h"
#include "app/FileMenu.h"
#include "app/GAppData.h"
#include "app/Mainform.h"
#include "app/XEnum.h"
#include "model/XModflowFolder.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "packages/ZModflowAquiferProperty.h"
#include "tree/XObjectDockWindow.h"
#include "tree/XObjectList.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A model of 4 x 3 cells and two layers in a project saved in a temporary folder, in the main
// window; its horizontal conductivity is edited through the model item.
class CellArrayEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("valley.gvproj");
        window = std::make_unique<Mainform>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->loadDefaultConfiguration();
        // The file menu takes ownership of the prompts; the raw pointer kept here is for reading
        // their messages while the window lives.
        auto fixed = std::make_unique<FixedFilePrompts>(path);
        prompts = fixed.get();
        window->fileMenu()->setPrompts(std::move(fixed));
        ASSERT_TRUE(window->fileMenu()->fileSaveAs());
        // The question is a static setting shared by all property objects. It is answered with Yes
        // so that no dialog blocks the test, and the previous one is kept for TearDown.
        previousQuestion = ZModflowAquiferProperty::setSaveQuestion([](const QString&) { return QMessageBox::Yes; });
        item = models()->AddNewModel(uniformGrid(4, 3, 2, 1));
        ASSERT_NE(item, nullptr);
    }

    void TearDown() override
    {
        // Restored first so that later tests do not inherit this answer. The project is closed
        // while the window still exists, since the file menu belongs to it.
        ZModflowAquiferProperty::setSaveQuestion(previousQuestion);
        window->fileMenu()->discardOrKeep(-1);
        window.reset();
    }

    XModflowFolder* models() const
    {
        return dynamic_cast<XModflowFolder*>(window->tocDock()->objectList()->folderOfType("Modflow Model"));
    }

    // The caller gets a bare pointer and passes it to StartPackageEditing; EndPackageEditing
    // deletes the object, so it must not be used after that.
    ZModflowAquiferProperty* conductivity(ZModflowData* model)
    {
        return new ZModflowAquiferProperty(XEnum::MDT_HK, model, nullptr, "Horizontal Hydraulic Conductivity",
                                           "Horizontal Hydraulic Conductivity [L/T]", 0.0001, 1, 1e-30, 1e30,
                                           QString(), false);
    }

    // A failed ASSERT in here returns from this helper only; the calling test goes on.
    void reopen()
    {
        ASSERT_TRUE(window->fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
        window->fileMenu()->discardOrKeep(-1);
        ASSERT_TRUE(window->fileMenu()->checkProjectFile(path, true));
        window->fileMenu()->openProject(path);
        ASSERT_EQ(models()->GetModelItems().size(), 1);
        item = models()->GetModelItems().first();
    }

    // Members are destroyed in reverse order, so the application data, declared first, outlives
    // the window.
    GAppData appData;
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Mainform> window;
    FixedFilePrompts* prompts = nullptr;
    ZModflowAquiferProperty::SaveQuestion previousQuestion;
    XModflowItem* item = nullptr;
};

}  // namespace

TEST_F(CellArrayEdit, AnEditedArrayAndItsPolygonComeBackWithTheProject)
{
    ZModflowData* model = item->model();
    ZModflowAquiferProperty* hk = conductivity(model);
    ASSERT_TRUE(item->StartPackageEditing(hk, true));
    EXPECT_EQ(model->editingData, hk);
    // The values cover one layer, 4 x 3 = 12 cells, while the count below finds an array for each
    // of the two layers.
    ASSERT_EQ(hk->currentValues.size(), 12);
    EXPECT_EQ(ZModflowUtility::countModelData(model->m_id, "MDT_HK", -1, -1, -1), 2);

    // A spy records only signals sent after it is created, so it has to exist before the editing
    // ends.
    QSignalSpy changes(item, &XModflowItem::CellDataChangedSignal);
    hk->currentValues[5] = 3.5;
    hk->AddPolygons({ZPolygon2D(QRectF(0, 300, 200, 300), 2.0, 1)});
    // Moving a corner after the polygon was added shows that the edited points are stored, not
    // just the rectangle it was made from.
    hk->polygons[0].points[0] = ZPoint2D(-50, 350);
    ASSERT_TRUE(item->EndPackageEditing(hk, true));  // deletes the temporary array
    EXPECT_EQ(model->editingData, nullptr);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.first().first().toString(), "MDT_HK");

    reopen();
    model = item->model();
    ZModflowAquiferProperty* again = conductivity(model);
    ASSERT_TRUE(item->StartPackageEditing(again, true));
    EXPECT_EQ(again->currentValues.value(5), 3.5);
    ASSERT_EQ(again->polygons.size(), 1);
    EXPECT_EQ(again->polygons[0].points[0].x, -50.0);
    EXPECT_EQ(again->polygons[0].points[0].y, 350.0);
    EXPECT_EQ(again->polygons[0].values.value(0), 2.0);
    ASSERT_TRUE(item->EndPackageEditing(again, true));
}

TEST_F(CellArrayEdit, ClosingWithoutSavingForgetsTheEdit)
{
    // This save comes before the editing starts, so the file holds the model but none of its
    // conductivity arrays. That is why the count is 0 after reopening.
    ASSERT_TRUE(window->fileMenu()->fileSave());
    ZModflowAquiferProperty* hk = conductivity(item->model());
    ASSERT_TRUE(item->StartPackageEditing(hk, true));
    hk->currentValues[0] = 9;
    // Marks the array as changed, so that ending with false has an edit to drop.
    hk->modified = true;
    ASSERT_TRUE(item->EndPackageEditing(hk, false));
    // Copied now because the item and its model do not survive the reopening, while the last count
    // still needs the id.
    const QString id = item->model()->m_id;
    // Dropping the edit leaves the two arrays in the open project; only closing without saving
    // gets rid of them.
    EXPECT_EQ(ZModflowUtility::countModelData(id, "MDT_HK", -1, -1, -1), 2);

    window->fileMenu()->discardOrKeep(QMessageBox::No);  // close, the file as it was last saved
    ASSERT_TRUE(window->fileMenu()->checkProjectFile(path, true));
    window->fileMenu()->openProject(path);
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    EXPECT_EQ(ZModflowUtility::countModelData(id, "MDT_HK", -1, -1, -1), 0);
}
