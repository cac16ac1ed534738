/* Writes the fuzzer's seed corpus: small kvf files of every codec type, with
 * palettes, audio and a second index block. Usage: kvf_seed <folder> */
#include "kvf.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void scene(unsigned char* f, int w, int h, int bytes, int t)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int b = 0; b < bytes; ++b) {
                /* The disc has a radius of 3 and moves one pixel per frame over a background that
                   does not depend on t, so successive frames differ only around its edge. */
                int disc = (x - 3 - t) * (x - 3 - t) + (y - h / 2) * (y - h / 2) < 9;
                f[((size_t)y * w + x) * bytes + b] = (unsigned char)(disc ? 200 + b : (x * 7 + y * 3 + b * 40) % 256);
            }
}

/* Returns 0 if the whole file was written and 1 otherwise. */
static int write_file(const char* folder, const char* name, int codec, int w, int h, unsigned bits, int frames,
                      int interval, int withAudio)
{
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    kvf_handle* k = kvf_handle_alloc();
    if (!k || kvf_create(k, path) != KVF_OK) return 1;
    kvf_video_set_format(k, codec, w, h, bits, 12.5, interval);
    if (withAudio) kvf_audio_set_format(k, 1, 100, 2, 16, 16);
    int bytes = (int)((bits + 7) / 8);
    unsigned char* frame = malloc((size_t)w * h * bytes);
    unsigned char palette[768];
    short samples[2 * 24];
    /* Holds 24 stereo sample frames rising from -7000 to 47 * 300 - 7000 = 7100, within the range
       of a short. */
    for (int i = 0; i < 2 * 24; ++i) samples[i] = (short)(i * 300 - 7000);
    /* A failed allocation skips the loop but still reaches the close and the frees below. */
    int failed = frame == NULL;
    for (int i = 0; i < frames && !failed; ++i) {
        scene(frame, w, h, bytes, i);
        /* The palette stays the same for three frames and then shifts by 17, so the file has both
           repeated and changed palettes. */
        for (int p = 0; p < 768; ++p) palette[p] = (unsigned char)(p + (i / 3) * 17);
        failed |= kvf_video_write_ex(k, frame, bits == 8 ? palette : NULL, NULL) != KVF_OK;
        if (withAudio) failed |= kvf_audio_write(k, samples, 24) != KVF_OK;
    }
    failed |= kvf_close(k) != KVF_OK;
    kvf_handle_free(k);
    free(frame);
    return failed;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: kvf_seed <folder>\n");
        return 2;
    }
    int failed = 0;
    /* Results are combined with |= so that a failure does not stop the remaining files, yet still
       shows in the exit code. */
    failed |= write_file(argv[1], "raw.kvf", KVF_CODEC_RAW, 6, 4, 24, 3, 2, 0);
    failed |= write_file(argv[1], "run.kvf", KVF_CODEC_RUN, 16, 12, 24, 6, 3, 1);
    failed |= write_file(argv[1], "ref.kvf", KVF_CODEC_REF, 24, 16, 24, 5, 4, 1);
    failed |= write_file(argv[1], "delta.kvf", KVF_CODEC_DELTA, 20, 10, 32, 4, 2, 0);
    failed |= write_file(argv[1], "palette.kvf", KVF_CODEC_REF, 16, 8, 8, 8, 3, 0);
    /* An index block is 520 bytes of 8-byte values, so it cannot hold more than 65 entries; 70
       frames force a second one, and 2 x 2 pixels keep the file small. */
    failed |= write_file(argv[1], "chain.kvf", KVF_CODEC_RUN, 2, 2, 16, 70, 5, 1);
    return failed;
}
