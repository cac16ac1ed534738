// A shapefile layer of a project folder from someone else whose parts are named pipes: reading one
// would wait for a writer for ever, so each is refused without waiting and the layer says why.
#include "ShapefileTestFiles.h"

#include "core/shapes/ZShapeData.h"
#include "support/BoundedPipeWait.h"
#include "support/MemoryCappedChild.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace shapefiletest;

namespace {

Layer wells()
{
    return {wkbPoint, {{"NAME", OFTString, 12, 0}}, {"POINT (1 2)", "POINT (3 4)"}, {{"a"}, {"b"}}, {}};
}

}  // namespace

// The main file is refused as no regular file; a part found beside it is taken only when it is a
// regular file: an index that is a pipe counts as missing (the layer reads with one rebuilt), a
// table that is a pipe as a missing table.
TEST(HostileShapefile, APipeAsAPartOfALayerIsNeverOpened)
{
    registerDrivers();
    const struct {
        const char* part;
        bool loads;
        const char* told;
    } cases[] = {
        {"shp", false, "wells.shp' cannot be read:\nit is not a regular file"},
        {"shx", true, ""},
        {"dbf", false, "Could not find the required file 'wells.dbf'"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString main = folder.filePath("wells.shp");
        ASSERT_TRUE(write(main, wells())) << c.part;
        const QString part = folder.filePath(QString("wells.") + c.part);
        ASSERT_TRUE(QFile::remove(part)) << c.part;
        ASSERT_EQ(::mkfifo(QFile::encodeName(part).constData(), 0600), 0) << c.part;

        testsupport::RecordingInteraction recorder;
        ZShapeData layer;
        bool loaded = !c.loads;
        EXPECT_TRUE(testsupport::returnsWithin(20, part, [&] { loaded = layer.loadShapefile(main); })) << c.part;
        EXPECT_EQ(loaded, c.loads) << c.part;
        const QString told = recorder.messages.join('\n');
        if (c.loads) {
            EXPECT_EQ(layer.numberofShapes, 2u) << c.part;
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
        } else {
            EXPECT_TRUE(told.contains(c.told)) << c.part << ": " << told.toStdString();
            EXPECT_TRUE(layer.m_sourceShapes.isEmpty()) << c.part;
        }
    }
}

namespace {

constexpr quint64 kMiB = quint64(1) << 20;

void putBig(QByteArray& bytes, qint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(quint32(value) >> shift));
}

void putLittle(QByteArray& bytes, const void* value, int size)
{
    bytes.append(static_cast<const char*>(value), size);  // the test machines are little-endian
}

// A main file (and its index) of `records` points, as a tool writes one, made without OGR.
bool writePoints(const QString& mainPath, int records)
{
    auto header = [records](qint32 fileWords) {
        QByteArray bytes;
        putBig(bytes, 9994);
        for (int i = 0; i < 5; ++i)
            putBig(bytes, 0);
        putBig(bytes, fileWords);
        const qint32 version = 1000, type = 1;
        putLittle(bytes, &version, 4);
        putLittle(bytes, &type, 4);
        const double box[8] = {0, 0, double(records), 1, 0, 0, 0, 0};
        putLittle(bytes, box, sizeof box);
        return bytes;
    };
    QByteArray main = header(50 + 14 * records);
    QByteArray index = header(50 + 4 * records);
    for (int i = 0; i < records; ++i) {
        putBig(index, 50 + 14 * i);
        putBig(index, 10);
        putBig(main, i + 1);
        putBig(main, 10);
        const qint32 type = 1;
        const double point[2] = {double(i), 0.5};
        putLittle(main, &type, 4);
        putLittle(main, point, sizeof point);
    }
    const QString base = mainPath.chopped(4);
    return testsupport::writeWholeFile(mainPath, main) && testsupport::writeWholeFile(base + ".shx", index);
}

// A table of `fields` one-letter text fields and no record: 32 bytes a field.
bool writeEmptyTable(const QString& path, int fields)
{
    QByteArray bytes;
    bytes.append(char(3)).append(char(124)).append(char(1)).append(char(1));
    const quint32 records = 0;
    const quint16 headerLength = quint16(32 + 32 * fields + 1), recordLength = quint16(1 + fields);
    putLittle(bytes, &records, 4);
    putLittle(bytes, &headerLength, 2);
    putLittle(bytes, &recordLength, 2);
    bytes.append(QByteArray(20, '\0'));
    for (int f = 0; f < fields; ++f) {
        QByteArray descriptor = QString("F%1").arg(f).toLatin1().leftJustified(11, '\0');
        descriptor.append('C').append(QByteArray(4, '\0')).append(char(1)).append(char(0)).append(QByteArray(14, '\0'));
        bytes.append(descriptor);
    }
    bytes.append(char(0x0d)).append(char(0x1a));
    return testsupport::writeWholeFile(path, bytes);
}

}  // namespace

// Every record has a value of every field, also past the end of a table that holds none: a table of
// a few kilobytes beside a main file of megabytes asked for gigabytes. Such a layer is refused,
// naming its table, within a few megabytes; one within the cap whose values the memory cannot hold
// is refused with the same name, and the program goes on.
TEST(HostileShapefile, ATableOfMoreValuesThanALayerHoldsIsRefusedByName)
{
    registerDrivers();
    const struct {
        const char* what;
        int records;
        int fields;
        quint64 budget;   // the child's memory
        QString told;     // after the table's name; empty: the layer loads
    } cases[] = {
        {"7.2 MB of points and a 64 KB table", 257000, 2000, 200 * kMiB,
         "cannot be read:\nits 2000 fields for the 257000 records make 514000000 values, more than the 16777216 a layer "
         "may hold."},
        {"2.4 MB of points and a 32 KB table", 85000, 1000, 200 * kMiB,
         "cannot be read:\nits 1000 fields for the 85000 records make 85000000 values, more than the 16777216"},
        {"the most values a layer holds, without the memory for them", 8200, 2046, 96 * kMiB,
         "cannot be read:\nit needs more memory than this computer can give."},
        {"a table of eight fields", 257000, 8, 200 * kMiB, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString main = folder.filePath("bomb.shp");
        ASSERT_TRUE(writePoints(main, c.records));
        ASSERT_TRUE(writeEmptyTable(folder.filePath("bomb.dbf"), c.fields));
        const testsupport::CappedRun run = testsupport::runWithMemoryCap(c.budget, 120, [&] {
            testsupport::RecordingInteraction recorder;
            ZShapeData layer;
            const bool loaded = layer.loadShapefile(main);
            return QByteArray::number(loaded) + ' ' + QByteArray::number(layer.m_attributeValues.size()) + '\n'
                   + recorder.messages.join('\n').toUtf8();
        });
        ASSERT_TRUE(run.ended) << "the load ended the program (status " << run.status << ")";
        EXPECT_LT(run.peakGrowthBytes, qint64(200 * kMiB));
        if (c.told.isEmpty()) {
            EXPECT_EQ(run.output, QByteArray::number(1) + ' ' + QByteArray::number(8 * c.records) + '\n');
            continue;
        }
        EXPECT_TRUE(run.output.startsWith("0 0\n")) << run.output.toStdString();
        const QString told = QString::fromUtf8(run.output);
        EXPECT_TRUE(told.contains("The attribute table '" + folder.filePath("bomb.dbf") + "' " + c.told))
            << told.toStdString();
    }
}
