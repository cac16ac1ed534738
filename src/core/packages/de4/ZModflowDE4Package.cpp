#include "core/packages/de4/ZModflowDE4Package.h"

#include "core/app/XEnum.h"
#include "core/model/ModelGrid.h"
#include "core/values/SettingTable.h"
#include "core/packages/solver/SolverInputLines.h"

#include <QTextStream>

#include <algorithm>

namespace {

// List choice 0 / 1 is IFREQ 2 / 3 in the file; a file's IFREQ 1 (coefficients never change) has
// no list choice: it is kept as -1, which is written back as 1.
constexpr int kFileProblemTypeOffset = 2;

const ZModflowSolverPackage::Identity kDE4 = {PackageKind::DE4, "ZModflowDE4Package"};

// What the engine takes of the grid for its band matrix: the head coefficients of one equation
// (5 in a grid of one layer, row or column, else 7), the band width it computes (the cells of
// the two smaller dimensions, plus one) and the equations of the matrix's upper and lower halves.
struct De4GridDimensions
{
    int coefficients = 7;
    qint64 bandWidth = 1;
    qint64 upperHalf = 0;
    qint64 lowerHalf = 0;
};

De4GridDimensions de4GridDimensions(qint64 ncol, qint64 nrow, qint64 nlay)
{
    De4GridDimensions d;
    const qint64 nodes = ncol * nrow * nlay;
    d.upperHalf = (nodes - 1) / 2 + 1;
    d.lowerHalf = nodes - d.upperHalf;
    if (nlay <= ncol && nlay <= nrow) {
        d.coefficients = nlay == 1 ? 5 : 7;
        d.bandWidth = (ncol >= nrow ? nrow : ncol) * nlay + 1;
    } else if (nrow <= ncol && nrow <= nlay) {
        d.coefficients = nrow == 1 ? 5 : 7;
        d.bandWidth = nrow * (ncol >= nlay ? nlay : ncol) + 1;
    } else {
        d.coefficients = ncol == 1 ? 5 : 7;
        d.bandWidth = ncol * (nrow >= nlay ? nlay : nrow) + 1;
    }
    return d;
}

// The band solver's arrays as the engine allocates them for MXUP, MXLOW and MXBW as it takes them
// (a count below 1 computed from the grid): AU and IUPPNT of the upper equations, AL of the lower
// ones with MXBW values each, D4B of them all; refused where they need more memory than the
// machine has, naming the count the file gives. Of AL's two counts the refusal names MXBW where
// the file gives it and it is the larger (or MXLOW is computed), else MXLOW.
void requireBandRoom(const De4GridDimensions& grid, int mxup, int mxlow, int mxbw)
{
    const qint64 upper = mxup < 1 ? grid.upperHalf : mxup;
    const qint64 lower = mxlow < 1 ? grid.lowerHalf : mxlow;
    const qint64 band = mxbw < 1 ? grid.bandWidth : mxbw;
    const QString computed = QStringLiteral(", computed from the grid");
    SolverInputLines::requireRoom(QStringLiteral("MXUP"), upper, QStringLiteral("upper equations"),
                                  8 * grid.coefficients + 4,
                                  QStringLiteral("AU's and IUPPNT's %1 values and D4B's one, 4 bytes each")
                                      .arg(grid.coefficients));
    if (mxbw >= 1 && (mxlow < 1 || band > lower))
        SolverInputLines::requireRoom(QStringLiteral("MXBW"), band,
                                      QStringLiteral("band positions of the %1 lower equations (MXLOW%2)")
                                          .arg(lower)
                                          .arg(mxlow < 1 ? computed : QString()),
                                      4 * lower, QStringLiteral("AL's value of each equation, 4 bytes"));
    SolverInputLines::requireRoom(QStringLiteral("MXLOW"), lower, QStringLiteral("lower equations"), 4 * band + 4,
                                  QStringLiteral("AL's %1 values (MXBW%2) and D4B's one, 4 bytes each")
                                      .arg(band)
                                      .arg(mxbw < 1 ? computed : QString()));
}

// The stored settings, in written order.
const SettingTable<ZModflowDE4Package>& de4Settings()
{
    static const SettingTable<ZModflowDE4Package> table{
        {"ITMX", &ZModflowDE4Package::ITMX},
        {"MXUP", &ZModflowDE4Package::MXUP},
        {"MXLOW", &ZModflowDE4Package::MXLOW},
        {"MXBW", &ZModflowDE4Package::MXBW},
        {"IFREQ", &ZModflowDE4Package::IFREQ},
        {"MUTD4", &ZModflowDE4Package::MUTD4},
        {"ACCL", &ZModflowDE4Package::ACCL},
        {"HCLOSE", &ZModflowDE4Package::HCLOSE},
        {"IPRD4", &ZModflowDE4Package::IPRD4},
    };
    return table;
}

}  // namespace

ZModflowDE4Package::ZModflowDE4Package(const PackageParts& parts) : ZModflowSolverPackage(parts, kDE4)
{
    GetBasicSettingsXML();
}

