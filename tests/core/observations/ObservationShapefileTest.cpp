/*
 * Exports observation points of small test models to shapefiles and checks what a reader finds in
 * them. The fixture builds a model and hands it a point set with a symbol radius of 10 and a label
 * size of 5. The tests add points, call exportObservationShapefile, and read the result back
 * through GDAL into plain structs. The expected line coordinates follow from the radius, so
 * changing it in SetUp moves them too.
 */
#include "core/observations/ObservationTestModel.h"
#include "core/geometry/PlaneRotation.h"
#include "core/observations/ObservationShapefile.h"
#include "core/observations/ZObservation.h"
#include "support/OpenedShapefile.h"

#include <QFile>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <gtest/gtest.h>


namespace {

struct Feature
{
    // Defaults stand in where a field or geometry cannot be read back, so a comparison fails on a
    // plain value.
    int id = 0;
    QString name, label;
    int layer = 0;
    double y = 0, x = 0, elevation = 0;
    QList<QList<QPointF>> lines;
};

// What a reader of the shapefile sees: field names and the features in file order.
struct ShapefileContent
{
    QStringList fields;
    QList<Feature> features;
};

// An unreadable file gives an empty content instead of a failure here; the callers notice it by
// their check on the number of features.
ShapefileContent readShapefile(const QString& path)
{
    ShapefileContent content;
    const OpenedShapefile shapefile(path);
    OGRLayer* layer = shapefile.layer();
    if (!layer)
        return content;
    content.fields = shapefileFieldNames(layer);
    layer->ResetReading();
    while (OGRFeature* f = layer->GetNextFeature()) {
        Feature feature;
        feature.id = f->GetFieldAsInteger("ID");
        feature.name = QString::fromUtf8(f->GetFieldAsString("Name"));
        feature.label = QString::fromUtf8(f->GetFieldAsString("Label"));
        feature.layer = f->GetFieldAsInteger("Layer");
        // Read by position, because the names of these two fields depend on the project: Y and X,
        // or Latitude and Longitude. The north-south value comes first.
        feature.y = f->GetFieldAsDouble(4);
        feature.x = f->GetFieldAsDouble(5);
        feature.elevation = f->GetFieldAsDouble("Elevation");
        // A polyline with one part comes back as a plain OGRLineString. The cast then gives null
        // and lines stays empty.
        if (auto* multi = dynamic_cast<OGRMultiLineString*>(f->GetGeometryRef()))
            for (int g = 0; g < multi->getNumGeometries(); ++g) {
                auto* line = static_cast<OGRLineString*>(multi->getGeometryRef(g));
                QList<QPointF> points;
                for (int v = 0; v < line->getNumPoints(); ++v)
                    points << QPointF(line->getX(v), line->getY(v));
                feature.lines << points;
            }
        content.features << feature;
        // GetNextFeature passes ownership to the caller. The geometry belongs to the feature, so
        // its points must be copied before this call.
        OGRFeature::DestroyFeature(f);
    }
    return content;
}

class ObservationShapefileTest : public ObservationTestModel
{
protected:
    void SetUp() override
    {
        // The drivers have to be registered before a shapefile can be written or opened.
        GDALAllRegister();
        makeModel(4, 3, 3);
        set = new ZObservation(model.get());
        model->setObservationSet(set);
        set->ObservationPointRadius = 10;
        set->ObservationPointLabelSize = 5;
    }
    ObservationPoint& addPoint(const QString& name, int layer, double x, double y)
    {
        ObservationPoint p;
        p.name = p.label = name;
        p.Layer = layer;
        p.mercator = p.geographic = ZPoint2D(x, y);
        // The returned reference is the stored point, so a test can go on to change it before the
        // export.
        return *set->points.insert(p.id, p);
    }
    static void expectLine(const QList<QPointF>& line, const QList<QPointF>& expected)
    {
        // Guards the indexing below. ASSERT leaves this helper only, so the calling test still
        // compares its other lines.
        ASSERT_EQ(line.size(), expected.size());
        for (int i = 0; i < line.size(); ++i) {
            EXPECT_NEAR(line[i].x(), expected[i].x(), 0.005) << i;
            EXPECT_NEAR(line[i].y(), expected[i].y(), 0.005) << i;
        }
    }

