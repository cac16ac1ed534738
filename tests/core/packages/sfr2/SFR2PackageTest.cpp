// The streamflow-routing package: its stored reaches and periods, what it tells the other
// builders, its input file, template and check, grid refinement and the import of SFR2 files.
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/model/ModelParts.h"

#include "core/values/Base64ValueCodec.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/sfr2/SFR2TestReaches.h"
#include "core/packages/stream/StreamPackageProject.h"
#include <QMap>
#include <QTemporaryDir>
#include "core/model/StressPeriod.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "support/EngineRun.h"
#include "support/FixtureImportOutcome.h"
#include "support/PestParameters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

ZModflowSFR2Segment segment(int number, int icalc = 0)
{
    ZModflowSFR2Segment s;
    s.nseg = number;
    s.icalc = icalc;
    s.flow = 100;
    s.width1 = s.width2 = 5;
    s.depth1 = s.depth2 = 1;
    return s;
}

// The 3 x 2 grid of one layer, with `periods` stress periods and its SFR2 package.
class SFR2Package : public StreamPackageProject<ZModflowSFR2Package>
{
protected:
    explicit SFR2Package(int periods = 2) : StreamPackageProject(periods, "modflow.sfr2") {}

    void storePeriod(int period, const QList<ZModflowSFR2Segment>& segments)
    {
        ZSFR2PeriodData record;
        record.segment_data = segments;
        ASSERT_TRUE(sfr->SavePeriodData(period, record, true));
    }

    ZModflowSFR2Package*& sfr = package;
};

TEST(SFR2PeriodData, ElementRoundTripAndTheOlderSegmentElements)
{
    ZSFR2PeriodData record;
    ZModflowSFR2Segment first = segment(4, 2);
    first.roughbk = 0.07;
    first.eightpoint[3] = {3.5, -1.0};
    record.segment_data = {first, segment(2)};
    record.boundary_type = {{"a", 3}};
    record.reach_conc = {{"a", {1.5, 2.5}}};
    QByteArray bytes;
    {
        QXmlStreamWriter writer(&bytes);
        writer.writeStartElement("Data");
        record.writeXML(writer);
        writer.writeEndElement();
    }
    QXmlStreamReader reader(bytes);
    reader.readNextStartElement();
    ZSFR2PeriodData back;
    back.boundary_type = {{"stale", 1}};
    back.readXML(reader);
    EXPECT_EQ(back.segment_data, record.segment_data);
    EXPECT_EQ(back.segment_data.first().roughbk, 0.07);
    EXPECT_EQ(back.boundary_type, record.boundary_type);
    EXPECT_EQ(back.reach_conc, record.reach_conc);

    // Version 1.0: a child counts the segment elements it holds.
    QByteArray old;
    {
        QXmlStreamWriter writer(&old);
        writer.writeStartElement("ZSFR2PeriodData");
        writer.writeAttribute("dataversion", toBase64Value(1.0));
        writer.writeStartElement("Segments");
        writer.writeAttribute("NumberOfStreamSegments", toBase64Value(3));
        for (int n : {7, 8, 9}) {
            writer.writeStartElement("Segment");
            writer.writeAttribute("nseg", toBase64Value(n));
            writer.writeAttribute("roughbk", toBase64Value(n / 100.0));
            writer.writeEndElement();
        }
        writer.writeEndElement();
        writer.writeEndElement();
    }
    QXmlStreamReader oldReader(old);
    ZSFR2PeriodData fromOld;
    fromOld.readXML(oldReader);
    ASSERT_EQ(fromOld.segment_data.size(), 3);
    EXPECT_EQ(fromOld.segment_data.at(2).nseg, 9);
    EXPECT_EQ(fromOld.segment_data.at(2).roughbk, 0.09);
    EXPECT_EQ(fromOld.segment_data.at(0).eightpoint.size(), 8);
}

TEST(SFR2PeriodData, ReachSegmentsAreAddedInOrderOfFirstAppearance)
{
    ZSFR2PeriodData record;
    record.addSegment(1);
    record.addSegment(1);
    record.updateSegments({streamReach(0, 0, 0, 3, 1), streamReach(0, 0, 1, 1, 1), streamReach(0, 0, 2, 3, 2), streamReach(0, 1, 0, 2, 1)});
    QList<int> numbers;
    for (const ZModflowSFR2Segment& s : record.segment_data)
        numbers << s.nseg;
    EXPECT_EQ(numbers, (QList<int>{1, 3, 2}));
}

TEST_F(SFR2Package, SettingsReachesAndPeriodsComeBackInAFreshPackage)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::SFR2), sfr);
    EXPECT_EQ(sfr->GetNameFileEntry(), "SFR" + QString(14, ' ') + "122 modflow.sfr2\r\n");
    sfr->isfropt = 3;
    sfr->transientRoute = true;
    sfr->Tabfiles["2"] = {{0, 1}, {1, 2}};
    sfr->Reaches = {streamReach(0, 0, 0, 1, 1), streamReach(0, 0, 1, 1, 2)};
    sfr->Reaches[0].isObservationPoint = true;
    const QString kept = sfr->Reaches[0].reach_id;
    sfr->m_PeriodData.segment_data = {segment(1)};
    sfr->m_PeriodData.boundary_type = {{kept, 0}, {"gone", 2}};
    ASSERT_TRUE(sfr->SaveData(0, -1, -1));
    EXPECT_EQ(sfr->m_PeriodData.boundary_type.keys(), QStringList{kept}) << "orphans dropped before the save";

    reopened();
    EXPECT_EQ(sfr->isfropt, 3);
    EXPECT_TRUE(sfr->transientRoute);
    EXPECT_EQ(sfr->Tabfiles.value("2").size(), 2);
    ASSERT_EQ(sfr->Reaches.size(), 2);
    EXPECT_EQ(sfr->getNumberOfGages(), 1);
    EXPECT_TRUE(sfr->LoadData(1, 0, -1, true, false)) << "period 2 takes period 1's data";
    EXPECT_EQ(sfr->Reaches.first().boundaryType, 0);
    EXPECT_EQ(sfr->Reaches.last().boundaryType, -1);
    ASSERT_EQ(sfr->displayCells().size(), 2);
    EXPECT_EQ(sfr->displayCells().at(1).values[0], 1.0);
}

