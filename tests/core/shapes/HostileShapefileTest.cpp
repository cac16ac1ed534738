// A shapefile layer of a project folder from someone else whose parts are named pipes: reading one
// would wait for a writer for ever, so each is refused without waiting and the layer says why.
#include "ShapefileTestFiles.h"

#include "shapes/ZShapeData.h"
#include "support/BoundedPipeWait.h"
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
