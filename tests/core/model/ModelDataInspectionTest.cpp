/*
 * Runs a model's data inspection on a small grid and checks which packages are looked at, in what
 * order, what the log file holds and which question is returned for offering that log. Scripted
 * packages pass or fail on demand, while a listener on the model's notices records the checks as
 * they start and can request a stop in the middle of one. The fixture first stores three layers
 * that make the grid valid. A test then adds packages, calls InspectModelData and compares the
 * outcome with the listener's records and the log text. The discretization is not scripted, so its
 * result is steered through the stored cell bottoms.
 */
#include "core/model/NoticeListener.h"
#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <vector>

namespace {

using Kind = PackageKind;

// The %1 in these three texts takes the log path, so comparing the whole question also checks the
// path shown in it.
const QString kNoError =
    "No error was found!\nDetails are stored in the following log file\n%1\nDo you want to review the log file?";
const QString kErrors =
    "One or more errors were found.\nDetails are stored in the following log file\n%1\nDo you want to review the log file?";
const QString kCancelled =
    "Model inspection has been canceled by the user.\nDetails are stored in the following log file\n%1\nDo you "
    "want to review the log file?";

// A package whose data check writes one line with its name and ends as scripted.
class ScriptedCheckPackage : public LeastPackage
{
public:
    ScriptedCheckPackage(const PackageParts& parts, Kind kind, const QString& name, bool passes)
        : LeastPackage(parts, kind, name), passes(passes)
    {
    }
    bool CheckModelData(QTextStream* report) override
    {
        // A true result from StartCheckModelData ends the check as not passed before the name line
        // is written.
        if (StartCheckModelData(report))
            return false;
        *report << m_qsDisplayName << (passes ? " [Passed]" : " [Failed]") << "\r\n";
        return passes;
    }
    bool passes;
};

// The model's tree item as the inspection sees it: it records the packages whose checks start
// (by display name, the discretization as "DIS", once per package), the end notices and the logs
// it is asked to show, and it may act like a person pressing Esc while a package is checked.
class InspectionModelItem : public NoticeListener
{
public:
    explicit InspectionModelItem(const ZModflowPackage* dis) : m_dis(dis) {}
    void dataCheckStarting(ZModflowPackage* package) override
    {
        // The discretization is recognised by its address, so the expected lists do not depend on
        // its display name.
        const QString name = package == m_dis ? QStringLiteral("DIS") : package->m_qsDisplayName;
        // Only the last entry is compared: repeated notices for one package in a row count once,
        // but a package checked again after another one would be listed twice.
        if (checked.isEmpty() || checked.last() != name)
            checked << name;
        // The request is made while the start notice is being delivered, so the package named here
        // is already in the list when the stop takes effect.
        if (name == stopDuring)
            package->runSettings().stopRequested = true;
    }
    void dataCheckEnded() override { ++ends; }

    QStringList checked;
    QString stopDuring;
    int ends = 0;

private:
    const ZModflowPackage* m_dis;
};

class ModelDataInspection : public ::testing::Test
{
protected:
    // Six cells per layer, each 10 thick with IBOUND 1, are the state in which the discretization
    // passes its check. A test that needs it to fail stores other bottoms over these.
    ModelDataInspection()
    {
        item.listenTo(model.notices());
        storeLayer("MDT_CellTop", {10, 10, 10, 10, 10, 10});
        storeLayer("MDT_CellBottom", {0, 0, 0, 0, 0, 0});
        storeLayer("MDT_IBOUND", {1, 1, 1, 1, 1, 1});
    }
    // This body runs before the members are destroyed, so the listener is taken off while the
    // model and its notices still exist.
    ~ModelDataInspection() override { item.stopListening(model.notices()); }

    // A failed ASSERT leaves only this helper, not the calling test, which goes on but is marked
    // as failed.
    void storeLayer(const char* name, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", name, 0, -1, -1, values));
    }
    // Constructing the package with the model's parts is enough to enter it in the model's package
    // set; the returned pointer serves only to adjust it and is not an owner the test has to
    // release.
    ScriptedCheckPackage* add(Kind kind, const QString& name, bool passes = true)
    {
        return new ScriptedCheckPackage(model.packageParts(), kind, name, passes);
    }
    QString logPath() const { return model.GetInspectionLogFilePath(false); }
    // Latin-1 turns each byte into one character, so the CR and LF of the line ends stay visible
    // to the checks.
    QString logText() const { return QString::fromLatin1(testsupport::readWholeFile(logPath())); }

