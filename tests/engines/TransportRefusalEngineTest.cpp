// The transport import's strictness against MT3D-USGS: every damaged copy of a transport fixture
// the import refuses (TransportRefusalCases.h) is run by the engine, which must not complete it
// either; every copy the import takes must run to completion, to the undamaged fixture's
// concentrations where the case says so (the transport round trip runs the program's files of
// them). The engine-free side is the transport refusal test itself.
#include "core/model/ModelTestProject.h"
#include "core/transport/TransportNameFileUnitCases.h"
#include "core/transport/TransportRefusalCases.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include <cstdio>

using namespace testsupport;
using namespace transportcases;

namespace {

class TransportRefusalEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Copies the case's fixture with the damaged file into a folder of the case's name; the run
    // of its transport name file. A damaged file of the flow model is run by the flow engine
    // first, which writes the link file anew.
    template <class Case>
    QPair<QString, QString> damagedCopy(const Case& c)
    {
        const QString fixture = QLatin1String(c.fixture);
        const QString copy = folder.filePath(QLatin1String(c.what));
        if (!copyFixtureFolder(QStringLiteral("mt3dusgs/") + fixture, copy))
            return {};
        if (!applyEdits(c, copy))
            return {};
        if (!runFlowModelOfADamagedFile(copy, editedFiles(c)))
            return {};
        return {copy, fixture + QStringLiteral("_mt.nam")};
    }

    // False where the flow engine does not end normally on a flow model whose file (or name file)
    // is damaged.
    static bool runFlowModelOfADamagedFile(const QString& copy, const QStringList& damaged)
    {
        QString flowNameFile;
        for (const QString& name : QDir(copy).entryList({"*.nam"}, QDir::Files))
            if (!name.endsWith(QLatin1String("_mt.nam")))
                flowNameFile = name;
        const QMap<QString, QStringList> entries = nameFileEntries(copy + QLatin1Char('/') + flowNameFile);
        bool ofTheFlowModel = damaged.contains(flowNameFile, Qt::CaseInsensitive);
        for (const QStringList& files : entries)
            for (const QString& file : damaged)
                ofTheFlowModel = ofTheFlowModel || files.contains(file, Qt::CaseInsensitive);
        if (!ofTheFlowModel)
            return true;
        const QString engine = entries.contains("NWT") || entries.contains("UPW") ? QStringLiteral("mfnwt")
                                                                                  : QStringLiteral("mf2005");
        return runEngine(engine, {{copy, flowNameFile}}).value(0).normalTermination();
    }
};

bool completed(const EngineRun& run)
{
    return run.started && run.exitCode == 0 && run.output.contains(QLatin1String("Program completed"));
}

TEST_F(TransportRefusalEngineTest, Mt3dUsgsCompletesNoneOfTheCopiesTheImportRefuses)
{
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    QVector<QPair<QString, QString>> runs;
    for (const RefusalCase& c : kRefusals) {
        runs.append(damagedCopy(c));
        ASSERT_FALSE(runs.last().first.isEmpty()) << c.what;
    }
    // Where the engine completes all the same; the import keeps its refusal for the reason given.
    const QMap<QString, QString> engineRunsIt = {
        {"NaNSourceConcentration", "the engine reads NaN as given and computes on with it"},
        {"PointSourceOfATypeOfNoFlowTerm", "the engine keeps a point source no flow term of the link file matches "
                                           "(a transport well of cts1 then no longer matches the program's files)"},
        {"PointSourceOutsideTheGrid", "the engine takes a point source beyond the grid unchecked, out of its arrays"},
        {"PeriodOfNoLength", "the engine simulates no time in the period: its run ends with nothing simulated"},
        {"CellsWithoutWidth", "the engine divides by volumes of 0: its concentrations are NaN"},
        {"RowsWithoutWidth", "the engine divides by volumes of 0: its concentrations are NaN"},
        {"NegativeCellWidths", "the engine computes with negative volumes and masses"},
    };
    // Where the engine reads what no file gave it.
    const QMap<QString, QString> engineEndVaries = {
        {"NullSolverPreconditioner", "the engine reads ISOLVE from memory it never set"},
        {"NullStreamCount", "the engine reads NSFINIT from memory it never set"},
    };
    const QVector<EngineRun> results =
        runEngine(QStringLiteral("mt3dusgs"), runs, 120000, NameFileGiven::AsArgument, kDamagedCopyLimits);
    ASSERT_EQ(results.size(), int(std::size(kRefusals)));
    for (int i = 0; i < results.size(); ++i) {
        const QString name = QLatin1String(kRefusals[i].what);
        SCOPED_TRACE(name.toStdString());
        if (!engineEndVaries.contains(name)) {
            EXPECT_EQ(completed(results[i]), engineRunsIt.contains(name)) << results[i].output.right(800).toStdString();
        }
        const QString reason = engineRunsIt.value(name, engineEndVaries.value(name));
        std::printf("[ refusal ] %s: mt3dusgs %s\n", qPrintable(name),
                    completed(results[i]) ? qPrintable("completed it: " + reason)
                    : results[i].timedOut ? "did not end"
                                          : qPrintable("stopped" + (reason.isEmpty() ? QString() : ": " + reason)));
    }
}

