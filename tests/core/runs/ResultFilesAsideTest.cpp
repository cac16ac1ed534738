// The results of an earlier run set aside while a flow run goes: put back when the run wrote none
// of its own, dropped when it did; links at the names are moved or removed, never followed.
#include "core/runs/ResultFilesAside.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::readWholeFile;
using testsupport::writeWholeFile;

class ResultFilesAsideTest : public ::testing::Test
{
protected:
    QString path(const char* name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(ResultFilesAsideTest, EarlierResultsGoBackOrGo)
{
    const QStringList results = {path("modflow.head"), path("modflow.flow")};
    ASSERT_TRUE(writeWholeFile(results[0], "old heads"));
    ResultFilesAside aside(results);
    EXPECT_TRUE(aside.any());
    EXPECT_FALSE(QFileInfo::exists(results[0])) << "the engine finds no earlier result";
    EXPECT_FALSE(ResultFilesAside::anyWritten(results));
    ASSERT_TRUE(writeWholeFile(results[1], ""));  // opened by the engine, nothing written
    EXPECT_FALSE(ResultFilesAside::anyWritten(results));
    EXPECT_TRUE(aside.putBack());
    EXPECT_EQ(readWholeFile(results[0]), "old heads");
    EXPECT_FALSE(QFileInfo::exists(results[1])) << "the empty file the run left goes";
    EXPECT_FALSE(QFileInfo::exists(ResultFilesAside::asideName(results[0])));

    ResultFilesAside replaced(results);
    ASSERT_TRUE(writeWholeFile(results[0], "new heads"));
    EXPECT_TRUE(ResultFilesAside::anyWritten(results));
    replaced.drop();
    EXPECT_EQ(readWholeFile(results[0]), "new heads");
    EXPECT_FALSE(QFileInfo::exists(ResultFilesAside::asideName(results[0])));
}

// A run that stopped after writing some outputs keeps those as its own; the earlier outputs it
// did not write (missing or left empty) go back.
TEST_F(ResultFilesAsideTest, AFailedRunKeepsWhatItWroteAndTheRestGoesBack)
{
    const QStringList outputs = {path("modflow.head"), path("modflow.flow"), path("gsflow.out"), path("gsflow.csv")};
    for (const QString& output : outputs.mid(0, 3))
        ASSERT_TRUE(writeWholeFile(output, "good run"));
    ResultFilesAside aside(outputs);
    ASSERT_TRUE(writeWholeFile(outputs[0], ""));  // opened, nothing written
    ASSERT_TRUE(writeWholeFile(outputs[1], "failed run"));
    ASSERT_TRUE(writeWholeFile(outputs[3], "failed run"));  // no earlier version
    QStringList written;
    EXPECT_EQ(aside.putBackUnwritten(written), (QStringList{outputs[0], outputs[2]}));
    EXPECT_EQ(written, (QStringList{outputs[1], outputs[3]}));
    EXPECT_EQ(readWholeFile(outputs[0]), "good run");
    EXPECT_EQ(readWholeFile(outputs[1]), "failed run");
    EXPECT_EQ(readWholeFile(outputs[2]), "good run");
    EXPECT_EQ(readWholeFile(outputs[3]), "failed run");
    for (const QString& output : outputs)
        EXPECT_FALSE(QFileInfo::exists(ResultFilesAside::asideName(output))) << output.toStdString();
    EXPECT_FALSE(aside.any());
}

TEST_F(ResultFilesAsideTest, LinksAreMovedOrRemovedNeverFollowed)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.txt");
    ASSERT_TRUE(writeWholeFile(victim, "not the model's"));
    const QString heads = path("modflow.head");
    ASSERT_TRUE(writeWholeFile(heads, "old heads"));
    ASSERT_TRUE(QFile::link(victim, ResultFilesAside::asideName(heads)));  // a link at the aside name
    const QString flow = path("modflow.flow");
    ASSERT_TRUE(QFile::link(victim, flow));  // a result that is a link
    ResultFilesAside aside({heads, flow});
    EXPECT_EQ(readWholeFile(ResultFilesAside::asideName(heads)), "old heads");
    EXPECT_TRUE(QFileInfo(ResultFilesAside::asideName(flow)).isSymLink());
    aside.drop();
    EXPECT_FALSE(QFileInfo(ResultFilesAside::asideName(flow)).isSymLink());
    EXPECT_EQ(readWholeFile(victim), "not the model's");
}

}  // namespace
