/*
 * Writes the transport model's viscosity settings as the VSC file and reads them back. MT3DMUFLG 0
 * means prescribed viscosity, one reference record followed by the periods; any other flag is
 * written as the coupled form, with an optional equation of temperature. Import first switches off
 * every coupling and the temperature equation, then fills in what the flag calls for, a flag above
 * 0 becoming a coupled form of one species. The temperature species is kept in the model by id and
 * in the file by number, so each direction translates between the two through the active slots.
 */
#include "core/transport/SeawatVSCPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/transport/SeawatFileSteps.h"
#include "core/transport/SeawatRecordReader.h"

#include <QTextStream>

using ZModflowUtility::formatReal;

namespace {

// V_VISCREF is copied at the call as the array's default value, so an import must have stored
// record 3's reference first.
SeawatFileSteps::PrescribedArray viscosityArray(const ZMt3dData& transport)
{
    return {XEnum::MDT_MT3DViscosity, QStringLiteral("Prescribed Dynamic Viscosity"),
            QStringLiteral("Prescribed Dynamic Viscosity [M/(TL)]"), transport.V_VISCREF,
            QStringLiteral("-- 5. VISC(NCOL, NROW)")};
}

QString coefficient(double value)
{
    // Up to 15 significant digits with a decimal point in any locale, and an exponent for small
    // values: 0.00002394 is written as 2.394e-05.
    return QString::number(value, 'g', 15);
}

QStringList coefficientNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("AMUCOEFF(%1)").arg(i);
    return names;
}

// The coefficients of the viscosity's equation of temperature MUTEMPOPT (0 for none).
int temperatureCoefficientCount(int mutempopt)
{
    // The writer and the reader both size record 3d with this count, so they agree on its length.
    // The 0 for other numbers also lets readCoupling recognise an equation it has to refuse.
    switch (mutempopt) {
    case 1: return 4;
    case 2: return 5;
    case 3: return 2;
    default: return 0;
    }
}

}  // namespace

SeawatVSCPackage::SeawatVSCPackage(const PackageParts& parts, ZMt3dData* transport)
    : SeawatPackage(parts, transport, XEnum::MDT_SEAWATVSC, QStringLiteral("SEAWAT VSC Package"))
{
}

void SeawatVSCPackage::writeRecords(QTextStream& out) const
{
    const ZMt3dData& t = *transport;
    // The line starts with "#", which firstRecord passes over on import. A blank description
    // writes no line, and record 1 comes first.
    if (!t.description.trimmed().isEmpty())
        out << "#" << t.description << "\r\n";
    out << QStringLiteral("%1  --1. MT3DMUFLG\r\n").arg(t.MT3DMUFLG);
    out << QStringLiteral("%1 %2  --2. VISCMIN VISCMAX\r\n").arg(formatReal(t.V_VISCMIN), formatReal(t.V_VISCMAX));
    // The coupled form ends the file: no period records follow it.
    if (t.MT3DMUFLG != 0) {
        writeCoupling(out);
        return;
    }
    out << QStringLiteral("%1 %2 %3  -- 3. VISCREF DMUDC(1) CMUREF(1) \r\n")
               .arg(formatReal(t.V_VISCREF), formatReal(t.prescribedDMUDC), formatReal(t.prescribedCMUREF));
    SeawatFileSteps::writePeriods(*this, out, viscosityArray(t), QStringLiteral("4. VISC."), t.viscosityPeriodFlags);
}

