// MODFLOW-2005 must read the solver files the program writes: each engine fixture that uses SIP
// runs again with the SIP file written from its import, and with DE4, GMG and PCGN files in its
// place, and gives the reference heads (and with SIP the reference budgets).
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/app/XEnum.h"
#include "core/model/ZModflowData.h"
#include "core/packages/de4/ZModflowDE4Package.h"
#include "core/packages/gmg/ZModflowGMGPackage.h"
#include "core/packages/pcgn/ZModflowPCGNPackage.h"
#include "core/packages/sip/ZModflowSIPPackage.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

using namespace testsupport;

namespace {

struct SipFixture {
    QString name;
    QString folder;  // the run's copy
    double hclose = 0.0;
};

QStringList sipFixtureNames()
{
    QStringList names;
    const QDir root(fixturesDir() + "/mf2005");
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (nameFileEntries(root.filePath(name) + "/" + name + ".nam").contains("SIP"))
            names << name;
    return names;
}

// The name file with the given line in place of its SIP line.
bool replaceSolverLine(const QString& nameFile, const QString& solverLine)
{
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList lines;
    for (const QString& line : QString::fromLatin1(file.readAll()).split('\n'))
        lines << (line.trimmed().toUpper().startsWith("SIP ") ? solverLine.trimmed() : line);
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(lines.join('\n').toLatin1());
    return true;
}

// The binary output whose first record is a head record.
QString headFile(const QString& folder, const QString& nameFile)
{
    for (const QString& name : nameFileEntries(folder + "/" + nameFile).value("DATA(BINARY)")) {
        QFile file(fixturesDir() + "/mf2005/" + QFileInfo(folder).fileName().section('_', 0, -2) + "/" + name);
        if (file.open(QIODevice::ReadOnly) && file.read(32).mid(16).trimmed() == "HEAD")
            return name;
    }
    return QString();
}

class SolverFilesEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // A copy of the fixture whose solver file the package writes (the package is set up by
    // prepare); the name file lists it in place of SIP unless it is the SIP package.
    template <class Package>
    bool writeCopy(const QString& name, const QString& suffix, double& hclose,
                   const std::function<void(Package&, const ZModflowSIPPackage&)>& prepare)
    {
        const QString copy = work.filePath(name + "_" + suffix);
        if (!copyFixtureFolder("mf2005/" + name, copy))
            return false;
        const QString nameFile = copy + "/" + name + ".nam";
        ZModflowData model;
        model.m_id = name + "_" + suffix;
        model.setProjectFolder(folder.path());
        const QString sipFile = nameFileEntries(nameFile).value("SIP").value(0);
        model.AddInputFile("SIP", copy + "/" + sipFile, "19");
        const QString basicFile = nameFileEntries(nameFile).value("BAS6").value(0);
        model.runSettings().freeFormatInput = SubstitutionRuns::basicOptionsAreFree(copy + "/" + basicFile);
        ZModflowSIPPackage sip(model.packageParts());
        if (!sip.ImportFromModflowFile(nullptr))
            return false;
        hclose = sip.HCLOSE;
        Package solver(model.packageParts());
        prepare(solver, sip);
        solver.SetBasicSettingsXML();
        model.runSettings().SelectedModflowSolver = solver.m_Type;
        if (solver.m_Type == XEnum::MDT_SIP) {
            solver.m_qsOutputFileName = sipFile;
        } else {
            QFile::remove(copy + "/" + sipFile);
            if (!replaceSolverLine(nameFile, solver.GetNameFileEntry()))
                return false;
        }
        if (solver.WriteInputFile(nullptr, copy + "/") != 1)
            return false;
        SubstitutionRuns::removeOutputs(copy, name + ".nam");
        return true;
    }

    QTemporaryDir work;
};

TEST_F(SolverFilesEngineTest, SipFilesWeWriteGiveTheReferenceRun)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QStringList names = sipFixtureNames();
    ASSERT_FALSE(names.isEmpty());
    QVector<QPair<QString, QString>> runs;
    for (const QString& name : names) {
        double hclose = 0.0;
        ASSERT_TRUE(writeCopy<ZModflowSIPPackage>(name, "sip", hclose, [](ZModflowSIPPackage&, const ZModflowSIPPackage&) {}))
            << name.toStdString();
        runs.append({work.filePath(name + "_sip"), name + ".nam"});
    }
    const QVector<EngineRun> results = runMf2005(runs);
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(results[i].normalTermination()) << results[i].output.right(1500).toStdString();
        const QString reference = fixturesDir() + "/mf2005/" + name;
        const QString copy = runs[i].first;
        const auto entries = nameFileEntries(copy + "/" + name + ".nam");
        const QString listing = entries.value("LIST").value(0);
        EXPECT_EQ(compareBudgets(listingBudgets(reference + "/" + listing), listingBudgets(copy + "/" + listing)), QString());
        for (const QString& output : entries.value("DATA(BINARY)")) {
            if (QFile::exists(reference + "/" + output)) {
                EXPECT_EQ(compareBinaryOutputs(reference + "/" + output, copy + "/" + output), QString()) << output.toStdString();
            }
        }
    }
}

