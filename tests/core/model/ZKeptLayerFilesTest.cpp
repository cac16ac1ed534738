#include "core/model/ZKeptLayerFiles.h"

#include "platform/ProcessHeap.h"
#include "support/ProcessMappings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace {

constexpr double kNone = -999.0;  // what a read that gave nothing leaves in the value

class KeptLayerFiles : public ::testing::Test
{
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    static bool writeDoubles(const QString& file, const std::vector<double>& values)
    {
        QFile out(file);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && out.write(reinterpret_cast<const char*>(values.data()), qint64(values.size() * sizeof(double)))
                      == qint64(values.size() * sizeof(double));
    }

    // What one positioned read of the file at that moment answers, kNone past its end.
    static double positionedRead(const QString& file, qint64 index)
    {
        double value = kNone;
        const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        if (descriptor < 0)
            return kNone;
        if (::pread(descriptor, &value, sizeof value, off_t(index * qint64(sizeof value))) != ssize_t(sizeof value))
            value = kNone;
        ::close(descriptor);
        return value;
    }

    double read(const QString& key, int layer, qint64 index, bool* wasKept = nullptr) const
    {
        double value = kNone;
        bool kept = false;
        files.read(key, layer, index, value, kept);
        if (wasKept)
            *wasKept = kept;
        return value;
    }

    QTemporaryDir folder;
    ZKeptLayerFiles files;
};

// A kept layer answers what one positioned read of its file answered when it was kept, value by
// value, and nothing past the file's end; a trailing part of a double is no value.
TEST_F(KeptLayerFiles, AKeptLayerReadsAsItsFileDid)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const std::vector<double> five = {1.5, -2, 0, 1e300, 7};
    const QByteArray whole(reinterpret_cast<const char*>(five.data()), int(five.size() * sizeof(double)));
    const Case cases[] = {
        {"five doubles", whole},
        {"a part of a double at the end", whole + QByteArray(3, 'x')},
        {"an empty file", QByteArray()},
    };
    files.setLimit(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile out(path("a.bin"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(c.bytes), c.bytes.size());
        out.close();
        ASSERT_TRUE(files.keep("MDT_HK", 2, path("a.bin")));
        for (qint64 i = -1; i <= 6; ++i) {
            bool kept = false;
            EXPECT_EQ(read("MDT_HK", 2, i, &kept), positionedRead(path("a.bin"), i)) << i;
            EXPECT_TRUE(kept);
        }
        bool kept = true;
        read("MDT_HK", 1, 0, &kept);
        EXPECT_FALSE(kept) << "another layer of the key";
        read("MDT_VK", 2, 0, &kept);
        EXPECT_FALSE(kept) << "another key";
    }
    EXPECT_FALSE(files.keep("MDT_HK", 0, path("missing.bin")));
    EXPECT_FALSE(files.keep("MDT_HK", 0, folder.path()));
    EXPECT_FALSE(files.keep("MDT_HK", -1, path("a.bin")));
}

// Someone else changes a kept file: the read never faults and answers the values the file held
// when it was kept, as a descriptor kept open on it answered for a file replaced or removed.
// Within what is left of a shortened file that is what a positioned read answers now; past its
// new end the kept values stand where such a read answers nothing.
TEST_F(KeptLayerFiles, AFileChangedByAnotherWriterNeitherFaultsNorChangesTheCopy)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> change;
        qint64 sizeAfter;  // values the file holds after the change, -1 when it is gone
    };
    const std::vector<double> before(4096, 3.25);  // eight pages
    const Case cases[] = {
        {"replaced by rename",
         [&](const QString& file) {
             ASSERT_TRUE(writeDoubles(file + ".new", std::vector<double>(4096, -1.0)));
             ASSERT_EQ(::rename(QFile::encodeName(file + ".new").constData(), QFile::encodeName(file).constData()), 0);
         },
         4096},
        {"shortened in place", [](const QString& file) { ASSERT_TRUE(QFile::resize(file, 10 * 8)); }, 10},
        {"emptied in place", [](const QString& file) { ASSERT_TRUE(QFile::resize(file, 0)); }, 0},
        {"removed", [](const QString& file) { ASSERT_TRUE(QFile::remove(file)); }, -1},
    };
    files.setLimit(1 << 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeDoubles(path("b.bin"), before));
        ASSERT_TRUE(files.keep("MDT_IBOUND", 0, path("b.bin")));
        c.change(path("b.bin"));
        for (qint64 i : {qint64(0), qint64(9), qint64(10), qint64(511), qint64(512), qint64(4095)}) {
            EXPECT_EQ(read("MDT_IBOUND", 0, i), 3.25) << i;
            if (i < c.sizeAfter && c.sizeAfter != 4096) {
                EXPECT_EQ(positionedRead(path("b.bin"), i), 3.25) << i;
            }
        }
        EXPECT_EQ(read("MDT_IBOUND", 0, 4096), kNone);
        // Kept again, the layer is the file as it is now.
        if (c.sizeAfter >= 0) {
            ASSERT_TRUE(files.keep("MDT_IBOUND", 0, path("b.bin")));
            for (qint64 i : {qint64(0), qint64(9), qint64(10), qint64(4095)})
                EXPECT_EQ(read("MDT_IBOUND", 0, i), positionedRead(path("b.bin"), i)) << i;
        }
        files.forgetAll();
    }
}

