// Results of a run the model has changed since: a head map of bcf2ss says so in its legend, its
// tree entry (a warning sign and its tool tip), its setting table and its cell value's tip once
// an edit changed the model's input, until a run's new results replace it; an edit left as it
// was marks nothing, and the mark comes back with the project.
#include "gui/model/ChoiceAnswer.h"
#include "gui/model/ImportedModelProject.h"
#include "gui/runs/RunSupport.h"
#include "support/OnModal.h"

#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/model/XModflowPropertyTable.h"
#include "gui/packages/hfb/ModflowHFBDialog.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "gui/widgets/XPropertyTableWidget.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class ChangedModelResultsTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
        modelItem->setAsActiveModel();
        // The engine leaves the prepared heads and flows as the model's head and budget files.
        appData.engines.modflow2005 = writeScript(
            dir.filePath("engine.sh"), QString("cp '%1' '%2'\ncp '%3' '%4'\necho ' Normal termination of simulation'\n")
                                           .arg(dir.filePath("next.head"), modelFile("modflow.head"),
                                                dir.filePath("next.flow"), modelFile("modflow.flow"))
                                           .toUtf8());
        ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), headFile([](int, int cell) { return 100.0f + cell % 7; })));
        ASSERT_TRUE(writeWholeFile(dir.filePath("next.flow"), budgetFile(50.0f, 0.0f)));
    }

    ModflowMenu* modflowMenu() const { return window->modelMenu()->modflowMenu(); }

    // MODFLOW > Run..., then the events of the run's end.
    void run()
    {
        ASSERT_TRUE(runModflowFromMenu(*window, *modelItem)) << interaction.messages.join('|').toStdString();
        settle();
    }

    // A head map of the run's heads with its legend on the map.
    XModflowContourItem* addHeadMap()
    {
        XItem* folder = modelItem->childFolder("ContourFolder");
        ChoiceAnswer head("Hydraulic Head");
        folder->AddXItem();
        auto* map = dynamic_cast<XModflowContourItem*>(folder->child(folder->childCount() - 1));
        if (map) {
            map->contour()->m_LogoData.isOn = true;
            map->ToggleOnMapLegend();
            settle();
        }
        return map;
    }

    // The project saved, closed and opened again: its model's first map.
    XModflowContourItem* reopenedMap()
    {
        reopen();
        if (models()->GetModelItems().size() != 1) {
            ADD_FAILURE() << "the project opens with " << models()->GetModelItems().size() << " models";
            return nullptr;
        }
        modelItem = models()->GetModelItems().first();
        settle();
        return dynamic_cast<XModflowContourItem*>(modelItem->childFolder("ContourFolder")->child(0));
    }

    // Once the events pending after an edit have run, the result layers have looked again.
    void settle() const
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !modelItem->isRunMarkCheckPending(); }));
    }

    // Every place that shows the map's mark, as it reads now.
    struct Shown {
        bool legend = false, sign = false, tip = false, settings = false, cellValue = false;
        bool all() const { return legend && sign && tip && settings && cellValue; }
        bool none() const { return !legend && !sign && !tip && !settings && !cellValue; }
        std::string text() const
        {
            return QString("legend %1, sign %2, tip %3, settings %4, cell value %5")
                .arg(legend).arg(sign).arg(tip).arg(settings).arg(cellValue).toStdString();
        }
    };
    Shown shownMark(XModflowContourItem* map) const
    {
        const QString note = XItem::modelChangedNote();
        Shown shown;
        shown.legend = map->legendNotes().contains(note);
        shown.sign = !map->data(0, Qt::DecorationRole).value<QIcon>().isNull();
        shown.tip = map->data(0, Qt::ToolTipRole).toString().contains(note);
        shown.settings = !map->settingTable()->findItems(note.toLower(), Qt::MatchContains).isEmpty();
        modelItem->ShowData(-1);
        QTableWidget* cells = modelItem->propertyTable();
        for (int row = 0; row < cells->rowCount(); ++row)
            if (cells->item(row, 0) && cells->item(row, 0)->text().startsWith("Hydraulic Head") && cells->item(row, 1))
                shown.cellValue = cells->item(row, 1)->toolTip().contains(note);
        return shown;
    }

    // A recharge rate entered at a cell as the cell-by-cell tool enters it.
    void enterRecharge(int column, int row, double rate)
    {
        auto* rch = model()->packageSet().packageAs<ZModflowRCHPackage>(PackageKind::RCH);
        ASSERT_NE(rch, nullptr);
        model()->grid().currentColumn = column;
        model()->grid().currentRow = row;
        rch->GetCurrentCellValue();
        rch->currentCellValues[0] = rate;
        ASSERT_TRUE(rch->SetCurrentCellValue());
    }

    // An edit of the package of that menu entry, its end answered Yes.
    void editPackage(int dataType, const std::function<void(ZModflowPackage&)>& edit)
    {
        modflowMenu()->packageAction(dataType)->trigger();
        auto* package = dynamic_cast<ZModflowPackage*>(model()->packageSet().editingData);
        ASSERT_NE(package, nullptr);
        edit(*package);
        interaction.answers = {UserInteraction::Yes};
        toolMenu()->finishEditAction->trigger();
        ASSERT_EQ(model()->packageSet().editingData, nullptr);
    }
};

