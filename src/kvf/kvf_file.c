/* The kvf container: a 104-byte header, VID/PAL/AUD chunks and chained index
 * blocks of 64 chunk offsets per stream. Writers append; readers reach any
 * frame through the key frame before it and any sample frame through its
 * chunk. Nothing read from a file is trusted: every offset, size and count is
 * checked against the file and the handle's buffers before use.
 *
 * Offsets are 64-bit throughout (off_t with _FILE_OFFSET_BITS=64, which the
 * build defines with _POSIX_C_SOURCE for fseeko/ftello: kvf_features.cmake). */

#include "kvf.h"
#include "kvf_codec_internal.h"
#include "kvf_private.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>

_Static_assert(sizeof(off_t) >= 8, "kvf files past 2 GiB need a 64-bit off_t (kvf_features.cmake)");

enum {
    /* Sizes as stored in the file. A chunk head is 16 common bytes plus its own fields: 20 more
       for VID, 8 for PAL, 12 for AUD. An index block is 64 offsets of 8 bytes plus an 8-byte link,
       which makes 520. */
    HEADER_SIZE = 104,
    VERSION = 0x01000000,
    VID_HEAD = 36,
    PAL_HEAD = 24,
    AUD_HEAD = 28,
    INDEX_ENTRIES = 64,
    INDEX_BLOCK = 520,
    PALETTE_BYTES = 768
};

/* The largest frames a reader accepts: 8K (8192 x 4320 pixels, either way
 * round) at up to 4 bytes per pixel. The program records map views; a header
 * beyond this is damaged, and honouring it would cost memory and decoding time
 * out of all proportion to the file. */
enum { MAX_FRAME_SIDE = 8192, MAX_FRAME_PIXELS = 8192 * 4320, MAX_BITS_PER_PIXEL = 32 };

/* In-memory copy of the file header. It is never written as a struct: header_to_bytes and
   header_from_bytes place each field at a fixed byte offset, so the order and padding here do not
   affect the file. */
typedef struct {
    unsigned char magic[4];
    uint32_t headerSize, writerVersion, readerVersion;
    uint64_t videoIndex;
    /* The frame rate is rateWhole plus rateFraction billionths, so 12.5 is kept as 12 and
       500000000. */
    uint32_t codecType, frameCount, width, height, bitsPerPixel, rateWhole, rateFraction, keyInterval;
    uint64_t audioIndex;
    uint32_t audioFormat, sampleFrames, sampleRate, channels, bitsPerSample, framesPerChunk;
} kvf_header;

/* The one index block of a stream that is in memory, for either direction. A writer fills it and
   stores it when it is full or the file is finished; a reader swaps in whichever block holds the
   chunk it needs. */
typedef struct {
    uint64_t entries[INDEX_ENTRIES];
    /* File offset of the next block of this stream, 0 in the last one. */
    uint64_t link;
    uint32_t used;        /* writer: entries filled in the current block */
    uint64_t blockOffset; /* writer: where the current block goes */
    int placed;           /* writer: a block of this stream exists */
    int started;          /* writer: a chunk of this stream was handed in */
    int held;             /* reader: entries hold block number heldBlock */
    uint32_t heldBlock;
    uint64_t heldAt;      /* reader: file offset of the held block */
    /* In a reader, the number of the chunk to be read next. A video seek sets it to a key frame,
       which can lie before the frame asked for. */
    uint32_t nextChunk;   /* reader */
} stream_index;

/* State of one open file. Writer and reader share the struct and `writing` tells them apart. The
   handle owns fp and the heap buffers, and all zeros means that nothing is open. */
struct kvf_handle {
    kvf_header h;
    FILE* fp;
    int writing;
    uint64_t pos;      /* writer: end of the file */
    uint64_t fileSize; /* reader */
    stream_index video, audio;

    /* In a writer, frameSize 0 marks a format whose frames do not fit; check_video_format turns
       that into an error before a buffer is sized from it. */
    size_t frameSize, rowBytes;
    int pixelBytes;
    uint32_t pending;  /* frames to decode before the one a seek asked for */
    unsigned char* frame;  /* writer: reference frame; reader: decoded frame */
    unsigned char* coded;  /* encoder output or payload read */
    unsigned char* trial;  /* writer: second encoding of frame 0 */

    unsigned char* palette;
    /* Writer: offset of the latest PAL chunk, 0 until one is written. It goes into the head of
       each frame that brings no new palette. */
    uint64_t lastPalette;
    int paletteChanged;

    uint32_t sampleBytes;  /* bytes per sample frame */
    uint32_t audioChunks;
    /* Reader: the header describes a sample layout that can be read. When it is 0 the file still
       opens for its video, and kvf_audio_read refuses. */
    int audioUsable;
    unsigned char* samples;
    size_t samplesCapacity;
    size_t sampleCount;    /* writer: bytes buffered; reader: bytes of the kept chunk */
    size_t samplePos;      /* reader: next byte of the kept chunk */
    size_t audioSkip;      /* reader: bytes to skip after a seek */
};

/* ------------------------------------------------------------------ */
/* Little-endian fields                                                */

static void put32(unsigned char* b, uint32_t v)
{
    /* Storing byte by byte makes the file independent of the host's byte order: 0x01000000 becomes
       00 00 00 01. */
    b[0] = (unsigned char)v;
    b[1] = (unsigned char)(v >> 8);
    b[2] = (unsigned char)(v >> 16);
    b[3] = (unsigned char)(v >> 24);
}

static void put64(unsigned char* b, uint64_t v)
{
    put32(b, (uint32_t)v);
    put32(b + 4, (uint32_t)(v >> 32));
}

static uint32_t get32(const unsigned char* b)
{
    /* The casts come before the shifts because an unsigned char promotes to int, where a top byte
       of 128 or more shifted by 24 would overflow. */
    return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
}

static uint64_t get64(const unsigned char* b)
{
    return (uint64_t)get32(b) | (uint64_t)get32(b + 4) << 32;
}

