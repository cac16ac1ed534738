// The texts a PEST set-up stores that a build writes as they are (parameter names, the names they
// are tied to, prior information, the file names of "pest.pst" and the observation points' names
// in the files of PEST's programs): held to what PEST reads, refused at the build, which then
// writes nothing and names each, and when a project storing one is opened. PESTCHEK's own verdict
// on the same texts is in tests/engines/PestCheckTest.cpp.
#include "core/pest/PestFileRules.h"
#include "core/model/ModelParts.h"
#include "core/pest/PestTestProject.h"
#include "core/formats/PestNames.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/project/ProjectFileInspection.h"
#include "core/project/ZProjectFile.h"
#include "support/RecordingInteraction.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Holds the two limits and the character rules of a name apart from any project. The length limit
// is an argument because kinds of text differ: the rows use 12 for parameter names and 20 for a
// label.
TEST(PestNames, ANameIsOneWordOfAtMostItsLengthThatMeansNothingElseInPestsFiles)
{
    // The rows sit on both sides of each limit: VKCB_9999999 has 12 characters and passes at 12,
    // one more 9 makes 13 and fails; pi_label_of_twenty_c has 20 and passes at 20, with a 1 added
    // it fails. The other refused rows hold a blank, a separator, an operator, a quote, a line end
    // or a letter outside ASCII, or nothing at all.
    const struct {
        QString name;
        int most;
        bool read;
    } cases[] = {
        {"HK_1", 12, true},
        {"hk_1.5e-05", 12, true},
        {"VKCB_9999999", 12, true},
        {"VKCB_99999999", 12, false},
        {"pi_label_of_twenty_c", 20, true},
        {"pi_label_of_twenty_c1", 20, false},
        {"", 12, false},
        {"HK 1", 12, false},
        {"HK,1", 12, false},
        {"HK!1", 12, false},
        {"HK#1", 12, false},
        {"log(HK)", 12, false},
        {"HK*2", 12, false},
        {"a=b", 12, false},
        {"&cont", 12, false},
        {"\"HK\"", 12, false},
        {"HK\r\n* x", 12, false},
        {"HK\t1", 12, false},
        {QString::fromUtf8("Müller"), 12, false},
    };
    // nameProblem answers with the reason a name is refused, so an empty answer means the name is
    // read.
    for (const auto& c : cases)
        EXPECT_EQ(PestNames::nameProblem(c.name, c.most).isEmpty(), c.read) << c.name.toStdString();
    // Called without a limit, nameProblem must apply 12: the 13 characters of this name are
    // refused with that number in the message.
    EXPECT_TRUE(PestNames::nameProblem("VKCB_99999999").contains("longer than the 12 characters PEST takes"));
}

