/*
 * Checks concentration maps against small result files whose values can be worked out by hand.
 * SetUp imports the model, makes species B the active one and writes its file; a test then makes a
 * map item, moves the model to a period or layer, updates the item and reads Result2D, the setting
 * table or the notes. The Sync field decides what a map follows: 0 is Locked, 1 Manual and 2 Auto.
 * Periods, steps and layers passed to the model and the map count from 0, those in the file
 * records from 1.
 */
#include "core/contours/SwtexResultModel.h"
#include "gui/tree/XItem.h"
#include "core/results/BudgetFileWriter.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XMt3dConcItem.h"
#include "gui/contours/XMt3dConcSettingTable.h"
#include "core/contours/ZMt3dConc.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/results/ZMt3dConcResult.h"
#include "support/TransportSpecies.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <vtkActor.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>

#include <gtest/gtest.h>

namespace {

// Stands both in the model's CINACT and in the written files; the two must be equal for a cell to
// count as inactive for transport.
constexpr float kNoConcentration = -1.0f;

// swtex4 (4 layers of 20 x 15 cells, 3 periods) with two species, A inactive and B active, and
// concentration files written by the test: each layer at the ends of periods 1 and 3, cell 0 of
// layer 1 inactive for transport (CINACT -1).
class ConcentrationMapTest : public ::testing::Test, protected SwtexResultModel
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    // Order matters: the import provides the model that the rest works on, and setActiveSpecies
    // must have filled the species list before A is switched off and B's id is taken. With A
    // inactive, B is the first active species and owns MT3D001.UCN. The folder is checked because
    // a map in an unchecked folder is not shown.
    void SetUp() override
    {
        ASSERT_TRUE(import());
        ZMt3dData& transport = *model->GetMt3dData();
        transport.CINACT = kNoConcentration;
        testsupport::setActiveSpecies(transport, {"A", "B"});
        transport.speciesList[0]->isActive = false;
        speciesB = transport.speciesList[1]->id;
        writeFile("MT3D001.UCN", 1.0f);
        moveTo(0, 0);
        model->grid().currentLayer = 0;
        tree = std::make_unique<QTreeWidget>();
        contourFolder = new XItem(tree.get(), "Result Contours");
        contourFolder->setCheckState(0, Qt::Checked);
    }
    // The tree goes first: it deletes the map items, which were given a plain pointer to the
    // model.
    void TearDown() override
    {
        tree.reset();
        model.reset();
    }

    // Writes into the model's own folder, replacing a file of that name. The default periods leave
    // out the middle one, so a map there has to interpolate.
    void writeFile(const QString& name, float scale, const QVector<int>& periods = {0, 2})
    {
        writeFileAt(model->GetModelFolderPath(true) + name, scale, periods);
    }
    // The outputs at the ends of the periods (0-based).
    void writeFileAt(const QString& path, float scale, const QVector<int>& periods = {0, 2})
    {
        // A value is scale * (period + 1) * (layer + cell / 100), with layer from 1, so it tells
        // where it came from. For scale 1, cell 150 of layer 1 holds 2.5 at the end of period 1
        // and 7.5 at the end of period 3; in layer 2 the latter is 3 * 3.5 = 10.5.
        const ZModflowDiscretization& dis = *model->grid().discretization;
        BudgetFileWriter writer;
        for (int period : periods) {
            const int step = dis.GetNumberOfTimeSteps(period) - 1;
            // The record carries the end of the period's last time step, the same instant the
            // tests reach with moveTo and the last step.
            const float time = float(dis.GetSimulationTime(dis.GetTimeStepEndDateTime(period, step)));
            for (int layer = 1; layer <= 4; ++layer) {
                QVector<float> values;
                for (int cell = 0; cell < 300; ++cell)
                    values.append(scale * (period + 1) * (layer + cell / 100.0f));
                if (layer == 1)
                    values[0] = kNoConcentration;
                // Step and period are written from 1, hence the two additions; a layer has 15
                // columns by 20 rows, the 300 values filled above.
                writer.concentrationRecord(9, step + 1, period + 1, time, "CONCENTRATION", 15, 20, layer, values);
            }
        }
        // A failed assertion in a helper leaves the helper alone; the calling test is recorded as
        // failed but runs on.
        ASSERT_TRUE(testsupport::writeWholeFile(path, writer.bytes()));
    }
    // The folder owns the new item, so it lives until the tree is deleted. The model is passed in
    // directly because there is no model item above the map.
    XMt3dConcItem* newMap(const QString& speciesId, int phase = 0)
    {
        return new XMt3dConcItem(nullptr, contourFolder, "Concentration [M/L^3]", speciesId, phase, model.get());
    }
    // Gives null if the item's table is of another type.
    static XMt3dConcSettingTable* tableOf(XItem* item)
    {
        return qobject_cast<XMt3dConcSettingTable*>(item->settingTable());
    }

