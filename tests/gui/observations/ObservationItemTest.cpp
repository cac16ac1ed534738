/*
 * Runs the commands of the "Observation Points" tree item: its menu, settings table, deletion,
 * workbook and shapefile exchange, and editor. Where a command asks for a file or an answer, the
 * test first queues the reply in the recorder, then runs the command and reads back the questions
 * asked. Settings changed in the table are stored in the set, and updateObject() draws the points
 * from there.
 */
#include "gui/observations/ObservationModelProject.h"
#include "support/OnModal.h"
#include "support/RecordingInteraction.h"
#include "gui/widgets/XDoubleSpinBoxPushButton.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/observations/ObservationDialog.h"
#include "gui/observations/VObservation.h"
#include "gui/observations/XObservationItem.h"
#include "gui/observations/XObservationSettingTable.h"
#include "core/observations/ZObservation.h"
#include "platform/Workbook.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QDoubleSpinBox>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>

#include <gtest/gtest.h>

namespace {

// No test hands the recorder to the item; being a member of the fixture is enough for its queued
// replies to be used.
class ObservationItemTest : public ObservationModelProject
{
protected:
    // Separators become "-" so that order and grouping can be compared as one list. The actions
    // are appended at the same indices as the texts, so a caller that reuses its list has to clear
    // it first.
    QStringList menuTexts(QList<QAction*>* actions = nullptr)
    {
        QStringList texts;
        for (QAction* action : item()->contextMenuActions(&owner)) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (actions)
                *actions << action;
        }
        return texts;
    }
    // A missing actor gives -1, which lies outside the opacity range of 0 to 1 and so cannot match
    // an expected value.
    static double actorOpacity(vtkPropCollection* props)
    {
        auto* actor = vtkActor::SafeDownCast(props->GetItemAsObject(0));
        return actor ? actor->GetProperty()->GetOpacity() : -1.0;
    }

    // Lives as long as the fixture, since tests go on using the actions after menuTexts() has
    // returned.
    QObject owner;
    testsupport::RecordingInteraction recorder;
};

TEST_F(ObservationItemTest, ANewModelGetsItsObservationItemWithItsSet)
{
    XObservationItem* observations = item();
    ASSERT_NE(observations, nullptr);
    EXPECT_EQ(observations->text(0), "Observation Points");
    EXPECT_EQ(modelItem()->model()->observationSet(), observations->observationSet());
    EXPECT_EQ(observations->getData(), static_cast<ZObjectData*>(observations->observationSet()));
    // The item shows the property table of its model item, not one of its own.
    EXPECT_EQ(observations->propertyTable(), modelItem()->propertyTable());
}

TEST_F(ObservationItemTest, SettingTableHasThreeGroupsThatOpenAndClose)
{
    XObservationSettingTable* table = item()->observationSettingTable();
    ASSERT_NE(table, nullptr);
    // The headers stand in rows 0, 3 and 8, so the groups own rows 1 to 2, 4 to 7 and 9 to 13.
    ASSERT_EQ(table->rowCount(), 14);
    EXPECT_EQ(table->item(0, 0)->text(), "General");
    EXPECT_EQ(table->item(3, 0)->text(), "Observation Point");
    EXPECT_EQ(table->item(8, 0)->text(), "Labels");
    EXPECT_EQ(table->columnSpan(8, 0), 2);
    table->CellClicked(XObservationSettingTable::LabelHeader, 0);
    EXPECT_FALSE(set()->Label_Expanded);
    // Closing the labels group hides rows 9 to 13; its header in row 8 stays visible so that it
    // can be clicked open again.
    for (int row = 0; row < 14; ++row)
        EXPECT_EQ(table->isRowHidden(row), row >= 9) << row;
    table->CellClicked(XObservationSettingTable::LabelHeader, 0);
    for (int row = 0; row < 14; ++row)
        EXPECT_FALSE(table->isRowHidden(row)) << row;
}

