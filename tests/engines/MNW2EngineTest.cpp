// The real engine reads the multi-node well files we write: in a three-layer block whose border
// holds fixed heads, a well screened over layers 1 and 2 and a well given by its node pump at
// their desired rates (small enough for the block's transmissivity that no well runs dry), so
// the MNW2 budget of each period is the sum of the rates, and the MNWI total-flow file lists the
// wells. With a transport model the "By Node" well's injection of the second period brings its
// concentration into the aquifer through the mixing package's multi-node well source. An engine
// file of wells that its periods' lists leave out (mnw1's model with multi-node wells 2) imports,
// is written by us, and runs to the heads of the file itself.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/mnw2/MNW2FromMnw1.h"
#include "SubstitutionRuns.h"
#include "engines/Mt3dOutputs.h"
#include "engines/TransportRunFiles.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/mnwi/ZModflowMNWIPackage.h"
#include "support/EngineRun.h"
#include "support/TransportSpecies.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dSSMPackage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <cmath>
#include <memory>

using namespace testsupport;

namespace {

constexpr int kBlockColumns = 5;
constexpr int kBlockRows = 5;
constexpr int kBlockLayers = 3;
constexpr double kInjectedConcentration = 5.0;

class MNW2EngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Layers of 10 m below elevation 10, confined, heads fixed at 10 on the border.
    std::unique_ptr<ZModflowData> makeModel()
    {
        auto model = std::make_unique<ZModflowData>();
        model->m_id = "mnw2block";
        model->setProjectFolder(folder.path());
        if (!model->InitializeNewModel(uniformGrid(kBlockColumns, kBlockRows, kBlockLayers, 2)))
            return nullptr;
        QList<double> ibound;
        for (int row = 0; row < kBlockRows; ++row)
            for (int column = 0; column < kBlockColumns; ++column)
                ibound << (row == 0 || column == 0 || row == kBlockRows - 1 || column == kBlockColumns - 1 ? -1.0 : 1.0);
        for (int layer = 0; layer < kBlockLayers; ++layer) {
            model->grid().discretization->layers[layer].LAYTYP = 0;
            ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", layer, -1, -1, ibound);
            ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_StartingHead", layer, -1, -1,
                                            QVector<double>(kBlockColumns * kBlockRows, 10.0).toList());
        }
        model->CreateRequiredPackages();
        return model;
    }

    static MNW2Pumping rate(int period, double qdes)
    {
        MNW2Pumping pumping;
        pumping.Period = period;
        pumping.QDes = qdes;
        return pumping;
    }

    // The screened well (layers 1 and 2 at row 3, column 3) and the well of one node in layer 3.
    static QList<MNW2Well> wells()
    {
        MNW2Well screened;
        screened.WellID = "Screened";
        screened.NodeType = MNW2Well::ScreenInterval;
        screened.LossType = MNW2Well::Thiem;
        MNW2Node screen;
        screen.Row = screen.Column = 2;
        screen.Ztop = 5.0;
        screen.Zbotm = -5.0;
        screen.Rw = 0.1;
        screened.Nodes = {screen};
        screened.Pumping = {rate(0, -1e-3), rate(1, -2e-3)};
        MNW2Well byNode;
        byNode.WellID = "ByNode";
        byNode.NodeType = MNW2Well::ByNode;
        byNode.LossType = MNW2Well::Thiem;
        MNW2Node node;
        node.Layer = 2;
        node.Row = 1;
        node.Column = 3;
        node.Order = 1;
        node.Rw = 0.1;
        byNode.Nodes = {node};
        byNode.Pumping = {rate(0, -5e-4), rate(1, 3e-4)};
        return {screened, byNode};
    }

    // The model's input files with the wells (the injection carrying `concentration` of the
    // first species); null when they could not be built.
    ZModflowMNW2Package* buildWithWells(ZModflowData& model, double concentration = 0.0)
    {
        auto* mnw2 = new ZModflowMNW2Package(model.packageParts());  // owned by the model
        mnw2->Active = true;
        mnw2->mnwi()->Active = true;
        mnw2->wells = wells();
        mnw2->wells[1].Pumping[1].Conc[0] = concentration;
        if (!mnw2->SaveData(-1, -1, -1))
            return nullptr;
        for (ZModflowPackage* package : model.packageSet().packages)
            package->setRebuildWanted(true);
        return model.BuildInputFiles() ? mnw2 : nullptr;
    }

    // One species at rest at 0 in the whole block (porosity 0.3, no dispersion), moved by TVD;
    // the "By Node" well's injection carries kInjectedConcentration. The flow and transport files
    // are written; null when they could not be.
    ZMt3dData* buildWithTransport(ZModflowData& model)
    {
        ZMt3dData* transport = model.GetMt3dData();
        transport->TransportModel = ZMt3dData::MT3DUSGS;
        setActiveSpecies(*transport, {"C"});
        transport->NPRS = 1;
        transport->TIMPRS = {model.grid().discretization->GetSimulationLength()};
        const QList<double> ones = QVector<double>(kBlockColumns * kBlockRows, 1.0).toList();
        const QList<double> zeros = QVector<double>(kBlockColumns * kBlockRows, 0.0).toList();
        for (int layer = 0; layer < kBlockLayers; ++layer) {
            model.writeStoredReals("MDT_ICBOUND", layer, -1, -1, ones);
            model.writeStoredReals("MDT_Porosity", layer, -1, -1, QVector<double>(ones.size(), 0.3).toList());
            model.writeStoredReals("MDT_MT3DSCONC", layer, -1, 0, zeros);
            model.writeStoredReals("MDT_MT3DDSP_AL", layer, -1, -1, zeros);
            model.writeStoredReals("MDT_MT3DDSP_DMCOEF", layer, -1, 0, zeros);
        }
        transport->adv->MIXELM = Mt3dADVPackage::TVD;
        if (!buildWithWells(model, kInjectedConcentration))
            return nullptr;
        const QList<Mt3dPackage*> packages = {transport->btn, transport->adv, transport->dsp, transport->gcg,
                                              transport->ssm};
        return writeTransportRunFiles(model.GetModelFolder(false), packages) ? transport : nullptr;
    }

    BasicPackageClasses classes;
};

