/*
 * Builds the MODFLOW input files of a small model and compares the files on disk, the result and
 * the packages' state with what is expected. The fixture registers factories that give stub
 * packages for the kinds in kKinds and the real class for output control. A test sets switches on
 * these packages, calls BuildInputFiles and reads back the name file, link file or build log,
 * while a watcher records the build's notices. Packages live on between the builds of one test, so
 * switches and recorded steps carry over until they are reset.
 */
#include "core/model/NoticeListener.h"
#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "support/RecordingInteraction.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/ProgressTick.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/transport/Mt3dSFTPackage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>

#include <functional>

namespace {

using Kind = PackageKind;

// A package that gives its name-file line and, where the build asks, its extra output; its
// writer may fail with a status of its own.
class NamedPackage : public LeastPackage, public ZModflowPackageOutputs
{
public:
    const ZModflowPackageOutputs* outputs() const override { return this; }
    NamedPackage(const PackageParts& parts, Kind kind, const QString& displayName, const QString& type, int unit)
        : LeastPackage(parts, kind, displayName), type(type), unit(unit)
    {
        // The file name follows from the type, not from the display name: "BAS6" gives
        // "modflow.bas6", which the expected name-file lines repeat.
        m_qsOutputFileName = "modflow." + type.toLower();
    }
    QString GetNameFileEntry() override { return ModflowFileModel::NameFileLine(type, unit, m_qsOutputFileName); }
    int WriteInputFile(QTextStream* log, const QString& folder) override
    {
        // Without a failStatus the base class writes and records its steps in written. With one,
        // the base writer is skipped, so written gains nothing, and the status is both stored and
        // returned for the build to see.
        if (failStatus == 0)
            return LeastPackage::WriteInputFile(log, folder);
        *log << "...Could not open the following file for writing.\r\n";
        setStatus(failStatus);
        return failStatus;
    }
    int getNumberOfGages() const override { return gages; }
    QList<NameFileOutput> outputFiles() const override { return files; }
    QMap<QString, int> tabularSeriesUnits() const override { return series; }
    // An option that is not in the map gives an empty name, the state of a package that has no
    // such output.
    QString mnwiOutputFileName(int option) const override { return mnwiFiles.value(option); }
    // The numbers in subOutputs pick the outputs: 1 subsidence, 2 compaction, 3 vertical
    // displacement. With {2, 3} only the last two are asked for.
    bool saveSubsidence() const override { return subOutputs.contains(1); }
    bool saveCompaction() const override { return subOutputs.contains(2); }
    bool saveVerticalDisplacement() const override { return subOutputs.contains(3); }

    QString type;
    int unit;
    int failStatus = 0;
    int gages = 0;
    QList<NameFileOutput> files;
    QMap<QString, int> series;  // the units of the tabular series
    QMap<int, QString> mnwiFiles;
    QList<int> subOutputs;
};

struct KindLine {
    Kind kind;
    const char* displayName;
    const char* type;
    int unit;
};

// SFR2 and STR both carry 122 and SWI2 the next number, 123; the test of shared units depends on
// these three values. The order of the rows doesn't matter for the name file, which is sorted by
// display name.
const KindLine kKinds[] = {
    {Kind::Basic, "Basic (BAS6)", "BAS6", 103},
    {Kind::LPF, "Layer-Property Flow (LPF)", "LPF", 115},
    {Kind::GAGE, "Gage (GAGE)", "GAGE", 129},
    {Kind::PCG, "Preconditioned Conjugate Gradient (PCG)", "PCG", 501},
    {Kind::RCH, "Recharge (RCH)", "RCH", 119},
    {Kind::RIV, "River (RIV)", "RIV", 121},
    {Kind::WEL, "Well (WEL)", "WEL", 126},
    {Kind::SFR2, "Streamflow-Routing (SFR2)", "SFR", 122},
    {Kind::STR, "Stream (STR)", "STR", 122},
    {Kind::LAK, "Lake (LAK)", "LAK", 114},
    {Kind::SWI2, "Seawater Intrusion (SWI2)", "SWI2", 123},
    {Kind::MNW2, "Multi-Node Well 2 (MNW2)", "MNW2", 117},
    {Kind::SUB, "Subsidence (SUB)", "SUB", 127},
    {Kind::IBS, "Interbed Storage (IBS)", "IBS", 113},
};

// The tree item of the model: it sees the build's steps and may press Esc while one is shown.
class BuildWatcher : public NoticeListener
{
public:
    void inputFileWriteStarting(ZModflowPackage* package) override
    {
        // A package is counted once even if its start is announced again, so started.size() is the
        // number of different packages shown so far. onStart still runs at each notice and can get
        // the same number twice. The list is not cleared between builds.
        if (!started.contains(package))
            started << package;
        if (onStart)
            onStart(started.size());
    }
    void inputFileWritten(ZModflowPackage* package) override { ended << package; }

