/*
 * Exercises the tile cache, a database file whose rows are keyed by service id and quad key, and
 * the tab-separated text file that lists base maps. The fixture installs a database host that
 * collects error texts, and teardown fails the test if one was reported. Cache tests store tiles
 * through the cache and look at the result through its readers and through direct SQL. List tests
 * write exact bytes, line ends included, and compare the parsed entries, or write entries and
 * compare the bytes.
 */
#include "core/maps/BaseMapListFile.h"
#include "core/storage/ZDatabaseHost.h"
#include "core/maps/ZTileCache.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps error messages instead of showing them, so that a test can run unattended and still fail
// on them.
class QuietHost : public ZDatabaseHost
{
public:
    void reportError(const QString& text) override { errors.append(text); }
    QStringList errors;
};

class TileCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ZDatabase::setHost(&m_host);
    }
    void TearDown() override
    {
        // The host is a member of the fixture, so the global pointer is cleared before it is
        // destroyed.
        ZDatabase::setHost(nullptr);
        EXPECT_TRUE(m_host.errors.isEmpty()) << m_host.errors.join('\n').toStdString();
    }
    QString cachePath() const { return m_dir.filePath(ZTileCache::fileName()); }

    QTemporaryDir m_dir;
    QuietHost m_host;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as failure too. Without text mode the line ends reach the file
    // unchanged.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TEST(TileCacheKeys, QuadKeysAndFileName)
{
    struct Case {
        int x, y, zoom;
        const char* key;
    };
    // Each digit is the x bit plus twice the y bit, highest bit first. For x = 3 (011) and y = 5
    // (101) this gives 2, 1, 3. The zoom level sets the number of digits, so level 0 has an empty
    // key and leading zeros are kept.
    const Case cases[] = {{3, 5, 3, "213"}, {1, 0, 1, "1"}, {0, 0, 0, ""},
                          {0, 0, 2, "00"},  {0, 1, 1, "2"}, {1023, 0, 10, "1111111111"}};
    for (const Case& c : cases)
        EXPECT_EQ(ZTileCache::quadKey(c.x, c.y, c.zoom), QLatin1String(c.key));
    EXPECT_EQ(ZTileCache::tileKey(QStringLiteral("osm"), 3, 5, 3), "osm_213");
    EXPECT_EQ(ZTileCache::fileName(), "Gravale_11.0.4_Cache");
}

TEST_F(TileCacheTest, NewCacheHasMapsTableAndMagicRow)
{
    ZTileCache cache(cachePath());
    ZDatabase& db = cache.database();
    for (const QString& table : {ZDatabase::VersionControlTable, ZDatabase::ObjectsTable,
                                 ZDatabase::ModelDataTable, ZTileCache::MapsTable})
        EXPECT_TRUE(db.tableExists(table)) << table.toStdString();
    QString magic;
    EXPECT_TRUE(db.selectValue(ZDatabase::VersionControlTable, QStringLiteral("Magic Number"),
                               QStringLiteral("Data"), magic));
    EXPECT_EQ(magic, "-1330642686");
}

TEST_F(TileCacheTest, TilesSurviveReopenButNotAForeignMagicNumber)
{
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300, 'p');
    {
        // The inner block closes the database, so the next cache really reads from the file.
        ZTileCache cache(cachePath());
        ASSERT_TRUE(cache.storeTile(QStringLiteral("osm"), 3, 5, 3, png));
    }
    {
        ZTileCache reopened(cachePath());
        QByteArray read;
        EXPECT_TRUE(reopened.readTile(QStringLiteral("osm"), 3, 5, 3, read));
        EXPECT_EQ(read, png);
        EXPECT_EQ(reopened.database().selectString(
                      QStringLiteral("select DataType from Maps where GuidKey = 'osm_213'")),
                  "MapTile");
        // With its row gone the file is no longer recognised. Opening it again drops the stored
        // tiles and writes the row anew, which the count of 1 confirms.
        ASSERT_TRUE(reopened.database().execute(
            QStringLiteral("delete from VersionControl where GuidKey = 'Magic Number'")));
    }
    ZTileCache withoutMagic(cachePath());
    QByteArray read;
    EXPECT_FALSE(withoutMagic.readTile(QStringLiteral("osm"), 3, 5, 3, read));
    EXPECT_EQ(withoutMagic.database().countRows(QStringLiteral("Magic Number"),
                                                ZDatabase::VersionControlTable),
              1);
}

