#include "core/transport/SeawatVDFPackage.h"

#include "core/app/ApplicationInfo.h"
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

SeawatFileSteps::PrescribedArray densityArray(const ZMt3dData& transport)
{
    return {XEnum::MDT_MT3DDensity, QStringLiteral("Prescribed Fluid Density"),
            QStringLiteral("Prescribed Fluid Density [M/L^3]"), transport.DENSEREF,
            QStringLiteral("-- 7. DENSE(NCOL, NROW)")};
}

// Record 1's MFNADVFD: 2 for central-in-space weighting (the choice 0), else 0.
int mfnadvfdOfChoice(int choice)
{
    return choice == 0 ? 2 : 0;
}

bool writesDensityCriterion(int nswtcpl)
{
    return nswtcpl > 1 || nswtcpl == -1;
}

}  // namespace

SeawatVDFPackage::SeawatVDFPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_SEAWATVDF,
                  QStringLiteral("SEAWAT VDF Package"),
                  QStringLiteral("SEAWAT VDF Package"))
{
    Active = false;
}

QString SeawatVDFPackage::GetNameFileEntry()
{
    return Active && transport && transport->TransportModel == ZMt3dData::SEAWAT ? nameFileLine() : QString();
}

bool SeawatVDFPackage::CheckModelData(QTextStream* log)
{
    return skippedCheck(log);
}

int SeawatVDFPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!transport)
        return -1;
    return buildInputFile(log, folder, [this](QTextStream& out) { writeRecords(out); });
}

void SeawatVDFPackage::writeRecords(QTextStream& out) const
{
    const ZMt3dData& t = *transport;
    out << QStringLiteral("#VDF file for SEAWAT; built by %1 %2\r\n")
               .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    out << QStringLiteral("%1 %2 %3 %4  -- 1. MT3DRHOFLG MFNADVFD NSWTCPL IWTABLE\r\n")
               .arg(t.MT3DRHOFLG).arg(mfnadvfdOfChoice(t.MFNADVFD)).arg(t.NSWTCPL).arg(t.IWTABLE ? 1 : 0);
    out << QStringLiteral("%1 %2 -- 2. DENSEMIN DENSEMAX\r\n").arg(formatReal(t.DENSEMIN), formatReal(t.DENSEMAX));
    if (writesDensityCriterion(t.NSWTCPL))
        out << QStringLiteral("%1 --3. DNSCRIT\r\n").arg(formatReal(t.DNSCRIT));
    if (t.MT3DRHOFLG < 0) {
        out << QStringLiteral("%1 %2 %3  -- 4a.DENSEREF DRHODPRHD PRHDREF\r\n")
                   .arg(formatReal(t.DENSEREF), formatReal(t.DRHODPRHD), formatReal(t.PRHDREF));
        QStringList coupled;
        const QList<int> activeSlotList = SeawatFileSteps::activeSlots(t);
        for (int i = 0; i < activeSlotList.size(); ++i) {
            const species& s = *t.speciesList.at(activeSlotList.at(i));
            if (s.densityOn)
                coupled << QStringLiteral("%1 %2 %3  -- 4c.MTRHOSPEC(NSRHOEOS) DRHODC(NSRHOEOS) CRHOREF(NSRHOEOS)\r\n")
                               .arg(i + 1).arg(formatReal(s.drhodc), formatReal(s.crhoref));
        }
        out << QStringLiteral("%1  -- 4b.NSRHOEOS\r\n").arg(coupled.size()) << coupled.join(QString());
    } else {
        out << QStringLiteral("%1 0  -- 4. DENSEREF DRHODC(1)\r\n").arg(formatReal(t.DENSEREF));
    }
    out << QStringLiteral("%1  -- 5. FIRSTDT\r\n").arg(formatReal(t.FIRSTDT));
    if (t.MT3DRHOFLG == 0)
        SeawatFileSteps::writePeriods(*this, out, densityArray(t), QStringLiteral("6. INDENSE."));
}

bool SeawatVDFPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    if (!transport)
        return false;
    return importInputFile(log, fileName, true,
                           [&](QTextStream& in, int unit) { return readRecords(in, unit, log); });
}

