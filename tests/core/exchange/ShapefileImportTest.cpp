/*
 * Builds small shapefiles with OGR and checks how their attribute values reach the cells of a grid
 * of 3 columns and 2 rows. The helpers make the file, its features and its rings; each test passes
 * a function that adds the fields first and then the features. The fixture sets the cells to 1, so
 * a cell that an import leaves alone can be told from one it changes. Polygons give their value to
 * the cells inside them, while points are spread over the cells by nearness.
 */
#include "core/exchange/ExchangeProject.h"
#include "core/model/DataImportRequest.h"
#include "core/exchange/ArrayExchangeWriting.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Writes a shapefile of one layer through OGR; fill adds the fields and features.
void writeShapefile(const QString& path, OGRwkbGeometryType type, const std::function<void(OGRLayer&)>& fill)
{
    // The driver lookup finds nothing until the drivers are registered; registering again in a
    // later test does no harm.
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    ASSERT_NE(driver, nullptr);
    // A vector dataset has no raster size or bands, hence the zeros and the unknown data type.
    GDALDataset* dataset = driver->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
    ASSERT_NE(dataset, nullptr);
    OGRLayer* layer = dataset->CreateLayer("data", nullptr, type, nullptr);
    ASSERT_NE(layer, nullptr);
    fill(*layer);
    // Closing writes out what is still buffered and releases the layer, so it has to come before a
    // test imports the file.
    GDALClose(dataset);
}

OGRLinearRing ring(double x0, double y0, double x1, double y1)
{
    OGRLinearRing ring;
    ring.addPoint(x0, y0);
    ring.addPoint(x1, y0);
    ring.addPoint(x1, y1);
    ring.addPoint(x0, y1);
    // Adds the first corner again at the end, as a ring must finish where it starts.
    ring.closeRings();
    return ring;
}

void addFeature(OGRLayer& layer, OGRGeometry& geometry, const std::function<void(OGRFeature&)>& setFields)
{
    // The feature takes its set of fields from the layer's definition, so the fields have to be
    // created before this is called.
    OGRFeature* feature = OGRFeature::CreateFeature(layer.GetLayerDefn());
    // SetGeometry stores a copy, so the caller's geometry may be a local variable. CreateFeature
    // doesn't take the feature over either, which is why it is destroyed here.
    feature->SetGeometry(&geometry);
    setFields(*feature);
    ASSERT_EQ(layer.CreateFeature(feature), OGRERR_NONE);
    OGRFeature::DestroyFeature(feature);
}

class ShapefileImport : public ::testing::Test, public ExchangeProject
{
protected:
    ShapefileImport() : ExchangeProject(3, 2, 1) { package->setCurrentValues({1, 1, 1, 1, 1, 1}); }

    bool import(const QString& file, int manipulation = 0)
    {
        // The range of rows 1 to 2 and columns 1 to 3 is the whole grid. Manipulation 0 replaces
        // the cell values and 1 adds to them.
        return package->ImportShapefile({file, ArrayExchange::Shapefile, 0, manipulation, 1, 1, 2, 3, 1, 100.0, false,
                                         0.01, "all", {}}, package->key());
    }
};

TEST_F(ShapefileImport, CellsInsideAnInnerRingKeepTheirValues)
{
    const QString file = path("rings.shp");
    writeShapefile(file, wkbPolygon, [](OGRLayer& layer) {
        OGRFieldDefn value("VALUE", OFTReal);
        layer.CreateField(&value);
        OGRPolygon polygon;
        OGRLinearRing outer = ring(0, 0, 30, 20);
        OGRLinearRing inner = ring(12, 12, 18, 18);  // around the centre (15, 15) of cell 1
        // The first ring added is the outer boundary and those after it are holes. The inner one
        // contains just the centre of cell 1, so that cell stays 1 while the other five become 5.
        polygon.addRing(&outer);
        polygon.addRing(&inner);
        addFeature(layer, polygon, [](OGRFeature& f) { f.SetField("VALUE", 5.0); });
    });
    ASSERT_TRUE(import(file));
    EXPECT_EQ(package->currentValues(), (QList<double>{5, 1, 5, 5, 5, 5}));
    EXPECT_EQ(stored("MDT_HK", 0), package->currentValues());
}