TEST_F(MNW2EngineTest, OurFileReadBackGivesTheWellsWeWrote)
{
    auto model = makeModel();
    ASSERT_TRUE(model);
    ZModflowMNW2Package* mnw2 = buildWithWells(*model);
    ASSERT_TRUE(mnw2);
    const QDir built(model->GetModelFolder(false));
    ASSERT_TRUE(QFile::exists(built.filePath("modflow.mnwi")));
    const QMap<QString, QStringList> names = nameFileEntries(built.filePath("modflow.nam"));
    EXPECT_EQ(names.value("MNW2"), QStringList{"modflow.mnw2"});
    EXPECT_EQ(names.value("MNWI"), QStringList{"modflow.mnwi"});

    QString log;
    QTextStream out(&log);
    ASSERT_TRUE(mnw2->ImportModflowFile(out, built.filePath("modflow.mnw2"), 1, false)) << log.toStdString();
    mnw2->LoadData(0, -1, -1, true, false);
    const QList<MNW2Well> expected = wells();
    ASSERT_EQ(mnw2->wells.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const MNW2Well& read = mnw2->wells.at(i);
        EXPECT_EQ(read.WellID, expected.at(i).WellID.toUpper());
        EXPECT_EQ(read.NodeType, expected.at(i).NodeType);
        ASSERT_EQ(read.Nodes.size(), 1);
        EXPECT_EQ(read.Nodes.at(0).Layer, expected.at(i).NodeType == MNW2Well::ByNode ? 2 : 0);
        EXPECT_EQ(read.Nodes.at(0).Row, expected.at(i).Nodes.at(0).Row);
        EXPECT_EQ(read.Nodes.at(0).Rw, 0.1);
        ASSERT_EQ(read.Pumping.size(), 2);
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(read.Pumping.at(p).QDes, expected.at(i).Pumping.at(p).QDes);
    }
}

TEST_F(MNW2EngineTest, EachPeriodsBudgetIsTheSumOfTheDesiredRates)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    auto model = makeModel();
    ASSERT_TRUE(model);
    ASSERT_TRUE(buildWithWells(*model));
    const QDir built(model->GetModelFolder(false));
    const QVector<EngineRun> runs = runEngine("mf2005", {{built.path(), "modflow.nam"}});
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs.at(0).normalTermination()) << runs.at(0).output.toStdString();

    const QString listing = built.filePath(nameFileEntries(built.filePath("modflow.nam")).value("LIST").value(0));
    const double expectedOut[] = {1.5e-3, 2e-3};
    const double expectedIn[] = {0.0, 3e-4};
    int checked = 0;
    for (const BudgetEntry& entry : listingBudgets(listing)) {
        if (!entry.label.contains("| RATES") || !entry.label.contains("MNW2"))
            continue;
        const int period = entry.label.contains("period 2") ? 1 : 0;
        const double expected = entry.label.contains("RATES IN") ? expectedIn[period] : expectedOut[period];
        EXPECT_NEAR(entry.value, expected, 1e-4 * expected + 1e-12) << entry.label.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 4) << listing.toStdString();

    QFile qsum(built.filePath("modflow_mnwi_qsum.txt"));
    ASSERT_TRUE(qsum.open(QIODevice::ReadOnly));
    const QByteArray summary = qsum.readAll();
    EXPECT_TRUE(summary.contains("SCREENED")) << summary.toStdString();
}

