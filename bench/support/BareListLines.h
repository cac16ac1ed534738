#pragma once

#include <QtGlobal>

#include <cstring>
#include <limits>
#include <vector>

// What a line of a list package's file needs of a stored record: the place, the 2-D cell index
// (for the IBOUND test) and up to three of the record's reals.
struct BareListLine
{
    qint32 layer = 0, column = 0, row = 0, index2D = 0;
    double reals[3] = {0.0, 0.0, 0.0};
};

// Where a list package's stored record keeps them: after the version, the name and key (texts),
// the layer, column, row and the two cell indices come `reals` reals, then the parameter number,
// the species slots (a count and as many reals) and, from version otherAuxiliaryFrom on, the
// other auxiliary values (a count and as many reals). `printed` are the positions among the reals
// a line prints.
struct BareListLineLayout
{
    int reals = 0;
    std::vector<int> printed;
    double otherAuxiliaryFrom = std::numeric_limits<double>::infinity();
};

// A stored chunk (a big-endian count, then the records) read for the lines alone: the texts, the
// species slots and every real a line does not print are skipped by their sizes, nothing else is
// decoded. The lines are appended; false when the chunk's bytes are not its records, whole.
inline bool bareListLines(const unsigned char* p, size_t size, const BareListLineLayout& layout,
                          std::vector<BareListLine>& lines)
{
    const unsigned char* const end = p + size;
    auto has = [&](size_t n) { return size_t(end - p) >= n; };
    auto word = [&] {
        const quint32 v = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
        p += 4;
        return v;
    };
    auto real = [&](const unsigned char* at) {
        quint64 bits = 0;
        for (int b = 0; b < 8; ++b)
            bits = bits << 8 | at[b];
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    };
    // A text or a list of reals: its length (a text's in bytes, all ones for a null text).
    auto skipCounted = [&](size_t unit) {
        if (!has(4))
            return false;
        const quint32 count = word();
        if (unit == 1 && count == 0xFFFFFFFFu)
            return true;
        if (!has(size_t(count) * unit))
            return false;
        p += size_t(count) * unit;
        return true;
    };
    if (!has(4))
        return false;
    const quint32 count = word();
    const size_t before = lines.size();
    lines.reserve(before + count);
    for (quint32 i = 0; i < count; ++i) {
        if (!has(8))
            return false;
        const double version = real(p);
        p += 8;
        if (!skipCounted(1) || !skipCounted(1) || !has(5 * 4 + size_t(layout.reals) * 8 + 4))
            return false;
        BareListLine line;
        line.layer = qint32(word());
        line.column = qint32(word());
        line.row = qint32(word());
        line.index2D = qint32(word());
        p += 4;  // the 3-D index
        for (size_t k = 0; k < layout.printed.size() && k < 3; ++k)
            line.reals[k] = real(p + 8 * size_t(layout.printed[k]));
        p += 8 * size_t(layout.reals) + 4;  // the reals and the parameter number
        if (!skipCounted(8) || (version >= layout.otherAuxiliaryFrom && !skipCounted(8)))
            return false;
        lines.push_back(line);
    }
    return p == end && lines.size() == before + count;
}