TEST_F(SFR2Package, SettingsOfVersionTwoKeepTheReachesAsElements)
{
    QByteArray bytes;
    {
        QXmlStreamWriter w(&bytes);
        w.writeStartElement("ObjectData");
        w.writeStartElement("Settings");
        w.writeAttribute("m_DataVersion", toBase64Value(QStringLiteral("2.00")));
        w.writeEndElement();
        w.writeStartElement("Reaches");
        w.writeAttribute("NumberOfReaches", toBase64Value(3));
        for (int n = 1; n <= 3; ++n) {
            w.writeStartElement("Reach");
            w.writeAttribute("ireach", toBase64Value(n));
            w.writeAttribute("strhc1", toBase64Value(n * 0.5));
            w.writeAttribute("reach_id", toBase64Value(QStringLiteral("reach%1").arg(n)));
            w.writeAttribute("Row", toBase64Value(n + 1));
            w.writeAttribute("isObservationPoint", toBase64Value(n == 2));
            // Attributes these elements never carried: the reader of the layout does not take them.
            w.writeAttribute("weight", toBase64Value(0.25));
            w.writeAttribute("observationPointName", toBase64Value(QStringLiteral("P%1").arg(n)));
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    }
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, "ModelData", "MDT_SFR2_SettingsXML", bytes));
    reopened();
    ASSERT_EQ(sfr->Reaches.size(), 3);
    EXPECT_EQ(sfr->Reaches.at(2).ireach, 3);
    EXPECT_EQ(sfr->Reaches.at(2).strhc1, 1.5);
    EXPECT_EQ(sfr->Reaches.at(2).reach_id, "reach3");
    EXPECT_EQ(sfr->Reaches.at(2).Row, 4);
    EXPECT_EQ(sfr->Reaches.at(1).isObservationPoint, true);
    EXPECT_EQ(sfr->Reaches.at(2).isObservationPoint, false);
    EXPECT_EQ(sfr->Reaches.at(2).weight, 1.0);
    EXPECT_EQ(sfr->Reaches.at(2).observationPointName, "none");
    EXPECT_EQ(sfr->isfropt, 1) << "an absent attribute keeps the default";
}

TEST_F(SFR2Package, FiguresForTheOtherBuilders)
{
    sfr->Reaches = {streamReach(0, 0, 0, 3, 1, 4.0), streamReach(0, 0, 1, 1, 2, 1.0), streamReach(0, 0, 2, 1, 1, 2.0),
                    streamReach(0, 1, 0, 1, 2, 3.0)};
    sfr->Reaches[1].parameterNumber = sfr->Reaches[3].parameterNumber = 5;
    sfr->Reaches[0].parameterNumber = 10000;
    sfr->Reaches[0].cinitsf[0] = 30;
    sfr->Reaches[2].cinitsf[0] = 11;
    sfr->Reaches[3].cinitsf[0] = 12;
    EXPECT_EQ(sfr->GetSinkSourceCount(), 3) << "the duplicate (1, 2) is written once";
    EXPECT_EQ(sfr->GetReachInitialConcentrations(0), (QList<double>{11, 12, 30}));
    sfr->SetReachDispersionCoefficients(1, {0.1, 0.2, 0.3});
    EXPECT_EQ(sfr->GetReachDispersionCoefficients(1), (QList<double>{0.1, 0.2, 0.3}));
    // Two reaches of parameter 5 would be 1 and 3; the later duplicate alone counts.
    EXPECT_EQ(sfr->SearchPestParameters(false), QStringList{"SFRHC_5@3"});
    EXPECT_TRUE(sfr->SearchPestParameters(true).isEmpty());
    setActivePestParameters(model, {"SFRHC_5"});
    EXPECT_EQ(sfr->SearchPestParameters(true).size(), 1);

    storePeriod(0, {segment(1)});
    EXPECT_EQ(sfr->GetSegmentCount(), 2) << "segment 3 of the reaches added";
    bool found = false;
    EXPECT_EQ(sfr->ReadPeriodData(0, found).segment_data.size(), 2);

    ZSFR2PeriodData types;
    types.boundary_type = {{"a", -1}, {"b", 0}, {"c", 3}};
    sfr->SavePeriodData(1, types, true);
    EXPECT_EQ(sfr->GetMaxTransportBoundaryCount(), 2);

    sfr->Active = true;
    const QList<ss> sources = sfr->GetSinkSourceCells(nullptr, 0);
    ASSERT_EQ(sources.size(), 3);
    EXPECT_EQ(sources.first().ITYPE, 30);
    EXPECT_EQ(sources.first().conc.first(), ModflowCell::NoValue);
    EXPECT_EQ(sources.last().Column, 0) << "segment 3 last";
}

TEST_F(SFR2Package, InputFileLinesPeriodsAndTabFiles)
{
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model.packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    oc->SaveFlow = true;
    oc->SFR2OutputOption = 0;
    sfr->Reaches = {streamReach(0, 0, 1, 1, 2), streamReach(0, 0, 0, 1, 1)};
    sfr->Tabfiles = {{"2", {{0, 5}, {1, 6}}}, {"10", {{0, 7}}}};
    storePeriod(0, {segment(1)});
    QStringList lines = written();
    EXPECT_EQ(lines.mid(1, 4), (QStringList{"OPTIONS", "REACHINPUT", "TABFILES 2 2", "END"}));
    EXPECT_TRUE(lines.at(5).startsWith("2 1 0 0 1 0.0001 508 -508 1 ")) << lines.at(5).toStdString();
    EXPECT_TRUE(lines.at(6).startsWith("1 1 1 1 1 10 5 0.001 1 1  -- 2. Data:")) << lines.at(6).toStdString();
    EXPECT_EQ(lines.at(7), "1 1 2 1 2 10 5 0.001 1 1 ");
    EXPECT_EQ(lines.at(8), "         1         1         0 -- 5. ITMP IRDFLG IPTFLG {NP} for Period 1");
    EXPECT_TRUE(lines.at(9).startsWith("1 0 0 0 100 0 0 0   -- 6a.Data")) << lines.at(9).toStdString();
    EXPECT_EQ(lines.at(10), "5 1  -- 6b.Data: {WIDTH1} {DEPTH1}");
    EXPECT_EQ(lines.at(12), "10 1 3001") << "keys in text order";
    EXPECT_EQ(lines.at(13), "2 2 3002");
    EXPECT_EQ(lines.at(14), "        -1         1         0 -- 5. ITMP IRDFLG IPTFLG {NP} for Period 2");
    EXPECT_EQ(fileLines(folder() + "tabfiles/modflow.sfr2.tabfile_2").first(), "0,5");

    oc->SFR2OutputOption = 1;
    EXPECT_TRUE(written().at(5).startsWith("2 1 0 0 1 0.0001 508 516 1 "));
    oc->SaveFlow = false;
    EXPECT_TRUE(written().at(5).startsWith("2 1 0 0 1 0.0001 508 0 1 "));

    sfr->setPeriodDataStatus({});
    lines = written();
    EXPECT_TRUE(lines.at(8).startsWith("         0")) << "no data in period 1";
    EXPECT_TRUE(lines.at(9).startsWith("        -1"));
}

