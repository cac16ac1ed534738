/* The lossless frame codec: raw bytes (type 1), the run code (type 2), the run
 * code with back references and span repeats (type 3) and type 3 on pixel
 * differences (type 4). Any type but 1 falls back to raw bytes once its output
 * passes 95 % of the frame. */
#include "kvf.h"
#include "kvf_bits.h"
#include "kvf_codec_internal.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Codes a frame front to back, choosing at each byte position a literal, a skip, a pixel fill or a
   copy from the row above and, in types 3 and 4, also a back reference or a span repeat; the
   decoders test the same code values. A skip writes nothing, so the destination must hold the
   reference frame before decoding starts. Encoder and decoder number the spans left by back
   references in coding order and must record them at the same codes. kvf_encode picks the encoder
   and the raw fallback, kvf_decode_ex the decoder. */
enum {
    MAX_SKIP = 49089,     /* 64 * 767 - 62 + 63: the longest long skip */
    MAX_RUN = 767,        /* the longest length code */
    SPAN_SLOTS = 1024,
    SPAN_KEYS = 16384,
    COLUMN_KEYS = 1024,
    RING_ROWS = 12
};

/* Marks an empty chain head and the end of a chain. Its bytes are all 0xFF, which lets memset with
   0xFF empty whole head tables. */
#define NONE UINT32_MAX

/* Largest number of bytes one code may add to the output; with at most 7 bits
 * pending a code of up to 44 bits touches 7 bytes. */
enum { CODE_SLACK = 8 };

typedef struct {
    size_t n;        /* frame size */
    size_t row;      /* bytes per row */
    int bpp;         /* bytes per pixel */
} frame_shape;

/* Returns 0 without touching the outputs when the shape is refused. A width, height or depth of
   zero is accepted and gives an empty frame. */
int kvf_frame_shape(int width, int height, unsigned bitsPerPixel, size_t* frameBytes, size_t* rowBytes,
                    int* bytesPerPixel)
{
    if (width < 0 || height < 0 || bitsPerPixel > 4096u) return 0;
    /* Rounds up to whole bytes, so 12 bits take 2 bytes. Zero bits give bpp 0 and a frame size of
       0, and the coding loops with their divisions by bpp and row then never run. */
    int bpp = (int)((bitsPerPixel + 7u) / 8u);
    uint64_t row = (uint64_t)width * (uint64_t)bpp;
    uint64_t n = row * (uint64_t)height;
    /* kvf_encode returns the size as an int and the tables store positions as uint32_t, so a
       larger byte count could not be represented. */
    if (n > (uint64_t)INT32_MAX) return 0;
    *frameBytes = (size_t)n;
    *rowBytes = (size_t)row;
    *bytesPerPixel = bpp;
    return 1;
}

/* ------------------------------------------------------------------ */
/* Shared encoder pieces                                               */

static size_t equal_run(const unsigned char* a, const unsigned char* b, size_t limit)
{
    size_t k = 0;
    while (k < limit && a[k] == b[k]) ++k;
    return k;
}

/* Counts equal pixels from p, which need not lie on a pixel boundary. The result is 1 even when
   less than a whole pixel is left, so callers must see at least 2 before they use it as a fill. */
static size_t pixel_run(const unsigned char* s, size_t p, const frame_shape* f)
{
    size_t maxPixels = (f->n - p) / (size_t)f->bpp;
    if (maxPixels > MAX_RUN) maxPixels = MAX_RUN;
    size_t count = 1;
    const unsigned char* first = s + p;
    const unsigned char* next = first + f->bpp;
    while (count < maxPixels && memcmp(first, next, (size_t)f->bpp) == 0) {
        ++count;
        next += f->bpp;
    }
    return count;
}

static size_t skip_run(const unsigned char* s, const unsigned char* ref, size_t p, size_t n)
{
    /* Without a reference no skip is ever coded, and the stream then decodes without relying on
       the old content of the destination. */
    if (!ref) return 0;
    size_t limit = n - p < MAX_SKIP ? n - p : MAX_SKIP;
    size_t s_ = equal_run(s + p, ref + p, limit);
    /* The smallest skip code stands for 2 bytes, so a single equal byte is reported as no skip. */
    return s_ < 2 ? 0 : s_;
}

/* cap is the longest copy the caller's row code can carry: 65 bytes in type 2, 129 in type 3. The
   first row has nothing above it and gives 0. */
