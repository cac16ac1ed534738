#include "core/model/LeastPackage.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/gage/ZModflowGagePackage.h"
#include "core/packages/gage/ZModflowGageSites.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/model/ZModflowPackageOutputs.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

using GageKind = PackageKind;

// The streams as far as gages go: a reach list in the order given (the writer's order is the
// sites' own).
class ReachGageSites : public LeastPackage, public ZModflowGageSites
{
public:
    explicit ReachGageSites(const PackageParts& parts) : LeastPackage(parts, GageKind::SFR2, "reach gage sites") {}

    ZModflowGageSites* gageSites() override { return this; }
    QList<Reach> gageReaches() const override { return reaches; }
    bool setReachGage(int segment, int reach, bool on) override
    {
        // The loop does not stop at the first match, so a reach listed twice is set in both
        // places. A false result means that no such reach exists, the case the import test expects
        // to be logged.
        bool found = false;
        for (Reach& r : reaches)
            if (r.segment == segment && r.reach == reach) {
                r.gage = on;
                found = true;
            }
        return found;
    }
    int stations() const
    {
        int count = 0;
        for (const Reach& r : reaches)
            count += r.gage ? 1 : 0;
        return count;
    }

    QList<Reach> reaches;
};

class GagePackageTest : public ::testing::Test
{
protected:
    GagePackageTest() : project(1)
    {
        gage = new ZModflowGagePackage(project.model->packageParts());
        lakes = new ZModflowLAKPackage(project.model->packageParts(), nullptr);
        // Lakes count only while their package is active; the first test turns this off to get a
        // file without records.
        lakes->Active = true;
        streams = new ReachGageSites(project.model->packageParts());
    }

    // The lake package's lakes, gaged as flagged.
    void setLakes(const QList<bool>& gaged)
    {
        lakes->m_Lakes.clear();
        // Lakes are keyed from 0, but the file names them by negative numbers from 1: flags true,
        // false, true give the records of lakes -1 and -3.
        for (int i = 0; i < gaged.size(); ++i) {
            ZModflowLAKLake lake;
            lake.m_Gage = gaged.at(i);
            lakes->m_Lakes.insert(i, lake);
        }
    }

    QStringList writeFile()
    {
        // Set before each write, so that a test can change the sites and write again, with 1 as
        // the expected result each time.
        gage->setRebuildWanted(true);
        EXPECT_EQ(gage->WriteInputFile(nullptr, project.folder.path() + "/"), 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(project.folder.filePath("modflow.gage"), lines));
        return lines;
    }

    SmallGridProject project;
    ZModflowGagePackage* gage = nullptr;  // all owned by the model
    ZModflowLAKPackage* lakes = nullptr;
    ReachGageSites* streams = nullptr;
};

TEST_F(GagePackageTest, LakeRecordsThenStreamRecordsBySegmentAndReach)
{
    // Each lake gage on a unit of its own, so that each writes a file of its own.
    setLakes({true, false, true, true});
    EXPECT_EQ(writeFile(), QStringList({"3", "-1 524 1", "-3 4001 1", "-4 4002 1"}));
    EXPECT_EQ(lakes->outputFiles(), (QList<NameFileOutput>{{"DATA", 524, "modflow.poolprobeoutput"},
                                                          {"DATA", 4001, "modflow.poolprobeoutput.4001"},
                                                          {"DATA", 4002, "modflow.poolprobeoutput.4002"}}));

    setLakes({false, true});
    // The ungaged reach 1 4 is left out, so one lake and three reaches make the count 4. Segment 2
    // stays ahead of segment 1 as in the list, while its reaches 5 and 1 are put in ascending
    // order. All stream records share unit 523.
    streams->reaches = {{2, 5, true}, {1, 3, true}, {2, 1, true}, {1, 4, false}};
    EXPECT_EQ(writeFile(), QStringList({"4", "-2 524 1", "2 1 523 1", "2 5 523 1", "1 3 523 1"}));

    lakes->Active = false;
    streams->reaches.clear();
    EXPECT_EQ(writeFile(), QStringList({"0"}));
}

