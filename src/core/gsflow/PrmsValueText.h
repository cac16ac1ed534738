#pragma once

// The text of a value in the PRMS data file and the climate_hru day files, written straight into
// a character buffer: the digits QString::arg(value, 0, 'g', 6) gives ("%g" with 6 significant
// digits in the C locale), which the files have always held. Two things set it apart from
// std::to_chars: a value exactly halfway between two 6-digit texts rounds away from zero
// (123456.5 is "123457"), and negative zero and every NaN print as "0" and "nan".
class PrmsValueText
{
public:
    static constexpr int kLongest = 16;  // "-1.23457e-308" and room to spare

    // Writes the text at `at` (room for kLongest characters); returns its end.
    static char* write(char* at, double value);

private:
    // Whether the value is exactly the 7-digit decimal digits x 10^exponent.
    static bool isExactly(double value, long long digits, int exponent);
};