static void header_to_bytes(const kvf_header* h, unsigned char* b)
{
    /* The fields leave gaps at bytes 28, 60, 76 and 100, four bytes each. Clearing first writes
       them as zeros instead of stack contents. */
    memset(b, 0, HEADER_SIZE);
    memcpy(b, h->magic, 4);
    put32(b + 4, h->headerSize);
    put32(b + 8, h->writerVersion);
    put32(b + 12, h->readerVersion);
    put64(b + 16, h->videoIndex);
    put32(b + 24, h->codecType);
    put32(b + 32, h->frameCount);
    put32(b + 36, h->width);
    put32(b + 40, h->height);
    put32(b + 44, h->bitsPerPixel);
    put32(b + 48, h->rateWhole);
    put32(b + 52, h->rateFraction);
    put32(b + 56, h->keyInterval);
    put64(b + 64, h->audioIndex);
    put32(b + 72, h->audioFormat);
    put32(b + 80, h->sampleFrames);
    put32(b + 84, h->sampleRate);
    put32(b + 88, h->channels);
    put32(b + 92, h->bitsPerSample);
    put32(b + 96, h->framesPerChunk);
}

/* Must mirror the offsets of header_to_bytes exactly; a field moved in one has to move in the
   other. */
static void header_from_bytes(kvf_header* h, const unsigned char* b)
{
    memcpy(h->magic, b, 4);
    h->headerSize = get32(b + 4);
    h->writerVersion = get32(b + 8);
    h->readerVersion = get32(b + 12);
    h->videoIndex = get64(b + 16);
    h->codecType = get32(b + 24);
    h->frameCount = get32(b + 32);
    h->width = get32(b + 36);
    h->height = get32(b + 40);
    h->bitsPerPixel = get32(b + 44);
    h->rateWhole = get32(b + 48);
    h->rateFraction = get32(b + 52);
    h->keyInterval = get32(b + 56);
    h->audioIndex = get64(b + 64);
    h->audioFormat = get32(b + 72);
    h->sampleFrames = get32(b + 80);
    h->sampleRate = get32(b + 84);
    h->channels = get32(b + 88);
    h->bitsPerSample = get32(b + 92);
    h->framesPerChunk = get32(b + 96);
}

/* Fills the 16 bytes that VID, PAL and AUD chunks begin with. The kind is three letters and their
   terminating zero, and readers compare all four bytes. */
static void common_head(unsigned char* b, const char* kind, uint32_t headSize, uint32_t chunkSize)
{
    memcpy(b, kind, 4);
    put32(b + 4, headSize);
    put32(b + 8, VERSION);
    put32(b + 12, chunkSize);
}

/* ------------------------------------------------------------------ */
/* Handles                                                             */

static void release_buffers(kvf_handle* h)
{
    /* The pointers are left dangling, so a caller must clear or free the handle straight
       afterwards, as kvf_close and kvf_handle_free do. */
    free(h->frame);
    free(h->coded);
    free(h->trial);
    free(h->palette);
    free(h->samples);
}

/* Forgets pointers without freeing them. kvf_create, kvf_open and kvf_open_stream start with this,
   so a handle that is still open must go through kvf_close before it is used again. */
static void clear_handle(kvf_handle* h)
{
    memset(h, 0, sizeof *h);
}

kvf_handle* kvf_handle_alloc(void)
{
    /* Zeroed memory is the idle state, so closing or freeing a handle that never opened a file
       works. */
    return (kvf_handle*)calloc(1, sizeof(kvf_handle));
}

/* Discards whatever is open. A writer's buffered samples, last index blocks and final header are
   not written here; kvf_close does that and must come first for a complete file. */
void kvf_handle_free(kvf_handle* handle)
{
    if (!handle) return;
    release_buffers(handle);
    if (handle->fp) fclose(handle->fp);
    free(handle);
}

/* ------------------------------------------------------------------ */
/* Writer                                                              */

static size_t write_at_end(kvf_handle* h, const void* bytes, size_t size)
{
    /* There is no seek here: the file position must already be at h->pos, which is why write_block
       and finish_writer go back there after writing elsewhere. pos grows by what was really
       written, so it stays in step after a short write. */
    size_t written = size ? fwrite(bytes, 1, size, h->fp) : 0;
    h->pos += written;
    return written;
}

/* Stores the block in the room start_block reserved for it, then returns to the end of the file so
   that appending can go on. */
static int write_block(kvf_handle* h, const stream_index* ix)
{
    unsigned char b[INDEX_BLOCK];
    for (int k = 0; k < INDEX_ENTRIES; ++k) put64(b + 8 * k, ix->entries[k]);
    put64(b + 8 * INDEX_ENTRIES, ix->link);
    if (fseeko(h->fp, (off_t)ix->blockOffset, SEEK_SET) != 0) return KVF_ERR_WRITE;
    size_t written = fwrite(b, 1, INDEX_BLOCK, h->fp);
    /* The seek back comes first in the condition so that it happens even when the block was
       written short. */
    if (fseeko(h->fp, (off_t)h->pos, SEEK_SET) != 0 || written != INDEX_BLOCK) return KVF_ERR_WRITE;
    return KVF_OK;
}

/* Places the room for a new index block at the end of the file. */
static int start_block(kvf_handle* h, stream_index* ix)
{
    /* Zeros hold the place until write_block stores the real entries. Slots never filled stay 0,
       an offset that chunk_offset rejects. */
    static const unsigned char zeros[INDEX_BLOCK];
    memset(ix->entries, 0, sizeof ix->entries);
    ix->link = 0;
    ix->used = 0;
    ix->blockOffset = h->pos;
    return write_at_end(h, zeros, INDEX_BLOCK) == INDEX_BLOCK ? KVF_OK : KVF_ERR_WRITE;
}

/* Records the chunk about to be written at the end of the file. */
static int add_index_entry(kvf_handle* h, stream_index* ix, uint64_t* firstBlock)
{
    /* The first chunk of a stream places its first block and reports where, for the header. If
       video comes first in a new file, the block goes to 104 and the chunk to 104 + 520 = 624. */
    if (!ix->placed) {
        *firstBlock = h->pos;
        ix->placed = 1;
        if (start_block(h, ix) != KVF_OK) return KVF_ERR_WRITE;
    } else if (ix->used == INDEX_ENTRIES) {
        /* The full block learns where its successor will start before it is stored, since it is
           not written again. Chunk 64 is the first to get here; it becomes entry 0 of the second
           block. */
        ix->link = h->pos;
        if (write_block(h, ix) != KVF_OK) return KVF_ERR_WRITE;
        if (start_block(h, ix) != KVF_OK) return KVF_ERR_WRITE;
    }
    /* Must follow the block handling above, which may have moved the end of the file by 520 bytes. */
    ix->entries[ix->used++] = h->pos;
    return KVF_OK;
}

