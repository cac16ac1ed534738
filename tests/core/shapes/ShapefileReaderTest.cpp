/*
 * Checks how a shapefile's main file becomes a chain of ShapeRecords and how its dBASE table is
 * read record by record. The tests write small layers into temporary folders, in places rename,
 * patch or cut the files, and then open them with the readers. Expected values are literals or
 * come from rawRecords() and rawPolyPoints(), which decode the bytes without the reader under
 * test. A MainFile frees its chain at the end of its scope, while a table must be closed by hand
 * and has to have a record read before its fields hold values.
 */
#include "ShapefileTestFiles.h"

#include "core/shapes/DbaseTable.h"
#include "core/shapes/OgrErrorScope.h"
#include "core/shapes/ShapeMainFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace shapefiletest;

namespace {

// The chain of a main file as a vector; the test owns it.
struct MainFile {
    ShapeFileHeader* header = nullptr;
    ShapeRecord* first = nullptr;
    std::string error;
    bool read = false;
    // Borrowed pointers into the chain, in file order, so tests can index records; they end with
    // the MainFile.
    std::vector<ShapeRecord*> records;

    // Reading happens in the constructor, so a test has to look at read before it uses the
    // records. When first stays null the loop does not run and the vector is empty.
    explicit MainFile(const QString& path)
    {
        read = readShapeMainFile(QFile::encodeName(path).constData(), &header, &first, &error);
        for (ShapeRecord* r = first; r; r = r->next)
            records.push_back(r);
    }
    // The header is released with free() and the records by their own function, which has to walk
    // the chain. Both pointers have one owner, so a MainFile should be passed by reference.
    ~MainFile()
    {
        std::free(header);
        freeShapeChain(first);
    }
};

// The content length counts 16-bit words, not bytes, and leaves out the 8 bytes of the record
// header.
struct RawRecord {
    int number;
    int contentLength;
};

// Record numbers and content lengths as the file stores them.
std::vector<RawRecord> rawRecords(const QString& path)
{
    const QByteArray bytes = testsupport::readWholeFile(path);
    std::vector<RawRecord> records;
    // Records follow the 100-byte file header. A 2D point has 20 bytes of content, stored as
    // length 10, so the next record starts 8 + 2 * 10 = 28 bytes further on. Number and length are
    // big-endian, unlike the content.
    for (int at = 100; at + 8 <= bytes.size();) {
        const int number = qFromBigEndian<qint32>(bytes.constData() + at);
        const int length = qFromBigEndian<qint32>(bytes.constData() + at + 4);
        records.push_back({number, length});
        at += 8 + 2 * length;
    }
    return records;
}

// x, y pairs of the first record of a poly file, straight from its bytes.
std::vector<double> rawPolyPoints(const QString& path)
{
    const QByteArray bytes = testsupport::readWholeFile(path);
    // 100 bytes of file header and 8 of record header come first. In the content the type takes 4
    // bytes and the box 32, which puts the part count at 36, the point count at 40 and the part
    // starts at 44. With two parts the points begin at 52.
    const char* content = bytes.constData() + 108;
    const int parts = qFromLittleEndian<qint32>(content + 36);
    const int points = qFromLittleEndian<qint32>(content + 40);
    std::vector<double> xy(size_t(2 * points));
    for (int i = 0; i < 2 * points; ++i)
        xy[size_t(i)] = qFromLittleEndian<double>(content + 44 + 4 * parts + 8 * i);
    return xy;
}

// Gives the four bytes in file order whatever the byte order of the machine. QByteArray copies
// them, so the local value may go.
QByteArray littleEndianInt(qint32 value)
{
    const qint32 stored = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&stored), 4);
}

