// The import's strictness must not refuse what the engine runs: every damaged copy the import
// refuses (the refusal test's cases) is run in its engine (MODFLOW-2005, MODFLOW-NWT for the NWT
// fixtures), which must not end it normally either. Every damaged copy the import takes (with a
// warning where it keeps a value other than the file's) is written again: the engine runs the
// written files, and the damaged copy itself, to the same budget, or stops on both alike where
// the case says it stops on the copy (failing to converge on what it reads). Every run is held to
// kDamagedCopyLimits: a count that asks for more memory than that stops the engine as it would on
// a machine without it. The engine-free side is the refusal test itself.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/base/ImportRefusalCases.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMap>

#include <cstdio>

using namespace testsupport;
using namespace refusalcases;

namespace {

class RefusalEngineTest : public ::testing::Test, protected ModelTestProject
{
};

// Copies the case's fixture into folder with the damaged file, and the name file edited where the
// engine runs it so; the name file's path, empty when the fixture is missing.
template <class Case>
QString writeDamagedCopy(const Case& c, const QString& copy)
{
    if (!copyFixtureFolder(fixtureOf(c), copy) || !prepared(c, copy))
        return {};
    const QString path = copy + QLatin1Char('/') + QLatin1String(c.file);
    if (!writeWholeFile(path, c.edit(readWholeFile(path))))
        return {};
    const QString nameFile = nameFileIn(copy);
    if (c.nameFileEdit && !c.nameFileEditForImportOnly && !writeWholeFile(nameFile, c.nameFileEdit(readWholeFile(nameFile))))
        return {};
    return nameFile;
}

TEST_F(RefusalEngineTest, TheEngineRunsNoneOfTheCopiesTheImportRefuses)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    GV_SKIP_WITHOUT_ENGINE("mfnwt");
    QMap<QString, QVector<QPair<QString, QString>>> runs;  // by engine
    QMap<QString, QStringList> names;
    for (const RefusalCase& c : kRefusals) {
        const QString nameFile = writeDamagedCopy(c, folder.filePath(QLatin1String(c.what)));
        if (nameFile.isEmpty())
            continue;
        runs[engineOf(c)].append({QFileInfo(nameFile).absolutePath(), QFileInfo(nameFile).fileName()});
        names[engineOf(c)] << QLatin1String(c.what);
    }
    ASSERT_FALSE(runs.isEmpty());
    // Where the engine ends normally all the same; the import keeps its refusal for the reason given.
    const QMap<QString, QString> engineRunsIt = {
        {"NoStressPeriod", "NPER 0: the engine simulates nothing and ends normally"},
        {"NegativeDrainConductance", "the engine takes a negative drain conductance as given"},
        {"EntryListedTwice", "the engine reads the type's last entry"},
        {"StreamFileWithoutReachInput", "an undamaged file of a stream layout the import does not take"},
        {"ReachOutsideTheGrid", "the engine's SFR reads the cell beyond the grid unchecked, out of its arrays"},
        {"SpecifiedHeadOutsideTheGrid", "the engine's FHB takes a cell beyond the grid unchecked, into another cell's place"},
        {"WaterQualityGroupBeyondWholeNumbers", "Iqwgrp is a group label the engine only prints"},
        {"UzfOptionBeyondTwo", "the engine leaves the UZF package out and runs without it"},
        {"NoTrailingWaves", "the engine leaves the UZF package out and runs without it"},
        {"NaNSurfaceDepth", "the engine reads NaN as given and computes on with it"},
        {"NaNScreenTop", "the engine reads NaN as given: no layer test holds, the screen is put in layer 1"},
        {"NaNDesiredRate", "the engine reads NaN as given and computes on with it"},
        {"InfiniteWellRadius", "the engine reads infinity as given and computes on with it"},
        {"LoneSignInInterbedArray", "the engine's compiler reads a lone sign in a fixed column as 0"},
        {"ExponentAloneInInterbedArray", "the engine's compiler reads an exponent without digits before it as 0"},
        {"StreamWithRoomForNoReach", "the engine reads nothing more of the stream file and runs without streams"},
        {"StreamReachNumberedZero", "the engine starts the segment's flow anew at reach 0, between reaches 2 and 4; "
                                    "the program's file, in reach order, would route it otherwise"},
        {"StreamTributaryOfALaterSegment", "the engine adds the later segment's outflow of the iteration before, "
                                           "from memory it never set in the first"},
        {"StreamTributaryOfItself", "the engine adds the segment's own outflow of the iteration before, from memory "
                                    "it never set in the first"},
        {"StreamTributaryBeyondTheSegments", "the engine reads segment 99's outflow from beyond its arrays"},
        {"NullSegmentCalculationType", "the engine reads segment 2 by segment 1's ICALC 1 and computes it with ICALC "
                                       "0, its array's before the read"},
        {"MultiNodeWellInLayerZero", "the engine reads the node's head and IBOUND from memory before its arrays, "
                                     "and runs to other answers"},
        {"MultiNodeFlagOnTheFirstNodeAdded", "the engine joins the node to the last well of the period before"},
    };
    // Where the engine reads what no file gave it, and so ends one run normally and the next not;
    // the heads of a normal end are not the solved ones.
    const QString unsetFlag = QStringLiteral("fewer than one iteration: the engine never sets its convergence flag");
    const QMap<QString, QString> engineEndVaries = {
        {"PcgNegativeOuterIterations", unsetFlag},
        {"SipNegativeIterations", unsetFlag},
        {"PcgnNegativeOuterIterations", unsetFlag},
        {"NwtNegativeOuterIterations", unsetFlag},
        {"NameFileWithoutSolver", "no solver: the engine reads MXITER from memory it never set"},
        {"LakeRatesOfNoEarlierPeriod", "the engine computes with lake rates no file gave it, from memory it never set"},
        {"LakeWithoutCellsInTheFirstPeriod", "the engine computes the lakes with rates no file gave it, from memory it "
                                             "never set"},
        // A null value or a slash leaves a list-directed variable as memory held it.
        {"NullConfiningBedFlag", "the engine reads LAYCBD of layer 1 from memory it never set"},
        {"SlashInLayerTypes", "the engine reads LAYTYP of layers 2 and 3 from memory it never set"},
        {"NullDrainCount", "the engine reads ITMP from memory it never set"},
        {"NullPcgClosure", "the engine reads HCLOSE from memory it never set"},
        {"NullFhbCount", "the engine reads NFLW from memory it never set"},
        {"NullInAFreeFormatArray", "the engine reads DELR of that column from memory it never set"},
        {"NullInAFreeFormatConductivity", "the engine reads HY of that cell from memory it never set"},
        {"NullBlockCenteredBudgetUnit", "the engine reads IBCFCB from memory it never set"},
        {"NullLakeBudgetUnit", "the engine reads ILKCB from memory it never set"},
        {"NullInALakeGageRecord", "the engine reads the gage's unit from memory it never set"},
        {"NullHeadFlagOfTheFirstStep", "the engine reads IHDDFL of the first step from memory it never set"},
        {"NullMnw2WellCount", "the engine reads ITMP from memory it never set"},
        {"NullMnw2RateLimitFlag", "the engine reads Qlimit from memory it never set"},
        {"NullEvapotranspirationRateFlag", "the engine reads INEVTR from memory it never set"},
        {"SlashInEvapotranspirationFlags", "the engine reads INEXDP from memory it never set"},
        {"NullUzfInfiltrationFlag", "the engine reads NUZF1 from memory it never set"},
        {"NullSegmentedExtinctionDepthFlag", "the engine reads INETSX from memory it never set"},
        {"NullBlockCenteredLayerType", "the engine reads LAYCON of layer 2 from memory it never set"},
        {"NullSegmentCountOfTheFirstPeriod", "the engine reads ITMP from memory it never set"},
        {"NullNumberOfTheFirstSegment", "the engine reads NSEG from memory it never set"},
        {"SlashBeforeTheSegmentFlag", "the engine reads INSGDF from memory it never set"},
        // An array reused in the first period is the engine's freshly allocated memory.
        {"EvapotranspirationSurfaceReusedInTheFirstPeriod", "the engine computes with SURF from memory it never set"},
        {"EvapotranspirationDepthReusedInTheFirstPeriod", "the engine computes with EXDP from memory it never set"},
        {"EvapotranspirationLayersReusedInTheFirstPeriod", "the engine takes IEVT's layers from memory it never set"},
        {"EvapotranspirationParametersReusedInTheFirstPeriod", "the engine computes with EVTR from memory it never set"},
        {"SegmentedRateReusedInTheFirstPeriod", "the engine computes with ETSR from memory it never set"},
    };
    for (auto engine = runs.cbegin(); engine != runs.cend(); ++engine) {
        const QStringList& engineNames = names[engine.key()];
        const QVector<EngineRun> results =
            runEngine(engine.key(), engine.value(), 120000, NameFileGiven::AsArgument, kDamagedCopyLimits);
        for (int i = 0; i < results.size(); ++i) {
            const QString& name = engineNames[i];
            SCOPED_TRACE(name.toStdString());
            if (!engineEndVaries.contains(name)) {
                EXPECT_EQ(results[i].normalTermination(), engineRunsIt.contains(name))
                    << "the engine's end:\n" << results[i].output.right(800).toStdString();
            }
            const QString last = results[i].endLine();
            const QString reason = engineRunsIt.value(name, engineEndVaries.value(name));
            std::printf("[ refusal ] %s: %s %s (%s)\n", qPrintable(name), qPrintable(engine.key()),
                        results[i].normalTermination() ? qPrintable("ran it: " + reason)
                        : results[i].timedOut          ? "did not end"
                                                       : qPrintable("stopped" + (reason.isEmpty() ? QString() : ": " + reason)),
                        qPrintable(last.left(100)));
        }
    }
}