// After each edit the map says that the model changed since its run, in every place, and so do
// the flow vectors' sign and tip; the next run's results replace them and the mark goes. The
// edits: a recharge rate at a cell, a barrier added through its cell dialog, the wells switched
// off from the MODFLOW menu.
TEST_F(ChangedModelResultsTest, AHeadMapSaysTheModelChangedSinceItsRunUntilTheNextRun)
{
    run();
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    XItem* vectorFolder = modelItem->childFolder("FlowVectorFolder");
    vectorFolder->AddXItem();
    ASSERT_EQ(vectorFolder->childCount(), 1) << interaction.messages.join('|').toStdString();
    XItem* vectors = XItem::fromTreeItem(vectorFolder->child(0));
    const auto vectorsMarked = [vectors] {
        return !vectors->data(0, Qt::DecorationRole).value<QIcon>().isNull()
               && vectors->data(0, Qt::ToolTipRole).toString().contains(XItem::modelChangedNote());
    };
    settle();
    EXPECT_FALSE(vectorsMarked());
    EXPECT_EQ(vectors->data(0, Qt::ToolTipRole).toString().toStdString(),
              ("Run of " + QFileInfo(modelFile("modflow.flow")).lastModified().toString("yyyy-MM-dd hh:mm:ss")
               + ", stress periods 1 to 2 of 2.")
                  .toStdString());
    const auto runOfHeads = [&] {
        return "Run of " + QFileInfo(modelFile("modflow.head")).lastModified().toString("yyyy-MM-dd hh:mm:ss");
    };
    ASSERT_EQ(map->legendNotes().value(0), runOfHeads());
    EXPECT_TRUE(shownMark(map).none()) << shownMark(map).text();
    EXPECT_EQ(map->data(0, Qt::ToolTipRole).toString(), runOfHeads() + ", stress periods 1 to 2 of 2.");

    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"a recharge rate at a cell",
         [&] {
             editPackage(XEnum::MDT_RCH, [&](ZModflowPackage&) { enterRecharge(3, 4, 0.0042); });
         }},
        {"a barrier added",
         [&] {
             editPackage(XEnum::MDT_HFB, [&](ZModflowPackage& hfb) {
                 modelItem->SetCurrentCell(5, 5, false);
                 onModal<ModflowHFBDialog>([](ModflowHFBDialog& dialog) {
                     dialog.cbDirection->setCurrentIndex(int(ZModflowHFBCell::Face::Right));
                     dialog.leHydchr->setText("1e-6");
                     dialog.pbOK->click();
                 });
                 PackageRecordEdits::editCurrentCell(hfb, nullptr);
                 ASSERT_EQ(model()->packageSet().packageAs<ZModflowHFBPackage>(PackageKind::HFB)->m_Cells.size(), 1);
             });
         }},
        {"the wells switched off",
         [&] {
             interaction.answers = {UserInteraction::Discard};  // "Deactivate"
             modflowMenu()->packageAction(XEnum::MDT_WEL)->trigger();
             ASSERT_FALSE(model()->packageSet().typedPackage(PackageKind::WEL)->Active);
         }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        const QImage legendBefore = map->contour()->m_LogoData.image;
        edit.edit();
        settle();
        EXPECT_TRUE(shownMark(map).all()) << shownMark(map).text();
        EXPECT_EQ(map->legendNotes().mid(0, 3).join('|').toStdString(),
                  (QStringList{runOfHeads(), XItem::modelChangedNote(), "stress periods 1 to 2 of 2"}).join('|').toStdString());
        EXPECT_EQ(map->data(0, Qt::ToolTipRole).toString().toStdString(),
                  (runOfHeads() + ", stress periods 1 to 2 of 2.\nThe model has changed since this run: run it again for "
                                  "results of the model as it is now.")
                      .toStdString());
        EXPECT_NE(map->contour()->m_LogoData.image, legendBefore) << "the legend is drawn again with the mark";
        EXPECT_TRUE(vectorsMarked());

        run();
        EXPECT_TRUE(shownMark(map).none()) << shownMark(map).text();
        EXPECT_FALSE(vectorsMarked());
    }
}