/* Writes a provisional header with no counts, formats or index offsets, to hold the first 104
   bytes. finish_writer overwrites it once those are known. */
int kvf_create(kvf_handle* handle, const char* path)
{
    if (!handle || !path) return KVF_ERR_ARGUMENT;
    clear_handle(handle);
    kvf_header* hd = &handle->h;
    memcpy(hd->magic, "KVF", 4);
    hd->headerSize = HEADER_SIZE;
    hd->writerVersion = VERSION;
    hd->readerVersion = VERSION;
    handle->fp = fopen(path, "wb");
    if (!handle->fp) return KVF_ERR_CREATE;
    handle->writing = 1;
    unsigned char b[HEADER_SIZE];
    header_to_bytes(hd, b);
    return write_at_end(handle, b, HEADER_SIZE) == HEADER_SIZE ? KVF_OK : KVF_ERR_WRITE;
}

/* Ignored once a frame has been written, because the buffers and earlier chunks depend on the
   format. There is no error return: values that cannot be used are reported by the first write,
   through check_video_format. */
void kvf_video_set_format(kvf_handle* handle, int codecType, int width, int height, unsigned bitsPerPixel,
                          double rate, int keyFrameInterval)
{
    if (!handle || !handle->writing || handle->video.started) return;
    kvf_header* hd = &handle->h;
    /* Written as a negation so that a NaN rate also becomes 0. Together with the upper clamp this
       keeps the conversion to uint32_t in range, which C otherwise leaves undefined. */
    if (!(rate >= 0.0)) rate = 0.0;
    if (rate > 4294967295.0) rate = 4294967295.0;
    uint32_t whole = (uint32_t)rate;
    hd->codecType = (uint32_t)codecType;
    hd->width = (uint32_t)width;
    hd->height = (uint32_t)height;
    hd->bitsPerPixel = bitsPerPixel;
    hd->rateWhole = whole;
    hd->rateFraction = (uint32_t)((rate - whole) * 1e9);
    /* An interval of -1 asks for about one key frame per second: a rate of 12.5 gives 12. A rate
       below 1 gives 0, which check_video_format refuses. */
    hd->keyInterval = keyFrameInterval == -1 ? whole : (uint32_t)keyFrameInterval;
    if (!kvf_frame_shape(width, height, bitsPerPixel, &handle->frameSize, &handle->rowBytes,
                         &handle->pixelBytes))
        handle->frameSize = 0;
}

/* Ignored once samples have been handed in, since the sample buffer is sized from these values. A
   framesPerChunk of -1 makes chunks of one second. */
void kvf_audio_set_format(kvf_handle* handle, int format, int sampleRate, int channels, unsigned bitsPerSample,
                          int framesPerChunk)
{
    if (!handle || !handle->writing || handle->audio.started) return;
    kvf_header* hd = &handle->h;
    hd->audioFormat = (uint32_t)format;
    hd->sampleRate = (uint32_t)sampleRate;
    hd->channels = (uint32_t)channels;
    hd->bitsPerSample = bitsPerSample;
    hd->framesPerChunk = framesPerChunk == -1 ? (uint32_t)sampleRate : (uint32_t)framesPerChunk;
    uint64_t bytes = (uint64_t)(bitsPerSample / 8u) * (uint64_t)(uint32_t)channels;
    /* 0 stands for a layout that cannot be used. It makes audio_chunk_bytes return 0, and the
       write is then refused. */
    handle->sampleBytes = bytes > UINT32_MAX ? 0 : (uint32_t)bytes;
}

/* A writer's video format must describe frames it can code. */
static int check_video_format(const kvf_handle* h)
{
    const kvf_header* hd = &h->h;
    if (hd->codecType < KVF_CODEC_RAW || hd->codecType > KVF_CODEC_DELTA) return KVF_ERR_ARGUMENT;
    /* Width and height arrived as int, so the casts back make negative values visible again. */
    if ((int32_t)hd->width <= 0 || (int32_t)hd->height <= 0 || hd->bitsPerPixel == 0) return KVF_ERR_ARGUMENT;
    /* The upper bound catches negative intervals: -2 was stored as 4294967294. Zero has to go
       because encode_frame divides by the interval. */
    if (hd->keyInterval == 0 || hd->keyInterval > INT32_MAX) return KVF_ERR_ARGUMENT;
    if (h->frameSize == 0) return KVF_ERR_MEMORY; /* larger than 2 GiB */
    return KVF_OK;
}

/* Allocates what is still missing, so a call after a failure carries on with the buffers it
   already got. Each is exactly one frame long, so coded output must not exceed the raw frame size. */
static int ensure_writer_buffers(kvf_handle* h, int trial)
{
    size_t n = h->frameSize;
    if (!h->frame && !(h->frame = (unsigned char*)malloc(n))) return KVF_ERR_MEMORY;
    if (!h->coded && !(h->coded = (unsigned char*)malloc(n))) return KVF_ERR_MEMORY;
    if (trial && !h->trial && !(h->trial = (unsigned char*)malloc(n))) return KVF_ERR_MEMORY;
    return KVF_OK;
}

/* Codes one frame into h->coded; returns its size or -1 for want of memory. */
static int encode_frame(kvf_handle* h, const unsigned char* frame, int* usedType)
{
    kvf_header* hd = &h->h;
    /* With an interval of 12, frames 0, 12 and 24 are key frames. They are coded without a
       reference, so that a reader can start decoding there. */
    int key = hd->frameCount % hd->keyInterval == 0;
    const unsigned char* reference = key ? NULL : h->frame;
    int size = kvf_encode(h->coded, frame, reference, (int)hd->width, (int)hd->height, hd->bitsPerPixel,
                          (int)hd->codecType, usedType);
    /* A type other than KVF_CODEC_REF, or a later frame, needs no comparison. This test also
       matters for memory: trial is allocated just for the first frame of such a file. */
    if (size < 0 || hd->codecType != KVF_CODEC_REF || hd->frameCount != 0) return size;
    /* The first frame of a type-3 file decides whether differences code better. */
    int deltaType = 0;
    int deltaSize = kvf_encode(h->trial, frame, NULL, (int)hd->width, (int)hd->height, hd->bitsPerPixel,
                               KVF_CODEC_DELTA, &deltaType);
    if (deltaSize < 0) return -1;
    if (deltaSize < size) {
        /* Swapping the pointers puts the smaller result in coded without copying. Both buffers
           have the same size and owner, so either can serve in either role. */
        unsigned char* swap = h->coded;
        h->coded = h->trial;
        h->trial = swap;
        /* Changes the type for the rest of the file, and in the header that is written at the end.
           On a tie KVF_CODEC_REF stays. */
        hd->codecType = KVF_CODEC_DELTA;
        *usedType = deltaType;
        size = deltaSize;
    }
    return size;
}

