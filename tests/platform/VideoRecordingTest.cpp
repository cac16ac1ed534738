/*
 * Records generated frames to KVF and AVI files and reads them back with an independent reader:
 * the kvf library for the one, ffprobe and ffmpeg for the other. Most tests go through record(),
 * which makes the Mcl calls in their required order, while the uncompressed one drives AviWriter
 * itself. Because testFrame() gives the same picture for the same number, a decoded frame can be
 * compared with a newly made one. The AVI tests are skipped where ffprobe is not installed.
 */
#include "platform/AviWriter.h"
#include "platform/VideoRecording.h"
#include "support/TestSupport.h"

#include "kvf.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A frame whose every pixel depends on the frame number, with an odd size on purpose.
QImage testFrame(int number, QSize size = QSize(67, 41))
{
    // The number shifts red by 40 and blue by 1: pixel (0, 0) is red 0, blue 0 in frame 0 and red
    // 40, blue 1 in frame 1. A lost or swapped frame therefore shows in the comparison.
    QImage frame(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            frame.setPixel(x, y, qRgba((x * 7 + number * 40) % 256, (y * 5) % 256, (x + y + number) % 256, 255));
    return frame;
}

// Records the frames through the calls in the recorder's order; the result of every frame call.
QList<int> record(const QString& path, const QList<QImage>& frames, double splitting, QString* failedFile = nullptr)
{
    // The splitting size, file name and frame rate are set before the first frame. The list
    // returned has one result more than there are frames, the last being that of the close. A
    // failed frame does not stop the loop, so a caller sees what each later call gave too.
    MclWriter* writer = MclCreate();
    MclImage* image = MclImgCreate();
    EXPECT_EQ(MclSetSplitting(writer, splitting), MclOk);
    MclVideoSetFileName(writer, path.toUtf8().constData());
    EXPECT_EQ(MclVideoSetFrameRate(writer, 5), MclOk);
    QList<int> results;
    for (const QImage& frame : frames) {
        EXPECT_EQ(MclImgSetPixels(image, frame.width(), frame.height(), 32, frame.constBits(), nullptr), MclOk);
        results << MclWriteImage(writer, image);
    }
    MclImgFree(image);
    results << MclWriteClose(writer);
    // Asked after the close, so that a failure there is covered, and before the writer is freed.
    if (failedFile)
        *failedFile = MclFailedFile(writer);
    MclFree(writer);
    return results;
}

// The -1 defaults mark what ffprobe did not report, so a file it could not read never passes for
// one with 0 frames.
struct Probe {
    int frames = -1;
    int width = -1;
    int height = -1;
    QString codec;
};

// Has ffprobe decode the first video stream and count its frames, rather than trust the count in
// the file's header. The output is one key=value pair a line, so "width=67" sets width to 67. If
// the program does not start, the output is empty and the defaults stay.
Probe ffprobe(const QString& path)
{
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height,nb_read_frames", "-of", "default=noprint_wrappers=1",
                              path});
    process.waitForFinished(60000);
    Probe probe;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("codec_name="))
            probe.codec = value;
        else if (line.startsWith("width="))
            probe.width = value.toInt();
        else if (line.startsWith("height="))
            probe.height = value.toInt();
        else if (line.startsWith("nb_read_frames="))
            probe.frames = value.toInt();
    }
    return probe;
}

// Frames numbered from 0, so entry i equals testFrame(i).
QList<QImage> frames(int count, QSize size = QSize(67, 41))
{
    QList<QImage> list;
    for (int i = 0; i < count; ++i)
        list << testFrame(i, size);
    return list;
}

}  // namespace

TEST(VideoRecording, KvfReadsBackFrameForFrame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("movie.kvf");
    const QList<QImage> written = frames(4);
    // The splitting size is far above the four frames of 67 * 41 * 4 = 10988 bytes each, so all of
    // them go into one file.
    for (int result : record(path, written, 1.099511627776e18))
        EXPECT_EQ(result, MclOk);

    kvf_handle* reader = kvf_handle_alloc();
    ASSERT_EQ(kvf_open(reader, path.toUtf8().constData()), KVF_OK);
    int count = 0, codec = 0, width = 0, height = 0, bits = 0, key = 0;
    double rate = 0;
    kvf_video_get_format(reader, &count, &codec, &width, &height, &bits, &rate, &key);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(width, 67);
    EXPECT_EQ(height, 41);
    EXPECT_EQ(bits, 32);
    EXPECT_DOUBLE_EQ(rate, 5.0);
    // Bounded by the written list as well, so a wrong count from the reader fails above without
    // indexing past its end.
    for (int i = 0; i < count && i < written.size(); ++i) {
        // ARGB32 takes 4 bytes a pixel, matching the 32 bits checked above; the reader writes
        // straight into the image's memory.
        QImage frame(width, height, QImage::Format_ARGB32);
        kvf_video_seek(reader, unsigned(i));
        ASSERT_EQ(kvf_video_read(reader, frame.bits()), KVF_OK);
        EXPECT_EQ(frame, written[i]) << "frame " << i;
    }
    kvf_close(reader);
    kvf_handle_free(reader);
}