// Edits that end as they began, a run dialog closed without a run, the legend moved to another
// period: nothing of the model's input changed, the map says nothing of a change.
TEST_F(ChangedModelResultsTest, EditsLeftAsTheyWereMarkNothing)
{
    run();
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr);
    editPackage(XEnum::MDT_RCH, [](ZModflowPackage&) {});
    editPackage(XEnum::MDT_HFB, [&](ZModflowPackage& hfb) {
        onModal<ModflowHFBDialog>([](ModflowHFBDialog& dialog) { dialog.pbCancel->click(); });
        PackageRecordEdits::editCurrentCell(hfb, nullptr);
    });
    onModal<ModflowRunDialog>([](ModflowRunDialog& dialog) { dialog.reject(); });
    modflowMenu()->runAction->trigger();
    window->discretizationMenu()->periodComboBox->setCurrentIndex(1);
    settle();
    EXPECT_TRUE(shownMark(map).none()) << shownMark(map).text();
}

// The mark is the project's: saved, the project opened again shows it at once, and opening
// raised no change mark of its own, so that the program's end asks nothing.
TEST_F(ChangedModelResultsTest, TheMarkComesBackWithTheProjectAndAsksNothing)
{
    run();
    ASSERT_NE(addHeadMap(), nullptr);
    editPackage(XEnum::MDT_RCH, [&](ZModflowPackage&) { enterRecharge(3, 4, 0.0042); });
    XModflowContourItem* map = nullptr;
    ASSERT_NO_FATAL_FAILURE(map = reopenedMap());
    ASSERT_NE(map, nullptr);
    map->showSettings();
    // The setting table fills once the window's events have run: on a loaded machine that can
    // take longer than QTest's five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownMark(map).all(); }, 60000)) << shownMark(map).text();
    EXPECT_FALSE(appData.session().isChanged());
    window->close();
    EXPECT_EQ(prompts->questions.join('|').toStdString(), "");
}

// A project saved after a run and opened again, nothing edited: the map names the run of its file
// in its settings and says nothing of a change (the gage package, which this model does not
// write, once counted as an input not built yet).
TEST_F(ChangedModelResultsTest, AReopenedMapOfAnUneditedModelSaysNothingOfAChange)
{
    run();
    ASSERT_NE(addHeadMap(), nullptr);
    const QString runOfHeads =
        "run of " + QFileInfo(modelFile("modflow.head")).lastModified().toString("yyyy-MM-dd hh:mm:ss");
    XModflowContourItem* map = nullptr;
    ASSERT_NO_FATAL_FAILURE(map = reopenedMap());
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->settingTable(), nullptr);
    EXPECT_FALSE(map->settingTable()->findItems(runOfHeads, Qt::MatchContains).isEmpty());
    EXPECT_TRUE(shownMark(map).none()) << shownMark(map).text();
}

}  // namespace