// Records 3a to 3d: the reference, the coupled species and the temperature equation.
void SeawatVSCPackage::writeCoupling(QTextStream& out) const
{
    const ZMt3dData& t = *transport;
    out << QStringLiteral("%1 -- 3a.VISCREF\r\n").arg(formatReal(t.V_VISCREF));
    QStringList coupled;
    // 0 stands for no temperature species, as species numbers start at 1.
    int temperatureSpecies = 0;
    const QList<int> activeSlotList = SeawatFileSteps::activeSlots(t);
    for (int i = 0; i < activeSlotList.size(); ++i) {
        const species& s = *t.speciesList.at(activeSlotList.at(i));
        if (s.viscosityOn)
            coupled << QStringLiteral("%1 %2 %3 --3c.MTMUSPEC(NSMUEOS) DMUDC(NSMUEOS) CMUREF(NSMUEOS)\r\n")
                           .arg(i + 1).arg(formatReal(s.dmudc), formatReal(s.cmuref));
        // This does not depend on viscosityOn: a species can drive the temperature equation
        // without having a term in 3c. The test for an empty id keeps an unset setting from
        // matching a species without an id.
        if (!t.V_MTMUTEMPSPEC_ID.isEmpty() && s.id == t.V_MTMUTEMPSPEC_ID)
            temperatureSpecies = i + 1;
    }
    const int coefficientCount = temperatureCoefficientCount(t.V_MUTEMPOPT);
    // A temperature species the model no longer has is no equation of temperature.
    const int mutempopt = temperatureSpecies > 0 ? t.V_MUTEMPOPT : 0;
    // MUTEMPOPT is written as 0 both for an option without coefficients and for a missing
    // temperature species. With one coupled species, option 2 and the second active species as
    // temperature, this record starts "1 2" and record 3d holds 2 and five coefficients.
    out << QStringLiteral("%1 %2  --3b.NSMUEOS MUTEMPOPT\r\n").arg(coupled.size()).arg(coefficientCount > 0 ? mutempopt : 0)
        << coupled.join(QString());
    // Record 3d is left out exactly when MUTEMPOPT was written as 0, which is when readCoupling
    // does not look for it.
    if (coefficientCount == 0 || mutempopt == 0)
        return;
    QStringList values = {QString::number(temperatureSpecies)};
    // The order has to match the targets in readCoupling, since the file tells the coefficients
    // apart by position alone.
    const double coefficients[] = {t.V_A1, t.V_A2, t.V_A3, t.V_A4, t.V_A5};
    for (int i = 0; i < coefficientCount; ++i)
        values << coefficient(coefficients[i]);
    out << values.join(QLatin1Char(' ')) << QStringLiteral("  --3d.MTMUTEMPSPEC AMUCOEFF(MUNCOEFF)\r\n");
}

bool SeawatVSCPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    ZMt3dData& t = *transport;
    // The engine reads the viscosity file list-directed, whatever the basic package's options.
    SeawatRecordReader records(in, SeawatRecordReader::Form::Free);
    logText(log, QStringLiteral("....Read 1. MT3DMUFLG\r\n"));
    const int mt3dmuflg = records.firstRecord({"MT3DMUFLG"}).at(0);
    // This refuses flags below -1, so -1 is the only negative value left for the branches below,
    // and a flag above 0 is sure to have a slot.
    SeawatFileSteps::requireStateFlag(t, records, mt3dmuflg, QStringLiteral("MT3DMUFLG"));
    logText(log, QStringLiteral("....Read 2. VISCMIN VISCMAX\r\n"));
    const QList<double> limits = records.reals({"VISCMIN", "VISCMAX"});
    t.V_VISCMIN = limits.at(0);
    t.V_VISCMAX = limits.at(1);
    for (species* s : t.speciesList)
        s->viscosityOn = false;
    // With option 0 no temperature equation is written, so V_A1 to V_A5 can keep their old values
    // here; they are replaced only when record 3d is read.
    t.V_MUTEMPOPT = 0;
    t.V_MTMUTEMPSPEC_ID.clear();
    t.prescribedDMUDC = t.prescribedCMUREF = 0.0;
    t.viscosityPeriodFlags.clear();
    if (mt3dmuflg == -1) {
        readCoupling(records, log);
        t.MT3DMUFLG = -1;
        return true;
    }
    logText(log, QStringLiteral("....Read 3. VISCREF DMUDC(1) CMUREF(1)\r\n"));
    const QList<double> reference = records.reals({"VISCREF", "DMUDC", "CMUREF"});
    t.V_VISCREF = reference.at(0);
    if (mt3dmuflg > 0) {
        // One species' term: the detailed form of the same equation, without temperature.
        species& s = *t.speciesList[SeawatFileSteps::slotOfSpeciesNumber(t, mt3dmuflg)];
        // MT3DMUFLG 1 puts the slope and reference on the first active slot. As V_MUTEMPOPT is 0
        // by now, the next write gives flag -1 with NSMUEOS 1 and MUTEMPOPT 0.
        s.dmudc = reference.at(1);
        s.cmuref = reference.at(2);
        s.viscosityOn = true;
        t.MT3DMUFLG = -1;
        return true;
    }
    t.MT3DMUFLG = 0;
    // These two are kept although no species is coupled, so that record 3 can be written back with
    // the values it had.
    t.prescribedDMUDC = reference.at(1);
    t.prescribedCMUREF = reference.at(2);
    return SeawatFileSteps::readPeriods(*this, records, in, unit, viscosityArray(t), t.viscosityPeriodFlags);
}

