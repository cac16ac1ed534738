#include "core/model/ModelTestProject.h"
#include "core/model/ModelDataStore.h"
#include "core/storage/StoredBlob.h"
#include "core/storage/ZDatabase.h"
#include "core/sqlite/CppSQLite3DB.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kKeyedTable = QStringLiteral("ModelData");
const QStringList kScenarioKeys{"ka", "d1", "d2", "km"};

// One run of array reads and writes mixed with the file's own statements, which the kept keys
// must follow: rows deleted, inserted, given back by a rollback, and a name that two rows hold.
class KeyScenario
{
public:
    explicit KeyScenario(const QString& path) : m_path(path) {}

    // What was read, in turn, then the table's rows in their order: keys the program made show
    // as "new".
    QStringList run(bool batched)
    {
        sql("INSERT INTO ModelData VALUES('ka', 'm1', 'ByteArray', 'A', -1, 0, -1, NULL)");
        sql("INSERT INTO ModelData VALUES('d1', 'm1', 'ByteArray', 'D', -1, 0, -1, NULL)");
        sql("INSERT INTO ModelData VALUES('d2', 'm1', 'ByteArray', 'D', -1, 0, -1, NULL)");
        // Without the batch, one connection all the same, for the savepoint.
        std::unique_ptr<ZDatabase::Batch> batch;
        std::unique_ptr<ZDatabase::ReadScope> connection;
        if (batched)
            batch = std::make_unique<ZDatabase::Batch>(m_path);
        else
            connection = std::make_unique<ZDatabase::ReadScope>(m_path);
        write("A", "a1");
        write("N", "n1");
        sql("DELETE FROM ModelData WHERE Name = 'A'");
        read("A");
        write("A", "a2");
        read("A");
        sql("INSERT INTO ModelData SELECT 'km', ModelID, DataType, 'M', Period, Layer, Species, Data FROM ModelData "
            "WHERE Name = 'N'");
        read("M");
        write("M", "m2");
        write("D", "d");
        read("D");
        sql("SAVEPOINT s");
        sql("DELETE FROM ModelData WHERE Name = 'N'");
        read("N");
        sql("ROLLBACK TO SAVEPOINT s");
        sql("RELEASE SAVEPOINT s");
        read("N");
        write("N", "n2");
        write("Other", "o", "m2");
        read("N");
        // The same bytes again: after the row was changed or deleted by the file's statements,
        // and with nothing in between.
        write("S", "s");
        sql("UPDATE ModelData SET Data = NULL WHERE Name = 'S'");
        write("S", "s");
        read("S");
        write("T", "t");
        sql("DELETE FROM ModelData WHERE Name = 'T'");
        write("T", "t");
        read("T");
        write("U", "u");
        write("U", "u");
        read("U");
        write("U", "v");
        read("U");
        if (batch) {
            EXPECT_TRUE(batch->commit());
        }
        for (const QStringList& row :
             ZDatabase(m_path).selectRows("SELECT ModelDataID, ModelID, Name, Layer FROM ModelData ORDER BY rowid", 4)) {
            QStringList shown = row;
            if (!kScenarioKeys.contains(shown.first()))
                shown.first() = "new";
            m_seen << shown.join('|');
        }
        return m_seen;
    }

private:
    void sql(const QString& statement) { ASSERT_TRUE(ZDatabase(m_path).execute(statement)); }
    void write(const QString& name, const QByteArray& bytes, const QString& model = "m1")
    {
        EXPECT_TRUE(ModelDataStore::writeByteArray(model, kKeyedTable, name, 0, -1, -1, bytes)) << name.toStdString();
    }
    // Through both roads to a row: its bytes, and its stored form.
    void read(const QString& name)
    {
        QByteArray bytes, stored;
        const bool found = ModelDataStore::readByteArray("m1", kKeyedTable, name, 0, -1, -1, bytes);
        const bool visited = ModelDataStore::visitStoredBytes("m1", kKeyedTable, name, 0, -1, -1,
            [&](const unsigned char* data, int length) { stored = StoredBlob::uncompress(data, length); });
        m_seen << name + (found ? ": " + QString::fromLatin1(bytes) : QStringLiteral(": none"));
        EXPECT_EQ(visited, found || name == QLatin1String("D")) << name.toStdString();
        EXPECT_EQ(stored, bytes) << name.toStdString();
    }

