#include "core/sqlite/CppSQLite3DB.h"
#include "core/storage/StoredBlob.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZDatabaseHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <QSet>

#include <functional>

#include <unistd.h>

namespace {

class RecordingHost : public ZDatabaseHost
{
public:
    bool closeDatabaseAfterAccess() const override { return closeAfterAccess; }
    void reportError(const QString& text) override { errors.append(text); }
    void beginWait() override { ++waitDepth; }
    void endWait() override { --waitDepth; }

    bool closeAfterAccess = true;
    QStringList errors;
    int waitDepth = 0;
};

class ZDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ZDatabase::setHost(&m_host);
    }
    void TearDown() override { ZDatabase::setHost(nullptr); }

    QString pathOf(const QString& name) const { return m_dir.filePath(name); }

    // Raw access beside the class under test.
    static QList<QStringList> rawRows(const QString& path, const char* sql, int columns)
    {
        CppSQLite3DB db;
        db.open(path.toUtf8().constData());
        QList<QStringList> rows;
        for (CppSQLite3Query q = db.query(sql); !q.atEnd(); q.next()) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row.append(QString::fromUtf8(q.text(c, "")));
            rows.append(row);
        }
        return rows;
    }

    QTemporaryDir m_dir;
    RecordingHost m_host;
};

TEST_F(ZDatabaseTest, NewFileHoldsExactlyTheThreeStandardTables)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    { ZDatabase db(path); }
    { ZDatabase again(path); }
    const QList<QStringList> tables =
        rawRows(path, "select name, sql from sqlite_master where type='table' order by name", 2);
    ASSERT_EQ(tables.size(), 3);
    EXPECT_EQ(tables[0][1], "CREATE TABLE ModelData(ModelDataID varchar(100) primary key, "
                            "ModelID varchar(100), DataType varchar(30) default 'ByteArray', "
                            "Name varchar(100), Period int Default -1, Layer int Default -1, "
                            "Species int Default -1, Data BLOB)");
    EXPECT_EQ(tables[1][1],
              "CREATE TABLE Objects(GuidKey varchar(100) primary key, DataType TEXT, Data BLOB)");
    EXPECT_EQ(tables[2][1], "CREATE TABLE VersionControl(GuidKey varchar(100) primary key, Data TEXT)");
    EXPECT_TRUE(m_host.errors.isEmpty());
}

// A file holding some of the standard tables gets the missing ones and keeps its own rows.
TEST_F(ZDatabaseTest, MissingStandardTablesAreAddedBesideTheStoredOnes)
{
    const QString path = pathOf(QStringLiteral("older.gvproj"));
    {
        CppSQLite3DB raw;
        raw.open(path.toUtf8().constData());
        raw.exec("CREATE TABLE Objects(GuidKey varchar(100) primary key, DataType TEXT, Data BLOB);");
        raw.exec("INSERT INTO Objects VALUES('kept', 'T', 'x');");
        raw.exec("CREATE TABLE objectsCopy(GuidKey TEXT);");
    }
    { ZDatabase db(path); }
    EXPECT_EQ(rawRows(path, "select name from sqlite_master where type='table' order by name", 1),
              (QList<QStringList>{{"ModelData"}, {"Objects"}, {"VersionControl"}, {"objectsCopy"}}));
    EXPECT_EQ(rawRows(path, "select GuidKey, Data from Objects", 2), (QList<QStringList>{{"kept", "x"}}));
    EXPECT_TRUE(m_host.errors.isEmpty());
}