void SeawatVSCPackage::readCoupling(SeawatRecordReader& records, QTextStream* log)
{
    ZMt3dData& t = *transport;
    logText(log, QStringLiteral("....Read 3a.VISCREF\r\n"));
    t.V_VISCREF = records.reals({"VISCREF"}).at(0);
    logText(log, QStringLiteral("....Read 3b. NSMUEOS MUTEMPOPT\r\n"));
    const QList<int> counts = records.integers({"NSMUEOS", "MUTEMPOPT"});
    const int nsmueos = counts.at(0);
    // 0 or less means no temperature equation and 1 to 3 choose one; a larger number is refused
    // before any species record is read.
    const int mutempopt = counts.at(1);
    // The engine reads four coefficients for MUTEMPOPT 4 or more, and has no equation of them.
    if (mutempopt > 0 && temperatureCoefficientCount(mutempopt) == 0)
        records.refuse(QStringLiteral("MUTEMPOPT is %1: the engine's viscosity equations of temperature are 1, 2 and 3, "
                                      "and with another it leaves the viscosity undefined").arg(mutempopt));
    logText(log, QStringLiteral("....Read 3c.MTMUSPEC(NSMUEOS) DMUDC(NSMUEOS) CMUREF(NSMUEOS)\r\n"));
    SeawatFileSteps::coupleTerms(t, SeawatFileSteps::readTerms(t, records, nsmueos, {"MTMUSPEC", "DMUDC", "CMUREF"}),
                                 &species::viscosityOn, &species::dmudc, &species::cmuref);
    // Without an equation there is no record 3d, and reading on would run past the end of the
    // file's records.
    if (mutempopt <= 0)
        return;
    logText(log, QStringLiteral("....Read 3d. MTMUTEMPSPEC AMUCOEFF(MUNCOEFF)\r\n"));
    int number = 0;
    const QList<double> coefficients = records.integerAndReals(
        QStringLiteral("MTMUTEMPSPEC"), coefficientNames(temperatureCoefficientCount(mutempopt)), number);
    // The number is checked before the option and id are stored, so a refused one leaves the model
    // without a temperature equation, as readRecords had set it.
    const int slot = SeawatFileSteps::requireSpeciesSlot(t, records, number, QStringLiteral("MTMUTEMPSPEC"));
    t.V_MUTEMPOPT = mutempopt;
    t.V_MTMUTEMPSPEC_ID = t.speciesList.at(slot)->id;
    double* targets[] = {&t.V_A1, &t.V_A2, &t.V_A3, &t.V_A4, &t.V_A5};
    // Coefficients the equation does not use become 0: MUTEMPOPT 3 reads two, so V_A3, V_A4 and
    // V_A5 are cleared.
    for (int i = 0; i < 5; ++i)
        *targets[i] = coefficients.value(i, 0.0);
}
