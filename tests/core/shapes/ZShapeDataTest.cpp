/*
 * Loads shapefiles written by the helpers into layers and checks texts, geometry, bounds and
 * messages, then the way through the project file and back. The fixture installs an environment
 * that is shared by the project's objects and points to a temporary project, and puts the former
 * one back at the end. Tests that damage input do so on the finished files or on the composed
 * document, so that loading meets the fault as it would in use. The projection test also needs the
 * cs2cs program.
 */
#include "ShapefileTestFiles.h"

#include "core/app/AppGlobals.h"
#include "core/storage/ZDatabase.h"
#include "core/project/ZProjectFile.h"
#include "core/values/Base64ValueCodec.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

using namespace shapefiletest;

namespace {

// A project file in a temporary folder as the objects' open project, in the coordinate system
// of coordinateSystem, with the map's World Mercator reference loaded.
class ShapeDataTest : public ::testing::Test
{
protected:
    ShapeDataTest() : projectPath(folder.filePath("project.gvproj"))
    {
        registerDrivers();
        { ZDatabase create(projectPath); }
        ZObjectData::Environment env;
        // The lambdas read the fixture's members at each call, so a test can change
        // coordinateSystem between two loads.
        env.projectPath = [this] { return projectPath; };
        env.coordinateSystemId = [this] { return coordinateSystem; };
        // The environment outlives the fixture, while the lambdas hold its address; the destructor
        // must therefore restore the previous one.
        previousEnvironment = ZObjectData::environment();
        ZObjectData::setEnvironment(env);
        mapSpatialReferenceValid = mapSpatialReference().SetFromUserInput("ESRI:54004") == OGRERR_NONE;
        // Keeps coordinates in x, y order, whatever axis order the reference itself defines.
        mapSpatialReference().SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    }
    ~ShapeDataTest() override { ZObjectData::setEnvironment(previousEnvironment); }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Saves the layer as the project's only object and reads it back into a new layer.
    std::unique_ptr<ZShapeData> saveAndReopen(ZShapeData& layer)
    {
        ZProjectFile::SaveRequest request;
        request.versionText = "test";
        request.folders = {{&layer}};
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns one.
        EXPECT_TRUE(ZProjectFile::writeDescriptions(projectPath, request).saved);
        auto reopened = std::make_unique<ZShapeData>();
        // The storage key is all the new layer gets from the old one; everything else has to come
        // from the project file.
        reopened->m_qsStorageKey = layer.m_qsStorageKey;
        EXPECT_TRUE(reopened->readXML());
        return reopened;
    }

