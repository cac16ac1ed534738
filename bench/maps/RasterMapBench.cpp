// Adding an 8000 x 6000 picture as a raster map (read, scaled to the 3-megapixel limit, stored
// with the project) against a bare baseline: QImage read, the same smooth scaling, a PNG encoding
// and one compressed row written through sqlite3.
#include "core/storage/ZDatabase.h"
#include "core/maps/ZRasterMapData.h"
#include "support/BareModelData.h"
#include "support/BenchProject.h"
#include "support/BenchRun.h"
#include "support/PairedTiming.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Times two ways of adding one large picture to the same project database. The fixture paints and
// saves the picture once, and the benchmark then hands its path to the program's route and to a
// bare route in paired runs. Each route returns whether it stored its result, and one failure on
// either side turns the whole benchmark into an error.
struct PictureSetup
{
    BenchProject project;
    QString picture;

    PictureSetup()
    {
        // The save's table, into which data objects write their documents.
        ZDatabase(project.path).createObjectTable(QStringLiteral("tempObjects"));
        picture = project.folder.filePath("air.png");
        QImage image(8000, 6000, QImage::Format_RGB32);
        QPainter painter(&image);
        for (int y = 0; y < 6000; y += 40)
            for (int x = 0; x < 8000; x += 40)
                painter.fillRect(x, y, 40, 40, QColor((x / 40 * 7) % 256, (y / 40 * 13) % 256, (x + y) / 80 % 256));
        painter.end();
        image.save(picture, "PNG");
    }
};

PictureSetup& setup()
{
    // Built at the first call and kept, so painting and encoding the source picture stay outside
    // the timed pairs.
    static PictureSetup instance;
    return instance;
}

bool addThroughTheProgram(const QString& picture)
{
    ZRasterMapData data;
    if (!data.loadPicture(picture, 3, false))
        return false;
    return data.writeXML();
}

bool addBare(const QString& picture, BareModelData& database)
{
    QImage image(picture);
    // An unreadable picture has no pixels, so leaving here also keeps the division below from a
    // zero area.
    if (image.isNull())
        return false;
    // The factor applies to each side, hence the root: 3e6 / 48e6 = 0.0625 gives 0.25, and 8000 x
    // 6000 becomes 2000 x 1500.
    const double side = std::sqrt(3e6 / (double(image.width()) * image.height()));
    image = image.scaled(int(image.width() * side), int(image.height() * side), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return database.writeBytes("raster", "bench", "RASTER", 0, 0, 0, reinterpret_cast<const unsigned char*>(png.data()),
                               size_t(png.size()));
}

void BM_AddRasterMapAgainstBareImageStore(benchmark::State& state)
{
    PictureSetup& s = setup();
    s.project.use();
    BareModelData bare(s.project.path);
    bool complete = true;
    // The call stands before "&& complete", so an earlier failure never short-circuits the work
    // being timed.
    paired_timing::run(
        state, [&] { complete = addThroughTheProgram(s.picture) && complete; },
        [&] { complete = addBare(s.picture, bare) && complete; });
    if (!complete)
        state.SkipWithError("a picture was not stored");
}
BENCHMARK(BM_AddRasterMapAgainstBareImageStore)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