static size_t row_run(const unsigned char* s, size_t p, const frame_shape* f, size_t cap)
{
    if (f->row == 0 || p < f->row) return 0;
    size_t limit = f->n - p < cap ? f->n - p : cap;
    /* byte by byte: an overlapping source repeats what was just written */
    size_t k = 0;
    while (k < limit && s[p + k] == s[p + k - f->row]) ++k;
    return k;
}

/* The code value is 448 plus the low 6 bits, in 10 bits (type 2) or 12 bits. */
static void put_long_skip(kvf_bit_writer* w, size_t s, int codeBits)
{
    /* Needs s >= 66, or the subtraction wraps. For s = 200 the code is 448 + 134 % 64 = 454 and
       the length is 262 / 64 = 4; the decoder gets back 454 + 64 * 4 - 510 = 200. */
    kvf_bw_put(w, (uint32_t)(448 + (s - 66) % 64), codeBits);
    kvf_bw_length(w, (uint32_t)((s + 62) / 64));
}

/* The prefix is all zeros, 2 bits in type 2 and 4 in type 3. count is in pixels, not bytes, and
   must be 2 to MAX_RUN, the range of the length code. */
static void put_fill(kvf_bit_writer* w, const unsigned char* pixel, int bpp, size_t count, int prefixBits)
{
    kvf_bw_put(w, 0, prefixBits);
    for (int i = 0; i < bpp; ++i) kvf_bw_put(w, pixel[i], 8);
    kvf_bw_length(w, (uint32_t)count);
}

/* ------------------------------------------------------------------ */
/* Type 2 encoder                                                      */

/* Returns the coded size, or 0 when the output passed the limit. */
static size_t encode_run(unsigned char* out, const unsigned char* s, const unsigned char* ref,
                         const frame_shape* f, size_t limit)
{
    kvf_bit_writer w;
    kvf_bw_init(&w, out);
    /* Pixels of more than 3 bytes get no fill codes, and decode_fill rejects them for such frames. */
    int fills = f->bpp >= 1 && f->bpp <= 3;
    size_t p = 0;
    while (p < f->n) {
        size_t skip = skip_run(s, ref, p, f->n);
        /* A skip this long is taken without trying the other codes. Below it, a fill that covers
           more bytes can still win. */
        if (skip >= MAX_RUN) {
            put_long_skip(&w, skip, 10); /* 0111 */
            p += skip;
        } else {
            enum { LITERAL, SKIP, FILL, ROW } kind = LITERAL;
            size_t covers = 1, pixels = 0;
            if (skip >= 2) {
                kind = SKIP;
                covers = skip;
            }
            if (fills) {
                size_t run = pixel_run(s, p, f);
                if (run >= 2 && run * (size_t)f->bpp > skip) {
                    kind = FILL;
                    pixels = run;
                    covers = run * (size_t)f->bpp;
                }
            }
            if (covers <= 65) {
                size_t copy = row_run(s, p, f, 65);
                /* At equal reach the row copy wins, as it takes 9 bits and a short skip 10. Beyond
                   65 bytes its code cannot reach as far as the current choice, so it is not tried. */
                if (copy >= 2 && copy >= covers) {
                    kind = ROW;
                    covers = copy;
                }
            }
            switch (kind) {
            case LITERAL:
                /* A 1 bit, then the byte: 9 bits in all. */
                kvf_bw_put(&w, 0x100u | s[p], 9);
                break;
            case SKIP:
                if (covers <= 65)
                    kvf_bw_put(&w, (uint32_t)(covers + 382), 10);
                else
                    put_long_skip(&w, covers, 10);
                break;
            case FILL:
                put_fill(&w, s + p, f->bpp, pixels, 2);
                break;
            case ROW:
                /* Lengths 2 to 65 become 128 to 191, which all start with the bits 010 that
                   decode_run looks for. */
                kvf_bw_put(&w, (uint32_t)(covers + 126), 9);
                break;
            }
            p += covers;
        }
        /* Tested after each code, so the output can pass the limit by one code, for which
           CODE_SLACK leaves room. Returning 0 is unambiguous because a frame that is not empty
           yields at least one coded byte. */
        if (w.pos > limit) return 0;
    }
    return kvf_bw_finish(&w);
}