    // Must stay declared before projectPath, which is initialised from it.
    QTemporaryDir folder;
    QString projectPath;
    // 0 is a geographic project, 1 a Cartesian one.
    int coordinateSystem = 1;
    testsupport::RecordingInteraction recorder;

private:
    ZObjectData::Environment previousEnvironment;
};

// A record of this table is one flag byte, NAME at offset 1, VALUE at 21 and CODE at 45, 51 bytes
// in all.
const QList<Field> kTextFields{{"NAME", OFTString, 20, 0}, {"VALUE", OFTReal, 24, 10}, {"CODE", OFTInteger, 6, 0}};

TEST_F(ShapeDataTest, AttributeTextsOfNumericAndCharacterFields)
{
    const QStringList points{"POINT (0 0)", "POINT (1 1)", "POINT (2 2)", "POINT (3 3)", "POINT (4 4)"};
    ASSERT_TRUE(write(path("values.shp"), {wkbPoint, kTextFields, points, {}, {}}));
    struct Case {
        QByteArray stored;  // the VALUE field's bytes
        QString expected;
    };
    // Numbers come back with at most 12 significant digits and no trailing zeros:
    // 1234567.8901234567 keeps 7 digits before the point and 5 after it. Blank or non-numeric
    // bytes read as 0.
    const Case cases[] = {
        {" 12.50 ", "12.5"},
        {"1234567.8901234567", "1234567.89012"},
        {"1e20", "1E+20"},
        {"", "0"},
        {"abc", "0"},
    };
    // Record numbers start at 1 in the file but at 0 in the layer, hence i + 1 here and i in
    // GetAttributeText.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(patchDbfField(path("values.dbf"), i + 1, 21, 24, cases[i].stored));
    ASSERT_TRUE(patchDbfField(path("values.dbf"), 1, 1, 20, " abc "));

    ZShapeData layer;
    ASSERT_TRUE(layer.loadShapefile(path("values.shp")));
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("|").toStdString();
    ASSERT_EQ(layer.NumberOfFields, 3);
    ASSERT_EQ(layer.numberofShapes, 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layer.GetAttributeText(1, i), cases[i].expected) << cases[i].stored.constData();
    // Character fields lose the blanks on both sides.
    EXPECT_EQ(layer.GetAttributeText(0, 0), "abc");
    EXPECT_EQ(layer.GetAttributeText(2, 0), "0");  // the first record's third value, unset
    // The values lie record after record, so field f of record r is at r * 3 + f; index 2 is the
    // third field of the first record.
    EXPECT_EQ(layer.GetAttributeText(2, 0), layer.m_attributeValues[2]);
    // A record or field outside the table gives an empty text, unlike an unset number, which gives
    // 0.
    EXPECT_EQ(layer.GetAttributeText(0, 5), "");
    EXPECT_EQ(layer.GetAttributeText(3, 0), "");
    EXPECT_EQ(layer.GetAttributeText(-1, 1), "");
}

TEST_F(ShapeDataTest, RowsBeyondTheTableEndHaveEmptyTexts)
{
    const QStringList three{"POINT (0 0)", "POINT (1 1)", "POINT (2 2)"};
    ASSERT_TRUE(write(path("long.shp"), {wkbPoint, kTextFields, three, {{"a", "1", "1"}, {"b", "2", "2"}, {"c", "3", "3"}}, {}}));
    QTemporaryDir other;
    ASSERT_TRUE(write(other.filePath("long.shp"), {wkbPoint, kTextFields, three.mid(0, 1), {{"z", "9", "9"}}, {}}));
    // QFile::copy does not overwrite, so the three-record table has to go before the one-record
    // table takes its place.
    ASSERT_TRUE(QFile::remove(path("long.dbf")));
    ASSERT_TRUE(QFile::copy(other.filePath("long.dbf"), path("long.dbf")));

    ZShapeData layer;
    ASSERT_TRUE(layer.loadShapefile(path("long.shp")));
    // The list is sized by the shapes and not by the table: 3 shapes with 3 fields make 9 texts,
    // of which the last 6 stay empty.
    ASSERT_EQ(layer.m_attributeValues.size(), 9);
    EXPECT_EQ(layer.GetAttributeText(0, 0), "z");
    for (int record : {1, 2})
        for (int field = 0; field < 3; ++field)
            EXPECT_EQ(layer.GetAttributeText(field, record), "") << record << " " << field;
}

TEST_F(ShapeDataTest, UnreadableFilesLeaveTheLayerEmptyWithAMessageNamingThem)
{
    const Layer wells{wkbPoint, kTextFields, {"POINT (0 0)", "POINT (1 1)"}, {{"a", "1", "1"}, {"b", "2", "2"}}, {}};
    ASSERT_TRUE(write(path("wells.shp"), wells));
    const QByteArray main = testsupport::readWholeFile(path("wells.shp"));
    QByteArray wrongCode = main;
    // The file code is a big-endian number in bytes 0 to 3. 9994 is 0x270A, so 0x0B in the last
    // byte makes it 9995.
    wrongCode[3] = 0x0B;

    struct Case {
        const char* name;
        std::function<void(const QString& folder)> damage;
        QString file;
        QString message;  // a prefix of the message; %1 the folder
    };
    // The last case names a file that does not exist; its message shows that the extension is
    // checked before the file is looked for.
    const Case cases[] = {
        {"truncated main file",
         [&](const QString& f) { testsupport::writeWholeFile(f + "/wells.shp", main.left(main.size() - 10)); },
         "wells.shp", "The shapefile '%1/wells.shp' cannot be read:\n"},
        {"file code 9995", [&](const QString& f) { testsupport::writeWholeFile(f + "/wells.shp", wrongCode); },
         "wells.shp", "The shapefile '%1/wells.shp' cannot be read:\nthe file code is 9995, not 9994"},
        {"missing table", [](const QString& f) { QFile::remove(f + "/wells.dbf"); }, "wells.shp",
         "Could not find the required file 'wells.dbf' in '%1'"},
        {"damaged table", [](const QString& f) { testsupport::writeWholeFile(f + "/wells.dbf", "\x03garbage"); },
         "wells.shp", "The attribute table '%1/wells.dbf' cannot be read:\n"},
        {"not a shapefile", [](const QString&) {}, "wells.txt", "File extension of a shapefile must be .shp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own fresh copy, so no damage carries over to the next.
        QTemporaryDir caseFolder;
        ASSERT_TRUE(write(caseFolder.filePath("wells.shp"), wells));
        c.damage(caseFolder.path());
        // Cleared so that the count below proves exactly one message for this case.
        recorder.messages.clear();
        ZShapeData layer;
        EXPECT_FALSE(layer.loadShapefile(caseFolder.filePath(c.file)));
        ASSERT_EQ(recorder.messages.size(), 1);
        // Only texts with a place marker go through arg(), which warns when there is none. The
        // folder is compared with native separators, as the messages show it.
        const QString expected = c.message.contains("%1")
                                     ? c.message.arg(QDir::toNativeSeparators(caseFolder.path()))
                                     : c.message;
        EXPECT_TRUE(recorder.messages[0].startsWith(expected)) << recorder.messages[0].toStdString();
        // A failed load must leave nothing half read, even when the shapes were fine and only the
        // table was at fault.
        EXPECT_EQ(layer.numberofShapes, 0u);
        EXPECT_TRUE(layer.m_sourceShapes.isEmpty());
        EXPECT_TRUE(layer.m_shapes.isEmpty());
        EXPECT_TRUE(layer.m_attributeValues.isEmpty());
        EXPECT_EQ(layer.NumberOfFields, 0);
        EXPECT_EQ(layer.shapeType, -1);
    }
}

TEST_F(ShapeDataTest, SavedLayerKeepsGeometryWithZAndAttributesWithoutItsFiles)
{
    const QList<Field> fields{{"NAME", OFTString, 10, 0}, {"DEPTH", OFTReal, 12, 3}};
    // The first polygon has a hole, which gives two parts of 5 points each. The empty text makes a
    // record without geometry between two real ones.
    const QStringList polygons{
        "POLYGON Z ((0 0 1,0 10 2,10 10 3,10 0 4,0 0 1),(2 2 5,8 2 6,8 8 7,2 8 8,2 2 5))",
        "",
        "POLYGON Z ((20 0 9,20 5 9,25 5 9,20 0 9))"};
    ASSERT_TRUE(write(path("lakes.shp"), {wkbPolygon25D, fields, polygons, {{"north", "1.5"}, {"none", ""}, {"south", "2.25"}}, {}}));
    auto layer = std::make_unique<ZShapeData>();
    ASSERT_TRUE(layer->loadShapefile(path("lakes.shp")));
    layer->m_qsDescription = path("lakes.shp");
    layer->ColorFill = QColor(1, 2, 3);
    layer->m_symbolData->setUniqueValues({"north", "south"});
    // With the files gone, the reopened layer can take its shapes and attributes only from the
    // project file.
    for (const char* suffix : {"shp", "shx", "dbf"})
        ASSERT_TRUE(QFile::remove(path(QString("lakes.") + suffix)));

    std::unique_ptr<ZShapeData> back = saveAndReopen(*layer);
    ASSERT_EQ(back->numberofShapes, 3u);
    // 15 is the shapefile type for polygons with Z.
    EXPECT_EQ(back->shapeType, 15);
    ASSERT_EQ(back->m_sourceShapes.size(), 3);
    ASSERT_EQ(back->m_shapes.size(), 3);
    // The empty record keeps its place, so shapes and attribute rows still share one index.
    EXPECT_EQ(back->m_sourceShapes[1]->geometry, nullptr);
    // Record 1 is left out because its geometry is null and must not be dereferenced.
    for (int r : {0, 2}) {
        const auto* a = static_cast<ShapePoly*>(layer->m_sourceShapes[r]->geometry);
        const auto* b = static_cast<ShapePoly*>(back->m_sourceShapes[r]->geometry);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(back->m_sourceShapes[r]->recordNumber, layer->m_sourceShapes[r]->recordNumber);
        EXPECT_EQ(back->m_sourceShapes[r]->contentLength, layer->m_sourceShapes[r]->contentLength);
        ASSERT_EQ(b->numPoints, a->numPoints);
        ASSERT_EQ(b->numParts, a->numParts);
        // The polygons carry Z values but no measures, and reading back must not invent any.
        EXPECT_EQ(b->mValues, nullptr);
        ASSERT_NE(b->zValues, nullptr);
        for (int i = 0; i < a->numPoints; ++i) {
            // Compared exactly and not with a tolerance, since embedding must not round the
            // coordinates.
            EXPECT_EQ(b->points[i].x, a->points[i].x);
            EXPECT_EQ(b->points[i].y, a->points[i].y);
            EXPECT_EQ(b->zValues[i], a->zValues[i]);
        }
        for (int i = 0; i < a->numParts; ++i)
            EXPECT_EQ(b->parts[i], a->parts[i]);
    }
    // Points are numbered through the whole layer: the first polygon takes 0 to 9, the empty
    // record takes none, so the third record starts at 10.
    EXPECT_EQ(static_cast<ShapePoly*>(back->m_sourceShapes[2]->geometry)->firstPointId, 10);
    EXPECT_EQ(back->m_attributeValues, layer->m_attributeValues);
    EXPECT_EQ(back->GetAttributeText(1, 2), "2.25");
    EXPECT_EQ(back->NumberOfFields, 2);
    EXPECT_STREQ(back->m_fieldDescriptors[1].name, "DEPTH");
    // One flag byte and the 10 bytes of NAME come before it.
    EXPECT_EQ(back->m_fieldDescriptors[1].offset, 11);
    EXPECT_EQ(back->ColorFill, QColor(1, 2, 3));
    EXPECT_EQ(back->m_symbolData->uniqueValues, (QVector<QString>{"north", "south"}));
    EXPECT_EQ(back->m_x1, 0);
    // The bounds cover both polygons: x runs from 0 in the first to 25 in the last.
    EXPECT_EQ(back->m_x2, 25);
    EXPECT_FALSE(back->m_projectOnLoad);

    // The stored row's "Features" element holds the record count.
    QByteArray document;
    ZDatabase database(projectPath);
    ASSERT_TRUE(database.readObjectData(document, layer->m_qsStorageKey, "Objects"));
    QXmlStreamReader reader(document);
    bool found = false;
    // readNextStartElement() also returns false at an end tag; the second condition carries the
    // search on until the document ends or an error stops the reader.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("Features")) {
            found = true;
            EXPECT_EQ(fromBase64Value(reader.attributes().value("numberofShapes").toString(), 0u), 3u);
            break;
        }
        // ObjectData is entered because the element sought lies inside it; other elements are
        // skipped with their contents.
        if (reader.isStartElement() && reader.name() != QLatin1String("ObjectData"))
            reader.skipCurrentElement();
    }
    EXPECT_TRUE(found);
}