// The flows of one step's budget ("step 1 period 2"), the label's step part left out. The
// discrepancy (IN - OUT and its percent) is the solver's residual, which solvers converging to
// the same heads leave differently, and is passed over.
QVector<BudgetEntry> budgetOfStep(const QVector<BudgetEntry>& budgets, const QString& step)
{
    QVector<BudgetEntry> entries;
    for (const BudgetEntry& entry : budgets) {
        const QString term = entry.label.section(QStringLiteral(" | "), 1);
        if (entry.label.section(QStringLiteral(" | "), 0, 0) == step && !term.endsWith(QLatin1String("IN - OUT")) &&
            !term.endsWith(QLatin1String("PERCENT DISCREPANCY")))
            entries.append({term, entry.value});
    }
    return entries;
}

// Each run by its own engine, the results in the order of the runs.
QVector<EngineRun> runEachWithItsEngine(const QVector<QPair<QString, QString>>& runs, const QStringList& engines,
                                        NameFileGiven nameFile)
{
    QMap<QString, QVector<int>> indicesOf;
    for (int i = 0; i < runs.size(); ++i)
        indicesOf[engines.at(i)].append(i);
    QVector<EngineRun> results(runs.size());
    for (auto engine = indicesOf.cbegin(); engine != indicesOf.cend(); ++engine) {
        QVector<QPair<QString, QString>> own;
        for (int i : engine.value())
            own.append(runs.at(i));
        const QVector<EngineRun> ran = runEngine(engine.key(), own, kEngineTimeoutMs, nameFile, kDamagedCopyLimits);
        for (int k = 0; k < engine.value().size(); ++k)
            results[engine.value().at(k)] = ran.value(k);
    }
    return results;
}

