// The transport build: name files of the three engines, which packages are written, the log, and
// the ends of a build (a file that cannot be written, Esc).
#include "core/app/XEnum.h"
#include "core/model/ModelParts.h"
#include "core/model/NoticeListener.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/transport/TransportTestProject.h"
#include "core/model/PackageKindInfo.h"
#include "core/model/PackageKindTable.h"
#include "core/packages/gage/ZModflowGageSites.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnwi/ZModflowMNWIPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/InertPackage.h"
#include "support/RecordingInteraction.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dLKTPackage.h"
#include "core/transport/Mt3dSFTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using testsupport::InertPackage;
using testsupport::RecordingInteraction;

namespace {

// A flow package of a kind, switched on, with a name-file line of its own.
class FlowStandIn : public InertPackage
{
public:
    // An empty line stands for a package with no name-file entry of its own, as the stream and
    // lake test below uses it.
    FlowStandIn(const PackageParts& parts, int type, const QString& line) : InertPackage(parts), m_line(line)
    {
        // The type and the active flag are what the build goes by when it looks for flow packages,
        // so both are set here and no test has to switch the package on.
        m_Type = type;
        Active = true;
    }
    QString GetNameFileEntry() override { return m_line; }

private:
    QString m_line;
};

// Sets the model's stop flag when the build reaches a package, as Esc in the run dialog does.
class StopAtPackage : public NoticeListener
{
public:
    // The package is held only to compare addresses; the listener never reads through it.
    StopAtPackage(ZModflowData& model, const ZModflowPackage* at) : m_model(model), m_at(at) {}
    void inputFileWriteStarting(ZModflowPackage* package) override
    {
        // Recorded before the flag is raised, so the package at which the build stops is itself
        // the last name in the list.
        started << package->m_qsObjectType;
        if (package == m_at)
            m_model.runSettings().stopRequested = true;
    }
    QStringList started;

private:
    ZModflowData& m_model;
    const ZModflowPackage* m_at;
};

// A model of three columns, two rows, one layer and one stress period, so each array of the tests
// holds 3 x 2 x 1 = 6 values. The engine stays the default one, which writes mt3d.nam, unless a
// test sets TransportModel.
class Mt3dInputBuildTest : public ::testing::Test, public TransportTestProject
{
protected:
    void SetUp() override
    {
        // A package without this flag is listed but its file is not written, so the tests start
        // with it set on every transport package and clear it where that is the point.
        for (ZModflowPackage* package : transport.packages)
            package->setRebuildWanted(true);
        transport.adv->Active = true;
        transport.dsp->Active = true;
        // All six cells are active in the flow model.
        model->writeStoredReals("MDT_IBOUND", 0, -1, -1, filled(6, 1.0));
    }

    // The folder path already ends in a separator, so the name is simply added to it.
    QString modelFile(const QString& name) const { return model->GetModelFolderPath(false) + name; }
    // Latin-1 turns each byte into one character, which keeps the "\r\n" line ends in the text for
    // the comparisons with line().
    QString text(const QString& name) const { return QString::fromLatin1(testsupport::readWholeFile(modelFile(name))); }
    bool exists(const QString& name) const { return QFileInfo::exists(modelFile(name)); }