    QString speciesB;
    std::unique_ptr<QTreeWidget> tree;
    XItem* contourFolder = nullptr;
};

TEST_F(ConcentrationMapTest, NewMapReadsTheFileOfTheSpeciesPlaceAmongTheActiveOnes)
{
    XMt3dConcItem* item = newMap(speciesB);
    ASSERT_TRUE(item->m_bCreated) << messages.join("|").toStdString();
    ZMt3dConc* map = item->concentration();
    // B is second in the species list but first among the active ones, and it is the latter place
    // that numbers the file.
    EXPECT_EQ(map->SpeciesID, speciesB);
    EXPECT_TRUE(map->resultFilename.endsWith("/MT3D001.UCN")) << map->resultFilename.toStdString();
    EXPECT_EQ(map->m_qsObjectType, "MDT_ConcentrationContour");
    ASSERT_EQ(map->Result2D.size(), 300);
    // The inactive cell keeps its marker in the map's values; it is not turned into 0.
    EXPECT_EQ(map->Result2D[0], double(kNoConcentration));
    // Cell 150 of layer 1 at the end of period 1: 1 * (1 + 1.5) = 2.5.
    EXPECT_FLOAT_EQ(float(map->Result2D[150]), 2.5f);

    XMt3dConcSettingTable* table = tableOf(item);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->item(table->rowOf(XContourSettingTableBase::OutputTimes), 0)->text(), "Output Times");
    ASSERT_EQ(table->outputTimesBox()->count(), 2) << "four layers per output time, each time once";
    // The second item is the end of period 3, which is also the end of the simulation.
    EXPECT_EQ(table->outputTimesBox()->itemData(1).toDateTime(), model->grid().discretization->GetEndDateTime());

    // An inactive species makes no map: the folder drops it.
    XMt3dConcItem inactive(nullptr, contourFolder, "Concentration [M/L^3]", model->GetMt3dData()->speciesList[0]->id,
                           0, model.get());
    EXPECT_FALSE(inactive.m_bCreated);
    EXPECT_EQ(inactive.concentration(), nullptr);
}

TEST_F(ConcentrationMapTest, ActivatingAnEarlierSpeciesMovesTheMapToTheNextFile)
{
    XMt3dConcItem* item = newMap(speciesB);
    // Ten times the values of the first file, so that a value alone shows which file was read: 25
    // here, 2.5 there.
    writeFile("MT3D002.UCN", 10.0f);
    item->UpdateResultFile();
    EXPECT_TRUE(item->concentration()->resultFilename.endsWith("/MT3D001.UCN")) << "B is still the first";
    // Activating A makes B the second active species, and the map has to go over to MT3D002.UCN.
    model->GetMt3dData()->speciesList[0]->isActive = true;
    item->UpdateResultFile();
    EXPECT_TRUE(item->concentration()->resultFilename.endsWith("/MT3D002.UCN"))
        << item->concentration()->resultFilename.toStdString();
    // UpdateResultFile has changed the file name; the refresh is what brings the new file's values
    // into Result2D.
    item->markForRefresh();
    item->updateObject(false);
    EXPECT_FLOAT_EQ(float(item->concentration()->Result2D[150]), 25.0f);

    // A file that is no concentration file of the model is not taken.
    ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + "MT3D002.UCN", QByteArray(10, 'x')));
    item->UpdateResultFile();
    EXPECT_TRUE(item->concentration()->resultFilename.endsWith("/MT3D002.UCN"));
    // An inactive species has no place among the active ones, so no file number could be worked
    // out for it.
    model->GetMt3dData()->speciesList[1]->isActive = false;
    item->UpdateResultFile();
    EXPECT_TRUE(item->concentration()->resultFilename.endsWith("/MT3D002.UCN")) << "an inactive species keeps its file";
}

