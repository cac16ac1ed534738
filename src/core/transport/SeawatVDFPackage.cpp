/*
 * Writes the transport model's density settings as the VDF file and reads them back. In both
 * directions MT3DRHOFLG decides the middle of the file: a negative flag brings the coupled species
 * (records 4a to 4c), 0 a single reference record and, at the end, the prescribed density by
 * period. Import turns a flag above 0, which names one species, into the coupled form, so the
 * model ends up with -1 or 0. Values are stored in the model as the records are read, so those
 * ahead of a refused record have already been set.
 */
#include "core/transport/SeawatVDFPackage.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/transport/SeawatFileSteps.h"
#include "core/transport/SeawatRecordReader.h"

#include <QTextStream>

using ZModflowUtility::formatReal;

namespace {

// DENSEREF is copied at the call as the array's default value, so an import must have read record
// 4 or 4a before it asks for this.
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

// Tells whether record 3 is in the file: for NSWTCPL 2 or more and for -1, not for 0 or 1. Writer
// and reader both ask here, as a disagreement would shift every record after it.
bool writesDensityCriterion(int nswtcpl)
{
    return nswtcpl > 1 || nswtcpl == -1;
}

QString couplingLine(int number, double drhodc, double crhoref)
{
    // The line carries its own line end, so the lines can be joined with nothing between them.
    return QStringLiteral("%1 %2 %3  -- 4c.MTRHOSPEC(NSRHOEOS) DRHODC(NSRHOEOS) CRHOREF(NSRHOEOS)\r\n")
        .arg(number)
        .arg(formatReal(drhodc), formatReal(crhoref));
}

}  // namespace

SeawatVDFPackage::SeawatVDFPackage(const PackageParts& parts, ZMt3dData* transport)
    : SeawatPackage(parts, transport, XEnum::MDT_SEAWATVDF, QStringLiteral("SEAWAT VDF Package"))
{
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
            // The number written is the place among the active species, not the slot: with slots
            // 0, 2 and 5 active and only slot 5 coupled, the line starts with 3.
            if (s.densityOn)
                coupled << couplingLine(i + 1, s.drhodc, s.crhoref);
        }
        // The engine takes the first term's species for the cells' concentrations (and crashes
        // on a list of none): a model coupling no species gives the first species a slope of 0.
        if (coupled.isEmpty())
            coupled << couplingLine(1, 0.0, 0.0);
        // The count is taken after the fallback term is added, so it is at least 1; readRecords
        // refuses a smaller one.
        out << QStringLiteral("%1  -- 4b.NSRHOEOS\r\n").arg(coupled.size()) << coupled.join(QString());
    } else {
        out << QStringLiteral("%1 %2  -- 4. DENSEREF DRHODC(1)\r\n").arg(formatReal(t.DENSEREF), formatReal(t.prescribedDRHODC));
    }
    out << QStringLiteral("%1  -- 5. FIRSTDT\r\n").arg(formatReal(t.FIRSTDT));
    if (t.MT3DRHOFLG == 0)
        SeawatFileSteps::writePeriods(*this, out, densityArray(t), QStringLiteral("6. INDENSE."), t.densityPeriodFlags);
}