    QList<ZModflowPackage*> started;
    QList<ZModflowPackage*> ended;
    // Gets the count of different packages started, the current one included; left empty, it is
    // not called.
    std::function<void(int)> onStart;
};

class ModelInputBuild : public ::testing::Test
{
protected:
    ModelInputBuild()
    {
        for (const KindLine& k : kKinds) {
            // The factory runs long after this loop, so it captures its own copy of the row.
            // Within the loop this name hides the fixture's line() function.
            const KindLine line = k;
            PackageKindTable::registerFactory(line.kind, [line](ZModflowData& m) {
                return new NamedPackage(m.packageParts(), line.kind, line.displayName, line.type, line.unit);
            });
        }
        PackageKindTable::registerFactory(Kind::OC, [](ZModflowData& m) { return new ZModflowOCPackage(m.packageParts()); });
        watcher.listenTo(model.notices());
        // The example model: BAS6, DIS, LPF, OC, PCG, RCH, RIV and WEL in use, heads and flows saved.
        for (Kind kind : {Kind::WEL, Kind::RIV, Kind::RCH, Kind::Basic})
            model.packageCreatedOnUse(kind);
        oc().SaveHead = true;
        oc().SaveFlow = true;
        oc().SaveDrawdown = false;
        oc().SaveLinkMT3D = false;
    }
    ~ModelInputBuild() override
    {
        // This body runs before the members are destroyed, so the model and its notices still
        // exist while the watcher lets go of them.
        watcher.stopListening(model.notices());
        // The factory table is shared beyond this fixture; an empty function takes each entry out
        // of use so that later tests don't get the stubs.
        for (const KindLine& k : kKinds)
            PackageKindTable::registerFactory(k.kind, {});
        PackageKindTable::registerFactory(Kind::OC, {});
    }