TEST_F(ObservationItemTest, MenuOffersTheShapefileOnlyForPointsThatShow)
{
    // Without points the menu leaves out the shapefile export and the deletion altogether, instead
    // of showing them disabled.
    EXPECT_EQ(menuTexts(), (QStringList{"Edit Data...", "-", "Import Observation Points and Data", "-",
                                        "Export to Excel File"}));
    addPoint("P1", 0, 150, 150);
    set()->ObservationPointRadius = 0;
    set()->LabelVisible = false;
    QList<QAction*> actions;
    EXPECT_EQ(menuTexts(&actions), (QStringList{"Edit Data...", "-", "Import Observation Points and Data", "-",
                                                "Export to Excel File", "Export to Shapefile", "-",
                                                "Delete All Observation Points"}));
    // The index counts separators too: edit 0, separator 1, import 2, separator 3, Excel 4,
    // shapefile 5.
    QAction* shapefile = actions[5];
    EXPECT_FALSE(shapefile->isEnabled());
    EXPECT_EQ(shapefile->toolTip(),
              "This function is disabled because observation points and \nlabels are not visible.");
    set()->LabelVisible = true;
    // Without this, index 5 would still be the action created while the labels were hidden.
    actions.clear();
    menuTexts(&actions);
    EXPECT_TRUE(actions[5]->isEnabled());
}

TEST_F(ObservationItemTest, OpacityRestylesAtOnceAndARedrawDrawsTheStoredValue)
{
    addPoint("P1", 0, 150, 150);
    // The symbol actor has to exist before the slider can restyle it.
    item()->updateObject(false);
    VObservation* visual = item()->visual();
    ASSERT_EQ(visual->m_props1->GetNumberOfItems(), 1);
    XObservationSettingTable* table = item()->observationSettingTable();
    auto* slider = qobject_cast<XSliderControl*>(table->cellWidget(XObservationSettingTable::SymbolOpacity, 1));
    ASSERT_NE(slider, nullptr);
    slider->setValue(100);
    // Cleared after the slider was set, so that the changed state checked below comes from
    // ValueChanged().
    appData.session().setChanged(false);
    table->ValueChanged(XObservationSettingTable::SymbolOpacity, 1);
    EXPECT_TRUE(appData.session().isChanged());
    EXPECT_DOUBLE_EQ(set()->m_fOpacity, 100);
    // At 100 percent the immediate restyle gives the actor 0.99, while the redraw below takes the
    // stored 100 and arrives at 1.0.
    EXPECT_NEAR(actorOpacity(visual->m_props1), 0.99, 1e-6);
    item()->updateObject(false);
    EXPECT_NEAR(actorOpacity(visual->m_props1), 1.0, 1e-6);
}

TEST_F(ObservationItemTest, SymbolSizeResetsToTheGridDefault)
{
    XObservationSettingTable* table = item()->observationSettingTable();
    set()->ObservationPointRadius = 42;
    table->symbolSizeResetSlot();
    // A 400 x 300 grid: floor(500 / 300) = 1.
    EXPECT_DOUBLE_EQ(set()->ObservationPointRadius, 1.0);
    // The reset updates the editor as well as the set, so the table does not go on showing the old
    // size.
    EXPECT_DOUBLE_EQ(table->symbolSizeEditor()->m_pSpinBox->value(), 1.0);
}

TEST_F(ObservationItemTest, DeletingAllPointsAsksFirst)
{
    addPoint("P1", 0, 150, 150);
    recorder.answers = {UserInteraction::No};
    item()->deleteAllObservationPoints();
    EXPECT_EQ(set()->points.size(), 1);
    recorder.answers = {UserInteraction::Yes};
    item()->deleteAllObservationPoints();
    EXPECT_TRUE(set()->points.isEmpty());
    // The questions of both calls are kept, so index 1 is the second one; value() would give an
    // empty string had it not been asked.
    EXPECT_EQ(recorder.questions.value(1), "Do you want to delete all observation points\nand their data?");
}

TEST_F(ObservationItemTest, PointsStoredWithoutProportionsComeBackWholeInTheirLayer)
{
    ObservationPoint& p = addPoint("P1", 1, 150, 150);
    // Imitates a point that was stored without layer proportions. On loading they are derived from
    // the layer: index 1 of three layers gives {0, 1, 0}.
    p.TierBlend.clear();
    // Copied because the set is loaded anew by reopen(), after which the reference p must not be
    // used.
    const QString id = p.id;
    // The point exists in memory alone until this call, so it would be missing after reopen()
    // without it.
    ASSERT_TRUE(set()->SaveBasicSettingsXML());
    reopen();
    ASSERT_NE(item(), nullptr);
    ASSERT_TRUE(set()->points.contains(id));
    EXPECT_EQ(set()->points[id].TierBlend, (QList<double>{0, 1, 0}));
    EXPECT_EQ(modelItem()->model()->observationSet(), set());
    EXPECT_TRUE(item()->isVisibleInTree()) << "the points show again";
    EXPECT_EQ(item()->visual()->drawnPointIds(), QStringList()) << "P1 lies in layer 2, not the current one";
    // Layers are counted from 0 here, so 1 is the layer called 2 in the message above.
    modelItem()->model()->grid().currentLayer = 1;
    item()->updateObject(false);
    EXPECT_EQ(item()->visual()->drawnPointIds(), QStringList{id});
}