TEST_F(ZDatabaseTest, ObjectDocumentsRoundTripCompressed)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    ZDatabase db(path);
    const QByteArray first("<ObjectData><Header/></ObjectData>");
    const QByteArray second("<ObjectData><Details/></ObjectData>");
    ASSERT_TRUE(db.replaceObjectData(QStringLiteral("k1"), QStringLiteral("MDT_WEL"), first,
                                     ZDatabase::ObjectsTable));
    ASSERT_TRUE(db.replaceObjectData(QStringLiteral("k1"), QStringLiteral("MDT_WEL"), second,
                                     ZDatabase::ObjectsTable));
    EXPECT_EQ(db.countRows(QString(), ZDatabase::ObjectsTable), 1);
    EXPECT_EQ(db.countRows(QStringLiteral("k1"), ZDatabase::ObjectsTable), 1);

    QByteArray read;
    EXPECT_TRUE(db.readObjectData(read, QStringLiteral("k1"), ZDatabase::ObjectsTable));
    EXPECT_EQ(read, second);
    const QList<QStringList> stored = rawRows(path, "select hex(Data) from Objects", 1);
    // In the stored form, which Qt's reader (that of earlier versions) reads too.
    const QByteArray storedBytes = QByteArray::fromHex(stored[0][0].toLatin1());
    EXPECT_EQ(storedBytes, StoredBlob::compress(second));
    EXPECT_EQ(qUncompress(storedBytes), second);

    QByteArray missing;
    EXPECT_FALSE(db.readObjectData(missing, QStringLiteral("nope"), ZDatabase::ObjectsTable));
    EXPECT_TRUE(missing.isEmpty());

    // Bytes that are not in the compressed framing read as empty.
    ASSERT_TRUE(db.execute(QStringLiteral("insert into Objects values (?, ?, ?)"),
                           {QStringLiteral("raw"), QStringLiteral("X"), QByteArray("plain text")}));
    QByteArray garbage;
    EXPECT_FALSE(db.readObjectData(garbage, QStringLiteral("raw"), ZDatabase::ObjectsTable));
    EXPECT_TRUE(garbage.isEmpty());
    EXPECT_TRUE(m_host.errors.isEmpty());
}

TEST_F(ZDatabaseTest, ModelDataRowsKeepUtf8TextAndColumnOrder)
{
    const QString path = pathOf(QStringLiteral("Projekt Grundwasser ÄÖÜ é.gvproj"));
    ZDatabase db(path);
    const QByteArray array(4000, '\x07');
    const QString name = QStringLiteral("Förderbrunnen Ø 3");
    ASSERT_TRUE(db.replaceModelData(ZDatabase::ModelDataTable, QStringLiteral("model-é"),
                                    QStringLiteral("key-ü"), QStringLiteral("ByteArray"), name,
                                    /*layer*/ 2, /*period*/ 5, /*species*/ -1, array));
    EXPECT_EQ(m_host.waitDepth, 0);
    QByteArray read;
    ASSERT_TRUE(db.readModelData(ZDatabase::ModelDataTable, QStringLiteral("key-ü"), read));
    EXPECT_EQ(read, array);

    const QList<QStringList> rows =
        rawRows(path, "select ModelID, Name, Period, Layer, Species, hex(Name) from ModelData", 6);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].mid(0, 5), (QStringList{"model-é", name, "5", "2", "-1"}));
    EXPECT_EQ(QByteArray::fromHex(rows[0][5].toLatin1()), name.toUtf8());
    EXPECT_EQ(db.selectRows(QStringLiteral("select Name from ModelData where ModelID = ?"), 1,
                            {QStringLiteral("model-é")}),
              QList<QStringList>{QStringList{name}});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ZDatabaseTest, FailedWriteRollsTheTransactionBack)
{
    m_host.closeAfterAccess = false;  // keep the one connection, as a save batch does
    ZDatabase db(pathOf(QStringLiteral("p.gvproj")));
    ASSERT_TRUE(db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Objects "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    EXPECT_FALSE(db.replaceObjectData(QStringLiteral("k"), QStringLiteral("T"), "x",
                                      ZDatabase::ObjectsTable));
    ASSERT_EQ(m_host.errors.size(), 1);
    EXPECT_TRUE(m_host.errors[0].startsWith(QStringLiteral("Error:\n")));
    EXPECT_TRUE(m_host.errors[0].contains(QStringLiteral("refused")));
    // A transaction left open would make this fail ("within a transaction").
    EXPECT_TRUE(db.execute(QStringLiteral("begin transaction; commit transaction;")));
    EXPECT_TRUE(db.isOpen());
}