/* ------------------------------------------------------------------ */
/* Type 3/4 encoder tables                                             */

typedef struct {
    /* newer and older are slots linking the records that share a key. The key is kept so that an
       evicted record can clear its own chain head. */
    uint32_t newer, older, length, start, key;
} span_record;

/* Holds two sets of chains, each running from newest to oldest: recorded spans by key, and recent
   positions by 64-byte column of the row and key. The ring arrays are parallel and indexed by
   position modulo ringSize. */
typedef struct {
    uint32_t spanHead[SPAN_KEYS];
    span_record spans[SPAN_SLOTS];
    uint32_t spanCount; /* records made so far */
    uint32_t* columnHead; /* columns x COLUMN_KEYS */
    uint32_t* ringNewer;
    uint32_t* ringOlder;
    uint32_t* ringPos;
    uint32_t* ringInRow; /* position within its row */
    size_t ringSize;
    size_t columns;
} ref_tables;

static void free_tables(ref_tables* t)
{
    if (!t) return;
    free(t->columnHead);
    free(t->ringNewer);
    free(t->ringOlder);
    free(t->ringPos);
    free(t->ringInRow);
    free(t);
}

static ref_tables* alloc_tables(const frame_shape* f)
{
    /* calloc leaves the array pointers NULL, so free_tables can clean up whichever allocation
       below fails. The ring arrays stay unset, since a slot is read only after ring_enter has
       filled it. */
    ref_tables* t = (ref_tables*)calloc(1, sizeof(ref_tables));
    if (!t) return NULL;
    t->columns = (f->row + 63) / 64;
    t->ringSize = RING_ROWS * f->row;
    /* A frame of twelve rows or fewer gets one slot per byte, and no position is then ever
       evicted. */
    if (t->ringSize > f->n) t->ringSize = f->n;
    size_t cols = t->columns ? t->columns : 1;
    size_t ring = t->ringSize ? t->ringSize : 1;
    t->columnHead = (uint32_t*)malloc(cols * COLUMN_KEYS * sizeof(uint32_t));
    t->ringNewer = (uint32_t*)malloc(ring * sizeof(uint32_t));
    t->ringOlder = (uint32_t*)malloc(ring * sizeof(uint32_t));
    t->ringPos = (uint32_t*)malloc(ring * sizeof(uint32_t));
    t->ringInRow = (uint32_t*)malloc(ring * sizeof(uint32_t));
    if (!t->columnHead || !t->ringNewer || !t->ringOlder || !t->ringPos || !t->ringInRow) {
        free_tables(t);
        return NULL;
    }
    memset(t->spanHead, 0xFF, sizeof t->spanHead);
    memset(t->columnHead, 0xFF, cols * COLUMN_KEYS * sizeof(uint32_t));
    return t;
}

static unsigned next_byte(const unsigned char* s, size_t p, size_t n)
{
    return p + 1 < n ? s[p + 1] : 0u;
}

/* Joins the low 7 bits of two bytes: 0x41 and 0x42 give 65 * 128 + 66 = 8386, below SPAN_KEYS.
   Different byte pairs can share a key, so a chain hit still has to be compared. The last byte of
   the frame pairs with 0. */
static uint32_t span_key(const unsigned char* s, size_t p, size_t n)
{
    return (uint32_t)((s[p] & 127u) * 128u + (next_byte(s, p, n) & 127u));
}

static uint32_t column_key(const unsigned char* s, size_t p, size_t n)
{
    return (uint32_t)((s[p] & 31u) * 32u + (next_byte(s, p, n) & 31u));
}

/* Enters positions p to p + count - 1 into the ring of the last twelve rows.
 * Each slot's old position is the oldest of its chain; it lies in the same
 * column, as it is exactly twelve rows back. A run longer than the ring leaves
 * only its own last positions, so those are entered into emptied chains. */
