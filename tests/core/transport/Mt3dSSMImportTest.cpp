// Import of sink/source mixing files: the areal records the flow model's name file announces,
// point sources into the boundary packages' cells, array sources, and the shared MT3D-USGS
// fixtures with their flow models.
#include "core/app/XEnum.h"
#include "core/model/ModelParts.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/Mt3dInputFile.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/transport/TransportTestProject.h"
#include "core/packages/sfr2/SFR2TestReaches.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/EngineRun.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "support/FixtureImportOutcome.h"

#include <gtest/gtest.h>

namespace {


// A constant MT3D array record.
QString constantArray(double value)
{
    return QStringLiteral("         0%1                            -1  c\n").arg(value, 10);
}

// A point-source line of a two-species model: KSS, ISS, JSS, CSS and ITYPE, then the values.
QString sourceLine(int k, int i, int j, int itype, const QString& values)
{
    return QStringLiteral("%1%2%3%4%5 %6\n").arg(k, 10).arg(i, 10).arg(j, 10).arg(0, 10).arg(itype, 10).arg(values);
}

class Mt3dSSMImportTest : public ::testing::Test, public TransportTestProject
{
protected:
    void SetUp() override
    {
        model = makeModel("ssmimport", 5, 4, 2, 2);
        transport = model->GetMt3dData();
        ssm = transport->ssm;
        testsupport::setActiveSpecies(*transport, {"A", "B"});
    }

    bool import(const QString& text, const QString& flowNameFile = QString())
    {
        logText.clear();
        return ssm->ImportFromMt3dFile(&log, fileWith("test.ssm", text), flowNameFile);
    }

    QList<double> stored(const QString& name, int layer, int period, int species) const
    {
        QList<double> values;
        model->readStoredReals(name, layer, period, species, values);
        return values;
    }