TEST_F(ZDatabaseTest, ValuesColumnsAndStrings)
{
    ZDatabase db(pathOf(QStringLiteral("p.gvproj")));
    EXPECT_TRUE(db.writeTextValue(ZDatabase::VersionControlTable, QStringLiteral("Magic Number"),
                                  QStringLiteral("7")));
    EXPECT_TRUE(db.writeTextValue(ZDatabase::VersionControlTable, QStringLiteral("Magic Number"),
                                  QStringLiteral("8")));
    QString value = QStringLiteral("before");
    EXPECT_TRUE(db.selectValue(ZDatabase::VersionControlTable, QStringLiteral("Magic Number"),
                               QStringLiteral("Data"), value));
    EXPECT_EQ(value, "8");
    QString untouched = QStringLiteral("kept");
    EXPECT_TRUE(db.selectValue(ZDatabase::VersionControlTable, QStringLiteral("x' or '1'='1"),
                               QStringLiteral("Data"), untouched));
    EXPECT_EQ(untouched, "kept");
    EXPECT_EQ(db.selectColumn(QStringLiteral("GuidKey"), ZDatabase::VersionControlTable),
              QStringList{"Magic Number"});
    EXPECT_EQ(db.selectString(QStringLiteral("select Data from VersionControl where 0")), QString());
    EXPECT_EQ(db.selectString(QStringLiteral("select nothing from nowhere")), QString());
    EXPECT_TRUE(m_host.errors.isEmpty());  // selectString logs, it does not show
}

namespace {

QStringList* g_loggedMessages = nullptr;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_loggedMessages)
        g_loggedMessages->append(message);
}

}  // namespace

// What a project stores is the person's data: reading a column writes none of it to the log.
TEST_F(ZDatabaseTest, AColumnIsReadWithoutLoggingItsValues)
{
    ZDatabase db(pathOf(QStringLiteral("p.gvproj")));
    ASSERT_TRUE(db.writeTextValue(ZDatabase::VersionControlTable, QStringLiteral("a private note"), QStringLiteral("1")));
    QStringList logged;
    g_loggedMessages = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    const QStringList keys = db.selectColumn(QStringLiteral("GuidKey"), ZDatabase::VersionControlTable);
    qInstallMessageHandler(previous);
    g_loggedMessages = nullptr;
    EXPECT_TRUE(keys.contains("a private note"));
    EXPECT_TRUE(logged.filter("a private note").isEmpty()) << logged.join('\n').toStdString();
}

TEST_F(ZDatabaseTest, TableMaintenance)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    ZDatabase db(path);
    EXPECT_TRUE(db.dropTable(QStringLiteral("NeverThere")));
    ASSERT_TRUE(db.createObjectTable(QStringLiteral("tempObjects")));
    ASSERT_TRUE(db.replaceObjectData("new", "T", "fresh", QStringLiteral("tempObjects")));
    ASSERT_TRUE(db.replaceObjectData("old", "T", "stale", ZDatabase::ObjectsTable));
    EXPECT_TRUE(db.renameTable(QStringLiteral("tempObjects"), ZDatabase::ObjectsTable));
    EXPECT_FALSE(db.tableExists(QStringLiteral("tempObjects")));
    QByteArray read;
    EXPECT_TRUE(db.readObjectData(read, "new", ZDatabase::ObjectsTable));
    EXPECT_EQ(db.countRows(QString(), ZDatabase::ObjectsTable), 1);
    EXPECT_FALSE(db.renameTable(QStringLiteral("Missing"), QStringLiteral("Other")));

    // Names are bound when looked up and refused when they would be pasted into a statement.
    EXPECT_TRUE(db.dropTable(QStringLiteral("Objects; DROP TABLE ModelData")));
    EXPECT_TRUE(db.tableExists(ZDatabase::ModelDataTable));
    EXPECT_TRUE(m_host.errors.isEmpty());
    EXPECT_FALSE(db.createObjectTable(QStringLiteral("x(a); DROP TABLE ModelData; --")));
    EXPECT_TRUE(db.tableExists(ZDatabase::ModelDataTable));
    ASSERT_EQ(m_host.errors.size(), 1);
    EXPECT_TRUE(m_host.errors[0].contains(QStringLiteral("Invalid table or column name")));
}

