/*
 * Gives the recorder a set of free functions over two heap objects, a VideoFileWriter and a
 * QImage, and turns each outcome into an MclResult code. Settings go straight to the writer,
 * pixels are copied into the image, and MclWriteImage passes that image on to writeFrame. The
 * create calls use new, so each handle has to go back through its matching free call.
 */
#include "platform/VideoRecording.h"

MclWriter* MclCreate() { return new VideoFileWriter; }

MclImage* MclImgCreate() { return new QImage; }

int MclSetSplitting(MclWriter* writer, double bytes)
{
    // Written as a negated comparison so that NaN is refused too; "bytes <= 0" would let it
    // through.
    if (!writer || !(bytes > 0))
        return MclErrArgument;
    writer->setSplitting(bytes);
    return MclOk;
}

int MclVideoSetFileName(MclWriter* writer, const char* utf8Path)
{
    if (!writer || !utf8Path || !*utf8Path)
        return MclErrArgument;
    const QString path = QString::fromUtf8(utf8Path);
    // Checked before the path is stored, so a refused name leaves the earlier one in place.
    if (!VideoFileWriter::isSupported(path))
        return MclErrFormat;
    writer->setFileName(path);
    return MclOk;
}

int MclVideoSetFrameRate(MclWriter* writer, double framesPerSecond)
{
    if (!writer || !(framesPerSecond > 0))
        return MclErrArgument;
    writer->setFrameRate(framesPerSecond);
    return MclOk;
}

int MclImgSetPixels(MclImage* image, int width, int height, int bitDepth, const void* pixels, const void*)
{
    // Only 32-bit pixels pass, which is what makes the row stride width * 4 (640 pixels give 2560
    // bytes). The QImage built on the caller's buffer merely borrows it; copy() is what lets the
    // caller reuse that buffer afterwards.
    if (!image || !pixels || width <= 0 || height <= 0 || bitDepth != 32)
        return MclErrArgument;
    *image = QImage(static_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32).copy();
    return image->isNull() ? MclErrArgument : MclOk;
}

int MclWriteImage(MclWriter* writer, const MclImage* image)
{
    if (!writer || !image || image->isNull())
        return MclErrArgument;
    return writer->writeFrame(*image) ? MclOk : MclErrWrite;
}

void MclImgFree(MclImage* image) { delete image; }

int MclWriteClose(MclWriter* writer)
{
    if (!writer)
        return MclErrArgument;
    // MclFree returns no code, so a failure while closing is reported to the caller here.
    return writer->close() ? MclOk : MclErrWrite;
}

void MclFree(MclWriter* writer) { delete writer; }

QString MclFailedFile(const MclWriter* writer) { return writer ? writer->failedFile() : QString(); }

QString MclErrorText(const MclWriter* writer) { return writer ? writer->errorString() : QString(); }
