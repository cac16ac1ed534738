/*
 * Checks that transport settings survive a save and a reopen through the project database. A new
 * model's default output times are checked, then transport values are changed, saved under a
 * storage key and compared with a second ZModflowData made from that key. The temporary table must
 * exist before the model writes itself, and takes the object table's name afterwards.
 */
#include "core/storage/ZDatabase.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"

#include <gtest/gtest.h>

namespace {

class TransportModelStorageTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // A project save writes the objects into a new table that then becomes the object table.
    void save(ZModflowData& model)
    {
        {
            // The block ends this ZDatabase's life before writeXML runs; another one does the
            // rename.
            ZDatabase database(projectPath);
            ASSERT_TRUE(database.createObjectTable("tempObjects"));
        }
        ASSERT_TRUE(model.writeXML());
        ZDatabase database(projectPath);
        // The drop comes first because the rename needs the name Objects free; IF EXISTS lets it
        // pass where there is no such table yet.
        ASSERT_TRUE(database.execute("DROP TABLE IF EXISTS Objects; ALTER TABLE tempObjects RENAME TO Objects;"));
    }
};

TEST_F(TransportModelStorageTest, NewModelGetsOutputTimesAndTheProjectKeepsItsTransportModel)
{
    ZModflowData model(nullptr, QString());
    ASSERT_TRUE(model.InitializeNewModel(uniformGrid(4, 3, 2, 5)));
    ZMt3dData& transport = *model.GetMt3dData();
    EXPECT_EQ(transport.OutputTimeEnd, 5.0);
    EXPECT_EQ(transport.OutputTimeInterval, 0.5);
    // An end of 5.0 at an interval of 0.5 gives 10 times.
    EXPECT_EQ(transport.TIMPRS.size(), 10);
    EXPECT_EQ(transport.NPRS, 1);

    transport.TransportModel = ZMt3dData::MT3DUSGS;
    transport.speciesList[2]->isActive = true;
    transport.dsp->NOCROSS = true;
    transport.gcg->MXITER = 77;
    transport.Legacy99Storage = true;
    transport.TUNIT = "DAY";
    transport.LUNIT = "FT";
    transport.MUNIT = "LB";
    transport.observationCells = {{7, 8, 3}, {5, 10, 5}};
    transport.NPROBS = 3;
    // Period 0 is left without a transport length set here, to show below that it falls back to
    // its Length.
    model.grid().discretization->periods[1].TransportLength = 4.0;
    model.m_qsStorageKey = "1_" + model.m_id + "_XML";
    save(model);

    ZModflowData reopened(nullptr, model.m_qsStorageKey);
    const ZMt3dData& loaded = *reopened.GetMt3dData();
    EXPECT_EQ(loaded.TransportModel, ZMt3dData::MT3DUSGS);
    EXPECT_EQ(loaded.TIMPRS, transport.TIMPRS);
    // speciesList[2] was switched on above, beside the one species already active in the new
    // model.
    EXPECT_EQ(loaded.getActiveSpecies().size(), 2);
    EXPECT_TRUE(loaded.dsp->NOCROSS);
    EXPECT_EQ(loaded.gcg->MXITER, 77);
    EXPECT_TRUE(loaded.Legacy99Storage);
    EXPECT_EQ(QStringList({loaded.TUNIT, loaded.LUNIT, loaded.MUNIT}), QStringList({"DAY", "FT", "LB"}));
    EXPECT_EQ(loaded.observationCells, transport.observationCells);
    EXPECT_EQ(loaded.NPROBS, 3);
    EXPECT_EQ(reopened.grid().discretization->periods.at(1).transportPeriodLength(), 4.0);
    EXPECT_EQ(reopened.grid().discretization->periods.at(0).transportPeriodLength(), reopened.grid().discretization->periods.at(0).Length);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

}  // namespace