// Values written into a file go into its kept copy where it reaches; a forgotten layer is read
// from its file again by whoever keeps it next.
TEST_F(KeptLayerFiles, WritesReachTheCopyAndForgottenLayersAreGone)
{
    files.setLimit(100);
    ASSERT_TRUE(writeDoubles(path("c.bin"), {1, 2, 3}));
    for (int layer = 0; layer < 3; ++layer)
        ASSERT_TRUE(files.keep("MDT_Sy", layer, path("c.bin")));
    ASSERT_TRUE(files.keep("MDT_SY", 0, path("c.bin")));
    files.write("MDT_Sy", 1, 2, 30.0);
    files.write("MDT_Sy", 1, 3, 40.0);  // past the end: the file took nothing either
    files.write("MDT_Sy", 5, 0, 50.0);  // a layer not kept
    EXPECT_EQ(read("MDT_Sy", 1, 2), 30.0);
    EXPECT_EQ(read("MDT_Sy", 1, 3), kNone);
    EXPECT_EQ(read("MDT_Sy", 0, 2), 3.0);
    EXPECT_EQ(files.keptValues(), 12);

    struct Case {
        const char* what;
        std::function<void()> forget;
        std::vector<bool> keptAfter;  // MDT_Sy layers 0, 1, 2 and MDT_SY layer 0
    };
    const Case cases[] = {
        {"one layer", [&] { files.forget("MDT_Sy", 1); }, {true, false, true, true}},
        {"a key in any letter case", [&] { files.forgetKey("mdt_sy"); }, {false, false, false, false}},
        {"everything", [&] { files.forgetAll(); }, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int layer = 0; layer < 3; ++layer)
            ASSERT_TRUE(files.keep("MDT_Sy", layer, path("c.bin")));
        ASSERT_TRUE(files.keep("MDT_SY", 0, path("c.bin")));
        c.forget();
        std::vector<bool> kept;
        qint64 values = 0;
        const std::pair<const char*, int> layers[] = {{"MDT_Sy", 0}, {"MDT_Sy", 1}, {"MDT_Sy", 2}, {"MDT_SY", 0}};
        for (const auto& [key, layer] : layers) {
            bool k = false;
            read(key, layer, 0, &k);
            kept.push_back(k);
            values += k ? 3 : 0;
        }
        EXPECT_EQ(kept, c.keptAfter);
        EXPECT_EQ(files.keptValues(), values);
    }
}

