#include "packages/ZModflowDE4Package.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "packages/SolverInputLines.h"

#include <QTextStream>

namespace {

constexpr int kFileProblemTypeOffset = 2;  // list choice 0 / 1 is IFREQ 2 / 3 in the file
// IFREQ 1 of a file (coefficients never change) has no list choice: it is kept as -1, which is
// written back as 1.
constexpr int kConstantCoefficientsChoice = 1 - kFileProblemTypeOffset;

const ZModflowSolverPackage::Identity kDE4 = {
    PackageKind::DE4, "Direct (DE4)", "Modflow Direct Solver Package", "DE4", 304, "ZModflowDE4Package"};

}  // namespace

ZModflowDE4Package::ZModflowDE4Package(ZModflowData* model) : ZModflowSolverPackage(model, kDE4)
{
    GetBasicSettingsXML();
}

void ZModflowDE4Package::writeSettings(QXmlStreamWriter& w) const
{
    RecordXml::write(w, "ITMX", ITMX);
    RecordXml::write(w, "MXUP", MXUP);
    RecordXml::write(w, "MXLOW", MXLOW);
    RecordXml::write(w, "MXBW", MXBW);
    RecordXml::write(w, "IFREQ", IFREQ);
    RecordXml::write(w, "MUTD4", MUTD4);
    RecordXml::write(w, "ACCL", ACCL);
    RecordXml::write(w, "HCLOSE", HCLOSE);
    RecordXml::write(w, "IPRD4", IPRD4);
}

void ZModflowDE4Package::readSettings(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "ITMX", ITMX);
    RecordXml::read(a, "MXUP", MXUP);
    RecordXml::read(a, "MXLOW", MXLOW);
    RecordXml::read(a, "MXBW", MXBW);
    RecordXml::read(a, "IFREQ", IFREQ);
    RecordXml::read(a, "MUTD4", MUTD4);
    RecordXml::read(a, "ACCL", ACCL);
    RecordXml::read(a, "HCLOSE", HCLOSE);
    RecordXml::read(a, "IPRD4", IPRD4);
}

void ZModflowDE4Package::writeDataLines(QTextStream& out) const
{
    out << ITMX << ' ' << MXUP << ' ' << MXLOW << ' ' << MXBW << "\r\n";
    out << IFREQ + kFileProblemTypeOffset << ' ' << MUTD4 << ' ' << real(ACCL) << ' ' << real(HCLOSE) << ' '
        << IPRD4 << "\r\n";
}

bool ZModflowDE4Package::importDataLines(SolverInputLines& lines, QTextStream*)
{
    const QStringList line1 = lines.requireValues(QStringLiteral("ITMX MXUP MXLOW MXBW"));
    const QStringList line2 = lines.requireValues(QStringLiteral("IFREQ MUTD4 ACCL HCLOSE IPRD4"));
    // The engine takes ITMX below 1 as 1, and MXUP, MXLOW or MXBW below 1 as "compute it", which
    // is our 0; their absolute values would be other settings.
    auto readAtLeast = [&](int index, int& field, int lowest, int below) {
        int value = field;
        SolverInputLines::readInt(line1, index, value);
        field = value < lowest ? below : value;
    };
    readAtLeast(0, ITMX, 1, 1);
    readAtLeast(1, MXUP, 1, 0);
    readAtLeast(2, MXLOW, 1, 0);
    readAtLeast(3, MXBW, 1, 0);
    int fileType = -1;
    SolverInputLines::readAbsInt(line2, 0, fileType);
    if (fileType >= 0)
        IFREQ = fileType == 1 ? kConstantCoefficientsChoice : fileType == 2 ? 0 : 1;
    int printout = -1;
    SolverInputLines::readAbsInt(line2, 1, printout);
    if (printout >= 0)
        MUTD4 = printout <= 2 ? printout : 0;
    SolverInputLines::readAbsDouble(line2, 2, ACCL);
    SolverInputLines::readAbsDouble(line2, 3, HCLOSE);
    SolverInputLines::readAbsInt(line2, 4, IPRD4);
    return true;
}