// A run ends normally, or where the case says the engine stops, with the words it gives.
bool endsAsTheCaseSays(const EngineRun& run, const TakenCase& c)
{
    if (!c.engineStop)
        return run.normalTermination();
    return run.started && !run.timedOut && !run.normalTermination() && run.output.contains(QLatin1String(c.engineStop));
}

class TakenCopiesEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(TakenCopiesEngineTest, TheEngineRunsWhatTheImportWritesOfThemToTheSameBudget)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    GV_SKIP_WITHOUT_ENGINE("mfnwt");
    QVector<QPair<QString, QString>> theirRuns, ourRuns;
    QVector<const TakenCase*> cases;
    QVector<int> ourRunOf;  // index into ourRuns, -1 where the import keeps part of the model
    QStringList ourHeadFiles;  // by ourRuns
    for (const TakenCase& c : kTaken) {
        SCOPED_TRACE(c.what);
        const QString nameFile = writeDamagedCopy(c, folder.filePath(QLatin1String(c.what)));
        ASSERT_FALSE(nameFile.isEmpty());
        theirRuns.append({QFileInfo(nameFile).absolutePath(), QFileInfo(nameFile).fileName()});
        cases.append(&c);
        ourRunOf.append(-1);
        if (c.nameFileEditForImportOnly)
            continue;
        messages.clear();
        // A damaged stream file is read by the program's own streamflow-routing package, whose
        // file is then written and run; the other cases pass over the streams.
        const QString id = QLatin1String(c.what) + QStringLiteral("_ours");
        auto model = QLatin1String(c.file).endsWith(QLatin1String(".sfr"))
                         ? importFixtureModelWithStreams(nameFile, id, folder.path())
                         : importFixtureModel(nameFile, id, folder.path());
        ASSERT_TRUE(model) << messages.join('\n').toStdString();
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        ourRunOf.last() = ourRuns.size();
        ourRuns.append({model->GetModelFolder(false), QStringLiteral("modflow.nam")});
        ourHeadFiles.append(QFileInfo(model->results().headFileName).fileName());
    }
    QStringList theirEngines, ourEngines;
    for (int i = 0; i < cases.size(); ++i) {
        theirEngines << engineOf(*cases[i]);
        if (ourRunOf[i] >= 0)
            ourEngines << engineOf(*cases[i]);
    }
    const QVector<EngineRun> theirs = runEachWithItsEngine(theirRuns, theirEngines, NameFileGiven::AsArgument);
    const QVector<EngineRun> ours = runEachWithItsEngine(ourRuns, ourEngines, NameFileGiven::AtPrompt);
    for (int i = 0; i < cases.size(); ++i) {
        const TakenCase& c = *cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(endsAsTheCaseSays(theirs[i], c)) << "theirs:\n" << theirs[i].output.right(800).toStdString();
        if (ourRunOf[i] < 0) {
            std::printf("[ taken ] %s: the engine %s on the damaged copy; the import keeps part of the model, "
                        "which is not run\n",
                        c.what,
                        c.engineStop ? qPrintable(QStringLiteral("stops (\"%1\")").arg(QLatin1String(c.engineStop)))
                                     : "ends normally");
            continue;
        }
        const EngineRun& our = ours[ourRunOf[i]];
        const QString ourFolder = ourRuns[ourRunOf[i]].first;
        ASSERT_TRUE(endsAsTheCaseSays(our, c)) << "ours:\n" << our.output.right(800).toStdString();
        const QString theirListing = theirRuns[i].first + QLatin1Char('/') +
                                     nameFileEntries(theirRuns[i].first + QLatin1Char('/') + theirRuns[i].second)
                                         .value(QStringLiteral("LIST"))
                                         .value(0);
        const QVector<BudgetEntry> theirBudgets = listingBudgets(theirListing);
        QString compared = QStringLiteral("nothing: the damaged copy prints no budget");
        if (!theirBudgets.isEmpty()) {
            const QString lastStep = theirBudgets.last().label.section(QStringLiteral(" | "), 0, 0);
            const QString difference = compareBudgets(budgetOfStep(theirBudgets, lastStep),
                                                      budgetOfStep(listingBudgets(ourFolder + "/modflow.list"), lastStep),
                                                      1e-3, 1e-3);
            EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
            compared = QStringLiteral("the flows of the budget of %1").arg(lastStep);
        }
        if (c.heads) {
            const QString heads = compareHeadFiles(theirRuns[i].first + QLatin1Char('/') + QLatin1String(c.heads),
                                                   ourFolder + QLatin1Char('/') + ourHeadFiles[ourRunOf[i]], 1e-4, 1e-3);
            EXPECT_TRUE(heads.isEmpty()) << heads.toStdString();
            compared += QStringLiteral(" and the heads");
        }
        std::printf("[ taken ] %s: both runs %s; compared %s\n", c.what,
                    c.engineStop ? qPrintable(QStringLiteral("stop (\"%1\")").arg(QLatin1String(c.engineStop)))
                                 : "end normally",
                    qPrintable(compared));
    }
}

}  // namespace
