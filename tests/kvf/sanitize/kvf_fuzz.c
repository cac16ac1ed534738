/* libFuzzer target: every input is read as a kvf file through the reader
 * (frames, seeks, palettes, audio), and the same bytes are decoded as a coded
 * frame by each codec type. */
#include "kvf.h"
#include "kvf_private.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { MAX_FRAME = 1 << 22, AUDIO_BYTES = 4096 };

static void read_file(const uint8_t* data, size_t size)
{
    /* fmemopen wants a non-const pointer, but in mode "rb" the stream only reads, so the input
       stays unchanged. */
    FILE* stream = fmemopen((void*)data, size, "rb");
    if (!stream) return;
    kvf_handle* h = kvf_handle_alloc();
    if (!h) {
        fclose(stream);
        return;
    }
    if (kvf_open_stream(h, stream) == KVF_OK) {
        int frames = 0, codec = 0, width = 0, height = 0, bits = 0, interval = 0;
        double rate = 0;
        kvf_video_get_format(h, &frames, &codec, &width, &height, &bits, &rate, &interval);
        /* The casts to uint32_t keep a negative size from being sign-extended: a width of -1
           counts as 4294967295. The limit below then bounds the allocation that a header can ask
           for. */
        uint64_t frameBytes = (uint64_t)(uint32_t)width * (uint32_t)height * (((uint32_t)bits + 7) / 8);
        if (frameBytes <= MAX_FRAME) {
            /* malloc(0) may return NULL, so an empty frame gets one byte and NULL keeps meaning
               failure. */
            unsigned char* frame = malloc(frameBytes ? frameBytes : 1);
            unsigned char palette[768];
            int changed = 0;
            /* Results are ignored on purpose of coverage: reading goes on after an error and past
               the last frame of a short file. */
            for (int i = 0; frame && i < 8; ++i) {
                kvf_video_read(h, frame);
                kvf_video_get_palette(h, palette, &changed);
            }
            if (frame && frames > 0) {
                kvf_video_seek(h, (unsigned)frames / 2);
                kvf_video_read(h, frame);
                kvf_video_seek(h, 0);
                kvf_video_read(h, frame);
            }
            free(frame);
        }
        int sampleFrames = 0, format = 0, sampleRate = 0, channels = 0, sampleBits = 0;
        kvf_audio_get_format(h, &sampleFrames, &format, &sampleRate, &channels, &sampleBits);
        /* The division rounds down, so fewer than 8 bits per sample gives 0 and the block is
           skipped, which also keeps the division for count from dividing by zero. Two channels of
           16 bits give 4 bytes and a count of 1024, filling the buffer exactly. */
        uint64_t sampleBytes = (uint64_t)((uint32_t)sampleBits / 8) * (uint32_t)channels;
        if (sampleBytes > 0 && sampleBytes <= AUDIO_BYTES) {
            unsigned char audio[AUDIO_BYTES];
            int read = 0, count = (int)(AUDIO_BYTES / sampleBytes);
            for (int i = 0; i < 4; ++i) kvf_audio_read(h, audio, count, &read);
            kvf_audio_seek(h, (unsigned)sampleFrames / 2);
            kvf_audio_read(h, audio, count, &read);
            kvf_audio_seek(h, (unsigned)sampleFrames + 5);
            kvf_audio_read(h, audio, count, &read);
        }
    }
    kvf_close(h);
    kvf_handle_free(h);
}

static void decode_bytes(const uint8_t* data, size_t size)
{
    if (size < 4) return;
    /* The last three bytes choose the frame's shape and are left out of the payload, hence the
       minimum of four. A last byte of 50 gives width 50 % 48 + 1 = 3; widths run to 48, heights to
       24 and depths from 8 to 32 bits. */
    int width = data[size - 1] % 48 + 1, height = data[size - 2] % 24 + 1;
    unsigned bits = 8u * (unsigned)(data[size - 3] % 4 + 1);
    size_t n = (size_t)width * height * (bits / 8);
    unsigned char* frame = calloc(1, n);
    if (!frame) return;
    /* The loop needs the codec constants to be consecutive. The frame is not cleared between
       types, so each decoder after the first starts from what the one before it left there. */
    for (int type = KVF_CODEC_RAW; type <= KVF_CODEC_DELTA; ++type)
        kvf_decode_ex(frame, data, size - 3, width, height, bits, type);
    free(frame);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    read_file(data, size);
    decode_bytes(data, size);
    return 0;
}
