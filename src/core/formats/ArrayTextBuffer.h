#pragma once

#include <QString>
#include <QTextStream>
#include <QtGlobal>

#include <cstddef>
#include <memory>

// The text of array records and list lines gathered in blocks of about a megabyte and handed to
// the stream's device (or string) one block at a time: numbers are formatted with std::to_chars
// straight into the block, never one by one through the stream. Whatever the stream holds is
// flushed before a block goes out, so the text keeps its order; the stream must not be written
// to while the buffer holds text (flush() or the destructor hands it over). A device that takes
// fewer bytes than it was given marks the stream WriteFailed.
class ArrayTextBuffer
{
public:
    explicit ArrayTextBuffer(QTextStream& out);
    // A buffer of its own block size (at least 64 bytes): a line's worth for a text of one line.
    ArrayTextBuffer(QTextStream& out, std::size_t blockSize);
    ~ArrayTextBuffer();
    ArrayTextBuffer(const ArrayTextBuffer&) = delete;
    ArrayTextBuffer& operator=(const ArrayTextBuffer&) = delete;

    // A real as "G" with 15 significant digits in the C locale ("E" for the exponent), then a space.
    void appendReal(double value);
    // A whole number, then a space.
    void appendInteger(long long value);
    // The same without the space (list lines put a blank before each value instead).
    void appendRealText(double value);
    void appendIntegerText(long long value);
    void appendBlank();
    void appendLineEnd();  // "\r\n"
    void append(const char* text, std::size_t length);
    void append(const char* text);
    // ASCII text goes into the block; any other text through the stream, in the stream's codec,
    // as the stream would write it.
    void append(const QString& text);

    void flush();

    // What `write` appends to a buffer, as one text: a line or a column of a line.
    template <class Write>
    static QString textOf(Write&& write);

    // The real as appendReal writes it, without the space, at `at` (room for 32 characters);
    // returns the end. The same text as std::to_chars with chars_format::general and precision
    // 15 ("E" for the exponent), reached by rounding the shortest digits where they round as the
    // exact value does.
    static char* writeReal(char* at, double value);

private:
    void makeRoom(std::size_t length);
    // The real's text without its space, at the end of the block (room made).
    void putReal(double value);

    QTextStream& m_out;
    std::size_t m_blockSize;
    std::unique_ptr<char[]> m_text;
    std::size_t m_used = 0;
    // Where the block holds the text of the last real, copied while the same value repeats
    // (zoned arrays).
    quint64 m_lastBits = 0;
    bool m_hasLast = false;
    std::size_t m_lastAt = 0;
    std::size_t m_lastLength = 0;
};

template <class Write>
QString ArrayTextBuffer::textOf(Write&& write)
{
    QString text;
    {
        QTextStream out(&text);
        ArrayTextBuffer buffer(out, 256);
        write(buffer);
    }
    return text;
}