TEST_F(SolverFilesEngineTest, OtherSolversWeWriteConvergeToTheReferenceHeads)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QStringList names = sipFixtureNames();
    struct Run {
        QString name;
        QString solver;
        double hclose;
    };
    QVector<Run> planned;
    QVector<QPair<QString, QString>> runs;
    for (const QString& name : names) {
        double hclose = 0.0;
        ASSERT_TRUE(writeCopy<ZModflowDE4Package>(name, "de4", hclose, [](ZModflowDE4Package& de4, const ZModflowSIPPackage& sip) {
            de4.HCLOSE = sip.HCLOSE;
            de4.ITMX = sip.MXITER;
            de4.MXBW = 100;  // the engine's own guess is too narrow for some of these grids
        }));
        planned.append({name, "de4", hclose});
        ASSERT_TRUE(writeCopy<ZModflowGMGPackage>(name, "gmg", hclose, [](ZModflowGMGPackage& gmg, const ZModflowSIPPackage& sip) {
            gmg.HCLOSE = sip.HCLOSE;
            gmg.RCLOSE = sip.HCLOSE * 1e-4;
            gmg.MXITER = sip.MXITER;
        }));
        planned.append({name, "gmg", hclose});
        // MODFLOW-2005 reads PCGN files in fixed columns unless the basic package says FREE, as
        // the models the program builds do; the fixed-format fixtures keep their own layout.
        const QString fixture = fixturesDir() + "/mf2005/" + name + "/";
        if (!SubstitutionRuns::basicOptionsAreFree(fixture + nameFileEntries(fixture + name + ".nam").value("BAS6").value(0)))
            continue;
        ASSERT_TRUE(writeCopy<ZModflowPCGNPackage>(name, "pcgn", hclose, [](ZModflowPCGNPackage& pcgn, const ZModflowSIPPackage& sip) {
            pcgn.CLOSE_H = sip.HCLOSE;
            pcgn.CLOSE_R = sip.HCLOSE * 1e-4;
            pcgn.ITER_MO = sip.MXITER;
        }));
        planned.append({name, "pcgn", hclose});
    }
    for (const Run& run : planned)
        runs.append({work.filePath(run.name + "_" + run.solver), run.name + ".nam"});
    // The solvers run at the fixture's SIP closure. The reference heads are SIP's,
    // which stop as much as 90 closures short of the converged heads (swtex4): against them the
    // solvers are held to 10 closures of their own defaults (0.01). Among themselves, each being
    // within 10 of the fixture's closures of the converged heads, they lie within 20.
    constexpr double kDefaultHeadClosure = 0.01;
    const QVector<EngineRun> results = runMf2005(runs);
    QMap<QString, QString> directHeads;  // fixture -> DE4 run's head file
    for (int i = 0; i < planned.size(); ++i) {
        const Run& run = planned[i];
        SCOPED_TRACE((run.name + " " + run.solver).toStdString());
        if (!results[i].normalTermination()) {
            QFile listing(runs[i].first + "/" + nameFileEntries(runs[i].first + "/" + run.name + ".nam").value("LIST").value(0));
            listing.open(QIODevice::ReadOnly);
            ADD_FAILURE() << "exit " << results[i].exitCode << ": " << listing.readAll().right(1500).toStdString();
            continue;
        }
        // A unit the solver writes to that the name file does not open is a stray "fort.n" file.
        EXPECT_EQ(QDir(runs[i].first).entryList({"fort.*"}, QDir::Files).join(' ').toStdString(), std::string());
        const QString heads = headFile(runs[i].first, run.name + ".nam");
        if (heads.isEmpty())
            continue;  // heads only as text
        const QString reference = fixturesDir() + "/mf2005/" + run.name + "/" + heads;
        const QString own = runs[i].first + "/" + heads;
        EXPECT_EQ(compareBinaryOutputs(reference, own, 0.0, 10.0 * kDefaultHeadClosure).toStdString(), std::string());
        if (run.solver == "de4") {
            directHeads[run.name] = own;
        } else if (directHeads.contains(run.name)) {
            EXPECT_EQ(compareBinaryOutputs(directHeads[run.name], own, 0.0, 20.0 * run.hclose).toStdString(), std::string());
        }
    }
}

// DE4 counts of 99999999, as an outside file may give them (the engine would allocate gigabytes
// for them): written as the grid needs them, and the engine runs the model to a normal end.
TEST_F(SolverFilesEngineTest, De4CountsBeyondTheGridAreWrittenAsTheGridNeedsThem)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    BasicPackageClasses classes;  // the import makes the packages the program registers
    const QString copy = work.filePath("bcf2ss_de4_counts");
    ASSERT_TRUE(copyFixtureFolder("mf2005/bcf2ss", copy));
    auto model = importFixtureModel(copy + "/bcf2ss.nam", "m_de4_counts", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* de4 = dynamic_cast<ZModflowDE4Package*>(model->packageCreatedOnUse(PackageKind::DE4));
    ASSERT_NE(de4, nullptr);
    de4->MXUP = de4->MXLOW = de4->MXBW = 99999999;
    de4->ITMX = 100;
    ASSERT_TRUE(de4->SetBasicSettingsXML());
    model->runSettings().SelectedModflowSolver = de4->m_Type;
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString written = model->GetModelFolder(false);
    const QStringList lines = QString::fromLatin1(readWholeFile(written + "/modflow.de4")).split("\r\n");
    const int nodes = model->GetNumberOfColumns() * model->GetNumberOfRows() * model->grid().GetNumberOfLayers();
    const QStringList counts = lines.value(1).split(' ');
    ASSERT_EQ(counts.size(), 4) << lines.join('|').toStdString();
    // Checked before the run: a count as read would have the engine allocate gigabytes.
    ASSERT_EQ(counts.at(1).toInt() + counts.at(2).toInt(), nodes) << "MXUP and MXLOW: the grid's two halves";
    ASSERT_LE(counts.at(3).toInt(), nodes) << "MXBW";
    const QVector<EngineRun> runs = runEngine("mf2005", {{written, "modflow.nam"}}, kEngineTimeoutMs, NameFileGiven::AtPrompt);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs.first().normalTermination()) << readWholeFile(written + "/modflow.list").right(1500).toStdString();
}

}  // namespace