// A name is pasted into a statement only when it is a plain identifier, at its first use and at
// every later one; a line break after it, which a pattern's "$" lets through, is refused too.
TEST_F(ZDatabaseTest, OnlyPlainIdentifiersArePastedIntoStatements)
{
    ZDatabase db(pathOf(QStringLiteral("p.gvproj")));
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {
        {"tempObjects", true}, {"_t9", true}, {"T_2_b", true},
        {"", false}, {"9lives", false}, {"Objects\n", false}, {"a b", false},
        {"a-b", false}, {"\xc3\x84rger", false}, {"x;DROP", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        for (int use = 0; use < 2; ++use) {
            m_host.errors.clear();
            EXPECT_EQ(db.replaceObjectData("k", "T", "x", name), c.plain && use == 1);
            EXPECT_EQ(db.createObjectTable(name), c.plain && use == 0);
            if (!c.plain) {
                ASSERT_EQ(m_host.errors.size(), 2);
                EXPECT_TRUE(m_host.errors[1].contains(QStringLiteral("Invalid table or column name")));
            }
        }
    }
    const QList<QStringList> tables =
        rawRows(pathOf(QStringLiteral("p.gvproj")), "select name from sqlite_master where type='table' order by name", 1);
    EXPECT_EQ(tables, (QList<QStringList>{{"ModelData"}, {"Objects"}, {"T_2_b"}, {"VersionControl"}, {"_t9"},
                                          {"tempObjects"}}));
}

// A row's statement is kept for its table and width: a document's row of three values written
// into the array table is refused as before, after and between the array rows written there.
TEST_F(ZDatabaseTest, RowsOfAnotherWidthAreRefusedWhateverWasStoredBefore)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    ZDatabase db(path);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m_host.errors.clear();
        EXPECT_TRUE(db.replaceModelData(ZDatabase::ModelDataTable, "m", QString::number(round), "ByteArray", "HK",
                                        0, -1, -1, "x"));
        EXPECT_FALSE(db.replaceObjectData("doc", "T", "y", ZDatabase::ModelDataTable));
        ASSERT_EQ(m_host.errors.size(), 1);
        EXPECT_TRUE(m_host.errors[0].contains(QStringLiteral("8 columns but 3 values"))) << m_host.errors[0].toStdString();
    }
    EXPECT_EQ(rawRows(path, "select ModelDataID from ModelData order by ModelDataID", 1),
              (QList<QStringList>{{"0"}, {"1"}}));
}

// The batch's one commit is SQLite's durable one with a rollback journal (the journal synced
// before the file is written, the file before the journal goes), and the project is one file
// again once it is done: the settings an import's crash safety stands on.
TEST_F(ZDatabaseTest, BatchCommitsDurablyAndLeavesOneFile)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    {
        ZDatabase::Batch batch(path);
        ZDatabase db(path);
        ASSERT_TRUE(db.inBatch());
        EXPECT_EQ(db.selectString(QStringLiteral("PRAGMA journal_mode")), "delete");
        EXPECT_EQ(db.selectString(QStringLiteral("PRAGMA synchronous")), "2");  // FULL
        ASSERT_TRUE(db.replaceModelData(ZDatabase::ModelDataTable, "m", "k", "ByteArray", "HK", 0, -1, -1, "x"));
        EXPECT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"p.gvproj"});
    EXPECT_EQ(rawRows(path, "select ModelDataID from ModelData", 1), QList<QStringList>{{"k"}});
}

// A model's rows are looked up through an index on the model, made with a new file's tables and
// by the first batch on a file of an older version, and come in the order they were stored, as a
// pass over the table gave them; a file that cannot take it is read as before, without an error.
TEST_F(ZDatabaseTest, ModelRowsAreIndexedByModelKeepingTheirOrder)
{
    const char* plan = "EXPLAIN QUERY PLAN SELECT ModelDataID FROM ModelData WHERE ModelID = 'm' AND Name = 'AA'";
    const QString fresh = pathOf(QStringLiteral("new.gvproj"));
    { ZDatabase create(fresh); }
    EXPECT_TRUE(rawRows(fresh, plan, 4).value(0).value(3).contains("USING INDEX ModelDataByModel"));

    const QString path = pathOf(QStringLiteral("p.gvproj"));
    {
        CppSQLite3DB older;
        older.open(path.toUtf8().constData());
        older.exec("CREATE TABLE ModelData (ModelDataID varchar(100) primary key, ModelID varchar(100), DataType "
                   "varchar(30) default 'ByteArray', Name varchar(100), Period int Default -1, Layer int Default -1, "
                   "Species int Default -1, Data BLOB);");
        older.exec("INSERT INTO ModelData (ModelDataID, ModelID, Name) VALUES ('k3o', 'other', 'HK'), ('k3', 'm', 'AA'),"
                   " ('k1', 'm', 'ZZ'), ('k1o', 'other', 'HK'), ('k2', 'm', 'AA');");
    }
    EXPECT_FALSE(rawRows(path, plan, 4).value(0).value(3).contains("ModelDataByModel"));
    {
        ZDatabase::Batch batch(path);
        ZDatabase db(path);
        ASSERT_TRUE(db.inBatch());
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_TRUE(m_host.errors.isEmpty());
    EXPECT_TRUE(rawRows(path, plan, 4).value(0).value(3).contains("USING INDEX ModelDataByModel"));
    EXPECT_EQ(ZDatabase(path).selectRows(QStringLiteral("SELECT ModelDataID FROM ModelData WHERE ModelID = ?"), 1,
                                         QVariantList{QStringLiteral("m")}),
              (QList<QStringList>{{"k3"}, {"k1"}, {"k2"}}));

    const QString readOnly = pathOf(QStringLiteral("r.gvproj"));
    QFile::copy(pathOf(QStringLiteral("p.gvproj")), readOnly);
    {
        CppSQLite3DB older;
        older.open(readOnly.toUtf8().constData());
        older.exec("DROP INDEX ModelDataByModel;");
    }
    const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ReadUser;
    ASSERT_TRUE(QFile::setPermissions(readOnly, everyone));
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), everyone | QFile::ExeOwner | QFile::ExeGroup
                                                        | QFile::ExeOther | QFile::ExeUser));
    const auto check = [&] {
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(3);
        RecordingHost host;
        ZDatabase::setHost(&host);
        ZDatabase::Batch batch(readOnly);
        ZDatabase db(readOnly);
        if (!db.inBatch() || !host.errors.isEmpty())
            _exit(4);
        if (db.selectString(QStringLiteral("SELECT count(*) FROM ModelData")) != "5" || !host.errors.isEmpty())
            _exit(5);
        _exit(0);
    };
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
}

