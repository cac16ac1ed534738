// The shapefile export of an instance: the four layers with their fields and values, the
// layers of empty sets left out, and the archive's outcome.
#include "PathlineTestModel.h"

#include "core/modpath/PathlineShapefileExport.h"

#include <QDir>
#include <QFileInfo>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

class PathlineShapefileExportTest : public PathlineTestModel
{
protected:
    // The drivers must be registered before a layer is written or opened. The grid has 4 columns,
    // 3 rows, 2 layers and 2 periods, so the cells used below lie inside it.
    void SetUp() override
    {
        GDALAllRegister();
        makeModel(4, 3, 2, 2);
    }

    // Fills three of the four sets and leaves the time marks empty. The starting particle, its
    // pathline and its end point share one key, the starting particle's id, although the end point
    // is a copy of the second vertex and carries that vertex's id.
    void addRecords()
    {
        Particle start = particleAt(1, 2, 1, 0.25, 0.75, 0.5);
        start.particleID = 4;
        start.tag = QStringLiteral("wellA");
        start.color = QColor(255, 0, 16);
        start.releaseElapsedTime = 0.5;
        instance->Particles.insert(start.m_id, start);
        Pathline path;
        path.particleID = 7;
        Particle second = particleAt(3, 0, 0);
        second.elapsedTime = 1.5;
        second.color = QColor(0, 255, 0);
        path.vertices = {start, second};
        instance->Pathlines.insert(start.m_id, path);
        Particle end = second;
        end.status = 2;
        instance->EndPoints.insert(start.m_id, end);
    }

    // Opens a written shapefile; its one layer.
    struct Opened {
        GDALDataset* dataset = nullptr;
        // Closing in the destructor also covers a failed ASSERT, which returns from the test
        // early.
        ~Opened() { if (dataset) GDALClose(dataset); }
        OGRLayer* layer() const { return dataset ? dataset->GetLayer(0) : nullptr; }
    };
    // Fills a caller's object instead of returning one, because a copied Opened would close the
    // same dataset twice. A failed open leaves the dataset null, so layer() is null and the
    // caller's ASSERT_NE reports it.
    static void open(const QString& path, Opened& opened)
    {
        opened.dataset = static_cast<GDALDataset*>(
            GDALOpenEx(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    }
};

TEST_F(PathlineShapefileExportTest, LayersOfTheNonEmptySetsWithTheirFields)
{
    addRecords();
    const QString out = folder.filePath("shapes");
    ASSERT_TRUE(QDir().mkpath(out));
    // The returned list is compared in order as well as content: pathlines, starting points, end
    // points, each as shp, dbf, shx.
    const QStringList files = PathlineShapefileExport(*instance).writeLayers(out);
    QStringList names;
    for (const QString& f : files)
        names << QFileInfo(f).fileName();
    EXPECT_EQ(names, (QStringList{"pathlines.shp", "pathlines.dbf", "pathlines.shx", "startingpoints.shp",
                                  "startingpoints.dbf", "startingpoints.shx", "endpoints.shp", "endpoints.dbf",
                                  "endpoints.shx"}))
        << "no time marks, and no .prj in local coordinates";

    Opened pathlines;
    open(out + "/pathlines.shp", pathlines);
    ASSERT_NE(pathlines.layer(), nullptr);
    ASSERT_EQ(pathlines.layer()->GetFeatureCount(), 1);
    OGRFeature* path = pathlines.layer()->GetNextFeature();
    ASSERT_NE(path, nullptr);
    // A pathline's number is written unchanged, unlike that of a starting point, where 4 becomes
    // 5.
    EXPECT_EQ(path->GetFieldAsInteger("ID"), 7);
    EXPECT_STREQ(path->GetFieldAsString("TAG"), "wellA");
    // Cells are zero-based in the model and one-based in the fields: the start at layer 1, row 2
    // gives 2 and 3, and the end at column 3 gives 4.
    EXPECT_EQ(path->GetFieldAsInteger("StartLayer"), 2);
    EXPECT_EQ(path->GetFieldAsInteger("StartRow"), 3);
    EXPECT_EQ(path->GetFieldAsInteger("EndCol"), 4);
    EXPECT_DOUBLE_EQ(path->GetFieldAsDouble("EndTime"), 1.5);
    // The colour is that of the last vertex, green, not the red of the first.
    EXPECT_STREQ(path->GetFieldAsString("Color"), "#00ff00");
    // Only the presence of the field is checked, not its value.
    EXPECT_GE(path->GetFieldIndex("StartDT"), 0);
    auto* line = dynamic_cast<OGRLineString*>(path->GetGeometryRef());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getNumPoints(), 2);
    // The expected point comes from the grid, using the first vertex's column 1, row 2 and local
    // position 0.25, 0.75, so the test does not depend on fixed map coordinates.
    const ZPoint2D first = model->grid().discretization->GetPointInCell(1, 2, 0.25, 0.75);
    EXPECT_NEAR(line->getX(0), first.x, 1e-6);
    EXPECT_NEAR(line->getY(0), first.y, 1e-6);
    // GetNextFeature hands the feature to the caller, who must destroy it. That happens here
    // before the dataset closes at the end of the scope.
    OGRFeature::DestroyFeature(path);

    Opened starts;
    open(out + "/startingpoints.shp", starts);
    ASSERT_NE(starts.layer(), nullptr);
    OGRFeature* start = starts.layer()->GetNextFeature();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetFieldAsInteger("ID"), 5) << "particleID + 1";
    EXPECT_STREQ(start->GetFieldAsString("Color"), "#ff0010");
    OGRFeature::DestroyFeature(start);

    Opened ends;
    open(out + "/endpoints.shp", ends);
    ASSERT_NE(ends.layer(), nullptr);
    OGRFeature* end = ends.layer()->GetNextFeature();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetFieldAsInteger("ID"), 1) << "numbered from 1";
    EXPECT_EQ(end->GetFieldAsInteger("CurColumn"), 4);
    OGRFeature::DestroyFeature(end);
}

TEST_F(PathlineShapefileExportTest, ArchiveOutcomeIsReportedTruthfully)
{
    QString message;
    const QString zip = folder.filePath("out.zip");
    // No records have been added yet, so the export must return false, explain why, and leave no
    // empty archive behind.
    EXPECT_FALSE(PathlineShapefileExport(*instance).exportArchive(zip, message));
    EXPECT_EQ(message, "Failed to export to Shapefile.\nPathlines, particles and time marks are not present.");
    EXPECT_FALSE(QFileInfo::exists(zip));

    addRecords();
    EXPECT_TRUE(PathlineShapefileExport(*instance).exportArchive(zip, message));
    EXPECT_EQ(message, "Shapefile saved successfully.");
    EXPECT_GT(QFileInfo(zip).size(), 0);

    // An archive that cannot be written is not reported as saved.
    const QString unwritable = folder.filePath("taken");
    ASSERT_TRUE(QDir().mkpath(unwritable)) << "a folder stands where the archive should go";
    EXPECT_FALSE(PathlineShapefileExport(*instance).exportArchive(unwritable, message));
    EXPECT_EQ(message, "Failed to write the zip file\n" + unwritable);
}

}  // namespace
