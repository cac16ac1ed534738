// The transport models of the MT3D-USGS and MT3DMS fixtures through the program: the flow model and the
// transport model imported with the packages of the start-up, written again by the program (a
// transport package it does not read runs from its original file, named in the output), run in
// MODFLOW-2005 (or MODFLOW-NWT, for a flow model of its packages) and MT3D-USGS (MT3DMS) beside
// the original files. The flow budgets of the listings, the heads where the original saves them,
// the concentrations at every saved time (within 1e-6 of the largest one) and the mass budget
// must agree. Beside the fixtures runs a model the test writes itself, whose basic transport file
// holds arrays of some 250 KB each. The engine-free part checks what the program writes for each
// model.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/transport/TransportRefusalCases.h"
#include "engines/Mt3dOutputs.h"
#include "engines/RunOutputs.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/TransportLinkOptions.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"
#include "support/EngineRun.h"
#include "support/FixtureImportOutcome.h"
#include "support/TestSupport.h"
#include "support/TextEdits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

using namespace testsupport;

namespace {

struct TransportTrip
{
    QString name;
    QString flowEngine = QStringLiteral("mf2005");
    QString transportEngine = QStringLiteral("mt3dusgs");  // also the fixture set's folder
    QString original;  // scratch copy of the fixture
    QString flowNameFile, transportNameFile;
    QString written;   // the program's folder
    QStringList originals;  // transport types run from the original files
    QString linkFileWritten;  // the link file the program writes where it does not keep the original's name
};

// The options of an LMT6 file as the engine reads them.
TransportLinkOptions linkOptionsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    ModflowInputReader reader(in, path);
    return TransportLinkOptions::read(reader, path, nullptr);
}

// The stream transport's observation output of a transport name file: the file its name file
// opens on the unit the SFT file names (IOUTOBS, its first record's fourth value); empty without.
QString streamObservationFile(const QString& transportNameFile)
{
    const QString folder = QFileInfo(transportNameFile).absolutePath();
    const QString sft = nameFileEntries(transportNameFile).value("SFT").value(0);
    if (sft.isEmpty())
        return {};
    const QString first = QString::fromLatin1(readWholeFile(folder + "/" + sft)).section('\n', 0, 0);
    const int unit = ModflowInputReader::freeFields(first).value(3).toInt();
    for (const QString& line : QString::fromLatin1(readWholeFile(transportNameFile)).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (unit > 0 && fields.size() >= 3 && fields.at(1).toInt() == unit)
            return fields.at(2);
    }
    return {};
}

// A value of the model's arrays written with all its digits.
QByteArray valueText(double value)
{
    return QByteArray::number(value, 'g', 17);
}

// `rows` lines of `columns` free-format values each.
QByteArray valueRows(int rows, int columns, const std::function<double(int row, int column)>& value)
{
    QByteArray text;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            text += valueText(value(row, column)) + ' ';
        text += "\r\n";
    }
    return text;
}