    QString m_path;
    QStringList m_seen;
};

QStringList keyScenarioIn(bool batched)
{
    ModelTestProject project;
    return KeyScenario(project.projectPath).run(batched);
}

}  // namespace

TEST(StoredRowKeys, RowsInsideABatchEndAsTheyWouldOutsideIt)
{
    const QStringList alone = keyScenarioIn(false);
    ASSERT_FALSE(alone.isEmpty());
    // The reads without a batch, as the file answers them: a deleted row is gone, an inserted
    // one is there, a rollback gives a row back, and of D's two rows the first answers (the
    // one without data, once the write moved the other behind it).
    EXPECT_EQ(alone.mid(0, 11), (QStringList{"A: none", "A: a2", "M: n1", "D: none", "N: none", "N: n1", "N: n2",
                                             "S: s", "T: t", "U: u", "U: v"}));
    EXPECT_EQ(keyScenarioIn(true), alone);
}

namespace {

// Another connection to the same file (another program's, or one of this process that shares no
// batch) that writes between two batches of this process.
struct SecondWriter
{
    const char* name;
    const char* statement;
};

// A batch writes A and B, the second connection runs its statement, a second batch reads A and C
// and writes A's bytes and C again; then what the file holds of A and C (keys the program made
// show as "new"). Without batches every call asks the file.
QStringList afterSecondWriter(const SecondWriter& writer, bool batched)
{
    ModelTestProject project;
    const QString& path = project.projectPath;
    QStringList seen;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        EXPECT_TRUE(ModelDataStore::writeByteArray("m1", kKeyedTable, name, 0, -1, -1, bytes)) << name.toStdString();
    };
    const auto read = [&](const QString& name) {
        QByteArray bytes;
        const bool found = ModelDataStore::readByteArray("m1", kKeyedTable, name, 0, -1, -1, bytes);
        seen << name + (found ? ": " + QString::fromLatin1(bytes) : QStringLiteral(": none"));
    };
    {
        std::unique_ptr<ZDatabase::Batch> batch;
        if (batched)
            batch = std::make_unique<ZDatabase::Batch>(path);
        write("A", "a");
        write("B", "b");
        if (batch) {
            EXPECT_TRUE(batch->commit());
        }
    }
    {
        CppSQLite3DB other;
        other.open(path.toUtf8().constData());
        other.exec(writer.statement);
    }
    {
        std::unique_ptr<ZDatabase::Batch> batch;
        if (batched)
            batch = std::make_unique<ZDatabase::Batch>(path);
        read("A");
        read("C");
        write("A", "a");
        write("C", "c");
        if (batch) {
            EXPECT_TRUE(batch->commit());
        }
    }
    for (const QStringList& row : ZDatabase(path).selectRows(
             "SELECT ModelDataID, Name FROM ModelData WHERE Name IN ('A', 'C') ORDER BY rowid", 2))
        seen << (row.first() == QLatin1String("kc") ? row.first() : QStringLiteral("new")) + '|' + row.last();
    read("A");
    read("C");
    return seen;
}

}  // namespace