TEST_F(TileCacheTest, DeletingOneServiceLeavesLookAlikeIds)
{
    ZTileCache cache(cachePath());
    // In an SQL LIKE pattern "_" matches any character and letters match in either case, so a
    // careless pattern for "a_b" would also take "aXb", "A_B" and "a%b".
    const QStringList ids{QStringLiteral("a_b"), QStringLiteral("aXb"), QStringLiteral("A_B"),
                          QStringLiteral("a_b2"), QStringLiteral("a%b")};
    for (const QString& id : ids) {
        // At zoom 0 the quad key is empty and the stored key ends with the underscore, "a_b_"; the
        // next tile gets "a_b_03". Deleting has to cover both forms.
        ASSERT_TRUE(cache.storeTile(id, 0, 0, 0, "t"));
        ASSERT_TRUE(cache.storeTile(id, 1, 1, 2, "t"));
    }
    ASSERT_TRUE(cache.deleteServiceTiles(QStringLiteral("a_b")));
    QByteArray read;
    EXPECT_FALSE(cache.readTile(QStringLiteral("a_b"), 0, 0, 0, read));
    EXPECT_FALSE(cache.readTile(QStringLiteral("a_b"), 1, 1, 2, read));
    for (const QString& other : ids.mid(1))
        EXPECT_TRUE(cache.readTile(other, 1, 1, 2, read)) << other.toStdString();
    // Five ids with two tiles each make 10 rows, less the 2 deleted.
    EXPECT_EQ(cache.database().countRows(QString(), ZTileCache::MapsTable), 8);
}

TEST_F(TileCacheTest, DeletingAServiceSparesIdsThatExtendItAndAnEmptyIdDeletesNothing)
{
    // Ids are base64 texts in which "_" stands for "/": "a" and "a_b" are two services.
    ZTileCache cache(cachePath());
    // The keys become "a_213", "a_b_213" and "a_0_213". All begin with "a_", and the last even
    // goes on with a valid quad digit, so the whole rest of a key must be checked to tell the
    // services apart.
    for (const QString& id : {QStringLiteral("a"), QStringLiteral("a_b"), QStringLiteral("a_0")})
        ASSERT_TRUE(cache.storeTile(id, 3, 5, 3, "t"));
    // Refused with false, so a service without an id cannot empty the table.
    EXPECT_FALSE(cache.deleteServiceTiles(QString()));
    EXPECT_EQ(cache.database().countRows(QString(), ZTileCache::MapsTable), 3);
    ASSERT_TRUE(cache.deleteServiceTiles(QStringLiteral("a")));
    QByteArray read;
    EXPECT_FALSE(cache.readTile(QStringLiteral("a"), 3, 5, 3, read));
    EXPECT_TRUE(cache.readTile(QStringLiteral("a_b"), 3, 5, 3, read));
    EXPECT_TRUE(cache.readTile(QStringLiteral("a_0"), 3, 5, 3, read));
}