TEST_F(SFR2Package, TemplateMarksOnlyActiveParameters)
{
    sfr->Reaches = {streamReach(0, 0, 0, 1, 1), streamReach(0, 0, 1, 1, 2)};
    EXPECT_EQ(sfr->WritePestTemplateFile(nullptr, folder()), -1) << "no parameter numbers";
    sfr->Reaches[1].parameterNumber = 3;
    storePeriod(0, {segment(1)});
    const qint32 inputStatus = sfr->status();
    ASSERT_EQ(sfr->WritePestTemplateFile(nullptr, folder()), 1);
    QStringList lines = fileLines(folder() + "pest.sfr2");
    EXPECT_EQ(lines.first(), "ptf !");
    EXPECT_EQ(lines.at(7), "1 1 2 1 2 10 5 0.001 1 1 ") << "SFRHC_3 is no parameter";
    setActivePestParameters(model, {"SFRHC_3"});
    ASSERT_EQ(sfr->WritePestTemplateFile(nullptr, folder()), 1);
    lines = fileLines(folder() + "pest.sfr2");
    EXPECT_EQ(lines.at(7), "1 1 2 1 2 10 5 0.001 1 ! SFRHC_3     ! ");
    EXPECT_EQ(sfr->status(), inputStatus);
}

// Item 2 carries the channel from ISFROPT 1, the unsaturated zone from 2 and its vertical
// conductivity from 3; every real keeps its digits, the length too (37.851482, not 37.8515).
TEST_F(SFR2Package, ReachLinesCarryTheColumnsOfTheOption)
{
    ZModflowSFR2Cell reach = streamReach(1, 2, 3, 4, 5, 0.123456789012345678);
    reach.rchlen = 37.851482;
    reach.thts = 0.3;
    reach.thti = 0.2;
    reach.eps = 3.5;
    reach.uhc = 0.25;
    sfr->Reaches = {reach};
    storePeriod(0, {segment(4)});
    const QString head = "2 3 4 4 5 37.851482";
    const QString channel = " 5 0.001 1 0.123456789012346";
    const QString comment = " -- 2. Data: KRCH IRCH JRCH ISEG IREACH RCHLEN";
    const struct {
        int isfropt;
        QString line;
    } cases[] = {
        {0, head + " " + comment},
        {1, head + channel + " " + comment + " STRTOP SLOPE STRTHICK STRHC1"},
        {2, head + channel + " 0.3 0.2 3.5 " + comment + " STRTOP SLOPE STRTHICK STRHC1 THTS THTI EPS"},
        {3, head + channel + " 0.3 0.2 3.5 0.25 " + comment + " STRTOP SLOPE STRTHICK STRHC1 THTS THTI EPS UHC"},
    };
    for (const auto& c : cases) {
        sfr->isfropt = c.isfropt;
        const QStringList lines = written();
        const auto line = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("-- 2. Data:"); });
        ASSERT_NE(line, lines.end()) << c.isfropt;
        EXPECT_EQ(*line, c.line) << c.isfropt;
    }
}

// The matrix view keeps each attribute in its table row's range: a reach has a length, the gage
// is 0 or 1, parameter numbers lie in 0 ... 10000.
TEST_F(SFR2Package, MatrixRangesAreTheReachTablesRanges)
{
    const double big = std::numeric_limits<double>::max();
    const QMap<QString, QList<double>> ranges = sfr->GetValueRangeMap();
    EXPECT_EQ(ranges.size(), ZModflowSFR2Package::kAttributeCount);
    EXPECT_EQ(ranges.value("RCHLEN"), (QList<double>{1e-20, big, 1.0}));
    EXPECT_EQ(ranges.value("SLOPE"), (QList<double>{-big, big, 1.0}));
    EXPECT_EQ(ranges.value("GAGE"), (QList<double>{0.0, 1.0, 1.0}));
    EXPECT_EQ(ranges.value("pn"), (QList<double>{0.0, 10000.0, 1.0}));
}

TEST_F(SFR2Package, CheckReportsSegmentsAndReaches)
{
    struct Case {
        QList<int> reachNumbers;
        double width;
        bool passes;
        QString expected;
    } cases[] = {
        {{1, 2, 3}, 5, true, "  Check reach data  [Pass]"},
        {{1, 2, 4}, 5, false, "    [Error] Reach numbers of the following segments are nonsecutive:"},
        {{1, 1, 2}, 5, false, "    [Error] The following segments have two reaches of the same number:"},
        {{1, 2, 3}, -1, false, "    [Error] Width1 < 0 in the following segments:"},
    };
    for (const Case& c : cases) {
        sfr->Reaches.clear();
        for (int i = 0; i < c.reachNumbers.size(); ++i)
            sfr->Reaches << streamReach(0, 0, i, 1, c.reachNumbers.at(i));
        sfr->setPeriodDataStatus({});
        ZModflowSFR2Segment s = segment(1);
        s.width1 = c.width;
        storePeriod(0, {s});
        QString report;
        QTextStream log(&report);
        EXPECT_EQ(sfr->CheckModelData(&log), c.passes) << c.expected.toStdString();
        log.flush();
        EXPECT_TRUE(report.contains(c.expected + "\r\n")) << report.toStdString();
        EXPECT_TRUE(report.contains("- Stress Period 2: Use the data of the previous period.\r\n"));
    }
}