    QMap<int, StatusNote> periodStatus(int type) const
    {
        return ZMT3DMultiSpeciesData(model->packageParts(), nullptr, type, "a", QString(), -1e30, 1e30, QString(), true)
            .periodDataStatus();
    }

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
    ZMt3dData* transport = nullptr;
    Mt3dSSMPackage* ssm = nullptr;
    QString logText;
    QTextStream log{&logText};
    testsupport::RecordingInteraction interaction;
};

TEST_F(Mt3dSSMImportTest, ArealRecordsFollowTheFlowNameFile)
{
    fileWith("m.rch", "");
    fileWith("m.evt", "");
    const QString flowNameFile = fileWith("m.nam", "LIST 6 m.lst\nRCH 18 m.rch\nEVT 19 m.evt\n");
    const QString text = QStringLiteral(" F F F F F F\n        10         0\n") +
                         "         1\n" + constantArray(1.5) + constantArray(2.5) +  // INCRCH, CRCH
                         "         1\n" + constantArray(0.5) + constantArray(0.25) +  // INCEVT, CEVT
                         "         0\n" +                                              // NSS
                         "        -1\n" + "         1\n" + constantArray(4) + constantArray(5) + "         0\n";
    ssm->UZRCH = ssm->MassLoading = true;
    ASSERT_TRUE(import(text, flowNameFile)) << logText.toStdString();
    EXPECT_TRUE(ssm->Active);
    EXPECT_TRUE(ssm->RCH && ssm->EVT);
    EXPECT_FALSE(ssm->UZRCH || ssm->GWET || ssm->MassLoading) << "every import starts from cleared options";
    EXPECT_TRUE(logText.contains("....Read 3. INCRCH for Period 2\r\n"));
    EXPECT_FALSE(logText.contains("INCUZF"));
    EXPECT_TRUE(logText.contains("....Read 6. CEVT(NCOL,NROW) for Species 2, Period 2...[OK]\r\n")) << logText.toStdString();
    EXPECT_EQ(stored("MDT_MT3DSSM_RCH", -1, 0, 1), QVector<double>(20, 2.5).toList());
    EXPECT_EQ(stored("MDT_MT3DSSM_EVT", -1, 1, 0), QVector<double>(20, 4.0).toList());
    EXPECT_TRUE(stored("MDT_MT3DSSM_RCH", -1, 1, 0).isEmpty()) << "INCRCH -1 reads no array";
    const QMap<int, StatusNote> rch = periodStatus(XEnum::MDT_MT3DSSM_RCH);
    EXPECT_EQ(rch.value(0).ExistenceFlag, 1);
    EXPECT_EQ(rch.value(1).ExistenceFlag, 0);
    EXPECT_EQ(rch.value(1).UseFlag, 0);
    EXPECT_EQ(periodStatus(XEnum::MDT_MT3DSSM_EVT).value(1).UseFlag, 1);

    // A file that ends early fails, with the package left off.
    EXPECT_FALSE(import(QStringLiteral(" F\n        10\n         1\n") + constantArray(1.0), flowNameFile));
    EXPECT_FALSE(ssm->Active);
    EXPECT_TRUE(logText.contains("[Failed]")) << logText.toStdString();
}

TEST_F(Mt3dSSMImportTest, PointSourcesFillTheBoundaryCellsPeriodByPeriod)
{
    auto* wel = new ZModflowWELPackage(model->packageParts(), nullptr);  // owned by the model
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWELCell(0, 1, 2, 1.0, 0.0), ZModflowWELCell(0, 1, 2, 2.0, 0.0),
                                   ZModflowWELCell(1, 3, 3, 3.0, 0.0)},
                               true));
    const QString head = QStringLiteral(" F F F F F F\n        10         0\n");
    const QString text = head + "         5\n" + sourceLine(1, 2, 3, 2, "3 4") + sourceLine(1, 2, 3, 2, "5,6") +
                         sourceLine(2, 4, 4, 2, "1 2 3") + sourceLine(1, 1, 1, 3, "9 9") +
                         sourceLine(2, 3, 4, -1, "7 8") +
                         "         2\n" + sourceLine(1, 2, 3, 2, "9 10") + sourceLine(1, 2, 3, 2, "11 12");
    ASSERT_TRUE(import(text)) << logText.toStdString();

    bool found = false;
    const QVector<ZModflowWELCell> first = wel->LoadCells(0, found);
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first.at(0).conc.mid(0, 2), (QList<double>{3, 4})) << "the first line goes to the first well";
    EXPECT_EQ(first.at(1).conc.mid(0, 2), (QList<double>{5, 6}));
    EXPECT_EQ(first.at(2).conc.mid(0, 2), (QList<double>{1, 2})) << "the engine reads NCOMP values, not the third";
    const QVector<ZModflowWELCell> second = wel->LoadCells(1, found);
    ASSERT_EQ(second.size(), 3) << "period 2 takes period 1's wells as its own";
    EXPECT_EQ(second.at(0).conc.mid(0, 2), (QList<double>{9, 10})) << "each period starts with no well served";
    EXPECT_EQ(second.at(1).conc.mid(0, 2), (QList<double>{11, 12}));
    EXPECT_EQ(wel->LoadCells(0, found).at(0).conc.value(0), 3.0) << "period 1 keeps its own";

    EXPECT_TRUE(logText.contains("    Skipped invalid data type 3 for Period 1\r\n"));
    EXPECT_TRUE(ssm->SPECIFIED_CONC);
    EXPECT_FALSE(ssm->ConstantHead || ssm->MassLoading || ssm->LAK);
    QList<double> expected = QVector<double>(20, 0.0).toList();
    expected[3 + 2 * 5] = 8.0;
    EXPECT_EQ(stored("MDT_MT3DSSM_SPECIFIED_CONC", 1, 0, 1), expected);
    EXPECT_EQ(stored("MDT_MT3DSSM_SPECIFIED_CONC", 0, 0, 0), QVector<double>(20, 0.0).toList());
    EXPECT_EQ(periodStatus(XEnum::MDT_MT3DSSM_SPECIFIED_CONC).value(0).UseFlag, 1);
    EXPECT_TRUE(logText.contains("....Save data for Data Type -1, Species 2, Period 1, Layer 2...[OK]\r\n"));

    // What was imported is written again: the wells with their values and the specified cell.
    wel->Active = true;
    const QString written = writtenFile(*ssm);
    EXPECT_TRUE(written.contains("         1         2         3         3         2 3 4\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("         2         3         4         7        -1 7 8\r\n")) << written.toStdString();
}

// A negative NSS reuses the point sources of the period before, as the engine holds them: the
// period's cells and arrays get them, and the period is written so again (-1) while its sources
// are those of the period before; an edited one is written whole. A later list drops the
// sources of the list before, those kept in arrays too (the engine resets its constant
// concentrations).
TEST_F(Mt3dSSMImportTest, APeriodReusingThePointSourcesBeforeKeepsThemAndIsWrittenSo)
{
    model = makeModel("ssmreuse", 5, 4, 2, 3);
    transport = model->GetMt3dData();
    ssm = transport->ssm;
    testsupport::setActiveSpecies(*transport, {"A", "B"});
    auto* wel = new ZModflowWELPackage(model->packageParts(), nullptr);  // owned by the model
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWELCell(0, 1, 2, 1.0, 0.0)}, true));
    const QString head = QStringLiteral(" F F F F F F\n        10         0\n");
    const QString text = head + "         2\n" + sourceLine(1, 2, 3, 2, "3 4") + sourceLine(2, 3, 4, -1, "7 8") +
                         "        -1\n" + "         1\n" + sourceLine(1, 2, 3, 2, "5 6");
    ASSERT_TRUE(import(text)) << logText.toStdString();
    EXPECT_EQ(ssm->reusedSourcePeriods, QList<int>{1});
    EXPECT_TRUE(logText.contains("....The point sources of the period before are reused in Period 2\r\n"));
    bool found = false;
    EXPECT_EQ(wel->LoadCells(1, found).value(0).conc.mid(0, 2), (QList<double>{3, 4}));
    EXPECT_EQ(wel->LoadCells(2, found).value(0).conc.mid(0, 2), (QList<double>{5, 6}));
    QList<double> specified = QVector<double>(20, 0.0).toList();
    specified[3 + 2 * 5] = 8.0;
    EXPECT_EQ(stored("MDT_MT3DSSM_SPECIFIED_CONC", 1, 1, 1), specified) << "reused in period 2";
    EXPECT_EQ(stored("MDT_MT3DSSM_SPECIFIED_CONC", 1, 2, 1), QVector<double>(20, 0.0).toList())
        << "period 3 gives a list without it";
    EXPECT_EQ(periodStatus(XEnum::MDT_MT3DSSM_SPECIFIED_CONC).value(2).UseFlag, 1);

    wel->Active = true;
    const QString welLine = "         1         2         3         3         2 3 4\r\n";
    const QString specifiedLine = "         2         3         4         7        -1 7 8\r\n";
    QString written = writtenFile(*ssm);
    EXPECT_TRUE(written.contains("         2\r\n" + welLine + specifiedLine + "        -1\r\n         1\r\n"
                                 "         1         2         3         5         2 5 6\r\n"))
        << written.toStdString();

    // Read again, the written file gives the same; period 2's well changed is written whole.
    ssm->reusedSourcePeriods.clear();
    ASSERT_TRUE(import(written)) << logText.toStdString();
    EXPECT_EQ(writtenFile(*ssm), written);
    QVector<ZModflowWELCell> second = wel->LoadCells(1, found);
    second[0].conc[0] = 9.0;
    ASSERT_TRUE(wel->SaveCells(1, second, true));
    written = writtenFile(*ssm);
    EXPECT_TRUE(written.contains("         2\r\n         1         2         3         9         2 9 4\r\n" + specifiedLine))
        << written.toStdString();
}