TEST_F(TileCacheTest, TrimKeepsTheNewestTilesOnlyWhenOnline)
{
    ZTileCache cache(cachePath());
    // One recursive statement fills the table, far quicker than 10005 calls. The rows are inserted
    // in counting order, so a low rowid means an old tile.
    ASSERT_TRUE(cache.database().execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10005) "
        "INSERT INTO Maps SELECT 'osm_' || i, 'MapTile', x'00' FROM n")));
    // Offline nothing is removed, even above the limit.
    EXPECT_FALSE(cache.trim(false));
    EXPECT_EQ(cache.database().countRows(QString(), ZTileCache::MapsTable), 10005);
    EXPECT_TRUE(cache.trim(true));
    EXPECT_EQ(cache.database().countRows(QString(), ZTileCache::MapsTable), 10000);
    // 10005 - 10000 = 5, so rows 1 to 5 went and the newest were kept.
    EXPECT_EQ(cache.database().selectString(QStringLiteral("select min(rowid) from Maps")), "6");
}

TEST_F(TileCacheTest, BaseMapListLines)
{
    const QString path = m_dir.filePath(QStringLiteral("basemaps.txt"));
    // The second line starts with a blank, so it is no comment, but it has too few fields. "Seven"
    // stops before the id and is skipped as well. Eight fields are enough; the ninth, the comment,
    // is optional.
    ASSERT_TRUE(writeFile(
        path, "# services\r\n"
              " # not a comment\tbut too short\r\n"
              "2\tSeven\turl\t0\t18\t200\t100\r\n"
              "2\tEight\thttps://a/[z]/[x]/[y].png\t1\t17\t201\t80\tid8\r\n"
              "0\tFirst\tu1\tx\t18\t200\t100\tdup\tfirst\r\n"
              "1\tSecond\tu2\t3\t18\t200\t100\tdup\tsecond\n"
              "2\tDialog\tu3\t0\t19\t202\t90\tid9\tfrom the dialog\t\r\n"));
    const QMap<QString, OSMData> services = readBaseMapList(path);
    // The map sorts by id, so the order in the file is lost.
    ASSERT_EQ(services.keys(), (QStringList{"dup", "id8", "id9"}));
    const OSMData& eight = services["id8"];
    EXPECT_EQ(eight.name, "Eight");
    EXPECT_EQ(eight.serverURL, "https://a/[z]/[x]/[y].png");
    EXPECT_EQ(eight.checkState, 2);
    EXPECT_EQ(eight.minZoomLevel, 1);
    EXPECT_EQ(eight.maxZoomLevel, 17);
    EXPECT_EQ(eight.layer, 201);
    EXPECT_EQ(eight.opacity, 80);
    EXPECT_EQ(eight.comments, QString());
    // Of two lines with the same id the later one wins as a whole, which is why the zoom level is
    // 3.
    EXPECT_EQ(services["dup"].name, "Second");
    EXPECT_EQ(services["dup"].minZoomLevel, 3);
    // The tab at the end of the line does not become part of the comment.
    EXPECT_EQ(services["id9"].comments, "from the dialog");
    EXPECT_TRUE(readBaseMapList(m_dir.filePath(QStringLiteral("missing.txt"))).isEmpty());
}

TEST_F(TileCacheTest, BaseMapListWrittenAsTheDialogDoes)
{
    const QString path = m_dir.filePath(QStringLiteral("basemaps.txt"));
    OSMData service;
    service.name = QStringLiteral("Topo");
    service.serverURL = QStringLiteral("https://t/[z]/[x]/[y].png");
    service.id = QStringLiteral("topo");
    service.comments = QStringLiteral("note");
    ASSERT_TRUE(writeBaseMapList(path, {QStringLiteral("# mine")}, {service}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Fields left untouched are written with their defaults: state 0, zoom 0 to 18, layer 200,
    // opacity 100. The given comment line goes first and unchanged, and each entry ends with a tab
    // before the line end.
    EXPECT_EQ(f.readAll(),
              "# mine\r\n0\tTopo\thttps://t/[z]/[x]/[y].png\t0\t18\t200\t100\ttopo\tnote\t\r\n");
    // Reading back must give an equal entry, so that saving and loading the list loses nothing.
    EXPECT_EQ(readBaseMapList(path).value(QStringLiteral("topo")), service);
}

}  // namespace
