// SEAWAT's own models through the program: each model of the fixture set's "seawat" folder is
// imported as the window imports it (its name file may start with GLOBAL, on unit 6), written
// again as SEAWAT's files, and run by SEAWAT beside the original: every concentration of every
// saved time, and the heads, the listing's and the cells' flow budgets, the mass budgets and the
// observation points' concentrations the same.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "engines/Mt3dOutputs.h"
#include "engines/RunOutputs.h"
#include "engines/SeawatOutputs.h"
#include "core/model/ModelResultFiles.h"
#include "core/model/ZModflowData.h"
#include "core/model/TransportFileTable.h"
#include "core/model/ZMt3dData.h"
#include "core/app/XEnum.h"
#include "core/packages/gmg/ZModflowGMGPackage.h"
#include "core/packages/sip/ZModflowSIPPackage.h"
#include "support/EngineRun.h"
#include "support/FixtureImportOutcome.h"
#include "support/TestSupport.h"
#include "support/TextEdits.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;
using seawatoutputs::expectTheSameConcentrationRecords;
using seawatoutputs::expectTheSameSeawatOutputs;

namespace {

class SeawatRoundTripTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Imports the copy's SEAWAT name file as the window does; what came of it.
    FixtureImportOutcome importModel(const QString& name, const QString& copy)
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "ours_" + name;
        model->setProjectFolder(folder.path());
        model->OpenImportLog(model->GetModelFolder(true));
        const QString nameFile = copy + "/seawat.nam";
        if (!model->ImportBasicFiles(nameFile, model->importLog()))
            return FixtureImportOutcome::refused(model->importFailure(), copy);
        const ImportOutcome outcome = model->ImportModelFromNameFile();
        if (!outcome)
            return FixtureImportOutcome::refused(model->importFailure() + messages.join(' ').simplified(), copy);
        // The flow import's log names the transport entries it leaves to the SEAWAT import.
        const QStringList seawatTypes = TransportFileTable::typesReadBy(TransportFileTable::Seawat);
        QStringList passedOver;
        for (const QString& type :
             FixtureImportOutcome::passedOverIn(model->GetModelFolder(false) + "/modflow_import_log.txt"))
            if (!seawatTypes.contains(type, Qt::CaseInsensitive))
                passedOver << type;
        for (const QString& file : model->GetMt3dData()->passedOverFiles)
            passedOver << file.section(' ', 0, 0).toUpper();
        return FixtureImportOutcome::passingOver(passedOver);
    }

    QString travel(const QString& name, const QString& original, const QString& fixtureKey);

    // Writes every flow and transport file of the imported model again; its folder, empty when a
    // build failed.
    QString writtenAgain()
    {
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        for (ZModflowPackage* package : model->GetMt3dData()->packages)
            package->setRebuildWanted(true);
        if (!model->BuildInputFiles() || !model->GetMt3dData()->buildInputFiles())
            return {};
        return model->GetModelFolder(false);
    }

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
};

// Imports the copy `original` of a SEAWAT model, writes it and runs both in SEAWAT; what the
// import came to, or "the same <outputs compared>".
QString SeawatRoundTripTest::travel(const QString& name, const QString& original, const QString& fixtureKey)
{
    const FixtureImportOutcome outcome = importModel(name, original);
    if (fixtureKey.isEmpty())
        EXPECT_FALSE(outcome.isRefused()) << outcome.text().toStdString();
    else
        EXPECT_TRUE(outcome.isExpectedOf(fixtureKey));
    if (outcome.isRefused())
        return outcome.text();
    ZMt3dData& transport = *model->GetMt3dData();
    EXPECT_EQ(transport.TransportModel, int(ZMt3dData::SEAWAT))
        << "kept as the SEAWAT model it is\n"
        << QString::fromLatin1(readWholeFile(model->GetModelFolder(false) + "/seawat_import_log.txt")).right(3000).toStdString();
    const QString written = writtenAgain();
    EXPECT_FALSE(written.isEmpty()) << messages.join('\n').toStdString();
    if (written.isEmpty())
        return QStringLiteral("FAILED");
    if (enginePath("swt_v4").isEmpty())
        return QStringLiteral("imported and written; SEAWAT not found: set GV_ENGINE_DIR");
    for (const QString& output : QDir(original).entryList({"MT3D0*"}, QDir::Files))
        QFile::remove(original + "/" + output);
    const QVector<EngineRun> runs =
        runEngine("swt_v4", {{original, "seawat.nam"}, {written, "seawat.nam"}}, kEngineTimeoutMs, NameFileGiven::AsArgument);
    EXPECT_EQ(runs.size(), 2);
    for (const EngineRun& run : runs)
        EXPECT_TRUE(run.started && run.exitCode == 0) << run.output.right(2000).toStdString();
    EXPECT_TRUE(runs.value(1).output.contains("Normal termination of SEAWAT")) << runs.value(1).output.right(2000).toStdString();
    if (::testing::Test::HasFailure())
        return QStringLiteral("FAILED");
    return "the same " + expectTheSameSeawatOutputs(original, written);
}