    ZModflowOCPackage& oc() { return *dynamic_cast<ZModflowOCPackage*>(model.packageCreatedOnUse(PackageKind::OC)); }
    // More than a getter: the first call for a kind creates the package and adds it to the model,
    // and later calls return the same one. Some tests call it for that effect alone. The cast
    // holds only for kinds listed in kKinds, as their factory makes a NamedPackage.
    NamedPackage& named(Kind kind) { return *dynamic_cast<NamedPackage*>(model.packageCreatedOnUse(kind)); }
    // Ends with a slash because callers append the file name directly.
    QString folder() const { return project.folder.filePath("m1") + "/"; }
    QByteArray fileText(const QString& name) const
    {
        QFile file(folder() + name);
        // The marker keeps a file that can't be opened apart from an empty one, and it shows up in
        // the output of a failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList nameFileLines() const
    {
        // The last line ends with CR LF too, so splitting leaves an empty piece at the end;
        // dropping it makes last() and mid() work on real lines.
        return QString::fromUtf8(fileText("modflow.nam")).split("\r\n", Qt::SkipEmptyParts);
    }
    // Gives an expected name-file line as nameFileLines() returns it. The width is that of the
    // unit column: 5 for ordinary lines, 10 for tabular series files.
    static QString line(const QString& type, int unit, const QString& file, int width = 5)
    {
        // Cuts off the two characters CR LF that end the line in the file, since the split lines
        // no longer have them.
        return ModflowFileModel::NameFileLine(type, unit, file, width).chopped(2);
    }

    SmallGridProject project{1};
    // Bound to the model owned by project, so project must stay declared above it: members are
    // initialised in the order of declaration.
    ZModflowData& model = *project.model;
    BuildWatcher watcher;
    testsupport::RecordingInteraction interaction;
};

}  // namespace

TEST_F(ModelInputBuild, NameFileListsTheActivePackagesInDisplayNameOrderWithCrLf)
{
    named(Kind::GAGE).Active = true;  // neither SFR2 nor LAK is in use: the build switches it off
    // DIS is not written in this build but is active, so its line is still expected below.
    project.dis->setRebuildWanted(false);
    EXPECT_TRUE(model.BuildInputFiles());
    // Output files follow all the packages, and they are not sorted by unit: heads on 509 come
    // before flows on 508.
    EXPECT_EQ(fileText("modflow.nam"),
              "LIST             101 modflow.list\r\n"
              "BAS6             103 modflow.bas6\r\n"
              "DIS              102 modflow.dis\r\n"
              "LPF              115 modflow.lpf\r\n"
              "OC               118 modflow.oc\r\n"
              "PCG              501 modflow.pcg\r\n"
              "RCH              119 modflow.rch\r\n"
              "RIV              121 modflow.riv\r\n"
              "WEL              126 modflow.wel\r\n"
              "DATA(BINARY)     509 modflow.head\r\n"
              "DATA(BINARY)     508 modflow.flow\r\n");
    EXPECT_FALSE(named(Kind::GAGE).Active);
    EXPECT_FALSE(QFile::exists(folder() + "modflow.lmt"));
    const QString log = QString::fromUtf8(fileText("modflow_build_log.txt"));
    // Only the start is compared, since the time that follows differs from build to build.
    EXPECT_TRUE(log.startsWith(QString(108, '-') + "\r\nDateTime: ")) << log.toStdString();
}

TEST_F(ModelInputBuild, GageProbeAndTabFileLinesFollowTheStreamAndLakePackages)
{
    NamedPackage& sfr = named(Kind::SFR2);
    // The series' units as the package gives them (an imported table's own, 55).
    sfr.series = {{"10", 3001}, {"B  b", 55}};
    NamedPackage& lak = named(Kind::LAK);
    struct Case {
        const char* name;
        int sfrGages, lakGages;
        bool sfrActive, lakActive;
        QStringList expectedExtra;
        bool gageActive;
        QList<NameFileOutput> lakFiles = {};
    };
    const QString tab10 = line("DATA", 3001, "tabfiles/modflow.sfr2.tabfile_10", 10);
    // The series key "B  b" has two spaces and its file name only one, so a file name can't be
    // formed by appending the key as it stands.
    const QString tabB = line("DATA", 55, "tabfiles/modflow.sfr2.tabfile_B b", 10);
    const NameFileOutput programs{"DATA", 524, "modflow.poolprobeoutput"};
    const QList<NameFileOutput> ownUnits{{"DATA", 37, "modflow.poolprobeoutput"},
                                         {"DATA", 4001, "modflow.poolprobeoutput.4001"}};
    // The lake lines come from the list the lake package gives, on whatever units it names. The
    // stream line on 523 needs only a gage count, as sfr.files stays empty throughout. The last
    // row leaves gages, files and series set on inactive packages and expects nothing from them.
    const Case cases[] = {
        {"lake in use without gages", 0, 0, false, true, {}, true},
        {"lake gages", 0, 2, false, true, {line("DATA", 524, "modflow.poolprobeoutput")}, true, {programs}},
        {"lake gages on units of their own", 0, 2, false, true,
         {line("DATA", 37, "modflow.poolprobeoutput"), line("DATA", 4001, "modflow.poolprobeoutput.4001")}, true,
         ownUnits},
        {"stream gages and series", 1, 0, true, false,
         {line("DATA", 523, "modflow.reachprobeoutput"), tab10, tabB}, true},
        {"neither in use", 3, 3, false, false, {}, false, ownUnits},
    };
    for (const Case& c : cases) {
        sfr.gages = c.sfrGages;
        lak.gages = c.lakGages;
        lak.files = c.lakFiles;
        sfr.Active = c.sfrActive;
        lak.Active = c.lakActive;
        // Without heads and flows, the lines after the last package are the probe and series lines
        // alone.
        oc().SaveHead = oc().SaveFlow = false;
        ASSERT_TRUE(model.BuildInputFiles()) << c.name;
        const QStringList lines = nameFileLines();
        // Nothing here sets GAGE active before the build; its state follows from whether the
        // stream or the lake package is in use, even with no gages, as in the first row.
        EXPECT_EQ(named(Kind::GAGE).Active, c.gageActive) << c.name;
        EXPECT_EQ(lines.contains(line("GAGE", 129, "modflow.gage")), c.gageActive) << c.name;
        // WEL sorts last by display name, so whatever follows it is extra output. If its line were
        // absent, indexOf would give -1 and mid(0) the whole file, which fails the comparison.
        const int lastPackageLine = lines.indexOf(line("WEL", 126, "modflow.wel"));
        EXPECT_EQ(lines.mid(lastPackageLine + 1), c.expectedExtra) << c.name;
    }
    EXPECT_EQ(tab10, "DATA                 3001 tabfiles/modflow.sfr2.tabfile_10");
}

// Output control saves the budget (SAVE BUDGET) exactly when the name file lists its unit 508,
// whichever switch asks for it: a unit MODFLOW writes that no entry names would go to a file of
// the engine's own naming, "fort.508".
TEST_F(ModelInputBuild, TheBudgetIsSavedExactlyWhenTheNameFileListsItsUnit)
{
    // The last column is true when either switch is on: flow alone, unsaturated zone alone or
    // both.
    const struct {
        bool flow, unsaturatedZone, saved;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    // Output control lists what to save by stress period and time step, so one period of one step
    // gives SAVE BUDGET a place to appear.
    StressPeriod period;
    period.Length = 1.0;
    period.nTimeSteps = 1;
    project.dis->periods = {period};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SaveFlow " << c.flow << ", SaveUnsatZoneET " << c.unsaturatedZone);
        oc().SaveFlow = c.flow;
        oc().SaveUnsatZoneETAndInfiltration = c.unsaturatedZone;
        ASSERT_TRUE(oc().SetBasicSettingsXML());  // the writer reloads the stored settings
        // Marked in every round: if the package were not written again, the check would read the
        // modflow.oc of the round before.
        oc().setRebuildWanted(true);
        ASSERT_TRUE(model.BuildInputFiles());
        EXPECT_EQ(fileText("modflow.oc").contains("SAVE BUDGET"), c.saved);
        EXPECT_EQ(nameFileLines().contains(line("DATA(BINARY)", 508, model.results().budgetFileName)), c.saved);
        EXPECT_EQ(oc().saveBudgetFile(), c.saved);
    }
}

// STR and SFR2 both name unit 122: with both in use the stream package takes the lowest unit
// above it that the name file does not use otherwise.
TEST_F(ModelInputBuild, StreamAndStreamflowRoutingFilesShareNoUnit)
{
    project.dis->setRebuildWanted(false);
    named(Kind::STR).Active = true;
    ASSERT_TRUE(model.BuildInputFiles());
    EXPECT_TRUE(nameFileLines().contains(line("STR", 122, "modflow.str")));

    named(Kind::SFR2).Active = true;
    named(Kind::SWI2).Active = true;  // on unit 123
    ASSERT_TRUE(model.BuildInputFiles());
    const QStringList lines = nameFileLines();
    EXPECT_TRUE(lines.contains(line("SFR", 122, "modflow.sfr")));
    // 122 is held by SFR and 123 by SWI2, which makes 124 the lowest free unit.
    EXPECT_TRUE(lines.contains(line("STR", 124, "modflow.str"))) << lines.join('\n').toStdString();
}

TEST_F(ModelInputBuild, LinkFileAndItsNameFileLine)
{
    named(Kind::SFR2);
    oc().SaveLinkMT3D = true;
    ZMt3dData& transport = *model.GetMt3dData();
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    ASSERT_NE(transport.sft, nullptr);
    // The stream flows are asked for only when the transport model reads them (SFT under
    // MT3D-USGS with the stream package in use); MODFLOW-2005 fails on them otherwise for nothing.
    struct Case {
        const char* name;
        bool saveSfr, saveLak, swi2, sftReads;
        const char* flowsLine;
    };
    // The rows share one model and run in order. The seawater row has to be last, because the
    // package it creates stays in use afterwards.
    const Case cases[] = {
        {"no package flows", false, false, false, true, nullptr},
        {"stream flows that no transport package reads", true, false, false, false, nullptr},
        {"stream flows read by SFT", true, false, false, true, "PACKAGE_FLOWS      SFR \r\n"},
        {"lake flows alone", false, true, false, false, "PACKAGE_FLOWS      LAK \r\n"},
        {"both", true, true, false, true, "PACKAGE_FLOWS      SFR LAK \r\n"},
        {"seawater intrusion in use", true, true, true, true, "PACKAGE_FLOWS      SFR LAK \r\n"},
    };
    for (const Case& c : cases) {
        oc().SaveSFR = c.saveSfr;
        oc().SaveLAK = c.saveLak;
        named(Kind::SFR2).Active = c.sftReads;
        transport.sft->Active = c.sftReads;
        // Lake flows follow their switch alone: LAK is expected in the link file although the
        // package is inactive here. Stream flows also need a reader.
        if (c.saveLak)
            named(Kind::LAK).Active = false;
        if (c.swi2)
            named(Kind::SWI2);
        // Removed so that the text compared below can only come from this round's build.
        QFile::remove(folder() + "modflow.lmt");
        ASSERT_TRUE(model.BuildInputFiles()) << c.name;
        QByteArray expected = "OUTPUT_FILE_NAME   modflow.linkmt3d\r\n"
                              "OUTPUT_FILE_UNIT   333\r\n"
                              "OUTPUT_FILE_HEADER EXTENDED\r\n"
                              "OUTPUT_FILE_FORMAT UNFORMATTED\r\n";
        // Each package name is followed by a space, also the last one before the line end.
        if (c.flowsLine)
            expected += c.flowsLine;
        EXPECT_EQ(fileText("modflow.lmt"), expected) << c.name;
        // The warning belongs to the stream flows: it is expected in just the rows whose
        // PACKAGE_FLOWS line has SFR, and not in the first row, where SFT is active but SaveSFR is
        // off.
        EXPECT_EQ(fileText("modflow_build_log.txt").contains("MODFLOW-2005 1.12.01b is known to end with a segmentation fault"),
                  c.sftReads && c.saveSfr)
            << c.name;
        const QStringList lines = nameFileLines();
        // With SWI2 in use the link file is still written with the same content, but the name file
        // no longer lists it, so the engine isn't told of it; the zeta output on 512 is listed
        // instead.
        EXPECT_EQ(lines.contains(line("LMT6", 507, "modflow.lmt")), !c.swi2) << c.name;
        EXPECT_EQ(lines.contains(line("DATA(BINARY)", 512, "modflow.swi2zeta")), c.swi2) << c.name;
    }
}

TEST_F(ModelInputBuild, EscDuringTheThirdPackageEndsTheBuildAfterIt)
{
    project.dis->setRebuildWanted(false);
    // With DIS and OC left out, only stubs are built and the third package started is PCG.
    oc().setRebuildWanted(false);
    // Built in order: BAS6, LPF, PCG, RCH, RIV, WEL.
    watcher.onStart = [&](int started) {
        if (started == 3)
            model.runSettings().stopRequested = true;
    };
    EXPECT_FALSE(model.BuildInputFiles());
    // The flag must be cleared on the cancelled path too, not just after a complete build.
    EXPECT_FALSE(model.runSettings().building);
    EXPECT_EQ(named(Kind::Basic).written, (QStringList{"step 1", "step 2"}));
    EXPECT_EQ(named(Kind::LPF).written, (QStringList{"step 1", "step 2"}));
    EXPECT_EQ(named(Kind::PCG).status(), ZModflowPackage::BuildCancelled);
    for (Kind later : {Kind::RCH, Kind::RIV, Kind::WEL})
        EXPECT_TRUE(named(later).written.isEmpty());
    // The cancelled package gets its end notice as well, so a listener sees an end for each of the
    // three starts.
    EXPECT_EQ(watcher.ended.size(), 3);
    EXPECT_TRUE(QString::fromUtf8(fileText("modflow_build_log.txt")).endsWith("...Build Canceled by User.\r\n\r\n"));
}

// The person's stop reaches a build only through the tick its caller hands in: each tick takes
// the person's input, and a stop taken while the third package is shown ends the build after it,
// as Esc does. The model holds the tick no longer than the build.
TEST_F(ModelInputBuild, TheCallersTickTakesTheStopBetweenTheFiles)
{
    project.dis->setRebuildWanted(false);
    oc().setRebuildWanted(false);
    class StopWhileThirdIsShown : public ProgressTick
    {
    public:
        StopWhileThirdIsShown(ZModflowData& model, const BuildWatcher& watcher) : model(model), watcher(watcher) {}
        void tick(Input input) override
        {
            inputs << input;
            // The stop is set only at a tick that takes input, and only while exactly three
            // packages have started, which is while PCG is shown.
            if (input == Input::Taken && watcher.started.size() == 3)
                model.runSettings().stopRequested = true;
        }
        ZModflowData& model;
        const BuildWatcher& watcher;
        QList<Input> inputs;
    } tick(model, watcher);
    EXPECT_FALSE(model.BuildInputFiles(&tick));
    EXPECT_EQ(named(Kind::Basic).written, (QStringList{"step 1", "step 2"}));
    EXPECT_EQ(named(Kind::LPF).written, (QStringList{"step 1", "step 2"}));
    EXPECT_EQ(named(Kind::PCG).status(), ZModflowPackage::BuildCancelled);
    for (Kind later : {Kind::RCH, Kind::RIV, Kind::WEL})
        EXPECT_TRUE(named(later).written.isEmpty());
    // One before each package of the list and one before each step the three packages reached
    // (the third stopped at its first).
    EXPECT_GE(tick.inputs.size(), 3 + 2 + 2 + 1);
    EXPECT_EQ(tick.inputs.count(ProgressTick::Input::Held), 0) << "a build takes the input at every tick";
    // The tick is a local of this test; a pointer kept by the model would dangle once the test
    // returns.
    EXPECT_EQ(model.operationTick(), nullptr);
}

// A package whose file could not be written must not let a run start on a stale file.
TEST_F(ModelInputBuild, FailingWriterFailsTheBuildButTheOthersAreBuilt)
{
    project.dis->setRebuildWanted(false);
    for (int status : {int(ZModflowPackage::BuildFailed), int(ZModflowPackage::FileNotWritable)}) {
        named(Kind::RCH).failStatus = status;
        // written grows from build to build; uncleared, the second round would find four steps
        // instead of two. WEL comes after RCH in the build order, so its two steps show that the
        // build went on past the failure.
        named(Kind::WEL).written.clear();
        EXPECT_FALSE(model.BuildInputFiles()) << status;
        EXPECT_EQ(named(Kind::WEL).written, (QStringList{"step 1", "step 2"})) << status;
        EXPECT_TRUE(QString::fromUtf8(fileText("modflow_build_log.txt"))
                        .contains("...Could not open the following file for writing.\r\n"));
    }
    named(Kind::RCH).failStatus = 0;
    // A failure leaves nothing behind that blocks the next build once the package can be written
    // again.
    EXPECT_TRUE(model.BuildInputFiles());
}

TEST_F(ModelInputBuild, FilesThatCannotBeOpenedStopTheBuild)
{
    project.dis->setRebuildWanted(false);
    // The link file is opened only when this output is asked for, so the third row needs it.
    oc().SaveLinkMT3D = true;
    struct Case {
        const char* blocked;
        const char* message;
    };
    const Case cases[] = {
        {"modflow_build_log.txt", "Could not open the following log file for writing.\n"},
        {"modflow.nam", "Could not open the following file for writing.\n"},
        {"modflow.lmt", "Could not open the following file for writing.\n"},
    };
    for (const Case& c : cases) {
        QDir(folder()).removeRecursively();
        // Opening a path for writing fails when a directory has that name, which blocks one chosen
        // file and leaves the others writable.
        ASSERT_TRUE(QDir().mkpath(folder() + c.blocked));  // a folder where the file should go
        named(Kind::WEL).written.clear();
        interaction.messages.clear();
        EXPECT_FALSE(model.BuildInputFiles()) << c.blocked;
        // Exactly one message is expected, naming the full path: the build ends at the first file
        // it can't open.
        EXPECT_EQ(interaction.messages, QStringList{QString(c.message) + folder() + c.blocked}) << c.blocked;
        // No package has written by then, so these files are opened ahead of the packages' own.
        EXPECT_TRUE(named(Kind::WEL).written.isEmpty()) << c.blocked;
    }
}

TEST_F(ModelInputBuild, AnActivePackageNotMarkedForRebuildingKeepsItsLineAndItsFile)
{
    project.dis->setRebuildWanted(false);
    named(Kind::RIV).setRebuildWanted(false);
    EXPECT_TRUE(model.BuildInputFiles());
    EXPECT_TRUE(named(Kind::RIV).written.isEmpty());
    EXPECT_TRUE(nameFileLines().contains(line("RIV", 121, "modflow.riv")));
    EXPECT_FALSE(watcher.started.contains(&named(Kind::RIV)));
}

TEST_F(ModelInputBuild, WellSubsidenceAndInterbedOutputLinesFollowTheEnginesOrder)
{
    project.dis->setRebuildWanted(false);
    oc().SaveHead = oc().SaveFlow = false;
    NamedPackage& mnw2 = named(Kind::MNW2);
    NamedPackage& sub = named(Kind::SUB);
    named(Kind::IBS);
    // Options 1, 2 and 3 go to units 520, 521 and 522, but the lines are expected in the order
    // 520, 522, 521.
    mnw2.mnwiFiles = {{1, "modflow_mnwi_wel1.txt"}, {2, "modflow_mnwi_bynode.txt"}, {3, "modflow_mnwi_qsum.txt"}};
    sub.subOutputs = {2, 3};
    ASSERT_TRUE(model.BuildInputFiles());
    const QStringList lines = nameFileLines();
    EXPECT_EQ(lines.mid(lines.indexOf(line("WEL", 126, "modflow.wel")) + 1),
              (QStringList{line("DATA(BINARY)", 511, "modflow.interbed"),
                           line("DATA", 520, "modflow_mnwi_wel1.txt"),
                           line("DATA", 522, "modflow_mnwi_qsum.txt"),
                           line("DATA", 521, "modflow_mnwi_bynode.txt"),
                           line("DATA(BINARY)", 514, "modflow.compaction"),
                           line("DATA(BINARY)", 515, "modflow.zdisplacement")}));

    // The file names and output numbers stay set on the stubs, so only the Active switch can make
    // their lines disappear.
    sub.Active = false;
    mnw2.Active = false;
    named(Kind::IBS).Active = false;
    ASSERT_TRUE(model.BuildInputFiles());
    EXPECT_EQ(nameFileLines().last(), line("WEL", 126, "modflow.wel")) << "only packages in use add output";
}

// After a build and a run that wrote its heads, the model's input changed since the run when a
// package the run takes holds data changed since its build, was built again after the run or
// never built, or when the name file the model would write now is not the one the build wrote; a
// package the run does not take is no change. Before any build nothing is known of a run.
TEST_F(ModelInputBuild, TheInputChangedAfterARunWhenWhatTheRunReadIsNotTheModelsNow)
{
    // Plays the part of a run: it writes the heads file and returns that file's time as the time
    // of the run. The time is read after closing, when the content has been written out.
    const auto runWroteHeads = [&] {
        QFile heads(folder() + "modflow.head");
        heads.open(QIODevice::WriteOnly);
        heads.write("heads");
        heads.close();
        return QFileInfo(heads).lastModified();
    };
    // The build has not yet created the model folder, and without it the heads file could not be
    // opened.
    QDir().mkpath(folder());
    EXPECT_FALSE(model.inputChangedAfter(runWroteHeads())) << "no build preceded these heads";

    NamedPackage& wells = named(Kind::WEL);
    NamedPackage& rivers = named(Kind::RIV);
    struct Case {
        const char* what;
        std::function<void(const QDateTime& run)> change;
        std::function<void()> undo;
        bool changed;
    };
    // Each change is made after a build and a run, and undo restores only what the next build does
    // not. The row with DataChanged needs no undo, since building again settles the status, and
    // the last row has no successor to disturb.
    const Case cases[] = {
        {"nothing", [](const QDateTime&) {}, [] {}, false},
        {"a package's data changed since its build",
         [&](const QDateTime&) { wells.setStatus(ZModflowPackage::DataChanged); }, [] {}, true},
        {"a package built after the run", [&](const QDateTime& run) { wells.setBuildDateTime(run.addSecs(1)); },
         [&] { wells.setBuildDateTime(QDateTime()); }, true},
        {"a package switched off", [&](const QDateTime&) { wells.Active = false; }, [&] { wells.Active = true; }, true},
        {"another output asked for", [&](const QDateTime&) { oc().SaveDrawdown = true; },
         [&] { oc().SaveDrawdown = false; }, true},
        {"a package the run does not take",
         [&](const QDateTime&) {
             // Excluding the package must not count as a change by itself, and its changed data
             // must not count while it is excluded. Undo lifts the exclusion, and the next round's
             // build deals with the status.
             rivers.setExcludedFromBuild(true);
             rivers.setStatus(ZModflowPackage::DataChanged);
         },
         [&] { rivers.setExcludedFromBuild(false); }, false},
        {"a package made", [&](const QDateTime&) { named(Kind::IBS); }, [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model.BuildInputFiles());
        // Rivers must be among the run's packages, and once only, before a row may exclude them;
        // this also shows that an earlier undo took effect.
        ASSERT_EQ(model.runPackages().count(&rivers), 1);
        const QDateTime run = runWroteHeads();
        // The answer is no before the change, so a yes afterwards can only come from the change
        // itself.
        ASSERT_FALSE(model.inputChangedAfter(run));
        c.change(run);
        EXPECT_EQ(model.inputChangedAfter(run), c.changed);
        c.undo();
    }
}