    // The order of these members matters: the model reference and the item's discretization
    // pointer are both taken from the project, which must therefore be constructed first and
    // destroyed last.
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    InspectionModelItem item{project.dis};
    testsupport::RecordingInteraction interaction;
};

}  // namespace

TEST_F(ModelDataInspection, ValidModelReportsNoErrorAndOffersTheLog)
{
    add(Kind::Basic, "BAS6");
    add(Kind::LPF, "LPF");
    const InspectionOutcome outcome = model.InspectModelData();
    EXPECT_TRUE(outcome.passed);

    EXPECT_EQ(item.checked, (QStringList{"BAS6", "DIS", "LPF"}));
    EXPECT_EQ(outcome.log.question, kNoError.arg(logPath()));
    EXPECT_EQ(outcome.log.path, logPath());
    EXPECT_EQ(outcome.log.defaultAnswer, UserInteraction::Yes);
    // InspectModelData hands the question back in outcome.log instead of putting it to the user,
    // so the recorder must have seen none.
    EXPECT_TRUE(interaction.questions.isEmpty()) << "the interface asks";
    EXPECT_EQ(item.ends, 1);
    EXPECT_EQ(QFileInfo(logPath()).fileName(), "modflow_inspection_log.txt");
    EXPECT_EQ(QFileInfo(logPath()).absolutePath(), QDir(model.GetModelFolder(false)).absolutePath());

    // Three header lines come before the first package's result, so at least four pieces are
    // needed before lines[3] may be read.
    const QStringList lines = logText().split("\r\n");
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Model Data Inspection log. Created by: Gravale");
    EXPECT_TRUE(lines[1].startsWith("DateTime: ")) << lines[1].toStdString();
    EXPECT_GT(lines[1].size(), QString("DateTime: ").size());
    EXPECT_EQ(lines[2], "Cell notations in this file are given in [Layer, Row, Column]");
    EXPECT_EQ(lines[3], "BAS6 [Passed]");
    EXPECT_TRUE(logText().contains("LPF [Passed]\r\n"));
    EXPECT_FALSE(logText().contains(QRegularExpression("[^\r]\n"))) << "every line ends with CR LF";
}

// A failed check still brings one end notice and an offered log; the result and the wording of the
// question are what change.
TEST_F(ModelDataInspection, ErrorsAreNamedInTheLogsQuestion)
{
    add(Kind::Basic, "BAS6", false);
    const InspectionOutcome outcome = model.InspectModelData();
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.log.question, kErrors.arg(logPath()));
    EXPECT_EQ(item.ends, 1);
}