TEST_F(SFR2Package, RefinedReachesAreRenumberedAndKeepTheirPeriodValues)
{
    sfr->Reaches = {streamReach(0, 0, 1, 1, 1), streamReach(0, 0, 2, 1, 2)};
    const QString first = sfr->Reaches.at(0).reach_id;
    ZSFR2PeriodData record;
    record.segment_data = {segment(1)};
    record.reach_conc = {{first, {4.0}}};
    record.boundary_type = {{first, 2}};
    sfr->SavePeriodData(0, record, true);
    sfr->WriteSettingsXML();

    sfr->RefineGridPeriod({1, 2, 1}, {1, 1}, {1}, -1, nullptr);
    sfr->RefineGridPeriod({1, 2, 1}, {1, 1}, {1}, 0, nullptr);
    ASSERT_EQ(sfr->Reaches.size(), 3);
    QList<QPair<int, int>> places;
    for (const ZModflowSFR2Cell& r : sfr->Reaches)
        places << qMakePair(r.Column, r.ireach);
    EXPECT_EQ(places, (QList<QPair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
    bool found = false;
    const ZSFR2PeriodData refined = sfr->ReadPeriodData(0, found);
    EXPECT_EQ(refined.reach_conc.size(), 2) << "both copies of the first reach";
    EXPECT_EQ(refined.reach_conc.value(sfr->Reaches.at(1).reach_id), QList<double>{4.0});
    EXPECT_FALSE(refined.boundary_type.contains(sfr->Reaches.at(2).reach_id)) << "absent stays absent";
    EXPECT_NE(sfr->Reaches.at(0).reach_id, first);
}

// ---- Import ----

class SFR2Import : public SFR2Package
{
protected:
    bool import(const QString& text, QString* logText = nullptr)
    {
        const QString path = folder() + "input.sfr";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toLatin1());
        file.close();
        QString log;
        QTextStream stream(&log);
        const bool imported = sfr->ImportModflowFile(stream, path, 1, false);
        stream.flush();
        if (logText)
            *logText = log;
        return imported;
    }
};

const char* kTwoPeriods =
    "# comment\n"
    "OPTIONS\nREACHINPUT\nEND\n"
    "2 1 0 0 1.486 0.0001 0 0 1\n"
    "1 1 1 1 1 1.5D-3 5 0.001 1 2\n"
    "1 1 2 1 2 10 4 0.001 1 2\n"
    "1 0 0\n"
    "1 1 0 0 100 0 0 0 0.03\n"
    "5\n"
    "6\n"
    "-1 0 0\n";

// A file that cannot be opened is not imported, the log says which, and the options the import
// set aside to read the file are given back.
TEST_F(SFR2Import, AFileThatCannotBeOpenedIsNotImportedAndKeepsTheOptions)
{
    sfr->isfropt = 3;
    sfr->m_Const = 86400.0;
    const QString path = folder() + "absent.sfr";
    QString log;
    QTextStream stream(&log);
    EXPECT_FALSE(sfr->ImportModflowFile(stream, path, 1, false));
    stream.flush();
    EXPECT_TRUE(log.contains("Could not open the file " + path)) << log.toStdString();
    EXPECT_FALSE(log.contains("imported successfully")) << log.toStdString();
    EXPECT_EQ(sfr->isfropt, 3);
    EXPECT_EQ(sfr->m_Const, 86400.0);
}

TEST_F(SFR2Import, ReachesSegmentsAndTheWrittenFileReadBackTheSame)
{
    QString log;
    ASSERT_TRUE(import(kTwoPeriods, &log)) << log.toStdString();
    ASSERT_EQ(sfr->Reaches.size(), 2);
    EXPECT_DOUBLE_EQ(sfr->Reaches.first().rchlen, 0.0015);
    EXPECT_EQ(sfr->Reaches.last().Column, 1);
    bool found = false;
    const ZSFR2PeriodData first = sfr->ReadPeriodData(0, found);
    ASSERT_EQ(first.segment_data.size(), 1);
    EXPECT_EQ(first.segment_data.first().roughch, 0.03) << "kept for the file's CONST";
    EXPECT_EQ(first.segment_data.first().width2, 6);
    EXPECT_EQ(sfr->m_Const, 1.486);
    EXPECT_FALSE(sfr->HasPeriodData(1));

    const QList<ZModflowSFR2Cell> reaches = sfr->Reaches;
    const QString again = folder() + "again/";
    QDir().mkpath(again);
    sfr->setRebuildWanted(true);
    ASSERT_EQ(sfr->WriteInputFile(nullptr, again), 1);
    QFile::remove(folder() + "input.sfr");
    QFile::copy(again + "modflow.sfr2", folder() + "input.sfr");
    QString text;
    {
        QFile file(folder() + "input.sfr");
        file.open(QIODevice::ReadOnly);
        text = QString::fromLatin1(file.readAll());
    }
    ASSERT_TRUE(import(text, &log)) << log.toStdString();
    ASSERT_EQ(sfr->Reaches.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(sfr->Reaches.at(i).rchlen, reaches.at(i).rchlen);
        EXPECT_EQ(sfr->Reaches.at(i).strhc1, reaches.at(i).strhc1);
    }
    EXPECT_EQ(sfr->ReadPeriodData(0, found).segment_data.first().roughch, 0.03);
    EXPECT_EQ(sfr->m_Const, 1.486);
}

// Data set 1c as the file gives it: CONST with the roughness for it, DLEAK, and ISTCB2 with the
// file the engine writes the reach flows to (a unit above 100 moved to the stream's range, a
// negative one on ISTCB1's unit into the model's budget file); an ISTCB1 that saves nothing is
// written on the budget file and named in the log. Written and read again, every value stays.
TEST_F(SFR2Import, DataSet1cIsKeptAsTheFileGivesIt)
{
    struct Case {
        const char* line;
        const char* written;  // CONST DLEAK ISTCB1 ISTCB2 of the written line
        QList<NameFileOutput> files;
        const char* warning;  // in the log; none where empty
    } cases[] = {
        {"2 1 0 0 1.486 0.00001 -1 81 1", "1.486 1E-05 508 81", {{"DATA", 81, "modflow.sfr2.list"}},
         "ISTCB1 is -1 (the reach flows printed in the listing); kept as 508"},
        {"2 1 0 0 128390.4 0.0001 50 -50 1", "128390.4 0.0001 508 -508", {}, ""},
        {"2 1 0 0 1 0.0001 50 -60 1", "1 0.0001 508 -60", {{"DATA(BINARY)", 60, "modflow.sfr2.flows.60"}}, ""},
        {"2 1 0 0 1 0.0001 0 0 1", "1 0.0001 508 0", {}, "ISTCB1 is 0 (no reach flows saved); kept as 508"},
        {"2 1 0 0 1 1e-3 40 215 1", "1 0.001 508 5501", {{"DATA", 5501, "modflow.sfr2.list"}}, ""},
        {"2 1 0 0 1 1e-3 40 81 1\n1 1 1 1 1 1.5D-3 5 0.001 1 2\n1 1 2 1 2 10 4 0.001 1 2\n1 0 2", "1 0.001 508 81",
         {{"DATA", 81, "modflow.sfr2.list"}}, "IPTFLG of stress period 1 is 2 (no reach flows printed); kept as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        QString text = kTwoPeriods;
        if (QString(c.line).contains('\n'))  // data set 1c to data set 5 of period 1
            text.replace(text.indexOf("2 1 0 0 1.486"), text.indexOf("\n1 1 0 0 100") - text.indexOf("2 1 0 0 1.486"), c.line);
        else
            text.replace("2 1 0 0 1.486 0.0001 0 0 1", c.line);
        text.replace("1 1 0 0 100 0 0 0 0.03", "1 1 0 0 100 0 0 0 0.05");
        QString log;
        ASSERT_TRUE(import(text, &log)) << log.toStdString();
        EXPECT_EQ(log.contains("Warning"), *c.warning != '\0') << log.toStdString();
        EXPECT_TRUE(log.contains(QLatin1String(c.warning))) << log.toStdString();
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "imported" : "imported again from the written file");
            const QStringList lines = written();
            const QStringList dataSet1c = lines.filter("--1b.");
            ASSERT_EQ(dataSet1c.size(), 1);
            EXPECT_EQ(dataSet1c.first().section(' ', 4, 7).toStdString(), c.written) << dataSet1c.first().toStdString();
            EXPECT_EQ(sfr->outputFiles(), c.files);
            bool found = false;
            EXPECT_EQ(sfr->ReadPeriodData(0, found).segment_data.value(0).roughch, 0.05) << "ROUGHCH as the file gives it";
            // Stored, and read again from the written file.
            reopened();
            ASSERT_TRUE(import(lines.join("\r\n"), &log)) << log.toStdString();
        }
    }
}

