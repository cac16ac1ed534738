#include "core/packages/sip/ZModflowSIPPackage.h"

#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/solver/SolverInputLines.h"

#include <QTextStream>

namespace {

constexpr int kIntegerBytes = 4;

const ZModflowSolverPackage::Identity kSIP = {PackageKind::SIP, "ZModflowSIPPackage"};

// The stored settings, in written order.
const SettingTable<ZModflowSIPPackage>& sipSettings()
{
    static const SettingTable<ZModflowSIPPackage> table{
        {"MXITER", &ZModflowSIPPackage::MXITER},
        {"NPARM", &ZModflowSIPPackage::NPARM},
        {"ACCL", &ZModflowSIPPackage::ACCL},
        {"HCLOSE", &ZModflowSIPPackage::HCLOSE},
        {"IPCALC", &ZModflowSIPPackage::IPCALC},
        {"WSEED", &ZModflowSIPPackage::WSEED},
        {"IPRSIP", &ZModflowSIPPackage::IPRSIP},
    };
    return table;
}

}  // namespace

ZModflowSIPPackage::ZModflowSIPPackage(const PackageParts& parts) : ZModflowSolverPackage(parts, kSIP)
{
    GetBasicSettingsXML();
}

void ZModflowSIPPackage::writeSettings(QXmlStreamWriter& w) const
{
    sipSettings().write(w, *this);
}

void ZModflowSIPPackage::readSettings(const QXmlStreamAttributes& a)
{
    sipSettings().read(a, *this);
    // Older documents hold the seed as a whole number.
    const QString seed = a.value(QLatin1String("WSEED")).toString();
    if (QByteArray::fromBase64(seed.toLatin1()).size() == kIntegerBytes)
        WSEED = fromBase64Value(seed, 0);
}

void ZModflowSIPPackage::writeDataLines(QTextStream& out) const
{
    out << MXITER << ' ' << NPARM << " -- 1. MXITER NPARM\r\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 -- 2. ACCL HCLOSE IPCALC WSEED IPRSIP\r\n")
               .arg(real(ACCL), real(HCLOSE))
               .arg(IPCALC)
               .arg(real(WSEED))
               .arg(IPRSIP);
}

// As MODFLOW-2005 reads the file: item 1 with its word reader (a missing value is 0), item 2
// list-directed, over as many lines as its five values take. An engine built on MODFLOW-2000
// reads a fixed-format file's items in fields: (2I10) and (2F10.0,I10,F10.0,I10).
bool ZModflowSIPPackage::importDataLines(SolverInputLines& lines, QTextStream* log)
{
    const bool fixed = !lines.freeFormat();
    const QStringList item1 = fixed ? lines.requireFixedRecord({"MXITER", "NPARM"})
                                    : lines.requireWords(QStringLiteral("MXITER NPARM"));
    MXITER = SolverInputLines::iterationsAt(item1, 0, "MXITER");
    // The largest change of each iteration, and its cell.
    SolverInputLines::requireRoom(QStringLiteral("MXITER"), MXITER, QStringLiteral("iterations' records"), 16,
                                  QStringLiteral("LRCH's 3 values and HDCG's one, 4 bytes each"));
    NPARM = SolverInputLines::wholeAt(item1, 1, "NPARM");
    // The engine builds NPARM iteration parameters before the first iteration; a count beyond
    // any use (5 is usual) keeps it from ever starting.
    if (NPARM < 1 || NPARM > kMostIterationParameters)
        throw ModflowReadError(QStringLiteral("NPARM is %1; it must be between 1 and %2").arg(NPARM).arg(kMostIterationParameters));
    const QStringList names{"ACCL", "HCLOSE", "IPCALC", "WSEED", "IPRSIP"};
    const QStringList item2 = fixed ? lines.requireFixedRecord(names) : lines.requireListed(names);
    // The engine takes an ACCL of 0 as 1, which the file keeps saying; a negative one it takes as given.
    ACCL = SolverInputLines::notNegativeAt(item2, 0, "ACCL");
    HCLOSE = SolverInputLines::closureAt(item2, 1, "HCLOSE");
    IPCALC = SolverInputLines::wholeAt(item2, 2, "IPCALC");
    WSEED = SolverInputLines::realAt(item2, 3, "WSEED");
    // The engine raises WSEED to fractional powers: a negative seed gives no iteration parameters.
    if (IPCALC == 0)
        SolverInputLines::requireNotNegative(WSEED, "WSEED");
    const int printout = SolverInputLines::wholeAt(item2, 4, "IPRSIP");
    IPRSIP = lines.keptAs(printout, qMax(printout, 0), "IPRSIP",
                          QStringLiteral("which the engine takes as 999 as it takes a negative one"), log);
    return true;
}
