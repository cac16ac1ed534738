// Frames, files and bit parsing shared by the kvf tests.
#pragma once

#include <kvf.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kvftest {

using Bytes = std::vector<unsigned char>;

// Rows carry no padding and a pixel takes whole bytes, so the depth is rounded up: 32 x 16 at 24
// bits is 512 * 3 = 1536 bytes. The factors are widened to size_t before multiplying, so a large
// frame does not overflow int.
inline size_t frameBytes(int width, int height, int bitsPerPixel)
{
    return size_t(width) * size_t(height) * size_t((bitsPerPixel + 7) / 8);
}

// The sequence of mt19937 is fixed by the C++ standard, so a seed gives the same bytes on every
// platform and a failing test can be repeated. Only the low eight bits of each draw are kept.
inline Bytes noiseFrame(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    Bytes f(n);
    for (auto& b : f) b = static_cast<unsigned char>(gen());
    return f;
}

// A moving scene: a disc over a gradient and a checker board, shifted by t.
inline Bytes sceneFrame(int width, int height, int bitsPerPixel, int t)
{
    int bpp = (bitsPerPixel + 7) / 8;
    Bytes f(frameBytes(width, height, bitsPerPixel));
    // The disc moves five pixels to the right per step of t. At width 32 its centre starts at x =
    // 15 - 5 = 10 and its radius is 32 / 8 + 2 = 6.
    int cx = width / 3 + 5 * t, cy = height / 2;
    int r2 = (width / 8 + 2) * (width / 8 + 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool disc = (x - cx) * (x - cx) + (y - cy) * (y - cy) < r2;
            for (int b = 0; b < bpp; ++b) {
                // The checker term is multiplied by b, so byte 0 of a background pixel holds the
                // gradient alone. Sums above 255 wrap in the cast below: the disc's fourth byte is
                // 200 + 60 = 260, stored as 4.
                unsigned v = disc ? 200u + 20u * unsigned(b) : unsigned(x * 255 / (width + 1) + ((x / 16 + y / 16) % 2) * 40 * b);
                f[(size_t(y) * width + x) * bpp + b] = static_cast<unsigned char>(v);
            }
        }
    return f;
}

// Most-significant-bit-first reader over an encoded payload.
class BitReader {
public:
    explicit BitReader(const Bytes& bytes) : m_bytes(bytes) {}
    uint32_t take(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i, ++m_bit) {
            size_t byte = m_bit / 8;
            // Bits past the end read as zero while m_bit still advances, so bitsRead() can exceed
            // the payload's size in bits.
            int bit = byte < m_bytes.size() ? (m_bytes[byte] >> (7 - m_bit % 8)) & 1 : 0;
            v = (v << 1) | uint32_t(bit);
        }
        return v;
    }
    // A length code: n - 2 zeros then n bits below 256, else 7 zeros and 9 bits of value - 256.
    uint32_t length()
    {
        int zeros = 0;
        while (zeros < 7 && peekBit(zeros) == 0) ++zeros;
        if (zeros == 7) {
            take(7);
            return 256 + take(9);
        }
        // Only the zeros are skipped here; the 1 that ended them is the top bit of the value. So 5
        // is read from 0 101 and 300 from seven zeros and 44 in nine bits. An exhausted payload
        // peeks as seven zeros and gives 256.
        take(zeros);
        return take(zeros + 2);
    }
    size_t bitsRead() const { return m_bit; }

private:
    int peekBit(int ahead) const
    {
        size_t bit = m_bit + size_t(ahead);
        return bit / 8 < m_bytes.size() ? (m_bytes[bit / 8] >> (7 - bit % 8)) & 1 : 0;
    }
    // Held by reference, so the buffer must outlive the reader.
    const Bytes& m_bytes;
    size_t m_bit = 0;
};

// Encodes into a buffer of exactly N bytes (so a sanitizer sees any overrun).
struct Encoded {
    Bytes payload;
    int usedType = 0;
};

inline Encoded encode(const Bytes& frame, const Bytes* reference, int width, int height, int bitsPerPixel, int type)
{
    Bytes dst(frame.size() ? frame.size() : 1);
    Encoded e;
    int size = kvf_encode(dst.data(), frame.data(), reference ? reference->data() : nullptr, width, height,
                          unsigned(bitsPerPixel), type, &e.usedType);
    // A negative result leaves the payload empty, which is how a caller sees that encoding failed.
    if (size >= 0) e.payload.assign(dst.begin(), dst.begin() + size);
    return e;
}

inline uint32_t le32(const QByteArray& b, int at)
{
    // Read as unsigned so that bytes from 0x80 up are not sign-extended into the higher ones.
    // There is no range check; at + 4 must lie within b.
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline uint64_t le64(const QByteArray& b, int at)
{
    return uint64_t(le32(b, at)) | uint64_t(le32(b, at + 4)) << 32;
}

// A file that cannot be opened gives the same empty array as an empty file.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A handle that is closed and freed at scope end.
class Handle {
public:
    Handle() : m_h(kvf_handle_alloc()) {}
    ~Handle()
    {
        // Runs also when a failed ASSERT leaves the test early. Tests that check the result of
        // kvf_close call it themselves first, so this can be the second close of the same handle.
        kvf_close(m_h);
        kvf_handle_free(m_h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    kvf_handle* get() const { return m_h; }
    operator kvf_handle*() const { return m_h; }

private:
    kvf_handle* m_h;
};

}  // namespace kvftest