TEST_F(ModelDataInspection, ChecksRunInOrderAndSkipAfterStructuralErrors)
{
    struct PackageSetup {
        Kind kind;
        const char* name;
        bool passes;
        bool active;
    };
    struct Case {
        const char* title;
        // Chooses the flow package that is checked: 0 stands for LPF, 1 for BCF and 2 for UPW. Any
        // other value, such as the 5 below, selects none and makes the inspection fail.
        int primaryFlowPackage;
        bool disValid;
        std::vector<PackageSetup> packages;
        QStringList checked;
        bool result;
    };
    // Packages are created in the order listed, but the expected order does not follow it: the
    // last case creates IBS first and BAS6 next to last, yet BAS6, DIS and LPF lead and IBS ends
    // the list. RES fails there without stopping STR and those after it, while RCH is active and
    // still not among the checked names. The inactive DRN is scripted to fail, so checking it by
    // mistake would also turn the result.
    const Case cases[] = {
        {"an error in BAS6 skips DIS and the flow package, WEL is still checked", 0, true,
         {{Kind::Basic, "BAS6", false, true}, {Kind::LPF, "LPF", true, true}, {Kind::WEL, "WEL", true, true}},
         {"BAS6", "WEL"}, false},
        {"PrimaryFlowPackage 1 checks BCF, not LPF", 1, true,
         {{Kind::Basic, "BAS6", true, true}, {Kind::LPF, "LPF", false, true}, {Kind::BCF, "BCF", true, true}},
         {"BAS6", "DIS", "BCF"}, true},
        {"PrimaryFlowPackage 2 without UPW fails", 2, true,
         {{Kind::Basic, "BAS6", true, true}, {Kind::LPF, "LPF", true, true}}, {"BAS6", "DIS"}, false},
        {"another PrimaryFlowPackage checks no flow package", 5, true,
         {{Kind::Basic, "BAS6", true, true}, {Kind::LPF, "LPF", true, true}}, {"BAS6", "DIS"}, false},
        {"no basic package: no DIS, no flow package, boundary packages still", 0, true,
         {{Kind::LPF, "LPF", true, true}, {Kind::RIV, "RIV", true, true}}, {"RIV"}, false},
        {"an error in DIS skips the flow package", 0, false,
         {{Kind::Basic, "BAS6", true, true}, {Kind::LPF, "LPF", true, true}, {Kind::CHD, "CHD", true, true}},
         {"BAS6", "DIS", "CHD"}, false},
        {"an inactive DRN is not checked", 0, true,
         {{Kind::Basic, "BAS6", true, true}, {Kind::LPF, "LPF", true, true}, {Kind::DRN, "DRN", false, false},
          {Kind::DRT, "DRT", true, true}},
         {"BAS6", "DIS", "LPF", "DRT"}, true},
        {"boundary packages in their order, a failing one does not stop the later ones", 0, true,
         {{Kind::IBS, "IBS", true, true}, {Kind::LAK, "LAK", true, true}, {Kind::SUB, "SUB", true, true},
          {Kind::SFR2, "SFR2", true, true}, {Kind::SWI2, "SWI2", true, true}, {Kind::STR, "STR", true, true},
          {Kind::RES, "RES", false, true}, {Kind::WEL, "WEL", true, true}, {Kind::CHD, "CHD", true, true},
          {Kind::RIV, "RIV", true, true}, {Kind::GHB, "GHB", true, true}, {Kind::FHB, "FHB", true, true},
          {Kind::DRT, "DRT", true, true}, {Kind::DRN, "DRN", true, true}, {Kind::RCH, "RCH", false, true},
          {Kind::Basic, "BAS6", true, true}, {Kind::LPF, "LPF", true, true}},
         {"BAS6", "DIS", "LPF", "DRN", "DRT", "FHB", "GHB", "RIV", "CHD", "WEL", "RES", "STR", "SWI2", "SFR2", "SUB",
          "LAK", "IBS"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The loop walks a copy of the list, so deleting packages cannot disturb it. The
        // discretization stays, because the project and the listener keep pointing to it.
        for (ZModflowPackage* package : QList<ZModflowPackage*>(model.packageSet().packages))
            if (package != project.dis)
                delete package;
        // A bottom of 10 under a top of 10 leaves the sixth cell without thickness. Counted row by
        // row with three columns, the sixth cell is row 2, column 3, which the log gives as [1, 2,
        // 3].
        storeLayer("MDT_CellBottom", {0, 0, 0, 0, 0, c.disValid ? 0.0 : 10.0});
        model.runSettings().PrimaryFlowPackage = c.primaryFlowPackage;
        for (const PackageSetup& setup : c.packages)
            add(setup.kind, setup.name, setup.passes)->Active = setup.active;
        item.checked.clear();

        const InspectionOutcome outcome = model.InspectModelData();
        EXPECT_EQ(outcome.passed, c.result);
        EXPECT_EQ(item.checked, c.checked);
        EXPECT_EQ(outcome.log.question, (c.result ? kNoError : kErrors).arg(logPath()));
        const QString log = logText();
        for (const QString& name : c.checked) {
            // "DIS" is the listener's own label and not the name in the log, so it is left out of
            // the search.
            if (name != "DIS") {
                EXPECT_TRUE(log.contains(QRegularExpression("\r\n" + name + " \\[(Passed|Failed)\\]\r\n")))
                    << name.toStdString();
            }
        }
        if (!c.disValid) {
            EXPECT_TRUE(log.contains("    [1, 2, 3]\r\n")) << "the thin cell in [Layer, Row, Column]";
        }
    }
}

TEST_F(ModelDataInspection, EscEndsTheInspectionAfterTheCheckItHappenedIn)
{
    struct Case {
        const char* stopDuring;
        QStringList checked;
    };
    // IBS is the last package checked, so its case shows that a stop counts as a cancellation even
    // when nothing is left to check.
    const Case cases[] = {
        {"GHB", {"BAS6", "DIS", "LPF", "DRN", "GHB"}},
        {"DIS", {"BAS6", "DIS"}},
        {"IBS", {"BAS6", "DIS", "LPF", "DRN", "GHB", "RIV", "WEL", "IBS"}},
    };
    add(Kind::Basic, "BAS6");
    add(Kind::LPF, "LPF");
    add(Kind::DRN, "DRN");
    add(Kind::GHB, "GHB");
    add(Kind::RIV, "RIV");
    add(Kind::WEL, "WEL");
    add(Kind::IBS, "IBS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopDuring);
        // The packages and the model serve all three cases. A request left over from the previous
        // case would end the next one after BAS6, as the following test shows.
        model.runSettings().stopRequested = false;
        item.checked.clear();
        item.stopDuring = c.stopDuring;

        const InspectionOutcome outcome = model.InspectModelData();
        EXPECT_FALSE(outcome.passed);
        EXPECT_EQ(item.checked, c.checked);
        EXPECT_EQ(outcome.log.question, kCancelled.arg(logPath()));
        EXPECT_EQ(outcome.log.path, logPath()) << "the log of a cancelled inspection is offered too";
        EXPECT_TRUE(logText().endsWith("...Data Check Canceled by User.\r\n")) << "what was written so far stays";
        // No display name is expected to match "DIS", so the discretization is the starting value
        // and the loop replaces it for the other cases.
        ZModflowPackage* stopped = project.dis;
        for (ZModflowPackage* package : model.packageSet().packages)
            if (package != project.dis && package->m_qsDisplayName == c.stopDuring)
                stopped = package;
        EXPECT_EQ(stopped->status(), ZModflowPackage::CheckCancelled);
        // Puts another status in place so that no cancelled mark is carried into the next case.
        stopped->setStatus(ZModflowPackage::FileBuilt);
    }
}

TEST_F(ModelDataInspection, AStopRequestedBeforehandStopsAfterTheBasicPackage)
{
    add(Kind::Basic, "BAS6");
    add(Kind::LPF, "LPF");
    // The inspection does not clear an earlier request when it begins, yet BAS6 is still announced
    // before the stop takes effect.
    model.runSettings().stopRequested = true;
    const InspectionOutcome outcome = model.InspectModelData();
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(item.checked, QStringList{"BAS6"});
    EXPECT_EQ(outcome.log.question, kCancelled.arg(logPath()));
}

TEST_F(ModelDataInspection, EachInspectionRewritesTheLog)
{
    add(Kind::Basic, "BAS6");
    add(Kind::LPF, "LPF");
    ASSERT_TRUE(model.InspectModelData().passed);
    // The filler is far longer than a log of two packages, so writing over it without truncating
    // the file would leave some x behind.
    ASSERT_TRUE(testsupport::writeWholeFile(logPath(), QByteArray(5000, 'x')));
    ASSERT_TRUE(model.InspectModelData().passed);
    EXPECT_TRUE(logText().startsWith("Model Data Inspection log. Created by: "));
    EXPECT_FALSE(logText().contains('x'));
}

TEST_F(ModelDataInspection, AnUnwritableLogIsReportedAndNothingIsChecked)
{
    add(Kind::Basic, "BAS6");
    add(Kind::LPF, "LPF");
    ASSERT_TRUE(QDir().mkpath(model.GetInspectionLogFilePath(true)));  // a folder where the log belongs

    const InspectionOutcome outcome = model.InspectModelData();
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(interaction.messages,
              QStringList{"Could not open the following log file for writing.\n" + logPath()});
    EXPECT_EQ(interaction.kinds, QList<UserInteraction::Kind>{UserInteraction::Kind::Error});
    EXPECT_TRUE(item.checked.isEmpty());
    EXPECT_FALSE(outcome.log.offered());
    // The end notice belongs to an inspection that began its checks, so none is sent when the log
    // cannot be opened.
    EXPECT_EQ(item.ends, 0);
}

TEST_F(ModelDataInspection, WorksWithoutATreeItem)
{
    // With its only listener in this test gone, the model sends its notices to nobody and must
    // still reach the same outcome. The fixture's destructor repeats this call.
    item.stopListening(model.notices());
    add(Kind::Basic, "BAS6");
    add(Kind::LPF, "LPF");
    const InspectionOutcome outcome = model.InspectModelData();
    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(outcome.log.question, kNoError.arg(logPath()));
}
