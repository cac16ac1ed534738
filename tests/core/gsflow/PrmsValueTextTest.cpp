// The value text of the PRMS data and day files: the digits QString::arg(v, 0, 'g', 6) has always
// given them, now written without a QString.
#include "core/gsflow/PrmsValueText.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

QString written(double value)
{
    char text[PrmsValueText::kLongest];
    return QString::fromLatin1(text, int(PrmsValueText::write(text, value) - text));
}

QString argText(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

TEST(PrmsValueText, WritesTheArgDigitsOfEdgeValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},           {-0.0, "0"},           {1e-5, "1e-05"},         {-1e-5, "-1e-05"},
        {0.0001, "0.0001"},   {0.1, "0.1"},          {123456, "123456"},      {1234567, "1.23457e+06"},
        {999999.5, "1e+06"},  {100000, "100000"},    {-999999999, "-1e+09"},  {-99999, "-99999"},
        {1234.5678, "1234.57"}, {1e300, "1e+300"},   {5e-324, "4.94066e-324"}, {HUGE_VAL, "inf"},
        {-HUGE_VAL, "-inf"},  {nan, "nan"},          {-nan, "nan"},
        // Exactly halfway: away from zero (std::to_chars rounds these to even).
        {123456.5, "123457"}, {-123456.5, "-123457"}, {2532145, "2.53215e+06"}, {1.234375, "1.23438"},
        {0.0001234375, "0.000123438"}, {9999995, "1e+07"}, {1234565e10, "1.23457e+16"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(written(entry.value), entry.text) << entry.value;
        EXPECT_EQ(written(entry.value), argText(entry.value)) << entry.value;
    }
}

// Random bit patterns, and values built to fall halfway: whole numbers of 7 digits and more,
// binary fractions with few significant bits, 7 digits times a power of ten.
TEST(PrmsValueText, MatchesArgOverRandomAndHalfwayValues)
{
    std::mt19937_64 random(132);
    int differences = 0;
    for (int i = 0; i < 400000; ++i) {
        double value = 0.0;
        const std::uint64_t bits = random();
        switch (i % 4) {
        case 0:
            std::memcpy(&value, &bits, sizeof value);
            break;
        case 1:
            value = double(std::int64_t(bits % 2000000000000ULL) - 1000000000000LL);
            break;
        case 2:
            value = std::ldexp(double(std::int64_t(bits % (1u << 24)) - (1 << 23)), int(random() % 40) - 30);
            break;
        default:
            value = double(bits % 20000000) * std::pow(10.0, int(random() % 16));
        }
        const QString text = written(value);
        if (text != argText(value) && ++differences <= 5)
            ADD_FAILURE() << value << ": " << text.toStdString() << " against " << argText(value).toStdString();
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