void ZModflowDE4Package::writeSettings(QXmlStreamWriter& w) const
{
    de4Settings().write(w, *this);
}

void ZModflowDE4Package::readSettings(const QXmlStreamAttributes& a)
{
    de4Settings().read(a, *this);
}

// A count above what the grid needs is written as the grid's own (the engine allocates what the
// file asks for: 99999999 would ask for gigabytes); 0 (computed from the grid), a count within
// the grid's and every count of a model without a grid stay as they are.
ZModflowDE4Package::BandCounts ZModflowDE4Package::writtenCounts() const
{
    BandCounts counts{MXUP, MXLOW, MXBW};
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay) || ncol < 1 || nrow < 1 || nlay < 1)
        return counts;
    const De4GridDimensions needed = de4GridDimensions(ncol, nrow, nlay);
    const auto atMost = [](int count, qint64 most) { return count > most ? int(std::max<qint64>(most, 1)) : count; };
    counts.upper = atMost(MXUP, needed.upperHalf);
    counts.lower = atMost(MXLOW, needed.lowerHalf);
    counts.band = atMost(MXBW, needed.bandWidth);
    return counts;
}

void ZModflowDE4Package::writeDataLines(QTextStream& out) const
{
    const BandCounts counts = writtenCounts();
    out << ITMX << ' ' << counts.upper << ' ' << counts.lower << ' ' << counts.band << "\r\n";
    out << IFREQ + kFileProblemTypeOffset << ' ' << MUTD4 << ' ' << real(ACCL) << ' ' << real(HCLOSE) << ' '
        << IPRD4 << "\r\n";
}

// As MODFLOW-2005 reads the file: line 1 with its word reader (a missing value is 0), line 2
// list-directed, over as many lines as its five values take.
bool ZModflowDE4Package::importDataLines(SolverInputLines& lines, QTextStream* log)
{
    const QStringList line1 = lines.requireWords(QStringLiteral("ITMX MXUP MXLOW MXBW"));
    // The engine takes ITMX below 1 as 1, and MXUP, MXLOW or MXBW below 1 as "compute it", which
    // is our 0.
    auto atLeast = [&](int index, const char* name, int below, const QString& why) {
        const int value = SolverInputLines::wholeAt(line1, index, name);
        return lines.keptAs(value, value < 1 ? below : value, name, why, log);
    };
    const QString computed = QStringLiteral("computed from the grid, as the engine takes a count below 1");
    ITMX = atLeast(0, "ITMX", 1, QStringLiteral("the value the engine takes for an ITMX below 1"));
    MXUP = atLeast(1, "MXUP", 0, computed);
    MXLOW = atLeast(2, "MXLOW", 0, computed);
    MXBW = atLeast(3, "MXBW", 0, computed);
    // The engine's largest change of each iteration and its cell, allocated at once.
    SolverInputLines::requireRoom(QStringLiteral("ITMX"), ITMX, QStringLiteral("iterations' records"), 16,
                                  QStringLiteral("LRCHDE4's 3 values and HDCGDE4's one, 4 bytes each"));
    int ncol = 0, nrow = 0, nlay = 0;
    if (grid().GetModelSize(ncol, nrow, nlay))
        requireBandRoom(de4GridDimensions(ncol, nrow, nlay), MXUP, MXLOW, MXBW);
    const QStringList line2 = lines.requireListed({"IFREQ", "MUTD4", "ACCL", "HCLOSE", "IPRD4"});
    const int fileType = SolverInputLines::wholeAt(line2, 0, "IFREQ");
    SolverInputLines::requireChoice(fileType, "IFREQ", 1, 3, "stops on any other value");
    IFREQ = fileType - kFileProblemTypeOffset;
    const int printout = SolverInputLines::wholeAt(line2, 1, "MUTD4");
    MUTD4 = lines.keptAs(printout, printout >= 0 && printout <= 2 ? printout : 0, "MUTD4",
                         printout == 3 ? QStringLiteral("as the program offers printouts 0 to 2 (the engine's 3 prints "
                                                        "what 0 prints, and only when the solver fails)")
                                       : QStringLiteral("the value the engine takes for a MUTD4 outside 0 to 3"),
                         log);
    const double accl = SolverInputLines::realAt(line2, 2, "ACCL");
    ACCL = lines.keptAs(accl, accl > 0.0 ? accl : 1.0, "ACCL",
                        QStringLiteral("the value the engine takes for an ACCL not above 0"), log);
    HCLOSE = SolverInputLines::realAt(line2, 3, "HCLOSE");
    // With one iteration the engine solves directly and tests no closure.
    if (ITMX > 1)
        SolverInputLines::requireClosure(HCLOSE, "HCLOSE");
    const int interval = SolverInputLines::wholeAt(line2, 4, "IPRD4");
    IPRD4 = lines.keptAs(interval, qMax(interval, 0), "IPRD4",
                         QStringLiteral("which the engine takes as 999 as it takes a negative one"), log);
    return true;
}
