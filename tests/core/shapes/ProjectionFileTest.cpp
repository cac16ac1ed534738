#include "core/app/AppGlobals.h"
#include "core/shapes/ProjectionFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

namespace {

// ESRI's geographic WGS 84, over several lines as some writers put it, with Windows line ends.
const QByteArray kGeographic = "GEOGCS[\"GCS_WGS_1984\",\r\n"
                               "  DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],\r\n"
                               "  PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]\r\n";

// Projection files in a temporary folder, with the map's World Mercator reference loaded; the
// process-wide reference's state is put back afterwards.
class ProjectionFileTest : public ::testing::Test
{
protected:
    ProjectionFileTest() : m_previousValid(mapSpatialReferenceValid)
    {
        mapSpatialReferenceValid = mapSpatialReference().SetFromUserInput("ESRI:54004") == OGRERR_NONE;
        mapSpatialReference().SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    }
    ~ProjectionFileTest() override { mapSpatialReferenceValid = m_previousValid; }

    QString written(const QString& name, const QByteArray& text) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

private:
    QTemporaryDir m_folder;
    bool m_previousValid;
};

// Longitude first: a point 10 degrees east on the equator lands 10 degrees of the sphere's
// circumference east of the origin, not north of it.
TEST_F(ProjectionFileTest, ReadsAnEsriReferenceOverSeveralLinesIntoTheMapsAxisOrder)
{
    const QString path = written("wells.prj", kGeographic);
    OGRSpatialReference reference;
    ASSERT_TRUE(ProjectionFile::read(path, reference));
    EXPECT_TRUE(reference.IsGeographic());

    const ProjectionFile::Transformation transformation = ProjectionFile::transformationToMap(path);
    ASSERT_TRUE(transformation);
    double x = 10.0, y = 0.0;
    ASSERT_TRUE(transformation->Transform(1, &x, &y));
    EXPECT_NEAR(x, 1113194.9, 0.5);
    EXPECT_NEAR(y, 0.0, 1e-6);
}

TEST_F(ProjectionFileTest, AMissingFileOrOneWithoutAReferenceGivesNone)
{
    for (const QString& path : {written("text.prj", "not a projection\n"), written("empty.prj", ""),
                                written("cut.prj", kGeographic.left(40)), QStringLiteral("missing.prj")}) {
        SCOPED_TRACE(path.toStdString());
        OGRSpatialReference reference;
        EXPECT_FALSE(ProjectionFile::read(path, reference));
        EXPECT_FALSE(ProjectionFile::transformationToMap(path));
    }
}

TEST_F(ProjectionFileTest, NoTransformationBeforeTheMapHasItsReference)
{
    const QString path = written("wells.prj", kGeographic);
    mapSpatialReferenceValid = false;
    EXPECT_FALSE(ProjectionFile::transformationToMap(path));
    OGRSpatialReference reference;
    EXPECT_TRUE(ProjectionFile::read(path, reference));
}

}  // namespace