TEST_F(SeawatRoundTripTest, EverySeawatFixtureRunsTheSameFromTheProgramsFiles)
{
    const QStringList names = QDir(fixturesDir() + "/seawat").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString original = folder.filePath("original_" + name);
        ASSERT_TRUE(copyFixtureFolder("seawat/" + name, original));
        std::printf("[ round trip ] seawat/%s | swt_v4 | %s\n", qPrintable(name),
                    qPrintable(travel(name, original, "seawat/" + name)));
    }
}

// An ISOTHM above 6 is no sorption SEAWAT computes, but it reads RHOB and every species' SP1 and
// SP2 for it (a file of record 1 alone ends before them: "End of file"): henry5's RCT so, its ten
// immobile porosity arrays read as RHOB, runs the same from the program's files.
TEST_F(SeawatRoundTripTest, SorptionOfNoKindRunsTheSameFromTheProgramsFiles)
{
    const QString original = folder.filePath("original_henry5_isothm7");
    ASSERT_TRUE(copyFixtureFolder("seawat/henry5", original));
    const QString rct = original + "/henry_mod.rct";
    ASSERT_TRUE(writeWholeFile(rct, replaceLine(1, "         7         0         2         0")(readWholeFile(rct))));
    const QString outcome = travel("henry5_isothm7", original, QString());
    EXPECT_TRUE(outcome.startsWith("the same") || outcome.startsWith("imported and written")) << outcome.toStdString();
    std::printf("[ round trip ] henry5 with ISOTHM 7 | swt_v4 | %s\n", qPrintable(outcome));
}

// The fixtures' outputs are SEAWAT's own: the engine run again in a copy writes the same heads and
// concentrations.
TEST_F(SeawatRoundTripTest, EverySeawatFixtureHoldsTheEnginesOwnOutputs)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    const QStringList names = QDir(fixturesDir() + "/seawat").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = folder.filePath("again_" + name);
        ASSERT_TRUE(copyFixtureFolder("seawat/" + name, copy));
        const QString fixture = fixturesDir() + "/seawat/" + name;
        const QStringList heads = nameFileEntries(copy + "/seawat.nam").value("DATA(BINARY)").filter(".hds", Qt::CaseInsensitive);
        for (const QString& output : QDir(copy).entryList({"MT3D0*"}, QDir::Files) + heads)
            QFile::remove(copy + "/" + output);
        const QVector<EngineRun> runs = runEngine("swt_v4", {{copy, "seawat.nam"}});
        ASSERT_TRUE(runs.value(0).started && runs.value(0).exitCode == 0) << runs.value(0).output.right(2000).toStdString();
        for (const QString& file : heads) {
            const QString difference = compareHeadFiles(fixture + "/" + file, copy + "/" + file, 1e-6, 1e-6);
            EXPECT_TRUE(difference.isEmpty()) << file.toStdString() << ": " << difference.toStdString();
        }
        // A model of density without transport saves no concentrations.
        if (QFile::exists(fixture + "/MT3D001.UCN"))
            expectTheSameConcentrationRecords(fixture + "/MT3D001.UCN", copy + "/MT3D001.UCN");
    }
}