// Record 2 as the engine reads it, (2I10) and MXSS alone again where ISSGOUT's field is no whole
// number: an ISSGOUT above 0 saves the linked groups' concentrations at every step, written again
// on the program's unit with the name file's DATA line for it.
TEST_F(Mt3dSSMImportTest, AnIssgoutAboveZeroSavesTheGroupConcentrationsToAFileOfTheNameFile)
{
    model = makeModel("ssmgroups", 5, 4, 2, 1);
    transport = model->GetMt3dData();
    ssm = transport->ssm;
    testsupport::setActiveSpecies(*transport, {"A"});
    const struct {
        const char* record;
        bool saved;
    } cases[] = {
        {"        10        45", true},
        {"        10         0", false},
        {"        10        -3", false},
        {"        10", false},
        {"        10  MXSS ISSGOUT", false},
        {"        10       4.5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(import(QStringLiteral(" F F F F F F\n%1\n         0\n").arg(c.record))) << logText.toStdString();
        EXPECT_EQ(ssm->saveGroupConcentrations, c.saved);
        const QString written = writtenFile(*ssm);
        EXPECT_EQ(written.section("\r\n", 1, 1).mid(10).toStdString(), c.saved ? "       526" : "         0");
        ssm->Active = true;
        ssm->SPECIFIED_CONC = true;  // a source, so that the name file lists the package
        EXPECT_EQ(ssm->GetNameFileEntry().contains(ModflowFileModel::NameFileLine("DATA", 526, "mt3d.ssg")), c.saved)
            << ssm->GetNameFileEntry().toStdString();
    }
}

// A constant concentration of 0 in every species (ITYPE -1) makes the cell a constant-concentration
// one at 0 from the period on: of the first period, the basic transport file's (ICBUND -1, starting
// at 0), which the engine holds alike; naming it again later changes nothing. A cell first made so
// in a later period the model has no place for.
TEST_F(Mt3dSSMImportTest, AConstantConcentrationOfZeroIsAConstantCellOfTheBasicTransportFile)
{
    model = makeModel("ssmzero", 5, 4, 2, 3);
    transport = model->GetMt3dData();
    ssm = transport->ssm;
    testsupport::setActiveSpecies(*transport, {"A", "B"});
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 1, -1, 1, QVector<double>(20, 5.0).toList()));
    const QString head = QStringLiteral(" F F F F F F\n        10         0\n");
    const QString zero = sourceLine(2, 3, 4, -1, "0 0");
    ASSERT_TRUE(import(head + "         1\n" + zero + "        -1\n" + "         1\n" + zero)) << logText.toStdString();
    const int cell = 3 + 2 * 5;
    QList<double> icbund = QVector<double>(20, 1.0).toList();
    icbund[cell] = -1.0;
    EXPECT_EQ(stored("MDT_ICBOUND", 1, -1, -1), icbund);
    EXPECT_EQ(stored("MDT_ICBOUND", 0, -1, -1), QList<double>()) << "a layer without such a cell is left as it was";
    QList<double> start = QVector<double>(20, 5.0).toList();
    start[cell] = 0.0;
    EXPECT_EQ(stored("MDT_MT3DSCONC", 1, -1, 1), start);
    EXPECT_EQ(stored("MDT_MT3DSCONC", 1, -1, 0).value(cell, -1.0), 0.0);
    EXPECT_FALSE(ssm->SPECIFIED_CONC) << "no specified-concentration array";
    EXPECT_TRUE(logText.contains("test.ssm, line 3: 1 point source of a constant concentration of 0 (ITYPE -1) is kept "
                                 "as the basic transport file's constant-concentration cell (ICBUND -1) starting at 0, "
                                 "which the engine holds alike"))
        << logText.toStdString();

    EXPECT_FALSE(import(head + "         0\n" + "         1\n" + zero + "         0\n"));
    EXPECT_TRUE(logText.contains("test.ssm, line 4: the point source of KSS ISS JSS 2 3 4 in stress period 2 makes the "
                                 "cell a constant-concentration one at 0 (ITYPE -1) from that period on; the model keeps "
                                 "such a cell at 0 from the start only"))
        << logText.toStdString();
}