/* Appends one VID chunk and, if the palette is new, a PAL chunk after it. Everything that can fail
   for want of memory is done before the first byte is written, so such a failure leaves the file
   as it was. */
int kvf_video_write_ex(kvf_handle* handle, const unsigned char* frame, const unsigned char* palette,
                       int* bytesWritten)
{
    if (!handle || !frame) return KVF_ERR_ARGUMENT;
    if (bytesWritten) *bytesWritten = 0;
    kvf_handle* h = handle;
    kvf_header* hd = &h->h;
    if (!h->fp || !h->writing) return KVF_ERR_ARGUMENT;
    int result = check_video_format(h);
    if (result != KVF_OK) return result;
    int firstOfType3 = hd->frameCount == 0 && hd->codecType == KVF_CODEC_REF;
    if ((result = ensure_writer_buffers(h, firstOfType3)) != KVF_OK) return result;

    int usedType = 0;
    int size = encode_frame(h, frame, &usedType);
    if (size < 0) return KVF_ERR_MEMORY;

    int newPalette = 0;
    if (hd->bitsPerPixel == 8 && palette) {
        /* With no palette stored yet the first one counts as new. This is evaluated before the
           allocation below, which would make the stored palette look present. Palettes for depths
           other than 8 are ignored. */
        newPalette = !h->palette || memcmp(h->palette, palette, PALETTE_BYTES) != 0;
        if (!h->palette && !(h->palette = (unsigned char*)malloc(PALETTE_BYTES))) return KVF_ERR_MEMORY;
    }

    if (add_index_entry(h, &h->video, &hd->videoIndex) != KVF_OK) return KVF_ERR_WRITE;
    /* Taken after the index entry, because add_index_entry may first append a 520-byte block. */
    uint64_t chunkOffset = h->pos;
    unsigned char head[VID_HEAD];
    common_head(head, "VID", VID_HEAD, (uint32_t)size + VID_HEAD);
    put32(head + 16, (uint32_t)size);
    put32(head + 20, (uint32_t)usedType);
    put32(head + 24, (uint32_t)newPalette);
    /* A new palette follows its frame directly: with a payload of 1000 bytes it lies 1036 bytes
       after chunkOffset. Otherwise the field repeats the place of the last palette. */
    put64(head + 28, newPalette ? chunkOffset + (uint64_t)size + VID_HEAD : h->lastPalette);
    size_t written = write_at_end(h, head, VID_HEAD) + write_at_end(h, h->coded, (size_t)size);
    if (written != (size_t)size + VID_HEAD) return KVF_ERR_WRITE;

    if (newPalette) {
        unsigned char pal[PAL_HEAD];
        common_head(pal, "PAL", PAL_HEAD, PAL_HEAD);
        put32(pal + 16, 0);
        put32(pal + 20, 256);
        h->lastPalette = h->pos;
        memcpy(h->palette, palette, PALETTE_BYTES);
        written = write_at_end(h, pal, PAL_HEAD) + write_at_end(h, palette, PALETTE_BYTES);
        if (written != PAL_HEAD + PALETTE_BYTES) return KVF_ERR_WRITE;
    }

    hd->frameCount++;
    /* The input frame becomes the reference for the next one. The copy is needed because the
       caller may reuse its buffer after the call. */
    memcpy(h->frame, frame, h->frameSize);
    h->video.started = 1;
    /* Index blocks placed on the way are not counted. A payload of 1000 with a new palette reports
       1000 + 36 + 24 + 768 = 1828. */
    if (bytesWritten) *bytesWritten = size + VID_HEAD + (newPalette ? PAL_HEAD + PALETTE_BYTES : 0);
    return KVF_OK;
}

int kvf_video_write(kvf_handle* handle, const unsigned char* frame)
{
    return kvf_video_write_ex(handle, frame, NULL, NULL);
}

/* Bytes in a full audio chunk, or 0 when the format is unset or the chunk would pass 2^31 - 1. The
   product is formed in 64 bits, where two 32-bit factors cannot overflow. */
static size_t audio_chunk_bytes(const kvf_header* hd, uint32_t sampleBytes)
{
    uint64_t bytes = (uint64_t)hd->framesPerChunk * sampleBytes;
    return bytes > (uint64_t)INT32_MAX ? 0 : (size_t)bytes;
}

/* Writes the buffered samples as one AUD chunk and empties the buffer. */
static int write_audio_chunk(kvf_handle* h, int* bytesWritten)
{
    kvf_header* hd = &h->h;
    size_t payload = h->sampleCount;
    if (add_index_entry(h, &h->audio, &hd->audioIndex) != KVF_OK) return KVF_ERR_WRITE;
    unsigned char head[AUD_HEAD];
    common_head(head, "AUD", AUD_HEAD, (uint32_t)payload + AUD_HEAD);
    put32(head + 16, (uint32_t)payload);
    put32(head + 20, hd->audioFormat);
    /* The nominal chunk length, even for a shorter last chunk; the payload size above tells how
       much is really there. */
    put32(head + 24, hd->framesPerChunk);
    size_t written = write_at_end(h, head, AUD_HEAD) + write_at_end(h, h->samples, payload);
    h->sampleCount = 0;
    if (bytesWritten) *bytesWritten += (int)written;
    return written == payload + AUD_HEAD ? KVF_OK : KVF_ERR_WRITE;
}

/* Collects samples until a chunk is full. With chunks of 44100 frames and calls of 30000, the
   first is just buffered; the second adds 14100, writes a chunk and keeps 15900. */
