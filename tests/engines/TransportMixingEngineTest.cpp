// MT3D-USGS on the mixing and reaction files the program writes, after MODFLOW-2005 on its flow
// files: a column of 21 cells 10 wide with heads fixed at both ends (a pore velocity of 2) whose
// inlet brings concentration 1, a first-order decay without flow, and a well injecting solute.
// Beside each run stands the check of the files written for it, which needs no engine.
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "engines/Mt3dOutputs.h"
#include "engines/TransportRunFiles.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace {

// The fixed heads 10 and 0 sit at the centres of the end cells, 20 spacings of 10 apart. The
// gradient is 10 / 200 = 0.05 and the pore velocity 10 * 0.05 / 0.25 = 2, so changing this number
// also changes the velocity the front test counts on.
constexpr int kCells = 21;

// makeColumn() comes first in each test, as it creates the model the other helpers work on. The
// set and add helpers then change its data, and writeFiles() comes last, since changes made after
// it do not reach the files.
class TransportMixingEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // One confined layer of kCells cells 10 wide and 10 thick, K 10, porosity 0.25, one period of
    // `days`. With flow the first and last cells hold heads 10 and 0; without, no cell is fixed
    // and the period is transient.
    bool makeColumn(const QString& id, bool flowing, double days)
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = id;
        model->setProjectFolder(folder.path());
        const bool made = model->InitializeNewModel([=](ZModflowDiscretization& dis) {
            dis.NCOL = kCells;
            dis.NROW = 1;
            dis.NLAY = 1;
            dis.NPER = 1;
            // This is the width of all columns together, 210, which gives each cell its 10.
            dis.newTotalWidthOfColumns = 10.0 * kCells;
            dis.newTotalWidthOfRows = 10.0;
            dis.newTotalThickness = 10.0;
            dis.newTopElevation = 10.0;
            dis.newSimulationLength = days;
            return true;
        });
        if (!made)
            return false;
        // A confined layer keeps its full thickness of 10 whatever the head. The heads fall to 0,
        // so a water-table layer would thin towards the outlet and the velocity would not be
        // uniform.
        model->grid().discretization->layers[0].LAYTYP = 0;
        // Without a fixed head a steady flow solution would have no unique level, so the column
        // without flow is transient. Its uniform starting head of 5 leaves no gradient to move
        // water.
        model->grid().discretization->periods[0].isSteady = flowing;
        QList<double> ibound = filled(kCells, 1.0), heads = filled(kCells, 5.0);
        if (flowing) {
            // A negative IBOUND value makes a cell a constant-head cell that keeps its starting
            // head.
            ibound[0] = ibound[kCells - 1] = -1;
            heads[0] = 10.0;
            heads[kCells - 1] = 0.0;
        }
        model->writeStoredReals("MDT_IBOUND", 0, -1, -1, ibound);
        model->writeStoredReals("MDT_StartingHead", 0, -1, -1, heads);
        model->writeStoredReals("MDT_HK", 0, -1, -1, filled(kCells, 10.0));
        model->CreateRequiredPackages();
        transport = model->GetMt3dData();
        transport->TransportModel = ZMt3dData::MT3DUSGS;
        setActiveSpecies(*transport, {"C"});
        transport->NPRS = 1;
        // Half time and end: 50 and 100 for a period of 100 days. The front test looks for the
        // record at 50.
        transport->TIMPRS = {days / 2, days};
        model->writeStoredReals("MDT_ICBOUND", 0, -1, -1, filled(kCells, 1.0));
        model->writeStoredReals("MDT_Porosity", 0, -1, -1, filled(kCells, 0.25));
        model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, filled(kCells, 0.0));
        model->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, filled(kCells, 0.0));
        model->writeStoredReals("MDT_MT3DDSP_DMCOEF", 0, -1, 0, filled(kCells, 0.0));
        // With dispersivity and diffusion at zero, only the numerical scheme can smear the front;
        // TVD keeps it narrow enough to locate.
        transport->adv->MIXELM = Mt3dADVPackage::TVD;
        return true;
    }

    QString runFolder() const { return model->GetModelFolder(true); }

    // Writes the flow files and the given transport packages' files with their name file.
    bool writeFiles(const QList<Mt3dPackage*>& extra)
    {
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        if (!model->BuildInputFiles())
            return false;
        // These four go into every run; a test passes the mixing and reaction packages itself when
        // it needs them.
        QList<Mt3dPackage*> packages = {transport->btn, transport->adv, transport->dsp, transport->gcg};
        return writeTransportRunFiles(runFolder(), packages + extra);
    }

    QString written(const QString& name) const { return QString::fromLatin1(readWholeFile(runFolder() + "/" + name)); }

    // The inlet brings concentration 1 through the mixing package's constant-head option.
    void setInletConcentration()
    {
        transport->ssm->ConstantHead = true;
        QList<double> inlet = filled(kCells, 0.0);
        // Only the inlet gets a concentration. The outlet keeps 0 but is still a fixed-head cell,
        // so it appears in the mixing file as well.
        inlet[0] = 1.0;
        model->writeStoredReals("MDT_MT3DSSM_CONSTANT_HEAD", 0, 0, 0, inlet);
        transport->ssm->SetBasicSettingsXML();
    }

    // First-order decay of the dissolved phase at 0.1 per day, with small transport steps.
    void setDecay()
    {
        // Replaces the zero concentrations that makeColumn() stored, so the order of the two calls
        // matters.
        model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, filled(kCells, 1.0));
        model->writeStoredReals("MDT_MT3DRCT_RC11", 0, -1, 0, filled(kCells, 0.1));
        transport->rct->Ireact = 1;
        transport->rct->SetBasicSettingsXML();
        StressPeriod& period = model->grid().discretization->periods[0];
        // Steps of 0.01 make 1000 over the 10 days, far below the limit of 100000. Each removes
        // about 0.1 * 0.01 = 0.001 of the mass, and 0.999 to the power 1000 is 0.3677 against the
        // exact 0.3679, well inside the test's tolerance of 1e-3.
        period.TransportStepSize = 0.01;
        period.MaxNumberOfTransportSteps = 100000;
    }

    void addInjectingWell()
    {
        auto* wel = new ZModflowWELPackage(model->packageParts(), nullptr);  // owned by the model
        // Indices count from 0 here and from 1 in the files: column 10, the middle of the 21
        // cells, is written as 11.
        ZModflowWELCell well(0, 0, 10, 1.0, 0.0);
        // Every species starts without a value, so only the first one carries a concentration.
        well.conc = QVector<double>(ModflowCell::MaximumSpecies, ModflowCell::NoValue).toList();
        well.conc[0] = 2.0;
        wel->SaveCells(0, {well}, true);
        wel->Active = true;
    }

    // Declared before the model and therefore destroyed after it.
    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
    // Points into `model`, and is null until makeColumn() has run.
    ZMt3dData* transport = nullptr;
};