    // Declared before the model so that it is built first and destroyed last.
    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model = makeModel("b1", 3, 2, 1, 1);
    // Refers into the model, so it has to stay declared after it: members are initialized in the
    // order of their declaration.
    ZMt3dData& transport = *model->GetMt3dData();
};

// The expected entries come from the program's own formatter, so these tests settle which entries
// are listed and in what order, not the width of the columns. The result ends in "\r\n";
// comparisons with split lines take those two characters off.
QString line(const QString& type, int unit, const QString& file)
{
    return ModflowFileModel::NameFileLine(type, unit, file);
}

TEST_F(Mt3dInputBuildTest, Mt3dmsNameFileListsThePackagesInPackageOrder)
{
    transport.ssm->Active = true;
    transport.ssm->LAK = true;  // a source: the mixing package is listed
    ASSERT_TRUE(transport.buildInputFiles());
    // The whole text is compared, so an entry too many fails as well as a missing one. The order
    // is that of the packages and not of the units: ADV on unit 2 stands before BTN on unit 1.
    EXPECT_EQ(text("mt3d.nam"), line("LIST", 16, "mt3d.list") + line("FTL", 10, "modflow.linkmt3d") +
                                    line("ADV", 2, "mt3d.adv") + line("BTN", 1, "mt3d.btn") + line("DSP", 3, "mt3d.dsp") +
                                    line("SSM", 4, "mt3d.ssm") + line("GCG", 9, "mt3d.gcg"));
    for (const char* file : {"mt3d.adv", "mt3d.btn", "mt3d.dsp", "mt3d.gcg"})
        EXPECT_TRUE(exists(file)) << file;
    const QString log = text("mt3d_build_log.txt");
    // Each log opens with a rule of 108 dashes and the time of the build.
    EXPECT_TRUE(log.startsWith(QString(108, '-') + "\r\nDateTime: ")) << log.left(200).toStdString();
    EXPECT_TRUE(log.contains("mt3d.btn")) << log.toStdString();
    // The flag that marks a running build has to be down again when the build returns, here as
    // after a stop.
    EXPECT_FALSE(model->runSettings().building);
}

// The density package stays active through both builds and only the engine changes, so the engine
// alone decides whether it is listed and written.
TEST_F(Mt3dInputBuildTest, DensityPackageBelongsToSeawatOnly)
{
    transport.vdf->Active = true;
    ASSERT_TRUE(transport.buildInputFiles());
    EXPECT_FALSE(text("mt3d.nam").contains("VDF"));
    EXPECT_FALSE(exists("seawat.vdf"));

    transport.TransportModel = ZMt3dData::SEAWAT;
    ASSERT_TRUE(transport.buildInputFiles());
    EXPECT_TRUE(text("seawat.nam").contains(line("VDF", 31, "seawat.vdf")));
    EXPECT_TRUE(exists("seawat_build_log.txt"));
}

// The engine finds its input through the name file, so an entry has to stay even when the
// package's file is left as it is. The folder holds no earlier mt3d.btn, so a file found there
// could only come from this build.
TEST_F(Mt3dInputBuildTest, PackageWithoutBuildFlagIsListedButNotRewritten)
{
    transport.btn->setRebuildWanted(false);
    ASSERT_TRUE(transport.buildInputFiles());
    EXPECT_TRUE(text("mt3d.nam").contains(line("BTN", 1, "mt3d.btn")));
    EXPECT_FALSE(exists("mt3d.btn"));
    EXPECT_TRUE(exists("mt3d.gcg"));
}

TEST_F(Mt3dInputBuildTest, SeawatNameFileListsFlowPackagesAndTheSavedOutputs)
{
    transport.TransportModel = ZMt3dData::SEAWAT;
    // The package comes back as the base type; the cast reaches the save options, and the
    // assertion ends the test before a null pointer is used.
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    oc->SaveHead = true;
    oc->SaveFlow = true;
    oc->SaveDrawdown = false;
    ASSERT_TRUE(transport.buildInputFiles());
    QString nam = text("seawat.nam");
    EXPECT_TRUE(nam.startsWith(line("LIST", 16, "seawat.list")));
    // indexOf gives -1 for an entry that is not there. Heads at 0 or later proves the first entry,
    // and a budget position beyond it proves the second one too.
    const int heads = nam.indexOf(line("DATA(BINARY)", 509, "modflow.head"));
    const int budget = nam.indexOf(line("DATA(BINARY)", 508, "modflow.flow"));
    EXPECT_GE(heads, 0);
    EXPECT_GT(budget, heads);
    // The blanks on both sides keep the number from matching inside a longer one. Drawdown (510)
    // is switched off and no interbed package (511) exists yet.
    EXPECT_FALSE(nam.contains(" 510 "));
    EXPECT_FALSE(nam.contains(" 511 "));
    EXPECT_LT(nam.indexOf("OC "), heads) << "the flow packages come before the outputs";
    EXPECT_GT(nam.indexOf(line("BTN", 1, "mt3d.btn")), budget) << "and the transport packages after them";

    auto* ibs = new FlowStandIn(model->packageParts(), XEnum::MDT_IBS, line("IBS", 119, "modflow.ibs"));
    model->packageSet().registerPackage(PackageKind::IBS, ibs);
    ASSERT_TRUE(transport.buildInputFiles());
    nam = text("seawat.nam");
    // An absent interbed entry would give -1, which is greater than no position, so this checks
    // that it is listed as well as that it follows the budget.
    EXPECT_GT(nam.indexOf(line("DATA(BINARY)", 511, "modflow.interbed")), nam.indexOf(line("DATA(BINARY)", 508, "modflow.flow")));
}

// SEAWAT's name file lists the flow model's entries as the MODFLOW name file does (the gage
// package and its outputs, the stream unit beside SFR, the link file), one builder for both; the
// link file's options are SEAWAT's own, without PACKAGE_FLOWS, which its link package stops on.
TEST_F(Mt3dInputBuildTest, SeawatNameFileListsTheModflowNameFilesEntriesAndItsOwnLinkOptions)
{
    // Collects the messages a build would show, so that a failed assertion can print the reason.
    RecordingInteraction interaction;
    transport.TransportModel = ZMt3dData::SEAWAT;
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    oc->SaveHead = oc->SaveFlow = true;
    // With the link file switched on the flow name file gets an entry for it, the one entry in
    // which the two name files are to differ.
    oc->SaveLinkMT3D = true;
    auto* str = new FlowStandIn(model->packageParts(), XEnum::MDT_STR, line("STR", 122, "modflow.str"));
    model->packageSet().registerPackage(PackageKind::STR, str);
    // The flow build has to come first, since the modflow.nam it writes is what the other name
    // file is compared with.
    ASSERT_TRUE(model->BuildInputFiles()) << interaction.messages.join('\n').toStdString();
    ASSERT_TRUE(transport.buildInputFiles()) << interaction.messages.join('\n').toStdString();
    // The first entry is dropped because each name file names its own listing file. Splitting
    // removes the line ends, hence chopped(2) on the expected lines below.
    const QStringList flow = text("modflow.nam").split("\r\n", Qt::SkipEmptyParts).mid(1);
    QStringList seawat = text("seawat.nam").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(flow.isEmpty());
    EXPECT_EQ(seawat.value(0), line("LIST", 16, "seawat.list").chopped(2));
    QStringList expected = flow;
    expected.replaceInStrings("modflow.lmt", "seawat.lmt");
    // The flow entries must stand as one block right after LIST: with five of them, positions 1 to
    // 5 are compared. Joining them into one string makes a failure print both lists in full.
    EXPECT_EQ(seawat.mid(1, flow.size()).join('|').toStdString(), expected.join('|').toStdString());
    EXPECT_TRUE(seawat.contains(line("LMT6", 507, "seawat.lmt").chopped(2)));
    const QString options = text("seawat.lmt");
    EXPECT_TRUE(options.startsWith("OUTPUT_FILE_NAME")) << options.toStdString();
    EXPECT_FALSE(options.contains("PACKAGE_FLOWS"));
}

// A package SEAWAT cannot run as the program writes it is named before anything is written.
TEST_F(Mt3dInputBuildTest, ASeawatModelWithAPackageSeawatCannotRunIsRefusedNamingIt)
{
    RecordingInteraction interaction;
    transport.TransportModel = ZMt3dData::SEAWAT;
    const struct {
        PackageKind kind;
        int type;
        const char* fileType;
        const char* named;
    } cases[] = {
        {PackageKind::UZF, XEnum::MDT_UZF, "UZF", "UZF: SEAWAT 4 reads no UZF file"},
        {PackageKind::MNW2, XEnum::MDT_MNW2, "MNW2", "MNW2: SEAWAT 4 reads no MNW2 file"},
        {PackageKind::LAK, XEnum::MDT_LAK, "LAK", "LAK: SEAWAT 4 reads MODFLOW-2000's lake file"},
        {PackageKind::SFR2, XEnum::MDT_SFR2, "SFR", "SFR: SEAWAT 4 reads MODFLOW-2000's streamflow-routing file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileType);
        // Each case has a model of its own, so a package refused in one case cannot be the cause
        // of the refusal in the next.
        std::unique_ptr<ZModflowData> other = makeModel(QString("refused%1").arg(c.fileType), 3, 2, 1, 1);
        ZMt3dData& seawat = *other->GetMt3dData();
        seawat.TransportModel = ZMt3dData::SEAWAT;
        other->packageSet().registerPackage(c.kind, new FlowStandIn(other->packageParts(), c.type,
                                                                    line(c.fileType, 130, QString("modflow.x"))));
        interaction.messages.clear();
        EXPECT_FALSE(seawat.buildInputFiles());
        EXPECT_TRUE(interaction.messages.join('\n').contains(c.named)) << interaction.messages.join('\n').toStdString();
        // The refusal has to come before the name file is written, or a run could start on an
        // input that was turned down.
        EXPECT_FALSE(QFileInfo::exists(other->GetModelFolderPath(false) + "seawat.nam"));
    }
    // The solvers: NWT, PCGN and DE4 are no solvers SEAWAT runs.
    for (const int solver : {int(XEnum::MDT_PCGN), int(XEnum::MDT_DE4)}) {
        // The solver is both selected in the run settings and switched on as a package. On the
        // second pass PCGN is still active, but DE4 is the one selected and the one the message
        // has to name.
        model->runSettings().SelectedModflowSolver = solver;
        model->packageCreatedOnUse(solver == XEnum::MDT_PCGN ? PackageKind::PCGN : PackageKind::DE4)->Active = true;
        interaction.messages.clear();
        EXPECT_FALSE(transport.buildInputFiles()) << solver;
        EXPECT_TRUE(interaction.messages.join('\n').contains(solver == XEnum::MDT_PCGN ? "PCGN: " : "DE4: SEAWAT 4.00.05"))
            << interaction.messages.join('\n').toStdString();
    }
}

// SEAWAT, MT3DMS and MT3D-USGS open files of their own on fixed units: the name file on 99, the
// grid file on 17 (199 in SEAWAT), and for species n of up to 100 the concentrations on 200+n,
// the sorbed or immobile ones on 300+n, the observation points on 400+n, the mass budget on 600+n
// and the budget file on 800. A unit of the program's there makes SEAWAT write into one of the
// model's files ("Cannot write to file opened for READ (unit = 301, ...)").
bool isTransportEnginesOwnUnit(int unit)
{
    // The three blocks of species units touch, 201 to 300, 301 to 400 and 401 to 500, so one range
    // covers them. Unit 301 is therefore taken, while 200, 600 and the output units 507 to 511 are
    // free.
    return unit == 17 || unit == 99 || unit == 199 || unit == 800 || (unit > 200 && unit <= 500) ||
           (unit > 600 && unit <= 700);
}

// Units come from three places, each checked in turn: the table of package kinds, the entries of a
// name file as built, and the constants packages use for their result files.
TEST_F(Mt3dInputBuildTest, NoUnitOfTheSeawatNameFileIsOneTheEngineKeepsForItsOwnFiles)
{
    // Runs over the whole table, so a kind added later is checked without a change here.
    for (int kind = 0; kind < PackageKindTable::kCount; ++kind) {
        const PackageKindInfo& info = PackageKindTable::info(PackageKind(kind));
        EXPECT_FALSE(isTransportEnginesOwnUnit(info.fileUnit)) << info.fileType.toStdString() << " " << info.fileUnit;
    }
    transport.TransportModel = ZMt3dData::SEAWAT;
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    // Every optional output is switched on, and the interbed package added, so that the name file
    // holds as many output units as this model can give it.
    oc->SaveHead = oc->SaveFlow = oc->SaveDrawdown = true;
    model->packageSet().registerPackage(PackageKind::IBS, new FlowStandIn(model->packageParts(), XEnum::MDT_IBS, line("IBS", 119, "modflow.ibs")));
    ASSERT_TRUE(transport.buildInputFiles());
    const QStringList entries = text("seawat.nam").split("\r\n", Qt::SkipEmptyParts);
    // A list with hardly any entries would let the loop below pass without checking much.
    EXPECT_GE(entries.size(), 8);
    for (const QString& entry : entries) {
        bool number = false;
        // Takes the second field, with a run of blanks counted as one separator: "LKT", fifteen
        // blanks and "18 mt3d.lkt" gives 18. Without the check of the conversion, an entry lacking
        // a unit would read as 0 and pass as a free one.
        const int unit = entry.section(' ', 1, 1, QString::SectionSkipEmpty).toInt(&number);
        ASSERT_TRUE(number) << entry.toStdString();
        EXPECT_FALSE(isTransportEnginesOwnUnit(unit)) << entry.toStdString();
    }
    // These units belong to result files that are listed only when their package is in use, so the
    // name file above does not show them all.
    for (int unit : {ZModflowWELPackage::kBudgetUnit, ZModflowIBSPackage::kResultUnit, ZModflowMNW1Package::kByNodeUnit,
                     ZModflowMNW1Package::kQSumUnit, ZModflowMNWIPackage::kWel1Unit, ZModflowMNWIPackage::kBynodeUnit,
                     ZModflowMNWIPackage::kQsumUnit, ZModflowSUBPackage::kSubsidenceUnit,
                     ZModflowSUBPackage::kCompactionUnit, ZModflowSUBPackage::kZDisplacementUnit,
                     ZModflowSWI2Package::kZetaUnit, ZModflowSFR2Package::kListingUnit, ZModflowGageSites::kStreamGageUnit,
                     ZModflowLAKPackage::kGageUnit})
        EXPECT_FALSE(isTransportEnginesOwnUnit(unit)) << unit;
}

// The lake entry is looked at alone first and then beside the stream entry: it has to keep unit 18
// in both, so the stream file is the one that goes to 19.
TEST_F(Mt3dInputBuildTest, StreamAndLakeTransportListedTogetherTakeTwoUnits)
{
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    model->packageSet().registerPackage(PackageKind::SFR2, new FlowStandIn(model->packageParts(), XEnum::MDT_SFR2, QString()));
    model->packageSet().registerPackage(PackageKind::LAK, new FlowStandIn(model->packageParts(), XEnum::MDT_LAK, QString()));
    transport.lkt->Active = true;
    EXPECT_EQ(transport.lkt->GetNameFileEntry(), line("LKT", 18, "mt3d.lkt")) << "MT3D-USGS reads it from 18 only";
    transport.sft->Active = true;
    // The name file is written directly here and not by a whole build, so the folder is asked for
    // beforehand.
    model->GetModelFolder(true);
    ASSERT_TRUE(transport.writeMt3dNameFile(modelFile("mt3d.nam")));
    const QString nam = text("mt3d.nam");
    EXPECT_TRUE(nam.contains(line("SFT", 19, "mt3d.sft")));
    EXPECT_TRUE(nam.contains(line("LKT", 18, "mt3d.lkt")));

    // The package is still active; under this engine an empty entry is what keeps it out of the
    // name file.
    transport.TransportModel = ZMt3dData::MT3DMS;
    EXPECT_TRUE(transport.lkt->GetNameFileEntry().isEmpty()) << "lake transport is MT3D-USGS's";
}

TEST_F(Mt3dInputBuildTest, NameFileThatCannotBeWrittenEndsTheBuildBeforeAnything)
{
    RecordingInteraction interaction;
    // A folder of that name makes opening the file fail on every platform, without touching access
    // rights.
    ASSERT_TRUE(QDir().mkpath(modelFile("mt3d.nam")));  // a folder where the file should go
    EXPECT_FALSE(transport.buildInputFiles());
    // Stops the test when there is no message, since first() needs a list that is not empty.
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.messages.first().startsWith("Could not open the following file for writing.\n"));
    EXPECT_FALSE(exists("mt3d_build_log.txt"));
    EXPECT_FALSE(exists("mt3d.btn"));
}

// MT3D reads the flows from the link file of the MODFLOW run: with a flow model that writes none
// (an imported model whose name file asked for none) no transport file is built and the person is
// told; SEAWAT runs the flow itself and reads no link file.
TEST_F(Mt3dInputBuildTest, Mt3dBuildWantsTheFlowModelToWriteTheLinkFile)
{
    // The link field is the flow model's option to write the link file, and built is the expected
    // result of the build, from which all the checks in the loop follow.
    struct Case {
        const char* name;
        int engine;
        bool link;
        bool built;
    };
    const Case cases[] = {
        {"MT3DMS, the link written", ZMt3dData::MT3DMS, true, true},
        {"MT3DMS, no link", ZMt3dData::MT3DMS, false, false},
        {"MT3D-USGS, no link", ZMt3dData::MT3DUSGS, false, false},
        {"SEAWAT, no link", ZMt3dData::SEAWAT, false, true},
    };
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A name file or log left by an earlier case would pass for one written by this case, so
        // those of both engines are removed first.
        for (const char* file : {"mt3d.nam", "seawat.nam", "mt3d_build_log.txt", "seawat_build_log.txt"})
            QFile::remove(modelFile(file));
        transport.TransportModel = c.engine;
        oc->SaveLinkMT3D = c.link;
        // Made anew in each pass, so the message count starts from zero.
        RecordingInteraction interaction;
        EXPECT_EQ(transport.buildInputFiles(), c.built);
        const bool seawat = c.engine == ZMt3dData::SEAWAT;
        EXPECT_EQ(exists(seawat ? "seawat.nam" : "mt3d.nam"), c.built);
        EXPECT_EQ(exists(seawat ? "seawat_build_log.txt" : "mt3d_build_log.txt"), c.built);
        // A refused build tells the person exactly once, and a build that goes through says
        // nothing.
        EXPECT_EQ(interaction.messages.size(), c.built ? 0 : 1);
        // value(0) gives an empty text when there is no message, so the same line serves the cases
        // that are built.
        EXPECT_EQ(interaction.messages.value(0).contains("writes no flow-transport link file"), !c.built)
            << interaction.messages.join('\n').toStdString();
    }
}