TEST_F(MNW2EngineTest, TheMixingFileCarriesTheInjectionAtItsPumpCell)
{
    auto model = makeModel();
    ASSERT_TRUE(model);
    ZMt3dData* transport = buildWithTransport(*model);
    ASSERT_TRUE(transport);
    const QStringList ssm =
        QString::fromLatin1(readWholeFile(model->GetModelFolder(false) + "/mt3d.ssm")).split("\r\n");
    // Room for the 48 fixed-head cells, the node and the two screened layers, and a fifth more;
    // no injection in the first period, the "By Node" well's in the second.
    EXPECT_EQ(ssm.value(1), "        61         0");
    EXPECT_EQ(ssm.value(2), "         0");
    EXPECT_EQ(ssm.value(3), "         1");
    EXPECT_EQ(ssm.value(4), "         3         2         4         5        27 5");

    // Read back into wells that have forgotten it, the line gives the injection its concentration.
    auto* mnw2 = static_cast<ZModflowMNW2Package*>(model->packageSet().typedPackage(PackageKind::MNW2));
    mnw2->LoadData(0, -1, -1, true, false);
    mnw2->wells[1].Pumping[1].Conc[0] = 0.0;
    ASSERT_TRUE(mnw2->SaveData(-1, -1, -1));
    QString log;
    QTextStream out(&log);
    ASSERT_TRUE(transport->ssm->ImportFromMt3dFile(&out, model->GetModelFolder(false) + "/mt3d.ssm"))
        << log.toStdString();
    mnw2->LoadData(0, -1, -1, true, false);
    const MNW2Well& byNode = mnw2->wells.at(1);
    ASSERT_EQ(byNode.Pumping.size(), 2);
    EXPECT_EQ(byNode.Pumping.at(0).Conc.value(0), 0.0);
    EXPECT_EQ(byNode.Pumping.at(1).Conc.value(0), kInjectedConcentration);
    EXPECT_EQ(mnw2->wells.at(0).Pumping.at(1).Conc.value(0), 0.0);
}

TEST_F(MNW2EngineTest, TheInjectedConcentrationReachesTheAquifer)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    auto model = makeModel();
    ASSERT_TRUE(model);
    ASSERT_TRUE(buildWithTransport(*model));
    const QString run = model->GetModelFolder(false);
    ASSERT_TRUE(runFlowThenTransport(run));
    const QString listing = QString::fromLatin1(readWholeFile(run + "/mt3d.list"));

    // Nothing enters while both wells extract; then the second day's injection brings its mass.
    const QList<CumulativeMass> masses = cumulativeMasses(run + "/mt3d.list", "MULTI-NODE WELL");
    ASSERT_GE(masses.size(), 2) << listing.right(3000).toStdString();
    EXPECT_EQ(masses.first().in, 0.0);
    const double injected = 3e-4 * kInjectedConcentration * 1.0;  // the second period lasts a day
    EXPECT_NEAR(masses.last().in, injected, 1e-4 * injected);
    // The block's flow is too slow to carry it away: it stays in the pump cell (layer 3, row 2,
    // column 4), spread over the cell's pore volume.
    const QList<ConcentrationRecord> records = concentrationRecords(run + "/MT3D001.UCN");
    ASSERT_GE(records.size(), kBlockLayers);
    const int pumpCell = 2 * kBlockColumns * kBlockRows + 1 * kBlockColumns + 3;
    const double expected = injected / (100.0 * 100.0 * 10.0 * 0.3);
    double elsewhere = 0.0;
    for (int layer = 0; layer < kBlockLayers; ++layer) {
        const QVector<float>& values = records.at(records.size() - kBlockLayers + layer).values;
        for (int i = 0; i < values.size(); ++i) {
            if (layer * kBlockColumns * kBlockRows + i == pumpCell)
                EXPECT_NEAR(values.at(i), expected, 1e-2 * expected);
            else
                elsewhere += values.at(i);
        }
    }
    EXPECT_LT(elsewhere, 1e-2 * expected);
}