TEST_F(ShapeDataTest, DamagedEmbeddedDataIsRefusedWithItsMessage)
{
    ASSERT_TRUE(write(path("wells.shp"), {wkbLineString, kTextFields, {"LINESTRING (0 0,1 1)"}, {{"a", "1", "1"}}, {}}));
    ZShapeData layer;
    ASSERT_TRUE(layer.loadShapefile(path("wells.shp")));
    layer.m_qsDescription = "wells on disk";
    QByteArray document = layer.composeXML();
    // 13 is the length of the opening tag, so start is the first character of the encoded data.
    const int start = document.indexOf("<FeatureData>") + 13;
    const int end = document.indexOf("</FeatureData>");
    QByteArray data = QByteArray::fromBase64(document.mid(start, end - start));
    // The data is cut after decoding and then encoded again. Base64 and XML both stay well formed,
    // so the refusal must come from the content, which ends too early.
    data.truncate(data.size() / 2);
    document.replace(start, end - start, data.toBase64());

    ZShapeData back;
    QString error;
    EXPECT_FALSE(back.readDocument(document, &error));
    // The second line is the description stored in the document; back was never given one itself.
    EXPECT_EQ(error, "An error occured while loading the embedded data of the following shapefile:\n"
                     "wells on disk\n\nClick OK to skip that file.");
    // Shapes read before the data ran out must not remain in the layer.
    EXPECT_TRUE(back.m_sourceShapes.isEmpty());
    EXPECT_TRUE(back.m_attributeValues.isEmpty());
}

