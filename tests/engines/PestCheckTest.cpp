// A built PEST set-up checked by PEST's own PESTCHEK, when it is there (GV_ENGINE_DIR or PATH).
// The engine-free checks of the same rules are in tests/core/pest.
#include "core/pest/PestFileRules.h"
#include "core/pest/PestTestProject.h"
#include "support/EngineRun.h"
#include "support/RecordingInteraction.h"

#include <QProcess>
#include <gtest/gtest.h>

TEST(PestCheck, PestchekFindsNoErrorInABuiltSetUp)
{
    PestTestProject project;
    testsupport::RecordingInteraction interaction;
    new PestUsingPackage(project.model.get(), PackageKind::RCH, "RCH", {"RCH_1@2"});
    PestParameter parameter;
    parameter.PARNME = "RCH_1";
    parameter.PARVAL1 = 2;
    parameter.PARLBND = 1;
    parameter.PARUBND = 3;
    project.pest->parameters->parameters << parameter;
    project.addPoint("a1", "P1", 5, 5, 0);
    project.storeSeries("a1", ZObservation::Head, {sample(10, 12.5), sample(20, 13)});
    ASSERT_TRUE(project.pest->BuildInputFiles());
    expectPestRules(project.modelFolder);

    GV_SKIP_WITHOUT_ENGINE("pestchek");
    QProcess check;
    check.setWorkingDirectory(project.modelFolder);
    check.start(testsupport::enginePath("pestchek"), {"pest.pst"});
    ASSERT_TRUE(check.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(check.readAll());
    EXPECT_TRUE(output.contains("No errors encountered", Qt::CaseInsensitive)) << output.toStdString();
}