// INCEVT below 0 in the first period keeps the evaporation concentrations the engine starts
// from (-1E-30: the evaporation takes the cell's), and is written so again.
TEST_F(Mt3dSSMImportTest, ArealRecordsReusedInTheFirstPeriodAreWrittenSo)
{
    fileWith("m.rch", "");
    fileWith("m.evt", "");
    const QString flowNameFile = fileWith("m.nam", "LIST 6 m.lst\nRCH 18 m.rch\nEVT 19 m.evt\n");
    (new ZModflowRCHPackage(model->packageParts(), nullptr))->Active = true;  // owned by the model
    (new ZModflowEVTPackage(model->packageParts(), nullptr))->Active = true;
    const QString text = QStringLiteral(" F F F F F F\n        10         0\n") + "         1\n" + constantArray(1.5) +
                         constantArray(2.5) + "        -1\n" + "         0\n" + "        -1\n" + "         1\n" +
                         constantArray(4) + constantArray(5) + "         0\n";
    ASSERT_TRUE(import(text, flowNameFile)) << logText.toStdString();
    EXPECT_EQ(ssm->reusedFirstPeriodRecords, QList<int>{5});
    const QString written = writtenFile(*ssm);
    EXPECT_TRUE(written.contains("        -1 -- 5. INCEVT. Stress Period 1\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("         1 -- 5. INCEVT. Stress Period 2\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("         1 -- 3. INCRCH. Stress Period 1\r\n")) << written.toStdString();
    ASSERT_TRUE(import(written, flowNameFile)) << logText.toStdString();
    EXPECT_EQ(writtenFile(*ssm), written);
}

// Lines of type 23 give their values to the flow-and-head boundary cells, kept in the period's
// data under each cell's key, and are written again.
TEST_F(Mt3dSSMImportTest, PointSourcesOfTypeTwentyThreeReachTheFlowAndHeadBoundaryCells)
{
    auto* fhb = new ZModflowFHBPackage(model->packageParts(), nullptr);  // owned by the model
    const QList<ZModflowFHBCell> cells = {ZModflowFHBCell(0, 2, 1, ZModflowFHBCell::SpecifiedFlow),
                                          ZModflowFHBCell(1, 3, 3, ZModflowFHBCell::SpecifiedHead)};
    ASSERT_TRUE(fhb->SaveCells(-1, cells));
    const QString head = QStringLiteral(" F F F F F F\n        10         0\n");
    const QString text = head + "         1\n" + sourceLine(2, 4, 4, 23, "5 6") + "         0\n";
    ASSERT_TRUE(import(text)) << logText.toStdString();

    bool found = false;
    const ZFHBPeriodData first = fhb->ReadPeriodData(0, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(first.cell_conc.value(cells.at(1).FHBCellID).mid(0, 2), (QList<double>{5, 6}));
    EXPECT_FALSE(first.cell_conc.contains(cells.at(0).FHBCellID)) << "no line for the flow cell";

    fhb->Active = true;
    const QString written = writtenFile(*ssm);
    EXPECT_TRUE(written.contains("         2         4         4         5        23 5 6\r\n")) << written.toStdString();
}

TEST_F(Mt3dSSMImportTest, TypeTwentySevenFillsTheMultiNodeWellNodes)
{
    auto* mnw = new ZModflowMNW1Package(model->packageParts(), nullptr);  // owned by the model
    ZModflowMNW1Cell upper(0, 2, 1), lower(1, 2, 1), elsewhere(0, 0, 0);
    ASSERT_TRUE(mnw->SaveCells(0, {upper, lower, elsewhere}, true));
    const QString text = QStringLiteral(" F F F F F F\n        10         0\n") + "         2\n" +
                         sourceLine(2, 2, 3, 27, "3 4") + sourceLine(1, 2, 3, 27, "5 6") + "         0\n";
    ASSERT_TRUE(import(text)) << logText.toStdString();
    bool found = false;
    const QVector<ZModflowMNW1Cell> nodes = mnw->LoadCells(0, found);
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(nodes.at(0).conc.mid(0, 2), (QList<double>{5, 6}));
    EXPECT_EQ(nodes.at(1).conc.mid(0, 2), (QList<double>{3, 4}));
    EXPECT_EQ(nodes.at(2).conc.value(0), ModflowCell::NoValue);
}

// With MNW2 in use, type 27 reaches the pump cells of its wells: the record of the period, made
// from the one in force when the period has none.
TEST_F(Mt3dSSMImportTest, TypeTwentySevenReachesTheMultiNodeWells2PumpCells)
{
    auto* mnw2 = new ZModflowMNW2Package(model->packageParts(), nullptr);  // owned by the model
    mnw2->Active = true;
    MNW2Well well;
    well.NodeType = MNW2Well::ByNode;
    MNW2Node node;
    node.Row = 1;
    node.Column = 2;
    well.Nodes = {node};
    MNW2Pumping injecting;
    injecting.QDes = 5.0;
    well.Pumping = {injecting};
    mnw2->wells = {well};
    ASSERT_TRUE(mnw2->SaveData(-1, -1, -1));
    const QString text = QStringLiteral(" F F F F F F\n        10         0\n") + "         1\n" +
                         sourceLine(1, 2, 3, 27, "3 4") + "         1\n" + sourceLine(1, 2, 3, 27, "5 6");
    ASSERT_TRUE(import(text)) << logText.toStdString();
    mnw2->LoadData(0, -1, -1, true, false);
    const QList<MNW2Pumping> records = mnw2->wells.value(0).Pumping;
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).Conc.mid(0, 2), (QList<double>{3, 4}));
    EXPECT_EQ(records.at(1).Period, 1);
    EXPECT_EQ(records.at(1).QDes, 5.0);
    EXPECT_EQ(records.at(1).Conc.mid(0, 2), (QList<double>{5, 6}));
}

