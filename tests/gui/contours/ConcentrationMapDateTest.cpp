// The date a concentration map names is the date of the values it draws: MT3D problem 7 runs its
// transport for 100 days on a steady flow period of 25 days, and its one output is at 100 days.
#include "gui/model/ImportedModelProject.h"
#include "support/TransportSpecies.h"

#include "gui/widgets/XComboBox.h"
#include "gui/contours/XMt3dConcItem.h"
#include "gui/contours/XMt3dConcSettingTable.h"
#include "core/contours/ZMt3dConc.h"
#include "core/model/ZMt3dData.h"

#include <QDateTimeEdit>
#include <QFile>

#include "core/results/ModflowResultTime.h"
#include "core/results/ZMt3dConcResult.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the imported-project fixture; it gives these tests a name of their own.
class ConcentrationMapDateTest : public ImportedModelProject
{
};

TEST_F(ConcentrationMapDateTest, TheMapOfTheLastOutputIsLabelledWithItsTime)
{
    ASSERT_NE(importFixture("mt3dusgs/p7"), nullptr) << importNotes.join('|').toStdString();
    const ZModflowDiscretization& dis = *model()->grid().discretization;
    ASSERT_EQ(dis.NPER, 1);
    // The flow model ends at day 25, long before the transport output at day 100. The two dates
    // compared below can therefore not agree by chance.
    ASSERT_EQ(dis.GetEndDateTime(), dis.GetStartDateTime().addDays(25));
    ZMt3dData& transport = *model()->GetMt3dData();
    testsupport::setActiveSpecies(transport, {"tracer"});
    // The output is put in place before the map is made, because the map is expected to be created
    // with a result file to read.
    ASSERT_TRUE(QFile::copy(dir.filePath("source/MT3D001.UCN"), modelFile("MT3D001.UCN")));

    // The map is a tree item under the contour folder, which owns it, so the test does not delete
    // it.
    auto* map = new XMt3dConcItem(modelItem, modelItem->childFolder("ContourFolder"), "Concentration [M/L^3]",
                                  transport.speciesList[0]->id, 0);
    ASSERT_TRUE(map->m_bCreated) << interaction.messages.join('|').toStdString();
    map->setOn(true);
    map->markForRefresh();
    map->updateObject(false);
    ZMt3dConc* concentration = map->concentration();
    ASSERT_EQ(concentration->Sync, 2);
    // The map keeps two dates apart: m_currentDateTime is the flow model's step, here day 25, and
    // shownDateTime() is the time of the values drawn, day 100. Labels must use the second.
    EXPECT_EQ(concentration->m_currentDateTime, dis.GetEndDateTime()) << "the map follows the flow model's step";
    ASSERT_FALSE(concentration->Result2D.isEmpty()) << "and draws the output at 100 days";

    const QDateTime recordTime = dis.GetStartDateTime().addDays(100);
    EXPECT_EQ(concentration->shownDateTime(), recordTime);
    auto* table = qobject_cast<XMt3dConcSettingTable*>(map->settingTable());
    ASSERT_NE(table, nullptr);
    // The date editor and the output times box are separate controls, and both have to name day
    // 100 although the map's own current date is day 25.
    EXPECT_EQ(table->dateTimeEditor()->dateTime(), recordTime)
        << table->dateTimeEditor()->dateTime().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(table->outputTimesBox()->currentData().toDateTime(), recordTime);
}

// The engine's own whole concentration file (MT3D-USGS's cts1) carries no mark; the same file cut
// after its first output time (a run that stopped there) is marked.
TEST_F(ConcentrationMapDateTest, TheEnginesWholeFilesAreUnmarkedAndACutOneIsMarked)
{
    {
        ASSERT_NE(importFixture("mt3dusgs/cts1"), nullptr) << importNotes.join('|').toStdString();
        ZMt3dData& transport = *model()->GetMt3dData();
        testsupport::setActiveSpecies(transport, {"tracer"});
        // QFile::copy does not overwrite, so a file already standing there would make the copy
        // fail.
        QFile::remove(modelFile("MT3D001.UCN"));
        ASSERT_TRUE(QFile::copy(dir.filePath("source/MT3D001.UCN"), modelFile("MT3D001.UCN")));
        auto* map = new XMt3dConcItem(modelItem, modelItem->childFolder("ContourFolder"), "Concentration [M/L^3]",
                                      transport.speciesList[0]->id, 0);
        ASSERT_TRUE(map->m_bCreated) << interaction.messages.join('|').toStdString();
        map->setOn(true);
        map->updateObject(true);
        // An empty note means that the file holds the output times the run should have written;
        // the mark in the tree has to agree with it.
        EXPECT_EQ(map->incompleteResultsNote().toStdString(), "");
        EXPECT_FALSE(map->runMarked());

        const QList<ModflowResultTime> records = map->concentration()->reader()->index();
        ASSERT_FALSE(records.isEmpty());
        QFile whole(modelFile("MT3D001.UCN"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        whole.close();
        // The cut falls at the offset of the first record with a second output time, so that the
        // first time stays complete with its records. If there were no second time, cut would keep
        // the full size and the check after the loop would stop the test.
        qint64 cut = bytes.size();
        for (const ModflowResultTime& record : records)
            if (record.time != records.first().time) {
                cut = record.offset;
                break;
            }
        ASSERT_LT(cut, bytes.size()) << "more than one output time";
        ASSERT_TRUE(testsupport::writeWholeFile(modelFile("MT3D001.UCN"), bytes.left(int(cut))));
        QFile file(modelFile("MT3D001.UCN"));  // newer than the last scan, whatever the clock's grain
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        // The same map item is updated again, so the mark has to appear on a map that was unmarked
        // a moment ago.
        map->updateObject(true);
        EXPECT_TRUE(map->incompleteResultsNote().startsWith("Incomplete: the concentration file holds 1 of the "))
            << map->incompleteResultsNote().toStdString();
        EXPECT_TRUE(map->runMarked());
    }
}

}  // namespace