static void ring_enter(ref_tables* t, const frame_shape* f, const unsigned char* s, size_t p, size_t count)
{
    size_t ringSize = t->ringSize;
    int fresh = 0;
    if (count >= ringSize) {
        memset(t->columnHead, 0xFF, t->columns * COLUMN_KEYS * sizeof(uint32_t));
        p += count - ringSize;
        count = ringSize;
        fresh = 1;
    }
    size_t n = f->n, row = f->row;
    size_t slot = p % ringSize, inRow = p % row;
    for (size_t end = p + count; p < end; ++p) {
        uint32_t* heads = t->columnHead + (inRow / 64) * COLUMN_KEYS;
        /* The old position must leave its chain before the slot is linked again; otherwise a slot
           that is still the head would become its own older neighbour and a search would never
           end. With no newer neighbour it was alone in its chain, so the head is emptied. */
        if (p >= ringSize && !fresh) {
            uint32_t newer = t->ringNewer[slot];
            if (newer == NONE)
                heads[column_key(s, p - ringSize, n)] = NONE;
            else
                t->ringOlder[newer] = NONE;
        }
        uint32_t* head = &heads[column_key(s, p, n)];
        t->ringOlder[slot] = *head;
        t->ringNewer[slot] = NONE;
        if (*head != NONE) t->ringNewer[*head] = (uint32_t)slot;
        *head = (uint32_t)slot;
        t->ringPos[slot] = (uint32_t)p;
        t->ringInRow[slot] = (uint32_t)inRow;
        if (++slot == ringSize) slot = 0;
        if (++inRow == row) inRow = 0;
    }
}

static void span_record_new(ref_tables* t, const unsigned char* s, size_t n, size_t p, size_t length)
{
    uint32_t slot = t->spanCount % SPAN_SLOTS;
    span_record* r = &t->spans[slot];
    /* Slots are reused in turn, so the record replaced is the oldest of all and stands at the end
       of its chain. It is cut off there before the new key's head is read, which keeps the slot
       from linking to itself. */
    if (t->spanCount >= SPAN_SLOTS) {
        if (r->newer == NONE)
            t->spanHead[r->key] = NONE;
        else
            t->spans[r->newer].older = NONE;
    }
    uint32_t key = span_key(s, p, n);
    r->key = key;
    r->start = (uint32_t)p;
    r->length = (uint32_t)length;
    r->newer = NONE;
    r->older = t->spanHead[key];
    if (r->older != NONE) t->spans[r->older].newer = slot;
    t->spanHead[key] = slot;
    t->spanCount++;
}

/* Code value of a back reference from p to q, or 0 when no code reaches it. */
static uint32_t back_reference_code(size_t p, size_t q, size_t row)
{
    if (q >= p || row == 0) return 0;
    int64_t dist = (int64_t)(p - q);
    int64_t r = (int64_t)row;
    /* Covers sources 1 to 64 bytes left of the point k rows up, with k = 0 for the current row.
       With row 100 and distance 230, k = 2 and d = 30, giving 1536 + 128 + 34 = 1698; decode_ref
       computes 64 + 200 - 34 = 230. */
    int64_t k = dist > 64 ? (dist - 64 + r - 1) / r : 0; /* left of the point k rows up */
    int64_t d = dist - k * r;
    if (k <= 11 && d >= 1 && d <= 64) return (uint32_t)(1536 + 64 * k + (64 - d));
    /* Covers the point itself and up to 63 bytes to its right. With row 1000 and distance 1990, k
       = 2 and d = -10, giving 1536 + 64 * 13 + 10 = 2378; decode_ref computes 2 * 1000 - 10 =
       1990. */
    k = (dist + r - 1) / r; /* at or right of the point k rows up */
    d = dist - k * r;
    if (k >= 1 && k <= 12 && d >= -63 && d <= 0) return (uint32_t)(1536 + 64 * (11 + k) - d);
    return 0;
}

/* The best code found so far at one position. covers is in bytes; saving is an estimate in bits
   against 8 bits per byte, so a literal starts at 0 and another kind must have a strictly larger
   saving to replace the current one. */
typedef struct {
    enum { C_LITERAL, C_SKIP, C_FILL, C_ROW, C_SPAN, C_BACK } kind;
    size_t covers;
    long saving;
    size_t pixels;   /* fill */
    uint32_t value;  /* span slot or back-reference code */
} candidate;

