#pragma once

#include "common/ModflowCell.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

// Records encoded by hand in the stored layout: big-endian bytes appended to a buffer sized
// beforehand.
class BareChunkWriter
{
public:
    explicit BareChunkWriter(std::vector<unsigned char>& out) : m_out(out) {}
    void word(quint32 v)
    {
        v = __builtin_bswap32(v);
        append(&v, 4);
    }
    void real(double d)
    {
        quint64 v;
        std::memcpy(&v, &d, 8);
        v = __builtin_bswap64(v);
        append(&v, 8);
    }
    void byte(unsigned char b) { m_out.push_back(b); }
    // A list of concentrations none of which is given is stored as the count 0.
    void concentrations(const QList<double>& conc)
    {
        const bool noneGiven = conc.size() == ModflowCell::MaximumSpecies
                               && std::all_of(conc.begin(), conc.end(), [](double v) { return v == ModflowCell::NoValue; });
        word(noneGiven ? 0 : quint32(conc.size()));
        if (!noneGiven)
            for (double v : conc)
                real(v);
    }
    void text(const QString& t)
    {
        if (t.isNull())
            return word(0xFFFFFFFFu);
        word(quint32(2 * t.size()));
        for (QChar c : t) {
            const quint16 unit = quint16(c.unicode() >> 8 | c.unicode() << 8);
            append(&unit, 2);
        }
    }

private:
    void append(const void* bytes, size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(bytes);
        m_out.insert(m_out.end(), p, p + n);
    }
    std::vector<unsigned char>& m_out;
};