// Checked in a child process without privileges, since file permissions do not bind root.
TEST_F(ZDatabaseTest, ReadOnlyFileRefusesWritesWithAnError)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    {
        ZDatabase db(path);
        ASSERT_TRUE(db.createObjectTable(QStringLiteral("tempObjects")));
    }
    const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ReadUser;
    ASSERT_TRUE(QFile::setPermissions(path, everyone));
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), everyone | QFile::ExeOwner | QFile::ExeGroup
                                                        | QFile::ExeOther | QFile::ExeUser));
    {
        // A file marked read-only is not renamed into, whoever runs the program.
        ZDatabase db(path);
        EXPECT_FALSE(db.renameTable(QStringLiteral("tempObjects"), ZDatabase::ObjectsTable));
        EXPECT_TRUE(db.tableExists(QStringLiteral("tempObjects")));
    }
    const auto check = [&] {
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(3);
        RecordingHost host;
        ZDatabase::setHost(&host);
        ZDatabase db(path);
        QByteArray read;
        if (db.renameTable(QStringLiteral("tempObjects"), ZDatabase::ObjectsTable))
            _exit(4);
        if (!db.tableExists(QStringLiteral("tempObjects")) || !host.errors.isEmpty())
            _exit(5);
        if (db.replaceObjectData("k", "T", "x", ZDatabase::ObjectsTable))
            _exit(6);
        if (host.errors.size() != 1 || !host.errors[0].startsWith(QStringLiteral("Error:\n"))
            || !host.errors[0].contains(QStringLiteral("readonly")))
            _exit(7);
        _exit(0);
    };
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
}

TEST_F(ZDatabaseTest, KeepLastRowsKeepsTheNewest)
{
    const QString path = pathOf(QStringLiteral("cache"));
    ZDatabase db(path);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(db.replaceObjectData(QString::number(i), "MapTile", "tile", ZDatabase::ObjectsTable));
    EXPECT_FALSE(db.keepLastRows(ZDatabase::ObjectsTable, 5));
    EXPECT_EQ(db.countRows(QString(), ZDatabase::ObjectsTable), 5);
    EXPECT_EQ(db.selectString(QStringLiteral("PRAGMA auto_vacuum")), "0");

    ASSERT_TRUE(db.replaceObjectData("1", "MapTile", "again", ZDatabase::ObjectsTable));  // newest now
    EXPECT_TRUE(db.keepLastRows(ZDatabase::ObjectsTable, 2));
    const QStringList kept = db.selectColumn(QStringLiteral("GuidKey"), ZDatabase::ObjectsTable);
    EXPECT_EQ(QSet<QString>(kept.begin(), kept.end()), (QSet<QString>{"4", "1"}));
    EXPECT_EQ(db.selectString(QStringLiteral("PRAGMA auto_vacuum")), "1");
    EXPECT_EQ(m_host.waitDepth, 0);
}