static void find_span(ref_tables* t, const unsigned char* s, size_t p, const frame_shape* f, candidate* c)
{
    uint32_t slot = t->spanHead[span_key(s, p, f->n)];
    size_t best = 0;
    uint32_t bestSlot = NONE;
    while (slot != NONE) {
        const span_record* r = &t->spans[slot];
        size_t len = r->length;
        /* The code names only a slot, so the span must match over its full recorded length. The
           first and last bytes are compared first to avoid needless memcmp calls, and of equally
           long spans the newest is kept. */
        if (len >= c->covers && len > best && p + len <= f->n && s[r->start] == s[p] &&
            s[r->start + len - 1] == s[p + len - 1] && memcmp(s + r->start, s + p, len) == 0) {
            best = len;
            bestSlot = slot;
        }
        slot = r->older;
    }
    if (bestSlot != NONE) {
        long saving = 8L * (long)best - 12;
        if (saving > c->saving) {
            c->kind = C_SPAN;
            c->covers = best;
            c->saving = saving;
            c->value = bestSlot;
        }
    }
}

static void find_back_reference(ref_tables* t, const unsigned char* s, size_t p, const frame_shape* f,
                                candidate* c)
{
    size_t row = f->row;
    size_t cap = f->n - p < MAX_RUN ? f->n - p : MAX_RUN;
    size_t need = c->covers;
    if (need > cap) return;
    /* Start, within the row, of the 128-byte window from 64 bytes left of p to 63 right of it, the
       sideways reach of the codes. Row is added because the remainder is negative while p is below
       64. */
    size_t from = (size_t)(((int64_t)p - 64) % (int64_t)row + (int64_t)row) % row;
    size_t firstColumn = from / 64;
    size_t lastColumn = ((p + 63) % row) / 64;
    size_t columns = t->columns;
    size_t bestLen = 0, bestQ = 0;
    uint32_t key = column_key(s, p, f->n);
    size_t column = firstColumn;
    for (size_t visited = 0; visited < columns && visited < 3; ++visited) {
        uint32_t slot = t->columnHead[column * COLUMN_KEYS + key];
        while (slot != NONE) {
            size_t q = t->ringPos[slot];
            size_t inRow = t->ringInRow[slot] + row - from;
            slot = t->ringOlder[slot];
            /* inRow is now the distance from the window's start, wrapped at the row end, so a
               window that crosses into the next row needs no special case. */
            if (inRow >= row) inRow -= row;
            if (inRow > 127) continue;
            /* The comparison may run past p into the bytes being coded. That is valid because
               decode_ref copies byte by byte and has written those bytes by the time it reads
               them. */
            size_t len = 0;
            while (len < cap && s[q + len] == s[p + len]) ++len;
            if (len < need) continue;
            if (len > bestLen && back_reference_code(p, q, row) != 0) {
                bestLen = len;
                bestQ = q;
                if (len == cap) goto done;
            }
        }
        /* A row of up to 128 bytes has at most two columns, and the window may wrap and end in the
           column it started in, so the search does not stop there. */
        if (column == lastColumn && row > 128) break;
        column = (column + 1) % columns;
    }
done:
    if (bestLen >= 2) {
        /* Weighs the bytes covered against the 12-bit code and its length code: 20 bytes save 160
           - 8 - 12 = 140 bits. */
        long saving = 8L * (long)bestLen - kvf_length_bits((uint32_t)bestLen) - 12;
        if (saving > c->saving) {
            c->kind = C_BACK;
            c->covers = bestLen;
            c->saving = saving;
            c->value = back_reference_code(p, bestQ, row);
        }
    }
}