// A model made in the program stores none of the imported values and writes CONST 1 and DLEAK
// 0.0001, its ISTCB2 by the output control.
TEST_F(SFR2Import, AModelOfTheProgramsOwnKeepsTheDefaults)
{
    ASSERT_TRUE(import(kTwoPeriods));
    reopened();
    sfr->m_Const = ZModflowSFR2Package::kDefaultConst;
    sfr->dleak = ZModflowSFR2Package::kDefaultDleak;
    sfr->fileISTCB2 = ZModflowSFR2Package::kStreamOutputOfOutputControl;
    sfr->WriteSettingsXML();
    QByteArray settings;
    ASSERT_TRUE(
        ModelDataStore::readByteArrayGlobal(sfr->modelId(), "ModelData", sfr->key() + "_SettingsXML", settings));
    for (const char* key : {"Const=", "Dleak=", "FileISTCB2="})
        EXPECT_FALSE(settings.contains(key)) << key;
    EXPECT_FALSE(sfr->keepsStreamOutputUnit());
    const QStringList dataSet1c = written().filter("--1b.");
    ASSERT_EQ(dataSet1c.size(), 1);
    EXPECT_TRUE(dataSet1c.first().startsWith("2 1 0 0 1 0.0001 508 ")) << dataSet1c.first().toStdString();
}

TEST_F(SFR2Import, RefusalsNameTheirCause)
{
    const QString tail = "1 1 1 1 1 10 5 0.001 1 2\n1 0 0\n1 0 0 0 100 0 0 0\n5 1\n6 1\n0 0 0\n";
    struct Case {
        QString text;
        QString message;
    } cases[] = {
        {"OPTIONS\nSAVEFLOWS\n", "The input file contains the unsupported option: SAVEFLOWS"},
        {"REACHINPUT\n0 1 0 0 1 0.0001 0 0 1\n", "NSTRM and NSS of dataset 1c must be greater than 0."},
        {"REACHINPUT\n1 1 1 0 1 0.0001 0 0 1\n", "NSFRPAR and NPARSEG of dataset 1c must be equal to 0."},
        {"1 1 0 0 1 0.0001 0 0 1\n", "The input file does not contain the REACHINPUT option."},
        {"REACHINPUT\n1 1 0 0 1 0.0001 0 0 5\n", "ISFROPT of dataset 1c must be equal to 0, 1, 2 or 3."},
        {"REACHINPUT\n1 1 0 0 0 0.0001 0 0 1\n", "CONST of dataset 1c must be greater than 0."},
        {"REACHINPUT\n1 1 0 0 1 0.0001 0\n", "At least 8 values are required."},
        {"REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5\n",
         "the file ends after 7 of the 10 values of reach 1 of the 1 of data set 2"},
        {"REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n1 0 0\n1 3 0 0 1 2 3 4 5 6\n",
         "ICALC of 6a.Data must be equal to 0, 1, or 2."},
        {"REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n1 0 0\n1 0 0 1 100 0 0 0\n",
         "the file ends after 8 of the 9 values of segment 1 of the 1 of stress period 1 (data set 6a)"},
    };
    for (const Case& c : cases) {
        sfr->isfropt = 1;
        QString log;
        EXPECT_FALSE(import(c.text, &log)) << c.text.toStdString();
        EXPECT_TRUE(log.contains(c.message)) << log.toStdString();
    }
    // A refused file leaves the options as they were; an accepted one resets what it lacks.
    sfr->transientRoute = true;
    sfr->isfropt = 2;
    EXPECT_FALSE(import("REACHINPUT\nTRANSROUTE\n1 1 0 0 1 0.0001 0 0 5\n"));
    EXPECT_EQ(sfr->isfropt, 2);
    ASSERT_TRUE(import("REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n" + tail));
    EXPECT_FALSE(sfr->transientRoute);
}

