#pragma once

#include <QImage>
#include <QString>

#include "platform/VideoFileWriter.h"

// The video-recording calls of the animation recorder: a writer handle and an image handle,
// set up, fed frame by frame and released in this order:
//   MclCreate, MclImgCreate, [MclSetSplitting, MclVideoSetFileName, MclVideoSetFrameRate],
//   { MclImgSetPixels, MclWriteImage }, MclImgFree, MclWriteClose, MclFree.
// Every call that can fail returns MclOk or one of the codes below; the writer keeps the file
// and the reason of its last failure (MclFailedFile, MclErrorText).

using MclWriter = VideoFileWriter;
using MclImage = QImage;

enum MclResult { MclOk = 0, MclErrArgument = 1, MclErrFormat = 2, MclErrWrite = 3 };

MclWriter* MclCreate();
MclImage* MclImgCreate();
// The largest size in bytes of one output file; frames beyond it go on in a numbered next file.
int MclSetSplitting(MclWriter* writer, double bytes);
int MclVideoSetFileName(MclWriter* writer, const char* utf8Path);
int MclVideoSetFrameRate(MclWriter* writer, double framesPerSecond);
// Copies the pixels: width x height at 32 bits per pixel (ARGB words), top row first.
int MclImgSetPixels(MclImage* image, int width, int height, int bitDepth, const void* pixels, const void* reserved);
int MclWriteImage(MclWriter* writer, const MclImage* image);
void MclImgFree(MclImage* image);
int MclWriteClose(MclWriter* writer);
void MclFree(MclWriter* writer);

QString MclFailedFile(const MclWriter* writer);
QString MclErrorText(const MclWriter* writer);
