// MT3D-USGS reads the stream transport file we write: a strip whose heads are held at 10 at both
// ends drains into a stream of five reaches (stage 4) that enters with a headwater concentration
// C0. The aquifer water holds no solute, so at steady state each reach carries the headwater's
// mass in all the water it has gathered: C = C0 * inflow / flow out of the reach. MODFLOW-NWT
// writes the link file with the stream's flows first.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dSFTPackage.h"
#include "StripModel.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace {

constexpr int kStripColumns = 11;
constexpr double kHeadwaterFlow = 50.0;
constexpr double kHeadwaterConcentration = 10.0;

struct ReachObservation {
    double concentration = 0.0;
    double exchange = 0.0;  // stream-aquifer flow of the reach
};

// The last observation of each reach in MT3D-USGS's stream observation file: lines of time,
// reach number, concentration, stream-aquifer flow and aquifer concentration.
QMap<int, ReachObservation> lastObservations(const QString& path)
{
    QMap<int, ReachObservation> last;
    const QStringList lines = QString::fromLatin1(readWholeFile(path)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool numeric = fields.size() >= 4;
        for (int i = 0; numeric && i < 4; ++i)
            fields.at(i).toDouble(&numeric);
        if (numeric)
            last[fields.at(1).toInt()] = {fields.at(2).toDouble(), fields.at(3).toDouble()};
    }
    return last;
}

class StreamTransportEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

// The stream of the test: reaches in columns 2 to 6, all gaged, the first with the headwater
// boundary of the first species.
ZModflowSFR2Package* addStream(ZModflowData& model)
{
    auto* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    sfr->Active = true;
    for (int column = 2; column <= 6; ++column) {
        ZModflowSFR2Cell reach;
        reach.Column = column;
        reach.iseg = 1;
        reach.ireach = column - 1;
        reach.rchlen = 100.0;
        reach.strtop = 3.0;
        reach.slope = 0.001;
        reach.strthick = 1.0;
        reach.strhc1 = 0.01;
        reach.isObservationPoint = true;
        sfr->Reaches << reach;
    }
    ZModflowSFR2Segment segment;
    segment.nseg = 1;
    segment.flow = kHeadwaterFlow;
    segment.width1 = segment.width2 = 4.0;
    segment.depth1 = segment.depth2 = 1.0;
    sfr->m_PeriodData.segment_data = {segment};
    QList<double> conc = filled(100, 0.0);
    conc[0] = kHeadwaterConcentration;
    sfr->m_PeriodData.boundary_type.insert(sfr->Reaches.first().reach_id, 0);
    sfr->m_PeriodData.reach_conc.insert(sfr->Reaches.first().reach_id, conc);
    return sfr;
}