TEST_F(TransportRefusalEngineTest, Mt3dUsgsCompletesTheCopiesTheImportTakes)
{
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    QVector<QPair<QString, QString>> runs;
    for (const TakenCase& c : kTaken) {
        runs.append(damagedCopy(c));
        ASSERT_FALSE(runs.last().first.isEmpty()) << c.what;
    }
    const QVector<EngineRun> results =
        runEngine(QStringLiteral("mt3dusgs"), runs, 120000, NameFileGiven::AsArgument, kDamagedCopyLimits);
    ASSERT_EQ(results.size(), int(std::size(kTaken)));
    for (int i = 0; i < results.size(); ++i) {
        const TakenCase& c = kTaken[i];
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(completed(results[i])) << results[i].output.right(800).toStdString();
        const QByteArray fixtureConcentrations =
            readWholeFile(fixturesDir() + QStringLiteral("/mt3dusgs/%1/MT3D001.UCN").arg(QLatin1String(c.fixture)));
        ASSERT_FALSE(fixtureConcentrations.isEmpty());
        const bool same = readWholeFile(runs[i].first + QStringLiteral("/MT3D001.UCN")) == fixtureConcentrations;
        if (c.fixturesConcentrations) {
            EXPECT_TRUE(same) << "the concentrations differ from the undamaged fixture's";
        }
        std::printf("[ taken ] %s: mt3dusgs completes it, %s\n", c.what,
                    same ? "to the fixture's concentrations" : "to other concentrations (as the import keeps it)");
    }
}

// The uzsft copies whose transport name file gives the stream or unsaturated-zone transport a
// unit (the fixture's link file holds both flows): MT3D-USGS completes those the import takes,
// on the fixture's concentrations, and no other.
TEST_F(TransportRefusalEngineTest, Mt3dUsgsReadsStreamAndUnsaturatedZoneTransportFromTheirOwnUnits)
{
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    QVector<QPair<QString, QString>> runs;
    for (const transportunitcases::UnitCase& c : transportunitcases::kUnitCases) {
        const QString copy = folder.filePath(QLatin1String(c.what));
        const QString nameFile = copy + QStringLiteral("/uzsft_mt.nam");
        ASSERT_TRUE(copyFixtureFolder(QStringLiteral("mt3dusgs/uzsft"), copy));
        ASSERT_TRUE(writeWholeFile(nameFile, c.nameFileEdit(readWholeFile(nameFile))));
        runs.append({copy, QStringLiteral("uzsft_mt.nam")});
    }
    const QByteArray fixtureConcentrations = readWholeFile(fixturesDir() + QStringLiteral("/mt3dusgs/uzsft/MT3D001.UCN"));
    ASSERT_FALSE(fixtureConcentrations.isEmpty());
    const QVector<EngineRun> results =
        runEngine(QStringLiteral("mt3dusgs"), runs, 120000, NameFileGiven::AsArgument, kDamagedCopyLimits);
    ASSERT_EQ(results.size(), int(std::size(transportunitcases::kUnitCases)));
    for (int i = 0; i < results.size(); ++i) {
        const transportunitcases::UnitCase& c = transportunitcases::kUnitCases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(completed(results[i]), c.refusal == nullptr) << results[i].output.right(800).toStdString();
        if (!c.refusal) {
            EXPECT_EQ(readWholeFile(runs[i].first + QStringLiteral("/MT3D001.UCN")), fixtureConcentrations);
        }
        std::printf("[ units ] %s: mt3dusgs %s\n", c.what, completed(results[i]) ? "completes it" : "stops");
    }
}

}  // namespace
