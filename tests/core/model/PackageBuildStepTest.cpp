/*
 * Runs a package's build and data check step by step and watches the model's notices to see which
 * steps were announced and where a stop request takes effect. The recording item hears each
 * announcement and may set the stop flag from inside it, so a cancellation can be placed at an
 * exact step. Later tests cover the defaults of the package base, moves between grid sections, the
 * default cell value and the default refinement.
 */
#include "core/model/LeastPackage.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageSections.h"
#include "core/model/NoticeListener.h"
#include "core/model/SmallGridProject.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <functional>
#include <tuple>

namespace {

using Kind = PackageKind;

// The model's tree item as the build sees it: it records the packages whose steps start, and
// may act like a person pressing Esc while the run dialog shows a step.
class RecordingModelItem : public NoticeListener
{
public:
    void inputFileWriteStarting(ZModflowPackage* package) override
    {
        // The package is recorded before the callback runs, so the list size passed on is the step
        // number counted from 1.
        buildSteps << package;
        if (onBuildStep)
            onBuildStep(buildSteps.size());
    }
    void dataCheckStarting(ZModflowPackage* package) override { checkSteps << package; }

    QList<ZModflowPackage*> buildSteps;
    QList<ZModflowPackage*> checkSteps;
    std::function<void(int)> onBuildStep;
};

class PackageBuildStep : public ::testing::Test
{
protected:
    PackageBuildStep() { item.listenTo(model.notices()); }
    // Ends the listening while the model's notices still exist; the item would otherwise do so in
    // its own destructor.
    ~PackageBuildStep() override { item.stopListening(model.notices()); }

    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    RecordingModelItem item;
    LeastPackage* package = new LeastPackage(model.packageParts(), Kind::RIV, "River (RIV)");
    QString log;
    // Writes into log through a buffer, so log must not be read before a flush.
    QTextStream logStream{&log};
};

}  // namespace