// A steady flow model of one layer of 120 x 120 cells between fixed heads at its left and right
// columns, pumped at one well, and its transport model: a source of fixed concentration at a
// fixed-head cell, the porosity and the starting concentrations varying from cell to cell, each
// array some 250 KB of the basic transport file.
void writeLargeArrayModel(const QString& folder)
{
    constexpr int n = 120;
    QDir().mkpath(folder);
    const auto write = [&](const char* name, const QByteArray& text) { writeWholeFile(folder + "/" + name, text); };
    write("big_mf.nam", "LIST 7 big.lst\r\nDIS 10 big.dis\r\nBAS6 1 big.ba6\r\nBCF6 11 big.bc6\r\nWEL 12 big.wel\r\n"
                        "PCG 19 big.pcg\r\nOC 22 big.oc\r\nLMT6 66 big.lmt\r\nDATA(BINARY) 30 big.hds\r\n");
    write("big.dis", "    1  120  120    1    4    2  NLAY,NROW,NCOL,NPER,ITMUNI,LENUNI\r\n 0\r\n"
                     "CONSTANT   1.000000E+01  DELR\r\nCONSTANT   1.000000E+01  DELC\r\n"
                     "CONSTANT   1.000000E+01  TOP\r\nCONSTANT   0.000000E+00  BOTM\r\n"
                     " 1.000E+02         1 1.000E+00  SS\r\n");
    write("big.ba6", "#large arrays\r\n#of a transport model\r\nNO OPTIONS\r\n"
                     "INTERNAL          1 (FREE)    3  IBOUND\r\n" +
                         valueRows(n, n, [](int, int column) { return column == 0 || column == n - 1 ? -1 : 1; }) +
                         "   -999.00  HNOFLO\r\nINTERNAL   1.000000E+00 (FREE)    3  STRT\r\n" +
                         valueRows(n, n, [](int row, int column) { return 9.0 - column / 119.0 + row * 1e-4; }));
    write("big.bc6", "         0  0.00E+00         0  0.00E+00         0         0  IBCFCB,HDRY,IWDFLG,WETFCT,IWETIT,IHDWET\r\n"
                     " 0\r\nCONSTANT   1.000000E+00  TRPY\r\nCONSTANT   1.000000E+02  TRAN\r\n");
    write("big.wel", "         1         0\r\n         1\r\n         1        60        80      -20.\r\n");
    write("big.pcg", "       500       100         1\r\n    1.0E-7    1.0E-3        1.         2         1         0        1.\r\n");
    write("big.oc", "HEAD SAVE UNIT 30\r\nPERIOD 1 STEP 1\r\n    SAVE HEAD\r\n    PRINT BUDGET\r\n");
    write("big.lmt", "OUTPUT_FILE_NAME big.ftl\r\nOUTPUT_FILE_UNIT 333\r\nOUTPUT_FILE_HEADER extended\r\n"
                     "OUTPUT_FILE_FORMAT unformatted\r\n");
    write("big_mt.nam", "LIST 0 big.m3d\r\nBTN 0 big.btn\r\nADV 0 big.adv\r\nDSP 0 big.dsp\r\nSSM 0 big.ssm\r\n"
                        "GCG 0 big.gcg\r\nFTL 0 big.ftl\r\n");
    write("big.btn", "LARGE ARRAYS\r\nOF A TRANSPORT MODEL\r\n"
                     "         1       120       120         1         1         1\r\n"
                     " DAY   M  KG\r\n T T T F T F F F F F\r\n 0\r\n"
                     "         0       10.\r\n         0       10.\r\n         0       10.\r\n         0       10.\r\n"
                     "       103         1                              -1    !PRSITY\r\n" +
                         valueRows(n, n, [](int row, int column) { return 0.25 + 0.05 * std::sin(row * 0.1 + column * 0.07); }) +
                         "         0         1                              -1    !ICBUND\r\n"
                         "       103         1                              -1    !SCONC\r\n" +
                         valueRows(n, n, [](int row, int column) { return column < 20 ? 0.0 : 0.001 * row + 1e-5 * column; }) +
                         "    999.99         0\r\n"
                         "         0         0         0         0         T         F\r\n"
                         "         0\r\n         0         1\r\n         T         1\r\n"
                         "      100.         1        1.\r\n        0.     10000        1.        0.\r\n");
    write("big.adv", "         0        1.\r\n");
    write("big.dsp", "         0        1.\r\n         0        .1\r\n         0       .01\r\n         0        0.\r\n");
    write("big.ssm", " T F F F F F\r\n      1000\r\n         1\r\n"
                     "         1        60         1      100.         1\r\n");
    write("big.gcg", "         1       200         3         0\r\n     1.000     1.E-6         0\r\n");
}

// The concentrations of two UCN files, record by record and cell by cell within 1e-6 of the
// expected file's largest, which is returned.
float expectTheSameConcentrations(const QString& expectedFile, const QString& actualFile)
{
    SCOPED_TRACE(QFileInfo(expectedFile).fileName().toStdString());
    const QList<ConcentrationRecord> expected = concentrationRecords(expectedFile);
    const QList<ConcentrationRecord> actual = concentrationRecords(actualFile);
    EXPECT_FALSE(expected.isEmpty());
    float largest = 0.0f;
    for (const ConcentrationRecord& record : expected)
        for (float c : record.values)
            largest = std::max(largest, std::fabs(c));
    if (actual.size() != expected.size()) {
        ADD_FAILURE() << actual.size() << " records, " << expected.size() << " expected";
        return largest;
    }
    for (int r = 0; r < expected.size(); ++r) {
        EXPECT_FLOAT_EQ(actual[r].time, expected[r].time) << "record " << r;
        if (actual[r].values.size() != expected[r].values.size()) {
            ADD_FAILURE() << "record " << r << " of " << actual[r].values.size() << " cells";
            return largest;
        }
        for (int i = 0; i < expected[r].values.size(); ++i)
            if (std::fabs(actual[r].values[i] - expected[r].values[i]) > 1e-6 * largest) {
                ADD_FAILURE() << "record " << r << ", cell " << i << ": " << actual[r].values[i] << ", expected "
                              << expected[r].values[i];
                return largest;
            }
    }
    return largest;
}

class TransportRoundTripTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // A copy of the model's folder (below the fixture set, else a folder of its own) and its two
    // name files: the transport one ends in "_mt.nam", the flow one is the other.
    bool prepare(const QString& name, TransportTrip& trip, const std::function<void(const QString&)>& writeModel = {})
    {
        trip.name = name;
        trip.original = folder.filePath("original_" + name);
        if (writeModel)
            writeModel(trip.original);
        else if (!copyFixtureFolder(trip.transportEngine + "/" + name, trip.original))
            return false;
        for (const QString& file : QDir(trip.original).entryList({"*.nam"}, QDir::Files))
            (file.endsWith("_mt.nam") ? trip.transportNameFile : trip.flowNameFile) = trip.original + "/" + file;
        return !trip.flowNameFile.isEmpty() && !trip.transportNameFile.isEmpty();
    }

    // Imports both models as the window does; what came of it, in the words of the table of
    // fixture imports (the types passed over are the flow model's, then the transport model's).
    FixtureImportOutcome importBoth(const TransportTrip& trip)
    {
        messages.clear();  // a refusal quotes this import's messages alone
        model = std::make_unique<ZModflowData>();
        model->m_id = "ours_" + trip.name;
        model->setProjectFolder(folder.path());
        model->OpenImportLog(model->GetModelFolder(true));
        const bool flow = model->ImportBasicFiles(trip.flowNameFile, model->importLog()) &&
                          model->ImportPackageFiles(model->importLog());
        model->CloseImportLog();
        if (!flow)
            return FixtureImportOutcome::refused(model->importFailure(), trip.original);
        ZMt3dData& transport = *model->GetMt3dData();
        if (!transport.importMt3dModel(trip.flowNameFile, trip.transportNameFile))
            return FixtureImportOutcome::refused(messages.join(' ').simplified(), trip.original);
        QStringList passedOver = FixtureImportOutcome::passedOverIn(model->GetModelFolder(false) + "/modflow_import_log.txt");
        for (const QString& file : transport.passedOverFiles)
            passedOver << file.section(' ', 0, 0);
        return FixtureImportOutcome::passingOver(passedOver);
    }

    // Writes the program's files of the models importBoth imported; the transport files it does
    // not read are added from the original to its name file.
    ::testing::AssertionResult writeOurs(TransportTrip& trip)
    {
        ZMt3dData& transport = *model->GetMt3dData();
        transport.TransportModel = trip.transportEngine == "mt3dms" ? ZMt3dData::MT3DMS : ZMt3dData::MT3DUSGS;
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        for (ZModflowPackage* package : transport.packages)
            package->setRebuildWanted(true);
        if (!model->BuildInputFiles() || !transport.buildInputFiles())
            return ::testing::AssertionFailure() << "build: " << messages.join('\n').toStdString();
        trip.written = model->GetModelFolder(false);
        trip.originals = transport.passedOverFiles;
        QString names = QString::fromLatin1(readWholeFile(trip.written + "/mt3d.nam"));
        for (const QString& passed : trip.originals) {
            const QString type = passed.section(' ', 0, 0), file = passed.section(' ', 1);
            QFile::copy(trip.original + "/" + file, trip.written + "/" + file);
            names += QString("%1 0 %2\r\n").arg(type, file);
        }
        writeWholeFile(trip.written + "/mt3d.nam", names.toLatin1());
        return ::testing::AssertionSuccess();
    }

    // Engine-free: a model imported, written, imported again from what the program wrote (to the
    // same outcome: whole, or passing over the same types) and written again gives the same
    // files, byte for byte.
    void expectTheSameFilesWrittenAgain(const TransportTrip& trip, const FixtureImportOutcome& first)
    {
        TransportTrip again;
        again.transportEngine = trip.transportEngine;
        again.name = "again_" + trip.name;
        again.original = trip.written;
        again.flowNameFile = trip.written + "/modflow.nam";
        again.transportNameFile = trip.written + "/mt3d.nam";
        const FixtureImportOutcome outcome = importBoth(again);
        ASSERT_TRUE(outcome == first) << trip.name.toStdString() << ", what the program wrote " << outcome.text().toStdString();
        ASSERT_TRUE(writeOurs(again));
        int files = 0;
        const QStringList differences = runoutputs::builtFileDifferences(trip.written, again.written, files);
        for (const QString& difference : differences)
            ADD_FAILURE() << trip.name.toStdString() << ", " << difference.toStdString();
        std::printf("[ fixed point ] %s/%s | %d files | %s\n", qPrintable(trip.transportEngine), qPrintable(trip.name), files,
                    differences.isEmpty() ? "the same bytes" : "DIFFERENT");
    }

    void runBoth(const TransportTrip& trip);
    FixtureImportOutcome travel(TransportTrip& trip, bool prepared);
    void travelEveryFixtureOf(const QString& fixtureSet);

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
};

