#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/sqlite/CppSQLite3DB.h"
#include "core/sqlite/CppSQLite3Query.h"
#include "core/storage/ZDatabase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// An import and a build each reach the project file as one transaction: one durable commit when
// they end, and nothing of an import kept when it fails or is abandoned.
namespace {

// SQLite's file change counter (the header's bytes 24-27): one more for every transaction that
// changed the file, as a rollback journal commits.
quint32 committedTransactions(const QString& projectPath)
{
    QFile file(projectPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(28);
    return header.size() == 28 ? qFromBigEndian<quint32>(header.constData() + 24) : 0;
}

const char* const kRowsQuery = "SELECT ModelDataID, ModelID, Data FROM ModelData ORDER BY ModelDataID";

// A stored row as its key, its model and a digest of its bytes.
std::string rowText(const QString& key, const QString& model, const QByteArray& bytes)
{
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
    return (key + " " + model + " " + QString::fromLatin1(digest)).toStdString();
}

// Every stored row of every model as the program sees it (inside its open transaction, if any).
std::vector<std::string> storedRows(const QString& projectPath)
{
    std::vector<std::string> rows;
    ZDatabase(projectPath).visitStoredRows(QString::fromLatin1(kRowsQuery), {}, 2,
                                           [&](const QStringList& texts, const unsigned char* bytes, int length) {
                                               rows.push_back(rowText(texts.value(0), texts.value(1),
                                                                      QByteArray(reinterpret_cast<const char*>(bytes), length)));
                                           });
    return rows;
}

// The same rows as the file holds them committed, read through a connection of its own: what a
// crash would leave.
std::vector<std::string> committedRows(const QString& projectPath)
{
    std::vector<std::string> rows;
    CppSQLite3DB database;
    database.openReadOnly(projectPath.toUtf8().constData());
    CppSQLite3Query q = database.query(kRowsQuery);
    for (; !q.atEnd(); q.next()) {
        int length = 0;
        const unsigned char* bytes = q.blob(2, length);
        rows.push_back(rowText(QString::fromUtf8(q.text(0)), QString::fromUtf8(q.text(1)),
                               QByteArray(reinterpret_cast<const char*>(bytes), length)));
    }
    q.finish();
    return rows;
}

class ImportTransactionTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // A copy of the twrip fixture; `broken` names one of its files to remove or, given `from`,
    // to have that text replaced by `to`.
    QString twripNameFile(const QString& copyName, const char* broken = nullptr, const char* from = nullptr,
                          const char* to = nullptr)
    {
        const QString copy = folder.filePath(copyName);
        EXPECT_TRUE(testsupport::copyFixtureFolder("mf2005/twrip", copy));
        const QString path = copy + "/" + QString::fromLatin1(broken);
        if (broken && from) {
            const QByteArray text = testsupport::readWholeFile(path);
            EXPECT_TRUE(text.contains(from));
            EXPECT_TRUE(testsupport::writeWholeFile(path, QByteArray(text).replace(from, to)));
        } else if (broken) {
            EXPECT_TRUE(QFile::remove(path));
        }
        return copy + "/twrip.nam";
    }

    std::unique_ptr<ZModflowData> newModel(const QString& id) { return newImportedModel(id, folder.path()); }

    static bool importBoth(ZModflowData& model, const QString& nameFile)
    {
        return model.ImportBasicFiles(nameFile, model.importLog()) && model.ImportPackageFiles(model.importLog());
    }

    static bool importAsTheSetUpDoes(ZModflowData& model, const QString& nameFile)
    {
        return model.ImportBasicFiles(nameFile, model.importLog()) && model.ImportModelFromNameFile();
    }

    BasicPackageClasses classes;
};

// Whichever road the import takes (the library's two steps, or the set-up's first step and the
// rest through ImportModelFromNameFile), the whole of it is one commit, and so is the build.
TEST_F(ImportTransactionTest, AnImportAndABuildAreOneCommitEach)
{
    const struct {
        const char* road;
        std::function<bool(ZModflowData&, const QString&)> import;
    } roads[] = {{"basic and package files", importBoth}, {"the set-up's import", importAsTheSetUpDoes}};
    int made = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const QString id = QStringLiteral("model%1").arg(++made);
        const QString nameFile = twripNameFile("source" + id);
        std::unique_ptr<ZModflowData> model = newModel(id);
        const quint32 before = committedTransactions(projectPath);
        ASSERT_TRUE(road.import(*model, nameFile));
        model->CloseImportLog();
        EXPECT_EQ(committedTransactions(projectPath), before + 1);
        int rowsOfModel = 0;
        for (const std::string& row : committedRows(projectPath))
            rowsOfModel += row.find(" " + id.toStdString() + " ") != std::string::npos;
        EXPECT_GT(rowsOfModel, 10);

        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        const quint32 beforeBuild = committedTransactions(projectPath);
        ASSERT_TRUE(model->BuildInputFiles());
        EXPECT_EQ(committedTransactions(projectPath), beforeBuild + 1);
        EXPECT_TRUE(QFile::exists(model->GetModelFolder(false) + "/modflow.drn"));
    }
}

// An import that fails in its basic files or in a later package file leaves the project's rows
// as they were, the rows of a model imported before it included, both as the program reads them
// and as the file holds them committed; one abandoned after its basic files (the set-up
// cancelled, the model discarded) has committed nothing meanwhile and leaves nothing.
TEST_F(ImportTransactionTest, AnImportThatFailsOrIsAbandonedLeavesTheProjectAsItWas)
{
    std::unique_ptr<ZModflowData> earlier = newModel("earlier");
    ASSERT_TRUE(importBoth(*earlier, twripNameFile("earlierSource")));
    earlier->CloseImportLog();
    const std::vector<std::string> rowsBefore = committedRows(projectPath);
    ASSERT_FALSE(rowsBefore.empty());
    ASSERT_EQ(storedRows(projectPath), rowsBefore);

    const struct {
        const char* what;
        const char* broken;
        const char* from;
        const char* to;
        bool basicFilesRead;
    } cases[] = {
        {"the basic package missing, after the grid was stored", "twrip.ba6", nullptr, nullptr, false},
        {"a drain parameter refused, after the wells were stored", "twrip.drn", "DRN1  DRN  1.0", "DRN1  DRN  nan", true},
        {"abandoned after its basic files", nullptr, nullptr, nullptr, true},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = QStringLiteral("failed%1").arg(++made);
        const QString nameFile = twripNameFile("source" + id, c.broken, c.from, c.to);
        std::unique_ptr<ZModflowData> model = newModel(id);
        ASSERT_EQ(model->ImportBasicFiles(nameFile, model->importLog()), c.basicFilesRead);
        if (c.basicFilesRead) {
            EXPECT_GT(storedRows(projectPath).size(), rowsBefore.size());  // written, not yet kept
            EXPECT_EQ(committedRows(projectPath), rowsBefore);
        }
        if (c.broken && c.basicFilesRead) {
            EXPECT_FALSE(model->ImportPackageFiles(model->importLog())) << model->importFailure().toStdString();
        }
        model->CloseImportLog();
        if (c.broken) {
            EXPECT_EQ(storedRows(projectPath), rowsBefore);
            EXPECT_EQ(committedRows(projectPath), rowsBefore);
        }
        model.reset();
        EXPECT_EQ(storedRows(projectPath), rowsBefore);
        EXPECT_EQ(committedRows(projectPath), rowsBefore);
    }
}

}  // namespace