TEST_F(ShapefileImport, PointsWithoutNumbersAreReportedAndChangeNothing)
{
    const QString file = path("names.shp");
    writeShapefile(file, wkbPoint, [](OGRLayer& layer) {
        // The layer's one field holds text, so there is no number to import: the call fails with a
        // message and the cells keep their ones.
        OGRFieldDefn name("NAME", OFTString);
        layer.CreateField(&name);
        OGRPoint point(5, 5);
        addFeature(layer, point, [](OGRFeature& f) { f.SetField("NAME", "well"); });
    });
    EXPECT_FALSE(import(file));
    EXPECT_EQ(messages, QStringList{"The selected file does not contain valid data.\n"});
    EXPECT_EQ(package->currentValues(), (QList<double>{1, 1, 1, 1, 1, 1}));
}

TEST_F(ShapefileImport, PointValuesAreInterpolatedOntoTheCellsAndCombined)
{
    const QString file = path("points.shp");
    writeShapefile(file, wkbPoint, [](OGRLayer& layer) {
        OGRFieldDefn value("LEVEL", OFTReal);
        layer.CreateField(&value);
        OGRPoint west(5, 10), east(25, 10);
        addFeature(layer, west, [](OGRFeature& f) { f.SetField("LEVEL", 2.0); });
        addFeature(layer, east, [](OGRFeature& f) { f.SetField("LEVEL", 4.0); });
    });
    ASSERT_TRUE(import(file, 1));
    // One neighbour: each cell takes the nearer point's value, added to the present 1.
    EXPECT_EQ(package->currentValues().at(0), 3.0);
    // Cell 2 is nearest to the east point, giving 1 + 4 = 5, while cells 0 and 3 take 1 + 2 = 3
    // from the west. Cells 1 and 4 at x 15 are equally far from both points, so no value is
    // expected of them here.
    EXPECT_EQ(package->currentValues().at(2), 5.0);
    EXPECT_EQ(package->currentValues().at(3), 3.0);
}

// The interface names the column (the import dialog's choice); the model asks nothing.
TEST_F(ShapefileImport, TheChosenColumnIsReadAndAColumnTheFileLacksChangesNothing)
{
    const QString file = path("columns.shp");
    writeShapefile(file, wkbPoint, [](OGRLayer& layer) {
        OGRFieldDefn id("ID", OFTReal);
        OGRFieldDefn level("LEVEL", OFTReal);
        layer.CreateField(&id);
        layer.CreateField(&level);
        OGRPoint point(5, 5);
        addFeature(layer, point, [](OGRFeature& f) {
            f.SetField("ID", 7.0);
            f.SetField("LEVEL", 2.0);
        });
    });
    // The names come in the order in which the fields were created, and that order makes ID the
    // default below. A file that doesn't exist gives an empty list.
    EXPECT_EQ(ZModflowPackage::shapefileColumns(file), (QStringList{"ID", "LEVEL"}));
    EXPECT_TRUE(ZModflowPackage::shapefileColumns(path("none.shp")).isEmpty());
    const struct {
        const char* column;
        bool imported;
        double value;  // of every cell, the one point being nearest to each
    } cases[] = {
        {"OTHER", false, 1},
        {"", true, 7},  // no choice: the first column
        {"LEVEL", true, 2},
    };
    for (const auto& c : cases) {
        package->setCurrentValues({1, 1, 1, 1, 1, 1});
        package->setShapefileColumn(c.column);
        // The cells were set back to 1 just before, so a refused column shows as 1 and can't be
        // mistaken for the result of another case. Cells 0 and 5 are opposite corners of the grid.
        EXPECT_EQ(import(file), c.imported) << c.column;
        EXPECT_EQ(package->currentValues().at(0), c.value) << c.column;
        EXPECT_EQ(package->currentValues().at(5), c.value) << c.column;
    }
    EXPECT_TRUE(recorder.questions.isEmpty());
}

}  // namespace