// GoogleTest makes a new fixture for each test, so a test starts with an empty folder that is
// removed afterwards. registerDrivers() runs for each one and so has to bear repeated calls.
class ShapefileReader : public ::testing::Test
{
protected:
    void SetUp() override { registerDrivers(); }
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

const QList<Field> kOneField{{"ID", OFTInteger, 5, 0}};

TEST_F(ShapefileReader, RecordsCarryTheFilesNumbersTypesAndDimensions)
{
    struct Case {
        const char* name;
        OGRwkbGeometryType type;
        QStringList geometries;
        int headerType;
        std::vector<int> recordTypes;
        // Points are numbered through the whole file and Null records use up no number.
        // Multipoints of 1 and 5 points followed by a Null record put the next record's first
        // point at 6.
        std::vector<int> firstPointIds;  // -1 for a Null record
        bool hasM;
    };
    // An empty geometry is stored as type 0 while the file header keeps the layer's type. Lines
    // with Z and with ZM both have type 13, so measures show in the record's data and not in its
    // type.
    const Case cases[] = {
        {"points", wkbPoint, {"POINT (1 2)", "", "POINT (3 4)"}, 1, {1, 0, 1}, {0, -1, 1}, false},
        {"pointz", wkbPoint25D, {"POINT Z (1 2 3)"}, 11, {11}, {0}, false},
        {"linez", wkbLineString25D,
         {"LINESTRING Z (0 0 1,1 1 2,2 0 3)", "MULTILINESTRING Z ((0 0 1,1 0 1),(5 5 2,6 6 3,7 7 4))"},
         13, {13, 13}, {0, 3}, false},
        {"linezm", wkbLineStringZM, {"LINESTRING ZM (0 0 1 10,1 1 2 20)"}, 13, {13}, {0}, true},
        {"multipoints", wkbMultiPoint,
         {"MULTIPOINT (0 0)", "MULTIPOINT (1 1,2 2,3 3,4 4,5 5)", "", "MULTIPOINT (6 6,7 7)"}, 8,
         {8, 8, 0, 8}, {0, 1, -1, 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString(c.name) + ".shp");
        ASSERT_TRUE(write(file, {c.type, kOneField, c.geometries, {}, {}}));
        MainFile main(file);
        ASSERT_TRUE(main.read) << main.error;
        EXPECT_EQ(main.header->fileCode, 9994);
        EXPECT_EQ(main.header->shapeType, c.headerType);
        const std::vector<RawRecord> raw = rawRecords(file);
        // The sizes are asserted first because the loop indexes the records, the raw headers and
        // the expected values with the same i.
        ASSERT_EQ(main.records.size(), c.recordTypes.size());
        ASSERT_EQ(raw.size(), c.recordTypes.size());
        for (size_t i = 0; i < main.records.size(); ++i) {
            const ShapeRecord& r = *main.records[i];
            EXPECT_EQ(r.recordNumber, raw[i].number);
            EXPECT_EQ(r.contentLength, raw[i].contentLength) << "record " << i;
            EXPECT_EQ(r.shapeType, c.recordTypes[i]);
            if (c.firstPointIds[i] < 0) {
                EXPECT_EQ(r.geometry, nullptr);
                continue;
            }
            ASSERT_NE(r.geometry, nullptr);
            // The geometry pointer carries no type of its own, so the record's shape type decides
            // which cast is valid.
            switch (shapeFamily(r.shapeType)) {
            case ShapeFamily::Point:
                EXPECT_EQ(static_cast<ShapePoint*>(r.geometry)->firstPointId, c.firstPointIds[i]);
                break;
            case ShapeFamily::MultiPoint:
                EXPECT_EQ(static_cast<ShapeMultiPoint*>(r.geometry)->firstPointId, c.firstPointIds[i]);
                break;
            default: {
                const auto* poly = static_cast<ShapePoly*>(r.geometry);
                EXPECT_EQ(poly->firstPointId, c.firstPointIds[i]);
                // The arrays are null when the record has no such values, so code has to test the
                // pointer before it reads Z or M.
                EXPECT_EQ(poly->zValues != nullptr, shapeTypeHasZ(r.shapeType));
                EXPECT_EQ(poly->mValues != nullptr, c.hasM);
            }
            }
        }
    }
}

TEST_F(ShapefileReader, ValuesOfPointsLinesAndPolygonsAsStored)
{
    const QString points = path("pointz.shp");
    ASSERT_TRUE(write(points, {wkbPoint25D, kOneField, {"POINT Z (1 2 3)"}, {}, {}}));
    MainFile pointFile(points);
    ASSERT_TRUE(pointFile.read) << pointFile.error;
    const auto* point = static_cast<ShapePoint*>(pointFile.records[0]->geometry);
    EXPECT_EQ(point->x, 1);
    EXPECT_EQ(point->y, 2);
    EXPECT_EQ(point->z, 3);

    const QString line = path("linezm.shp");
    ASSERT_TRUE(write(line, {wkbLineStringZM, kOneField, {"LINESTRING ZM (0 0 1 10,1 1 2 20,4 2 3 30)"}, {}, {}}));
    MainFile lineFile(line);
    ASSERT_TRUE(lineFile.read) << lineFile.error;
    const auto* poly = static_cast<ShapePoly*>(lineFile.records[0]->geometry);
    ASSERT_EQ(poly->numPoints, 3);
    EXPECT_EQ(poly->points[2].x, 4);
    EXPECT_EQ(poly->zValues[1], 2);
    // The measures 10, 20 and 30 give the range 10 to 30 that the record states beside the array.
    EXPECT_EQ(poly->mValues[2], 30);
    EXPECT_EQ(poly->Mmin, 10);
    EXPECT_EQ(poly->Mmax, 30);
    EXPECT_EQ(poly->Xmax, 4);
    EXPECT_EQ(poly->Ymax, 2);

    // A polygon with a hole: two parts in file order, every point where and as the file has it.
    const QString polygon = path("polygonz.shp");
    ASSERT_TRUE(write(polygon, {wkbPolygon25D, kOneField,
                                {"POLYGON Z ((0 0 1,0 10 2,10 10 3,10 0 4,0 0 1),(2 2 5,8 2 6,8 8 7,2 8 8,2 2 5))"},
                                {}, {}}));
    MainFile polygonFile(polygon);
    ASSERT_TRUE(polygonFile.read) << polygonFile.error;
    ASSERT_EQ(polygonFile.records.size(), 1u);
    EXPECT_EQ(polygonFile.records[0]->shapeType, 15);
    const auto* rings = static_cast<ShapePoly*>(polygonFile.records[0]->geometry);
    // The parts hold the index where each ring starts. The outer ring has 5 points with its
    // closing one, so the hole starts at 5.
    ASSERT_EQ(rings->numParts, 2);
    EXPECT_EQ(rings->parts[0], 0);
    EXPECT_EQ(rings->parts[1], 5);
    // Points are compared with the file's bytes and not with the WKT above, so the test holds
    // whatever ring order the writer chose. 10 points make 20 numbers.
    const std::vector<double> raw = rawPolyPoints(polygon);
    ASSERT_EQ(raw.size(), 20u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rings->points[i].x, raw[size_t(2 * i)]) << i;
        EXPECT_EQ(rings->points[i].y, raw[size_t(2 * i + 1)]) << i;
    }
    EXPECT_EQ(rings->mValues, nullptr);
    EXPECT_EQ(rings->Zmin, 1);
    // The Z range spans both rings: 1 comes from the outer ring and 8 from the hole.
    EXPECT_EQ(rings->Zmax, 8);
}

TEST_F(ShapefileReader, CompanionsFoundWhateverTheirCaseAndMissingIndexRebuiltElsewhere)
{
    const QString written = path("wells.shp");
    ASSERT_TRUE(write(written, {wkbPoint, kOneField, {"POINT (1 2)", "POINT (3 4)"}, {{"7"}, {"8"}}, {}}));
    // The main file and its index now differ in the case of both name and ending, so on a
    // case-sensitive file system the index is not found by swapping the ending.
    ASSERT_TRUE(QFile::rename(written, path("Wells.SHP")));
    ASSERT_TRUE(QFile::rename(path("wells.shx"), path("WELLS.shx")));
    const QStringList before = filesIn(folder.path());

    MainFile withIndex(path("Wells.SHP"));
    ASSERT_TRUE(withIndex.read) << withIndex.error;
    EXPECT_EQ(withIndex.records.size(), 2u);

    // Without an index the reader has to locate the records from their own headers and must still
    // give both.
    ASSERT_TRUE(QFile::remove(path("WELLS.shx")));
    MainFile rebuilt(path("Wells.SHP"));
    ASSERT_TRUE(rebuilt.read) << rebuilt.error;
    ASSERT_EQ(rebuilt.records.size(), 2u);
    EXPECT_EQ(static_cast<ShapePoint*>(rebuilt.records[1]->geometry)->x, 3);
    QStringList after = filesIn(folder.path());
    // The index removed above is added back to the list, so the comparison fails if the reader
    // left a file in the folder or took one away.
    after << "WELLS.shx";
    after.sort();
    EXPECT_EQ(after, before);  // nothing written beside the person's files
}

TEST_F(ShapefileReader, DamagedMainFilesAreRefusedWhole)
{
    const QString good = path("good.shp");
    ASSERT_TRUE(write(good, {wkbLineString, kOneField,
                             {"LINESTRING (0 0,1 1,2 0)", "LINESTRING (5 5,6 6)", "LINESTRING (7 7,8 8,9 9)"}, {}, {}}));
    const QByteArray bytes = testsupport::readWholeFile(good);
    const QByteArray index = testsupport::readWholeFile(path("good.shx"));

    QByteArray wrongCode = bytes;
    // The file code is a big-endian number in the first four bytes: 9994 is 0x270A, so changing
    // the last byte to 0x0B gives 9995.
    wrongCode[3] = 0x0B;  // 9995
    QByteArray tooManyPoints = bytes;
    tooManyPoints.replace(108 + 40, 4, littleEndianInt(100000));  // the first record's point count
    QByteArray negativeParts = bytes;
    negativeParts.replace(108 + 36, 4, littleEndianInt(-3));
    // A record header of -1 content words: rebuilding the index of such a file never finished.
    QByteArray negativeLength = bytes;
    negativeLength.replace(100, 8, QByteArray(8, '\xff'));
    QByteArray shortLength = bytes;
    // One word is 2 bytes, less than the 4 that a shape type takes. The explicit size of 4 is
    // needed because the text starts with zero bytes and would otherwise end at the first.
    shortLength.replace(104, 4, QByteArray("\0\0\0\1", 4));

    struct Case {
        const char* name;
        QByteArray main;
        bool withIndex;
    };
    // Some kinds of damage appear with and without an index, since the reader finds records
    // differently in the two cases. The bad content lengths go without one, so that the record
    // headers have to be used.
    const Case cases[] = {
        {"cut inside the last record", bytes.left(bytes.size() - 20), true},
        {"cut inside the last record, no index", bytes.left(bytes.size() - 20), false},
        {"shorter than its header", bytes.left(60), true},
        {"file code 9995", wrongCode, true},
        {"point count beyond the record", tooManyPoints, true},
        {"point count beyond the record, no index", tooManyPoints, false},
        {"negative part count", negativeParts, true},
        {"negative content length, no index", negativeLength, false},
        {"content length without a shape type, no index", shortLength, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir damagedFolder;
        const QString damaged = damagedFolder.filePath("damaged.shp");
        ASSERT_TRUE(testsupport::writeWholeFile(damaged, c.main));
        if (c.withIndex) {
            // The index is that of the undamaged file, so it describes records that the damaged
            // main file no longer holds as stated.
            ASSERT_TRUE(testsupport::writeWholeFile(damagedFolder.filePath("damaged.shx"), index));
        }
        MainFile main(damaged);
        EXPECT_FALSE(main.read);
        // A refused file hands out neither a header nor a partial chain, even when its first
        // records were readable.
        EXPECT_EQ(main.header, nullptr);
        EXPECT_EQ(main.first, nullptr);
        EXPECT_FALSE(main.error.empty());
    }
    MainFile missing(path("none.shp"));
    EXPECT_FALSE(missing.read);
    EXPECT_EQ(missing.error, "the file cannot be opened");
}

TEST_F(ShapefileReader, TableFieldsOffsetsAndRowsPastTheEnd)
{
    const QString file = path("table.shp");
    const QList<Field> fields{{"NAME", OFTString, 20, 0}, {"VALUE", OFTReal, 24, 10}, {"N", OFTInteger, 6, 0}};
    ASSERT_TRUE(write(file, {wkbPoint, fields, {"POINT (0 0)", "POINT (1 1)"}, {{"a", "1.5", "3"}, {"bb", "", "4"}}, {}}));
    std::string error;
    DbaseTable* table = openDbaseTable(QFile::encodeName(path("table.dbf")).constData(), &error);
    ASSERT_NE(table, nullptr) << error;
    EXPECT_EQ(table->version, 3);
    EXPECT_EQ(table->recordCount, 2u);
    // One byte for the deletion mark and the widths 20, 24 and 6 make 51. The mark is also why the
    // first field starts at 1, the second at 21 and the third at 45.
    EXPECT_EQ(table->recordLength, 51);
    ASSERT_EQ(table->fieldCount, 3u);
    EXPECT_STREQ(table->fields[1].name, "VALUE");
    EXPECT_EQ(table->fields[0].offset, 1);
    EXPECT_EQ(table->fields[1].offset, 21);
    EXPECT_EQ(table->fields[2].offset, 45);
    EXPECT_EQ(table->fields[0].type, 'C');
    EXPECT_EQ(table->fields[1].type, 'N');
    EXPECT_EQ(table->fields[1].decimals, 10);

    EXPECT_STREQ(dbaseFieldText(table, 0), "");  // before the first record
    // Record numbers start at 1, so this reads the second row; 0 is refused further down.
    ASSERT_EQ(readDbaseRecord(table, 2), 0);
    EXPECT_STREQ(dbaseFieldText(table, 0), "bb");
    EXPECT_STREQ(dbaseFieldText(table, 1), "");
    const char* buffer = dbaseRecordBuffer(table);
    // The buffer keeps the padding that the field texts drop: the blank deletion mark and "bb",
    // then 42 blanks for the other 18 of NAME and the 24 of the empty VALUE, then N with its 5
    // blanks.
    EXPECT_EQ(QByteArray(buffer, 51), QByteArray(" bb") + QByteArray(42, ' ') + "4" + QByteArray(5, ' '));
    double number = 0;
    // An empty number gives false, which keeps it apart from a stored 0.
    EXPECT_FALSE(dbaseFieldNumber(table, 1, number));
    EXPECT_TRUE(dbaseFieldNumber(table, 2, number));
    EXPECT_EQ(number, 4);
    EXPECT_EQ(readDbaseRecord(table, 3), -1);  // past the end: no error, the buffer stays
    EXPECT_STREQ(dbaseTableError(table), "");
    EXPECT_STREQ(dbaseFieldText(table, 0), "bb");
    EXPECT_EQ(readDbaseRecord(table, 0), -1);
    ASSERT_EQ(readDbaseRecord(table, 1), 0);
    // Compared as a number because the field has ten decimals and its text need not read "1.5".
    EXPECT_EQ(QByteArray(dbaseFieldText(table, 1)).toDouble(), 1.5);
    closeDbaseTable(table);

    // A record marked deleted gives no values and no error; the next one reads.
    ASSERT_TRUE(patchDbfField(path("table.dbf"), 1, 0, 1, "*"));
    table = openDbaseTable(QFile::encodeName(path("table.dbf")).constData(), &error);
    ASSERT_NE(table, nullptr) << error;
    EXPECT_EQ(readDbaseRecord(table, 1), -1);
    EXPECT_STREQ(dbaseTableError(table), "");
    EXPECT_EQ(readDbaseRecord(table, 2), 0);
    closeDbaseTable(table);

    // A table cut inside its last record: that record reads as an error, the one before it not.
    ASSERT_TRUE(patchDbfField(path("table.dbf"), 1, 0, 1, " "));
    const QByteArray bytes = testsupport::readWholeFile(path("table.dbf"));
    // 20 bytes are fewer than the 51 of a record, so the cut falls inside the second one and
    // leaves the first complete.
    ASSERT_TRUE(testsupport::writeWholeFile(path("table.dbf"), bytes.left(bytes.size() - 20)));
    table = openDbaseTable(QFile::encodeName(path("table.dbf")).constData(), &error);
    ASSERT_NE(table, nullptr) << error;
    EXPECT_EQ(readDbaseRecord(table, 1), 0);
    EXPECT_STREQ(dbaseTableError(table), "");
    // The result is -1 for a deleted record, a row past the end and a damaged one alike. The error
    // text tells them apart, as it is filled for the damaged one alone.
    EXPECT_EQ(readDbaseRecord(table, 2), -1);
    EXPECT_STRNE(dbaseTableError(table), "");
    closeDbaseTable(table);

    EXPECT_EQ(openDbaseTable(QFile::encodeName(path("none.dbf")).constData(), &error), nullptr);
    EXPECT_EQ(error, "Can't open data file: " + QFile::encodeName(path("none.dbf")).toStdString());
}

TEST_F(ShapefileReader, DeclaredCodePageIsHonouredAndNoneMeansUtf8)
{
    const QList<Field> fields{{"NAME", OFTString, 20, 0}};
    struct Case {
        const char* name;
        QStringList options;
        QByteArray rawName;   // what the record then holds, patched in
        const char* codePageFile;
        QByteArray codePage;
    };
    // The same name is stored as two bytes for the u umlaut in UTF-8 and as the single byte FC in
    // code page 1252. The three cases declare the encoding not at all, in a cpg file or in the
    // table header.
    const Case cases[] = {
        {"no declaration", {"ENCODING="}, "M\xc3\xbcller", nullptr, {}},
        {"code page file in capitals", {"ENCODING="}, "M\xfcller", "TABLE.CPG", "1252"},
        {"language byte", {"ENCODING=LDID/87"}, "M\xfcller", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseFolder;
        const QString file = caseFolder.filePath("table.shp");
        ASSERT_TRUE(write(file, {wkbPoint, fields, {"POINT (0 0)"}, {{"x"}}, c.options}));
        // A cpg file left by the writer would declare an encoding of its own and spoil the cases
        // that are to have none.
        QFile::remove(caseFolder.filePath("table.cpg"));
        if (c.codePageFile) {
            ASSERT_TRUE(testsupport::writeWholeFile(caseFolder.filePath(c.codePageFile), c.codePage));
        }
        // The bytes are patched in behind the deletion mark, over the full width of 20, so the
        // test and not the writer decides what is stored.
        ASSERT_TRUE(patchDbfField(caseFolder.filePath("table.dbf"), 1, 1, 20, c.rawName));
        DbaseTable* table = openDbaseTable(QFile::encodeName(caseFolder.filePath("table.dbf")).constData());
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(readDbaseRecord(table, 1), 0);
        // The field text is UTF-8 whatever the table's own encoding, so callers decode it in one
        // way.
        EXPECT_EQ(QString::fromUtf8(dbaseFieldText(table, 0)), QString::fromUtf8("Müller"));
        closeDbaseTable(table);
    }
}

TEST_F(ShapefileReader, FieldsReachingPastTheRecordAreCutAtItsEnd)
{
    const QList<Field> fields{{"NAME", OFTString, 20, 0}, {"VALUE", OFTReal, 24, 10}, {"N", OFTInteger, 6, 0}};
    ASSERT_TRUE(write(path("short.shp"), {wkbPoint, fields, {"POINT (0 0)", "POINT (1 1)"}, {{"a", "1", "2"}, {"b", "3", "4"}}, {}}));
    // The header's record length says 30 bytes where the fields need 51.
    QByteArray bytes = testsupport::readWholeFile(path("short.dbf"));
    // Bytes 10 and 11 of the header hold the record length as a little-endian number, here 30 + 0
    // * 256.
    bytes[10] = 30;
    bytes[11] = 0;
    ASSERT_TRUE(testsupport::writeWholeFile(path("short.dbf"), bytes));

    OgrErrorScope quiet;
    std::string error;
    DbaseTable* table = openDbaseTable(QFile::encodeName(path("short.dbf")).constData(), &error);
    if (!table) {
        EXPECT_FALSE(error.empty());  // refused whole is as good as cut
        return;
    }
    EXPECT_EQ(table->recordLength, 30);
    // VALUE starts at 21 and would run to 45, so 9 of its 24 bytes fit. N would start at 45 and
    // must not reach beyond 30 either.
    for (unsigned f = 0; f < table->fieldCount; ++f)
        EXPECT_LE(table->fields[f].offset + table->fields[f].length, 30) << f;
    // With 30-byte steps the records no longer match the rows written, so the test does not say
    // which numbers read. It asks that a record that does read fills 30 characters and ends there.
    for (int n = 1; n <= 3; ++n) {
        if (readDbaseRecord(table, n) == 0) {
            EXPECT_EQ(std::strlen(dbaseRecordBuffer(table)), 30u);
        }
    }
    closeDbaseTable(table);
}

}  // namespace