// What the person sees of a refusal names the file, the line and the reason; a value that is no
// finite number, or a record the file ends before, is refused where it was once read as 0.
TEST_F(SFR2Import, RefusalsNameTheFileLineAndReason)
{
    const QString head = "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n1 0 0\n";
    struct Case {
        const char* name;
        QString text;
        QString refusal;
    } cases[] = {
        {"FLOW no number", head + "1 0 0 0 abc 0 0 0\n5 1\n6 1\n", "line 5: \"abc\" is not a finite number (expected FLOW)"},
        {"ROUGHCH NaN", head + "1 1 0 0 100 0 0 0 nan\n5\n6\n", "line 5: \"nan\" is not a finite number (expected ROUGHCH)"},
        {"STRHC1 overflow", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 1e999\n",
         "line 3: \"1e999\" is not a finite number (expected STRHC1)"},
        {"cut before the period", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n",
         "line 3: the file ends before ITMP IRDFLG IPTFLG of stress period 1 (data set 5)"},
        {"cut in the reaches", "REACHINPUT\n2 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n",
         "line 3: the file ends before reach 2 of the 2 of data set 2"},
        {"empty file", "", "line 1: the file ends before NSTRM NSS NSFRPAR NPARSEG CONST DLEAK ISTCB1 ISTCB2 (data set 1c)"},
        {"unknown option", "OPTIONS\nSAVEFLOWS\n",
         "line 2: the option \"SAVEFLOWS\" is not supported; only REACHINPUT, TRANSROUTE and TABFILES are"},
        {"no REACHINPUT", "1 1 0 0 1 0.0001 0 0 1\n", "line 1: the file does not give the REACHINPUT option (NSTRM is not negative)"},
        // A reach is read list-directed, on over the lines after it while it needs values.
        {"reach cut by the end", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5\n",
         "line 3: the file ends after 7 of the 10 values of reach 1 of the 1 of data set 2"},
        // Reach 1 takes its STRHC1 from line 4, whose other values the engine does not read.
        {"reach of too few values", "REACHINPUT\n2 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1\n1 1 2 1 2 10 5 0.001 1 2\n",
         "line 4: the file ends before reach 2 of the 2 of data set 2"},
        {"reach value refused on the line after", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10\n5 0.001 1 nan\n",
         "line 4: \"nan\" is not a finite number (expected STRHC1)"},
        // The engine allocates MAXVAL rows for each segment and table at once.
        {"endless tab files", "OPTIONS\nREACHINPUT\nTABFILES 2147483647 10\nEND\n1 1 0 0 1 0.0001 0 0 1\n"
                              "1 1 1 1 1 10 5 0.001 1 2\n1 0 0\n1 0 0 0 100 0 0 0\n5 1\n6 1\n",
         "line 5: MAXVAL x (NSS + NUMTAB + 1) is 21474836490; the engine allocates room for that many tabled "
         "inflows at once (8 bytes each: TABFLOW's and TABTIME's values, 4 bytes each), 171.8 GB in all, and "
         "stops without the memory (the machine has 6.4 GB)"},
        {"tab files cut", "OPTIONS\nREACHINPUT\nTABFILES 2 10\nEND\n1 1 0 0 1 0.0001 0 0 1\n"
                          "1 1 1 1 1 10 5 0.001 1 2\n1 0 0\n1 0 0 0 100 0 0 0\n5 1\n6 1\n",
         "line 10: the file ends before tab file 1 of the 2 (data set 4f)"},
        // What the engine stops on as it reads the reaches and the segments.
        {"reach outside the grid", "REACHINPUT\n2 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n1 99 1 1 2 10 5 0.001 1 2\n",
         "line 4: the reach [1, 99, 1] lies outside the model grid of 1 layers, 2 rows and 3 columns"},
        {"reach of no segment", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 2 1 10 5 0.001 1 2\n",
         "line 3: ISEG is 2; segments are numbered 1 to NSS (1)"},
        {"segments out of order", "REACHINPUT\n2 3 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n1 1 2 3 1 10 5 0.001 1 2\n",
         "line 4: ISEG is 3; the reaches must list the segments in order (2 expected)"},
        {"reaches out of order", "REACHINPUT\n2 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n1 1 2 1 3 10 5 0.001 1 2\n",
         "line 4: IREACH is 3; the reaches of segment 1 must be numbered in order (2 expected)"},
        {"flat reach", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0 1 2\n",
         "line 3: SLOPE is 0; the engine requires a slope greater than 0"},
        {"more segments than NSS", head + "1 0 0 0 100 0 0 0\n5 1\n6 1\n2 0 0\n", "line 8: ITMP is 2; no more than NSS (1) segments can be given"},
        {"no segments in period 1", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n-1 0 0\n",
         "line 4: ITMP is -1; the segments must be given in stress period 1"},
        {"segment beyond NSS", head + "2 0 0 0 100 0 0 0\n", "line 5: NSEG is 2; segments are numbered 1 to NSS (1)"},
        // The engine stops on it with ISFROPT 0, and takes the later one otherwise.
        {"segment given twice", "REACHINPUT\n2 2 0 0 1 0.0001 0 0 0\n1 1 1 1 1 10\n1 1 2 2 1 10\n2 0 0\n"
                                "1 0 0 0 100 0 0 0\n1 1 5 1 1\n1 1 4 1 1\n1 0 0 0 100 0 0 0\n",
         "line 9: segment 1 is given twice in stress period 1"},
        // What MODFLOW-2005 stops on, or reads on from, as it reads the options and the segments.
        {"options on two lines without a block", "REACHINPUT\nTRANSROUTE\n1 1 0 0 1 0.0001 0 0 1\n",
         "line 2: at least 8 values are required (NSTRM NSS NSFRPAR NPARSEG CONST DLEAK ISTCB1 ISTCB2 (data set 1c))"},
        {"negative routing flag", "REACHINPUT TRANSROUTE\n1 1 0 0 1 0.0001 0 0 1 -1\n",
         "line 2: IRTFLG is -1; the engine takes 0 (no transient routing) or above"},
        {"real reach count", "REACHINPUT\n1.0 1 0 0 1 0.0001 0 0 1\n", "line 2: \"1.0\" is not a whole number (expected NSTRM)"},
        {"ITMP alone", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n1\n",
         "line 4: the file ends after 1 of the 3 values of ITMP IRDFLG IPTFLG of stress period 1 (data set 5)"},
        {"rising segment", "REACHINPUT\n1 1 0 0 1 0.0001 0 0 0\n1 1 1 1 1 10\n1 0 0\n1 1 0 0 100 0 0 0 0.03\n1 1 4 1\n1 1 4 1\n",
         "line 7: ELEVUP 4 of segment 1 is not above ELEVDN 4; with ICALC 1 the engine requires the streambed to fall"},
    };
    for (const Case& c : cases) {
        model.setImportFailure(QString());
        QString log;
        EXPECT_FALSE(import(c.text, &log)) << c.name;
        EXPECT_EQ(model.importFailure(), folder() + "input.sfr, " + c.refusal) << c.name << "\n" << log.toStdString();
    }
}

// Two segments of a reach each, segment 1 flowing into segment 2, with TABFILES 2 3; data set
// 4f (`tables`) follows the segments of stress period 1.
QString twoSegmentsWithTables(const QString& tables)
{
    return "OPTIONS\nREACHINPUT\nTABFILES 2 3\nEND\n2 2 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n"
           "1 1 2 2 1 10 4 0.001 1 2\n2 0 0\n1 0 2 0 100 0 0 0\n5 1\n6 1\n2 0 0 0 0 0 0 0\n5 1\n6 1\n" +
           tables + "-1 0 0\n";
}

