/*
 * Checks the shapefile archive that ZModflowGridData::ExportToArchive writes, by opening the zip
 * again with GDAL and comparing feature numbers, points and entry names. The GridExport tests use
 * a small grid whose cell classes follow from the IBOUND and ICBOUND buffers set in the test, with
 * everything hidden until a test shows it. One further test imports a lake model and exports its
 * first layer with the settings as they come, then has the ogrinfo program read the result.
 */
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "support/RecordingInteraction.h"
#include "core/model/ZModflowGridData.h"

#include <JlCompress.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <gtest/gtest.h>

namespace {

using G = ZModflowGridData;

// One feature read back from the archive: its "ID" and its points (the outer ring of a polygon).
struct Feature {
    int id = -1;
    QList<ZPoint2D> points;
};

// Reads one shapefile straight from the zip through GDAL's /vsizip/ file system. A file that
// cannot be opened gives an empty list, just as a layer without features does, so a test that
// means "no such file" asks for the archive's entries instead. No GDAL driver is registered here;
// that must have happened before the call.
QList<Feature> readShapes(const QString& zip, const QString& name)
{
    QList<Feature> features;
    const QByteArray path = ("/vsizip/" + zip + "/" + name + ".shp").toUtf8();
    GDALDataset* data = static_cast<GDALDataset*>(GDALOpenEx(path.constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    if (!data)
        return features;
    OGRLayer* layer = data->GetLayer(0);
    layer->ResetReading();
    // Each feature returned belongs to the caller and its geometry belongs to the feature, so the
    // points are copied out before DestroyFeature.
    while (OGRFeature* f = layer->GetNextFeature()) {
        Feature feature;
        feature.id = f->GetFieldAsInteger("ID");
        const OGRGeometry* g = f->GetGeometryRef();
        const OGRLineString* line = nullptr;
        // wkbFlatten drops the Z and M variants of the type, so that a polygon with heights is
        // still recognised. Anything else is read as a line string.
        if (wkbFlatten(g->getGeometryType()) == wkbPolygon)
            line = static_cast<const OGRPolygon*>(g)->getExteriorRing();
        else
            line = static_cast<const OGRLineString*>(g);
        for (int i = 0; i < line->getNumPoints(); ++i)
            feature.points << ZPoint2D(line->getX(i), line->getY(i));
        features << feature;
        OGRFeature::DestroyFeature(f);
    }
    GDALClose(data);
    return features;
}

// Keeps the file's order, so comparing with range() checks the count, the numbering from 0 and the
// order at once.
QList<int> idsOf(const QList<Feature>& features)
{
    QList<int> ids;
    for (const Feature& f : features)
        ids << f.id;
    return ids;
}

// Both ends are included: range(0, 3) gives four numbers.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int i = first; i <= last; ++i)
        values << i;
    return values;
}

// The 3 x 2 grid of 10 m cells (x 0 to 30, y 0 to 20) and its grid settings.
class GridExport : public ::testing::Test
{
protected:
    // Tests compare the archive's complete list of entries, so nothing may be drawn that the test
    // did not ask for.
    void SetUp() override
    {
        for (G::GridCellClass c : G::cellClassOrder())
            grid.style(c).visible = false;
        grid.isModelBoxVisible = false;
        grid.GridDrawingOption = G::DoNotDraw;
    }
    // Every call writes to a new name (grid1.zip, grid2.zip), so a second export in one test
    // cannot be mistaken for the first. The check is an EXPECT because ASSERT macros cannot be
    // used in a function that returns a value.
    QString exportArchive()
    {
        const QString zip = folder.filePath(QString("grid%1.zip").arg(++archives));
        EXPECT_TRUE(grid.ExportToArchive(zip));
        return zip;
    }
    void show(G::GridCellClass cellClass, int drawingOption)
    {
        grid.style(cellClass).visible = true;
        grid.style(cellClass).drawingOption = drawingOption;
    }

    SmallGridProject project{1};
    // Refers to the model the project holds, and the grid below is built on its address, so
    // project must stay declared before both.
    ZModflowData& model = *project.model;
    G grid{&model};
    QTemporaryDir folder;
    testsupport::RecordingInteraction interaction;
    int archives = 0;
};

TEST_F(GridExport, AllActiveGridGivesItsFourBordersAndTheGridLines)
{
    model.grid().currentLayerIBOUND = {1, 1};  // a buffer of the wrong size counts as all ones
    show(G::ActiveCell, G::Perimeter);
    grid.GridDrawingOption = G::AllCells;
    grid.isModelBoxVisible = true;
    const QString zip = exportArchive();

    const QList<Feature> borders = readShapes(zip, "variablehead");
    ASSERT_EQ(idsOf(borders), range(0, 3));
    // Top, bottom, left, right: the row lines come before the column lines.
    const QList<QList<ZPoint2D>> expected{{{0, 20}, {30, 20}}, {{0, 0}, {30, 0}}, {{0, 20}, {0, 0}}, {{30, 20}, {30, 0}}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(borders[i].points.size(), 2);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(borders[i].points[k].x, expected[i][k].x, 1e-9) << "line " << i;
            EXPECT_NEAR(borders[i].points[k].y, expected[i][k].y, 1e-9) << "line " << i;
        }
    }
    EXPECT_EQ(idsOf(readShapes(zip, "grid")), range(0, 2 + 3 + 1)) << "NROW + 1 row lines, then NCOL + 1 columns";
    const QList<Feature> box = readShapes(zip, "modelbox");
    ASSERT_EQ(box.size(), 1);
    // A closed rectangle: four corners and the first one again.
    EXPECT_EQ(box[0].points.size(), 5);

    // The Cartesian project writes no projection; the archive holds the three files of each.
    EXPECT_EQ(JlCompress::getFileList(zip),
              QStringList({"modelbox.shp", "modelbox.dbf", "modelbox.shx", "grid.shp", "grid.dbf", "grid.shx",
                           "variablehead.shp", "variablehead.dbf", "variablehead.shx"}));

    // Drawing only the variable-head cells' lines gives the same lines when every cell is one.
    grid.GridDrawingOption = G::VariableHeadCellsOnly;
    EXPECT_EQ(idsOf(readShapes(exportArchive(), "grid")), range(0, 6));
}

TEST_F(GridExport, CellClassesAsPolygonsAndPerimeterRuns)
{
    // No-flow at (0, 0) and (1, 1), touching at a corner, constant head at (2, 1); both no-flow
    // cells have an active ICBOUND, which their IBOUND of 0 makes inactive.
    model.grid().currentLayerIBOUND = {0, 1, 1, 1, 0, -1};
    // Values run along the rows, so index 4 is column 1 of row 1. Index 2 is inactive by its own
    // ICBOUND of 0, and indices 0 and 4 by their IBOUND, which makes the three inactive cells
    // counted below; indices 1, 3 and 5 remain active.
    model.grid().currentLayerICBOUND = {1, 1, 0, 1, 1, 1};
    show(G::FixedHeadCell, G::ColorFilled);
    show(G::InactiveCell, G::Perimeter);
    show(G::InactiveConcentrationCell, G::ColorFilled);
    show(G::ActiveConcentrationCell, G::ColorFilled);
    show(G::FixedConcentrationCell, G::ColorFilled);
    const QString zip = exportArchive();

    const QList<Feature> noflow = readShapes(zip, "noflow");
    // Row lines 0, 1, 2, then column lines 0, 1, 2: the corner-touching sides form one run.
    ASSERT_EQ(idsOf(noflow), range(0, 5));
    EXPECT_NEAR(noflow[1].points[0].x, 0, 1e-9);
    EXPECT_NEAR(noflow[1].points[1].x, 20, 1e-9) << "row line 1 runs two cells";
    EXPECT_NEAR(noflow[1].points[0].y, 10, 1e-9);

    const QList<Feature> fixed = readShapes(zip, "consthead");
    ASSERT_EQ(fixed.size(), 1);
    ASSERT_EQ(fixed[0].points.size(), 5);
    // Exact equality is meant here: the ring closes on the very same point, not on one computed
    // again.
    EXPECT_EQ(fixed[0].points.first().x, fixed[0].points.last().x);
    EXPECT_EQ(fixed[0].points.first().y, fixed[0].points.last().y);

    EXPECT_EQ(readShapes(zip, "inactiveconc").size(), 3);
    EXPECT_EQ(readShapes(zip, "activeconc").size(), 3);
    // The class is shown, but no ICBOUND value is negative. The entry list is asked because
    // readShapes could not tell a missing file from an empty one.
    EXPECT_FALSE(JlCompress::getFileList(zip).contains("constconc.shp")) << "no such cell: no file";
}

TEST_F(GridExport, GeographicProjectsCarryTheProjectionWhereItExists)
{
    project.session.coordinateSystemId = 0;
    show(G::ActiveCell, G::ColorFilled);
    grid.isModelBoxVisible = true;
    const QStringList entries = JlCompress::getFileList(exportArchive());
    // The order of entries counts as well: the projection follows the model box's other files but
    // precedes those of the cell class.
    EXPECT_EQ(entries, QStringList({"modelbox.shp", "modelbox.dbf", "modelbox.shx", "modelbox.prj",
                                    "variablehead.prj", "variablehead.shp", "variablehead.dbf", "variablehead.shx"}));
}

TEST_F(GridExport, AnArchiveThatCannotBeWrittenIsReported)
{
    show(G::ActiveCell, G::Perimeter);
    // A path below a plain file cannot be created whatever the user's rights are, which makes the
    // failure dependable.
    QFile plainFile(folder.filePath("plain"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    EXPECT_FALSE(grid.ExportToArchive(folder.filePath("plain/grid.zip"))) << "a folder that is a file";
    // Exactly one message: a failure must be neither silent nor reported twice.
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.messages[0].startsWith("Failed to write the zip file")) << interaction.messages[0].toStdString();
}

TEST(GridExportFixture, LakeModelLayerOneWithDefaultSettings)
{
    ModelTestProject project;
    BasicPackageClasses classes;
    QTemporaryDir folder;
    const QString copy = folder.filePath("l1a2k");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/l1a2k", copy));
    const std::unique_ptr<ZModflowData> model =
        importFixtureModel(nameFileIn(copy), "l1a2k_1", project.folder.path());
    ASSERT_TRUE(model);
    G grid(model.get());
    // The layer has to be chosen before the two loads, which fill the current layer's buffers that
    // the export takes its cell classes from.
    model->grid().currentLayer = 0;
    model->LoadCurrentLayerIBOUND();
    model->LoadCurrentLayerICBOUND();
    const QString zip = folder.filePath("l1a2k.zip");
    ASSERT_TRUE(grid.ExportToArchive(zip));
    EXPECT_EQ(readShapes(zip, "noflow").size(), 25);
    EXPECT_EQ(readShapes(zip, "consthead").size(), 64);
    // Far fewer than the layer's cells that are neither no-flow nor constant head, so these are
    // lines along the border and not one shape a cell.
    EXPECT_EQ(readShapes(zip, "variablehead").size(), 8);

    // Other programs read the archive as it is.
    QProcess ogrinfo;
    // Needs ogrinfo on the search path; if it cannot be started, waitForFinished returns false and
    // the test fails there. The options open the file read-only and print a summary without the
    // features.
    ogrinfo.start("ogrinfo", {"-ro", "-so", "/vsizip/" + zip + "/noflow.shp", "noflow"});
    ASSERT_TRUE(ogrinfo.waitForFinished(30000));
    const QString summary = QString::fromUtf8(ogrinfo.readAllStandardOutput());
    EXPECT_TRUE(summary.contains("Feature Count: 25")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("ID: Integer")) << summary.toStdString();
}

}  // namespace