// PEST's reading of an equation, as PESTCHEK reports it (tests/engines/PestCheckTest.cpp): every
// refusal here is one of PESTCHEK's.
TEST(PestNames, APriorInformationEquationIsReadAsPestReadsIt)
{
    // The second row shows how wide the accepted form is: a signed first factor, a term
    // subtracted, Fortran's exponent letter in 1.5d0, and a value of plain 0. The operators must
    // stand apart, since 1.0*log(HK_1) without blanks is taken as one word and fails as a factor.
    const struct {
        const char* text;
        // Only a part of the reason is given, so the wording around it can change without breaking
        // a row; an empty one also selects which branch of the loop checks the row.
        QString problem;  // a part of why it is not read; empty: read
        QStringList parameters;
        const char* group;
    } cases[] = {
        {"pi1 1.0 * log(HK_1) = 1.0 1.0 regul", {}, {"HK_1"}, "regul"},
        {"pi1 -1.0 * log(HK_1) - 2 * RCH_1 + 1.5d0 * log(hk_2) = 0 2.5E+00 regul", {}, {"HK_1", "RCH_1", "hk_2"}, "regul"},
        {"pi1 1.0 * log(HK_1) = 1.0 1.0 regul extra", "PEST reads \"label terms = value weight group\"", {}, nullptr},
        {"pi1 1.0 * log(HK_1) 1.0 1.0 regul", "PEST reads \"label terms = value weight group\"", {}, nullptr},
        {"pi1 1.0*log(HK_1) = 1.0 1.0 regul", "is no factor of a term", {}, nullptr},
        {"pi1 1.0 log(HK_1) = 1.0 1.0 regul", "stands where PEST reads \"*\"", {}, nullptr},
        {"pi1 1.0 * HK_1 * 2 * HK_2 = 1.0 1.0 regul", "stands where PEST reads \"+\" or \"-\"", {}, nullptr},
        {"pi1 1.0 * = 1.0 1.0 regul", "a term is incomplete", {}, nullptr},
        {"pi1 = 1.0 1.0 regul", "it has no term", {}, nullptr},
        {"pi1 1.0 * log(HK_1) = one 1.0 regul", "its value and weight are not numbers", {}, nullptr},
        {"pi_very_long_label_123 1.0 * HK_1 = 1.0 1.0 regul", "its label \"pi_very_long_label_123\": it is longer", {}, nullptr},
        {"pi1 1.0 * HK_1 = 1.0 1.0 regulregulregul", "its group \"regulregulregul\": it is longer", {}, nullptr},
        {"pi1 1.0 * HK_1 = 1.0 1.0 # regul", "PEST reads \"label terms = value weight group\"", {}, nullptr},
        {"pi1 1.0 * HK_1 = 1.0 1.0 regul\r\n* model command line\r\n/bin/sh evil.sh", "ends a line", {}, nullptr},
        {"* regularisation", "PEST reads \"label terms", {}, nullptr},
    };
    for (const auto& c : cases) {
        // Names the equation in a failure's output, as the expectations below are shared by all
        // rows.
        SCOPED_TRACE(c.text);
        const PestNames::Equation read = PestNames::readEquation(QString::fromLatin1(c.text));
        if (c.problem.isEmpty()) {
            EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
            QStringList parameters;
            // The parameters are compared in the order of their terms and in the spelling of the
            // text: hk_2 stays in lower case, and log( ) is stripped from the name.
            for (const PestNames::Equation::Term& term : read.terms)
                parameters << term.parameter;
            EXPECT_EQ(parameters, c.parameters);
            // Reached only for equations that are read, which is why the refused rows can leave
            // their group null.
            EXPECT_EQ(read.group, QString::fromLatin1(c.group));
            // Every row that is read starts with pi1; a new one with another label needs a column
            // of its own.
            EXPECT_EQ(read.label, "pi1");
        } else {
            EXPECT_TRUE(read.problem.contains(c.problem)) << read.problem.toStdString();
        }
    }
    // The table compares bare names, which are the same for HK_1 and log(HK_1). The flag is what
    // tells the two apart, and the build needs it to compare a term with the parameter's
    // transformation.
    EXPECT_TRUE(PestNames::readEquation("pi1 1.0 * log(HK_1) = 1.0 1.0 regul").terms.first().logarithm);
    EXPECT_FALSE(PestNames::readEquation("pi1 1.0 * HK_1 = 1.0 1.0 regul").terms.first().logarithm);

    // Stored, where no parameter is known: one line that starts a record of its own.
    EXPECT_TRUE(PestNames::storedEquationProblem("").isEmpty());
    // An equation without value, weight and group is incomplete but stays on its line, so it can
    // be stored while it is being typed.
    EXPECT_TRUE(PestNames::storedEquationProblem("pi1 1.0 * HK_1 = half-typed").isEmpty()) << "PEST's build judges the rest";
    EXPECT_FALSE(PestNames::storedEquationProblem("pi1 1.0 * HK_1 = 1 1 regul\n* model command line").isEmpty());
    // In a control file a line that begins with an asterisk opens a section, so this text would
    // not be a record of prior information even on one line.
    EXPECT_FALSE(PestNames::storedEquationProblem("* model command line").isEmpty());
    // A leading ampersand continues the record before it, so the text would become part of another
    // equation.
    EXPECT_FALSE(PestNames::storedEquationProblem("& 2.0 * HK_2 = 1 1 regul").isEmpty());
}

