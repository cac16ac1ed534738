/* Pieces of the frame codec shared with the container, not exported. */
#ifndef KVF_CODEC_INTERNAL_H
#define KVF_CODEC_INTERNAL_H

#include <stddef.h>

/* Frame, row and pixel sizes of a format; 0 when the frame would not fit in
 * 2^31 - 1 bytes or a dimension is negative. */
int kvf_frame_shape(int width, int height, unsigned bitsPerPixel, size_t* frameBytes, size_t* rowBytes,
                    int* bytesPerPixel);

#endif