// The flag is raised as BTN starts, yet mt3d.btn is expected to be there: a stop takes effect
// between packages and does not cut off the file being written.
TEST_F(Mt3dInputBuildTest, EscapeLeavesTheLaterPackagesUnwritten)
{
    StopAtPackage item(*model, transport.btn);
    item.listenTo(model->notices());
    EXPECT_FALSE(transport.buildInputFiles());
    // The listener is a local object and the model outlives it, so it is detached before the
    // function ends.
    item.stopListening(model->notices());
    // ADV comes before BTN in package order, and DSP, though active, is never announced.
    EXPECT_EQ(item.started, (QStringList{"MDT_MT3DADV", "MDT_MT3DBTN"}));
    EXPECT_TRUE(exists("mt3d.btn"));
    EXPECT_FALSE(exists("mt3d.dsp"));
    EXPECT_FALSE(exists("mt3d.gcg"));
    EXPECT_TRUE(text("mt3d_build_log.txt").contains("mt3d.btn")) << "the log is closed normally";
    EXPECT_FALSE(model->runSettings().building);
}

// A package that could not write its file fails the build, so that no run starts on stale
// input; the packages after it are still built.
TEST_F(Mt3dInputBuildTest, PackageThatCouldNotWriteFailsTheBuild)
{
    // Only the dispersion file is blocked; the name file and the other packages can be written.
    ASSERT_TRUE(QDir().mkpath(modelFile("mt3d.dsp")));
    EXPECT_FALSE(transport.buildInputFiles());
    EXPECT_TRUE(transport.dsp->status() == ZModflowPackage::BuildFailed ||
                transport.dsp->status() == ZModflowPackage::FileNotWritable);
    // GCG comes after DSP in package order, so its file shows that the build went on past the
    // failure.
    EXPECT_TRUE(exists("mt3d.gcg"));
}