// Lines of types 21 and 30 give their values to the stream reaches of STR and SFR2 in the order
// the file lists the reaches, and are written again.
TEST_F(Mt3dSSMImportTest, PointSourcesReachTheStreamReachesAndAreWrittenAgain)
{
    auto* str = new ZModflowSTRPackage(model->packageParts(), nullptr);  // owned by the model
    ZSTRPeriodData streams;
    ZModflowSTRSegment second;
    second.SegmentNumber = 2;
    streams.Segments = {second};
    streams.addSegment(1);
    auto strReach = [](int row, int column, int segment, int number) {
        ZModflowSTRCell reach(0, column, row);
        reach.segment = segment;
        reach.reach = number;
        return reach;
    };
    // Segment 2 comes first in the file; its reach shares a cell with the second reach of segment 1.
    streams.Reaches = {strReach(0, 0, 1, 1), strReach(0, 1, 1, 2), strReach(0, 1, 2, 1)};
    ASSERT_TRUE(str->SavePeriodDataXML(0, streams, true));

    auto* sfr = new ZModflowSFR2Package(model->packageParts(), nullptr);  // owned by the model
    sfr->Reaches = {streamReach(0, 2, 3, 1, 1), streamReach(0, 2, 4, 1, 2)};
    sfr->WriteSettingsXML();
    ZSFR2PeriodData routed;
    ZModflowSFR2Segment first;
    first.nseg = 1;
    routed.segment_data = {first};
    ASSERT_TRUE(sfr->SavePeriodData(0, routed, true));

    const QString text = QStringLiteral(" F F F F F F\n        10         0\n") + "         5\n" +
                         sourceLine(1, 1, 2, 21, "3 4") + sourceLine(1, 1, 2, 21, "5 6") +
                         sourceLine(1, 1, 1, 21, "7 8") + sourceLine(1, 3, 4, 30, "1.5 2.5") +
                         sourceLine(1, 3, 5, 30, "3.5 4.5") + "         0\n";
    ASSERT_TRUE(import(text)) << logText.toStdString();

    bool found = false;
    const ZSTRPeriodData readStreams = str->LoadPeriodDataXML(0, &found);
    ASSERT_EQ(readStreams.Reaches.size(), 3);
    EXPECT_EQ(readStreams.Reaches.at(2).conc.mid(0, 2), (QList<double>{3, 4})) << "segment 2's reach is listed first";
    EXPECT_EQ(readStreams.Reaches.at(1).conc.mid(0, 2), (QList<double>{5, 6}));
    EXPECT_EQ(readStreams.Reaches.at(0).conc.mid(0, 2), (QList<double>{7, 8}));
    const ZSFR2PeriodData readRouted = sfr->ReadPeriodData(0, found);
    EXPECT_EQ(readRouted.reach_conc.value(sfr->Reaches.at(0).reach_id).mid(0, 2), (QList<double>{1.5, 2.5}));
    EXPECT_EQ(readRouted.reach_conc.value(sfr->Reaches.at(1).reach_id).mid(0, 2), (QList<double>{3.5, 4.5}));

    str->Active = sfr->Active = true;
    const QString written = writtenFile(*ssm);
    for (const char* line : {"         1         1         2         3        21 3 4\r\n",
                             "         1         1         1         7        21 7 8\r\n",
                             "         1         1         2         5        21 5 6\r\n",
                             "         1         3         4       1.5        30 1.5 2.5\r\n",
                             "         1         3         5       3.5        30 3.5 4.5\r\n"})
        EXPECT_TRUE(written.contains(line)) << line << written.toStdString();
    EXPECT_LT(written.indexOf("21 3 4"), written.indexOf("21 7 8")) << "the file's reach order is kept";
}