// At most the limit's values are kept: the layers kept longest go first, and a layer larger than
// the limit is still kept, alone.
TEST_F(KeptLayerFiles, TheLimitDropsTheLayersKeptLongest)
{
    ASSERT_TRUE(writeDoubles(path("d.bin"), std::vector<double>(10, 4.0)));
    ASSERT_TRUE(writeDoubles(path("big.bin"), std::vector<double>(50, 5.0)));
    files.setLimit(25);
    for (int layer = 0; layer < 4; ++layer)
        ASSERT_TRUE(files.keep("MDT_HK", layer, path("d.bin")));
    auto keptLayers = [&](const char* key, int layers) {
        std::vector<bool> kept;
        for (int layer = 0; layer < layers; ++layer) {
            bool k = false;
            read(key, layer, 0, &k);
            kept.push_back(k);
        }
        return kept;
    };
    EXPECT_EQ(keptLayers("MDT_HK", 4), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(files.keptValues(), 20);
    // Kept again, layer 2 is the newest: layer 3 goes next.
    ASSERT_TRUE(files.keep("MDT_HK", 2, path("d.bin")));
    ASSERT_TRUE(files.keep("MDT_HK", 0, path("d.bin")));
    EXPECT_EQ(keptLayers("MDT_HK", 4), (std::vector<bool>{true, false, true, false}));
    ASSERT_TRUE(files.keep("MDT_VK", 0, path("big.bin")));
    EXPECT_EQ(keptLayers("MDT_HK", 4), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(read("MDT_VK", 0, 49), 5.0);
    EXPECT_EQ(files.keptValues(), 50);
}

// The inline read answers for the very string read last, and then exactly what read() answers
// for the layer and cell of its 3-D index in the grid set last, through every change of that
// key's layers and of the grid: a layer kept beyond the last one (its layers move), a write, a
// layer forgotten, the key forgotten, a grid of another size, no grid. Another string of the same
// text is answered once read() has seen it.
TEST_F(KeptLayerFiles, TheInlineReadFollowsTheKeyReadLastAndTheGrid)
{
    files.setLimit(100);
    ASSERT_TRUE(writeDoubles(path("e.bin"), {1, 2, 3}));
    const QString key = QStringLiteral("MDT_IBOUND");
    int perLayer = 3, layers = 7;
    files.setGrid(perLayer, layers);
    auto inlineRead = [&](const QString& k, int index3D) {
        double value = kNone;
        unsigned layer = 0;
        if (!files.cellValue(k, index3D, layer, value))
            return kNone;
        return layer == unsigned(index3D / perLayer) ? value : -1.0;
    };
    // The inline read of every index of the grid and around it against read(): false when they
    // differ; nothing outside the grid.
    auto agrees = [&](const QString& k) {
        for (int index = -2; index <= layers * perLayer + 2; ++index) {
            const bool inGrid = perLayer > 0 && index >= 0 && index < layers * perLayer;
            if (inlineRead(k, index) != (inGrid ? read(k, index / perLayer, index % perLayer) : kNone))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(files.keep(key, 0, path("e.bin")));
    EXPECT_EQ(inlineRead(key, 1), kNone) << "not read yet";
    EXPECT_EQ(read(key, 0, 1), 2.0);
    EXPECT_EQ(inlineRead(key, 1), 2.0);
    EXPECT_TRUE(agrees(key));

    const QString sameText = QString::fromLatin1("MDT_IBOUND");
    EXPECT_EQ(inlineRead(sameText, 1), kNone) << "another string";
    EXPECT_EQ(read(sameText, 0, 1), 2.0);
    EXPECT_EQ(inlineRead(sameText, 1), 2.0);

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<double> cells;  // the inline reads of the 3-D indexes 1, 6, 17 (layers 0, 2, 5 of 3 cells)
    };
    const Step steps[] = {
        {"a layer kept beyond the last", [&] { ASSERT_TRUE(files.keep(key, 5, path("e.bin"))); }, {2, kNone, 3}},
        {"a value written", [&] { files.write(key, 5, 2, 30.0); }, {2, kNone, 30}},
        {"a layer forgotten", [&] { files.forget(key, 0); }, {kNone, kNone, 30}},
        {"another key kept", [&] { ASSERT_TRUE(files.keep(QStringLiteral("MDT_HK"), 0, path("e.bin"))); }, {kNone, kNone, 30}},
        {"a grid of two cells a layer", [&] { files.setGrid(perLayer = 2, layers); }, {kNone, kNone, kNone}},
        {"a grid of fewer layers", [&] { files.setGrid(perLayer = 3, layers = 5); }, {kNone, kNone, kNone}},
        {"the grid as it was", [&] { files.setGrid(perLayer = 3, layers = 7); }, {kNone, kNone, 30}},
        {"no grid", [&] { files.setGrid(perLayer = 0, layers = 0); }, {kNone, kNone, kNone}},
        {"a grid again", [&] { files.setGrid(perLayer = 3, layers = 7); }, {kNone, kNone, 30}},
        {"the key forgotten", [&] { files.forgetKey(key); }, {kNone, kNone, kNone}},
        {"kept again", [&] { ASSERT_TRUE(files.keep(key, 2, path("e.bin"))); }, {kNone, 1, kNone}},
        {"everything forgotten", [&] { files.forgetAll(); }, {kNone, kNone, kNone}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        read(sameText, 0, 0);  // the text read last, whatever it now holds
        EXPECT_EQ((std::vector<double>{inlineRead(sameText, 1), inlineRead(sameText, 6), inlineRead(sameText, 17)}),
                  step.cells);
        EXPECT_TRUE(agrees(sameText));
    }
}

// The layer of an index found by the reciprocal is the quotient, for layers of 2 cells to the
// largest int and indexes up to the largest 32-bit number, at and around every edge.
TEST(KeptLayerFilesReciprocal, GivesTheQuotient)
{
    const unsigned sizes[] = {2, 3, 7, 10, 641, 1000, 65537, 999983, 1000000, 1u << 20, 6700417, (1u << 31) - 1, 1u << 31};
    for (unsigned size : sizes) {
        SCOPED_TRACE(size);
        const quint64 reciprocal = ZKeptLayerFiles::reciprocal(size);
        std::vector<quint64> indexes = {0, 1, 0xFFFFFFFFu, 0xFFFFFFFEu, 0x7FFFFFFFu, 0x80000000u};
        for (quint64 k : {quint64(1), quint64(2), quint64(3), quint64(10), quint64(0xFFFFFFFFu / size), quint64(0x7FFFFFFFu / size)})
            for (qint64 d : {-1, 0, 1})
                if (k * size + quint64(d) <= 0xFFFFFFFFu && qint64(k * size) + d >= 0)
                    indexes.push_back(k * size + quint64(d));
        for (quint64 index : indexes)
            EXPECT_EQ(ZKeptLayerFiles::layerOf(unsigned(index), reciprocal), unsigned(index / size)) << index;
    }
}

// A layer of a million values kept after the process's heap took large arrays back (their memory
// faulted in 4 KB pages, ready for the next large block): the copy still lies in large pages
// where the system has them free, reads and takes writes as any copy does, and its memory goes
// back to the system when the layer is forgotten.
TEST_F(KeptLayerFiles, ALargeLayerLiesInLargePagesOfItsOwnWhateverTheHeapHeld)
{
    if (!testsupport::largePagesGivenNow())
        GTEST_SKIP() << "the system gives no large pages now";
    constexpr qint64 count = 1000000;
    constexpr long copyLargePages = 4;  // 8,000,000 bytes in 2 MB pages
    std::vector<double> values(static_cast<size_t>(count));
    for (qint64 i = 0; i < count; ++i)
        values[size_t(i)] = double(i % 997);
    ASSERT_TRUE(writeDoubles(path("large.bin"), values));
    files.setLimit(count);
    ProcessHeap::keepMemoryForLargeArrays();  // as the program sets its heap at start-up
    testsupport::freeLargeArrays();

    const long before = testsupport::largePageBytesOfProcess();
    ASSERT_TRUE(files.keep("MDT_HK", 0, path("large.bin")));
    EXPECT_EQ(testsupport::largePageBytesOfProcess() - before, copyLargePages * long(ProcessHeap::kLargePageBytes));
    for (qint64 i : {qint64(0), qint64(261999), qint64(262144), qint64(count - 1)})
        EXPECT_EQ(read("MDT_HK", 0, i), double(i % 997)) << i;
    EXPECT_EQ(read("MDT_HK", 0, count), kNone);
    files.write("MDT_HK", 0, count - 1, -4.5);
    EXPECT_EQ(read("MDT_HK", 0, count - 1), -4.5);

    files.forget("MDT_HK", 0);
    EXPECT_EQ(testsupport::largePageBytesOfProcess(), before) << "the copy's pages given back";
}

}  // namespace