// A map stored without a species (as earlier versions stored it) names its file by a path, which in
// a project from elsewhere may be any file: the map reads the model folder's file of that name or
// nothing, never a file outside the model folder.
TEST_F(ConcentrationMapTest, AStoredMapReadsNoFileOutsideTheModelFolder)
{
    // One proper map is made first; its stored record is then rewritten for each case and loaded
    // again by id.
    XMt3dConcItem* made = newMap(speciesB);
    ASSERT_TRUE(made->m_bCreated);
    const QString id = made->concentration()->m_id;
    const QTemporaryDir outside;
    // The outside files are scaled by 100, so that apart from the inactive cell their values start
    // at 101. The model folder's own file stays below 21, and the limit of 50 at the end tells the
    // two apart.
    writeFileAt(outside.filePath("MT3D001.UCN"), 100.0f);
    writeFileAt(outside.filePath("elsewhere.ucn"), 100.0f);
    const QString modelFolder = QDir::cleanPath(model->GetModelFolderPath(false));
    const struct {
        const char* what;
        QString stored;
        QString read;  // the name of the model folder's file the map reads; empty: none
        bool values;   // whether there is one to read
    } cases[] = {
        {"an absolute path outside", outside.filePath("elsewhere.ucn"), "elsewhere.ucn", false},
        {"a path above the model folder", "../../elsewhere.ucn", "elsewhere.ucn", false},
        {"a file outside of the name of the model's own", outside.filePath("MT3D001.UCN"), "MT3D001.UCN", true},
        {"a Windows path of that name", "C:\\Models\\m1\\MT3D001.UCN", "MT3D001.UCN", true},
        {"a name that is no plain name", outside.path() + "/;rm -rf ~", QString(), false},
    };
    for (const auto& c : cases) {
        ZMt3dConc* map = made->concentration();
        // Without a species the path is the one thing left that names a file. The change flag is
        // set before writeXML, so that the altered fields are stored as those of a changed map.
        map->SpeciesID.clear();
        map->resultFilename = c.stored;
        map->m_bChanged = true;
        ASSERT_TRUE(map->writeXML()) << c.what;
        // This constructor takes the id of a stored map instead of a species. The item is local
        // and leaves the folder again at the end of the pass.
        XMt3dConcItem stored(nullptr, contourFolder, id, "Concentration [M/L^3]", model.get());
        ZMt3dConc* read = stored.concentration();
        ASSERT_NE(read, nullptr) << c.what;
        const QString path = read->reader()->filePath();
        // Both sides are cleaned, so that a doubled separator makes no difference. The directory
        // part of the stored path is dropped and its last part looked up in the model folder; an
        // empty path means that nothing is read.
        EXPECT_EQ(path.isEmpty() ? QString() : QDir::cleanPath(path), c.read.isEmpty() ? QString() : modelFolder + "/" + c.read)
            << c.what << ": " << path.toStdString();
        EXPECT_FALSE(read->resultFilename.startsWith(outside.path())) << c.what;
        QList<double> shown;
        read->GetLayerValues(shown);
        // SetUp wrote MT3D001.UCN into the model folder but no elsewhere.ucn. Two cases thus find
        // 300 values, and the others have a name or nothing, with no values behind it.
        EXPECT_EQ(read->Result2D.size() == 300, c.values) << c.what;
        for (const double value : read->Result2D)
            EXPECT_LT(value, 50.0) << c.what << ": a value of the file outside";
    }
}

