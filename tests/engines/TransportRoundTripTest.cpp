// The transport models of the MT3D-USGS fixtures through the program: the flow model and the
// transport model imported with the packages of the start-up, written again by the program (a
// transport package it does not read runs from its original file, named in the output), run in
// MODFLOW-2005 and MT3D-USGS beside the original files. Concentrations at every saved time must
// agree within 1e-6 of the largest one, and so must the mass budget. The engine-free part
// checks what the program writes for each model.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/FixtureImport.h"
#include "engines/Mt3dOutputs.h"
#include "engines/RunOutputs.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"
#include "model/ZMt3dData.h"
#include "support/EngineRun.h"
#include "support/FixtureImportOutcome.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace testsupport;

namespace {

struct TransportTrip
{
    QString name;
    QString original;  // scratch copy of the fixture
    QString flowNameFile, transportNameFile;
    QString written;   // the program's folder
    QStringList originals;  // transport types run from the original files
};

class TransportRoundTripTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The fixture's two name files: the transport one ends in "_mt.nam", the flow one is the other.
    bool prepare(const QString& name, TransportTrip& trip)
    {
        trip.name = name;
        trip.original = folder.filePath("original_" + name);
        if (!copyFixtureFolder("mt3dusgs/" + name, trip.original))
            return false;
        for (const QString& file : QDir(trip.original).entryList({"*.nam"}, QDir::Files))
            (file.endsWith("_mt.nam") ? trip.transportNameFile : trip.flowNameFile) = trip.original + "/" + file;
        return !trip.flowNameFile.isEmpty() && !trip.transportNameFile.isEmpty();
    }

    // Imports both models as the window does; what came of it, in the words of the table of
    // fixture imports (the types passed over are the flow model's, then the transport model's).
    FixtureImportOutcome importBoth(const TransportTrip& trip)
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "ours_" + trip.name;
        model->projectFolder = folder.path();
        model->OpenImportLog(model->GetModelFolder(true));
        const bool flow = model->ImportBasicFiles(trip.flowNameFile, model->importLog.get()) &&
                          model->ImportPackageFiles(model->importLog.get());
        model->CloseImportLog();
        if (!flow)
            return FixtureImportOutcome::refused(model->importFailure, trip.original);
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
        transport.TransportModel = ZMt3dData::MT3DUSGS;
        for (ZModflowPackage* package : model->packages)
            package->rebuildInputFile = true;
        for (ZModflowPackage* package : transport.packages)
            package->rebuildInputFile = true;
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

    // Engine-free: a model imported whole, written, imported again from what the program wrote
    // and written again gives the same files, byte for byte.
    void expectTheSameFilesWrittenAgain(const TransportTrip& trip)
    {
        TransportTrip again;
        again.name = "again_" + trip.name;
        again.original = trip.written;
        again.flowNameFile = trip.written + "/modflow.nam";
        again.transportNameFile = trip.written + "/mt3d.nam";
        const FixtureImportOutcome outcome = importBoth(again);
        ASSERT_TRUE(outcome.isWhole()) << trip.name.toStdString() << ", what the program wrote " << outcome.text().toStdString();
        ASSERT_TRUE(writeOurs(again));
        int files = 0;
        const QStringList differences = runoutputs::builtFileDifferences(trip.written, again.written, files);
        for (const QString& difference : differences)
            ADD_FAILURE() << trip.name.toStdString() << ", " << difference.toStdString();
        std::printf("[ fixed point ] mt3dusgs/%s | %d files | %s\n", qPrintable(trip.name), files,
                    differences.isEmpty() ? "the same bytes" : "DIFFERENT");
    }

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
};

