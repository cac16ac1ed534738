/*
 * Keeps the seven settings of the SIP solver and carries them between three forms: attributes in
 * the stored XML, the two data lines of the engine's input file, and the same two lines of an
 * imported file. The stored settings are requested as soon as the object is constructed. Import
 * refuses iteration counts that the engine could not work with by throwing ModflowReadError.
 */
#include "packages/ZModflowSIPPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "formats/ModflowReadError.h"
#include "packages/SolverInputLines.h"

#include <QTextStream>

namespace {

constexpr int kIntegerBytes = 4;

const ZModflowSolverPackage::Identity kSIP = {
    PackageKind::SIP, "Strongly Implicit Procedure (SIP)",
    "Modflow Strongly Implicit Procedure Package", "SIP", 302, "ZModflowSIPPackage"};

}  // namespace

ZModflowSIPPackage::ZModflowSIPPackage(ZModflowData* model) : ZModflowSolverPackage(model, kSIP)
{
    // Virtual calls made from here reach this class's functions, which they would not from the
    // base constructor.
    GetBasicSettingsXML();
}

// readSettings looks the values up by these names, so a renamed one would no longer be found in
// settings already stored.
void ZModflowSIPPackage::writeSettings(QXmlStreamWriter& w) const
{
    RecordXml::write(w, "MXITER", MXITER);
    RecordXml::write(w, "NPARM", NPARM);
    RecordXml::write(w, "ACCL", ACCL);
    RecordXml::write(w, "HCLOSE", HCLOSE);
    RecordXml::write(w, "IPCALC", IPCALC);
    RecordXml::write(w, "WSEED", WSEED);
    RecordXml::write(w, "IPRSIP", IPRSIP);
}

void ZModflowSIPPackage::readSettings(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "MXITER", MXITER);
    RecordXml::read(a, "NPARM", NPARM);
    RecordXml::read(a, "ACCL", ACCL);
    RecordXml::read(a, "HCLOSE", HCLOSE);
    RecordXml::read(a, "IPCALC", IPCALC);
    const QString seed = a.value(QLatin1String("WSEED")).toString();
    if (QByteArray::fromBase64(seed.toLatin1()).size() == kIntegerBytes)
        WSEED = fromBase64Value(seed, 0);
    else
        RecordXml::read(a, "WSEED", WSEED);
    RecordXml::read(a, "IPRSIP", IPRSIP);
}

void ZModflowSIPPackage::writeDataLines(QTextStream& out) const
{
    out << MXITER << ' ' << NPARM << " -- 1. MXITER NPARM\r\n";
    // The two-argument arg fills %1 and %2 in one step, and the later calls take the lowest marker
    // left, so their order sets the order of the values.
    out << QStringLiteral("%1 %2 %3 %4 %5 -- 2. ACCL HCLOSE IPCALC WSEED IPRSIP\r\n")
               .arg(real(ACCL), real(HCLOSE))
               .arg(IPCALC)
               .arg(real(WSEED))
               .arg(IPRSIP);
}

bool ZModflowSIPPackage::importDataLines(SolverInputLines& lines, QTextStream*)
{
    const QStringList item1 = lines.requireValues(QStringLiteral("MXITER NPARM"));
    if (freeFormatInput()) {
        SolverInputLines::readAbsInt(item1, 0, MXITER);
        SolverInputLines::readAbsInt(item1, 1, NPARM);
    } else {
        SolverInputLines::readInt(item1, 0, MXITER);
        SolverInputLines::readInt(item1, 1, NPARM);
    }
    // Tested before the second line is requested. MXITER and NPARM have already been assigned when
    // this throws.
    if (MXITER < 1)
        throw ModflowReadError(QStringLiteral("MXITER is %1; the engine needs at least one iteration").arg(MXITER));
    // The engine builds NPARM iteration parameters before the first iteration; a count beyond
    // any use (5 is usual) keeps it from ever starting.
    if (NPARM < 1 || NPARM > kMostIterationParameters)
        throw ModflowReadError(QStringLiteral("NPARM is %1; it must be between 1 and %2").arg(NPARM).arg(kMostIterationParameters));
    const QStringList item2 = lines.requireValues(QStringLiteral("ACCL HCLOSE IPCALC WSEED IPRSIP"));
    // The positions match the order in which writeDataLines puts the values out, so both have to
    // change together.
    SolverInputLines::readDouble(item2, 0, ACCL);
    SolverInputLines::readDouble(item2, 1, HCLOSE);
    SolverInputLines::readInt(item2, 2, IPCALC);
    SolverInputLines::readDouble(item2, 3, WSEED);
    SolverInputLines::readInt(item2, 4, IPRSIP);
    return true;
}
