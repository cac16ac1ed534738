#include "core/transport/SeawatVSCPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/Mt3dRecordReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/transport/SeawatFileSteps.h"
#include "core/transport/TransportImportSteps.h"

#include <QTextStream>

using SeawatFileSteps::tokens;
using ZModflowUtility::formatReal;

namespace {

SeawatFileSteps::PrescribedArray viscosityArray(const ZMt3dData& transport)
{
    return {XEnum::MDT_MT3DViscosity, QStringLiteral("Prescribed Dynamic Viscosity"),
            QStringLiteral("Prescribed Dynamic Viscosity [M/(TL)]"), transport.V_VISCREF,
            QStringLiteral("-- 5. VISC(NCOL, NROW)")};
}

QString coefficient(double value)
{
    return QString::number(value, 'g', 15);
}

}  // namespace

SeawatVSCPackage::SeawatVSCPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_SEAWATVSC,
                  QStringLiteral("SEAWAT VSC Package"),
                  QStringLiteral("SEAWAT VSC Package"))
{
    Active = false;
}

QString SeawatVSCPackage::GetNameFileEntry()
{
    return Active && transport && transport->TransportModel == ZMt3dData::SEAWAT ? nameFileLine() : QString();
}

bool SeawatVSCPackage::CheckModelData(QTextStream* log)
{
    return skippedCheck(log);
}

int SeawatVSCPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!transport)
        return -1;
    return buildInputFile(log, folder, [this](QTextStream& out) { writeRecords(out); });
}

void SeawatVSCPackage::writeRecords(QTextStream& out) const
{
    const ZMt3dData& t = *transport;
    if (!t.description.trimmed().isEmpty())
        out << "#" << t.description << "\r\n";
    out << QStringLiteral("%1  --1. MT3DMUFLG\r\n").arg(t.MT3DMUFLG);
    out << QStringLiteral("%1 %2  --2. VISCMIN VISCMAX\r\n").arg(formatReal(t.V_VISCMIN), formatReal(t.V_VISCMAX));
    if (t.MT3DMUFLG != 0) {
        writeCoupling(out);
        return;
    }
    out << QStringLiteral("%1 0 0  -- 3. VISCREF DMUDC(1) CMUREF(1) \r\n").arg(formatReal(t.V_VISCREF));
    SeawatFileSteps::writePeriods(*this, out, viscosityArray(t), QStringLiteral("4. VISC."));
}

// Records 3a to 3d: the reference, the coupled species and the temperature equation.
void SeawatVSCPackage::writeCoupling(QTextStream& out) const
{
    const ZMt3dData& t = *transport;
    out << QStringLiteral("%1 -- 3a.VISCREF\r\n").arg(formatReal(t.V_VISCREF));
    QStringList coupled;
    int temperatureSpecies = 0;
    const QList<int> activeSlotList = SeawatFileSteps::activeSlots(t);
    for (int i = 0; i < activeSlotList.size(); ++i) {
        const species& s = *t.speciesList.at(activeSlotList.at(i));
        if (s.viscosityOn)
            coupled << QStringLiteral("%1 %2 %3 --3c.MTMUSPEC(NSMUEOS) DMUDC(NSMUEOS) CMUREF(NSMUEOS)\r\n")
                           .arg(i + 1).arg(formatReal(s.dmudc), formatReal(s.cmuref));
        if (!t.V_MTMUTEMPSPEC_ID.isEmpty() && s.id == t.V_MTMUTEMPSPEC_ID)
            temperatureSpecies = i + 1;
    }
    out << QStringLiteral("%1 %2  --3b.NSMUEOS MUTEMPOPT\r\n").arg(coupled.size()).arg(t.V_MUTEMPOPT) << coupled.join(QString());
    QStringList values = {QString::number(temperatureSpecies)};
    switch (t.V_MUTEMPOPT) {
    case 1: values << coefficient(t.V_A1) << coefficient(t.V_A2) << coefficient(t.V_A3) << coefficient(t.V_A4); break;
    case 2:
        values << coefficient(t.V_A1) << coefficient(t.V_A2) << coefficient(t.V_A3) << coefficient(t.V_A4) << coefficient(t.V_A5);
        break;
    case 3: values << coefficient(t.V_A1) << coefficient(t.V_A2); break;
    default: return;
    }
    out << values.join(QLatin1Char(' ')) << QStringLiteral("  --3d.MTMUTEMPSPEC AMUCOEFF(MUNCOEFF)\r\n");
}

bool SeawatVSCPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    if (!transport)
        return false;
    return importInputFile(log, fileName, true,
                           [&](QTextStream& in, int unit) { return readRecords(in, unit, log); });
}

