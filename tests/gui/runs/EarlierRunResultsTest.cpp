// Results that say which run they are: a concentration map's legend names its run and the
// transport time it shows, whose output times can be chosen in any mode; a flow run that
// replaces the flow takes the concentrations computed from it along, even when it fails; a new
// project leaves nothing of the last one's periods on the tool bar.
#include "gui/model/ImportedModelProject.h"
#include "gui/runs/RunSupport.h"
#include "support/TransportSpecies.h"

#include "contours/XMt3dConcItem.h"
#include "contours/XMt3dConcSettingTable.h"
#include "contours/ZMt3dConc.h"
#include "menus/DiscretizationMenu.h"
#include "model/ZMt3dData.h"
#include "shell/FileMenu.h"
#include "widgets/XComboBox.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class EarlierRunResultsTest : public ImportedModelProject
{
protected:
    // The transport fixture imported with its one species and its concentration file where the
    // model's transport run writes it, and a concentration map of it on the map.
    XMt3dConcItem* concentrationMapOf(const QString& fixture)
    {
        if (!importFixture(fixture))
            return nullptr;
        ZMt3dData& transport = *model()->GetMt3dData();
        setActiveSpecies(transport, {"tracer"});
        if (!QFile::copy(dir.filePath("source/MT3D001.UCN"), modelFile("MT3D001.UCN")))
            return nullptr;
        auto* map = new XMt3dConcItem(modelItem, modelItem->childFolder("ContourFolder"), "Concentration [M/L^3]",
                                      transport.speciesList[0]->id, 0);
        if (!map->m_bCreated)
            return nullptr;
        map->setOn(true);
        map->markForRefresh();
        map->updateObject(false);
        return map;
    }

    static XMt3dConcSettingTable* tableOf(XMt3dConcItem* map)
    {
        return qobject_cast<XMt3dConcSettingTable*>(map->settingTable());
    }
};

// cts1 writes its concentrations at 912.5 and 3650 days. The map follows the tool bar (Auto);
// its output times can be chosen all the same, and the chosen one is drawn and named.
TEST_F(EarlierRunResultsTest, ATransportMapNamesItsRunAndTheChosenOutputTime)
{
    XMt3dConcItem* map = concentrationMapOf("mt3dusgs/cts1");
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    ZMt3dConc* concentration = map->concentration();
    XMt3dConcSettingTable* table = tableOf(map);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(concentration->Sync, 2) << "a new map follows the tool bar";
    XComboBox* times = table->outputTimesBox();
    ASSERT_EQ(times->count(), 2);
    ASSERT_EQ(times->currentIndex(), 0) << "the output of the tool bar's first period";
    EXPECT_TRUE(times->isEnabled()) << "the transport times can be chosen in Auto mode";

    const QDateTime start = model()->discretization->GetStartDateTime();
    const struct {
        int index;
        double days;
    } choices[] = {{1, 3650}, {0, 912.5}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.days);
        times->setCurrentIndex(choice.index);
        EXPECT_EQ(concentration->Sync, 1) << "a chosen time no longer follows the tool bar";
        EXPECT_EQ(concentration->shownDateTime(), start.addMSecs(qint64(choice.days * 86400000.0)));
        const QStringList notes = map->legendNotes();
        ASSERT_EQ(notes.size(), 3) << notes.join('|').toStdString();
        EXPECT_TRUE(notes[0].startsWith("Run of ")) << notes[0].toStdString();
        EXPECT_EQ(notes[2], QString("Shown: transport time %1 d, %2")
                                .arg(choice.days)
                                .arg(concentration->shownDateTime().toString("yyyy-MM-dd hh:mm:ss")));
    }
}

// p7's concentrations came from the flow of an earlier run. A MODFLOW run that stops on its
// flow package (a cut BCF6 file) puts the earlier flow back when it wrote none of its own: the
// concentrations of that flow stay with it. A run that wrote a flow of its own before it stopped
// replaced it: the concentrations are gone with the flow they came from, the map shows none and
// its legend names no run.
TEST_F(EarlierRunResultsTest, AFlowRunKeepsTheConcentrationsOnlyWithTheFlowTheyCameFrom)
{
    XMt3dConcItem* map = concentrationMapOf("mt3dusgs/p7");
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    ASSERT_FALSE(map->concentration()->Result2D.isEmpty());
    ASSERT_FALSE(map->legendNotes().isEmpty());
    const QByteArray earlierHeads = headFile([](int, int) { return 10.0f; });
    ASSERT_TRUE(writeWholeFile(modelFile(model()->headFileName), earlierHeads));
    appData.preferences().saveProjectFileOption = 1;

    appData.engines.modflow2005 =
        writeScript(dir.filePath("stops.sh"), "echo ' ERROR READING BCF6 FILE: END OF FILE'\nexit 1\n");
    ASSERT_TRUE(runModflowFromMenu(*window, *modelItem));
    EXPECT_EQ(readWholeFile(modelFile(model()->headFileName)), earlierHeads) << "the earlier flow is back";
    EXPECT_TRUE(QFile::exists(modelFile("MT3D001.UCN"))) << "and its concentrations stay";
    EXPECT_FALSE(map->legendNotes().isEmpty());

    ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), headFile([](int, int) { return 12.0f; })));
    appData.engines.modflow2005 = writeScript(
        dir.filePath("writes-then-stops.sh"),
        QString("cp '%1' '%2'\necho ' ERROR READING BCF6 FILE: END OF FILE'\nexit 1\n")
            .arg(dir.filePath("next.head"), modelFile(model()->headFileName))
            .toUtf8());
    ASSERT_TRUE(runModflowFromMenu(*window, *modelItem));
    EXPECT_FALSE(QFile::exists(modelFile("MT3D001.UCN")));
    EXPECT_TRUE(map->concentration()->Result2D.isEmpty()) << "no concentrations of a flow that is gone";
    EXPECT_TRUE(map->legendNotes().isEmpty());
}

// A new project after a model with two stress periods: the period and step lists are empty and
// off, as they are at the start.
TEST_F(EarlierRunResultsTest, ANewProjectLeavesNoPeriodsOfTheLastOneOnTheToolBar)
{
    ASSERT_NE(importFixture("mt3dusgs/cts1"), nullptr);
    DiscretizationMenu* selectors = window->discretizationMenu();
    ASSERT_EQ(selectors->periodComboBox->count(), 2);
    window->fileMenu()->fileNew();
    ASSERT_TRUE(models()->GetModelItems().isEmpty());
    for (QComboBox* list : {selectors->periodComboBox, selectors->timeStepComboBox, selectors->layerComboBox}) {
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(list->isEnabled());
    }
}

}  // namespace