// A set-up estimating recharge RCH_1 (log-transformed), conductivity HK_1 (untransformed) and
// storage SS_1 (fixed), used by two packages, with a head bore "P1" and a stream gage "GAUGE".
class PestTexts : public ::testing::Test, public PestTestProject
{
public:  // the cases below set the set-up up through the fixture
    PestTexts()
    {
        // Constructing a package with the model's parts is enough to add it to the model: the
        // cases find it again through packageAs. Each use is the parameter's name before the @,
        // and it has to follow when a case renames a parameter.
        new PestUsingPackage(model->packageParts(), PackageKind::RCH, "RCH", {"RCH_1@2"});
        new PestUsingPackage(model->packageParts(), PackageKind::LPF, "LPF", {"HK_1@10", "SS_1@0.001"});
        pest->parameters->parameters = {parameter("RCH_1", PestParameter::Log), parameter("HK_1", PestParameter::None),
                                        parameter("SS_1", PestParameter::Fixed)};
        // The id a1 is the key under which the cases reach the point; P1 is the name that goes
        // into the files of PEST's programs.
        addPoint("a1", "P1", 5, 5, 0);
        storeSeries("a1", ZObservation::Head, {sample(10, 12.5), sample(20, 13)});
    }
    static PestParameter parameter(const QString& name, int transform)
    {
        // The start value 2 lies between bounds a factor of 1000 to either side, 0.002 and 2000.
        // All are positive, so the same values serve a log-transformed parameter.
        PestParameter p;
        p.PARNME = name;
        p.PARTRANS = transform;
        p.PARVAL1 = 2.0;
        p.PARLBND = 0.002;
        p.PARUBND = 2000.0;
        return p;
    }
    // Finds by exact spelling and returns a reference into the list, so a case can change the
    // stored parameter in place. After a rename the old name is no longer found, and an unknown
    // name yields the first parameter, RCH_1.
    PestParameter& named(const QString& name)
    {
        for (PestParameter& p : pest->parameters->parameters)
            if (p.PARNME == name)
                return p;
        return pest->parameters->parameters.first();
    }
    void setEquation(const QString& text)
    {
        // Switches the equation on as well, so a case that wants an inactive one must clear the
        // flag after this call.
        pest->priorInformation->equations[0].isActive = 1;
        pest->priorInformation->equations[0].Equation = text;
    }
    bool build()
    {
        // Removes the control file of an earlier build first, so that one found afterwards was
        // written by this build. The log is read whether the build succeeds or not, since the
        // refusals are judged by it.
        QFile::remove(modelFolder + "pest.pst");
        const bool built = pest->BuildInputFiles(engines, pestRun);
        logText = written("pest_build_log.txt");
        return built;
    }

    QString logText;
    testsupport::RecordingInteraction interaction;
};

