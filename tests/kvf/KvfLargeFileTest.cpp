// kvf files past 2 GiB and 4 GiB: chunks beyond 2^31 and 2^32 are found through the 64-bit index
// and read by seeking. The file is sparse: the frames of a small file written by the library,
// moved apart by holes, so the test stores a few kilobytes whatever the file's size.
#include "KvfTestFrames.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <sys/stat.h>

#include <vector>

using namespace kvftest;

namespace {

constexpr qint64 KiB = qint64(1) << 10;
constexpr qint64 MiB = qint64(1) << 20;
constexpr qint64 GiB = qint64(1) << 30;
constexpr int HeaderBytes = 104, IndexBlockBytes = 520;

// Whether the file system under `folder` keeps a hole without storing it: a byte written 16 MiB
// into a new file must leave it with far fewer blocks than that.
bool holdsSparseFiles(const QString& folder)
{
    const QString probe = folder + "/sparse-probe";
    {
        QFile f(probe);
        if (!f.open(QIODevice::WriteOnly) || !f.seek(16 * MiB) || f.write("x", 1) != 1) return false;
    }
    struct stat st {};
    const bool sparse = ::stat(probe.toLocal8Bit().constData(), &st) == 0 && qint64(st.st_blocks) * 512 < 1 * MiB;
    QFile::remove(probe);
    return sparse;
}

struct Chunk {
    QByteArray bytes;
    qint64 newOffset = 0;
};

class KvfLargeFile : public ::testing::Test {
protected:
    // Writes the small file whose header and chunks the tests lay out anew.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        if (!holdsSparseFiles(m_dir.path()))
            GTEST_SKIP() << "the file system of " << m_dir.path().toStdString()
                         << " cannot hold a sparse file; a kvf file past 4 GiB would take that much space";
        const QString small = m_dir.filePath("small.kvf");
        m_frames = writeSmallFile(small);
        const QByteArray bytes = readAll(small);
        m_header = bytes.left(HeaderBytes);
        m_chunks = chunksOf(bytes);
        ASSERT_EQ(m_chunks.size(), 4u);
    }

    // Four small frames, a key frame every second one.
    static std::vector<Bytes> writeSmallFile(const QString& file)
    {
        Handle h;
        EXPECT_EQ(kvf_create(h, file.toStdString().c_str()), KVF_OK);
        kvf_video_set_format(h, KVF_CODEC_RUN, Width, Height, 24, 25.0, 2);
        std::vector<Bytes> frames;
        for (int i = 0; i < 4; ++i) {
            frames.push_back(sceneFrame(Width, Height, 24, i));
            EXPECT_EQ(kvf_video_write(h, frames.back().data()), KVF_OK);
        }
        EXPECT_EQ(kvf_close(h), KVF_OK);
        return frames;
    }

    // The VID chunks of a file written by the library, in frame order.
    static std::vector<Chunk> chunksOf(const QByteArray& file)
    {
        const int block = int(le64(file, 16));
        std::vector<Chunk> chunks;
        for (int k = 0; k < int(le32(file, 32)); ++k) {
            const int at = int(le64(file, block + 8 * k));
            chunks.push_back({file.mid(at, int(le32(file, at + 12))), at});
        }
        return chunks;
    }

    std::vector<qint64> chunkOffsets() const
    {
        std::vector<qint64> offsets;
        for (const Chunk& c : m_chunks) offsets.push_back(c.newOffset);
        return offsets;
    }

    // Writes the header, the chunks at their new offsets and one index block of the given entries
    // behind the last chunk; everything between is a hole.
    bool writeSparse(const QString& path, const std::vector<qint64>& indexEntries) const
    {
        const Chunk& last = m_chunks.back();
        const qint64 blockAt = last.newOffset + last.bytes.size();
        QByteArray block(IndexBlockBytes, '\0');
        for (size_t k = 0; k < indexEntries.size(); ++k) putLe64(block, int(8 * k), quint64(indexEntries[k]));
        QByteArray header = m_header;
        putLe64(header, 16, quint64(blockAt));

        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(header) != header.size()) return false;
        for (const Chunk& c : m_chunks)
            if (!f.seek(c.newOffset) || f.write(c.bytes) != c.bytes.size()) return false;
        return f.seek(blockAt) && f.write(block) == block.size();
    }

    static void putLe64(QByteArray& b, int at, quint64 v)
    {
        for (int i = 0; i < 8; ++i) b[at + i] = char(v >> (8 * i));
    }

    static constexpr int Width = 32, Height = 16;
    QTemporaryDir m_dir;
    std::vector<Bytes> m_frames;
    QByteArray m_header;
    std::vector<Chunk> m_chunks;
};

TEST_F(KvfLargeFile, FramesPastTwoAndFourGiBAreFoundBySeeking)
{
    // Frame 0 stays where it was; the key frame 2 and the frame after it lie past 4 GiB, frame 1
    // (which needs frame 0) past 2 GiB; the index block follows the last frame.
    m_chunks[1].newOffset = 2 * GiB + 4 * KiB;
    m_chunks[2].newOffset = 4 * GiB + 4 * KiB;
    m_chunks[3].newOffset = m_chunks[2].newOffset + m_chunks[2].bytes.size();
    const QString large = m_dir.filePath("large.kvf");
    ASSERT_TRUE(writeSparse(large, chunkOffsets()));
    ASSERT_GT(QFileInfo(large).size(), 4 * GiB);

    Handle r;
    ASSERT_EQ(kvf_open(r, large.toStdString().c_str()), KVF_OK);
    int frameCount = 0;
    kvf_video_get_format(r, &frameCount, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(frameCount, 4);
    Bytes got(m_frames[0].size());
    for (unsigned frame : {3u, 1u, 2u, 0u}) {
        kvf_video_seek(r, frame);
        ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK) << "frame " << frame;
        EXPECT_EQ(got, m_frames[frame]) << "frame " << frame;
    }
}

// A chunk that the index puts past the end of a large file is damage, as in a small one.
TEST_F(KvfLargeFile, AChunkBeyondTheEndOfALargeFileIsRefused)
{
    m_chunks[1].newOffset = 3 * GiB;
    m_chunks[2].newOffset = m_chunks[1].newOffset + m_chunks[1].bytes.size();
    m_chunks[3].newOffset = m_chunks[2].newOffset + m_chunks[2].bytes.size();
    std::vector<qint64> entries = chunkOffsets();
    entries[3] += 4 * GiB;  // past the end of the file
    const QString large = m_dir.filePath("large.kvf");
    ASSERT_TRUE(writeSparse(large, entries));

    Handle r;
    ASSERT_EQ(kvf_open(r, large.toStdString().c_str()), KVF_OK);
    Bytes got(m_frames[0].size());
    kvf_video_seek(r, 2);
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(got, m_frames[2]);
    EXPECT_EQ(kvf_video_read(r, got.data()), KVF_ERR_READ);
}

}  // namespace