    // A bare pointer, handed to the model in SetUp and not deleted by the fixture.
    ZObservation* set = nullptr;
};

TEST_F(ObservationShapefileTest, SymbolsOfTheCurrentLayerThenTheirLabels)
{
    ObservationPoint& p = addPoint("P", 0, 1000, 2000);
    p.PointID = 4;
    p.elevation = 12.5;
    addPoint("deeper", 1, 1100, 2000);
    // Layer -1 marks a point spread over layers by TierBlend. It has a share of 0.5 in the
    // exported layer 0.
    addPoint("spread", -1, 1200, 2000).TierBlend = {0.5, 0.5, 0};
    addPoint("off", 0, 1300, 2000).active = false;
    // Longer than a text field of a shapefile can hold, to exercise the cutting of names.
    addPoint(QString(300, QChar('n')), 0, 1400, 2000);
    set->LabelVisible = true;
    const QString file = folder.filePath("obs.shp");
    ASSERT_TRUE(exportObservationShapefile(*set, file, 0, PlaneRotation()));

    const ShapefileContent content = readShapefile(file);
    EXPECT_EQ(content.fields, (QStringList{"ID", "Name", "Label", "Layer", "Y", "X", "Elevation"}));
    ASSERT_EQ(content.features.size(), 4) << "two symbols, then two labels";
    QStringList names;
    for (const Feature& f : content.features)
        names << f.name.left(5);
    // Labels must follow in the order of their symbols. Which point comes first is left open,
    // hence the search for P below.
    EXPECT_EQ(names[0], names[2]);
    EXPECT_EQ(names[1], names[3]);
    EXPECT_TRUE(content.features[0].label.isEmpty() && content.features[1].label.isEmpty());
    EXPECT_FALSE(content.features[2].label.isEmpty());

    const Feature* symbol = nullptr;
    for (int i = 0; i < 2; ++i)
        if (content.features[i].name == "P")
            symbol = &content.features[i];
    ASSERT_NE(symbol, nullptr);
    // Numbers are written counting from one: PointID 4 becomes 5, and layer 0 becomes 1.
    EXPECT_EQ(symbol->id, 5);
    EXPECT_EQ(symbol->layer, 1);
    EXPECT_DOUBLE_EQ(symbol->x, 1000);
    EXPECT_DOUBLE_EQ(symbol->y, 2000);
    EXPECT_DOUBLE_EQ(symbol->elevation, 12.5);
    ASSERT_EQ(symbol->lines.size(), 5);
    // With radius 10, an arm runs from 1.25 to 0.25 radii off the point: 1000 - 12.5 = 987.5 to
    // 1000 - 2.5 = 997.5.
    expectLine(symbol->lines[0], {{987.5, 2000}, {997.5, 2000}});
    expectLine(symbol->lines[1], {{1002.5, 2000}, {1012.5, 2000}});
    expectLine(symbol->lines[2], {{1000, 1987.5}, {1000, 1997.5}});
    expectLine(symbol->lines[3], {{1000, 2002.5}, {1000, 2012.5}});
    // The square is a closed ring of five vertices whose corners lie one radius from the point: 10
    // * cos 45° = 7.07 along both axes.
    expectLine(symbol->lines[4],
               {{1007.07, 2007.07}, {1007.07, 1992.93}, {992.93, 1992.93}, {992.93, 2007.07}, {1007.07, 2007.07}});

    for (const Feature& f : content.features)
        if (f.name.startsWith("nnn")) {
            // Cut to 255 on writing; the shapefile driver keeps at most 254 of them.
            EXPECT_GE(f.name.size(), 254);
            EXPECT_LE(f.name.size(), 255);
        }
    EXPECT_FALSE(QFile::exists(folder.filePath("obs.prj"))) << "a Cartesian project writes no projection";
}

// The map shows the symbols turned with it: the export turns the arms and the label back
// against the map's rotation about the point, and leaves the square as it is drawn.
TEST_F(ObservationShapefileTest, ATurnedMapsSymbolsAreTurnedBackAboutTheirPoint)
{
    addPoint("HX", 0, 1000, 2000);  // a label of several strokes, read back as a multi-line
    set->LabelVisible = true;
    const QString file = folder.filePath("turned.shp");
    // The centre of the map's rotation lies far from the point. The symbol must still stay around
    // (1000, 2000), as only its own lines are turned.
    ASSERT_TRUE(exportObservationShapefile(*set, file, 0, PlaneRotation(90, ZPoint2D(-500, 300))));

    const ShapefileContent content = readShapefile(file);
    ASSERT_EQ(content.features.size(), 2);
    const Feature& symbol = content.features[0];
    ASSERT_EQ(symbol.lines.size(), 5);
    // A quarter turn back: the arm drawn left of the point lies above it, the one drawn below
    // lies left of it.
    expectLine(symbol.lines[0], {{1000, 2012.5}, {1000, 2002.5}});
    // The right arm starts at offset (2.5, 0). A quarter turn clockwise maps (x, y) to (y, -x),
    // which gives (0, -2.5) and so y = 1997.5.
    expectLine(symbol.lines[1], {{1000, 1997.5}, {1000, 1987.5}});
    expectLine(symbol.lines[2], {{987.5, 2000}, {997.5, 2000}});
    expectLine(symbol.lines[3], {{1002.5, 2000}, {1012.5, 2000}});
    expectLine(symbol.lines[4],
               {{1007.07, 2007.07}, {1007.07, 1992.93}, {992.93, 1992.93}, {992.93, 2007.07}, {1007.07, 2007.07}});
    // The label, drawn to the right of the point, lies below it.
    ASSERT_FALSE(content.features[1].lines.isEmpty());
    for (const QList<QPointF>& line : content.features[1].lines)
        for (const QPointF& v : line) {
            // The label starts 1.4 radii from the point, so it lies below 2000 - 14 = 1986, with
            // 0.01 for rounding.
            EXPECT_LT(v.y(), 2000 - 1.4 * 10 + 0.01);
            EXPECT_NEAR(v.x(), 1000, 5 * 2);
        }
}

TEST_F(ObservationShapefileTest, HiddenLabelsLeaveOneFeaturePerPoint)
{
    addPoint("A", 2, 0, 0);
    addPoint("B", 2, 50, 0);
    // With labels on, these two points would give four features, as in the first test.
    set->LabelVisible = false;
    const QString file = folder.filePath("two.shp");
    ASSERT_TRUE(exportObservationShapefile(*set, file, 2, PlaneRotation()));
    EXPECT_EQ(readShapefile(file).features.size(), 2);
}

TEST_F(ObservationShapefileTest, AGeographicExportPairsItsProjectionByTheWholeBaseName)
{
    // Makes the project geographic, which selects the other field names and the writing of a
    // projection file.
    session.coordinateSystemId = 0;
    // The geographic position differs from the map position (1000, 2000), so the test can tell
    // which one was written.
    addPoint("A", 0, 1000, 2000).geographic = ZPoint2D(10.5, 45.25);
    set->LabelVisible = false;
    // The extra dot shows whether only the last suffix is replaced: wells.obs.shp pairs with
    // wells.obs.prj.
    const QString file = folder.filePath("wells.obs.shp");
    ASSERT_TRUE(exportObservationShapefile(*set, file, 0, PlaneRotation()));
    const ShapefileContent content = readShapefile(file);
    EXPECT_EQ(content.fields.mid(4, 2), (QStringList{"Latitude", "Longitude"}));
    ASSERT_EQ(content.features.size(), 1);
    EXPECT_DOUBLE_EQ(content.features[0].y, 45.25);
    EXPECT_DOUBLE_EQ(content.features[0].x, 10.5);
    EXPECT_TRUE(QFile::exists(folder.filePath("wells.obs.prj")));
    EXPECT_FALSE(QFile::exists(folder.filePath("wells.prj")));
}

}  // namespace