// Data set 4f's tables are read as the engine reads them, NUMVAL rows from the file of their
// unit ("#" lines passed over, a blank line or a missing value 0, a negative inflow 0) and not a
// row more, and written back with their NUMVAL, their unit and MAXVAL as the file gives them.
TEST_F(SFR2Import, InflowTablesAreReadAsTheEngineReadsThemAndWrittenBackSo)
{
    const QString first = folder() + "seg1.tab", second = folder() + "seg2.tab";
    ASSERT_TRUE(testsupport::writeWholeFile(first, "# inflow of segment 1\n0 10\n100,20\n200 30"));
    ASSERT_TRUE(testsupport::writeWholeFile(second, "0\t5\n\n300 -4\n"));
    model.AddInputFile("DATA", first, "55");
    model.AddInputFile("DATA", second, "56");
    QString log;
    ASSERT_TRUE(import(twoSegmentsWithTables("1 2 55\n2 3\n56\n"), &log)) << log.toStdString();
    EXPECT_EQ(sfr->Tabfiles.value("1"), (ZModflowSFR2Package::TabSeries{{0, 10}, {100, 20}})) << "NUMVAL 2 of 3 rows";
    EXPECT_EQ(sfr->Tabfiles.value("2"), (ZModflowSFR2Package::TabSeries{{0, 5}, {0, 0}, {300, 0}}));
    EXPECT_TRUE(log.contains(first + ", line 4: the engine reads no further than line 3")) << log.toStdString();
    EXPECT_TRUE(log.contains(second + ", line 2: row 2 of the table of segment 2 gives 0 of its two values"))
        << log.toStdString();
    EXPECT_TRUE(log.contains(second + ", line 3: the inflow of row 3 of the table of segment 2 is -4; kept as 0"))
        << log.toStdString();
    const QMap<QString, int> units{{"1", 55}, {"2", 56}};
    EXPECT_EQ(sfr->tabularSeriesUnits(), units);

    // Stored and written back: the same MAXVAL, NUMVAL and units, the rows the engine read.
    reopened();
    EXPECT_EQ(sfr->tabularSeriesUnits(), units);
    EXPECT_EQ(sfr->fileMaxval, 3);
    storePeriod(0, {segment(1), segment(2)});
    const QStringList lines = written();
    EXPECT_TRUE(lines.contains("TABFILES 2 3"));
    const int tables = int(lines.indexOf("1 2 55"));
    ASSERT_GT(tables, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.at(tables + 1), "2 3 56");
    EXPECT_EQ(fileLines(folder() + "tabfiles/modflow.sfr2.tabfile_1"), (QStringList{"0,10", "100,20", ""}));

    // A series the person lengthens raises MAXVAL with it; one of a model made in the program
    // takes the units from 3001 on.
    sfr->Tabfiles["1"] << qMakePair(300.0, 1.0) << qMakePair(400.0, 1.0);
    sfr->Tabfiles["3"] = {{0, 2}};
    EXPECT_TRUE(written().contains("TABFILES 3 4"));
    EXPECT_EQ(sfr->tabularSeriesUnits(), (QMap<QString, int>{{"1", 55}, {"2", 56}, {"3", 3001}}));
}

// Two tables on one unit: MODFLOW-2005 reads the second on from where the first stopped, and
// MODFLOW-NWT, which runs a model of its solver, from the start of the file. Each is written to
// a file of its own, the later on a unit from 3001 on, which both engines read alike.
TEST_F(SFR2Import, TablesSharingAUnitAreReadAsTheirEngineReadsThem)
{
    const QString shared = folder() + "shared.tab";
    ASSERT_TRUE(testsupport::writeWholeFile(shared, "0 10\n100 20\n200 30\n300 40\n"));
    model.AddInputFile("DATA", shared, "55");
    ASSERT_TRUE(import(twoSegmentsWithTables("1 2 55\n2 2 55\n")));
    EXPECT_EQ(sfr->Tabfiles.value("2"), (ZModflowSFR2Package::TabSeries{{200, 30}, {300, 40}})) << "MODFLOW-2005";
    EXPECT_EQ(sfr->tabularSeriesUnits(), (QMap<QString, int>{{"1", 55}, {"2", 3001}}));
    model.AddInputFile("NWT", folder() + "model.nwt", "19");
    ASSERT_TRUE(import(twoSegmentsWithTables("1 2 55\n2 2 55\n")));
    EXPECT_EQ(sfr->Tabfiles.value("2"), (ZModflowSFR2Package::TabSeries{{0, 10}, {100, 20}})) << "MODFLOW-NWT";
}