TEST_F(StreamTransportEngineTest, SteadyReachConcentrationsDiluteTheHeadwater)
{
    GV_SKIP_WITHOUT_ENGINE("mfnwt");
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    auto model = makeStripModel("sft", folder.path(), kStripColumns);
    ASSERT_TRUE(model);
    QList<double> ibound = filled(kStripColumns, 1.0), heads = filled(kStripColumns, 10.0);
    ibound[0] = ibound[kStripColumns - 1] = -1;
    ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound);
    ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_StartingHead", 0, -1, -1, heads);
    ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_HK", 0, -1, -1, filled(kStripColumns, 10.0));
    model->grid().discretization->periods[0].Length = 1000.0;
    model->grid().discretization->periods[0].isSteady = true;
    ZModflowSFR2Package* sfr = addStream(*model);
    ASSERT_TRUE(sfr->SaveData(0, -1, -1));
    // The link file carries the stream's flows only for a transport model that reads them.
    model->GetMt3dData()->TransportModel = ZMt3dData::MT3DUSGS;
    model->GetMt3dData()->sft->Active = true;
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles());
    ASSERT_TRUE(readWholeFile(model->GetModelFolder(false) + "/modflow.lmt").contains("PACKAGE_FLOWS      SFR"));
    const QString run = model->GetModelFolder(false);
    // MODFLOW-2005 1.12.01 ends with a memory fault when its link file is to carry the stream's
    // flows; MODFLOW-NWT runs the same files and writes them.
    const QVector<EngineRun> flow = runEngine("mfnwt", {{run, "modflow.nam"}});
    ASSERT_TRUE(flow.value(0).normalTermination()) << flow.value(0).output.right(2000).toStdString();

    ZMt3dData& transport = *model->GetMt3dData();
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    for (int i = 0; i < transport.speciesList.size(); ++i)
        transport.speciesList[i]->isActive = i == 0;
    transport.NPRS = 1;
    transport.TIMPRS = {1000.0};
    model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, filled(kStripColumns, 0.0));
    model->writeStoredReals("MDT_ICBOUND", 0, -1, -1, filled(kStripColumns, 1.0));
    model->writeStoredReals("MDT_Porosity", 0, -1, -1, filled(kStripColumns, 0.3));
    model->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, filled(kStripColumns, 0.0));
    model->writeStoredReals("MDT_MT3DDSP_DMCOEF", 0, -1, 0, filled(kStripColumns, 0.0));
    transport.sft->Active = true;
    transport.sft->wimp = 1.0;  // fully implicit: the one long step reaches the steady state
    transport.sft->SetBasicSettingsXML();
    QString nameFile = ModflowFileModel::NameFileLine("LIST", 16, "mt3d.list") +
                       ModflowFileModel::NameFileLine("FTL", 10, "modflow.linkmt3d") +
                       ModflowFileModel::NameFileLine("SSM", 4, "mt3d.ssm");
    // The sink and source file: no point sources beyond the constant heads and the stream.
    ASSERT_TRUE(writeWholeFile(run + "/mt3d.ssm", " F F F F F F\r\n        20\r\n         0\r\n"));
    for (Mt3dPackage* package : QList<Mt3dPackage*>{transport.btn, transport.adv, transport.dsp, transport.gcg, transport.sft}) {
        package->setRebuildWanted(true);
        EXPECT_EQ(package->WriteInputFile(nullptr, run + "/"), 1) << package->m_qsDescription.toStdString();
        nameFile += package->GetNameFileEntry();
    }
    ASSERT_TRUE(nameFile.contains("mt3d.sft.obs"));
    ASSERT_TRUE(writeWholeFile(run + "/mt3d.nam", nameFile.toLatin1()));
    const EngineRun result = runEngine("mt3dusgs", {{run, "mt3d.nam"}}).value(0);
    ASSERT_TRUE(result.started && result.exitCode == 0 && result.output.contains("Program completed"))
        << result.output.right(2000).toStdString() << readWholeFile(run + "/mt3d.list").right(3000).toStdString();

    const QMap<int, ReachObservation> observed = lastObservations(run + "/mt3d.sft.obs");
    ASSERT_EQ(observed.size(), 5) << readWholeFile(run + "/mt3d.sft.obs").left(2000).toStdString();
    // The flow out of each reach is the headwater's plus what the reaches so far gathered.
    double flowOut = kHeadwaterFlow;
    double gathered = 0.0;
    for (int reach = 1; reach <= 5; ++reach) {
        const ReachObservation& o = observed.value(reach);
        flowOut += std::fabs(o.exchange);
        gathered += std::fabs(o.exchange);
        EXPECT_NEAR(o.concentration, kHeadwaterConcentration * kHeadwaterFlow / flowOut, 1e-3 * kHeadwaterConcentration)
            << "reach " << reach;
    }
    EXPECT_GT(gathered, 0.2 * kHeadwaterFlow) << "the aquifer's water dilutes the stream noticeably";
}

// Beside the engine run: the stream transport file of that stream reads back into the package.
TEST_F(StreamTransportEngineTest, TheStreamFileReadsBackWithoutTheEngine)
{
    auto model = makeStripModel("sft_file", folder.path(), kStripColumns);
    ASSERT_TRUE(model);
    ZModflowSFR2Package* sfr = addStream(*model);
    ASSERT_TRUE(sfr->SaveData(0, -1, -1));
    ZMt3dData& transport = *model->GetMt3dData();
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    for (int i = 0; i < transport.speciesList.size(); ++i)
        transport.speciesList[i]->isActive = i == 0;
    transport.sft->Active = true;
    transport.sft->SetBasicSettingsXML();
    const QString run = model->GetModelFolder(true);
    transport.sft->setRebuildWanted(true);
    ASSERT_EQ(transport.sft->WriteInputFile(nullptr, run + "/"), 1);
    const QString written = QString::fromLatin1(readWholeFile(run + "/mt3d.sft"));
    EXPECT_TRUE(written.contains("         1 -- 7. ITMP for Period 1\r\n1 0 10  -- 8.")) << written.toStdString();
    EXPECT_TRUE(written.contains("         5  -- 5. NOBSSF\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"));

    ZSFR2PeriodData emptied = sfr->m_PeriodData;
    emptied.boundary_type.clear();
    emptied.reach_conc.clear();
    ASSERT_TRUE(sfr->SavePeriodData(0, emptied, true));
    ASSERT_TRUE(transport.sft->ImportFromMt3dFile(nullptr, run + "/mt3d.sft"));
    bool found = false;
    const ZSFR2PeriodData read = sfr->ReadPeriodData(0, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(read.boundary_type.value(sfr->Reaches.first().reach_id, -1), 0);
    EXPECT_EQ(read.reach_conc.value(sfr->Reaches.first().reach_id).value(0), kHeadwaterConcentration);
}

}  // namespace