// Where the concentration falls through 0.5 between cell centres (5, 15, ...); -1 when it does not.
double frontPosition(const QVector<float>& values)
{
    // Finds the first fall through 0.5 and interpolates linearly. With 0.8 in cell 10 (centre 105)
    // and 0.3 in cell 11, i is 11 and the result is 5 + 100 + 10 * 0.3 / 0.5 = 111. The condition
    // makes the divisor greater than zero.
    for (int i = 1; i < values.size(); ++i)
        if (values.at(i - 1) >= 0.5f && values.at(i) < 0.5f)
            return 5.0 + 10.0 * (i - 1) + 10.0 * (values.at(i - 1) - 0.5) / (values.at(i - 1) - values.at(i));
    return -1.0;
}

TEST_F(TransportMixingEngineTest, InletFilesCarryTheConstantHeadSources)
{
    ASSERT_TRUE(makeColumn("inletfiles", true, 100.0));
    setInletConcentration();
    ASSERT_TRUE(writeFiles({transport->ssm}));
    const QStringList ssm = written("mt3d.ssm").split("\r\n");
    // value() gives an empty string past the end of the list, so a file that is too short fails
    // the comparison instead of stopping the test program.
    EXPECT_EQ(ssm.value(1), "         2         0") << "two fixed-head cells, 1.2 times";
    EXPECT_EQ(ssm.value(2), "         2");
    EXPECT_EQ(ssm.value(3), "         1         1         1         1         1 1");
    // The outlet, column 21, is listed with concentration 0.
    EXPECT_EQ(ssm.value(4), "         1         1        21         0         1 0");
    EXPECT_TRUE(written("mt3d.nam").contains(ModflowFileModel::NameFileLine("SSM", 4, "mt3d.ssm")));
}