bool SeawatVDFPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    ZMt3dData& t = *transport;
    Mt3dRecordReader records(in);
    const auto setInt = [&](const QStringList& values, int i, int& target, const char* name) {
        if (i < values.size())
            target = records.freeInteger(values, i, name);
    };
    const auto setReal = [&](const QStringList& values, int i, double& target, const char* name) {
        if (i < values.size())
            target = records.freeReal(values, i, name);
    };

    const QStringList first = tokens(SeawatFileSteps::firstRecordLine(in));
    logText(log, QStringLiteral("....Read 1. MT3DRHOFLG MFNADVFD NSWTCPL IWTABLE\r\n"));
    setInt(first, 0, t.MT3DRHOFLG, "MT3DRHOFLG");
    if (first.size() > 1)
        t.MFNADVFD = records.freeInteger(first, 1, "MFNADVFD") == 2 ? 0 : 1;
    setInt(first, 2, t.NSWTCPL, "NSWTCPL");
    if (first.size() > 3)
        t.IWTABLE = records.freeInteger(first, 3, "IWTABLE") != 0;

    logText(log, QStringLiteral("....Read 2. DENSEMIN DENSEMAX\r\n"));
    const QStringList limits = records.freeRecord("DENSEMIN DENSEMAX");
    setReal(limits, 0, t.DENSEMIN, "DENSEMIN");
    setReal(limits, 1, t.DENSEMAX, "DENSEMAX");
    if (writesDensityCriterion(t.NSWTCPL)) {
        logText(log, QStringLiteral("....Read 3. DNSCRIT\r\n"));
        setReal(records.freeRecord("DNSCRIT"), 0, t.DNSCRIT, "DNSCRIT");
    }
    if (t.MT3DRHOFLG < 0) {
        logText(log, QStringLiteral("....Read 4a.DENSEREF DRHODPRHD PRHDREF\r\n"));
        const QStringList reference = records.freeRecord("DENSEREF DRHODPRHD PRHDREF");
        setReal(reference, 0, t.DENSEREF, "DENSEREF");
        setReal(reference, 1, t.DRHODPRHD, "DRHODPRHD");
        setReal(reference, 2, t.PRHDREF, "PRHDREF");
        logText(log, QStringLiteral("....Read 4b.NSRHOEOS\r\n"));
        const QStringList count = records.freeRecord("NSRHOEOS");
        const int nsrhoeos = count.isEmpty() ? 0 : records.freeInteger(count, 0, "NSRHOEOS");
        records.requireCount(nsrhoeos, QStringLiteral("NSRHOEOS"));
        logText(log, QStringLiteral("....Read 4c.MTRHOSPEC(NSRHOEOS) DRHODC(NSRHOEOS) CRHOREF(NSRHOEOS)\r\n"));
        for (int i = 0; i < nsrhoeos; ++i) {
            const QStringList line = records.freeRecord("MTRHOSPEC DRHODC CRHOREF");
            const int slot = SeawatFileSteps::slotOfSpeciesNumber(t, line.isEmpty() ? 0 : records.freeInteger(line, 0, "MTRHOSPEC"));
            const double drhodc = line.size() > 1 ? records.freeReal(line, 1, "DRHODC") : 0.0;
            const double crhoref = line.size() > 2 ? records.freeReal(line, 2, "CRHOREF") : 0.0;
            if (slot < 0)
                continue;
            species& s = *t.speciesList[slot];
            s.drhodc = drhodc;
            s.crhoref = crhoref;
            s.densityOn = true;
        }
    } else {
        logText(log, QStringLiteral("....Read 4. DENSEREF DRHODC(1)\r\n"));
        const QStringList reference = records.freeRecord("DENSEREF DRHODC");
        setReal(reference, 0, t.DENSEREF, "DENSEREF");
        if (t.MT3DRHOFLG > 0) {
            const int slot = SeawatFileSteps::slotOfSpeciesNumber(t, t.MT3DRHOFLG);
            if (slot >= 0 && reference.size() > 1) {
                t.speciesList[slot]->drhodc = records.freeReal(reference, 1, "DRHODC");
                t.speciesList[slot]->densityOn = true;
            }
            t.MT3DRHOFLG = -1;
        }
    }
    logText(log, QStringLiteral("....Read 5. FIRSTDT\r\n"));
    setReal(records.freeRecord("FIRSTDT"), 0, t.FIRSTDT, "FIRSTDT");
    if (t.MT3DRHOFLG == 0)
        return SeawatFileSteps::readPeriods(*this, in, unit, densityArray(t), log);
    return true;
}