/* Types 3 and 4 on the (possibly differenced) bytes s. */
static size_t encode_ref(unsigned char* out, const unsigned char* s, const unsigned char* ref,
                         const frame_shape* f, size_t limit, ref_tables* t)
{
    kvf_bit_writer w;
    kvf_bw_init(&w, out);
    int fills = f->bpp >= 1 && f->bpp <= 3;
    size_t p = 0;
    while (p < f->n) {
        candidate c = { C_LITERAL, 1, 0, 0, 0 };
        size_t skip = skip_run(s, ref, p, f->n);
        long skipSaving = 8L * (long)skip - kvf_length_bits((uint32_t)((skip + 62) / 64)) - 12;
        /* A skip this long is coded without comparing alternatives, but its bytes still go into
           the ring so that later references can find them. */
        if (skip > 1024) {
            put_long_skip(&w, skip, 12);
            ring_enter(t, f, s, p, skip);
            p += skip;
            if (w.pos > limit) return 0;
            continue;
        }
        if (skip >= 2 && skipSaving > 0) {
            c.kind = C_SKIP;
            c.covers = skip;
            c.saving = skipSaving;
        }
        if (c.covers < 768) {
            if (fills) {
                size_t run = pixel_run(s, p, f);
                long saving = 8L * (long)run - kvf_length_bits((uint32_t)run) - 12;
                if (run >= 2 && saving > c.saving) {
                    c.kind = C_FILL;
                    c.covers = run * (size_t)f->bpp;
                    c.pixels = run;
                    c.saving = saving;
                }
            }
            if (c.covers <= 129) {
                size_t copy = row_run(s, p, f, 129);
                long saving = 8L * (long)copy - 12;
                if (copy >= 2 && saving > c.saving) {
                    c.kind = C_ROW;
                    c.covers = copy;
                    c.saving = saving;
                }
            }
        }
        if (c.covers <= 1024) find_span(t, s, p, f, &c);
        /* Nothing precedes position 0, and a choice covering more than 767 bytes is beyond the
           longest length code. */
        if (p > 0 && c.covers <= 767) find_back_reference(t, s, p, f, &c);

        /* The 12-bit value ranges tell the kinds apart: below 256 fills, to 383 row copies, to 447
           short skips, to 511 long skips, to 1535 span slots, to 3071 back references, and from
           3072 literals, which use only 10 bits. decode_ref tests the same bounds, so both sides
           must change together. */
        switch (c.kind) {
        case C_LITERAL:
            kvf_bw_put(&w, 0x300u | s[p], 10);
            break;
        case C_SKIP:
            if (c.covers <= 65)
                kvf_bw_put(&w, (uint32_t)(c.covers + 382), 12);
            else
                put_long_skip(&w, c.covers, 12);
            break;
        case C_FILL:
            put_fill(&w, s + p, f->bpp, c.pixels, 4);
            break;
        case C_ROW:
            kvf_bw_put(&w, (uint32_t)(c.covers + 254), 12);
            break;
        case C_SPAN:
            kvf_bw_put(&w, 512u + c.value, 12);
            break;
        case C_BACK:
            kvf_bw_put(&w, c.value, 12);
            kvf_bw_length(&w, (uint32_t)c.covers);
            /* Only back references create spans. decode_ref does the same at the same codes, and
               any difference would make the slot numbers disagree from there on. */
            span_record_new(t, s, f->n, p, c.covers);
            break;
        }
        /* Every covered byte is entered whatever the code, skips included, because the decoder has
           all of them in its destination. */
        ring_enter(t, f, s, p, c.covers);
        p += c.covers;
        if (w.pos > limit) return 0;
    }
    return kvf_bw_finish(&w);
}

static void difference(unsigned char* dst, const unsigned char* src, size_t n, int bpp)
{
    size_t b = (size_t)bpp;
    for (size_t i = 0; i < n && i < b; ++i) dst[i] = src[i];
    /* Subtracts the same byte of the previous pixel, modulo 256: 5 after 250 is stored as 11, and
       250 + 11 wraps back to 5. The first pixel is kept as it is. */
    for (size_t i = b; i < n; ++i) dst[i] = (unsigned char)(src[i] - src[i - b]);
}

static void undifference(unsigned char* buf, size_t n, int bpp)
{
    /* Must run forwards, since each sum needs the already restored byte one pixel back. */
    for (size_t i = (size_t)bpp; i < n; ++i) buf[i] = (unsigned char)(buf[i] + buf[i - (size_t)bpp]);
}

/* ------------------------------------------------------------------ */
/* kvf_encode                                                          */