int kvf_audio_write_ex(kvf_handle* handle, const void* samples, int sampleFrames, int* bytesWritten)
{
    if (!handle || !samples || sampleFrames < 0) return KVF_ERR_ARGUMENT;
    if (bytesWritten) *bytesWritten = 0;
    if (sampleFrames == 0) return KVF_OK;
    kvf_handle* h = handle;
    kvf_header* hd = &h->h;
    if (!h->fp || !h->writing) return KVF_ERR_ARGUMENT;
    size_t chunkBytes = audio_chunk_bytes(hd, h->sampleBytes);
    if (chunkBytes == 0) return KVF_ERR_ARGUMENT;
    if (!h->samples) {
        /* Allocated once: `started` is set a few lines below and freezes the format, so chunkBytes
           stays the same for later calls. */
        if (!(h->samples = (unsigned char*)malloc(chunkBytes))) return KVF_ERR_MEMORY;
        h->samplesCapacity = chunkBytes;
    }
    hd->sampleFrames += (uint32_t)sampleFrames;
    h->audio.started = 1;

    const unsigned char* in = (const unsigned char*)samples;
    size_t remaining = (size_t)sampleFrames * h->sampleBytes;
    int result = KVF_OK;
    /* With >= a chunk goes out the moment it is full, so what remains after the loop is less than
       a chunk and fits in the buffer. */
    while (h->sampleCount + remaining >= chunkBytes) {
        size_t take = chunkBytes - h->sampleCount;
        memcpy(h->samples + h->sampleCount, in, take);
        h->sampleCount += take;
        in += take;
        remaining -= take;
        result = write_audio_chunk(h, bytesWritten);
    }
    memcpy(h->samples + h->sampleCount, in, remaining);
    h->sampleCount += remaining;
    return result;
}

int kvf_audio_write(kvf_handle* handle, const void* samples, int sampleFrames)
{
    return kvf_audio_write_ex(handle, samples, sampleFrames, NULL);
}

/* Completes the file; leaves the handle as it is when something cannot be written. */
static int finish_writer(kvf_handle* h)
{
    if (h->video.started && write_block(h, &h->video) != KVF_OK) return KVF_ERR_WRITE;
    if (h->audio.started) {
        /* The partly filled last chunk has to go out before the audio block is stored, because
           writing it adds an entry and may even start a new block. */
        if (h->sampleCount > 0 && write_audio_chunk(h, NULL) != KVF_OK) return KVF_ERR_WRITE;
        if (write_block(h, &h->audio) != KVF_OK) return KVF_ERR_WRITE;
    }
    /* The header comes last, when its counts and index offsets are final. If neither stream was
       used, the one from kvf_create stands. */
    if (h->video.started || h->audio.started) {
        unsigned char b[HEADER_SIZE];
        header_to_bytes(&h->h, b);
        if (fseeko(h->fp, 0, SEEK_SET) != 0) return KVF_ERR_WRITE;
        size_t written = fwrite(b, 1, HEADER_SIZE, h->fp);
        if (fseeko(h->fp, (off_t)h->pos, SEEK_SET) != 0 || written != HEADER_SIZE) return KVF_ERR_WRITE;
    }
    /* Brings write errors still hidden in stdio's buffer to light while the handle is intact. */
    return fflush(h->fp) == 0 ? KVF_OK : KVF_ERR_WRITE;
}

/* For a writer this is the step that makes the file readable. If finishing fails, the handle keeps
   its file and buffers and the caller still has to dispose of it; in the other cases it is idle
   again, whatever is returned. */
int kvf_close(kvf_handle* handle)
{
    if (!handle) return KVF_ERR_ARGUMENT;
    if (handle->fp && handle->writing) {
        int result = finish_writer(handle);
        if (result != KVF_OK) return result;
    }
    int closed = handle->fp ? fclose(handle->fp) : 0;
    int writing = handle->writing;
    release_buffers(handle);
    clear_handle(handle);
    /* A failed fclose can mean lost data for a writer; for a reader it has no consequence and is
       ignored. */
    return closed != 0 && writing ? KVF_ERR_WRITE : KVF_OK;
}

/* ------------------------------------------------------------------ */
/* Reader                                                              */

static int read_at(kvf_handle* h, uint64_t offset, void* dst, size_t size)
{
    /* Subtracting from fileSize instead of adding offset and size avoids a wrap with huge offsets
       taken from the file. */
    if (offset > h->fileSize || size > h->fileSize - offset) return KVF_ERR_READ;
    if (fseeko(h->fp, (off_t)offset, SEEK_SET) != 0) return KVF_ERR_READ;
    return fread(dst, 1, size, h->fp) == size ? KVF_OK : KVF_ERR_READ;
}

static int read_block(kvf_handle* h, uint64_t offset, stream_index* ix)
{
    unsigned char b[INDEX_BLOCK];
    /* The block is decoded from a local buffer, so a failed read leaves the entries in ix
       unchanged. */
    if (offset < 8 || read_at(h, offset, b, INDEX_BLOCK) != KVF_OK) return KVF_ERR_READ;
    for (int k = 0; k < INDEX_ENTRIES; ++k) ix->entries[k] = get64(b + 8 * k);
    ix->link = get64(b + 8 * INDEX_ENTRIES);
    return KVF_OK;
}

/* Starts the walk of a stream at its first block. `held` is 0 during the read, so after a failure
   the next lookup begins here again. */
static int hold_first_block(kvf_handle* h, stream_index* ix, uint64_t firstBlock)
{
    ix->held = 0;
    if (read_block(h, firstBlock, ix) != KVF_OK) return KVF_ERR_READ;
    ix->held = 1;
    ix->heldBlock = 0;
    ix->heldAt = firstBlock;
    return KVF_OK;
}

/* File offset of chunk c of a stream, following the chain of its blocks.
 * Writers append, so each block lies after the one that links to it: a link
 * that points back is damage, and the walk never goes round in a loop. */