// mnw1's model with its wells as MNW2 wells, the copies `original` (the file as given) and
// `ours` (where our file takes its place), outputs removed.
class MNW2FileEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    bool makeCopy(const QString& copy)
    {
        if (!copyFixtureFolder("mf2005/mnw1", copy))
            return false;
        const QString nameFile = nameFileIn(copy);
        SubstitutionRuns::removeOutputs(copy, QFileInfo(nameFile).fileName());
        return writeWholeFile(copy + "/mnw1.mnw", mnw2frommnw1::file()) &&
               writeWholeFile(nameFile, mnw2frommnw1::mnw1EntryAsMnw2(readWholeFile(nameFile)));
    }

    // The same wells observed through the MNWI file given (Mnw2FromMnw1.h).
    bool makeObservedCopy(const QString& copy, const QByteArray& mnwi)
    {
        if (!copyFixtureFolder("mf2005/mnw1", copy))
            return false;
        const QString nameFile = nameFileIn(copy);
        SubstitutionRuns::removeOutputs(copy, QFileInfo(nameFile).fileName());
        return writeWholeFile(copy + "/mnw1.mnw", mnw2frommnw1::fileWithItsOwnOutputs()) &&
               writeWholeFile(copy + "/mnw1.mnwi", mnwi) &&
               writeWholeFile(nameFile, mnw2frommnw1::withObservedWells(readWholeFile(nameFile)));
    }

    BasicPackageClasses classes;
};

// What the import refuses of an MNWI file stops the engine too: a well the MNW2 file lacks,
// more observation wells than wells, a negative MNWOBS, a flag that is no whole number, a
// negative unit, a file that ends inside item 3, an output on the unit of a file the engine
// reads. The refusal names the MNWI file's line.
TEST_F(MNW2FileEngineTest, TheEngineStopsOnTheMnwiFilesTheImportRefuses)
{
    struct Case {
        const char* what;
        QByteArray mnwi;
        const char* refusal;
    };
    const QByteArray text = mnw2frommnw1::mnwiFile();
    const Case cases[] = {
        {"a well the MNW2 file lacks", QByteArray(text).replace("WELL-C 46", "WELL-D 46"),
         "mnw1.mnwi, line 5: the MNW2 file has no well WELL-D"},
        {"more observation wells than wells", QByteArray(text).replace("3                     2.", "4"),
         "mnw1.mnwi, line 2: MNWOBS is 4, more than the 3 wells"},
        {"a negative MNWOBS", QByteArray(text).replace("3                     2.", "-1"),
         "mnw1.mnwi, line 2: MNWOBS is -1"},
        {"a flag that is no whole number", QByteArray(text).replace("0 81 82", "0 81.0 82"),
         "mnw1.mnwi, line 1: \"81.0\" is not a whole number"},
        {"a negative unit", QByteArray(text).replace("WELL-C 46", "WELL-C -46"),
         "mnw1.mnwi, line 5: the unit of observation well WELL-C is -46"},
        {"a file that ends inside item 3", QByteArray(text).replace("WELL-C 46 0 0\n", "WELL-C 46\n"),
         "mnw1.mnwi, line 5: the file ends before QNDflag QBHflag"},
        // The engine writes the flow sums and the observations as text at every step.
        {"the flow sums on the solver file's unit", QByteArray(text).replace("0 81 82", "0 74 82"),
         "mnw1.mnwi, line 1: QSUMflag is 74, the unit of the PCG file mnw1.pcg, which the engine cannot write the "
         "wells' flow sums into; it stops on writing them there"},
        {"an observation well on the solver file's unit", QByteArray(text).replace("WELL-C 46", "WELL-C 74"),
         "mnw1.mnwi, line 5: the UNIT of observation well WELL-C is 74, the unit of the PCG file mnw1.pcg, which the "
         "engine cannot write the well's observations into; it stops on writing them there"},
    };
    QVector<QPair<QString, QString>> runs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = QString::number(&c - cases);
        const QString copy = folder.filePath("refused_" + id);
        ASSERT_TRUE(makeObservedCopy(copy, c.mnwi));
        ZModflowData model;
        model.m_id = "refused_" + id;
        model.setProjectFolder(folder.path());
        model.OpenImportLog(model.GetModelFolder(true));
        EXPECT_FALSE(model.ImportBasicFiles(nameFileIn(copy), model.importLog()) &&
                     model.ImportPackageFiles(model.importLog()));
        model.CloseImportLog();
        EXPECT_TRUE(model.importFailure().contains(c.refusal)) << model.importFailure().toStdString();
        runs.append({copy, QFileInfo(nameFileIn(copy)).fileName()});
    }
    if (mf2005Path().isEmpty())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    const QVector<EngineRun> results = runMf2005(runs);
    ASSERT_EQ(results.size(), int(std::size(cases)));
    for (int i = 0; i < results.size(); ++i)
        EXPECT_FALSE(results.at(i).normalTermination()) << cases[i].what << "\n" << results.at(i).output.right(600).toStdString();
    // The file undamaged runs.
    const QString whole = folder.filePath("whole");
    ASSERT_TRUE(makeObservedCopy(whole, text));
    const QVector<EngineRun> run = runMf2005({{whole, QFileInfo(nameFileIn(whole)).fileName()}});
    ASSERT_EQ(run.size(), 1);
    EXPECT_TRUE(run.at(0).normalTermination()) << run.at(0).output.right(600).toStdString();
    EXPECT_TRUE(QFileInfo(whole + "/mnw1.wab").size() > 0 && QFileInfo(whole + "/mnw1.wc").size() > 0);
}

