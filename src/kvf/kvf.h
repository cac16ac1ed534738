/* libkvf: writes and reads kvf video files (one stream of equally sized
 * frames, an optional stream of interleaved audio samples) and exports the
 * lossless frame codec on its own.
 *
 * Every file operation works on an opaque handle from kvf_handle_alloc. Result
 * codes are the KVF_* values below. kvf files are little-endian throughout. */
#ifndef KVF_H
#define KVF_H

#include <stddef.h>

#if defined(_WIN32)
#  if defined(KVF_BUILDING)
#    define KVF_API __declspec(dllexport)
#  else
#    define KVF_API __declspec(dllimport)
#  endif
#else
#  define KVF_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    KVF_OK = 0,
    KVF_ERR_CREATE = 1,   /* the file cannot be created */
    KVF_ERR_WRITE = 2,    /* fewer bytes were written than required */
    KVF_ERR_MEMORY = 3,   /* memory cannot be obtained */
    KVF_ERR_ARGUMENT = 4, /* a NULL pointer, a bad format, or no stream of that kind */
    KVF_ERR_MAGIC = 5,    /* the file does not begin with "KVF\0" */
    KVF_ERR_VERSION = 6,  /* the file needs a newer reader */
    KVF_ERR_OPEN = 7,     /* the file cannot be opened */
    KVF_ERR_READ = 8      /* fewer bytes were read than required, or they are damaged */
};

enum {
    KVF_CODEC_RAW = 1,    /* bytes as they are */
    KVF_CODEC_RUN = 2,    /* literals, pixel runs, row copies, skips */
    KVF_CODEC_REF = 3,    /* type 2 plus back references and span repeats */
    KVF_CODEC_DELTA = 4   /* type 3 on the differences between neighbouring pixels */
};

typedef struct kvf_handle kvf_handle;

/* Handles */
KVF_API kvf_handle* kvf_handle_alloc(void);
/* Releases the handle; a file still open is closed without being completed. */
KVF_API void kvf_handle_free(kvf_handle* handle);

/* Opening and closing; paths are UTF-8. */
KVF_API int kvf_create(kvf_handle* handle, const char* path);
/* kvf_open gives KVF_ERR_READ for a header that declares more frames or audio
 * than the file holds chunks for, or frames beyond 8K: a side over 8192, more
 * than 8192 x 4320 pixels, or more than 32 bits per pixel. */
KVF_API int kvf_open(kvf_handle* handle, const char* path);
KVF_API int kvf_close(kvf_handle* handle);

/* Formats. A keyFrameInterval of -1 means the whole part of the rate; a
 * framesPerChunk of -1 means the sample rate (one second per chunk). */
KVF_API void kvf_video_set_format(kvf_handle* handle, int codecType, int width, int height,
                                  unsigned bitsPerPixel, double rate, int keyFrameInterval);
KVF_API void kvf_audio_set_format(kvf_handle* handle, int format, int sampleRate, int channels,
                                  unsigned bitsPerSample, int framesPerChunk);
KVF_API void kvf_video_get_format(kvf_handle* handle, int* frameCount, int* codecType, int* width,
                                  int* height, int* bitsPerPixel, double* rate, int* keyFrameInterval);
KVF_API void kvf_audio_get_format(kvf_handle* handle, int* sampleFrameCount, int* format,
                                  int* sampleRate, int* channels, int* bitsPerSample);

/* Writing. palette is NULL or 256 RGB triplets (768 bytes), used at 8 bits per pixel. */
KVF_API int kvf_video_write(kvf_handle* handle, const unsigned char* frame);
KVF_API int kvf_video_write_ex(kvf_handle* handle, const unsigned char* frame,
                               const unsigned char* palette, int* bytesWritten);
KVF_API int kvf_audio_write(kvf_handle* handle, const void* samples, int sampleFrames);
KVF_API int kvf_audio_write_ex(kvf_handle* handle, const void* samples, int sampleFrames,
                               int* bytesWritten);

/* Reading */
KVF_API unsigned kvf_video_seek(kvf_handle* handle, unsigned frame);
KVF_API int kvf_video_read(kvf_handle* handle, void* dst);
KVF_API int kvf_video_get_palette(kvf_handle* handle, unsigned char* dst768, int* changed);
KVF_API unsigned kvf_audio_seek(kvf_handle* handle, unsigned sampleFrame);
KVF_API int kvf_audio_read(kvf_handle* handle, void* dst, int sampleFrames, int* framesRead);

/* Frame codec. dst must hold width * height * ((bitsPerPixel + 7) / 8) bytes.
 * kvf_encode returns the payload size and sets *usedType to the type of the
 * payload (1 when the frame was stored raw); it returns -1 when its working
 * memory cannot be obtained. reference is the previous frame or NULL. */
KVF_API int kvf_encode(unsigned char* dst, const unsigned char* src, const unsigned char* reference,
                       int width, int height, unsigned bitsPerPixel, int codecType, int* usedType);
/* Decodes on top of dst (skips keep the bytes dst holds). The coded bytes must
 * be followed by 4 readable bytes; use kvf_decode_ex when their count is known.
 * Returns 0, or KVF_ERR_READ for a damaged stream (dst is never written
 * outside the frame). A type outside 1-4 leaves dst unchanged. */
KVF_API int kvf_decode(unsigned char* dst, const unsigned char* src, int width, int height,
                       unsigned bitsPerPixel, int codecType);
/* As kvf_decode, reading no byte at or beyond src + srcSize; a stream that
 * needs more bits than srcSize holds gives KVF_ERR_READ. */
KVF_API int kvf_decode_ex(unsigned char* dst, const unsigned char* src, size_t srcSize, int width,
                          int height, unsigned bitsPerPixel, int codecType);

#ifdef __cplusplus
}
#endif

#endif /* KVF_H */