static int chunk_offset(kvf_handle* h, stream_index* ix, uint64_t firstBlock, uint32_t c, uint64_t* offset)
{
    /* Chunk 130 is entry 2 of block 2, two links after the first block. Links lead forward, so a
       block before the held one means starting over, while reading in order mostly finds its block
       already held. */
    uint32_t wanted = c / INDEX_ENTRIES;
    if ((!ix->held || wanted < ix->heldBlock) && hold_first_block(h, ix, firstBlock) != KVF_OK)
        return KVF_ERR_READ;
    while (ix->heldBlock < wanted) {
        uint64_t link = ix->link;
        ix->held = 0;
        /* heldAt was read successfully and so lies within the file; adding 520 to it cannot wrap. */
        if (link < ix->heldAt + INDEX_BLOCK || read_block(h, link, ix) != KVF_OK) return KVF_ERR_READ;
        ix->held = 1;
        ix->heldBlock++;
        ix->heldAt = link;
    }
    *offset = ix->entries[c % INDEX_ENTRIES];
    return *offset >= 8 ? KVF_OK : KVF_ERR_READ;
}

/* Frames a writer of this library can have made and a reader can afford. */
static int video_format_plausible(const kvf_header* hd)
{
    /* The area limit matters besides the side limits: 8192 x 8192 passes both sides but not the
       area, while 4320 x 8192 passes all three. */
    return hd->width >= 1 && hd->width <= MAX_FRAME_SIDE && hd->height >= 1 && hd->height <= MAX_FRAME_SIDE &&
           (uint64_t)hd->width * hd->height <= MAX_FRAME_PIXELS && hd->bitsPerPixel >= 1 &&
           hd->bitsPerPixel <= MAX_BITS_PER_PIXEL;
}

/* The fewest bytes a stream of `chunks` chunks takes: their heads and index blocks. */
static uint64_t least_stream_bytes(uint64_t chunks, uint32_t chunkHead)
{
    /* 65 video chunks need 65 * 36 bytes of heads and two index blocks: 2340 + 1040 = 3380. In 64
       bits no 32-bit count can overflow this. */
    return chunks * chunkHead + (chunks + INDEX_ENTRIES - 1) / INDEX_ENTRIES * INDEX_BLOCK;
}

/* Takes over the stream: it is closed on failure here and by kvf_close or kvf_handle_free later.
   If an argument is NULL it remains the caller's. The stream must be seekable, because its size is
   found by going to the end. */
int kvf_open_stream(kvf_handle* handle, FILE* stream)
{
    if (!handle || !stream) return KVF_ERR_ARGUMENT;
    kvf_handle* h = handle;
    clear_handle(h);
    h->fp = stream;
    int result = KVF_ERR_READ;
    off_t end;
    if (fseeko(stream, 0, SEEK_END) != 0 || (end = ftello(stream)) < 0) goto fail;
    h->fileSize = (uint64_t)end;

    unsigned char b[HEADER_SIZE];
    memset(b, 0, sizeof b);
    /* The magic is read alone, so a short file of another kind is reported as KVF_ERR_MAGIC and
       not as a read error. */
    if (read_at(h, 0, b, 4) != KVF_OK) goto fail;
    if (memcmp(b, "KVF", 4) != 0) {
        result = KVF_ERR_MAGIC;
        goto fail;
    }
    if (read_at(h, 4, b + 4, 4) != KVF_OK) goto fail;
    uint32_t headerSize = get32(b + 4);
    /* a longer header of a later version: the fields known here are its first 104 bytes */
    size_t known = headerSize < HEADER_SIZE ? headerSize : HEADER_SIZE;
    /* Cleared again so that a header shorter than 104 bytes leaves the fields it does not contain
       at 0. */
    memset(b, 0, sizeof b);
    if (read_at(h, 0, b, known) != KVF_OK) goto fail;
    header_from_bytes(&h->h, b);
    /* The file's readerVersion decides, not its writerVersion, so a later writer can still mark
       its files as readable here. */
    if (h->h.readerVersion > VERSION) {
        result = KVF_ERR_VERSION;
        goto fail;
    }
    /* The counts in the header must fit in the file: every frame and every audio
     * chunk has its own chunk head and index entry. This bounds each seek and
     * read by the size of the file. */
    uint64_t leastSize = HEADER_SIZE;
    if (h->h.frameCount != 0) {
        /* kvf_frame_shape is not just a check: it sets the frameSize from which decode_next_frame
           sizes its buffers. A file with no frames skips all this, so audio alone can be opened. */
        if (!video_format_plausible(&h->h) ||
            !kvf_frame_shape((int)h->h.width, (int)h->h.height, h->h.bitsPerPixel, &h->frameSize, &h->rowBytes,
                             &h->pixelBytes))
            goto fail;
        leastSize += least_stream_bytes(h->h.frameCount, VID_HEAD);
    }
    if (h->h.sampleFrames != 0) {
        /* 16 bits and 2 channels give 4 bytes. The limits on bytes and on the whole chunk ensure
           that later products and payload sizes fit in an int. */
        uint64_t bytes = (uint64_t)(h->h.bitsPerSample / 8u) * h->h.channels;
        uint64_t perChunk = h->h.framesPerChunk;
        /* a header without a usable sample layout: the audio cannot be read */
        h->audioUsable = bytes > 0 && bytes <= INT32_MAX && perChunk > 0 && bytes * perChunk <= INT32_MAX;
        if (h->audioUsable) {
            h->sampleBytes = (uint32_t)bytes;
            /* Rounded up, because the last chunk may be partial: 100000 frames in chunks of 44100
               make 3. */
            h->audioChunks = (uint32_t)(((uint64_t)h->h.sampleFrames + perChunk - 1) / perChunk);
            leastSize += least_stream_bytes(h->audioChunks, AUD_HEAD);
        }
    }
    if (leastSize > h->fileSize) goto fail;
    if (h->h.frameCount != 0 && hold_first_block(h, &h->video, h->h.videoIndex) != KVF_OK) goto fail;
    /* Reading both first blocks now makes a damaged index fail at opening instead of at the first
       read. */
    if (h->audioUsable && hold_first_block(h, &h->audio, h->h.audioIndex) != KVF_OK) goto fail;
    return KVF_OK;

fail:
    fclose(stream);
    clear_handle(h);
    return result;
}

int kvf_open(kvf_handle* handle, const char* path)
{
    if (!handle || !path) return KVF_ERR_ARGUMENT;
    clear_handle(handle);
    FILE* fp = fopen(path, "rb");
    if (!fp) return KVF_ERR_OPEN;
    /* From here the stream belongs to kvf_open_stream, which closes it on failure; closing it here
       too would be a double close. */
    return kvf_open_stream(handle, fp);
}