int kvf_encode(unsigned char* dst, const unsigned char* src, const unsigned char* reference, int width,
               int height, unsigned bitsPerPixel, int codecType, int* usedType)
{
    frame_shape f;
    if (!dst || !src || !kvf_frame_shape(width, height, bitsPerPixel, &f.n, &f.row, &f.bpp)) {
        if (usedType) *usedType = 0;
        return -1;
    }
    int used = codecType;
    size_t size = 0;
    if (codecType != KVF_CODEC_RAW && f.n > 0) {
        size_t limit = (size_t)((double)f.n * 0.95);
        /* A code may run a few bytes past the limit before it is tested: small
         * frames are coded into a scratch buffer instead of dst. */
        unsigned char small[160];
        /* A frame of 139 bytes has limit 132, and 132 + 8 exceeds 139, so it goes to the scratch
           buffer; at 150 bytes, 142 + 8 still fits in dst. The scratch buffer is thus used only
           for frames shorter than its 160 bytes. */
        unsigned char* out = limit + CODE_SLACK > f.n ? small : dst;
        if (codecType == KVF_CODEC_REF || codecType == KVF_CODEC_DELTA) {
            ref_tables* t = alloc_tables(&f);
            unsigned char* diff = NULL;
            const unsigned char* s = src;
            if (t && codecType == KVF_CODEC_DELTA) {
                diff = (unsigned char*)malloc(f.n);
                if (diff) {
                    difference(diff, src, f.n, f.bpp);
                    s = diff;
                }
            }
            /* Running out of memory fails the call with -1 and type 0; it does not fall back to
               raw bytes. */
            if (!t || (codecType == KVF_CODEC_DELTA && !diff)) {
                free(diff);
                free_tables(t);
                if (usedType) *usedType = 0;
                return -1;
            }
            size = encode_ref(out, s, reference, &f, limit, t);
            free(diff);
            free_tables(t);
        } else {
            size = encode_run(out, src, reference, &f, limit);
        }
        if (size > 0 && out == small) memcpy(dst, small, size);
    }
    /* Size 0 means that raw was asked for, the frame is empty or the encoder passed its limit. The
       type reported is then raw, and the caller must decode with that type, not the one requested. */
    if (size == 0) {
        memcpy(dst, src, f.n);
        size = f.n;
        used = KVF_CODEC_RAW;
    }
    if (usedType) *usedType = used;
    return (int)size;
}

/* ------------------------------------------------------------------ */
/* Decoders                                                            */

/* A fill after its prefix: the pixel's bytes in memory order, then the pixel count. */
static int decode_fill(unsigned char* dst, kvf_bit_reader* r, const frame_shape* f, size_t* p)
{
    if (f->bpp < 1 || f->bpp > 3) return KVF_ERR_READ;
    unsigned char pixel[3];
    for (int i = 0; i < f->bpp; ++i) pixel[i] = (unsigned char)kvf_br_get(r, 8);
    size_t count = kvf_br_length(r) * (size_t)f->bpp;
    /* The length code counts pixels, so the byte count is checked against the rest of the frame
       before anything is written. */
    if (count > f->n - *p) return KVF_ERR_READ;
    for (size_t i = 0; i < count; ++i) dst[*p + i] = pixel[i % (size_t)f->bpp];
    *p += count;
    return KVF_OK;
}

static int decode_run(unsigned char* dst, kvf_bit_reader* r, const frame_shape* f)
{
    size_t n = f->n, p = 0;
    while (p < n) {
        size_t count;
        uint32_t head = kvf_br_peek(r, 4);
        if (head & 8u) { /* 1: literal */
            kvf_br_skip(r, 1);
            dst[p++] = (unsigned char)kvf_br_get(r, 8);
        } else if ((head & 12u) == 0) { /* 00: fill */
            kvf_br_skip(r, 2);
            if (decode_fill(dst, r, f, &p) != KVF_OK) return KVF_ERR_READ;
        } else if ((head & 14u) == 4u) { /* 010: row copy */
            count = kvf_br_get(r, 9) - 126u;
            if (p < f->row || f->row == 0 || count > n - p) return KVF_ERR_READ;
            /* Copies forwards one byte at a time, because a copy longer than a row reads bytes it
               has just written; memcpy would not allow that overlap. */
            for (size_t i = 0; i < count; ++i, ++p) dst[p] = dst[p - f->row];
        } else { /* 0110 short skip, 0111 long skip */
            uint32_t v = kvf_br_get(r, 10);
            /* Values below 448 are short skips of 2 to 65 bytes. Larger ones read a length code as
               well, which is at least 2, so a long skip starts at 448 + 128 - 510 = 66. */
            count = v < 448 ? v - 382u : v + 64u * kvf_br_length(r) - 510u;
            if (count > n - p) return KVF_ERR_READ;
            p += count;
        }
        /* Missing input reads as zeros, so a code must be decoded before it is known to be cut
           short. On failure dst keeps what was written up to then. */
        if (kvf_br_overrun(r)) return KVF_ERR_READ;
    }
    return KVF_OK;
}