TEST_F(ConcentrationMapTest, LockedKeepsAutoFollowsManualMovesOnlyAfterARun)
{
    XMt3dConcItem* item = newMap(speciesB);
    ZMt3dConc* map = item->concentration();
    ASSERT_EQ(map->Sync, 2);
    // The last step of period 3 ends at the second output, so the map draws that output itself: 3
    // * 2.5 = 7.5.
    moveTo(2, model->grid().discretization->GetNumberOfTimeSteps(2) - 1);
    item->updateObject(false);
    EXPECT_EQ(map->stressPeriod, 2);
    EXPECT_FLOAT_EQ(float(map->Result2D[150]), 7.5f) << "Auto follows the model";

    // The model now moves in both time and layer, and a locked map must ignore the two.
    map->Sync = 0;
    moveTo(0, 0);
    model->grid().currentLayer = 1;
    item->updateObject(false);
    EXPECT_EQ(map->stressPeriod, 2) << "Locked";
    EXPECT_EQ(map->layer, 0);
    EXPECT_FLOAT_EQ(float(map->Result2D[150]), 7.5f);

    map->Sync = 1;
    // The model still stands on layer 2 from the locked part; an ordinary update in Manual must
    // not pick that up.
    item->updateObject(false);
    EXPECT_EQ(map->layer, 0) << "Manual stays";
    item->refreshAfterRun(model->results().resultFiles());
    EXPECT_EQ(map->layer, 1) << "Manual takes the layer after a run";
    EXPECT_EQ(map->stressPeriod, 2) << "and keeps its own date";
    // Cell 150 of layer 2 at the end of period 3: 3 * (2 + 1.5) = 10.5.
    EXPECT_FLOAT_EQ(float(map->Result2D[150]), 3 * 3.5f);
}

// A quick rerun on a file system of coarse times writes a file of the same size and time of last
// change, with outputs at other times: after the run the map shows the new run's times and values,
// shown or not, in a shown folder or a hidden one.
TEST_F(ConcentrationMapTest, AfterARerunTheMapReadsAFileThatLooksUnchanged)
{
    const QString path = model->GetModelFolderPath(false) + "MT3D001.UCN";
    // Opened for reading and writing, the file keeps its contents. The result is false if either
    // the opening or the setting of the time fails.
    const auto setTime = [&path](const QDateTime& time) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    // The periods of the outputs the map's next request finds.
    const auto periodsOf = [](ZMt3dConc* map) {
        // The index has an entry for each layer of an output, so a period is taken up once.
        // Periods count from 1 here, as in the file.
        map->reader()->buildTimeIndex();
        QList<int> periods;
        for (const ModflowResultTime& entry : map->reader()->index())
            if (!periods.contains(entry.period))
                periods << entry.period;
        return periods;
    };
    struct Case {
        const char* what;
        bool shown;
        bool folderShown;
    };
    contourFolder->m_bIsFolder = true;
    for (const Case& c : {Case{"shown", true, true}, Case{"not shown", false, true}, Case{"in a hidden folder", true, false}}) {
        SCOPED_TRACE(c.what);
        const bool shown = c.shown && c.folderShown;
        // The folder is checked and the first file written anew, because an earlier pass left the
        // rerun's file behind.
        contourFolder->setCheckState(0, Qt::Checked);
        writeFile("MT3D001.UCN", 1.0f);
        XMt3dConcItem* item = newMap(speciesB);
        item->setCheckState(0, c.shown ? Qt::Checked : Qt::Unchecked);
        ZMt3dConc* map = item->concentration();
        map->Sync = 2;
        // The end of period 2 lies between the outputs of the first file, but exactly on an output
        // of the rerun's.
        moveTo(1, model->grid().discretization->GetNumberOfTimeSteps(1) - 1);
        item->updateObject(false);
        ASSERT_EQ(periodsOf(map), (QList<int>{1, 3}));
        const qint64 size = QFileInfo(path).size();
        const QDateTime written = QFileInfo(path).lastModified();

        // Two periods again give as many records as before and so the same size. With the old time
        // put back, neither size nor time of last change gives the rerun away.
        writeFile("MT3D001.UCN", 10.0f, {1, 2});
        ASSERT_TRUE(setTime(written));
        ASSERT_EQ(QFileInfo(path).size(), size);
        item->updateObject(true);
        EXPECT_EQ(periodsOf(map), (QList<int>{1, 3})) << "without a run a file that looks unchanged is not read";

        // The folder is hidden only now, after the map has read the first file, so the map holds
        // an old time index when the run ends.
        contourFolder->setCheckState(0, c.folderShown ? Qt::Checked : Qt::Unchecked);
        // The end of the run is told to the folder, not to the map, so the map has to be reached
        // through its parent even if it is hidden.
        contourFolder->refreshAfterRun(model->results().resultFiles());
        EXPECT_EQ(map->reader()->filePath(), path);
        EXPECT_EQ(periodsOf(map), (QList<int>{2, 3})) << "the rerun's output times";
        // The reader is asked directly, because a map that is not shown need not have drawn
        // anything. Layer index 1 is layer 2: 10 * 2 * (2 + 1.5) = 70.
        std::unique_ptr<float[]> values = map->reader()->getValuesAt(model->m_currentDateTime, 1);
        ASSERT_NE(values, nullptr);
        EXPECT_FLOAT_EQ(values[150], 10.0f * 2 * 3.5f) << "layer 2 at the end of period 2, the rerun's own output";
        if (shown) {
            // The model's current layer is the first, so the drawn value is 10 * 2 * (1 + 1.5) =
            // 50.
            EXPECT_FLOAT_EQ(float(map->Result2D[150]), 10.0f * 2 * 2.5f) << "the map draws the rerun's layer 1";
        }
    }
}