bool SeawatVDFPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    ZMt3dData& t = *transport;
    // The layout of the file depends on the basic package's free-format option, so the run
    // settings must hold that option before this import starts.
    SeawatRecordReader records(in, runSettings().freeFormatInput ? SeawatRecordReader::Form::Free
                                                                 : SeawatRecordReader::Form::Fixed);
    logText(log, QStringLiteral("....Read 1. MT3DRHOFLG MFNADVFD NSWTCPL IWTABLE\r\n"));
    const QList<int> first = records.firstRecord({"MT3DRHOFLG", "MFNADVFD", "NSWTCPL", "IWTABLE"});
    // The flag stays in a local until the records of its branch are read; a refusal before then
    // leaves the model's MT3DRHOFLG as it was.
    const int mt3drhoflg = first.at(0);
    // Every value but 2 becomes choice 1, which is written back as 0: a file's 1 therefore returns
    // as 0.
    t.MFNADVFD = first.at(1) == 2 ? 0 : 1;
    t.NSWTCPL = first.at(2);
    // The engine adds the water-table corrections for IWTABLE 1 alone.
    t.IWTABLE = first.at(3) == 1;
    // After this check a flag above 0 is known to name an active species, so the slot looked up
    // for it below is a usable index and not -1.
    SeawatFileSteps::requireStateFlag(t, records, mt3drhoflg, QStringLiteral("MT3DRHOFLG"));

    logText(log, QStringLiteral("....Read 2. DENSEMIN DENSEMAX\r\n"));
    const QList<double> limits = records.reals({"DENSEMIN", "DENSEMAX"});
    t.DENSEMIN = limits.at(0);
    t.DENSEMAX = limits.at(1);
    if (writesDensityCriterion(t.NSWTCPL)) {
        logText(log, QStringLiteral("....Read 3. DNSCRIT\r\n"));
        t.DNSCRIT = records.reals({"DNSCRIT"}).at(0);
    }
    // Couplings are switched off for all species, inactive ones included, because the branches
    // below only switch on those the file names. Otherwise a coupling from before the import would
    // survive it.
    for (species* s : t.speciesList)
        s->densityOn = false;
    // Each of these three is filled by one branch only, so they are cleared first to keep no value
    // from an earlier import.
    t.DRHODPRHD = 0.0;
    t.PRHDREF = 0.0;
    t.prescribedDRHODC = 0.0;
    if (mt3drhoflg == -1) {
        logText(log, QStringLiteral("....Read 4a.DENSEREF DRHODPRHD PRHDREF\r\n"));
        // A null item leaves DRHODPRHD and PRHDREF at 0, but is refused for DENSEREF, which has no
        // value to fall back on.
        const QList<double> reference = records.reals({"DENSEREF", "DRHODPRHD", "PRHDREF"}, {std::nullopt, 0.0, 0.0});
        t.DENSEREF = reference.at(0);
        t.DRHODPRHD = reference.at(1);
        t.PRHDREF = reference.at(2);
        logText(log, QStringLiteral("....Read 4b.NSRHOEOS\r\n"));
        const int nsrhoeos = records.integer(QStringLiteral("NSRHOEOS"));
        if (nsrhoeos < 1)
            records.refuse(QStringLiteral("NSRHOEOS is %1: the engine takes the species of the first term for the cells' "
                                          "concentrations, and fails without one").arg(nsrhoeos));
        logText(log, QStringLiteral("....Read 4c.MTRHOSPEC(NSRHOEOS) DRHODC(NSRHOEOS) CRHOREF(NSRHOEOS)\r\n"));
        // readTerms finishes before coupleTerms starts, so a refused term leaves no species
        // coupled.
        SeawatFileSteps::coupleTerms(t, SeawatFileSteps::readTerms(t, records, nsrhoeos, {"MTRHOSPEC", "DRHODC", "CRHOREF"}),
                                     &species::densityOn, &species::drhodc, &species::crhoref);
        t.MT3DRHOFLG = -1;
    } else {
        logText(log, QStringLiteral("....Read 4. DENSEREF DRHODC(1)\r\n"));
        const QList<double> reference = records.reals({"DENSEREF", "DRHODC"});
        t.DENSEREF = reference.at(0);
        if (mt3drhoflg > 0) {
            // One species' term with CRHOREF 0: the detailed form of the same equation.
            species& s = *t.speciesList[SeawatFileSteps::slotOfSpeciesNumber(t, mt3drhoflg)];
            // With slots 0 and 3 active, MT3DRHOFLG 2 and DRHODC 0.7, slot 3 gets the slope 0.7.
            // The next write gives flag -1 and a single term with number 2, slope 0.7 and
            // reference 0.
            s.drhodc = reference.at(1);
            s.crhoref = 0.0;
            s.densityOn = true;
            t.MT3DRHOFLG = -1;
        } else {
            // The slope the engine converts a period's concentrations with (INDENSE 2).
            t.prescribedDRHODC = reference.at(1);
            t.MT3DRHOFLG = 0;
        }
    }
    logText(log, QStringLiteral("....Read 5. FIRSTDT\r\n"));
    t.FIRSTDT = records.reals({"FIRSTDT"}).at(0);
    // Cleared on both paths, so that a model with coupled species keeps no period flags of an
    // earlier prescribed density.
    t.densityPeriodFlags.clear();
    if (t.MT3DRHOFLG == 0)
        return SeawatFileSteps::readPeriods(*this, records, in, unit, densityArray(t), t.densityPeriodFlags);
    return true;
}
