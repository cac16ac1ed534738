// 300 frames of a moving 1280 x 720 x 3 scene written and read through libkvf for each
// codec type, beside gzip -1 (zlib level 1 in the gzip format) on the same raw frames.
// Counters: fps (frames per second) and ratio (raw bytes / stored bytes).
#include <kvf.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include "support/BenchRun.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <vector>

namespace {

// Measures how fast frames are stored and restored, and how small they become, with gzip as the
// yardstick. frames() makes the scene once and shares it among the benchmarks, each of which asks
// for it, directly or through a helper, before its timed loop starts. The read and decompress
// benchmarks first produce their own input with writeFile or gzip1. All four end in report(),
// which needs the finished iteration count and the stored size.
constexpr int kWidth = 1280, kHeight = 720, kFrames = 300;
constexpr size_t kFrameBytes = size_t(kWidth) * kHeight * 3;

// A shaded background with a grid, a disc moving right and a bar moving down.
std::vector<unsigned char> sceneFrame(int t)
{
    std::vector<unsigned char> f(kFrameBytes);
    // The picture depends on t alone. Over 300 frames cx runs from 200 to 1097, so the disc of
    // radius 70 stays within the width.
    int cx = 200 + 3 * t, cy = 360 + int(80 * std::sin(t / 25.0));
    int barY = (2 * t) % kHeight;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* p = &f[(size_t(y) * kWidth + x) * 3];
            bool grid = x % 80 == 0 || y % 80 == 0;
            p[0] = static_cast<unsigned char>(grid ? 40 : 60 + x / 10);
            p[1] = static_cast<unsigned char>(grid ? 40 : 90 + y / 8);
            p[2] = static_cast<unsigned char>(grid ? 40 : 150);
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 70 * 70) {
                p[0] = 220;
                // Inside the disc x - cx lies between -69 and 69, so green runs from 41 to 179 and
                // fits a byte.
                p[1] = static_cast<unsigned char>(40 + (x - cx + 70));
                p[2] = 30;
            }
            // Painted last, so the bar covers the disc and the grid where they meet.
            if (y >= barY && y < barY + 24 && x > 300 && x < 1000) p[0] = p[1] = p[2] = 250;
        }
    return f;
}

const std::vector<std::vector<unsigned char>>& frames()
{
    // Filled on the first call and kept until the program ends: 300 frames of 2,764,800 bytes,
    // about 829 MB.
    static const std::vector<std::vector<unsigned char>> all = [] {
        std::vector<std::vector<unsigned char>> v;
        for (int t = 0; t < kFrames; ++t) v.push_back(sceneFrame(t));
        return v;
    }();
    return all;
}

void report(benchmark::State& state, double storedBytes)
{
    // The library divides a rate counter by the measured time, so this is the number of frames
    // over all iterations.
    state.counters["fps"] = benchmark::Counter(double(kFrames) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ratio"] = double(kFrameBytes) * kFrames / storedBytes;
}

// Writes the whole scene and closes the file before returning, so that callers can take its size.
// The name is fixed, so each call on the same folder uses the same path.
QString writeFile(const QTemporaryDir& dir, int codec)
{
    QString path = dir.filePath(QStringLiteral("bench.kvf"));
    kvf_handle* h = kvf_handle_alloc();
    kvf_create(h, path.toUtf8().constData());
    kvf_video_set_format(h, codec, kWidth, kHeight, 24, 30.0, -1);
    for (const auto& f : frames()) kvf_video_write(h, f.data());
    kvf_close(h);
    kvf_handle_free(h);
    return path;
}

void BM_KvfWrite(benchmark::State& state)
{
    // Makes the scene now; otherwise the first timed pass would include drawing it.
    frames();
    QTemporaryDir dir;
    QString path;
    for (auto _ : state) path = writeFile(dir, int(state.range(0)));
    // The size must be read while dir is alive, since its destructor removes the folder.
    report(state, double(QFileInfo(path).size()));
}

void BM_KvfRead(benchmark::State& state)
{
    QTemporaryDir dir;
    QString path = writeFile(dir, int(state.range(0)));
    std::vector<unsigned char> frame(kFrameBytes);
    // One differing frame clears this for good; the error is raised after the loop.
    bool identical = true;
    for (auto _ : state) {
        kvf_handle* h = kvf_handle_alloc();
        kvf_open(h, path.toUtf8().constData());
        for (int i = 0; i < kFrames; ++i) {
            kvf_video_read(h, frame.data());
            if (state.iterations() == 0) identical = identical && frame == frames()[size_t(i)];
        }
        kvf_close(h);
        kvf_handle_free(h);
    }
    if (!identical) state.SkipWithError("decoded frames differ from the written ones");
    report(state, double(QFileInfo(path).size()));
}

// gzip -1 on the raw frames as one stream.
std::vector<unsigned char> gzip1(size_t* storedBytes)
{
    z_stream z{};
    // 15 is the largest window, and adding 16 selects the gzip wrapper; inflateInit2 below must
    // use the same form.
    deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case of the whole input, so the loop never has to supply more output
    // space.
    std::vector<unsigned char> out(deflateBound(&z, uLong(kFrameBytes) * kFrames));
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    for (int i = 0; i < kFrames; ++i) {
        z.next_in = const_cast<unsigned char*>(frames()[size_t(i)].data());
        z.avail_in = uInt(kFrameBytes);
        // Only the last frame finishes the stream; the earlier calls let matches reach across
        // frame borders.
        deflate(&z, i + 1 == kFrames ? Z_FINISH : Z_NO_FLUSH);
    }
    *storedBytes = z.total_out;
    deflateEnd(&z);
    out.resize(*storedBytes);
    return out;
}

void BM_Gzip1Compress(benchmark::State& state)
{
    frames();
    size_t stored = 0;
    for (auto _ : state) benchmark::DoNotOptimize(gzip1(&stored));
    report(state, double(stored));
}

void BM_Gzip1Decompress(benchmark::State& state)
{
    size_t stored = 0;
    std::vector<unsigned char> packed = gzip1(&stored);
    std::vector<unsigned char> frame(kFrameBytes);
    for (auto _ : state) {
        z_stream z{};
        inflateInit2(&z, 15 + 16);
        z.next_in = packed.data();
        z.avail_in = uInt(packed.size());
        for (int i = 0; i < kFrames; ++i) {
            z.next_out = frame.data();
            z.avail_out = uInt(kFrameBytes);
            // Each call stops when the frame buffer is full, and z keeps its place in the input
            // for the next one.
            inflate(&z, Z_SYNC_FLUSH);
        }
        inflateEnd(&z);
        benchmark::DoNotOptimize(frame.data());
    }
    report(state, double(stored));
}

}  // namespace

// DenseRange runs once for each value from the first codec constant to the last, both included,
// and passes it as state.range(0).
BENCHMARK(BM_KvfWrite)->DenseRange(KVF_CODEC_RAW, KVF_CODEC_DELTA)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KvfRead)->DenseRange(KVF_CODEC_RAW, KVF_CODEC_DELTA)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gzip1Compress)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gzip1Decompress)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