// An "Auto" map's levels follow the shown layer and period: each new span overlaps the old one,
// so levels that merely meet some values are not enough.
TEST_F(ConcentrationMapTest, AutoLevelsFollowTheShownLayerAndPeriod)
{
    XMt3dConcItem* item = newMap(speciesB);
    ZMt3dConc* map = item->concentration();
    ASSERT_EQ(map->Sync, 2);
    item->setCheckState(0, Qt::Checked);
    // A reference to the map's own levels, so the later checks read them as they stand after each
    // update.
    const QMultiMap<double, QColor>& levels = map->m_Classification.ValueColorMap;
    item->updateObject(false);
    ASSERT_FALSE(levels.isEmpty());
    // The highest cell is number 299: 1 + 2.99 = 3.99.
    EXPECT_FLOAT_EQ(float(levels.lastKey()), 3.99f) << "layer 1 at the end of period 1";

    model->grid().currentLayer = 1;
    item->updateObject(false);
    // Layer 2 has no inactive cell, so its span starts at cell 0 with 2.0 and ends at 2 + 2.99 =
    // 4.99.
    EXPECT_FLOAT_EQ(float(levels.firstKey()), 2.0f) << "layer 2";
    EXPECT_FLOAT_EQ(float(levels.lastKey()), 4.99f);

    moveTo(2, model->grid().discretization->GetNumberOfTimeSteps(2) - 1);
    item->updateObject(false);
    // Period 3 multiplies the span of layer 2 by three: 6.0 to 14.97.
    EXPECT_FLOAT_EQ(float(levels.firstKey()), 6.0f) << "layer 2 at the end of period 3";
    EXPECT_FLOAT_EQ(float(levels.lastKey()), 14.97f);
}

TEST_F(ConcentrationMapTest, OutputTimeSetsTheDateAndSyncModesEnableTheTimeControls)
{
    XMt3dConcItem* item = newMap(speciesB);
    ZMt3dConc* map = item->concentration();
    XMt3dConcSettingTable* table = tableOf(item);
    const int modeRow = table->rowOf(XContourSettingTableBase::Mode);
    auto* mode = qobject_cast<XComboBox*>(table->cellWidget(modeRow, 1));
    mode->setCurrentIndex(1);
    EXPECT_EQ(map->Sync, 1);
    EXPECT_TRUE(table->outputTimesBox()->isEnabled());
    EXPECT_EQ(mode->toolTip(), "The controls of this group are enabled.");
    // Choosing an output sets the date, the output time and the stress period together and draws
    // the new values at once, without a call to updateObject.
    table->outputTimesBox()->setCurrentIndex(1);
    EXPECT_EQ(map->m_currentDateTime, model->grid().discretization->GetEndDateTime());
    EXPECT_EQ(map->m_MT3DOutputTime, model->grid().discretization->GetEndDateTime());
    EXPECT_EQ(map->stressPeriod, 2);
    EXPECT_FLOAT_EQ(float(map->Result2D[150]), 7.5f);
    // Locked and Auto close the date; the transport's output times stay open, and one chosen
    // there puts the map in Manual.
    for (int locked : {0, 2}) {
        mode->setCurrentIndex(locked);
        EXPECT_TRUE(table->outputTimesBox()->isEnabled()) << locked;
        EXPECT_FALSE(table->dateTimeEditor()->isEnabled()) << locked;
        // The index chosen differs from the one before it, 1 and then 0, because a combo box
        // signals a change only when its index really changes.
        table->outputTimesBox()->setCurrentIndex(locked == 0 ? 0 : 1);
        EXPECT_EQ(map->Sync, 1) << locked;
        EXPECT_EQ(mode->currentIndex(), 1) << locked;
        EXPECT_TRUE(table->dateTimeEditor()->isEnabled()) << locked;
    }
}