TEST_F(MNW2FileEngineTest, WellsLeftOutOfAPeriodStayOutOfItAndTheHeadsAreTheFilesOwn)
{
    const QString original = folder.filePath("original");
    const QString ours = folder.filePath("ours");
    ASSERT_TRUE(makeCopy(original) && makeCopy(ours));
    auto model = importFixtureModel(nameFileIn(original), "mnw2_of_mnw1", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* mnw2 = model->packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2);
    ASSERT_NE(mnw2, nullptr);
    mnw2->LoadData(0, -1, -1, true, false);
    ASSERT_EQ(mnw2->wells.size(), 3);
    // Per period 1 to 5 whether each well is in the list, as the engine reads the file.
    const QStringList expected = {"WELL-A 11101", "WELL-B 10011", "WELL-C 11111"};
    for (int i = 0; i < 3; ++i) {
        const MNW2Well& well = mnw2->wells.at(i);
        QString listed;
        for (int period = 0; period < 5; ++period) {
            bool found = false;
            listed += well.GetPumping(period, found).ReservedInt && found ? '1' : '0';
        }
        EXPECT_EQ(well.WellID + ' ' + listed, expected.at(i));
    }

    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *mnw2, "mnw2", ours));
    const QStringList lines = QString::fromLatin1(readWholeFile(ours + "/mnw1.mnw")).split("\r\n");
    EXPECT_EQ(lines.filter("Data Itmp for period").join(QLatin1Char('|')).toStdString(),
              "3 --- 3. Data Itmp for period 1|2 --- 3. Data Itmp for period 2|2 --- 3. Data Itmp for period 3|"
              "2 --- 3. Data Itmp for period 4|3 --- 3. Data Itmp for period 5");

    if (mf2005Path().isEmpty())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    const QString nameFile = QFileInfo(nameFileIn(ours)).fileName();
    const QVector<EngineRun> runs = runMf2005({{original, nameFile}, {ours, nameFile}});
    ASSERT_EQ(runs.size(), 2);
    ASSERT_TRUE(runs.at(0).normalTermination()) << runs.at(0).output.right(2000).toStdString();
    ASSERT_TRUE(runs.at(1).normalTermination()) << runs.at(1).output.right(2000).toStdString();
    EXPECT_EQ(compareBinaryOutputs(original + "/mnw1.ufh", ours + "/mnw1.ufh").toStdString(), "");
    const QVector<BudgetEntry> budgets = listingBudgets(ours + "/mnw1.lst");
    EXPECT_EQ(compareBudgets(listingBudgets(original + "/mnw1.lst"), budgets).toStdString(), "");
    // Period 2 draws WELL-A's and WELL-C's rates, WELL-B standing idle.
    double in = -1, out = -1;
    for (const BudgetEntry& entry : budgets) {
        if (entry.label == "step 15 period 2 | RATES IN | MNW2")
            in = entry.value;
        if (entry.label == "step 15 period 2 | RATES OUT | MNW2")
            out = entry.value;
    }
    EXPECT_NEAR(out - in, 35000.0, 1.0) << in << " " << out;
}

}  // namespace