TEST_F(ZDatabaseTest, CloseAfterAccessFollowsTheHost)
{
    ZDatabase db(pathOf(QStringLiteral("p.gvproj")));
    EXPECT_FALSE(db.isOpen());
    m_host.closeAfterAccess = false;
    db.countRows(QString(), ZDatabase::ObjectsTable);
    EXPECT_TRUE(db.isOpen());
    m_host.closeAfterAccess = true;
    db.tableExists(ZDatabase::ObjectsTable);
    EXPECT_FALSE(db.isOpen());
}

TEST_F(ZDatabaseTest, BrokenFilesGiveAnErrorNotACrash)
{
    const QString good = pathOf(QStringLiteral("good.gvproj"));
    {
        ZDatabase db(good);
        ASSERT_TRUE(db.replaceObjectData("big", "T", QByteArray::fromHex(QByteArray(200000, 'a')).append(QByteArray(1, 'x')), ZDatabase::ObjectsTable));
        ASSERT_TRUE(db.replaceObjectData("small", "T", "s", ZDatabase::ObjectsTable));
    }
    QByteArray whole;
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        whole = f.readAll();
    }
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"text file", QByteArray("#2DMATRIX\n3 3\n1 2 3\n").repeated(200)},
        {"truncated database", whole.left(whole.size() / 3)},
        {"damaged header", QByteArray(16, 'Z') + whole.mid(16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        m_host.errors.clear();

        ZDatabase db(path);
        QByteArray read;
        const bool bigRead = db.readObjectData(read, "big", ZDatabase::ObjectsTable);
        const bool wrote = db.replaceObjectData("k", "T", "x", ZDatabase::ObjectsTable);
        EXPECT_FALSE(bigRead && wrote);
        EXPECT_FALSE(m_host.errors.isEmpty());
        for (const QString& error : m_host.errors)
            EXPECT_TRUE(error.startsWith(QStringLiteral("Error:\n"))) << error.toStdString();
    }
}

// Writes through any ZDatabase on the batch's file (however its path is spelled) share one
// transaction: invisible to other connections until the commit, gone when the batch ends without
// one. A failed write inside the batch is reported and undoes only itself.
TEST_F(ZDatabaseTest, BatchKeepsItsWritesInOneTransaction)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    const char* const keys = "SELECT GuidKey FROM Objects ORDER BY GuidKey";
    {
        ZDatabase db(path);
        ASSERT_TRUE(db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Objects "
                                              "WHEN NEW.GuidKey = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    }
    {
        ZDatabase::Batch batch(path);
        ASSERT_TRUE(batch.isOpen());
        ZDatabase::Batch second(path);
        EXPECT_FALSE(second.isOpen());
        ZDatabase(path).replaceObjectData("a", "T", "x", ZDatabase::ObjectsTable);
        ZDatabase(m_dir.path() + "/./p.gvproj").replaceObjectData("b", "T", "y", ZDatabase::ObjectsTable);
        EXPECT_FALSE(ZDatabase(path).replaceObjectData("bad", "T", "z", ZDatabase::ObjectsTable));
        ASSERT_EQ(m_host.errors.size(), 1);
        EXPECT_TRUE(m_host.errors[0].contains(QStringLiteral("refused")));
        // After a refused row, rows of another table and of the first again are written whole
        // (the batch's replace is prepared anew for each table and kept through a failure).
        EXPECT_TRUE(ZDatabase(path).replaceModelData(ZDatabase::ModelDataTable, "model", "row", "ByteArray", "HK", 0, -1,
                                                     -1, QByteArray(5000, 'h')));
        EXPECT_TRUE(ZDatabase(path).replaceObjectData("e", "T", "w", ZDatabase::ObjectsTable));
        EXPECT_TRUE(rawRows(path, keys, 1).isEmpty());
        ASSERT_TRUE(batch.isOpen());
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(rawRows(path, keys, 1), (QList<QStringList>{{"a"}, {"b"}, {"e"}}));
    EXPECT_EQ(rawRows(path, "SELECT ModelID, Name, Layer FROM ModelData", 3), (QList<QStringList>{{"model", "HK", "0"}}));
    QByteArray row;
    EXPECT_TRUE(ZDatabase(path).readModelData(ZDatabase::ModelDataTable, "row", row));
    EXPECT_EQ(row, QByteArray(5000, 'h'));
    QByteArray object;
    EXPECT_TRUE(ZDatabase(path).readObjectData(object, "e", ZDatabase::ObjectsTable));
    EXPECT_EQ(object, "w");
    {
        ZDatabase::Batch batch(path);
        ZDatabase(path).replaceObjectData("c", "T", "x", ZDatabase::ObjectsTable);
    }
    EXPECT_EQ(rawRows(path, keys, 1), (QList<QStringList>{{"a"}, {"b"}, {"e"}}));
    // Without a batch every write is committed at once again.
    EXPECT_TRUE(ZDatabase(path).replaceObjectData("d", "T", "x", ZDatabase::ObjectsTable));
    EXPECT_EQ(rawRows(path, keys, 1).size(), 4);
}

// Every path that names the batch's file shares its connection, however it is spelled, and no
// other path does; a batch opened with a relative path goes by the file it named when it began,
// wherever the working folder moves meanwhile.
TEST_F(ZDatabaseTest, BatchSharesItsConnectionWithEveryPathOfItsFileOnly)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("sub")));
    { ZDatabase create(path); }
    {
        ZDatabase::Batch batch(path);
        ASSERT_TRUE(batch.isOpen());
        const QStringList sameFile = {path, m_dir.path() + QStringLiteral("/./p.gvproj"),
                                      m_dir.path() + QStringLiteral("/sub/../p.gvproj"),
                                      QDir::current().relativeFilePath(path)};
        for (const QString& spelling : sameFile)
            EXPECT_TRUE(ZDatabase(spelling).inBatch()) << spelling.toStdString();
        const QStringList otherFiles = {pathOf(QStringLiteral("q.gvproj")), path + QStringLiteral("x"),
                                        pathOf(QStringLiteral("P.gvproj")), pathOf(QStringLiteral("sub/p.gvproj"))};
        for (const QString& other : otherFiles)
            EXPECT_FALSE(ZDatabase(other).inBatch()) << other.toStdString();
    }
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    {
        ZDatabase::Batch batch(QStringLiteral("p.gvproj"));
        ASSERT_TRUE(batch.isOpen());
        EXPECT_TRUE(ZDatabase(QStringLiteral("p.gvproj")).inBatch());
        EXPECT_TRUE(ZDatabase(path).inBatch());
        ASSERT_TRUE(QDir::setCurrent(m_dir.filePath(QStringLiteral("sub"))));
        EXPECT_FALSE(ZDatabase(QStringLiteral("p.gvproj")).inBatch());
        EXPECT_TRUE(ZDatabase(QStringLiteral("../p.gvproj")).inBatch());
        EXPECT_TRUE(ZDatabase(path).inBatch());
    }
    ASSERT_TRUE(QDir::setCurrent(workingFolder));
    EXPECT_TRUE(m_host.errors.isEmpty());
}