// What the engine stops on, or cannot hold, in data set 4f and the tables it names.
TEST_F(SFR2Import, InflowTablesTheEngineCannotReadAreRefused)
{
    const QString table = folder() + "seg.tab";
    model.AddInputFile("DATA", table, "55");
    const struct {
        const char* name;
        QString tables;
        QByteArray rows;
        QString refusal;  // after the folder
    } cases[] = {
        {"segment beyond NSS", "3 2 55\n", "0 1\n1 1\n", "input.sfr, line 15: SEGNUM of the table is 3; segments are numbered 1 to NSS (2)"},
        {"no rows", "1 0 55\n", "0 1\n",
         "input.sfr, line 15: NUMVAL of the table of segment 1 is 0: a table of no rows, whose inflow the engine takes "
         "from outside its arrays"},
        {"more rows than MAXVAL", "1 4 55\n", "0 1\n1 1\n2 1\n3 1\n",
         "input.sfr, line 15: NUMVAL of the table of segment 1 is 4, more than MAXVAL (3) of TABFILES: the engine "
         "stores the rows past MAXVAL over the next segment's table"},
        {"unit of no file", "1 2 57\n", "0 1\n1 1\n",
         "input.sfr, line 15: the table of segment 1 is on unit 57, which the name file does not bind to a file; the "
         "engine reads it from a file of no model's"},
        {"null NUMVAL", "1,,55\n", "0 1\n1 1\n",
         "input.sfr, line 15: the null value \",,\" stands for NUMVAL, which the engine leaves as it was, and it has "
         "given it no value before"},
        {"table cut", "1 3 55\n", "0 1\n# no row\n1 1\n",
         "seg.tab, line 3: the file ends after 2 of the 3 rows (NUMVAL) of the table of segment 1; the engine stops "
         "at its end"},
        {"row of no number", "1 2 55\n", "0 1\none 1\n",
         "seg.tab, line 2: \"one\" is not a finite number (expected the time of row 2 of the table of segment 1)"},
        {"comment after blanks", "1 2 55\n", "0 1\n  # a row\n",
         "seg.tab, line 2: \"#\" is not a finite number (expected the time of row 2 of the table of segment 1)"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(testsupport::writeWholeFile(table, c.rows));
        model.setImportFailure(QString());
        QString log;
        EXPECT_FALSE(import(twoSegmentsWithTables(c.tables), &log)) << c.name;
        EXPECT_TRUE(model.importFailure().startsWith(folder() + c.refusal))
            << c.name << ": " << model.importFailure().toStdString();
    }
}

// What the file leaves out, and what each period gives, read as MODFLOW-2005 reads them: an
// absent ISFROPT is 0, transient routing runs only with IRTFLG above 0 (NUMTIM, WEIGHT and
// FLWTOL as the engine bounds them), stress period 1 holds all NSS segments whatever ITMP says,
// and a later period changes only the segments it gives.
TEST_F(SFR2Import, FieldsAndPeriodsReadAsTheEngineReadsThem)
{
    const QString twoReaches = "1 1 1 1 1 10\n1 1 2 2 1 10\n";
    const QString firstPeriod = "1 0 0 0 100 0 0 0\n1 1 5 1 1\n1 1 4 1 1\n2 0 1 0 0 0 0 0\n1 1 4 1 1\n1 1 3 1 1\n";
    // Both reaches without ISFROPT (0: six values a reach); period 1 says ITMP 1 but gives both
    // segments; period 2 gives segment 2 anew.
    ASSERT_TRUE(import("REACHINPUT\n2 2 0 0 1 0.0001 0 0\n" + twoReaches + "1 0 0\n" + firstPeriod +
                       "1 0 0\n2 0 1 0 7 0 0 0\n1 1 4 1 1\n1 1 3 1 1\n"));
    EXPECT_EQ(sfr->isfropt, 0);
    EXPECT_FALSE(sfr->transientRoute);
    bool found = false;
    const QList<ZModflowSFR2Segment> second = sfr->ReadPeriodData(1, found).segment_data;
    ASSERT_TRUE(found);
    ASSERT_EQ(second.size(), 2) << "segment 1 kept from period 1";
    EXPECT_EQ(second.at(0).flow, 100.0);
    EXPECT_EQ(second.at(0).elevup, 5.0);
    EXPECT_EQ(second.at(1).flow, 7.0);

    // ITMP 0 in a later period changes nothing.
    ASSERT_TRUE(import("REACHINPUT\n2 2 0 0 1 0.0001 0 0 0\n" + twoReaches + "2 0 0\n" + firstPeriod + "0 0 0\n"));
    EXPECT_EQ(sfr->ReadPeriodData(1, found).segment_data.size(), 2);

    struct Routing {
        QString options, dataSet1c;
        bool routed;
        int numtim;
        double weight, flwtol;
    } routings[] = {
        {"OPTIONS\nREACHINPUT\nTRANSROUTE\nEND\n", "2 2 0 0 1 0.0001 0 0 0 0", false, 10, 0.5, 0.001},
        {"OPTIONS\nREACHINPUT\nTRANSROUTE\nEND\n", "2 2 0 0 1 0.0001 0 0 0 1", true, 1, 0.0, 1e-6},
        {"", "-2 2 0 0 1 0.0001 0 0 0 2 4 1.5 0.01", true, 4, 1.0, 0.01},
        {"", "-2 2 0 0 1 0.0001 0 0 0", false, 10, 0.5, 0.001},
    };
    for (const Routing& r : routings) {
        ASSERT_TRUE(import(r.options + r.dataSet1c + "\n" + twoReaches + "2 0 0\n" + firstPeriod + "-1 0 0\n"))
            << r.dataSet1c.toStdString();
        EXPECT_EQ(sfr->transientRoute, r.routed) << r.dataSet1c.toStdString();
        EXPECT_EQ(sfr->numtim, r.numtim) << r.dataSet1c.toStdString();
        EXPECT_EQ(sfr->weight, r.weight) << r.dataSet1c.toStdString();
        EXPECT_EQ(sfr->flwtol, r.flwtol) << r.dataSet1c.toStdString();
    }

    // With ISFROPT above 0 the engine takes the later of a segment given twice.
    const QString segments = "1 0 0 0 100 0 0 0\n5 1\n6 1\n2 0 0 0 0 0 0 0\n5 1\n6 1\n";
    ASSERT_TRUE(import("REACHINPUT\n2 2 0 0 1 0.0001 0 0 1\n1 1 1 1 1 10 5 0.001 1 2\n1 1 2 2 1 10 5 0.001 1 2\n"
                       "2 0 0\n" + segments + "2 0 0\n1 0 0 0 100 0 0 0\n5 1\n6 1\n1 0 0 0 50 0 0 0\n5 1\n6 1\n"));
    const QList<ZModflowSFR2Segment> twice = sfr->ReadPeriodData(1, found).segment_data;
    ASSERT_EQ(twice.size(), 2);
    EXPECT_EQ(twice.first().flow, 50.0);
}

// The stream files of the fixture models use options our import does not take (no REACHINPUT, or
// ISFROPT 5): the package refuses each at its options with the refusal the table of fixture
// imports gives the model, and keeps the options it had. A stream file of another model (one the
// table does not know, or one whose import the table does not refuse at that file) is read as
// far as a one-layer grid lets it, and what came of it printed.
TEST(SFR2Fixtures, FilesOutsideTheSupportedSubsetAreRefusedWithTheirMessage)
{
    for (const QString& name : fixtureModelNames()) {
        const QString folder = testsupport::fixturesDir() + "/mf2005/" + name;
        const QString sfrFile = testsupport::nameFileEntries(nameFileIn(folder)).value("SFR").value(0);
        if (sfrFile.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        SmallGridProject project(1);
        ZModflowSFR2Package sfr(project.model->packageParts(), nullptr);
        QString log;
        QTextStream stream(&log);
        const bool imported = sfr.ImportModflowFile(stream, folder + "/" + sfrFile, 1, false);
        stream.flush();
        const FixtureImportOutcome seen = imported ? FixtureImportOutcome::whole()
                                                   : FixtureImportOutcome::refused(project.model->importFailure(), folder);
        const std::optional<FixtureImportOutcome> expected = FixtureImportOutcome::expectedOf("mf2005/" + name);
        if (!expected || !expected->refusesFile(sfrFile)) {
            std::printf("[ stream file ] mf2005/%s, %s on a one-layer grid: %s\n", qPrintable(name), qPrintable(sfrFile),
                        qPrintable(seen.text()));
            continue;
        }
        EXPECT_EQ(seen.text().toStdString(), expected->text().toStdString());
        EXPECT_TRUE(log.contains("....Failed: " + project.model->importFailure())) << log.toStdString();
        EXPECT_EQ(sfr.isfropt, 1) << "options as they were";
    }
}

}  // namespace
