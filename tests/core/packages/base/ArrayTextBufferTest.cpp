// The array writers' own formatting and stored-row decoding against what they replace: every
// real as std::to_chars writes it with 15 significant digits, and a stored row read exactly when
// (and as) a whole decode of its list reads it.
#include "core/storage/StoredBlob.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/formats/StoredArrayValues.h"
#include "core/model/ModelDataStore.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTextStream>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string generalFifteen(double value)
{
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    std::string s(text, result.ptr);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return s;
}

std::string throughBuffer(double value)
{
    char text[40];
    return std::string(text, ArrayTextBuffer::writeReal(text, value));
}

TEST(ArrayTextBuffer, RealsAreTheGeneralFormatAtFifteenDigits)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0, -0.0, 1.0, -1.0, 10.0, 100.0, 1e-5, 1e-4, 0.0001234, 1.5e-5, 123456789012345.0,
                            1e14, 1e15, 1e16, 999999999999999.0, 9.99999999999999e14, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0,
                            1e300, -1.5e20, 5e-324, 2.2250738585072014e-308, std::numeric_limits<double>::max(),
                            0.99999999999999994, 9.9999999999999995e-5, 0.000099999999999999991, 1e21, 1234.5, 0.1234567890123455, 1.0000000000000005, 99999999999999.95,
                            999999999999999.5, 9999999999999998.0, 0.000099999999999999995, 1.2345678901234549,
                            -999999999.0, 1e-30, inf, -inf, std::nan("")};
    for (double value : edges)
        EXPECT_EQ(throughBuffer(value), generalFifteen(value)) << generalFifteen(value);

    // Random bit patterns (every magnitude, mostly 17 digits) and short decimals of every size
    // (the values models hold: few digits, exponents near the fixed and scientific border).
    QRandomGenerator random(95);
    int differing = 0;
    for (int i = 0; i < 100000 && differing < 10; ++i) {
        const quint64 bits = random.generate64();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        const int digits = 1 + int(random.bounded(15));
        const double decimal = std::round(random.generateDouble() * std::pow(10.0, digits))
                               * std::pow(10.0, int(random.bounded(44)) - 22 - digits);
        // Sixteen digits whose last is a five: the nearest double lies just off the halfway point
        // between two 15-digit roundings, or on it (the shortest digits end in that five).
        const double halfway = (std::round(random.generateDouble() * 1e14) * 10.0 + 5.0 + 1e15)
                               * std::pow(10.0, int(random.bounded(40)) - 35);
        // Nines to the fifteenth digit and beyond: rounding carries into a new leading digit.
        const double nines = (1.0 - std::pow(10.0, -15.0 - double(random.bounded(3))) * (1.0 + random.generateDouble()))
                             * std::pow(10.0, int(random.bounded(40)) - 20);
        for (double v : {value, decimal, -decimal, halfway, nines, -nines}) {
            if (throughBuffer(v) != generalFifteen(v)) {
                ++differing;
                ADD_FAILURE() << throughBuffer(v) << " instead of " << generalFifteen(v);
            }
        }
    }
}

// Values whose 16th and 17th digits sit at or near the midpoint between two 15-digit neighbours,
// where rounding the shortest digits could differ from rounding the value: the midpoint's own
// nearest double and its neighbours, and tails from 30 to 70 hundredths of the 15th digit.
TEST(ArrayTextBuffer, RealsNearTheFifteenDigitMidpointRoundAsTheValue)
{
    QRandomGenerator random(132);
    int differing = 0;
    for (int i = 0; i < 20000 && differing < 10; ++i) {
        char text[48];
        const quint64 mantissa = 100000000000000ULL + random.generate64() % 900000000000000ULL;
        const int tail = 30 + int(random.bounded(41));
        const int exponent = int(random.bounded(600)) - 300;
        for (const int last : {tail, 50}) {
            const int length = std::snprintf(text, sizeof text, "%llu%02de%d", static_cast<unsigned long long>(mantissa), last, exponent);
            double value = 0.0;
            std::from_chars(text, text + length, value);
            for (double v : {value, std::nextafter(value, 0.0), std::nextafter(value, 2 * value), -value}) {
                if (throughBuffer(v) != generalFifteen(v)) {
                    ++differing;
                    ADD_FAILURE() << throughBuffer(v) << " instead of " << generalFifteen(v) << " (" << text << ")";
                }
            }
        }
    }
}