TEST_F(TransportMixingEngineTest, InletFrontTravelsAtThePoreVelocity)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    ASSERT_TRUE(makeColumn("inlet", true, 100.0));
    setInletConcentration();
    ASSERT_TRUE(writeFiles({transport->ssm}));
    ASSERT_TRUE(runFlowThenTransport(runFolder()));
    // Without this flag the test would pass when no record lies at 50 days, because the loop would
    // check nothing.
    bool checked = false;
    for (const ConcentrationRecord& record : concentrationRecords(runFolder() + "/MT3D001.UCN")) {
        if (std::fabs(record.time - 50.0f) > 1e-3f)
            continue;
        // Solute leaves the inlet cell at its downstream face, 10, and travels 2 * 50 = 100
        // further, hence 110. The tolerance is one cell width, and the -1 of a missing front falls
        // outside it.
        EXPECT_NEAR(frontPosition(record.values), 110.0, 10.0);
        checked = true;
    }
    EXPECT_TRUE(checked) << "a record at 50 days";
}

TEST_F(TransportMixingEngineTest, DecayFilesCarryTheRate)
{
    ASSERT_TRUE(makeColumn("decayfiles", false, 10.0));
    setDecay();
    ASSERT_TRUE(writeFiles({transport->rct, transport->ssm}));
    const QStringList rct = written("mt3d.rct").split("\r\n");
    EXPECT_EQ(rct.value(0), "         0         1         2         0         0");
    // All cells hold the same rate, so the array is written as a single constant: control number 0
    // followed by 0.1.
    EXPECT_EQ(rct.value(1), "         0       0.1                            -1  -- 5. RC1(NCOL, NROW) -- 1st-order reaction rate for the dissolved phase for Species 1, Layer 1");
    EXPECT_TRUE(rct.value(2).contains("-- 6. RC2(NCOL, NROW) -- 1st-order reaction rate for the sorbed phase."));
    // The step size and step limit from setDecay() have to reach the basic transport file side by
    // side.
    EXPECT_TRUE(written("mt3d.btn").contains("      0.01    100000"));
}

TEST_F(TransportMixingEngineTest, FirstOrderDecayWithoutFlow)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    ASSERT_TRUE(makeColumn("decay", false, 10.0));
    setDecay();
    ASSERT_TRUE(writeFiles({transport->rct, transport->ssm}));
    ASSERT_TRUE(runFlowThenTransport(runFolder()));
    const QList<ConcentrationRecord> records = concentrationRecords(runFolder() + "/MT3D001.UCN");
    ASSERT_FALSE(records.isEmpty());
    EXPECT_NEAR(records.last().time, 10.0, 1e-4);
    // A rate of 0.1 over 10 days leaves exp(-0.1 * 10) = exp(-1), about 0.368, of the initial 1 in
    // each cell.
    for (float value : records.last().values)
        EXPECT_NEAR(value, std::exp(-1.0), 1e-3);
}

TEST_F(TransportMixingEngineTest, WellFilesCarryItsConcentration)
{
    ASSERT_TRUE(makeColumn("wellfiles", true, 100.0));
    addInjectingWell();
    ASSERT_TRUE(writeFiles({transport->ssm}));
    const QStringList ssm = written("mt3d.ssm").split("\r\n");
    // The constant-head option is not set in this test, so the two fixed-head cells are not listed
    // and the well is the only source.
    EXPECT_EQ(ssm.value(2), "         1");
    EXPECT_EQ(ssm.value(3), "         1         1        11         2         2 2");
}

TEST_F(TransportMixingEngineTest, InjectedMassGrowsWithTime)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    ASSERT_TRUE(makeColumn("well", true, 100.0));
    addInjectingWell();
    ASSERT_TRUE(writeFiles({transport->ssm}));
    ASSERT_TRUE(runFlowThenTransport(runFolder()));
    const QList<CumulativeMass> wells = cumulativeMasses(runFolder() + "/mt3d.list", "WELLS");
    ASSERT_FALSE(wells.isEmpty()) << written("mt3d.list").right(3000).toStdString();
    for (const CumulativeMass& mass : wells) {
        // The tolerance below scales with the time and would shrink to nothing at 0.
        ASSERT_GT(mass.time, 0.0);
        // A rate of 1 at concentration 2 brings in 2 units of mass per day, 200 after 100 days,
        // where the tolerance is 0.02.
        EXPECT_NEAR(mass.in, 2.0 * mass.time, 1e-4 * 2.0 * mass.time) << "at " << mass.time;
    }
    // Shows that the budgets reach the end of the period and do not merely agree up to an early
    // stop.
    EXPECT_NEAR(wells.last().time, 100.0, 1e-3);
}

}  // namespace