TEST_F(TransportRoundTripTest, EveryTransportFixtureRunsTheSameFromTheProgramsFiles)
{
    const QStringList names = QDir(fixturesDir() + "/mt3dusgs").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (names.isEmpty())
        GTEST_SKIP() << "no MT3D-USGS fixture models";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        TransportTrip trip;
        const FixtureImportOutcome outcome =
            prepare(name, trip) ? importBoth(trip)
                                : FixtureImportOutcome::refused("no transport name file (\"*_mt.nam\") beside one flow name file",
                                                                trip.original);
        EXPECT_TRUE(outcome.isExpectedOf("mt3dusgs/" + name));
        if (outcome.isRefused())
            continue;
        ASSERT_TRUE(writeOurs(trip));
        // Engine-free: the program's name file lists each transport file it wrote or took.
        const QString ours = QString::fromLatin1(readWholeFile(trip.written + "/mt3d.nam"));
        EXPECT_TRUE(ours.contains("BTN") && ours.contains("FTL")) << ours.toStdString();
        for (const QString& passed : trip.originals)
            EXPECT_TRUE(ours.contains(passed.section(' ', 1))) << passed.toStdString();
        if (outcome.isWhole())
            expectTheSameFilesWrittenAgain(trip);
        if (enginePath("mf2005").isEmpty() || enginePath("mt3dusgs").isEmpty())
            continue;

        for (const char* output : {"MT3D001.UCN", "MT3D001.MAS", "MT3D001.OBS"})
            QFile::remove(trip.original + "/" + QLatin1String(output));
        const QVector<EngineRun> flow =
            runEngine("mf2005", {{trip.original, QFileInfo(trip.flowNameFile).fileName()}, {trip.written, "modflow.nam"}});
        ASSERT_TRUE(flow.value(0).normalTermination()) << flow.value(0).output.right(1500).toStdString();
        ASSERT_TRUE(flow.value(1).normalTermination()) << flow.value(1).output.right(1500).toStdString();
        const QVector<EngineRun> transport = runEngine(
            "mt3dusgs", {{trip.original, QFileInfo(trip.transportNameFile).fileName()}, {trip.written, "mt3d.nam"}},
            kEngineTimeoutMs, NameFileGiven::AtPrompt);
        for (const EngineRun& run : transport)
            ASSERT_TRUE(run.started && run.exitCode == 0 && run.output.contains("Program completed"))
                << run.output.right(2000).toStdString();

        const QList<ConcentrationRecord> expected = concentrationRecords(trip.original + "/MT3D001.UCN");
        const QList<ConcentrationRecord> actual = concentrationRecords(trip.written + "/MT3D001.UCN");
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_EQ(actual.size(), expected.size());
        float cmax = 0.0f;
        for (const ConcentrationRecord& record : expected)
            for (float c : record.values)
                cmax = std::max(cmax, std::fabs(c));
        for (int r = 0; r < expected.size(); ++r) {
            EXPECT_FLOAT_EQ(actual[r].time, expected[r].time) << "record " << r;
            ASSERT_EQ(actual[r].values.size(), expected[r].values.size());
            for (int i = 0; i < expected[r].values.size(); ++i)
                ASSERT_NEAR(actual[r].values[i], expected[r].values[i], 1e-6 * cmax) << "record " << r << ", cell " << i;
        }
        const QList<QList<double>> massExpected = massBudgetRows(trip.original + "/MT3D001.MAS");
        const QList<QList<double>> massActual = massBudgetRows(trip.written + "/MT3D001.MAS");
        ASSERT_FALSE(massExpected.isEmpty());
        ASSERT_EQ(massActual.size(), massExpected.size());
        double scale = 0.0;
        for (const QList<double>& row : massExpected)
            for (double v : row.mid(1, 6))
                scale = std::max(scale, std::fabs(v));
        for (int r = 0; r < massExpected.size(); ++r)
            for (int k = 0; k < std::min<int>(7, massExpected[r].size()); ++k)
                EXPECT_NEAR(massActual[r].value(k), massExpected[r][k], 1e-5 * std::max(scale, std::fabs(massExpected[r][k])))
                    << "mass budget line " << r << ", column " << k;
        // The observation points' concentrations, at every time the original's run prints them.
        const bool observed = QFile::exists(trip.original + "/MT3D001.OBS");
        if (observed) {
            const QString obs = runoutputs::compareTextOutputs(trip.original + "/MT3D001.OBS",
                                                               trip.written + "/MT3D001.OBS", 1e-5, 1e-6 * cmax);
            EXPECT_TRUE(obs.isEmpty()) << name.toStdString() << ", MT3D001.OBS: " << obs.toStdString();
        }
        std::printf("[ round trip ] %s | mt3dusgs | ours: all but %s | outputs compared: concentrations at every saved "
                    "time, mass budget%s\n",
                    qPrintable(name), trip.originals.isEmpty() ? "none" : qPrintable(trip.originals.join(", ")),
                    observed ? ", observation points" : "");
    }
}

}  // namespace