TEST(ArrayTextBuffer, BlocksKeepTheirPlaceAmongTheStreamsOwnText)
{
    QByteArray file;
    QBuffer device(&file);
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    QString text;
    for (auto* out : {new QTextStream(&device), new QTextStream(&text)}) {
        *out << "head ";
        {
            ArrayTextBuffer buffer(*out);
            buffer.appendReal(1.5);
            buffer.appendReal(1.5);  // the repeated value's text is reused
            buffer.appendInteger(-7);
            buffer.appendLineEnd();
            buffer.flush();
            *out << "middle ";
            buffer.appendReal(2e-5);
        }
        *out << "tail";
        out->flush();
        EXPECT_EQ(out->status(), QTextStream::Ok);
        delete out;
    }
    EXPECT_EQ(file, QByteArray("head 1.5 1.5 -7 \r\nmiddle 2E-05 tail"));
    EXPECT_EQ(text, QString::fromLatin1(file));
}

TEST(ArrayTextBuffer, RepeatedValuesKeepTheirTextAcrossBlocks)
{
    // About three blocks of text, each value written twice or three times in a row.
    QString text;
    std::string expected;
    {
        QTextStream out(&text);
        ArrayTextBuffer buffer(out);
        for (int i = 0; i < 150000; ++i) {
            const double value = 1.0 / (1 + i % 977) + i;
            for (int copy = 0; copy < 2 + i % 2; ++copy) {
                buffer.appendReal(value);
                expected += generalFifteen(value) + ' ';
            }
        }
    }
    EXPECT_GT(expected.size(), std::size_t(3) << 20);
    EXPECT_TRUE(text.toStdString() == expected);
}

TEST(ArrayTextBuffer, ABlockTheDeviceRefusesFailsTheStream)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));  // every write is refused
    QTextStream out(&device);
    {
        ArrayTextBuffer buffer(out);
        buffer.appendReal(1.0);
    }
    EXPECT_EQ(out.status(), QTextStream::WriteFailed);
}

// A stored row as the project holds it.
QByteArray storedRow(const QByteArray& plain)
{
    return qCompress(plain);
}

QByteArray listBytes(const QList<double>& values)
{
    return ModelDataStore::encodeDoubleList(values);
}

TEST(StoredArrayValues, ReadsExactlyTheRowsAWholeDecodeReadsWhole)
{
    const QList<double> values{1.0, -2.5, 3e-7, 4.0};
    QByteArray smallClaim = storedRow(listBytes(values));
    smallClaim[3] = 8;  // the framing claims fewer bytes than the stream holds
    QByteArray damaged = storedRow(listBytes(values));
    damaged[damaged.size() - 2] = char(damaged[damaged.size() - 2] ^ 0x5a);
    QByteArray wrongCount = listBytes(values);
    wrongCount[3] = 5;  // claims five values, holds four
    const struct
    {
        const char* name;
        QByteArray stored;
        int count;
    } cases[] = {
        {"whole list", storedRow(listBytes(values)), 4},
        {"trailing bytes after the list", storedRow(listBytes(values) + "xyz"), 4},
        {"claim smaller than the stream", smallClaim, 4},
        {"another size than the grid's", storedRow(listBytes(values)), 3},
        {"count beyond the bytes", storedRow(wrongCount), 5},
        {"damaged stream", damaged, 4},
        {"empty list", storedRow(listBytes({})), 1},
        {"too short for a count", storedRow("ab"), 1},
        {"no framing", QByteArray("abc"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.stored.constData());
        const QList<double> whole = ModelDataStore::decodeDoubleList(StoredBlob::uncompress(bytes, c.stored.size()));
        const bool wholeReads = whole.size() == c.count;
        StoredArrayValues stored;
        ASSERT_EQ(stored.readBytes(bytes, c.stored.size(), c.count), wholeReads);
        if (!wholeReads)
            continue;
        ASSERT_EQ(stored.size(), c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(stored.at(i), whole.at(i)) << i;
    }
}

}  // namespace