// "Output Times" names the output whose values an Auto map draws as it follows the model; between
// two outputs (interpolated values) it names none and says so.
TEST_F(ConcentrationMapTest, TheOutputTimesBoxNamesTheOutputTheMapDraws)
{
    XMt3dConcItem* item = newMap(speciesB);
    ZMt3dConc* map = item->concentration();
    ASSERT_EQ(map->Sync, 2);
    XMt3dConcSettingTable* table = tableOf(item);
    ASSERT_NE(table, nullptr);
    XComboBox* times = table->outputTimesBox();
    const ZModflowDiscretization& dis = *model->grid().discretization;
    const struct
    {
        int period;
        int box;
        // Compared where a box index is given; the 0.0f of the middle case is not used.
        float value;  // cell 150 of layer 1
    } cases[] = {
        {2, 1, 7.5f},
        {1, -1, 0.0f},
        {0, 0, 2.5f},
    };
    // The interpolated period stands between the two others, so the last pass also checks that the
    // hint in the empty box is cleared again.
    for (const auto& c : cases) {
        moveTo(c.period, dis.GetNumberOfTimeSteps(c.period) - 1);
        item->updateObject(false);
        EXPECT_EQ(times->currentIndex(), c.box) << "period " << c.period + 1;
        if (c.box >= 0) {
            EXPECT_FLOAT_EQ(float(map->Result2D[150]), c.value) << "period " << c.period + 1;
            // The dates are compared as simulation times, the unit in which the file itself stores
            // its output times.
            EXPECT_EQ(dis.GetSimulationTime(times->currentData().toDateTime()), dis.GetSimulationTime(map->shownDateTime()));
            EXPECT_TRUE(times->placeholderText().isEmpty());
        } else {
            // Period 2 has no output of its own, so the value must lie strictly between those of
            // the outputs around it.
            EXPECT_GT(map->Result2D[150], 2.5) << "values between the two outputs";
            EXPECT_LT(map->Result2D[150], 7.5);
            EXPECT_EQ(times->placeholderText(), "between output times (interpolated)");
        }
    }
}

// A map whose file holds fewer output times than its run should have written (a run that
// stopped) carries the run mark, and its tool tip and legend say what the file lacks.
TEST_F(ConcentrationMapTest, AFileShortOfItsOutputTimesIsMarked)
{
    ZMt3dData& transport = *model->GetMt3dData();
    // This setting is what the expected number of three output times rests on.
    transport.NPRS = 0;  // the ends of the three periods
    const ZModflowDiscretization& dis = *model->grid().discretization;
    // Every cell holds 1, since the notes depend on the number of output times and not on the
    // values. An empty list of periods writes a file without records.
    const auto writePeriodEnds = [&](const QList<int>& periods) {
        BudgetFileWriter writer;
        for (int period : periods) {
            const int step = dis.GetNumberOfTimeSteps(period) - 1;
            const float time = float(dis.GetSimulationTime(dis.GetTimeStepEndDateTime(period, step)));
            for (int layer = 1; layer <= 4; ++layer)
                writer.concentrationRecord(9, step + 1, period + 1, time, "CONCENTRATION", 15, 20, layer,
                                           QVector<float>(300, 1.0f));
        }
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + "MT3D001.UCN", writer.bytes()));
    };
    // Replaces the file from SetUp before the map is made, so the map meets the short file first.
    writePeriodEnds({0});
    XMt3dConcItem* item = newMap(speciesB);
    item->setCheckState(0, Qt::Checked);
    item->updateObject(true);
    const QString note = item->incompleteResultsNote();
    EXPECT_TRUE(note.startsWith("Incomplete: the concentration file holds 1 of the 3 output times")) << note.toStdString();
    EXPECT_TRUE(note.endsWith(": the run did not end normally.")) << note.toStdString();
    EXPECT_TRUE(item->runMarked());
    // The same note has to reach the tool tip and the legend, so the two cannot tell different
    // things.
    EXPECT_TRUE(item->data(0, Qt::ToolTipRole).toString().contains(note));
    EXPECT_TRUE(item->legendNotes().contains(note)) << item->legendNotes().join('|').toStdString();

    writePeriodEnds({});  // a run stopped before its first output (SEAWAT's solver, say)
    item->updateObject(true);
    EXPECT_TRUE(item->incompleteResultsNote().startsWith("Incomplete: the concentration file holds none of the 3"))
        << item->incompleteResultsNote().toStdString();
    EXPECT_TRUE(item->runMarked());

    // The same item goes on with a complete file: mark and legend note have to disappear, not just
    // stay away from a new map.
    writePeriodEnds({0, 1, 2});
    item->updateObject(true);
    EXPECT_EQ(item->incompleteResultsNote(), "");
    EXPECT_FALSE(item->runMarked()) << "a whole file";
    EXPECT_FALSE(item->legendNotes().join('|').contains("Incomplete"));
}