// Runs the original's files and the program's in the engines and compares what they wrote.
void TransportRoundTripTest::runBoth(const TransportTrip& trip)
{
    for (const QString& output : QDir(trip.original).entryList({"MT3D0*.UCN", "MT3D0*.MAS", "MT3D0*.OBS"}, QDir::Files))
        QFile::remove(trip.original + "/" + output);
    const QString theirStreamObservations = streamObservationFile(trip.transportNameFile);
    if (!theirStreamObservations.isEmpty())
        QFile::remove(trip.original + "/" + theirStreamObservations);
    const QVector<EngineRun> flow = runEngine(
        trip.flowEngine, {{trip.original, QFileInfo(trip.flowNameFile).fileName()}, {trip.written, "modflow.nam"}});
    ASSERT_TRUE(flow.value(0).normalTermination()) << flow.value(0).output.right(1500).toStdString();
    ASSERT_TRUE(flow.value(1).normalTermination()) << flow.value(1).output.right(1500).toStdString();
    const QVector<EngineRun> transport = runEngine(
        trip.transportEngine, {{trip.original, QFileInfo(trip.transportNameFile).fileName()}, {trip.written, "mt3d.nam"}},
        kEngineTimeoutMs, NameFileGiven::AtPrompt);
    for (const EngineRun& run : transport)
        ASSERT_TRUE(run.started && run.exitCode == 0 && run.output.contains("Program completed"))
            << run.output.right(2000).toStdString();

    const QMap<QString, QStringList> entries = nameFileEntries(trip.flowNameFile);
    const QVector<BudgetEntry> budgets = listingBudgets(trip.original + "/" + entries.value("LIST").value(0));
    ASSERT_FALSE(budgets.isEmpty());
    const QString budgetDifference = compareBudgets(budgets, listingBudgets(trip.written + "/modflow.list"));
    EXPECT_TRUE(budgetDifference.isEmpty()) << budgetDifference.toStdString();
    // Heads where the original saves them in a file of its own.
    QString headFile;
    for (const QString& file : entries.value("DATA(BINARY)"))
        if (file.endsWith(QLatin1String(".hds"), Qt::CaseInsensitive))
            headFile = file;
    if (!headFile.isEmpty()) {
        const QString heads = compareHeadFiles(trip.original + "/" + headFile, trip.written + "/modflow.head", 1e-5, 1e-5);
        EXPECT_TRUE(heads.isEmpty()) << heads.toStdString();
    }

    // Every species' concentrations and mass budget (MT3D001 for the first, MT3D002 ...).
    const QStringList speciesFiles = QDir(trip.original)
                                         .entryList({"MT3D0*.UCN"}, QDir::Files, QDir::Name)
                                         .filter(QRegularExpression("^MT3D\\d{3}\\.UCN$"));
    ASSERT_FALSE(speciesFiles.isEmpty());
    float cmax = 0.0f;
    int sorbedFiles = 0;
    for (const QString& ucn : speciesFiles) {
        SCOPED_TRACE(ucn.toStdString());
        cmax = std::max(cmax, expectTheSameConcentrations(trip.original + "/" + ucn, trip.written + "/" + ucn));
        // The sorbed or immobile phase's concentrations where the run saves them (MT3D001S.UCN).
        const QString sorbed = QString(ucn).replace(".UCN", "S.UCN");
        if (QFile::exists(trip.original + "/" + sorbed)) {
            expectTheSameConcentrations(trip.original + "/" + sorbed, trip.written + "/" + sorbed);
            ++sorbedFiles;
        }
        const QString mas = QString(ucn).replace(".UCN", ".MAS");
        const QString massBudget = massBudgetDifference(trip.original + "/" + mas, trip.written + "/" + mas);
        EXPECT_TRUE(massBudget.isEmpty()) << mas.toStdString() << ": " << massBudget.toStdString();
    }
    // Every species' observation points' concentrations, at every time the original's run
    // prints them.
    const bool observed = QFile::exists(trip.original + "/MT3D001.OBS");
    for (const QString& ucn : speciesFiles) {
        const QString obsFile = QString(ucn).replace(".UCN", ".OBS");
        if (!QFile::exists(trip.original + "/" + obsFile))
            continue;
        const QString obs = runoutputs::compareTextOutputs(trip.original + "/" + obsFile, trip.written + "/" + obsFile,
                                                           1e-5, 1e-6 * cmax);
        EXPECT_TRUE(obs.isEmpty()) << trip.name.toStdString() << ", " << obsFile.toStdString() << ": " << obs.toStdString();
    }
    // The stream transport's observation reaches, each time the original's run writes them; none
    // where it writes none.
    if (theirStreamObservations.isEmpty()) {
        EXPECT_TRUE(streamObservationFile(trip.written + "/mt3d.nam").isEmpty()) << "the program's files observe reaches";
    } else {
        const QString ours = streamObservationFile(trip.written + "/mt3d.nam");
        ASSERT_FALSE(ours.isEmpty()) << "the program's files observe no stream reach";
        const QString reaches = runoutputs::compareTextOutputs(trip.original + "/" + theirStreamObservations,
                                                               trip.written + "/" + ours, 1e-5, 1e-6 * cmax);
        EXPECT_TRUE(reaches.isEmpty()) << trip.name.toStdString() << ", " << theirStreamObservations.toStdString()
                                       << ": " << reaches.toStdString();
    }
    std::printf("[ round trip ] %s | %s, %s | ours: all but %s | outputs compared: flow budgets%s, concentrations "
                "of %d species at every saved time%s, mass budgets%s%s\n",
                qPrintable(trip.name), qPrintable(trip.flowEngine), qPrintable(trip.transportEngine),
                trip.originals.isEmpty() ? "none" : qPrintable(trip.originals.join(", ")),
                headFile.isEmpty() ? "" : ", heads", int(speciesFiles.size()),
                sorbedFiles > 0 ? " (their sorbed phase too)" : "", observed ? ", observation points" : "",
                theirStreamObservations.isEmpty() ? "" : ", stream observation reaches");
}

