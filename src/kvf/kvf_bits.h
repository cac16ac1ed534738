/* Bit writer and bit reader of the frame codec: codes go most significant bit
 * first, each byte filled from its top bit down. */
#ifndef KVF_BITS_H
#define KVF_BITS_H

#include <stddef.h>
#include <stdint.h>

typedef struct {
    unsigned char* out;
    size_t pos;    /* index of the byte being filled */
    uint32_t acc;  /* pending bits, fewer than 8 between calls */
    int pending;
} kvf_bit_writer;

static inline void kvf_bw_init(kvf_bit_writer* w, unsigned char* out)
{
    w->out = out;
    w->pos = 0;
    w->acc = 0;
    w->pending = 0;
}

/* Appends the low n bits of value (n <= 24). */
static inline void kvf_bw_put(kvf_bit_writer* w, uint32_t value, int n)
{
    w->acc = (w->acc << n) | (value & ((1u << n) - 1u));
    w->pending += n;
    while (w->pending >= 8) {
        w->pending -= 8;
        w->out[w->pos++] = (unsigned char)(w->acc >> w->pending);
    }
    w->acc &= (1u << w->pending) - 1u;
}

/* Pads the partial byte with zero bits; returns the coded size. */
static inline size_t kvf_bw_finish(kvf_bit_writer* w)
{
    if (w->pending > 0) {
        w->out[w->pos++] = (unsigned char)(w->acc << (8 - w->pending));
        w->pending = 0;
        w->acc = 0;
    }
    return w->pos;
}

/* Cost in bits of a length code (0 for 0). */
static inline int kvf_length_bits(uint32_t v)
{
    if (v == 0) return 0;
    if (v >= 256) return 16;
    int n = 0;
    while ((v >> n) != 0) ++n;
    return n < 2 ? 2 : 2 * n - 2;
}

/* Length code of v, 2 <= v <= 767. */
static inline void kvf_bw_length(kvf_bit_writer* w, uint32_t v)
{
    if (v >= 256) {
        kvf_bw_put(w, v - 256u, 16);
        return;
    }
    int n = 0;
    while ((v >> n) != 0) ++n;
    kvf_bw_put(w, v, 2 * n - 2); /* n - 2 leading zeros, then the n bits */
}

/* The reader pulls input bytes only as a code needs them, so it never looks
 * more than 2 bytes past the last coded byte. Bytes at or beyond size read as
 * zero; overrun() tells whether a code used any of them. */
typedef struct {
    const unsigned char* in;
    size_t size;
    size_t pos;
    uint64_t window;
    int avail;
} kvf_bit_reader;

static inline void kvf_br_init(kvf_bit_reader* r, const unsigned char* in, size_t size)
{
    r->in = in;
    r->size = size;
    r->pos = 0;
    r->window = 0;
    r->avail = 0;
}

static inline uint32_t kvf_br_peek(kvf_bit_reader* r, int n)
{
    while (r->avail < n) {
        uint32_t byte = r->pos < r->size ? r->in[r->pos] : 0u;
        r->pos++;
        r->window = (r->window << 8) | byte;
        r->avail += 8;
    }
    return (uint32_t)(r->window >> (r->avail - n)) & ((1u << n) - 1u);
}

static inline void kvf_br_skip(kvf_bit_reader* r, int n)
{
    r->avail -= n;
}

static inline uint32_t kvf_br_get(kvf_bit_reader* r, int n)
{
    uint32_t v = kvf_br_peek(r, n);
    kvf_br_skip(r, n);
    return v;
}

/* True once the bits consumed reach past the end of the input. */
static inline int kvf_br_overrun(const kvf_bit_reader* r)
{
    if (r->pos <= r->size) return 0;
    return (r->pos - r->size) * 8 > (size_t)r->avail;
}

static inline uint32_t kvf_br_length(kvf_bit_reader* r)
{
    uint32_t head = kvf_br_peek(r, 16);
    if ((head >> 9) == 0) {
        kvf_br_skip(r, 16);
        return 256u + (head & 511u);
    }
    int zeros = 0;
    while (((head >> (15 - zeros)) & 1u) == 0) ++zeros;
    int n = zeros + 2;
    return kvf_br_get(r, 2 * n - 2);
}

#endif /* KVF_BITS_H */