// A period's list drops the sources of the list before, as the engine does: a boundary cell it
// leaves out mixes no solute in that period (its concentration 0), whatever the period before
// gave it; the period before keeps its own. The reaches of a model whose name file lists the
// stream transport keep that file's boundaries, and the reservoir cells, which hold one
// concentration for every period, refuse a later period that gives them others.
TEST_F(Mt3dSSMImportTest, CellsALaterListLeavesOutMixNoSolute)
{
    auto* wel = new ZModflowWELPackage(model->packageParts(), nullptr);  // owned by the model
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWELCell(0, 1, 2, 1.0, 0.0), ZModflowWELCell(1, 3, 3, 3.0, 0.0)}, true));
    const QString head = QStringLiteral(" F F F F F F\n        10         0\n");
    const QString text = head + "         2\n" + sourceLine(1, 2, 3, 2, "3 4") + sourceLine(2, 4, 4, 2, "5 6") +
                         "         1\n" + sourceLine(1, 2, 3, 2, "7 8");
    ASSERT_TRUE(import(text)) << logText.toStdString();
    bool found = false;
    const QVector<ZModflowWELCell> second = wel->LoadCells(1, found);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second.at(0).conc.mid(0, 2), (QList<double>{7, 8}));
    EXPECT_EQ(second.at(1).conc.mid(0, 2), (QList<double>{0, 0})) << "left out of period 2's list";
    EXPECT_EQ(wel->LoadCells(0, found).at(1).conc.mid(0, 2), (QList<double>{5, 6})) << "period 1 keeps its own";
    wel->Active = true;
    const QString written = writtenFile(*ssm);
    EXPECT_TRUE(written.contains("         2\r\n         1         2         3         7         2 7 8\r\n"
                                 "         2         4         4         0         2 0 0\r\n"))
        << written.toStdString();
    ASSERT_TRUE(import(written)) << logText.toStdString();
    EXPECT_EQ(writtenFile(*ssm), written);
    wel->Active = false;

    // The reaches: the stream transport's boundaries stay where the name file lists one.
    auto* sfr = new ZModflowSFR2Package(model->packageParts(), nullptr);  // owned by the model
    sfr->Reaches = {streamReach(0, 2, 3, 1, 1)};
    sfr->WriteSettingsXML();
    ZSFR2PeriodData routed;
    ZModflowSFR2Segment segment;
    segment.nseg = 1;
    routed.segment_data = {segment};
    routed.reach_conc.insert(sfr->Reaches.at(0).reach_id, QVector<double>(ModflowCell::MaximumSpecies, 2.5).toList());
    const QString reachesLeftOut = head + "         0\n" + "         0\n";
    for (const bool streamTransport : {true, false}) {
        SCOPED_TRACE(streamTransport ? "with SFT" : "without SFT");
        ASSERT_TRUE(sfr->SavePeriodData(0, routed, true));
        transport->setInputFiles(streamTransport ? QList<Mt3dInputFile>{Mt3dInputFile("sft", fileWith("m.sft", ""), "19")}
                                                 : QList<Mt3dInputFile>{});
        ASSERT_TRUE(import(reachesLeftOut)) << logText.toStdString();
        EXPECT_EQ(sfr->ReadPeriodData(0, found).reach_conc.value(sfr->Reaches.at(0).reach_id).value(1),
                  streamTransport ? 2.5 : 0.0);
    }
    transport->setInputFiles({});

    // The reservoirs: one concentration for every period.
    auto* res = new ZModflowRESPackage(model->packageParts(), nullptr);  // owned by the model
    ZModflowRESCell cell;
    cell.Layer = 0;
    cell.Row = 2;
    cell.Column = 2;
    ASSERT_TRUE(res->SaveCellsToDatabase(-1, {cell}));
    const QString reservoir = sourceLine(1, 3, 3, 22, "1 2");
    EXPECT_TRUE(import(head + "         1\n" + reservoir + "        -1\n")) << logText.toStdString();
    EXPECT_TRUE(import(head + "         1\n" + reservoir + "         1\n" + reservoir)) << logText.toStdString();
    EXPECT_FALSE(import(head + "         1\n" + reservoir + "         0\n"));
    EXPECT_EQ(model->importFailure().toStdString(),
              (ModflowInputReader::location(folder.filePath("test.ssm"), 5) +
               ": the point sources of stress period 2 give the RES cells other concentrations than those of the period "
               "before (a cell the list leaves out has 0); the engine takes each period's, and the model keeps one "
               "concentration per RES cell for every period")
                  .toStdString());
}

