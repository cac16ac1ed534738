// A build's result (the input file's and the template's time and status) kept beside a package's
// settings document: a row of its own while the document holds everything else, the document
// whole otherwise; a document written later outranks the row.
#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelRowsTransaction.h"
#include "core/model/ZModflowPackage.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>

namespace {

const QString kDocumentRow = QStringLiteral("MDT_RIV_BasicSettingsXML");
const QString kResultRow = QStringLiteral("MDT_RIV_BuildStatusXML");

}  // namespace

class PackageBuildResultTest : public ::testing::Test
{
protected:
    PackageBuildResultTest()
    {
        river->setStatus(ZModflowPackage::FileOutOfDate);
        river->setBuildDateTime(QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC));
        EXPECT_TRUE(river->SetBasicSettingsXML());
        stored = row(kDocumentRow);
    }

    QByteArray row(const QString& name) const
    {
        QByteArray bytes;
        ModelDataStore::readByteArrayGlobal(model.m_id, QStringLiteral("ModelData"), name, bytes);
        return bytes;
    }

    // What a build sets before it stores its result.
    void build()
    {
        river->setStatus(ZModflowPackage::FileBuilt);
        river->setBuildDateTime(built);
        river->setTemplateStatus(ZModflowPackage::FileBuilt);
        river->setTemplateBuildDateTime(built.addSecs(1));
    }

    // The package as the stored rows give it, after its fields were set to something else.
    void reload()
    {
        river->setStatus(-1);
        river->setBuildDateTime(QDateTime());
        river->setTemplateStatus(-1);
        river->setTemplateBuildDateTime(QDateTime());
        river->setColor0(Qt::black);
        ASSERT_TRUE(river->GetBasicSettingsXML());
    }

    void expectBuilt()
    {
        EXPECT_EQ(river->status(), ZModflowPackage::FileBuilt);
        EXPECT_EQ(river->buildDateTime(), built);
        EXPECT_EQ(river->templateStatus(), ZModflowPackage::FileBuilt);
        EXPECT_EQ(river->templateBuildDateTime(), built.addSecs(1));
    }

    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    LeastPackage* river = new LeastPackage(model.packageParts(), PackageKind::RIV, "River (RIV)");
    QByteArray stored;
    const QDateTime built = QDateTime(QDate(2025, 6, 2), QTime(9, 30, 15), Qt::UTC);
};

TEST_F(PackageBuildResultTest, AnUnchangedDocumentKeepsItsBytesAndTheResultReadsBackFromItsRow)
{
    build();
    ASSERT_TRUE(river->storeBuildResult());
    EXPECT_EQ(row(kDocumentRow), stored);
    EXPECT_FALSE(row(kResultRow).isEmpty());
    reload();
    expectBuilt();
    EXPECT_EQ(river->color0(), QColor(Qt::blue));  // the rest from the document

    // A second build in the same session rewrites the row, not the document.
    river->setBuildDateTime(built.addSecs(60));
    ASSERT_TRUE(river->storeBuildResult());
    EXPECT_EQ(row(kDocumentRow), stored);
    reload();
    EXPECT_EQ(river->buildDateTime(), built.addSecs(60));
}

// A save (and any edit) writes the document whole, the result in it, as earlier versions read it;
// the row goes with it.
TEST_F(PackageBuildResultTest, ASaveStoresTheResultInTheDocumentAndDropsTheRow)
{
    build();
    ASSERT_TRUE(river->storeBuildResult());
    ASSERT_TRUE(river->writeXML());
    EXPECT_NE(row(kDocumentRow), stored);
    EXPECT_TRUE(row(kResultRow).isEmpty());
    reload();
    expectBuilt();
}

TEST_F(PackageBuildResultTest, ASettingChangedBeforeTheBuildIsStoredWithTheWholeDocument)
{
    river->setColor0(Qt::green);  // changed in memory, not stored yet
    build();
    ASSERT_TRUE(river->storeBuildResult());
    EXPECT_NE(row(kDocumentRow), stored);
    EXPECT_TRUE(row(kResultRow).isEmpty());
    reload();
    expectBuilt();
    EXPECT_EQ(river->color0(), QColor(Qt::green));
}

// The row names the document it completes: a document written after it, by this version's edit
// or by a version that knows nothing of the row and leaves it standing, gives the status.
TEST_F(PackageBuildResultTest, ADocumentWrittenAfterTheRowOutranksIt)
{
    for (const bool rowLeftStanding : {true, false}) {
        SCOPED_TRACE(rowLeftStanding ? "an earlier version's document" : "this version's edit");
        build();
        ASSERT_TRUE(river->storeBuildResult());
        const QByteArray result = row(kResultRow);
        ASSERT_FALSE(result.isEmpty());
        river->setStatus(ZModflowPackage::DataChanged);
        ASSERT_TRUE(river->SetBasicSettingsXML());
        if (rowLeftStanding) {
            ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, QStringLiteral("ModelData"), kResultRow, result));
        }
        reload();
        EXPECT_EQ(river->status(), ZModflowPackage::DataChanged);
        EXPECT_EQ(river->buildDateTime(), built);  // the document's own
        EXPECT_EQ(river->templateStatus(), ZModflowPackage::FileBuilt);
    }
}

// A build killed before its one commit leaves the status stored before it; the package's rows
// cleared make the next build store the document whole.
TEST_F(PackageBuildResultTest, ARolledBackBuildOrClearedRowsLeaveNoBuiltStatusBehind)
{
    {
        ModelRowsTransaction rows;
        build();
        ASSERT_TRUE(river->storeBuildResult());
        rows.rollBack();
    }
    EXPECT_TRUE(row(kResultRow).isEmpty());
    reload();
    EXPECT_EQ(river->status(), ZModflowPackage::FileOutOfDate);

    build();
    ASSERT_TRUE(river->storeBuildResult());
    river->clearData();
    EXPECT_TRUE(row(kDocumentRow).isEmpty());
    EXPECT_TRUE(row(kResultRow).isEmpty());
    ASSERT_TRUE(river->storeBuildResult());
    EXPECT_FALSE(row(kDocumentRow).isEmpty());
    EXPECT_TRUE(row(kResultRow).isEmpty());
    reload();
    expectBuilt();
}

// A damaged row, or one of another document, is passed over: the document's status holds.
TEST_F(PackageBuildResultTest, ARowThatDoesNotCompleteTheDocumentIsPassedOver)
{
    const QByteArray rows[] = {
        QByteArray("<BuildStatus"),
        PackageBuildResult{built, ZModflowPackage::FileBuilt, built, ZModflowPackage::FileBuilt}.rowFor(stored + " "),
    };
    for (const QByteArray& result : rows) {
        SCOPED_TRACE(result.constData());
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, QStringLiteral("ModelData"), kResultRow, result));
        reload();
        EXPECT_EQ(river->status(), ZModflowPackage::FileOutOfDate);
    }
    const QByteArray matching =
        PackageBuildResult{built, ZModflowPackage::FileBuilt, built.addSecs(1), ZModflowPackage::FileBuilt}.rowFor(stored);
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, QStringLiteral("ModelData"), kResultRow, matching));
    reload();
    expectBuilt();
}
