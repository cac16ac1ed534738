// MODFLOW-NWT 1.2.0 leaves its UZF package's CAPILLARYUZET flag unset: with the system's
// address-space randomisation the same files give one answer or another from run to run (heads
// and the unsaturated zone's evapotranspiration). The program's own run (the run steps' request
// and EngineProcess, as the interface starts them) starts that release on a model with UZF
// without randomisation: five runs give one answer, and the run says why.
#include "core/model/ModelTestProject.h"
#include "engines/StripModel.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/EngineRelease.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/PestRunSteps.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// What a run of UZFtest2 gives: its heads, its listing's budgets and its four UZF gage files.
struct Answer {
    QString headFile;
    QVector<BudgetEntry> budgets;
    QMap<QString, QByteArray> gages;
};

class ReleaseFaultEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The answer of the run just ended in the model folder, its heads kept aside under the run's
    // number.
    Answer answerOf(const QString& modelFolder, int run)
    {
        Answer answer;
        answer.headFile = QDir(folder.path()).filePath(QStringLiteral("heads%1.out").arg(run));
        QFile::remove(answer.headFile);
        EXPECT_TRUE(QFile::copy(modelFolder + "/UZFtest2hd.out", answer.headFile));
        answer.budgets = listingBudgets(modelFolder + "/UZFtest2.lst");
        EXPECT_FALSE(answer.budgets.isEmpty());
        for (const char* gage : {"UZFtest2.uzf1", "UZFtest2.uzf2", "UZFtest2.uzf3", "UZFtest2.uzf4"})
            answer.gages.insert(gage, readWholeFile(modelFolder + "/" + gage));
        return answer;
    }
    static void expectOneAnswer(const QVector<Answer>& answers)
    {
        ASSERT_EQ(answers.size(), 5);
        for (int run = 1; run < answers.size(); ++run) {
            SCOPED_TRACE(run);
            EXPECT_EQ(compareHeadFiles(answers[0].headFile, answers[run].headFile, 0.0, 0.0).toStdString(), "");
            EXPECT_EQ(compareBudgets(answers[0].budgets, answers[run].budgets, 0.0, 0.0).toStdString(), "");
            for (auto gage = answers[0].gages.cbegin(); gage != answers[0].gages.cend(); ++gage)
                EXPECT_TRUE(answers[run].gages.value(gage.key()) == gage.value())
                    << gage.key().toStdString() << " differs: the unsaturated zone's evapotranspiration changed";
        }
    }

    BasicPackageClasses classes;
};

TEST_F(ReleaseFaultEngineTest, FiveRunsOfUzftest2InMfnwt120GiveOneAnswerAndSayWhy)
{
    GV_SKIP_WITHOUT_SECOND_RELEASE("mfnwt");
    const QString engine = secondReleasePath("mfnwt");
    const EngineRelease release = EngineRelease::of(engine);
    if (!release.leavesUzfFlagUnset())
        GTEST_SKIP() << "the second release is " << release.name().toStdString() << ", not MODFLOW-NWT 1.2.0";
    auto model = makeStripModel("m1", folder.path(), 3);
    ASSERT_TRUE(model);
    const QString modelFolder = model->GetModelFolder(false);
    ASSERT_TRUE(copyFixtureFolder("mf2005/UZFtest2", modelFolder));
    // The program answers the engine's prompt with its own name file's name.
    ASSERT_TRUE(QFile::rename(modelFolder + "/UZFtest2.nam", modelFolder + "/modflow.nam"));

    QVector<Answer> answers;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        const EngineProcess::Request request = ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), engine, 0);
        EXPECT_TRUE(request.fixedAddressSpace);
        EngineProcess process;
        QStringList lines;
        QObject::connect(&process, &EngineProcess::outputLine, [&lines](const QString& line, bool) { lines << line; });
        QSignalSpy finished(&process, &EngineProcess::finished);
        ASSERT_TRUE(process.start(request));
        ASSERT_TRUE(finished.count() == 1 || finished.wait(kEngineTimeoutMs));
        ASSERT_EQ(process.outcome(), EngineProcess::Outcome::Normal) << process.outcomeText().toStdString();
        // The log's first line and the outcome name the release, its fault and the release that mends it.
        EXPECT_EQ(process.outcomeText().section('\n', 1, 1), "The engine's release: MODFLOW-NWT 1.2.0.");
        for (const QString& told : {lines.value(0), process.outcomeText().section('\n', 2)}) {
            EXPECT_TRUE(told.startsWith("MODFLOW-NWT 1.2.0 leaves its UZF package's CAPILLARYUZET flag unset"))
                << told.toStdString();
            EXPECT_TRUE(told.endsWith("MODFLOW-NWT 1.3.0 mends this fault.")) << told.toStdString();
        }

        answers << answerOf(modelFolder, run);
    }
    expectOneAnswer(answers);

    // The release that mends it keeps randomisation.
    const QString mended = enginePath("mfnwt");
    if (!mended.isEmpty() && EngineRelease::of(mended).known() && !EngineRelease::of(mended).leavesUzfFlagUnset()) {
        const EngineProcess::Request request = ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), mended, 0);
        EXPECT_FALSE(request.fixedAddressSpace) << EngineRelease::of(mended).name().toStdString();
        EXPECT_TRUE(request.releaseNote.isEmpty());
    }
}

// PEST's model command starts the engine itself: PEST, started as the program starts it for that
// release on a model with UZF, passes the fixed address space to the engine's runs. A stand-in
// for PEST runs the engine five times as the model command does: one answer.
TEST_F(ReleaseFaultEngineTest, FiveRunsOfUzftest2InMfnwt120UnderPestGiveOneAnswer)
{
    GV_SKIP_WITHOUT_SECOND_RELEASE("mfnwt");
    const QString engine = secondReleasePath("mfnwt");
    if (!EngineRelease::of(engine).leavesUzfFlagUnset())
        GTEST_SKIP() << "the second release is " << EngineRelease::of(engine).name().toStdString() << ", not MODFLOW-NWT 1.2.0";
    auto model = makeStripModel("m1", folder.path(), 3);
    ASSERT_TRUE(model);
    const QString modelFolder = model->GetModelFolder(false);
    ASSERT_TRUE(copyFixtureFolder("mf2005/UZFtest2", modelFolder));
    ASSERT_TRUE(QFile::rename(modelFolder + "/UZFtest2.nam", modelFolder + "/modflow.nam"));
    const QString pest = folder.filePath("pest-stand-in");
    ASSERT_TRUE(writeWholeFile(pest, "#!/bin/sh\nn=$(cat run.txt)\nprintf 'modflow.nam\\n' | '" + QFile::encodeName(engine)
                                         + "' > /dev/null\nmkdir \"run$n\" && cp UZFtest2hd.out UZFtest2.lst UZFtest2.uzf* \"run$n\"\n"));
    ASSERT_TRUE(QFile::setPermissions(pest, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const EngineProcess::Request request = PestRunSteps::pestRequest(pest, model->GetModelFolder(true), engine);
    ASSERT_TRUE(request.fixedAddressSpace);
    QVector<Answer> answers;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(writeWholeFile(modelFolder + "/run.txt", QByteArray::number(run)));
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        ASSERT_TRUE(process.start(request));
        ASSERT_TRUE(finished.count() == 1 || finished.wait(kEngineTimeoutMs));
        ASSERT_EQ(process.outcome(), EngineProcess::Outcome::Normal) << process.outcomeText().toStdString();
        answers << answerOf(modelFolder + QStringLiteral("/run%1").arg(run), run);
    }
    expectOneAnswer(answers);
}

}  // namespace