TEST_F(ShapeDataTest, GeographicProjectProjectsFromThePrjFileCartesianIgnoresIt)
{
    const QStringList points{"POINT (500000 4000000)", "POINT (612345.5 4123456.25)"};
    ASSERT_TRUE(write(path("utm.shp"), {wkbPoint, kTextFields, points, {}, {}, 32610}));
    ASSERT_TRUE(QFile::exists(path("utm.prj")));

    // cs2cs gives the expected coordinates independently of the layer's own code, from the same
    // source system to the map's reference.
    QProcess cs2cs;
    cs2cs.start("cs2cs", {"-f", "%.6f", "EPSG:32610", "ESRI:54004"});
    ASSERT_TRUE(cs2cs.waitForStarted()) << "cs2cs (proj-bin) is needed";
    cs2cs.write("500000 4000000\n612345.5 4123456.25\n");
    // cs2cs reads until its input ends; with the channel left open it would not finish.
    cs2cs.closeWriteChannel();
    ASSERT_TRUE(cs2cs.waitForFinished());
    const QStringList lines = QString::fromLatin1(cs2cs.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);

    coordinateSystem = 0;
    ZShapeData geographic;
    geographic.m_projectOnLoad = 1;
    ASSERT_TRUE(geographic.loadShapefile(path("utm.shp")));
    for (int i = 0; i < 2; ++i) {
        // Tabs and blanks both separate the numbers of a line; the first two are x and y.
        const QStringList expected = lines[i].split(QRegExp("\\s+"), Qt::SkipEmptyParts);
        const auto* point = static_cast<ShapePoint*>(geographic.m_shapes[i]->geometry);
        // The tolerance is a millimetre, well above the six decimals that cs2cs prints.
        EXPECT_NEAR(point->x, expected[0].toDouble(), 1e-3);
        EXPECT_NEAR(point->y, expected[1].toDouble(), 1e-3);
    }
    // The bounds follow the projected points; the first point lies further west and so gives the
    // minimum x.
    EXPECT_NEAR(geographic.m_x1, lines[0].split('\t')[0].toDouble(), 1e-3);

    coordinateSystem = 1;
    ZShapeData cartesian;
    // Set as for the geographic layer, so the project's coordinate system alone makes the
    // difference.
    cartesian.m_projectOnLoad = 1;
    ASSERT_TRUE(cartesian.loadShapefile(path("utm.shp")));
    const auto* kept = static_cast<ShapePoint*>(cartesian.m_shapes[1]->geometry);
    // Nothing is projected, so the file's numbers must come back exactly.
    EXPECT_EQ(kept->x, 612345.5);
    EXPECT_EQ(kept->y, 4123456.25);
    EXPECT_EQ(cartesian.m_x1, 500000);
    EXPECT_EQ(cartesian.m_y2, 4123456.25);
}

TEST_F(ShapeDataTest, MixedCaseNamesFindTheirCompanions)
{
    ASSERT_TRUE(write(path("w.shp"), {wkbPoint, kTextFields, {"POINT (1 2)"}, {{"x", "1", "2"}}, {}}));
    // The three names now differ in the case of the base name, and the main file in its suffix
    // too, so putting another suffix on the given path would not find the companions where case
    // counts.
    ASSERT_TRUE(QFile::rename(path("w.shp"), path("Wells.SHP")));
    ASSERT_TRUE(QFile::rename(path("w.shx"), path("WELLS.shx")));
    ASSERT_TRUE(QFile::rename(path("w.dbf"), path("wells.dbf")));
    ZShapeData layer;
    ASSERT_TRUE(layer.loadShapefile(path("Wells.SHP")));
    // The layer keeps the table's name as it is on disk, not one derived from "Wells.SHP".
    EXPECT_EQ(layer.m_dbfFileName, QDir::toNativeSeparators(path("wells.dbf")));
    EXPECT_EQ(layer.numberofShapes, 1u);
    EXPECT_EQ(layer.GetAttributeText(0, 0), "x");
}

}  // namespace
