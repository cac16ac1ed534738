#include "packages/ZModflowPCGNPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "packages/SolverInputLines.h"

#include <QTextStream>

namespace {

const ZModflowSolverPackage::Identity kPCGN = {
    PackageKind::PCGN, "PCG with Improved Nonlinear Control (PCGN)",
    "Modflow Preconditioned Conjugate Gradient Solver with Improved Nonlinear Control Package",
    "PCGN", 305, "ZModflowPCGNPackage"};

// A list choice 0 to last; larger values read as 0.
void readChoice(const QStringList& values, int index, int last, int& field)
{
    int value = -1;
    SolverInputLines::readAbsInt(values, index, value);
    if (value >= 0)
        field = value > last ? 0 : value;
}

}  // namespace

ZModflowPCGNPackage::ZModflowPCGNPackage(ZModflowData* model) : ZModflowSolverPackage(model, kPCGN)
{
    GetBasicSettingsXML();
}

void ZModflowPCGNPackage::writeSettings(QXmlStreamWriter& w) const
{
    RecordXml::write(w, "ITER_MO", ITER_MO);
    RecordXml::write(w, "ITER_MI", ITER_MI);
    RecordXml::write(w, "CLOSE_R", CLOSE_R);
    RecordXml::write(w, "CLOSE_H", CLOSE_H);
    RecordXml::write(w, "RELAX", RELAX);
    RecordXml::write(w, "IFILL", IFILL);
    RecordXml::write(w, "ADAMP", ADAMP);
    RecordXml::write(w, "DAMP", DAMP);
    RecordXml::write(w, "DAMP_LB", DAMP_LB);
    RecordXml::write(w, "RATE_D", RATE_D);
    RecordXml::write(w, "CHGLIMIT", CHGLIMIT);
    RecordXml::write(w, "ACNVG", ACNVG);
    RecordXml::write(w, "CNVG_LB", CNVG_LB);
    RecordXml::write(w, "MCNVG", MCNVG);
    RecordXml::write(w, "RATE_C", RATE_C);
    RecordXml::write(w, "IPUNIT", IPUNIT);
}

void ZModflowPCGNPackage::readSettings(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "ITER_MO", ITER_MO);
    RecordXml::read(a, "ITER_MI", ITER_MI);
    RecordXml::read(a, "CLOSE_R", CLOSE_R);
    RecordXml::read(a, "CLOSE_H", CLOSE_H);
    RecordXml::read(a, "RELAX", RELAX);
    RecordXml::read(a, "IFILL", IFILL);
    RecordXml::read(a, "ADAMP", ADAMP);
    RecordXml::read(a, "DAMP", DAMP);
    RecordXml::read(a, "DAMP_LB", DAMP_LB);
    RecordXml::read(a, "RATE_D", RATE_D);
    RecordXml::read(a, "CHGLIMIT", CHGLIMIT);
    RecordXml::read(a, "ACNVG", ACNVG);
    RecordXml::read(a, "CNVG_LB", CNVG_LB);
    RecordXml::read(a, "MCNVG", MCNVG);
    RecordXml::read(a, "RATE_C", RATE_C);
    RecordXml::read(a, "IPUNIT", IPUNIT);
}

void ZModflowPCGNPackage::writeDataLines(QTextStream& out) const
{
    out << ITER_MO << ' ' << ITER_MI << ' ' << real(CLOSE_R) << ' ' << real(CLOSE_H) << "\r\n";
    out << real(RELAX) << ' ' << IFILL << " 0 0\r\n";
    if (ITER_MO <= 1)
        return;
    out << ADAMP << ' ' << real(DAMP) << ' ' << real(DAMP_LB) << ' ' << real(RATE_D) << ' ' << real(CHGLIMIT) << "\r\n";
    out << ACNVG << ' ' << real(CNVG_LB) << ' ' << MCNVG << ' ' << real(RATE_C) << ' ' << IPUNIT << "\r\n";
}

bool ZModflowPCGNPackage::importDataLines(SolverInputLines& lines, QTextStream*)
{
    const QStringList item1 = lines.takeValues();
    const QStringList item2 = lines.takeValues();
    SolverInputLines::readAbsInt(item1, 0, ITER_MO);
    SolverInputLines::readAbsInt(item1, 1, ITER_MI);
    SolverInputLines::readAbsDouble(item1, 2, CLOSE_R);
    SolverInputLines::readAbsDouble(item1, 3, CLOSE_H);
    SolverInputLines::readAbsDouble(item2, 0, RELAX);
    readChoice(item2, 1, 1, IFILL);
    if (ITER_MO <= 1)
        return true;
    const QStringList item3 = lines.takeValues();
    const QStringList item4 = lines.takeValues();
    readChoice(item3, 0, 2, ADAMP);
    SolverInputLines::readAbsDouble(item3, 1, DAMP);
    SolverInputLines::readAbsDouble(item3, 2, DAMP_LB);
    SolverInputLines::readAbsDouble(item3, 3, RATE_D);
    SolverInputLines::readAbsDouble(item3, 4, CHGLIMIT);
    readChoice(item4, 0, 2, ACNVG);
    SolverInputLines::readAbsDouble(item4, 1, CNVG_LB);
    SolverInputLines::readAbsInt(item4, 2, MCNVG);
    SolverInputLines::readAbsDouble(item4, 3, RATE_C);
    SolverInputLines::readInt(item4, 4, IPUNIT);
    return true;
}