// Imports the trip's two models, writes them and, where it imports whole, checks that what the
// program wrote gives the same files again; with the engines, runs both. Returns the outcome.
FixtureImportOutcome TransportRoundTripTest::travel(TransportTrip& trip, bool prepared)
{
    const FixtureImportOutcome outcome =
        prepared ? importBoth(trip)
                 : FixtureImportOutcome::refused("no transport name file (\"*_mt.nam\") beside one flow name file",
                                                 trip.original);
    if (outcome.isRefused())
        return outcome;
    const ::testing::AssertionResult written = writeOurs(trip);
    EXPECT_TRUE(written);
    if (!written)
        return outcome;
    // Engine-free: the program's name file lists each transport file it wrote or took.
    const QString ours = QString::fromLatin1(readWholeFile(trip.written + "/mt3d.nam"));
    EXPECT_TRUE(ours.contains("BTN") && ours.contains("FTL")) << ours.toStdString();
    for (const QString& passed : trip.originals)
        EXPECT_TRUE(ours.contains(passed.section(' ', 1))) << passed.toStdString();
    expectTheSameFilesWrittenAgain(trip, outcome);
    // Engine-free: the program's link file asks for what the original's asks for.
    if (const QString lmt = nameFileEntries(trip.flowNameFile).value("LMT6").value(0); !lmt.isEmpty()) {
        TransportLinkOptions theirs = linkOptionsOf(trip.original + "/" + lmt);
        if (!trip.linkFileWritten.isEmpty())
            theirs.outputFileName = trip.linkFileWritten;
        EXPECT_EQ(linkOptionsOf(trip.written + "/modflow.lmt").text(), theirs.text());
    }
    if (!enginePath(trip.flowEngine).isEmpty() && !enginePath(trip.transportEngine).isEmpty())
        runBoth(trip);
    return outcome;
}