// The solvers the program offers under SEAWAT run the Henry problem to the heads and
// concentrations of its own PCG run, within their closure; the others (DE4, PCGN, NWT) the
// build refuses before a run (Mt3dInputBuildTest).
TEST_F(SeawatRoundTripTest, EverySolverOfferedUnderSeawatRunsTheHenryProblem)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    const QString original = folder.filePath("solvers_original");
    ASSERT_TRUE(copyFixtureFolder("seawat/henry1", original));
    for (const QString& output : QDir(original).entryList({"MT3D0*", "*.hds"}, QDir::Files))
        QFile::remove(original + "/" + output);
    ASSERT_TRUE(runEngine("swt_v4", {{original, "seawat.nam"}}).value(0).exitCode == 0);
    const struct {
        const char* name;
        int type;
    } solvers[] = {{"SIP", XEnum::MDT_SIP}, {"GMG", XEnum::MDT_GMG}};
    for (const auto& solver : solvers) {
        SCOPED_TRACE(solver.name);
        const QString copy = folder.filePath(QString("solvers_%1").arg(solver.name));
        ASSERT_TRUE(copyFixtureFolder("seawat/henry1", copy));
        ASSERT_TRUE(importModel(QString("solver%1").arg(solver.name), copy).isExpectedOf("seawat/henry1"));
        if (solver.type == XEnum::MDT_SIP) {
            auto* sip = dynamic_cast<ZModflowSIPPackage*>(model->packageCreatedOnUse(PackageKind::SIP));
            ASSERT_NE(sip, nullptr);
            sip->HCLOSE = 1e-7;
            sip->MXITER = 500;
            sip->SetBasicSettingsXML();
        } else {
            auto* gmg = dynamic_cast<ZModflowGMGPackage*>(model->packageCreatedOnUse(PackageKind::GMG));
            ASSERT_NE(gmg, nullptr);
            gmg->HCLOSE = 1e-7;
            gmg->RCLOSE = 1e-9;
            gmg->MXITER = 100;
            gmg->SetBasicSettingsXML();
        }
        model->runSettings().SelectedModflowSolver = solver.type;
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        ZMt3dData& transport = *model->GetMt3dData();
        for (ZModflowPackage* package : transport.packages)
            package->setRebuildWanted(true);
        ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        ASSERT_TRUE(transport.buildInputFiles()) << messages.join('\n').toStdString();
        const QString written = model->GetModelFolder(false);
        EXPECT_TRUE(nameFileEntries(written + "/seawat.nam").contains(solver.name));
        const EngineRun run = runEngine("swt_v4", {{written, "seawat.nam"}}).value(0);
        ASSERT_TRUE(run.started && run.exitCode == 0 && run.output.contains("Normal termination of SEAWAT"))
            << run.output.right(1500).toStdString();
        const QString heads = compareHeadFiles(original + "/henry.hds", written + "/" + ModelResultFiles::headName, 0.0, 1e-5);
        EXPECT_TRUE(heads.isEmpty()) << heads.toStdString();
        const QList<ConcentrationRecord> theirs = concentrationRecords(original + "/MT3D001.UCN");
        const QList<ConcentrationRecord> ours = concentrationRecords(written + "/MT3D001.UCN");
        ASSERT_EQ(ours.size(), theirs.size());
        for (int r = 0; r < theirs.size(); ++r)
            for (int i = 0; i < theirs[r].values.size(); ++i)
                ASSERT_LE(std::fabs(ours[r].values.value(i) - theirs[r].values[i]), 1e-3 * 35.0)
                    << "record " << r << ", cell " << i;
        std::printf("[ solver ] seawat/henry1 | %s | heads and concentrations of PCG's run\n", solver.name);
    }
}


// SEAWAT closes a unit's file before it opens an entry's there: a name file giving its VDF or
// VSC line twice, or GLOBAL and LIST both on unit 6, runs in SEAWAT as the model it names once.
// The import takes each, and the files it writes run to the same outputs.
TEST_F(SeawatRoundTripTest, NameFilesOpeningAUnitAgainRunTheSameFromTheProgramsFiles)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    const struct
    {
        const char* what;
        const char* fixture;
        Edit edit;
    } cases[] = {
        {"VdfLineTwice", "henry1", duplicateLine(6)},
        {"VscLineTwice", "coastal6", duplicateLine(7)},
        {"GlobalAndListOnUnitSix", "henry1", replaceLine(3, "LIST 6 henry.lst")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString copy = folder.filePath(QLatin1String(c.what));
        ASSERT_TRUE(copyFixtureFolder(QStringLiteral("seawat/") + c.fixture, copy));
        ASSERT_TRUE(writeWholeFile(copy + "/seawat.nam", c.edit(readWholeFile(copy + "/seawat.nam"))));
        for (const QString& output : QDir(copy).entryList({"MT3D0*"}, QDir::Files))
            QFile::remove(copy + "/" + output);
        const FixtureImportOutcome outcome = importModel(QLatin1String(c.what), copy);
        ASSERT_FALSE(outcome.isRefused()) << outcome.text().toStdString();
        ZMt3dData& transport = *model->GetMt3dData();
        ASSERT_EQ(transport.TransportModel, int(ZMt3dData::SEAWAT));
        const QString written = writtenAgain();
        ASSERT_FALSE(written.isEmpty()) << messages.join('\n').toStdString();
        const QVector<EngineRun> runs =
            runEngine("swt_v4", {{copy, "seawat.nam"}, {written, "seawat.nam"}}, kEngineTimeoutMs, NameFileGiven::AsArgument);
        ASSERT_EQ(runs.size(), 2);
        for (const EngineRun& run : runs)
            ASSERT_TRUE(run.started && run.exitCode == 0) << run.output.right(2000).toStdString();
        // A model whose global listing is on unit 6 has SEAWAT's screen output written there; its
        // last words, after that file is closed, go to the run-time's file of unit 6.
        const QString theirEnd = runs[0].output + QString::fromLatin1(readWholeFile(copy + "/fort.6"));
        EXPECT_TRUE(theirEnd.contains("Normal termination of SEAWAT")) << theirEnd.right(2000).toStdString();
        EXPECT_TRUE(runs[1].output.contains("Normal termination of SEAWAT")) << runs[1].output.right(2000).toStdString();
        const QString compared = expectTheSameSeawatOutputs(copy, written);
        std::printf("[ name file ] seawat/%s, %s: SEAWAT runs it; the import takes it; the same %s\n", c.fixture, c.what,
                    qPrintable(compared));
    }
}

}  // namespace