// A package's savepoint inside the batch (run as the connection's kept statements): the rows
// after a rolled-back savepoint go, those before it and after a released one stay, a release of
// no savepoint is an error that leaves the batch open, and the batch commits what is left.
TEST_F(ZDatabaseTest, SavepointsInsideTheBatchUndoOnlyTheirOwnRows)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    const char* const keys = "SELECT GuidKey FROM Objects ORDER BY GuidKey";
    const auto store = [&](const char* key) { EXPECT_TRUE(ZDatabase(path).replaceObjectData(key, "T", "x", ZDatabase::ObjectsTable)); };
    {
        ZDatabase::Batch batch(path);
        ASSERT_TRUE(batch.isOpen());
        store("a");
        for (int round = 0; round < 3; ++round) {
            EXPECT_TRUE(ZDatabase(path).execute(QStringLiteral("SAVEPOINT gv_rows;")));
            store("undone");
            EXPECT_TRUE(ZDatabase(path).execute(QStringLiteral("ROLLBACK TO SAVEPOINT gv_rows;")));
            EXPECT_TRUE(ZDatabase(path).execute(QStringLiteral("RELEASE SAVEPOINT gv_rows;")));
        }
        EXPECT_TRUE(ZDatabase(path).execute(QStringLiteral("SAVEPOINT gv_rows;")));
        store("b");
        EXPECT_TRUE(ZDatabase(path).execute(QStringLiteral(" release savepoint gv_rows ")));
        EXPECT_TRUE(m_host.errors.isEmpty());
        EXPECT_FALSE(ZDatabase(path).execute(QStringLiteral("RELEASE SAVEPOINT gv_rows;")));
        EXPECT_EQ(m_host.errors.size(), 1);
        ASSERT_TRUE(batch.isOpen());
        EXPECT_TRUE(rawRows(path, keys, 1).isEmpty());
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(rawRows(path, keys, 1), (QList<QStringList>{{"a"}, {"b"}}));
}