// Every model of a fixture set ("mt3dusgs" or "mt3dms", the transport engine that runs it).
void TransportRoundTripTest::travelEveryFixtureOf(const QString& fixtureSet)
{
    const QStringList names = QDir(fixturesDir() + "/" + fixtureSet).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << "no fixture models in " << fixtureSet.toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        TransportTrip trip;
        trip.transportEngine = fixtureSet;
        const bool prepared = prepare(name, trip);
        // A flow model of MODFLOW-NWT's packages runs in MODFLOW-NWT.
        const QMap<QString, QStringList> flowFiles = nameFileEntries(trip.flowNameFile);
        if (flowFiles.contains("NWT") || flowFiles.contains("UPW"))
            trip.flowEngine = QStringLiteral("mfnwt");
        EXPECT_TRUE(travel(trip, prepared).isExpectedOf(fixtureSet + "/" + name));
    }
}

TEST_F(TransportRoundTripTest, EveryTransportFixtureRunsTheSameFromTheProgramsFiles)
{
    travelEveryFixtureOf("mt3dusgs");
}

// The MT3DMS test problems, written for and run by MT3DMS.
TEST_F(TransportRoundTripTest, EveryMt3dmsFixtureRunsTheSameFromTheProgramsFiles)
{
    travelEveryFixtureOf("mt3dms");
}