TEST_F(ConcentrationMapTest, TableEditsOpacityDistanceAndNativeResolution)
{
    XMt3dConcItem* item = newMap(speciesB);
    XMt3dConcSettingTable* table = tableOf(item);
    ZMt3dConc* map = item->concentration();

    const int opacityRow = table->rowOf(XContourSettingTableBase::LineOpacity);
    qobject_cast<XSliderControl*>(table->cellWidget(opacityRow, 1))->setValue(100);
    // The slider is a widget laid over the cell, so no table item changes with it; the test sends
    // the table's signal itself.
    emit table->cellChanged(opacityRow, 1);
    // A VTK collection has to be rewound before GetNextProp gives its first element.
    item->contourVisual()->m_props4->InitTraversal();
    auto* actor = vtkActor::SafeDownCast(item->contourVisual()->m_props4->GetNextProp());
    ASSERT_NE(actor, nullptr);
    // The slider's end position of 100 gives 0.99, just short of fully opaque.
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), 0.99);

    const int distanceRow = table->rowOf(XContourSettingTableBase::LabelDistance);
    const float stored = map->m_contourLabelDistance;
    // Cleared so that the comparison sees this edit's message alone. Zero is refused, and the
    // stored distance must stay as it was.
    messages.clear();
    table->item(distanceRow, 1)->setText("0");
    EXPECT_EQ(messages, QStringList{"Distance must be > 0\n\n"});
    EXPECT_EQ(map->m_contourLabelDistance, stored);

    item->setCheckState(0, Qt::Unchecked);  // no drawing on the borrowed grid sizes below
    auto* box = qobject_cast<XComboBox*>(table->cellWidget(table->rowOf(XContourSettingTableBase::Resolution), 1));
    ZModflowDiscretization& dis = *model->grid().discretization;
    // The true sizes are kept and put back right after the index change, as the rest of the model
    // still relies on them.
    const int ncol = dis.NCOL, nrow = dis.NROW;
    struct Case {
        int columns;
        int rows;
        bool asked;
    };
    // The question depends on the number of cells: 800 * 700 = 560,000 is asked about, 700 * 700 =
    // 490,000 is not, and neither is exactly 500,000. The last case also shows that many columns
    // alone do not trigger it.
    for (const Case& c : {Case{800, 700, true}, Case{700, 700, false}, Case{500000, 1, false}}) {
        map->m_ResolutionLevel = 3;
        // Signals are held back while the box is reset to level 3, or the reset itself would count
        // as a choice by the user.
        box->blockSignals(true);
        box->setCurrentIndex(3);
        box->blockSignals(false);
        recorder.questions.clear();
        dis.NCOL = c.columns;
        dis.NROW = c.rows;
        box->setCurrentIndex(0);
        dis.NCOL = ncol;
        dis.NROW = nrow;
        EXPECT_EQ(recorder.questions.size(), c.asked ? 1 : 0) << c.columns << " x " << c.rows;
        // After the question the map stays at level 3; without one it takes level 0 straight away.
        EXPECT_EQ(map->m_ResolutionLevel, c.asked ? 3 : 0);
    }
}

}  // namespace
