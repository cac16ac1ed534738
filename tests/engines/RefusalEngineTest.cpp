// The import's strictness must not refuse what the engine runs: every damaged copy the import
// refuses (the refusal test's cases) is run in MODFLOW-2005, which must not end it normally
// either. The engine-free side is the refusal test itself.
#include "core/model/ModelTestProject.h"
#include "core/packages/FixtureImport.h"
#include "core/packages/ImportRefusalCases.h"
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

TEST_F(RefusalEngineTest, TheEngineRunsNoneOfTheCopiesTheImportRefuses)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    QVector<QPair<QString, QString>> runs;
    QStringList names;
    for (const RefusalCase& c : kRefusals) {
        const QString copy = folder.filePath(QLatin1String(c.what));
        if (!copyFixtureFolder(QStringLiteral("mf2005/") + QLatin1String(c.fixture), copy))
            continue;
        const QString path = copy + QLatin1Char('/') + QLatin1String(c.file);
        ASSERT_TRUE(writeWholeFile(path, c.edit(readWholeFile(path))));
        // The engine runs the copy the import refused, its name file edited as well where the
        // model runs so.
        const QString nameFile = nameFileIn(copy);
        if (c.nameFileEdit && !c.nameFileEditForImportOnly) {
            ASSERT_TRUE(writeWholeFile(nameFile, c.nameFileEdit(readWholeFile(nameFile))));
        }
        runs.append({copy, QFileInfo(nameFile).fileName()});
        names << QLatin1String(c.what);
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
    };
    const QVector<EngineRun> results = runEngine("mf2005", runs, 120000);
    for (int i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(results[i].normalTermination(), engineRunsIt.contains(names[i]))
            << "the engine's end:\n" << results[i].output.right(800).toStdString();
        const QString last = results[i].output.trimmed().section('\n', -1).trimmed();
        std::printf("[ refusal ] %s: the engine %s (%s)\n", qPrintable(names[i]),
                    results[i].normalTermination() ? qPrintable("ran it: " + engineRunsIt.value(names[i]))
                    : results[i].timedOut          ? "did not end"
                                                   : "stopped",
                    qPrintable(last.left(100)));
    }
}

}  // namespace
