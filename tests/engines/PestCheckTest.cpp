// A built PEST set-up checked by PEST's own PESTCHEK, when it is there (GV_ENGINE_DIR or PATH):
// one with each observation kind the program writes, and one with all of them; no error and no
// warning (what some builds of PESTCHEK report on the control-data line, and why: engines/PestchekRun.h).
// The engine-free checks of the same rules are in tests/core/pest.
#include "core/model/GagedPackage.h"
#include "core/model/ModelParts.h"
#include "core/pest/PestFileRules.h"
#include "core/pest/PestTestProject.h"
#include "engines/PestchekRun.h"
#include "support/EngineRun.h"
#include "support/RecordingInteraction.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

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
        auto* sfr = new GagedPackage(project.model->packageParts(), PackageKind::SFR2);  // owned by the model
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
        auto* lak = new GagedPackage(project.model->packageParts(), PackageKind::LAK);  // owned by the model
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
        new PestUsingPackage(project.model->packageParts(), PackageKind::RCH, "RCH", {"RCH_1@2"});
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

// A copy of the folder's files in another folder, its control file edited line by line.
bool copyEdited(const QString& from, const QString& to, const std::function<void(QStringList&)>& edit)
{
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(from + '/' + name, to + '/' + name))
            return false;
    QStringList lines = crLfLines(to + "/pest.pst");
    edit(lines);
    return QFile::remove(to + "/pest.pst") && testsupport::writeWholeFile(to + "/pest.pst", (lines.join("\r\n") + "\r\n").toLatin1());
}

int lineOf(const QStringList& lines, const QString& start)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start))
            return i;
    ADD_FAILURE() << "no line starts with " << start.toStdString();
    return 0;
}

// The parameter tied, with its tied line after the parameter lines.
void tie(QStringList& lines, const QString& parameter, const QString& to)
{
    const int at = lineOf(lines, parameter + ' ');
    QStringList words = lines[at].split(' ');
    words[1] = "tied";
    lines[at] = words.join(' ');
    lines.insert(lineOf(lines, "* observation groups"), parameter + ' ' + to);
}

// One equation more, with its group, as it stands (its line ends and all).
void addEquation(QStringList& lines, const QString& equation, const QString& group)
{
    QStringList counts = lines[3].split(' ');
    counts[3] = QString::number(counts[3].toInt() + 1);
    counts[4] = QString::number(counts[4].toInt() + 1);
    lines[3] = counts.join(' ');
    lines.insert(lineOf(lines, "* observation groups") + 1, group);
    const QStringList equationLines = equation.split("\r\n");
    for (int i = equationLines.size() - 1; i >= 0; --i)
        lines.insert(lineOf(lines, "* prior information") + 1, equationLines[i]);
}

// The texts the build refuses (tests/core/pest/PestTextsTest.cpp) are texts PEST stops on: each,
// written into the control file a build wrote, as a build that took it as it is would write it,
// is an error PESTCHEK names. The set-up the build takes has none.
TEST(PestCheck, TheTextsTheBuildRefusesArePestchekErrors)
{
    GV_SKIP_WITHOUT_ENGINE("pestchek");
    PestTestProject project;
    testsupport::RecordingInteraction interaction;
    new PestUsingPackage(project.model->packageParts(), PackageKind::RCH, "RCH", {"RCH_1@2"});
    new PestUsingPackage(project.model->packageParts(), PackageKind::LPF, "LPF", {"HK_1@10", "SS_1@0.001"});
    for (const auto& [name, transform] : {std::make_pair("RCH_1", PestParameter::Log), std::make_pair("HK_1", PestParameter::None),
                                          std::make_pair("SS_1", PestParameter::Fixed)}) {
        PestParameter parameter;
        parameter.PARNME = name;
        parameter.PARTRANS = transform;
        parameter.PARVAL1 = 2;
        parameter.PARLBND = 1;
        parameter.PARUBND = 3;
        project.pest->parameters->parameters << parameter;
    }
    addObservations(project, ZObservation::Head);
    ASSERT_TRUE(project.pest->BuildInputFiles(project.engines, project.pestRun));
    pestchek::expectNoFinding(project.modelFolder);
    QTemporaryDir built;
    ASSERT_TRUE(pestchek::copyWithoutSenreuseWord(project.modelFolder, built.path()));

    const struct {
        const char* what;
        std::function<void(QStringList&)> edit;
        const char* error;  // a part of PESTCHEK's error
    } cases[] = {
        {"a parameter's name too long",
         [](QStringList& l) { l[lineOf(l, "HK_1 ")].replace("HK_1 ", "HK_123456789012 "); }, "greater than 12 characters long"},
        {"tied to a parameter PEST does not estimate", [](QStringList& l) { tie(l, "HK_1", "HK_9"); }, "unrecognized parameter name"},
        {"tied to itself", [](QStringList& l) { tie(l, "HK_1", "hk_1"); }, "cannot be tied to itself"},
        {"tied to a fixed parameter", [](QStringList& l) { tie(l, "HK_1", "SS_1"); }, "cannot be tied to fixed or tied parameter"},
        {"tied to a name with a line end", [](QStringList& l) { tie(l, "HK_1", "RCH_1\r\n* model command line\r\n./evil.sh"); },
         "should read:\n* observation groups"},
        {"an equation of a parameter PEST does not estimate",
         [](QStringList& l) { addEquation(l, "pi1 1.0 * log(HK_9) = 1 1 regul", "regul"); }, "Unrecognized parameter name"},
        {"an equation of a fixed parameter", [](QStringList& l) { addEquation(l, "pi1 1.0 * SS_1 = 1 1 regul", "regul"); },
         "cannot be supplied for fixed parameters"},
        {"a log-transformed parameter not as its logarithm",
         [](QStringList& l) { addEquation(l, "pi1 1.0 * rch_1 = 1 1 regul", "regul"); }, "must be referenced as such"},
        {"an untransformed one as its logarithm",
         [](QStringList& l) { addEquation(l, "pi1 1.0 * log(HK_1) = 1 1 regul", "regul"); }, "is not log-transformed"},
        {"a label that is an observation's", [](QStringList& l) { addEquation(l, "h0 1.0 * log(RCH_1) = 1 1 regul", "regul"); },
         "same as an observation"},
        {"a group name too long",
         [](QStringList& l) { addEquation(l, "pi1 1.0 * log(RCH_1) = 1 1 regulregulregul", "regulregulregul"); },
         "greater than 12 characters long"},
        {"an equation with a word after its group",
         [](QStringList& l) { addEquation(l, "pi1 1.0 * log(RCH_1) = 1 1 regul extra", "extra"); }, "\"regul\". (Unrecognised observation group name.)"},
        {"an equation that ends its line",
         [](QStringList& l) { addEquation(l, "pi1 1.0 * log(RCH_1) = 1 1 regul\r\n* model command line\r\n./evil.sh", "regul"); },
         "unknown data"},
        {"a template's name with a blank",
         [](QStringList& l) { l[lineOf(l, "pest.rch ")].replace("pest.rch ", "pest rch.tpl "); }, "cannot open model template file pest."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir copy;
        ASSERT_TRUE(copyEdited(built.path(), copy.path(), c.edit));
        const pestchek::Findings findings = pestchek::check(copy.path());
        EXPECT_FALSE(findings.noErrors) << findings.output.toStdString();
        EXPECT_TRUE(findings.errors.join('\n').contains(c.error, Qt::CaseInsensitive)) << findings.output.toStdString();
    }
}

}  // namespace