void kvf_video_get_format(kvf_handle* handle, int* frameCount, int* codecType, int* width, int* height,
                          int* bitsPerPixel, double* rate, int* keyFrameInterval)
{
    if (!handle) return;
    const kvf_header* hd = &handle->h;
    if (frameCount) *frameCount = (int)hd->frameCount;
    if (codecType) *codecType = (int)hd->codecType;
    if (width) *width = (int)hd->width;
    if (height) *height = (int)hd->height;
    if (bitsPerPixel) *bitsPerPixel = (int)hd->bitsPerPixel;
    /* Inverse of the split in kvf_video_set_format: 12 and 500000000 give 12.5. */
    if (rate) *rate = hd->rateWhole + hd->rateFraction / 1e9;
    if (keyFrameInterval) *keyFrameInterval = (int)hd->keyInterval;
}

void kvf_audio_get_format(kvf_handle* handle, int* sampleFrameCount, int* format, int* sampleRate, int* channels,
                          int* bitsPerSample)
{
    if (!handle) return;
    const kvf_header* hd = &handle->h;
    if (sampleFrameCount) *sampleFrameCount = (int)hd->sampleFrames;
    if (format) *format = (int)hd->audioFormat;
    if (sampleRate) *sampleRate = (int)hd->sampleRate;
    if (channels) *channels = (int)hd->channels;
    if (bitsPerSample) *bitsPerSample = (int)hd->bitsPerSample;
}

static int is_reader(const kvf_handle* h)
{
    return h && h->fp && !h->writing;
}

/* Loads entries `first` to `first + count - 1` into the handle's palette. The others keep their
   earlier values, or 0 if this is the first palette. */
static int read_palette_chunk(kvf_handle* h, uint64_t offset)
{
    unsigned char head[PAL_HEAD];
    if (read_at(h, offset, head, PAL_HEAD) != KVF_OK || memcmp(head, "PAL", 4) != 0) return KVF_ERR_READ;
    uint32_t first = get32(head + 16), count = get32(head + 20);
    /* Compared by subtraction, since first + count could wrap in 32 bits. Passing this bounds
       count * 3 by the 768 bytes of `entries`. */
    if (first > 256 || count > 256 - first) return KVF_ERR_READ;
    unsigned char entries[PALETTE_BYTES];
    /* Read into a local array first, so that a truncated chunk leaves the current palette
       untouched. */
    if (read_at(h, offset + PAL_HEAD, entries, (size_t)count * 3) != KVF_OK) return KVF_ERR_READ;
    if (!h->palette && !(h->palette = (unsigned char*)calloc(1, PALETTE_BYTES))) return KVF_ERR_MEMORY;
    memcpy(h->palette + first * 3, entries, (size_t)count * 3);
    return KVF_OK;
}

/* Decodes the next chunk into the frame buffer; the reader moves on only on success. */
static int decode_next_frame(kvf_handle* h)
{
    kvf_header* hd = &h->h;
    uint32_t c = h->video.nextChunk;
    size_t n = h->frameSize;
    if (c >= hd->frameCount) return KVF_ERR_READ;
    if (!h->frame && !(h->frame = (unsigned char*)calloc(1, n ? n : 1))) return KVF_ERR_MEMORY;
    /* The 4 extra bytes make room for the zeros stored after the payload, which can itself be as
       long as a frame. */
    if (!h->coded && !(h->coded = (unsigned char*)malloc(n + 4))) return KVF_ERR_MEMORY;

    uint64_t offset;
    unsigned char head[VID_HEAD];
    if (chunk_offset(h, &h->video, hd->videoIndex, c, &offset) != KVF_OK) return KVF_ERR_READ;
    if (read_at(h, offset, head, VID_HEAD) != KVF_OK || memcmp(head, "VID", 4) != 0) return KVF_ERR_READ;
    /* The type is taken from the chunk, not from the file header, so each frame is decoded the way
       it was coded. headSize may exceed 36; the payload is then looked for after the longer head. */
    uint32_t headSize = get32(head + 4), payload = get32(head + 16), type = get32(head + 20);
    uint32_t paletteFlag = get32(head + 24);
    /* the raw fallback bounds every payload by the frame size */
    if (headSize < VID_HEAD || payload > n) return KVF_ERR_READ;
    if (read_at(h, offset + headSize, h->coded, payload) != KVF_OK) return KVF_ERR_READ;
    /* Gives the decoder zeros right after the payload instead of leftovers from an earlier, longer
       one. */
    memset(h->coded + payload, 0, 4);
    if (type < KVF_CODEC_RAW || type > KVF_CODEC_DELTA) return KVF_ERR_READ;
    if (kvf_decode_ex(h->frame, h->coded, payload, (int)hd->width, (int)hd->height, hd->bitsPerPixel, (int)type) !=
        KVF_OK)
        return KVF_ERR_READ;
    h->paletteChanged = 0;
    if (paletteFlag == 1) {
        /* The palette is found by its position right after the payload; the offset stored in the
           VID head is not used. */
        int result = read_palette_chunk(h, offset + headSize + payload);
        if (result != KVF_OK) return result;
        h->paletteChanged = 1;
    }
    h->video.nextChunk++;
    return KVF_OK;
}

/* Does no decoding, just sets where kvf_video_read starts. With an interval of 12, frame 30 gives
   key frame 24 and 6 pending frames, and returns 2, the number of that key frame. */
unsigned kvf_video_seek(kvf_handle* handle, unsigned frame)
{
    if (!is_reader(handle) || handle->h.frameCount == 0) return 0;
    kvf_handle* h = handle;
    uint32_t count = h->h.frameCount;
    if (frame >= count) frame = count - 1;
    /* nextChunk + pending is the frame the next read delivers. If that is already the one wanted,
       the state stays as it is, so decoding continues without going back to a key frame; the
       return value is then the frame count. */
    if ((uint64_t)frame == (uint64_t)h->video.nextChunk + h->pending) return count;
    uint32_t interval = h->h.keyInterval;
    /* no valid interval: only frame 0 is known to be coded without reference */
    uint32_t key = interval ? frame - frame % interval : 0;
    h->video.nextChunk = key;
    h->pending = frame - key;
    return interval ? frame / interval : 0;
}