// Motion JPEG loses detail, so only the codec, the frame count and the size are compared, not the
// pixels.
TEST(VideoRecording, AviOpensInFfprobeWithItsFramesAndSize)
{
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
        GTEST_SKIP() << "ffprobe (package ffmpeg) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("movie.avi");
    for (int result : record(path, frames(7), 2147483648.0))
        EXPECT_EQ(result, MclOk);
    const Probe probe = ffprobe(path);
    EXPECT_EQ(probe.codec, "mjpeg");
    EXPECT_EQ(probe.frames, 7);
    EXPECT_EQ(probe.width, 67);
    EXPECT_EQ(probe.height, 41);
}

TEST(VideoRecording, UncompressedAviKeepsThePixels)
{
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
        GTEST_SKIP() << "ffprobe (package ffmpeg) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("raw.avi");
    AviWriter writer;
    // Opened directly, because the codec is chosen here and record() has no parameter for it.
    ASSERT_TRUE(writer.open(path, 67, 41, 4, AviWriter::Codec::Uncompressed));
    for (const QImage& frame : frames(3))
        ASSERT_TRUE(writer.writeFrame(frame));
    ASSERT_TRUE(writer.close());
    const Probe probe = ffprobe(path);
    EXPECT_EQ(probe.codec, "rawvideo");
    EXPECT_EQ(probe.frames, 3);
    EXPECT_EQ(probe.width, 67);

    // The last frame decoded by ffmpeg is the last frame written.
    const QString png = dir.filePath("last.png");
    // ffmpeg counts frames from 0, so n = 2 picks the third and last. The backslash keeps the
    // comma from ending the filter.
    QProcess::execute("ffmpeg", {"-v", "error", "-y", "-i", path, "-vf", "select=eq(n\\,2)", "-frames:v", "1", png});
    QImage decoded(png);
    ASSERT_FALSE(decoded.isNull());
    // Images of different formats do not compare equal, so the decoded PNG is brought to the
    // format of testFrame() first.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), testFrame(2));
}

TEST(VideoRecording, SplittingContinuesInNumberedFiles)
{
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
        GTEST_SKIP() << "ffprobe (package ffmpeg) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("split.avi");
    const QImage probeFrame = testFrame(0, QSize(64, 48));
    AviWriter sizer;
    // The size of an encoded frame depends on the encoder, so it is measured here instead of being
    // fixed; the writer needs no open file for that.
    const int frameBytes = sizer.encodeFrame(probeFrame).size();
    // Room for about three frames per file.
    for (int result : record(path, frames(7, QSize(64, 48)), 224 + 3.5 * (frameBytes + 8)))
        EXPECT_EQ(result, MclOk);
    int total = 0;
    for (const char* name : {"split.avi", "split_2.avi", "split_3.avi"}) {
        ASSERT_TRUE(QFileInfo::exists(dir.filePath(name))) << name;
        total += ffprobe(dir.filePath(name)).frames;
    }
    // The sum shows that no frame was lost or written twice where one file ends and the next
    // begins.
    EXPECT_EQ(total, 7);
}

TEST(VideoRecording, FailuresNameTheFile)
{
    QTemporaryDir dir;
    // A path below a plain file can be created by nobody, not even by the super-user.
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("plain"), "x"));
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {{"avi", "plain/movie.avi"}, {"kvf", "plain/movie.kvf"}};
    for (const Case& c : cases) {
        QString failed;
        const QList<int> results = record(dir.filePath(c.file), frames(2), 1e9, &failed);
        // The failure shows at the first frame written, and the name reported is the full path
        // that was set.
        EXPECT_EQ(results.first(), MclErrWrite) << c.name;
        EXPECT_EQ(failed, dir.filePath(c.file)) << c.name;
    }
}

TEST(VideoRecording, OnlyAviAndKvfAreWritten)
{
    MclWriter* writer = MclCreate();
    EXPECT_EQ(MclVideoSetFileName(writer, "/tmp/movie.mp4"), MclErrFormat);
    // A refused name does not spoil the writer: the same one then takes a supported name.
    EXPECT_EQ(MclVideoSetFileName(writer, "/tmp/movie.kvf"), MclOk);
    EXPECT_EQ(MclSetSplitting(writer, 0), MclErrArgument);
    EXPECT_EQ(MclVideoSetFrameRate(writer, 0), MclErrArgument);
    MclImage* image = MclImgCreate();
    const QImage frame = testFrame(0);
    // Only the depth of 24 is wrong here. The refused call leaves the image without pixels, which
    // the next check relies on.
    EXPECT_EQ(MclImgSetPixels(image, frame.width(), frame.height(), 24, frame.constBits(), nullptr), MclErrArgument);
    EXPECT_EQ(MclWriteImage(writer, image), MclErrArgument) << "an image without pixels is no frame";
    MclImgFree(image);
    // Closing a writer that never took a frame is no error.
    EXPECT_EQ(MclWriteClose(writer), MclOk);
    MclFree(writer);
}
