// A built PEST set-up checked by PEST's own PESTCHEK, when it is there (GV_ENGINE_DIR or PATH):
// one with each observation kind the program writes, and one with all of them; no error and no
// warning (what some builds of PESTCHEK report on the control-data line, and why: engines/PestchekRun.h).
// The engine-free checks of the same rules are in tests/core/pest.
#include "core/model/GagedPackage.h"
#include "core/pest/PestFileRules.h"
#include "core/pest/PestTestProject.h"
#include "engines/PestchekRun.h"
#include "support/EngineRun.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

namespace {

// Observations of one kind (a ZObservation type) in the project: bores for heads and drawdowns,
// a gaged stream reach for streamflows, a gaged lake for stages.
void addObservations(PestTestProject& project, int kind)
{
    switch (kind) {
    case ZObservation::Head:
        project.addPoint("a1", "P1", 5, 5, 0);
        project.storeSeries("a1", ZObservation::Head, {sample(10, 12.5), sample(20, 13)});
        break;
    case ZObservation::Drawdown:
        project.addPoint("d1", "D1", 15, 5, 1);
        project.storeSeries("d1", ZObservation::Drawdown, {sample(10, 0.5), sample(30, 0.75)});
        break;
    case ZObservation::Streamflow: {
        auto* sfr = new GagedPackage(project.model.get(), PackageKind::SFR2);  // owned by the model
        ZModflowSFR2Cell reach;
        reach.iseg = 1;
        reach.ireach = 1;
        reach.isObservationPoint = true;
        reach.observationPointName = "s1";
        sfr->reaches << reach;
        project.addPoint("s1", "GAUGE", 25, 15, 0);
        project.storeSeries("s1", ZObservation::Streamflow, {sample(10, 5), sample(30, 6)});
        break;
    }
    case ZObservation::Stage: {
        auto* lak = new GagedPackage(project.model.get(), PackageKind::LAK);  // owned by the model
        lak->lakes = QStringList{"l1"};
        project.addPoint("l1", "POOL", 15, 15, 0);
        project.storeSeries("l1", ZObservation::Stage, {sample(20, 101.5)});
        break;
    }
    }
}

TEST(PestCheck, PestchekFindsNoErrorForEveryObservationKind)
{
    const struct {
        const char* what;
        QList<int> kinds;
    } cases[] = {
        {"heads", {ZObservation::Head}},
        {"drawdowns", {ZObservation::Drawdown}},
        {"streamflows", {ZObservation::Streamflow}},
        {"lake stages", {ZObservation::Stage}},
        {"all kinds", {ZObservation::Head, ZObservation::Drawdown, ZObservation::Streamflow, ZObservation::Stage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PestTestProject project;
        testsupport::RecordingInteraction interaction;
        new PestUsingPackage(project.model.get(), PackageKind::RCH, "RCH", {"RCH_1@2"});
        PestParameter parameter;
        parameter.PARNME = "RCH_1";
        parameter.PARVAL1 = 2;
        parameter.PARLBND = 1;
        parameter.PARUBND = 3;
        project.pest->parameters->parameters << parameter;
        for (int kind : c.kinds)
            addObservations(project, kind);
        ASSERT_TRUE(project.pest->BuildInputFiles(project.engines, project.pestRun));
        const auto sections = controlFileSections(crLfLines(project.modelFolder + "pest.pst"));
        EXPECT_FALSE(sections.value("observation data").isEmpty()) << "the kind reached the control file";
        expectPestRules(project.modelFolder);

        if (testsupport::enginePath("pestchek").isEmpty())
            continue;
        pestchek::expectNoFinding(project.modelFolder);
    }
    GV_SKIP_WITHOUT_ENGINE("pestchek");
}

}  // namespace