// Inside a read scope every ZDatabase on its file shares one connection that stays open between
// operations, while the host would close it after each; every write is still committed at once
// (other connections see it), a batch begun inside the scope shares the connection, and a
// standard table dropped meanwhile is made again by the next ZDatabase. After the scope the
// connection closes with its operations again.
TEST_F(ZDatabaseTest, ReadScopeKeepsOneConnectionOpenAndCommitsEachWrite)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    const char* const keys = "SELECT GuidKey FROM Objects ORDER BY GuidKey";
    { ZDatabase create(path); }
    {
        ZDatabase::ReadScope scope(path);
        ZDatabase::ReadScope inner(path);
        ZDatabase first(path);
        EXPECT_TRUE(first.isOpen());
        EXPECT_TRUE(first.replaceObjectData("a", "T", "x", ZDatabase::ObjectsTable));
        EXPECT_TRUE(first.isOpen());
        EXPECT_EQ(rawRows(path, keys, 1), (QList<QStringList>{{"a"}}));
        ZDatabase other(m_dir.path() + "/./p.gvproj");
        QByteArray bytes;
        EXPECT_TRUE(other.readObjectData(bytes, "a", ZDatabase::ObjectsTable));
        EXPECT_EQ(bytes, "x");
        {
            ZDatabase::Batch batch(path);
            ASSERT_TRUE(batch.isOpen());
            ZDatabase(path).replaceObjectData("b", "T", "y", ZDatabase::ObjectsTable);
            EXPECT_EQ(rawRows(path, keys, 1).size(), 1);
            EXPECT_TRUE(batch.commit());
        }
        EXPECT_TRUE(first.isOpen());
        EXPECT_TRUE(first.dropTable(ZDatabase::ObjectsTable));
        ZDatabase(path).replaceObjectData("c", "T", "z", ZDatabase::ObjectsTable);
        EXPECT_EQ(rawRows(path, keys, 1), (QList<QStringList>{{"c"}}));
        EXPECT_TRUE(m_host.errors.isEmpty());
    }
    ZDatabase after(path);
    EXPECT_FALSE(after.isOpen());
    EXPECT_TRUE(after.replaceObjectData("d", "T", "x", ZDatabase::ObjectsTable));
    EXPECT_FALSE(after.isOpen());
}

// The stored rows' reads on a kept connection: a visit nested in a visit of the same query (a
// row's use that reads the rows again) leaves the outer one going over its own rows, and after
// the scope the file, made again by another connection, reads as it now is in the next scope.
TEST_F(ZDatabaseTest, StoredRowVisitsNestAndReadTheFileAfreshAfterTheScope)
{
    const QString path = pathOf(QStringLiteral("p.gvproj"));
    const QString sql = QStringLiteral("SELECT Name, Data FROM ModelData WHERE ModelID = ? ORDER BY Name");
    auto store = [&](const QStringList& names) {
        for (const QString& name : names)
            ASSERT_TRUE(ZDatabase(path).replaceModelData(ZDatabase::ModelDataTable, "m", name, "ByteArray", name, -1,
                                                         -1, -1, name.toUtf8()));
    };
    auto visit = [&](const std::function<void(const QString&)>& use) {
        return ZDatabase(path).visitStoredRows(sql, {QStringLiteral("m")}, 1,
                                               [&](const QStringList& texts, const unsigned char*, int) { use(texts[0]); });
    };
    const QList<QStringList> rounds = {{"a", "b", "c"}, {"x", "y"}};
    for (const QStringList& names : rounds) {
        ASSERT_TRUE(!QFile::exists(path) || QFile::remove(path));
        store(names);
        const ZDatabase::ReadScope scope(path);
        ASSERT_TRUE(ZDatabase(path).isOpen());
        QStringList outer, inner;
        EXPECT_TRUE(visit([&](const QString& name) {
            outer << name;
            EXPECT_TRUE(visit([&](const QString& again) { inner << again; }));
        }));
        EXPECT_EQ(outer, names);
        QStringList expectedInner;
        for (int i = 0; i < names.size(); ++i)
            expectedInner << names;
        EXPECT_EQ(inner, expectedInner);
    }
    EXPECT_FALSE(ZDatabase(path).isOpen());
    EXPECT_TRUE(m_host.errors.isEmpty());
}

}  // namespace
