// Seeded random damage of shapefiles and of a layer's stored data: every outcome is a whole layer
// or an empty one with one message, never a crash (the fuzzing build runs the same readers under
// AddressSanitizer).
#include "ShapefileTestFiles.h"

#include "core/shapes/ZShapeData.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace shapefiletest;

namespace {

const QList<Field> kFields{{"NAME", OFTString, 12, 0}, {"VALUE", OFTReal, 16, 4}, {"CODE", OFTInteger, 6, 0}};

// Four records: a polygon with a hole and so two parts, one without geometry, and two triangles.
// One VALUE is empty, so blank numbers are in the table as well.
Layer damageSubject()
{
    return {wkbPolygon25D, kFields,
            {"POLYGON Z ((0 0 1,0 10 2,10 10 3,10 0 4,0 0 1),(2 2 5,8 2 6,8 8 7,2 8 8,2 2 5))", "",
             "POLYGON Z ((20 0 9,20 5 9,25 5 9,20 0 9))", "POLYGON Z ((30 0 1,30 1 1,31 1 1,30 0 1))"},
            {{"a", "1.5", "1"}, {"b", "", "2"}, {"c", "2.25", "3"}, {"d", "4", "4"}},
            {}};
}

// One call in three cuts the bytes to a length from 0 to size - 1; the others overwrite 1 to 8
// bytes. A position may come up twice and a new byte may equal the old one, so the result can
// match the input.
QByteArray damaged(QByteArray bytes, std::mt19937& random)
{
    // Without this return the distribution below would get the range 0 to -1, which the standard
    // library does not allow.
    if (bytes.isEmpty())
        return bytes;
    std::uniform_int_distribution<int> position(0, bytes.size() - 1);
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0)
        return bytes.left(position(random));
    const int flips = std::uniform_int_distribution<int>(1, 8)(random);
    for (int i = 0; i < flips; ++i)
        bytes[position(random)] = char(std::uniform_int_distribution<int>(0, 255)(random));
    return bytes;
}

void expectWholeOrEmpty(const ZShapeData& layer, bool loaded)
{
    if (!loaded) {
        EXPECT_TRUE(layer.m_sourceShapes.isEmpty());
        EXPECT_TRUE(layer.m_attributeValues.isEmpty());
        return;
    }
    EXPECT_EQ(unsigned(layer.m_sourceShapes.size()), layer.numberofShapes);
    // The values lie in one flat list, a slot for each record and field: 4 records with 3 fields
    // make 12.
    EXPECT_EQ(layer.m_attributeValues.size(), int(layer.numberofShapes) * layer.NumberOfFields);
    for (const ShapeRecord* record : layer.m_shapes) {
        // The cast below is valid for the Poly family alone, and a record without geometry has no
        // parts to look at.
        if (shapeFamily(record->shapeType) != ShapeFamily::Poly || !record->geometry)
            continue;
        const auto* poly = static_cast<const ShapePoly*>(record->geometry);
        for (int p = 0; p < poly->numParts; ++p) {
            // Each part holds the index of its first point, so a value outside 0 to numPoints
            // would send later code past the point array.
            EXPECT_GE(poly->parts[p], 0);
            EXPECT_LE(poly->parts[p], poly->numPoints);
        }
    }
}

}  // namespace

TEST(ShapefileDamage, RandomTruncationsAndByteFlipsNeverCrashOrHalfLoad)
{
    registerDrivers();
    QTemporaryDir source;
    ASSERT_TRUE(write(source.filePath("subject.shp"), damageSubject()));
    const char* parts[] = {"shp", "shx", "dbf"};
    QByteArray originals[3];
    for (int p = 0; p < 3; ++p)
        originals[p] = testsupport::readWholeFile(source.filePath(QString("subject.") + parts[p]));

    testsupport::RecordingInteraction recorder;
    int loadedCount = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // A new generator for each seed lets a failing round be repeated without the rounds before
        // it.
        std::mt19937 random(seed);
        // Targets 0, 1 and 2 damage the shp, shx and dbf file. Target 3 damages the shp and leaves
        // out the shx, so the reader has to find the records in the damaged file itself.
        const int target = std::uniform_int_distribution<int>(0, 3)(random);  // 3: no index file
        QTemporaryDir folder;
        for (int p = 0; p < 3; ++p) {
            if (target == 3 && p == 1)
                continue;
            const QByteArray bytes = p == target || (target == 3 && p == 0) ? damaged(originals[p], random) : originals[p];
            ASSERT_TRUE(testsupport::writeWholeFile(folder.filePath(QString("subject.") + parts[p]), bytes));
        }
        recorder.messages.clear();
        ZShapeData layer;
        const bool loaded = layer.loadShapefile(folder.filePath("subject.shp"));
        loadedCount += loaded;
        EXPECT_EQ(recorder.messages.size(), loaded ? 0 : 1);
        expectWholeOrEmpty(layer, loaded);
    }
    // Flips in coordinates and texts leave a readable file: both outcomes must have occurred.
    EXPECT_GT(loadedCount, 0);
    EXPECT_LT(loadedCount, 300);
}

TEST(ShapefileDamage, DamagedStoredDataNeverCrashes)
{
    registerDrivers();
    QTemporaryDir source;
    ASSERT_TRUE(write(source.filePath("subject.shp"), damageSubject()));
    testsupport::RecordingInteraction recorder;
    ZShapeData layer;
    ASSERT_TRUE(layer.loadShapefile(source.filePath("subject.shp")));
    const QByteArray document = layer.composeXML();
    // 13 is the length of the opening tag. The content is decoded first so that the damage hits
    // the stored bytes and the XML around them stays well formed.
    const int start = document.indexOf("<FeatureData>") + 13;
    const int end = document.indexOf("</FeatureData>");
    const QByteArray data = QByteArray::fromBase64(document.mid(start, end - start));

    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        // Each round starts from the undamaged document, because start and end are positions in
        // that one and a cut changes the length.
        QByteArray changed = document;
        changed.replace(start, end - start, damaged(data, random).toBase64());
        ZShapeData back;
        QString error;
        const bool read = back.readDocument(changed, &error);
        expectWholeOrEmpty(back, read);
    }
}