int kvf_video_read(kvf_handle* handle, void* dst)
{
    if (!is_reader(handle) || !dst || handle->h.codecType == 0) return KVF_ERR_ARGUMENT;
    kvf_handle* h = handle;
    /* Decodes the frames between key frame and target, since each may be the reference of the
       next. nextChunk rises as pending falls (24 + 6, then 25 + 5), so their sum keeps naming the
       target, and after an error the next read resumes at the frame that failed. */
    while (h->pending > 0) {
        int result = decode_next_frame(h);
        if (result != KVF_OK) return result;
        h->pending--;
    }
    int result = decode_next_frame(h);
    /* dst must have room for frameSize bytes. The copy also happens when the last decode failed,
       and dst then receives whatever the frame buffer holds. */
    if (h->frame) memcpy(dst, h->frame, h->frameSize);
    return result;
}

/* Returns 1 if a palette is present and 0 if not. `changed` is set in both cases and refers to the
   frame decoded last. */
int kvf_video_get_palette(kvf_handle* handle, unsigned char* dst768, int* changed)
{
    if (!handle) return 0;
    if (changed) *changed = handle->paletteChanged;
    if (!handle->palette) return 0;
    if (dst768) memcpy(dst768, handle->palette, PALETTE_BYTES);
    return 1;
}

unsigned kvf_audio_seek(kvf_handle* handle, unsigned sampleFrame)
{
    if (!is_reader(handle)) return 0;
    kvf_handle* h = handle;
    /* The kept chunk belongs to the old position; without this reset the next read would first
       return its remaining samples. */
    h->sampleCount = 0;
    h->samplePos = 0;
    if (!h->audioUsable) return 0;
    uint32_t perChunk = h->h.framesPerChunk;
    if (sampleFrame < h->h.sampleFrames) {
        h->audio.nextChunk = sampleFrame / perChunk;
        /* With 44100 frames per chunk and 4 bytes per frame, frame 100000 is in chunk 2, and 11800
           frames or 47200 bytes are skipped there. */
        h->audioSkip = (size_t)(sampleFrame % perChunk) * h->sampleBytes;
        return h->audio.nextChunk;
    }
    /* audioUsable implies that sampleFrames is not 0, so there is at least one chunk and the
       subtraction cannot wrap. */
    h->audio.nextChunk = h->audioChunks - 1;
    h->audioSkip = (size_t)(perChunk - 1) * h->sampleBytes;
    return (unsigned)h->audioSkip;
}

/* Reads audio chunk c into the sample buffer; returns its payload size in *size. */
static int read_audio_chunk(kvf_handle* h, uint32_t c, size_t* size)
{
    uint64_t offset;
    unsigned char head[AUD_HEAD];
    if (chunk_offset(h, &h->audio, h->h.audioIndex, c, &offset) != KVF_OK) return KVF_ERR_READ;
    if (read_at(h, offset, head, AUD_HEAD) != KVF_OK || memcmp(head, "AUD", 4) != 0) return KVF_ERR_READ;
    uint32_t payload = get32(head + 16);
    /* Limits the allocation below to the size of a full chunk, whatever the chunk head claims. */
    if (payload > audio_chunk_bytes(&h->h, h->sampleBytes)) return KVF_ERR_READ;
    if (payload > h->samplesCapacity) {
        /* The result goes to a separate pointer because a failed realloc leaves the old block
           allocated, and h->samples must still own it. */
        unsigned char* grown = (unsigned char*)realloc(h->samples, payload);
        if (!grown) return KVF_ERR_MEMORY;
        h->samples = grown;
        h->samplesCapacity = payload;
    }
    if (read_at(h, offset + AUD_HEAD, h->samples, payload) != KVF_OK) return KVF_ERR_READ;
    *size = payload;
    return KVF_OK;
}

/* Delivers up to sampleFrames frames across chunk borders. Reaching the end is no error: the call
   returns KVF_OK with a smaller framesRead, 0 once nothing is left. */
int kvf_audio_read(kvf_handle* handle, void* dst, int sampleFrames, int* framesRead)
{
    if (framesRead) *framesRead = 0;
    if (!is_reader(handle) || handle->h.audioFormat == 0 || !handle->audioUsable) return KVF_ERR_ARGUMENT;
    if (!dst || sampleFrames < 0) return KVF_ERR_ARGUMENT;
    kvf_handle* h = handle;
    unsigned char* out = (unsigned char*)dst;
    size_t wanted = (size_t)sampleFrames * h->sampleBytes;
    size_t got = 0;
    int result = KVF_OK;

    /* Samples left from the previous call come first. If they do not satisfy the request they are
       used up, so the loop below may overwrite the buffer. */
    if (h->samplePos < h->sampleCount) {
        size_t take = h->sampleCount - h->samplePos;
        if (take > wanted) take = wanted;
        memcpy(out, h->samples + h->samplePos, take);
        h->samplePos += take;
        got = take;
    }
    while (got < wanted && h->audio.nextChunk < h->audioChunks) {
        size_t size = 0;
        result = read_audio_chunk(h, h->audio.nextChunk, &size);
        /* nextChunk has not moved yet, so the next call tries the same chunk again. Frames copied
           before the error are still reported in framesRead. */
        if (result != KVF_OK) break;
        h->audio.nextChunk++;
        h->sampleCount = 0;
        h->samplePos = 0;
        size_t skip = h->audioSkip;
        /* The chunk ends before the position a seek asked for, so the rest of the skip carries
           over to the next one. */
        if (size <= skip) {
            h->audioSkip = skip - size;
            continue;
        }
        h->audioSkip = 0;
        size_t take = size - skip;
        if (take > wanted - got) take = wanted - got;
        memcpy(out + got, h->samples + skip, take);
        got += take;
        /* Keeps what the caller had no room for. A request for 50000 frames takes chunk 0 and 5900
           frames of chunk 1, so with 4-byte frames samplePos becomes 23600. */
        if (skip + take < size) {
            h->sampleCount = size;
            h->samplePos = skip + take;
        }
    }
    if (framesRead) *framesRead = (int)(got / h->sampleBytes);
    return result;
}