static int decode_ref(unsigned char* dst, kvf_bit_reader* r, const frame_shape* f)
{
    uint32_t spanStart[SPAN_SLOTS];
    uint32_t spanLength[SPAN_SLOTS];
    /* Length 0 marks a slot not yet recorded. Real spans are at least 2 bytes long, so a repeat of
       an unused slot is caught below, before its unset start can matter. */
    memset(spanLength, 0, sizeof spanLength);
    uint32_t spanCount = 0;
    size_t n = f->n, p = 0, row = f->row;
    while (p < n) {
        size_t count;
        uint32_t v = kvf_br_peek(r, 12);
        if (v >= 3072) { /* 11: literal */
            kvf_br_skip(r, 2);
            dst[p++] = (unsigned char)kvf_br_get(r, 8);
        } else if (v < 256) { /* 0000: fill */
            kvf_br_skip(r, 4);
            if (decode_fill(dst, r, f, &p) != KVF_OK) return KVF_ERR_READ;
        } else if (v < 384) { /* row copy */
            kvf_br_skip(r, 12);
            count = v - 254u;
            if (row == 0 || p < row || count > n - p) return KVF_ERR_READ;
            for (size_t i = 0; i < count; ++i, ++p) dst[p] = dst[p - row];
        } else if (v < 512) { /* skips */
            kvf_br_skip(r, 12);
            count = v < 448 ? v - 382u : v + 64u * kvf_br_length(r) - 510u;
            if (count > n - p) return KVF_ERR_READ;
            p += count;
        } else if (v < 1536) { /* span repeat */
            kvf_br_skip(r, 12);
            uint32_t slot = v - 512u;
            count = spanLength[slot];
            size_t start = spanStart[slot];
            if (count == 0 || count > n - p || start >= p) return KVF_ERR_READ;
            for (size_t i = 0; i < count; ++i, ++p) dst[p] = dst[start + i];
        } else { /* back reference */
            kvf_br_skip(r, 12);
            uint32_t t = (v - 1536u) / 64u, o = (v - 1536u) % 64u;
            /* Undoes back_reference_code: groups 0 to 11 lie left of the point t rows up, groups
               12 to 23 at or right of the point t - 11 rows up. In a narrow row the result can be
               zero or negative, as with row 10 and o 20 in group 12, hence the signed type and the
               check below. */
            int64_t dist = t <= 11 ? 64 + (int64_t)t * (int64_t)row - o : (int64_t)(t - 11) * (int64_t)row - o;
            count = kvf_br_length(r);
            if (dist < 1 || (uint64_t)dist > p || count > n - p) return KVF_ERR_READ;
            uint32_t slot = spanCount++ % SPAN_SLOTS;
            spanStart[slot] = (uint32_t)p;
            spanLength[slot] = (uint32_t)count;
            size_t from = p - (size_t)dist;
            for (size_t i = 0; i < count; ++i) dst[p + i] = dst[from + i];
            p += count;
        }
        if (kvf_br_overrun(r)) return KVF_ERR_READ;
    }
    return KVF_OK;
}

int kvf_decode_ex(unsigned char* dst, const unsigned char* src, size_t srcSize, int width, int height,
                  unsigned bitsPerPixel, int codecType)
{
    frame_shape f;
    if (!dst || !src || !kvf_frame_shape(width, height, bitsPerPixel, &f.n, &f.row, &f.bpp))
        return KVF_ERR_ARGUMENT;
    if (codecType < KVF_CODEC_RAW || codecType > KVF_CODEC_DELTA) return KVF_OK;
    if (codecType == KVF_CODEC_RAW) {
        if (srcSize < f.n) return KVF_ERR_READ;
        memcpy(dst, src, f.n);
        return KVF_OK;
    }
    kvf_bit_reader r;
    kvf_br_init(&r, src, srcSize);
    if (codecType == KVF_CODEC_RUN) return decode_run(dst, &r, &f);
    int result = decode_ref(dst, &r, &f);
    /* The sums run over the whole frame, so bytes left by skips count as differences too. This
       fits the encoder, which compares the differenced bytes, not the pixels, with the reference. */
    if (codecType == KVF_CODEC_DELTA) undifference(dst, f.n, f.bpp);
    return result;
}

int kvf_decode(unsigned char* dst, const unsigned char* src, int width, int height, unsigned bitsPerPixel,
               int codecType)
{
    return kvf_decode_ex(dst, src, SIZE_MAX, width, height, bitsPerPixel, codecType);
}