// Lines of type 28 give their values to the drain-return drains, and are written again.
TEST_F(Mt3dSSMImportTest, PointSourcesReachTheDrainReturnDrains)
{
    auto* drt = new ZModflowDRTPackage(model->packageParts());  // owned by the model
    ASSERT_TRUE(drt->SaveCells(0, {ZModflowDRTCell(0, 2, 1, 1.0, 5.0), ZModflowDRTCell(1, 3, 3, 1.0, 5.0)}, true));
    const QString text = QStringLiteral(" F F F F F F\n        10         0\n") + "         2\n" +
                         sourceLine(2, 4, 4, 28, "7 8") + sourceLine(1, 2, 3, 28, "3 4") + "         0\n";
    ASSERT_TRUE(import(text)) << logText.toStdString();
    bool found = false;
    const QVector<ZModflowDRTCell> drains = drt->LoadCells(0, found);
    ASSERT_EQ(drains.size(), 2);
    EXPECT_EQ(drains.at(0).conc.mid(0, 2), (QList<double>{3, 4}));
    EXPECT_EQ(drains.at(1).conc.mid(0, 2), (QList<double>{7, 8}));

    drt->Active = true;
    drt->setIncludeConcInTransportModel(true);
    const QString written = writtenFile(*ssm);
    EXPECT_TRUE(written.contains("         1         2         3         3        28 3 4\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("         2         4         4         7        28 7 8\r\n")) << written.toStdString();
}

// The unsaturated zone's records (INCUZF, INCGWET) are read and written exactly where MT3D-USGS
// reads them: under a link file headed "UZF", which MODFLOW writes for a flow model with UZF
// unless the link file carries the unsaturated zone's own flows (PACKAGE_FLOWS UZF, or ALL with
// IUZFOPT not 0: "UZF FLOWS"). There the period's next record is NSS.
TEST_F(Mt3dSSMImportTest, UnsaturatedZoneRecordsFollowTheLinkFilesHeader)
{
    fileWith("m.uzf", "");
    const QString flowNameFile = fileWith("m.nam", "LIST 6 m.lst\nUZF 19 m.uzf\n");
    auto* uzf = new ZModflowUZFPackage(model->packageParts(), nullptr);  // owned by the model
    uzf->Active = true;
    auto* oc = model->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
    if (!oc)
        oc = new ZModflowOCPackage(model->packageParts());
    const QString withUzfRecords = QStringLiteral(" F F F F F F\n        10         0\n") +
                                   "         1\n" + constantArray(1.5) + constantArray(2.5) +  // INCUZF, CUZRCH
                                   "         1\n" + constantArray(0.5) + constantArray(0.25) +  // INCGWET, CGWET
                                   "         0\n" +                                              // NSS
                                   "        -1\n" + "        -1\n" + "         0\n";
    const QString withoutThem = QStringLiteral(" F F F F F F\n        10         0\n") + "         0\n" + "         0\n";
    struct Case {
        const char* name;
        bool imported;  // the model's link options are its LMT6 file's
        QStringList flows;
        bool unsaturatedFlow;  // IUZFOPT 1
        bool records;
    };
    const Case cases[] = {
        {"the program's own link file", false, {}, true, true},
        {"PACKAGE_FLOWS SFR", true, {"SFR"}, true, true},
        {"PACKAGE_FLOWS UZF SFR", true, {"UZF", "SFR"}, false, false},
        {"PACKAGE_FLOWS ALL, IUZFOPT 1", true, {"ALL"}, true, false},
        {"PACKAGE_FLOWS ALL, IUZFOPT 0", true, {"ALL"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        oc->LinkFromFile = c.imported;
        oc->ImportedLink.packageFlows = c.flows;
        uzf->IUZFOPT = c.unsaturatedFlow;
        EXPECT_EQ(ssm->linkCarriesUnsaturatedZoneFlows(), !c.records);
        ASSERT_TRUE(import(c.records ? withUzfRecords : withoutThem, flowNameFile)) << logText.toStdString();
        EXPECT_EQ(ssm->UZRCH && ssm->GWET, c.records);
        EXPECT_EQ(logText.contains("INCUZF for Period 1"), c.records) << logText.toStdString();
        EXPECT_EQ(logText.contains("carries the unsaturated zone's flows"), !c.records) << logText.toStdString();
        // The other form's first period reads as the engine would not read it.
        EXPECT_FALSE(import(c.records ? withoutThem : withUzfRecords, flowNameFile)) << logText.toStdString();
        ASSERT_TRUE(import(c.records ? withUzfRecords : withoutThem, flowNameFile));
        const QString written = writtenFile(*ssm);
        EXPECT_EQ(written.contains("INCUZF"), c.records) << written.toStdString();
        EXPECT_EQ(written.contains("INCGWET"), c.records) << written.toStdString();
    }
}

// Every shared transport fixture with a mixing file: imported with its flow model, written, and
// imported again into a second model, which must give the same sources.
TEST_F(Mt3dSSMImportTest, SharedFixturesImportWithTheirFlowModels)
{
    int models = 0;
    QDirIterator it(testsupport::fixturesDir(), {"*.nam"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString transportNameFile = it.next();
        const QMap<QString, QStringList> entries = testsupport::nameFileEntries(transportNameFile);
        // A SEAWAT name file lists its flow and transport files alike: the window imports it as
        // one model (SeawatRoundTripTest), not as a transport model beside a flow model.
        if (!entries.contains("SSM") || !entries.contains("BTN") || entries.contains("BAS6"))
            continue;
        const QDir fixture = QFileInfo(transportNameFile).dir();
        const QDir sets(testsupport::fixturesDir());
        const std::optional<FixtureImportOutcome> expected = FixtureImportOutcome::expectedOf(sets.relativeFilePath(fixture.path()));
        if (expected && expected->isRefused())
            continue;
        QString flowNameFile;
        for (const QString& name : fixture.entryList({"*.nam"}, QDir::Files))
            if (testsupport::nameFileEntries(fixture.filePath(name)).contains("BAS6"))
                flowNameFile = fixture.filePath(name);
        ASSERT_FALSE(flowNameFile.isEmpty()) << fixture.path().toStdString();
        ++models;
        const QString id = fixture.dirName();
        auto flow = importFixtureModel(flowNameFile, "flow_" + id, folder.path());
        ASSERT_TRUE(flow) << id.toStdString();
        ZMt3dData& t = *flow->GetMt3dData();
        const bool imported = bool(t.importMt3dModel(flowNameFile, transportNameFile));
        const QString importLog = QString::fromLatin1(testsupport::readWholeFile(flow->GetModelFolderPath(false) + "mt3d_import_log.txt"));
        ASSERT_TRUE(imported) << id.toStdString() << "\n" << importLog.toStdString();
        EXPECT_TRUE(importLog.contains("Import " + t.ssm->m_qsDescription + "\r\n")) << importLog.toStdString();
        EXPECT_TRUE(t.ssm->Active);

        // The sources the engine reads from the fixture's file are the ones written back.
        QList<QList<ss>> sources;
        for (int period = 0; period < flow->grid().GetNumberOfStressPeriods(); ++period)
            sources.append(t.ssm->GetPointSources(period));
        int total = 0;
        for (const QList<ss>& list : sources)
            total += list.size();
        // 1ed5ea's mixing file gives no point source (NSS 0): it mixes no solute in.
        if (id == QLatin1String("1ed5ea")) {
            EXPECT_EQ(total, 0);
            continue;
        }
        EXPECT_GT(total, 0) << id.toStdString();
        t.ssm->setRebuildWanted(true);
        const QString out = flow->GetModelFolderPath(true);
        ASSERT_EQ(t.ssm->WriteInputFile(nullptr, out), 1) << id.toStdString();
        t.setInputFiles({{"ssm", out + "mt3d.ssm", "4"}});
        ASSERT_TRUE(t.ssm->ImportFromMt3dFile(nullptr, QString(), flowNameFile)) << id.toStdString();
        for (int period = 0; period < flow->grid().GetNumberOfStressPeriods(); ++period) {
            const QList<ss> again = t.ssm->GetPointSources(period);
            ASSERT_EQ(again.size(), sources.at(period).size()) << id.toStdString() << " period " << period;
            for (int i = 0; i < again.size(); ++i) {
                EXPECT_EQ(again.at(i).cellindex3D, sources.at(period).at(i).cellindex3D);
                EXPECT_EQ(again.at(i).ITYPE, sources.at(period).at(i).ITYPE);
                EXPECT_EQ(again.at(i).concentration(0, 0), sources.at(period).at(i).concentration(0, 0));
            }
        }
    }
    EXPECT_GE(models, 2) << "p7 and cts1 carry mixing files";
}

// The two fixtures' values, as their files give them.
TEST_F(Mt3dSSMImportTest, FixtureValuesArriveWhereTheEngineReadsThem)
{
    const QString copy = folder.filePath("p7");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mt3dusgs/p7", copy));
    auto flow = importFixtureModel(copy + "/p7_mf2005.nam", "p7", folder.path());
    ASSERT_TRUE(flow);
    ZMt3dData& t = *flow->GetMt3dData();
    ASSERT_TRUE(t.importMt3dModel(copy + "/p7_mf2005.nam", copy + "/p7_mt.nam"));
    bool found = false;
    const auto* wel = flow->packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL);
    ASSERT_TRUE(wel);
    const QVector<ZModflowWELCell> wells = const_cast<ZModflowWELPackage*>(wel)->LoadCells(0, found);
    ASSERT_EQ(wells.size(), 1);
    EXPECT_EQ(wells.first().conc.value(t.getActiveSpecies().value(0).index), 100.0) << "the well injects at 100";

    const QString cts = folder.filePath("cts1");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mt3dusgs/cts1", cts));
    auto second = importFixtureModel(cts + "/cts1_mf.nam", "cts1", folder.path());
    ASSERT_TRUE(second);
    ZMt3dData& t2 = *second->GetMt3dData();
    ASSERT_TRUE(t2.importMt3dModel(cts + "/cts1_mf.nam", cts + "/cts1_mt.nam"));
    EXPECT_TRUE(t2.ssm->SPECIFIED_CONC);
    const int species = t2.getActiveSpecies().value(0).index;
    QList<double> first;
    QList<double> later;
    ASSERT_TRUE(second->readStoredReals("MDT_MT3DSSM_SPECIFIED_CONC", 0, 0, species, first));
    ASSERT_TRUE(second->readStoredReals("MDT_MT3DSSM_SPECIFIED_CONC", 0, 1, species, later));
    EXPECT_EQ(first.value(4 + 7 * 31), 40.0) << "layer 1, row 8, column 5 in period 1";
    EXPECT_EQ(later.value(4 + 22 * 31), 90.0) << "row 23 in period 2";
}

}  // namespace