TEST_F(PestTexts, TextsPestWouldNotReadAreRefusedByTheBuildWhichWritesNothing)
{
    const struct {
        const char* what;
        std::function<void(PestTexts&)> set;
        QString named;  // what the build's log names
    } cases[] = {
        {"a parameter's name too long",
         [](PestTexts& t) {
             // HK_123456789012 has 15 characters. The package's use is renamed along with it, so
             // that the length is what is wrong and not a use without a parameter.
             t.named("HK_1").PARNME = "HK_123456789012";
             t.pest->model->packageSet().packageAs<PestUsingPackage>(PackageKind::LPF)->uses = QStringList{"HK_123456789012@10"};
         },
         "the parameter \"HK_123456789012\": it is longer than the 12 characters PEST takes"},
        {"a tied name that starts records of its own",
         [](PestTexts& t) {
             // The transformation has to be Tied for the build to look at the tied name in these
             // cases.
             t.named("HK_1").PARTRANS = PestParameter::Tied;
             t.named("HK_1").PARTIED = "RCH_1\r\n* model command line\r\n/bin/sh evil.sh";
         },
         "the parameter \"HK_1\" tied to \"RCH_1\r\n* model command line\r\n/bin/sh evil.sh\": PEST would not read it "
         "as one name"},
        {"tied to a parameter PEST does not estimate",
         [](PestTexts& t) {
             t.named("HK_1").PARTRANS = PestParameter::Tied;
             t.named("HK_1").PARTIED = "HK_9";
         },
         "the parameter \"HK_1\" tied to \"HK_9\": it names no parameter PEST estimates"},
        {"tied to itself",
         [](PestTexts& t) {
             // Differs from HK_1 only in case: the build must see the same parameter, since PEST
             // does not tell the two apart.
             t.named("HK_1").PARTRANS = PestParameter::Tied;
             t.named("HK_1").PARTIED = "hk_1";
         },
         "the parameter \"HK_1\" tied to \"hk_1\": a parameter cannot be tied to itself"},
        {"tied to a fixed parameter",
         [](PestTexts& t) {
             // SS_1 exists but is fixed, so this reaches a different refusal from the unknown
             // HK_9.
             t.named("HK_1").PARTRANS = PestParameter::Tied;
             t.named("HK_1").PARTIED = "SS_1";
         },
         "the parameter \"HK_1\" tied to \"SS_1\": PEST ties a parameter only to one it adjusts"},
        {"an equation that ends its line",
         [](PestTexts& t) {
             t.setEquation("pi1 1.0 * log(RCH_1) = 1 1 regul\r\n* model command line\r\n/bin/sh evil.sh");
         },
         "the prior information \"pi1 1.0 * log(RCH_1) = 1 1 regul\r\n* model command line\r\n/bin/sh evil.sh\": it "
         "holds a "
         "character that ends a line"},
        {"an equation of a parameter PEST does not estimate",
         [](PestTexts& t) { t.setEquation("pi1 1.0 * log(HK_9) = 1 1 regul"); },
         "it names the parameter \"HK_9\", which PEST does not estimate"},
        {"an equation of a fixed parameter", [](PestTexts& t) { t.setEquation("pi1 1.0 * SS_1 = 1 1 regul"); },
         "the parameter \"SS_1\" is fixed or tied"},
        {"a log-transformed parameter not as its logarithm",
         [](PestTexts& t) { t.setEquation("pi1 1.0 * rch_1 = 1 1 regul"); },
         "the parameter \"rch_1\" is log-transformed: PEST reads it as log(rch_1)"},
        {"an untransformed one as its logarithm",
         [](PestTexts& t) { t.setEquation("pi1 1.0 * log(HK_1) = 1 1 regul"); },
         "the parameter \"HK_1\" is not log-transformed: PEST reads it as HK_1"},
        {"a label that is an observation's", [](PestTexts& t) { t.setEquation("h0 1.0 * log(RCH_1) = 1 1 regul"); },
         "its label \"h0\" is also an observation's or another equation's"},
        {"a group name too long", [](PestTexts& t) { t.setEquation("pi1 1.0 * log(RCH_1) = 1 1 regulregulregul"); },
         "its group \"regulregulregul\": it is longer than the 12 characters PEST takes"},
        {"a template's name with a blank",
         [](PestTexts& t) {
             t.pest->model->packageSet()
                 .packageAs<PestUsingPackage>(PackageKind::RCH)
                 ->setTemplateFilename("pest rch.tpl");
         },
         "the file \"pest rch.tpl\" of RCH: PEST reads the names of its line of \"pest.pst\" separated by blanks"},
        {"a bore's name of two words", [](PestTexts& t) { t.observations->points["a1"].name = "Well 1"; },
         "the observation point \"Well 1\": PEST's programs read it as one word of a line"},
        {"a bore's name with tierblend's separator", [](PestTexts& t) { t.observations->points["a1"].name = "P~1"; },
         "the observation point \"P~1\": PEST's programs read it as one word of a line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PestTexts& t = *this;
        // A copy taken before the case runs, as cases rename parameters and change how they are
        // transformed.
        const QList<PestParameter> parameters = pest->parameters->parameters;
        c.set(t);
        EXPECT_FALSE(build());
        EXPECT_TRUE(logText.contains("The PEST files are not built: PEST would not read these texts of the set-up as they are."))
            << logText.toStdString();
        // The log is read back byte by byte, and its line ends are stored as CR LF. A CR LF inside
        // a quoted text therefore appears as CR CR LF, and the expected text is changed to match.
        EXPECT_TRUE(logText.contains(QString(c.named).replace("\r\n", "\r\r\n"))) << logText.toStdString();
        EXPECT_FALSE(QFileInfo::exists(modelFolder + "pest.pst")) << "nothing is written";
        // build() does not delete this file, so the check holds only while no build has succeeded
        // in this folder; the one that must succeed comes after the loop.
        EXPECT_FALSE(QFileInfo::exists(modelFolder + "modelrun.bat"));
        // Back to the set-up PEST reads.
        pest->parameters->parameters = parameters;
        // These resets cover the places the cases touch. A case that changes anything else needs
        // its own reset here, or the following cases would start from a set-up already refused.
        pest->model->packageSet().packageAs<PestUsingPackage>(PackageKind::LPF)->uses = QStringList{"HK_1@10", "SS_1@0.001"};
        pest->model->packageSet().packageAs<PestUsingPackage>(PackageKind::RCH)->setTemplateFilename("pest.rch");
        pest->priorInformation->equations[0] = PriorInformation();
        observations->points["a1"].name = "P1";
    }
    // The restored set-up must build, which shows that the refusals came from the texts of the
    // cases and not from the fixture.
    ASSERT_TRUE(build()) << logText.toStdString();
    expectPestRules(modelFolder);
}

// What PEST reads of them is what the build writes: a tied parameter and prior information of
// every kind of term, names compared without regard to case as PEST compares them.
TEST_F(PestTexts, TextsPestReadsAreWrittenAsTheyAreStored)
{
    // Tying HK_1 takes it out of the equations, which may name neither fixed nor tied parameters.
    // That is why VK_1 is added below as the untransformed term.
    named("HK_1").PARTRANS = PestParameter::Tied;
    named("HK_1").PARTIED = "rch_1";
    pest->parameters->parameters << parameter("VK_1", PestParameter::None);
    // The new parameter is also given a use in a package, as the fixture's own parameters have.
    pest->model->packageSet().packageAs<PestUsingPackage>(PackageKind::LPF)->uses << "VK_1@1";
    // RCH_1 is log-transformed and must stand as log( ), VK_1 is not and must stand bare; the
    // other way round the build would refuse either.
    setEquation("pi1 1.0 * log(rch_1) - 2.5 * VK_1 = 0.5 1.0 regul");
    ASSERT_TRUE(build()) << logText.toStdString();
    const auto sections = controlFileSections(crLfLines(modelFolder + "pest.pst"));
    // Looks for a whole line of the section, the tied parameter followed by its parent, with the
    // parent in the lower case it was stored in.
    EXPECT_TRUE(sections.value("parameter data").contains("HK_1 rch_1")) << sections.value("parameter data").join('|').toStdString();
    EXPECT_EQ(sections.value("prior information"), QStringList{"pi1 1.0 * log(rch_1) - 2.5 * VK_1 = 0.5 1.0 regul"});
    // PEST needs the group of an equation listed among the observation groups, so the build must
    // carry regul there too.
    EXPECT_TRUE(sections.value("observation groups").contains("regul"));
    expectPestRules(modelFolder);
}

// A project storing such a text opens, naming the stored settings and the text (the PEST build
// refuses it): a parameter's name and the one it is tied to as PEST reads names, an equation and an
// observation point's name as far as they must stay on their line.
TEST_F(PestTexts, AProjectStoringATextThatLeavesItsLineOpensNamingIt)
{
    ZProjectFile::SaveRequest saved;
    saved.versionText = "11.0.4";
    // Writes the project file once; the cases then replace only the stored PEST and observation
    // settings in it.
    ASSERT_TRUE(ZProjectFile::writeDescriptions(path, saved).saved);
    const struct {
        const char* what;
        std::function<void(PestTexts&)> set;
        QString named;  // what the refusal names; empty: the project opens
    } cases[] = {
        {"a parameter's name over two lines", [](PestTexts& t) { t.named("HK_1").PARNME = "HK_1\n* model command line"; },
         "the PEST parameter \"HK_1\n* model command line\" in the stored settings \"MDT_PestParameter_BasicSettingsXML\" of "
         "model \"m1\": PEST would not read it as one name"},
        {"a parameter's name too long", [](PestTexts& t) { t.named("HK_1").PARNME = "HK_123456789012"; },
         "the PEST parameter \"HK_123456789012\" in the stored settings \"MDT_PestParameter_BasicSettingsXML\" of model "
         "\"m1\": it is longer than the 12 characters PEST takes"},
        {"a tied name with a blank", [](PestTexts& t) { t.named("HK_1").PARTIED = "RCH_1 x"; },
         "the parameter a PEST parameter is tied to \"RCH_1 x\" in the stored settings"},
        {"an inactive equation over two lines",
         [](PestTexts& t) {
             t.setEquation("pi1 1.0 * log(RCH_1) = 1 1 regul\r\n* model command line");
             // Must follow setEquation, which sets the flag to 1. The inactive text is still named
             // on opening.
             t.pest->priorInformation->equations[0].isActive = 0;
         },
         "the prior information \"pi1 1.0 * log(RCH_1) = 1 1 regul\r\n* model command line\" in the stored settings "
         "\"MDT_PestPriorInformation_BasicSettingsXML\" of model \"m1\": it holds a character that ends a line"},
        {"an equation that opens a section", [](PestTexts& t) { t.setEquation("* model command line"); },
         "the prior information \"* model command line\" in the stored settings"},
        {"a point's name over two lines", [](PestTexts& t) { t.observations->points["a1"].name = "P1\r\nP2 1 1"; },
         "the name of an observation point \"P1\r\nP2 1 1\" in the stored settings \"MDT_ObservationPoint_BasicSettingsXML\""},
        {"a half-typed equation, a point's name of two words", [](PestTexts& t) {
             // The build would refuse both texts, yet each stays on its line, so opening must
             // report nothing.
             t.setEquation("pi1 1.0 * HK_1 =");
             t.observations->points["a1"].name = "Well 1";
         },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<PestParameter> parameters = pest->parameters->parameters;
        c.set(*this);
        // The inspection below reads the project file and not the model in memory, so both parts
        // are stored in every pass. This also overwrites what the case before left in the file, as
        // the resets at the end change only memory.
        ASSERT_TRUE(pest->writeXML());
        ASSERT_TRUE(observations->SaveBasicSettingsXML());
        // The project opens either way: a text is named as it opens, and the PEST build refuses it.
        const ProjectFileInspection inspection(path);
        EXPECT_NE(inspection.format(), ZProjectFile::Format::Refused) << inspection.unreadable().toStdString();
        // The held values are joined so that one search covers them all, whichever of them names
        // the text.
        const QString held = inspection.heldValues().join('\n');
        if (c.named.isEmpty()) {
            // Stronger than a missing name: no value of any kind may be held back for this case.
            EXPECT_TRUE(held.isEmpty()) << held.toStdString();
        } else {
            EXPECT_TRUE(held.contains("it holds texts that the engines would not read as they are written ("))
                << held.toStdString();
            EXPECT_TRUE(held.contains(c.named, Qt::CaseInsensitive)) << held.toStdString();
        }
        pest->parameters->parameters = parameters;
        pest->priorInformation->equations[0] = PriorInformation();
        observations->points["a1"].name = "P1";
    }
}

}  // namespace