// An imported lake's records keep their units and OUTTYPE (a negative unit before it), one above
// 100 moved; a gaged lake without records writes to the program's unit, and a lake whose gage
// is off writes none. The files are named in the order of the records, the first the model's
// lake gage file.
TEST_F(GagePackageTest, ALakesOwnRecordsKeepTheirUnitsAndOutputTypes)
{
    setLakes({true, true, false});
    // The list holds pairs of unit and output type, with -1 for no type. Unit 37 with type 3 is
    // written as -37 3; unit 138 is above 100 and becomes 4001.
    lakes->m_Lakes[0].m_GageOutputs = {37, 3, 138, -1};
    lakes->m_Lakes[2].m_GageOutputs = {39, 1};
    EXPECT_EQ(writeFile(), QStringList({"3", "-1 -37 3", "-1 4001 1", "-2 524 1"}));
    lakes->m_Lakes[2].m_Gage = true;
    lakes->m_Lakes[2].m_GageOutputs.clear();
    EXPECT_EQ(writeFile(), QStringList({"4", "-1 -37 3", "-1 4001 1", "-2 524 1", "-3 4002 1"}))
        << "the program's further own gages after the moved units";
    lakes->m_Lakes[2].m_Gage = false;
    lakes->m_Lakes[2].m_GageOutputs = {39, 1};
    EXPECT_EQ(lakes->outputFiles(), (QList<NameFileOutput>{{"DATA", 37, "modflow.poolprobeoutput"},
                                                          {"DATA", 4001, "modflow.poolprobeoutput.4001"},
                                                          {"DATA", 524, "modflow.poolprobeoutput.524"}}));
    // The plain file name goes to the first record, whatever its unit. With lake 1 off, unit 524
    // moves up to first and loses its suffix.
    lakes->m_Lakes[0].m_Gage = false;
    EXPECT_EQ(lakes->outputFiles(), (QList<NameFileOutput>{{"DATA", 524, "modflow.poolprobeoutput"}}));

    // Stored with the lake's settings and read back; an older record without them reads none.
    QByteArray stored;
    QXmlStreamWriter writer(&stored);
    lakes->m_Lakes[2].writeSettingsXML(writer);
    const auto readBack = [](const QByteArray& document) {
        ZModflowLAKLake lake;
        // Preset to a value not in the document, so that an absent attribute, which leaves it
        // alone, can be told from one that is read.
        lake.m_GageOutputs = {1, 1};
        QXmlStreamReader reader(document);
        lake.readSettingsXML(reader);
        return lake.m_GageOutputs;
    };
    EXPECT_EQ(readBack(stored), (QList<int>{39, 1}));
    const QByteArray older = QString::fromLatin1(stored).remove(QRegularExpression(" GageOutputs=\"[^\"]*\"")).toLatin1();
    // Ensures that the attribute was really there and removed; otherwise the next check would read
    // the full record.
    ASSERT_NE(older, stored);
    EXPECT_EQ(readBack(older), (QList<int>{1, 1})) << "an absent value keeps the lake's";
}

// With all three flags off nothing is written and the result is -1; the stream flag alone is
// enough to have the file written again.
TEST_F(GagePackageTest, NeighboursBuildFlagsCountAsTheGagesOwn)
{
    gage->setRebuildWanted(false);
    lakes->setRebuildWanted(false);
    streams->setRebuildWanted(false);
    EXPECT_EQ(gage->WriteInputFile(nullptr, project.folder.path() + "/"), -1);
    streams->setRebuildWanted(true);
    EXPECT_EQ(gage->WriteInputFile(nullptr, project.folder.path() + "/"), 1);
    gage->m_qsOutputFileName.clear();
    EXPECT_EQ(gage->GetNameFileEntry(), "GAGE" + QString(13, ' ') + "129 modflow.gage\r\n");
}

TEST_F(GagePackageTest, ImportSetsTheFlagsOfKnownLakesAndReachesAndLogsTheRest)
{
    setLakes({false, false});
    streams->reaches = {{1, 20, false}, {1, 40, false}, {2, 1, false}};
    const QString path = project.folder.filePath("model.gag");
    // Record 1 gages lake 2 on unit 37. Records 2 and 3 name the same reach 1 40, which counts as
    // one station. Records 4 and 5 name lake 9 and reach 3 3, which do not exist, and the import
    // still succeeds.
    ASSERT_TRUE(testsupport::writeWholeFile(path, "5  NUMGAGE\n-2 37\n1 40 83 6\n1 40 84 7\n-9 -38 1\n3 3 85 1\n"));
    project.model->AddInputFile("gage", path, "33");
    QString text;
    QTextStream log(&text);
    ASSERT_TRUE(gage->ImportFromModflowFile(&log));
    log.flush();
    EXPECT_EQ(lakes->lakeGageFlags(), QList<bool>({false, true}));
    EXPECT_EQ(lakes->lakeGageOutputs(), (QList<QList<ZModflowGageSites::LakeGageOutput>>{{}, {{37, -1}}}))
        << "the unit of lake 2's record, no OUTTYPE after a positive unit";
    EXPECT_EQ(streams->stations(), 1);
    EXPECT_TRUE(streams->reaches.at(1).gage);
    EXPECT_TRUE(text.contains("Gage record 4 names no known lake or reach: -9 -38 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("Gage record 5 names no known lake or reach: 3 3 85 1"));
    EXPECT_TRUE(text.endsWith("....imported successfully.\r\n"));
}

}  // namespace