TEST_F(PackageBuildStep, EveryStepIsAnnouncedAndTheBuildEnds)
{
    EXPECT_EQ(package->WriteInputFile(&logStream, project.folder.path()), 1);
    // The same package appears twice because it announces each of its two steps.
    EXPECT_EQ(item.buildSteps, (QList<ZModflowPackage*>{package, package}));
    EXPECT_EQ(package->written, (QStringList{"step 1", "step 2"}));
    EXPECT_EQ(package->status(), ZModflowPackage::FileBuilt);
    logStream.flush();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(PackageBuildStep, StopRequestCancelsTheBuildAtTheNextStep)
{
    struct Case {
        const char* name;
        int stopAtStep;  // 0: before the build
        QStringList written;
    };
    // The flag is looked at after a step is announced and before it is written. With Esc during
    // the second step, step 1 is already written when the second announcement sets the flag, so
    // only step 2 is missing.
    const Case cases[] = {
        {"before the build", 0, {}},
        {"Esc during the first step", 1, {}},
        {"Esc during the second step", 2, {"step 1"}},
    };
    for (const Case& c : cases) {
        package->written.clear();
        package->setStatus(ZModflowPackage::FileOutOfDate);
        item.buildSteps.clear();
        log.clear();
        // Also clears the flag that the row before left set.
        model.runSettings().stopRequested = c.stopAtStep == 0;
        item.onBuildStep = [&](int step) {
            if (step == c.stopAtStep)
                model.runSettings().stopRequested = true;
        };
        EXPECT_EQ(package->WriteInputFile(&logStream, project.folder.path()), 0) << c.name;
        logStream.flush();
        EXPECT_EQ(log, "...Build Canceled by User.\r\n") << c.name;
        EXPECT_EQ(package->status(), ZModflowPackage::BuildCancelled) << c.name;
        EXPECT_EQ(package->written, c.written) << c.name;
        // Even a stop requested before the build lets the first step be announced, hence at least
        // 1: row 0 gives max(1, 0) = 1, and row 2 gives 2.
        EXPECT_EQ(item.buildSteps.size(), qMax(1, c.stopAtStep)) << c.name;
    }
}

TEST_F(PackageBuildStep, StopRequestCancelsTheDataCheck)
{
    EXPECT_TRUE(package->CheckModelData(&logStream));
    EXPECT_EQ(item.checkSteps, QList<ZModflowPackage*>{package});
    // A data check uses its own notice and must not look like a build step to the listener.
    EXPECT_TRUE(item.buildSteps.isEmpty());

    model.runSettings().stopRequested = true;
    EXPECT_FALSE(package->CheckModelData(&logStream));
    logStream.flush();
    EXPECT_EQ(log, "...Data Check Canceled by User.\r\n");
    EXPECT_EQ(package->status(), ZModflowPackage::CheckCancelled);
}

TEST_F(PackageBuildStep, HooksRunWithoutTreeItemOrModel)
{
    // With nobody listening, the build must still see the stop flag, as it comes from the run
    // settings and not from the notice.
    item.stopListening(model.notices());
    model.runSettings().stopRequested = true;
    EXPECT_EQ(package->WriteInputFile(&logStream, project.folder.path()), 0);
    EXPECT_EQ(package->status(), ZModflowPackage::BuildCancelled);
    // Empty parts mean no model, so there are neither run settings to ask for a stop nor notices
    // to send. The build must also accept a null log and runs to its end.
    LeastPackage orphan(PackageParts{}, Kind::RIV, "orphan");
    EXPECT_EQ(orphan.WriteInputFile(nullptr, QString()), 1) << "nothing can stop a package without a model";
}

TEST_F(PackageBuildStep, TheBaseWritesNothing)
{
    // The qualified name bypasses the override and calls the base itself. Its -1 differs from the
    // 1 of a finished build and the 0 of a cancelled one.
    EXPECT_EQ(package->ZModflowPackage::WriteInputFile(&logStream, project.folder.path()), -1);
    EXPECT_EQ(package->pest(), nullptr) << "no PEST template";
    EXPECT_TRUE(package->ZModflowPackage::CheckModelData(&logStream));
    EXPECT_TRUE(item.buildSteps.isEmpty());
    EXPECT_EQ(package->status(), ZModflowPackage::FileMissing);
    EXPECT_TRUE(package->rebuildWanted());
    EXPECT_FALSE(package->isExcludedFromBuild());
    EXPECT_EQ(package->cellDataVersion(), 1.0);
}

namespace {

// Records the section moves that reach the package.
// A package that refines with the defaults of the refinement.
class RefinedPackage : public LeastPackage, public PackageRefinement
{
public:
    explicit RefinedPackage(const PackageParts& parts) : LeastPackage(parts, Kind::GHB, "refined") {}
};

// Logs the section calls instead of moving data. Loads and saves share one list, so a comparison
// also checks that the old section is saved before the new one is loaded.
class SectionPackage : public LeastPackage, public PackageSections
{
public:
    explicit SectionPackage(const PackageParts& parts) : LeastPackage(parts, Kind::HFB, "HFB") {}
    void LoadRowSection(int, int, int row) override { calls << QStringLiteral("load row %1").arg(row); }
    void SaveRowSection(int, int, int row, bool) override { calls << QStringLiteral("save row %1").arg(row); }
    void LoadColumnSection(int, int, int column) override { calls << QStringLiteral("load column %1").arg(column); }
    void SaveColumnSection(int, int, int column, bool) override
    {
        calls << QStringLiteral("save column %1").arg(column);
    }
    QStringList calls;
};

}  // namespace

TEST_F(PackageBuildStep, SectionMovesStoreAndLoadOnlyRowsAndColumnsOfTheGrid)
{
    // The grid has 3 columns and 2 rows.
    struct Case {
        int from, to;
        QStringList rows, columns;
    };
    // Each row drives both directions with the same numbers. Moving from 1 to 2 saves row 1 but
    // loads nothing, since the rows end at 1, whereas column 2 exists and is loaded after column 1
    // is saved. An index of -1 stands for no section.
    const Case cases[] = {
        {-1, 0, {"load row 0"}, {"load column 0"}},
        {1, 2, {"save row 1"}, {"save column 1", "load column 2"}},
        {0, -1, {"save row 0"}, {"save column 0"}},
        {2, 3, {}, {"save column 2"}},
    };
    SectionPackage sections(model.packageParts());
    for (const Case& c : cases) {
        sections.calls.clear();
        sections.ChangeRowSection(0, 0, c.from, c.to);
        EXPECT_EQ(sections.calls, c.rows) << c.from << " -> " << c.to;
        sections.calls.clear();
        sections.ChangeColumnSection(0, 0, c.from, c.to);
        EXPECT_EQ(sections.calls, c.columns) << c.from << " -> " << c.to;
    }
}

TEST_F(PackageBuildStep, DefaultCellValueIsTheLoadedLayersAtTheSameColumnAndRow)
{
    EXPECT_EQ(package->GetCellValue(0), 0.0) << "nothing loaded";
    package->setCurrentValues({1, 2, 3, 4, 5, 6});
    // Column 2 of row 1 is position 1 * 3 + 2 = 5 in the loaded list, which holds 6.
    EXPECT_EQ(package->GetCellValue(model.grid().GetCellIndex3D(2, 1, 0)), 6.0);
    // The layer is left out of the lookup: column 1 of row 1 is position 4 in whichever layer, so
    // the loaded 5 comes back.
    EXPECT_EQ(package->GetCellValue(model.grid().GetCellIndex3D(1, 1, 1)), 5.0) << "another layer";
    EXPECT_EQ(package->GetCellValue(-1), 0.0);
    package->setCurrentValues({1, 2});
    // Column 0 of row 1 is position 3, past the end of a list of two, and gives 0 like a negative
    // index does.
    EXPECT_EQ(package->GetCellValue(model.grid().GetCellIndex3D(0, 1, 0)), 0.0) << "outside the loaded values";

    EXPECT_EQ(package->refinement(), nullptr);
    EXPECT_EQ(package->sinkSources(), nullptr);

    RefinedPackage refined(model.packageParts());
    refined.setCurrentValues({1, 2, 3, 4, 5, 6});
    // The default returns the number of entries in the list, not their sum: {2, 2, 2} gives 3 and
    // not 6, {3, 1} gives 2.
    EXPECT_EQ(refined.RefineColumns({2, 2, 2}), 3);
    EXPECT_EQ(refined.RefineRows({3, 1}), 2);
    EXPECT_EQ(refined.RefineLayers({1, 4}), 2);
    EXPECT_EQ(refined.currentValues(), (QList<double>{1, 2, 3, 4, 5, 6})) << "the defaults keep the data";
}