// Damaged copies of the fixtures that the engines run, each read as its engine reads it and run
// the same from the program's files: a flow top (2147483647) that is not the basic transport
// file's (20), each engine reading the grid of its own file, and so the program; a time unit the
// engine does not know, which it takes as undefined and computes with as days (the unsaturated
// zone of uzsft computes with it).
TEST_F(TransportRoundTripTest, DamagedCopiesTheEnginesRunRunTheSameFromTheProgramsFiles)
{
    const struct
    {
        const char* fixture;
        const char* file;
        int line;
        const char* text;
        std::function<void(const ZModflowData&)> kept;
    } cases[] = {
        {"cts1", "cts1.dis", 8, "CONSTANT 2147483647                           #Top(NCOL,NROW)",
         [](const ZModflowData& written) {
             QList<double> flowTop, transportTop;
             ASSERT_TRUE(written.readStoredReals("MDT_CellTop", 0, -1, -1, flowTop));
             ASSERT_TRUE(written.readStoredReals("MDT_MT3DBTN_HTOP", 0, -1, -1, transportTop));
             EXPECT_EQ(flowTop, QVector<double>(31 * 31, 2147483647.0).toList());
             EXPECT_EQ(transportTop, QVector<double>(31 * 31, 20.0).toList());
         }},
        {"uzsft", "uzsft.dis", 2, "    1    3   15    1 2147483647    2  NLAY,NROW,NCOL,NPER,ITMUNI,LENUNI",
         [](const ZModflowData& written) { EXPECT_EQ(written.timeUnit, 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        TransportTrip trip;
        const bool prepared = prepare(c.fixture, trip, [&](const QString& copy) {
            const QString damaged = copy + "/" + QLatin1String(c.file);
            if (copyFixtureFolder("mt3dusgs/" + QLatin1String(c.fixture), copy))
                writeWholeFile(damaged, replaceLine(c.line, c.text)(readWholeFile(damaged)));
        });
        ASSERT_TRUE(prepared);
        if (nameFileEntries(trip.flowNameFile).contains("NWT"))
            trip.flowEngine = QStringLiteral("mfnwt");
        ASSERT_FALSE(travel(trip, prepared).isRefused());
        c.kept(*model);  // the model of the program's files, read again
    }
}

// Every damaged copy of a transport fixture that the import takes (TransportRefusalCases.h) is
// written again by the program, and its files run to the damaged copy's own answers.
TEST_F(TransportRoundTripTest, DamagedCopiesTheImportTakesRunTheSameFromTheProgramsFiles)
{
    for (const transportcases::TakenCase& c : transportcases::kTaken) {
        SCOPED_TRACE(c.what);
        TransportTrip trip;
        const auto damagedCopy = [&](const QString& copy) {
            EXPECT_TRUE(copyFixtureFolder("mt3dusgs/" + QLatin1String(c.fixture), copy));
            EXPECT_TRUE(transportcases::applyEdits(c, copy));
        };
        ASSERT_TRUE(prepare(QLatin1String(c.what), trip, damagedCopy));
        const QMap<QString, QStringList> flowFiles = nameFileEntries(trip.flowNameFile);
        if (flowFiles.contains("NWT") || flowFiles.contains("UPW"))
            trip.flowEngine = QStringLiteral("mfnwt");
        const FixtureImportOutcome outcome = travel(trip, true);
        EXPECT_FALSE(outcome.isRefused()) << outcome.text().toStdString();
    }
}

// A flow and transport model whose link file carries FloPy's default name ("mt3d_link.ftl") keeps
// it and runs the same from the program's files, in either transport engine; one the program may
// not write ("modflow.ftl", a name of its own package files) is written as the program's own link
// file, with a note in the import's log, and runs the same too.
TEST_F(TransportRoundTripTest, AnImportedLinkFileNameRunsTheSameKeptOrReplaced)
{
    const struct {
        const char* fixtureSet;
        const char* name;
        const char* written;
    } cases[] = {
        {"mt3dusgs", "mt3d_link.ftl", "mt3d_link.ftl"},
        {"mt3dms", "mt3d_link.ftl", "mt3d_link.ftl"},
        {"mt3dusgs", "modflow.ftl", "modflow.linkmt3d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixtureSet) + " " + c.name);
        TransportTrip trip;
        trip.transportEngine = QLatin1String(c.fixtureSet);
        const QString name = QLatin1String(c.name);
        if (name != QLatin1String(c.written))
            trip.linkFileWritten = QLatin1String(c.written);
        const QString copyName = trip.transportEngine + "_p7_" + QString(name).replace('.', '_');
        const bool prepared = prepare(copyName, trip, [&](const QString& copy) {
            ASSERT_TRUE(copyFixtureFolder(trip.transportEngine + "/p7", copy));
            for (const char* file : {"p7.lmt", "p7_mt.nam"}) {
                const QString path = copy + "/" + file;
                writeWholeFile(path, QString::fromLatin1(readWholeFile(path)).replace("p7.ftl", name).toLatin1());
            }
        });
        ASSERT_TRUE(prepared);
        EXPECT_TRUE(travel(trip, prepared).isWhole());
        EXPECT_EQ(linkOptionsOf(trip.written + "/modflow.lmt").outputFileName, QLatin1String(c.written));
        EXPECT_EQ(nameFileEntries(trip.written + "/mt3d.nam").value("FTL").value(0), QLatin1String(c.written));
        const QByteArray log = readWholeFile(trip.written + "/modflow_import_log.txt");
        EXPECT_EQ(log.contains("is not kept under that name"), !trip.linkFileWritten.isEmpty()) << log.toStdString();
    }
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    GV_SKIP_WITHOUT_ENGINE("mt3dms");
}

// A transport model whose basic transport file holds arrays of some 250 KB each (the porosity
// and the starting concentrations), the largest of them read one after the other.
TEST_F(TransportRoundTripTest, AModelOfLargeArraysRunsTheSameFromTheProgramsFiles)
{
    TransportTrip trip;
    ASSERT_TRUE(prepare("large arrays", trip, writeLargeArrayModel));
    ASSERT_GT(QFileInfo(trip.original + "/big.btn").size(), 400000) << "two arrays of some 250 KB";
    const FixtureImportOutcome outcome = travel(trip, true);
    EXPECT_TRUE(outcome.isWhole()) << outcome.text().toStdString();
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
}

}  // namespace
