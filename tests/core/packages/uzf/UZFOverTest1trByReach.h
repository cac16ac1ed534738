#pragma once

// test1tr_byreach (MODFLOW-2005 fixture of the project's own: test1tr's streams given by reach,
// seven stream gages on units 83 to 89 of DATA entries) with an unsaturated zone over it, as
// UZFtest2 (test1tr with one) gives it: UZFtest2's IUZFBND, its VKS of 1E-6, EPS, THTS and THTI
// constant, infiltration of 1E-9 in stress period 1, reused in period 2, and one gage at row 3,
// column 6 (IUZOPT 1) on a unit the case gives. The import's taken cases and the engine runs
// make their copies from it.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QString>

namespace uzfovertest1trbyreach {

constexpr const char* kFileName = "test1tr_byreach.uzf";
// The name file's entry of the file (unit 20 is free in test1tr_byreach's name file).
constexpr const char* kNameFileEntry = "UZF                  20 test1tr_byreach.uzf";

// The file with its gage on `gageUnit`.
inline QByteArray file(int gageUnit)
{
    return "# test1tr_byreach's unsaturated zone, UZFtest2's cells\n"
           "      1  1  0  0   0   0   15 20 1  0.5   NUZTOP IUZFOPT IRUNFLG IETFLG IUZFCB1 IUZFCB2 NTRAIL NSETS NUZGAGES\n"
           "INTERNAL          1 (20I4)    6         UZFBND\n"
           "   1   1   0   0   0   0   0   0   0   0\n"
           "   1   1   1   0   0   1   1   1   0   0\n"
           "   0   1   1   1   1   1   1   1   0   0\n"
           "   1   1   1   1   1   1   1   1   1   0\n"
           "   1   1   1   1   1   1   1   1   1   1\n"
           "   1   1   1   1   1   1   1   1   1   1\n"
           "   1   1   1   1   1   1   1   1   1   0\n"
           "   0   1   1   1   1   1   1   1   1   0\n"
           "   0   1   1   1   1   1   1   1   1   0\n"
           "   0   1   1   1   1   1   1   1   1   1\n"
           "   0   1   1   1   1   1   1   1   1   0\n"
           "   1   1   1   1   1   1   1   1   1   0\n"
           "   1   1   1   1   1   1   1   1   1   0\n"
           "   0   1   1   1   1   1   1   1   1   0\n"
           "   0   0   1   1   1   1   0   0   0   0\n"
           "CONSTANT   1.0E-6                        VKS\n"
           "CONSTANT   3.5                           BROOK-COREY EPSILON\n"
           "CONSTANT   0.30                          THTS\n"
           "CONSTANT   0.20                          THTI\n"
           " 3  6 " + QByteArray::number(gageUnit) + "  1                             IUZROW IUZCOL IFTUNIT IUZOPT\n"
           " 1                                       NUZF1    STRESS PERIOD  1\n"
           "CONSTANT   1.0E-9                        FINF     STRESS PERIOD  1\n"
           "-1                                       NUZF1    STRESS PERIOD  2\n";
}

// The copy of test1tr_byreach with the file, its gage on the stream gage's unit 88 (DATA
// test1tr_byreach.gg6), in its name file.
inline bool withGageOnTheStreamGageUnit(const QString& copy)
{
    const QString nameFile = copy + QStringLiteral("/test1tr_byreach.nam");
    const QByteArray names = testsupport::readWholeFile(nameFile);
    return !names.isEmpty() && testsupport::writeWholeFile(copy + QLatin1Char('/') + QLatin1String(kFileName), file(88)) &&
           testsupport::writeWholeFile(nameFile, names + kNameFileEntry + '\n');
}

}  // namespace uzfovertest1trbyreach