// The kept keys and bytes are the batch's: rows another connection changed, deleted or added
// between two batches are read and written as the file holds them, not as the first batch left
// them (the second batch neither leaves out A's write nor adds a second row C).
TEST(StoredRowKeys, RowsASecondConnectionWroteBetweenBatchesAreTheFileRows)
{
    const SecondWriter writers[] = {
        {"changes A's bytes", "UPDATE ModelData SET Data = (SELECT Data FROM ModelData WHERE Name = 'B') "
                              "WHERE Name = 'A'"},
        {"deletes A", "DELETE FROM ModelData WHERE Name = 'A'"},
        {"adds C", "INSERT INTO ModelData SELECT 'kc', ModelID, DataType, 'C', Period, Layer, Species, Data "
                   "FROM ModelData WHERE Name = 'B'"},
    };
    const QStringList expected[] = {
        {"A: b", "C: none", "new|A", "new|C", "A: a", "C: c"},
        {"A: none", "C: none", "new|A", "new|C", "A: a", "C: c"},
        {"A: a", "C: b", "new|A", "kc|C", "A: a", "C: c"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(writers[i].name);
        const QStringList alone = afterSecondWriter(writers[i], false);
        EXPECT_EQ(alone, expected[i]);
        EXPECT_EQ(afterSecondWriter(writers[i], true), alone);
    }
}

// Texts of several statements are not taken for the savepoint or deletion they begin with.
TEST(StoredRowKeys, StatementsAfterASavepointOrDeletionInOneTextAreNoticed)
{
    for (const char* text : {"SAVEPOINT t; INSERT INTO ModelData VALUES('kb', 'm1', 'ByteArray', 'B', -1, 0, -1, NULL); "
                             "RELEASE t;",
                             "DELETE FROM ModelData WHERE Name = 'none'; INSERT INTO ModelData VALUES('kb', 'm1', "
                             "'ByteArray', 'B', -1, 0, -1, NULL)"}) {
        SCOPED_TRACE(text);
        ModelTestProject project;
        ZDatabase::Batch batch(project.projectPath);
        ASSERT_TRUE(ModelDataStore::writeByteArray("m1", kKeyedTable, "A", 0, -1, -1, "a"));
        ASSERT_TRUE(ZDatabase(project.projectPath).execute(text));
        ASSERT_TRUE(ModelDataStore::writeByteArray("m1", kKeyedTable, "B", 0, -1, -1, "b"));
        ASSERT_TRUE(batch.commit());
        EXPECT_EQ(ZDatabase(project.projectPath).selectString("SELECT group_concat(ModelDataID) FROM ModelData "
                                                              "WHERE Name = 'B'"),
                  "kb");
    }
}

namespace {

// The rows a deletion meets: names in both letter cases, another period, layer and model, a
// chunk name that begins with the single row's.
const char* const kDeletionRows[] = {
    "('k1', 'm1', 'ByteArray', 'WEL_CELLS', 1, -1, -1, NULL)",
    "('k2', 'm1', 'ByteArray', 'wel_cells', 1, -1, -1, NULL)",
    "('k3', 'm1', 'ByteArray', 'WEL_CELLS', 2, -1, -1, NULL)",
    "('k4', 'm1', 'ByteArray', 'WEL_CELLSBIN_0', 1, -1, -1, NULL)",
    "('k5', 'm2', 'ByteArray', 'WEL_CELLS', 1, -1, -1, NULL)",
    "('k6', 'm1', 'ByteArray', 'WEL_CELLS', 1, 0, -1, NULL)",
};

struct DeletionCase
{
    const char* name;
    const char* condition;
    ModelDataStore::RowMatch matches;
    const char* extraRow;  // a row the kept keys cannot speak for, or none
    const char* left;      // the keys left
    bool statementInBatch;
};

// After one deletion, inside a batch whose keys are kept (a write read them) or on a plain
// connection: the keys left, and whether a DELETE statement ran.
std::pair<std::string, bool> keysAfterDeletion(const DeletionCase& deletion, bool batched)
{
    ModelTestProject project;
    ZDatabase db(project.projectPath);
    for (const char* row : kDeletionRows)
        EXPECT_TRUE(db.execute(QStringLiteral("INSERT INTO ModelData VALUES") + row));
    if (deletion.extraRow) {
        EXPECT_TRUE(db.execute(QStringLiteral("INSERT INTO ModelData VALUES") + deletion.extraRow));
    }
    std::unique_ptr<ZDatabase::Batch> batch;
    std::unique_ptr<ZDatabase::ReadScope> connection;
    if (batched)
        batch = std::make_unique<ZDatabase::Batch>(project.projectPath);
    else
        connection = std::make_unique<ZDatabase::ReadScope>(project.projectPath);
    EXPECT_TRUE(ModelDataStore::writeByteArray("m1", kKeyedTable, "KEPT", -1, -1, -1, "k"));
    const quint64 before = ZDatabase::rowDeletionCount();
    EXPECT_TRUE(ModelDataStore::deleteRowsWhere("m1", kKeyedTable, deletion.condition, {}, deletion.matches));
    const bool ran = ZDatabase::rowDeletionCount() != before;
    if (batch) {
        EXPECT_TRUE(batch->commit());
    }
    return {ZDatabase(project.projectPath)
                .selectString("SELECT group_concat(ModelDataID) FROM (SELECT ModelDataID FROM ModelData WHERE "
                              "ModelDataID LIKE 'k_' ORDER BY ModelDataID)")
                .toStdString(),
            ran};
}

}  // namespace

// A deletion answered from the kept keys takes the rows the file's condition takes; when none
// is there it runs no statement, and a row the keys do not speak for leaves it to the file.
TEST(StoredRowKeys, DeletionsByKeptKeysTakeTheRowsTheConditionTakes)
{
    const auto singleRow = [](const QString& name, int layer, int period, int species) {
        return period == 1 && layer == -1 && species == -1 && ModelDataStore::upperAsSqlite(name) == "WEL_CELLS";
    };
    const char* const singleRowCondition =
        "ModelID = 'm1' AND upper(Name) = 'WEL_CELLS' AND Period = 1 AND Layer = -1 AND Species = -1";
    const DeletionCase cases[] = {
        {"the single row in either case", singleRowCondition, singleRow, nullptr, "k3,k4,k5,k6", true},
        {"the chunks", "ModelID = 'm1' AND substr(upper(Name), 1, 13) = 'WEL_CELLSBIN_'",
         [](const QString& name, int, int, int) { return ModelDataStore::upperAsSqlite(name).startsWith("WEL_CELLSBIN_"); },
         nullptr, "k1,k2,k3,k5,k6", true},
        {"a literal name, every period", "ModelID = 'm1' AND DataType = 'ByteArray' AND Name = 'WEL_CELLS'",
         [](const QString& name, int, int, int) { return name == "WEL_CELLS"; }, nullptr, "k2,k4,k5", true},
        {"no row", "ModelID = 'm1' AND Name = 'RIV_CELLS'",
         [](const QString& name, int, int, int) { return name == "RIV_CELLS"; }, nullptr, "k1,k2,k3,k4,k5,k6", false},
        {"a row of another data type", singleRowCondition, singleRow,
         "('k7', 'm1', 'Text', 'WEL_CELLS', 1, -1, -1, NULL)", "k3,k4,k5,k6", true},
        {"two rows of one place", singleRowCondition, singleRow,
         "('k8', 'm1', 'ByteArray', 'WEL_CELLS', 1, -1, -1, NULL)", "k3,k4,k5,k6", true},
        {"a name that is not text", "ModelID = 'm1' AND Period = 3",
         [](const QString&, int, int period, int) { return period == 3; },
         "('k9', 'm1', 'ByteArray', X'41', 3, -1, -1, NULL)", "k1,k2,k3,k4,k5,k6", true},
    };
    for (const DeletionCase& deletion : cases) {
        SCOPED_TRACE(deletion.name);
        const auto [alone, ranAlone] = keysAfterDeletion(deletion, false);
        const auto [batched, ranBatched] = keysAfterDeletion(deletion, true);
        EXPECT_EQ(alone, deletion.left);
        EXPECT_TRUE(ranAlone);
        EXPECT_EQ(batched, alone);
        EXPECT_EQ(ranBatched, deletion.statementInBatch);
    }
}

namespace {

// The rows a count meets (key, model, type, name, period, layer, species): names in both letter
// cases and with "_" and "%", a name beginning with another, other layers, periods, species and
// models, a row of another data type.
const char* const kCountedRows[] = {
    "('c1', 'm1', 'ByteArray', 'HK', 1, 0, -1, NULL)",
    "('c2', 'm1', 'ByteArray', 'hk', 2, 0, -1, NULL)",
    "('c3', 'm1', 'ByteArray', 'HK', 1, 1, -1, NULL)",
    "('c4', 'm1', 'ByteArray', 'HKV', 1, 0, 2, NULL)",
    "('c5', 'm1', 'ByteArray', 'A_B%', 1, 0, -1, NULL)",
    "('c6', 'm2', 'ByteArray', 'SS', 1, 0, -1, NULL)",
};
// A row the kept keys do not speak for: with it every count asks the file.
const char* const kUnkeptRow = "('c7', 'm1', 'Text', 'SY', 1, 0, -1, NULL)";

struct CountCase
{
    const char* name;
    int layer;
    int period;
    int species;
    ModelDataStore::NameMatch match;
};

// Each case looked up on a plain connection or inside a batch whose keys are kept (a write read
// them), then again after a deletion of the rows whose upper-case names are `deleted`.
template <typename Answer, typename LookUp>
std::vector<Answer> lookedUp(const std::vector<CountCase>& cases, bool batched, bool withUnkeptRow,
                             const QStringList& deleted, const LookUp& lookUp)
{
    ModelTestProject project;
    ZDatabase db(project.projectPath);
    for (const char* row : kCountedRows)
        EXPECT_TRUE(db.execute(QStringLiteral("INSERT INTO ModelData VALUES") + row));
    if (withUnkeptRow) {
        EXPECT_TRUE(db.execute(QStringLiteral("INSERT INTO ModelData VALUES") + kUnkeptRow));
    }
    std::unique_ptr<ZDatabase::Batch> batch;
    if (batched)
        batch = std::make_unique<ZDatabase::Batch>(project.projectPath);
    EXPECT_TRUE(ModelDataStore::writeByteArray("m1", kKeyedTable, "KEPT", -1, -1, -1, "k"));
    std::vector<Answer> answers;
    const auto lookAll = [&] {
        for (const CountCase& c : cases)
            answers.push_back(lookUp(c));
    };
    lookAll();
    const QString names = QStringLiteral("'") + deleted.join(QStringLiteral("', '")) + QStringLiteral("'");
    EXPECT_TRUE(ModelDataStore::deleteRowsWhere("m1", kKeyedTable, QStringLiteral("ModelID = 'm1' AND upper(Name) IN (%1)").arg(names),
                                                {}, [&](const QString& name, int, int, int) {
                                                    return deleted.contains(ModelDataStore::upperAsSqlite(name));
                                                }));
    lookAll();
    return answers;
}

std::vector<int> countsOf(const std::vector<CountCase>& cases, bool batched, bool withUnkeptRow)
{
    return lookedUp<int>(cases, batched, withUnkeptRow, {"HK"}, [](const CountCase& c) {
        return ModelDataStore::countModelData("m1", c.name, c.layer, c.period, c.species, c.match);
    });
}

}  // namespace

// A count answered inside the batch is the file's count, with or without a row the kept keys do
// not speak for (another data type), before and after a deletion the batch made.
TEST(StoredRowKeys, CountsInsideABatchAreTheFileCounts)
{
    using ModelDataStore::NameMatch;
    const std::vector<CountCase> cases = {
        {"HK", -1, -1, -1, NameMatch::Whole},     {"hk", 1, -1, -1, NameMatch::Whole},
        {"HK", -1, 1, -1, NameMatch::Whole},      {"HK", -1, -1, 2, NameMatch::Whole},
        {"HK", -1, -1, -1, NameMatch::Prefix},    {"HKV", 0, 1, 2, NameMatch::Whole},
        {"A_B%", -1, -1, -1, NameMatch::Whole},   {"AXB", -1, -1, -1, NameMatch::Prefix},
        {"A_", -1, -1, -1, NameMatch::Prefix},    {"SS", -1, -1, -1, NameMatch::Whole},
        {"SY", -1, -1, -1, NameMatch::Whole},     {"RIV_CELLS", -1, -1, -1, NameMatch::Whole},
        {"KEPT", -1, -1, -1, NameMatch::Whole},   {"", -1, -1, -1, NameMatch::Prefix},
        {"HK", -1, 2, -1, NameMatch::Whole},
    };
    const std::vector<int> alone = countsOf(cases, false, false);
    const std::vector<int> expectedBefore = {3, 1, 2, 0, 4, 1, 1, 0, 1, 0, 0, 0, 1, 6, 1};
    const std::vector<int> expectedAfter = {0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 3, 0};
    std::vector<int> expected = expectedBefore;
    expected.insert(expected.end(), expectedAfter.begin(), expectedAfter.end());
    EXPECT_EQ(alone, expected);
    EXPECT_EQ(countsOf(cases, true, false), alone);
    EXPECT_EQ(countsOf(cases, false, true), alone);
    EXPECT_EQ(countsOf(cases, true, true), alone);
}

namespace {

// Whether each case's rows are there (modelDataExistsById), on a plain connection or inside a
// batch whose keys are kept, then again after the file's HK rows and the batch's own row went.
std::vector<bool> existenceOf(const std::vector<CountCase>& cases, bool batched, bool withUnkeptRow)
{
    return lookedUp<bool>(cases, batched, withUnkeptRow, {"HK", "KEPT"}, [](const CountCase& c) {
        return ModelDataStore::modelDataExistsById("m1", c.name, c.layer, c.period, c.species, c.match);
    });
}

}  // namespace

// A row inside a batch is there when the file holds it: found by its kept key (a row the file
// held, one the batch wrote), by the file where the key is another letter case or an index is
// any, and no longer once a deletion took it.
TEST(StoredRowKeys, RowsFoundInsideABatchAreTheFileRows)
{
    using ModelDataStore::NameMatch;
    const std::vector<CountCase> cases = {
        {"HK", 0, 1, -1, NameMatch::Whole},       {"hk", 0, 1, -1, NameMatch::Whole},
        {"HK", 0, 2, -1, NameMatch::Whole},       {"HK", 0, -1, -1, NameMatch::Whole},
        {"HK", 0, 1, 2, NameMatch::Whole},        {"HKV", 0, 1, 2, NameMatch::Whole},
        {"HK", 0, 1, -1, NameMatch::Prefix},      {"A_B%", 0, 1, -1, NameMatch::Whole},
        {"AXB%", 0, 1, -1, NameMatch::Whole},     {"SS", 0, 1, -1, NameMatch::Whole},
        {"SY", 0, 1, -1, NameMatch::Whole},       {"KEPT", -1, -1, -1, NameMatch::Whole},
        {"KEPT", 0, -1, -1, NameMatch::Whole},    {"KE", -1, -1, -1, NameMatch::Prefix},
    };
    const std::vector<bool> before = {true, true, true, true, false, true, true, true,
                                      false, false, false, true, false, true};
    const std::vector<bool> after = {false, false, false, false, false, true, true, true,
                                     false, false, false, false, false, false};
    std::vector<bool> expected = before;
    expected.insert(expected.end(), after.begin(), after.end());
    const std::vector<bool> alone = existenceOf(cases, false, false);
    EXPECT_EQ(alone, expected);
    EXPECT_EQ(existenceOf(cases, true, false), alone);
    EXPECT_EQ(existenceOf(cases, false, true), alone);
    EXPECT_EQ(existenceOf(cases, true, true), alone);
}