// What the build wrote imports back through its own name file into a second model.
TEST_F(Mt3dInputBuildTest, ImportingTheBuiltFilesGivesBackSettingsAndArrays)
{
    RecordingInteraction interaction;
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    transport.adv->MIXELM = Mt3dADVPackage::FiniteDifference;
    transport.adv->PERCEL = 0.5;
    transport.gcg->MXITER = 3;
    transport.gcg->CCLOSE = 1e-7;
    // One value for each cell, differing enough that a shifted or reversed array would not compare
    // equal.
    const QList<double> initial = {1.0, 0.0, 0.5, 0.25, 0.0, 2.0};
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, initial));
    ASSERT_TRUE(model->writeStoredReals("MDT_ICBOUND", 0, -1, -1, filled(6, 1.0)));
    ASSERT_TRUE(model->writeStoredReals("MDT_Porosity", 0, -1, -1, filled(6, 0.3)));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, {1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(transport.buildInputFiles());

    auto copy = makeModel("b2", 3, 2, 1, 1);
    ZMt3dData& imported = *copy->GetMt3dData();
    // The second model has a folder of its own, so everything it gets comes through the first
    // model's name file and the files that lists.
    ASSERT_TRUE(imported.importMt3dModel(QString(), transport.nameFilePath())) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(imported.adv->MIXELM, Mt3dADVPackage::FiniteDifference);
    EXPECT_DOUBLE_EQ(imported.adv->PERCEL, 0.5);
    EXPECT_EQ(imported.gcg->MXITER, 3);
    EXPECT_DOUBLE_EQ(imported.gcg->CCLOSE, 1e-7);
    QList<double> values;
    ASSERT_TRUE(copy->readStoredReals("MDT_MT3DSCONC", 0, -1, 0, values));
    EXPECT_EQ(values, initial);
    ASSERT_TRUE(copy->readStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, values));
    // Lists are compared exactly, unlike the single settings above, which may differ in the last
    // digits. The files therefore have to carry enough digits for 0.25 or 0.3 to read back as the
    // same number.
    EXPECT_EQ(values, (QList<double>{1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(copy->readStoredReals("MDT_Porosity", 0, -1, -1, values));
    EXPECT_EQ(values, filled(6, 0.3));
}

}  // namespace