bool SeawatVSCPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    ZMt3dData& t = *transport;
    Mt3dRecordReader records(in);
    const QStringList first = tokens(SeawatFileSteps::firstRecordLine(in));
    logText(log, QStringLiteral("....Read 1. MT3DMUFLG\r\n"));
    if (!first.isEmpty())
        t.MT3DMUFLG = records.freeInteger(first, 0, QStringLiteral("MT3DMUFLG"));
    logText(log, QStringLiteral("....Read 2. VISCMIN VISCMAX\r\n"));
    const QStringList limits = records.freeRecord(QStringLiteral("VISCMIN VISCMAX"));
    if (limits.size() > 0)
        t.V_VISCMIN = records.freeReal(limits, 0, QStringLiteral("VISCMIN"));
    if (limits.size() > 1)
        t.V_VISCMAX = records.freeReal(limits, 1, QStringLiteral("VISCMAX"));
    if (t.MT3DMUFLG < 0) {
        readCoupling(in, log);
        return true;
    }
    logText(log, QStringLiteral("....Read 3. VISCREF DMUDC(1) CMUREF(1)\r\n"));
    const QStringList reference = records.freeRecord(QStringLiteral("VISCREF DMUDC CMUREF"));
    if (!reference.isEmpty())
        t.V_VISCREF = records.freeReal(reference, 0, QStringLiteral("VISCREF"));
    if (t.MT3DMUFLG > 0) {
        const int slot = SeawatFileSteps::slotOfSpeciesNumber(t, t.MT3DMUFLG);
        if (slot >= 0 && reference.size() > 1) {
            species& s = *t.speciesList[slot];
            s.dmudc = records.freeReal(reference, 1, QStringLiteral("DMUDC"));
            s.viscosityOn = true;
            if (reference.size() > 2)
                s.cmuref = records.freeReal(reference, 2, QStringLiteral("CMUREF"));
        }
        t.MT3DMUFLG = -1;
        return true;
    }
    return SeawatFileSteps::readPeriods(*this, in, unit, viscosityArray(t), log);
}

void SeawatVSCPackage::readCoupling(QTextStream& in, QTextStream* log)
{
    ZMt3dData& t = *transport;
    Mt3dRecordReader records(in);
    logText(log, QStringLiteral("....Read 3a.VISCREF\r\n"));
    const QStringList reference = records.freeRecord("VISCREF");
    if (!reference.isEmpty())
        t.V_VISCREF = records.freeReal(reference, 0, "VISCREF");
    logText(log, QStringLiteral("....Read 3b. NSMUEOS MUTEMPOPT\r\n"));
    const QStringList counts = records.freeRecord("NSMUEOS MUTEMPOPT");
    const int nsmueos = counts.isEmpty() ? 0 : records.freeInteger(counts, 0, "NSMUEOS");
    records.requireCount(nsmueos, QStringLiteral("NSMUEOS"));
    if (counts.size() > 1)
        t.V_MUTEMPOPT = records.freeInteger(counts, 1, "MUTEMPOPT");
    logText(log, QStringLiteral("....Read 3c.MTMUSPEC(NSMUEOS) DMUDC(NSMUEOS) CMUREF(NSMUEOS)\r\n"));
    for (int i = 0; i < nsmueos; ++i) {
        const QStringList line = records.freeRecord("MTMUSPEC DMUDC CMUREF");
        const int slot = SeawatFileSteps::slotOfSpeciesNumber(t, line.isEmpty() ? 0 : records.freeInteger(line, 0, "MTMUSPEC"));
        const double dmudc = line.size() > 1 ? records.freeReal(line, 1, "DMUDC") : 0.0;
        const double cmuref = line.size() > 2 ? records.freeReal(line, 2, "CMUREF") : 0.0;
        if (slot < 0)
            continue;
        species& s = *t.speciesList[slot];
        s.dmudc = dmudc;
        s.cmuref = cmuref;
        s.viscosityOn = true;
    }
    if (t.V_MUTEMPOPT <= 0)
        return;
    logText(log, QStringLiteral("....Read 3d. MTMUTEMPSPEC AMUCOEFF(MUNCOEFF)\r\n"));
    const QStringList line = records.freeRecord("MTMUTEMPSPEC AMUCOEFF");
    const int slot = SeawatFileSteps::slotOfSpeciesNumber(t, line.isEmpty() ? 0 : records.freeInteger(line, 0, "MTMUTEMPSPEC"));
    if (slot >= 0)
        t.V_MTMUTEMPSPEC_ID = t.speciesList.at(slot)->id;
    const int count = t.V_MUTEMPOPT == 1 ? 4 : t.V_MUTEMPOPT == 2 ? 5 : t.V_MUTEMPOPT == 3 ? 2 : 0;
    double* coefficients[] = {&t.V_A1, &t.V_A2, &t.V_A3, &t.V_A4, &t.V_A5};
    for (int i = 0; i < count; ++i)
        if (i + 1 < line.size())
            *coefficients[i] = records.freeReal(line, i + 1, "AMUCOEFF");
}
