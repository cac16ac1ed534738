#pragma once

// test1tr_byreach (this project's fixture) with what the engine holds in single precision and
// a 6-digit writer would cut: every reach length 0.00499 longer (4500.00499, whose six digits
// are 4500), and the hydraulic conductivity of layer 1 by an HK parameter (Parval 2.0E-04 times
// a multiplier array of the file's HY values, 10 and 2), whose products the engine computes in
// single precision (0.0019999999, not 0.002). The standing round trip and the import's checks
// make their copies from it.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace test1trbyreachvariants {

constexpr double kLengthAdded = 0.00499;
constexpr int kReaches = 36;

// The reach lines (item 2) with each RCHLEN lengthened.
inline bool withLongerReaches(const QString& folder)
{
    const QString path = folder + "/test1tr_byreach.sfr";
    QList<QByteArray> lines = testsupport::readWholeFile(path).split('\n');
    if (lines.size() < 3 + kReaches)
        return false;
    for (int i = 3; i < 3 + kReaches; ++i) {
        QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 10)
            return false;
        fields[5] = QByteArray::number(fields[5].toDouble() + kLengthAdded, 'f', 5);
        lines[i] = fields.join(' ');
    }
    return testsupport::writeWholeFile(path, lines.join('\n'));
}

// LPF's NPLPF 1, the parameter after LAYWET, the print code in the place of the HY array, and
// the HY values as the multiplier array HKMULT of a MULT file on unit 20.
inline bool withConductivityByParameter(const QString& folder)
{
    const QString lpf = folder + "/test1tr_byreach.lpf";
    const QList<QByteArray> lines = testsupport::readWholeFile(lpf).split('\n');
    if (lines.size() < 25 || !lines[8].contains("HY layer  1"))
        return false;
    QList<QByteArray> written = lines.mid(0, 2);
    written << "     0     0.     1                           ILPFCB, HDRY, NPLPF";
    written += lines.mid(3, 5);
    written << "HK_1 HK 2.0E-04 1" << "1 HKMULT ALL" << "0                                             IPRN of HK";
    written += lines.mid(24);
    QByteArray multipliers = "1\nHKMULT\nINTERNAL   1.0 (10F5.0)    0\n";
    for (int i = 9; i < 24; ++i)
        multipliers += lines[i] + '\n';
    QByteArray names = testsupport::readWholeFile(folder + "/test1tr_byreach.nam");
    if (!names.endsWith('\n'))
        names += '\n';
    names += "MULT                 20 test1tr_byreach.mlt\n";
    return testsupport::writeWholeFile(lpf, written.join('\n')) &&
           testsupport::writeWholeFile(folder + "/test1tr_byreach.mlt", multipliers) &&
           testsupport::writeWholeFile(folder + "/test1tr_byreach.nam", names);
}

}  // namespace test1trbyreachvariants