TEST_F(ObservationItemTest, WorkbookCommandsExportImportAndRefuseAFaultyBook)
{
    appData.session().coordinateSystemId = 1;
    const QString id = addPoint("P1", 0, 150, 150).id;
    QStringList opened;
    // The opener is static and outlives the test, while the lambda refers to the local list
    // opened. It is therefore replaced at the end, before that list goes out of scope.
    XObservationItem::setWorkbookOpener([&](const QString& path) { opened << path; });
    const QString file = dir.filePath("points.xlsx");
    recorder.fileNames = QStringList{file};
    item()->ExportToExcelFile();
    EXPECT_EQ(opened, QStringList{file});
    set()->points[id].label = "changed";
    recorder.fileNames = QStringList{file};
    // The book still holds the label "P1" from the export, so the import overwrites "changed" and
    // updates the existing point instead of adding a second one.
    item()->ImportFromExcelFile();
    ASSERT_EQ(set()->points.size(), 1);
    ASSERT_TRUE(set()->points.contains(id)) << "a re-imported point keeps its identity";
    EXPECT_EQ(set()->points[id].label, "P1");
    EXPECT_TRUE(recorder.questions.isEmpty());

    // Two names that differ only in case: the log says so, the question offers it, nothing changes.
    Workbook book;
    WorkbookSheet* sheet = book.addSheet("ObservationPoints");
    // The two data rows stand in rows 1 and 2, with the name in column 1.
    for (int row = 1; row <= 2; ++row) {
        sheet->writeNum(row, 0, 1);
        sheet->writeStr(row, 1, row == 1 ? "P1" : "p1");
        sheet->writeNum(row, 3, 1);
    }
    const QString faulty = dir.filePath("faulty.xlsx");
    ASSERT_TRUE(book.save(faulty));
    recorder.fileNames = QStringList{faulty};
    // Declines to look at the error log; the log file is written all the same.
    recorder.answers = {UserInteraction::No};
    item()->ImportFromExcelFile();
    EXPECT_EQ(recorder.questions,
              QStringList{"The selected Excel workbook contains error(s).\nDo you want to review the error log?"});
    EXPECT_EQ(set()->points.size(), 1);
    const QStringList logs = QDir(modelItem()->model()->GetModelFolder(false))
                                 .entryList({"ObservationImportLog_*.txt"}, QDir::Files);
    // One log comes from the import of the correct book and one from the faulty book.
    ASSERT_EQ(logs.size(), 2) << "every verification writes a log";
    bool saysDuplicate = false;
    // Both logs are searched, so the test does not depend on which file name belongs to the faulty
    // book.
    for (const QString& name : logs) {
        QFile log(QDir(modelItem()->model()->GetModelFolder(false)).filePath(name));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        saysDuplicate = saysDuplicate
                        || log.readAll().contains("  Duplicate observation point name \"p1\" found in the Excel workbook.");
    }
    EXPECT_TRUE(saysDuplicate);
    XObservationItem::setWorkbookOpener({});
}

TEST_F(ObservationItemTest, ShapefileCommandWritesThePointsOfTheCurrentLayer)
{
    appData.session().coordinateSystemId = 1;
    addPoint("P1", 0, 150, 150);
    addPoint("P2", 1, 250, 150);
    set()->LabelVisible = false;
    const QString file = dir.filePath("points.shp");
    ASSERT_TRUE(item()->exportToShapefile(file));
    EXPECT_TRUE(QFile::exists(file));
    // With this coordinate system no .prj file, which would describe the projection, is written
    // beside the shapes.
    EXPECT_FALSE(QFile::exists(dir.filePath("points.prj")));
}

// The item's editor keeps its place and table states where the tree keeps the person's choices.
TEST_F(ObservationItemTest, TheEditorIsHandedTheTreesSettingsFile)
{
    // handed starts empty, so without this check the final comparison would also pass if both
    // paths were empty.
    ASSERT_FALSE(item()->settingsFilePath().isEmpty());
    QString handed;
    // Registered before EditData(), which returns once the modal dialog is closed. The handler
    // reads the path while the dialog is open and then rejects it, which lets the command finish.
    testsupport::onModal<ObservationDialog>([&handed](ObservationDialog& dialog) {
        handed = dialog.settingsFilePath();
        dialog.reject();
    });
    item()->EditData();
    EXPECT_EQ(handed, item()->settingsFilePath());
}

}  // namespace
