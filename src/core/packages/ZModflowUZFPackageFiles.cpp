// The lines of the UZF1 input file and its template, and the import of UZF1 files; the period
// loops and the array helpers are the areal base's.
#include "packages/ZModflowUZFPackage.h"

#include "formats/ModflowInputReader.h"
#include "formats/ZModflowArrayRecords.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "packages/PackageFileSteps.h"
#include "packages/ZModflowOCPackage.h"

#include <QDateTime>
#include <QTextStream>

#include <algorithm>
#include <cmath>

// ---- Input file and template ----

QPair<int, int> ZModflowUZFPackage::budgetUnits() const
{
    // One unit of the pair is non-zero and the other is 0. Compact budget output moves the unit to
    // the second place, and saving the unsaturated-zone flows makes it negative. So compact with
    // saved flows gives (0, -308), while a model without output control gives (308, 0).
    const ZModflowPackageOutputs* oc = model ? model->outputControl() : nullptr;
    const bool compact = oc && oc->compactBudget();
    const int unit = oc && oc->saveUnsaturatedZoneFlows() ? -kBudgetUnit : kBudgetUnit;
    return compact ? qMakePair(0, unit) : qMakePair(unit, 0);
}

QString ZModflowUZFPackage::inputFileFirstLine() const
{
    // The line holds the time of writing, so two exports of the same data can differ here.
    return PackageFileSteps::inputFileHeader(m_qsDescription) + QStringLiteral(" on ") +
           QDateTime::currentDateTime().toString();
}

QString ZModflowUZFPackage::optionLine() const
{
    QString options;
    // The two water content words are written only together with IUZFOPT, as their arrays are; a
    // switch left on without it has no effect on the file.
    if (SPECIFYTHTR && IUZFOPT)
        options += QStringLiteral("SPECIFYTHTR ");
    if (SPECIFYTHTI && IUZFOPT)
        options += QStringLiteral("SPECIFYTHTI ");
    if (NOSURFLEAK)
        options += QStringLiteral("NOSURFLEAK ");
    // The words stand on a line of their own before item 1; with none set the file goes straight
    // to item 1.
    if (!options.isEmpty())
        options += QStringLiteral("\r\n");
    const QPair<int, int> units = budgetUnits();
    // NUZTOP is kept from 0 and written from 1. The default settings without output control give
    // "1 0 0 1 308 0 0 0.5"; with IUZFOPT on they give "1 1 0 1 308 0 15 10 0 0.5".
    QStringList item1{QString::number(NUZTOP + 1), QString::number(IUZFOPT ? 1 : 0), QString::number(IRUNFLG ? 1 : 0),
                      QString::number(IETFLG ? 1 : 0), QString::number(units.first), QString::number(units.second)};
    if (IUZFOPT)
        item1 << QString::number(NTRAIL2) << QString::number(NSETS2);
    // No gage records are written: NUZGAG 0.
    item1 << QStringLiteral("0") << QString::number(SURFDEP, 'G', 12);
    return options + item1.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
}

bool ZModflowUZFPackage::thetaInitialWritten() const
{
    // A model without periods counts as not starting steady, so THTI is then written whenever
    // IUZFOPT is on. importStaticArrays makes the same test on its own, and the two must agree or
    // an exported file is read back out of step.
    const bool steadyStart =
        model && model->discretization && !model->discretization->periods.isEmpty() &&
        model->discretization->periods.constFirst().isSteady;
    return IUZFOPT && (!steadyStart || SPECIFYTHTI);
}

// The records carry no marker the importer searches for, so their order and conditions must match
// importStaticArrays. A record added or moved here has to be added or moved there too.
void ZModflowUZFPackage::writeStaticRecords(QTextStream& out, int ncol, int nrow, bool print)
{
    const auto record = [&](int array, const char* label) {
        writeRealArray(out, array, -1, ncol, nrow, print, false, QString::fromLatin1(label));
    };
    record(BoundaryVariable, "-- [2. Data IUZFBND(NCOL,NROW)]");
    if (IRUNFLG)
        record(RunoffVariable, "-- [3. Data IRUNBND(NCOL,NROW)]");
    // What follows describes the unsaturated zone and has no place in the file when IUZFOPT is
    // off.
    if (!IUZFOPT)
        return;
    record(VksVariable, "-- [4. Data VKS(NCOL,NROW)]");
    record(EpsVariable, "-- [5. Data EPS(NCOL,NROW)]");
    record(ThtsVariable, "-- [6a. Data THTS(NCOL,NROW)]");
    if (SPECIFYTHTR)
        record(ThtrVariable, "-- [6b. Data THTR(NCOL,NROW)]");
    if (thetaInitialWritten())
        record(ThtiVariable, "-- [7. Data THTI(NCOL,NROW)]");
}

void ZModflowUZFPackage::writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate)
{
    const int number = period + 1;
    // Decided once for the whole period: either each array of the period is written after a flag
    // of 1, or each has only a flag of -1, which importPeriodArray takes as reuse of an earlier
    // period. Period index 2 without data gives "-1 -- 9. NUZF1. Stress Period 3".
    const bool own = periodHasData(period);
    const auto item = [&](int array, const char* flagLine, const char* label) {
        out << (own ? "1 " : "-1 ") << QString::fromLatin1(flagLine).arg(number) << "\r\n";
        // Only FINF can carry the template's markers; the other arrays are written as plain values
        // in the template too.
        if (own)
            writeRealArray(out, array, period, ncol, nrow, print, asTemplate && array == InfiltrationVariable,
                           QString::fromLatin1(label).arg(number));
    };
    item(InfiltrationVariable, "-- 9. NUZF1. Stress Period %1", "-- 10. [FINF(NCOL,NROW)]. Stress Period %1");
    // Without evapotranspiration the period ends after FINF; importPeriod stops at the same place.
    if (!IETFLG)
        return;
    item(PetVariable, "-- 11. NUZF2. Stress Period %1", "-- 12. [PET(NCOL,NROW)]. Stress Period %1");
    item(ExtinctionDepthVariable, "-- 13. NUZF3. Stress Period %1", "-- 14. [EXTDP(NCOL,NROW)]. Stress Period %1");
    if (IUZFOPT)
        item(ExtinctionWaterContentVariable, "-- 15. NUZF4. Stress Period %1",
             "-- 16. [EXTWC(NCOL,NROW)]. Stress Period %1");
}

// ---- Import ----

bool ZModflowUZFPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, false);
}

void ZModflowUZFPackage::readOptions(ImportFile& file, QString line)
{
    // Words whose settings are not kept, such as ETSQUARE, are listed too: a line holding only
    // those would otherwise be taken for item 1.
    static const QStringList kOptionWords = {
        QStringLiteral("SPECIFYTHTR"), QStringLiteral("SPECIFYTHTI"), QStringLiteral("NOSURFLEAK"),
        QStringLiteral("SPECIFYSURFK"), QStringLiteral("REJECTSURFK"), QStringLiteral("SEEPSURFK"),
        QStringLiteral("ETSQUARE"), QStringLiteral("NETFLUX")};
    const QString upper = line.toUpper();
    bool optionsLine = false;
    for (const QString& word : kOptionWords)
        optionsLine = optionsLine || upper.contains(word);
    // Assigned from the line rather than only switched on, so a word missing from the file clears
    // a setting the package held before the import.
    SPECIFYTHTR = upper.contains(QLatin1String("SPECIFYTHTR"));
    SPECIFYTHTI = upper.contains(QLatin1String("SPECIFYTHTI"));
    NOSURFLEAK = upper.contains(QLatin1String("NOSURFLEAK"));
    const bool surfaceConductivity = upper.contains(QLatin1String("SPECIFYSURFK"));
    // When the first line held option words, item 1 is the next line; otherwise the line already
    // read is item 1.
    const QString item1 = optionsLine ? requireLine(file.in, optionNames()).toUpper() : upper;
    // The engine's number is passed on because the IUZFOPT switch cannot tell 1 from 2 or -1 from
    // 0, and these differ in whether VKS is in the file.
    const int engineOption = readItem1(file, item1);
    importStaticArrays(file, engineOption, surfaceConductivity);
}

int ZModflowUZFPackage::readItem1(ImportFile& file, const QString& line)
{
    QTextStream& in = file.in;
    const QStringList t = fields(line);
    // A field the line does not reach reads as 0, as the engine reads it.
    const auto integer = [&](int i, const char* name, auto& target) {
        target = i < t.size() ? ModflowInputReader::integerAt(in, t.at(i), QString::fromLatin1(name)) : 0;
    };
    int nuztop = 0;
    integer(0, "NUZTOP", nuztop);
    if (nuztop < 1 || nuztop > 4)
        ModflowInputReader::refuseAt(in, QStringLiteral("NUZTOP is %1; the engine takes 1, 2, 3 or 4").arg(nuztop));
    // The file's 1 to 4 becomes 0 to 3, the reverse of the step in optionLine.
    NUZTOP = nuztop - 1;
    int option = 0;
    integer(1, "IUZFOPT", option);
    // The engine leaves the package out for these, and runs without it.
    if (option > 2)
        ModflowInputReader::refuseAt(
            in, QStringLiteral("IUZFOPT is %1; the engine takes at most 2 and otherwise leaves the package out").arg(option));
    if (std::abs(option) == 2 && model->GetInputFileByType(QStringLiteral("bcf6")))
        ModflowInputReader::refuseAt(
            in, QStringLiteral("IUZFOPT is %1; with the BCF package the engine takes only 1 and otherwise leaves the "
                               "package out")
                    .arg(option));
    int flag = 0;
    integer(2, "IRUNFLG", flag);
    IRUNFLG = flag != 0;
    integer(3, "IETFLG", flag);
    IETFLG = flag != 0;
    // Negative options turn the switch off, although for -1 the file still holds a VKS array.
    IUZFOPT = option >= 1;
    // NTRAIL2 and NSETS2 are present only with IUZFOPT and push the rest along by two fields. In
    // "1 1 0 1 308 0 15 10 0 0.5" NUZGAG is at index 8 and SURFDEP at 9; without the two counts
    // they are at 6 and 7.
    const int gageField = IUZFOPT ? 8 : 6;
    if (IUZFOPT) {
        integer(6, "NTRAIL2", NTRAIL2);
        integer(7, "NSETS2", NSETS2);
        if (NTRAIL2 == 0)
            ModflowInputReader::refuseAt(in, QStringLiteral("NTRAIL2 is 0; the engine then leaves the package out"));
        // The engine takes a negative count of trailing waves as positive.
        NTRAIL2 = std::abs(NTRAIL2);
    }
    int gages = 0;
    integer(gageField, "NUZGAG", gages);
    // A line that ends before this field gives 0, not the member's default of 0.5.
    SURFDEP = gageField + 1 < t.size() ? ModflowInputReader::realAt(in, t.at(gageField + 1), QStringLiteral("SURFDEP")) : 0.0;
    // An eleventh field is NOSURFLEAK's older place; words after the data leave it.
    int leak = 0;
    // An integer in this field overrides the option word: 1 turns the setting on and another
    // number turns it off. Text that is no integer leaves what readOptions found.
    if (IUZFOPT && t.size() > 10 && ModflowInputReader::toInteger(t.at(10), leak))
        NOSURFLEAK = leak == 1;
    logLine(file.log, QStringLiteral("NUZTOP IUZFOPT IRUNFLG IETFLG = %1 %2 %3 %4")
                          .arg(nuztop)
                          .arg(option)
                          .arg(IRUNFLG ? 1 : 0)
                          .arg(IETFLG ? 1 : 0));
    // Kept in a member because the gage lines come only after the static arrays. A negative count
    // is taken as none.
    gageLinesToSkip = std::max(0, gages);
    return option;
}

void ZModflowUZFPackage::importStaticArrays(ImportFile& file, int engineOption, bool surfaceConductivity)
{
    importRealArray(file, -1, BoundaryVariable, QStringLiteral("IUZFBND"), QStringLiteral("......Read 2. Data IUZFBND"));
    if (IRUNFLG)
        importRealArray(file, -1, RunoffVariable, QStringLiteral("IRUNBND"), QStringLiteral("......Read 3. Data IRUNBND"));
    // With option 2 or -2 the file has no VKS array, so reading one would take the values of the
    // next record.
    if (engineOption == 1 || engineOption == -1)
        importRealArray(file, -1, VksVariable, QStringLiteral("VKS"), QStringLiteral("......Read 4. Data VKS"));
    if (surfaceConductivity) {
        logLine(file.log, QStringLiteral("......Read optional 4b. Data SURFK"));
        logLine(file.log, QStringLiteral("      Note that SURFK is not supported and will be ignored."));
        // The values are dropped, but the array must still be read so that the next one starts at
        // its own record.
        ZModflowUtility::requireRealArray(*model, file.unit, file.in, cellCount(), QStringLiteral("SURFK"));
    }
    if (engineOption >= 1) {
        importRealArray(file, -1, EpsVariable, QStringLiteral("EPS"), QStringLiteral("......Read 5. Data EPS"));
        importRealArray(file, -1, ThtsVariable, QStringLiteral("THTS"), QStringLiteral("......Read 6a. Data THTS"));
        if (SPECIFYTHTR)
            importRealArray(file, -1, ThtrVariable, QStringLiteral("THTR"), QStringLiteral("......Read 6b. Data THTR"));
        // The same rule as in thetaInitialWritten; its IUZFOPT condition is already met here, as
        // the option is at least 1.
        const bool steadyStart = model->discretization && !model->discretization->periods.isEmpty() &&
                                 model->discretization->periods.constFirst().isSteady;
        if (SPECIFYTHTI || !steadyStart)
            importRealArray(file, -1, ThtiVariable, QStringLiteral("THTI"), QStringLiteral("......Read 7. Data THTI"));
    }
    if (gageLinesToSkip > 0) {
        logLine(file.log, QStringLiteral("......Skip 8. Data [IUZROW] [IUZCOL] IFTUNIT [IUZOPT]"));
        // Each gage takes one line, which is required and then dropped, so that the first period's
        // flag line comes next.
        for (int g = 0; g < gageLinesToSkip; ++g)
            requireLine(file.in, QStringLiteral("gage line %1 of %2 (item 8)").arg(g + 1).arg(gageLinesToSkip));
    }
    gageLinesToSkip = 0;
}

void ZModflowUZFPackage::importPeriodArray(ImportFile& file, int period, int array, const QString& item,
                                           const QString& label)
{
    const int number = period + 1;
    const QString line = requireLine(file.in, QStringLiteral("%1 of stress period %2").arg(item).arg(number));
    const QStringList values = fields(line.simplified());
    // A negative flag means reuse. Zero, a positive number or a line without fields means that the
    // array follows.
    const bool reused = !values.isEmpty() && ModflowInputReader::integerAt(file.in, values.constFirst(), item) < 0;
    if (reused) {
        // The reuse is called first so that it still runs after an earlier step failed; with the
        // operands swapped, a false file.stored would skip it. One failure keeps the result false.
        file.stored = reuseEarlier(file, period, array, label) && file.stored;
        return;
    }
    // The array's item number is one above that of its flag line: "11. NUZF2" gives 11, so PET is
    // logged as item 12.
    const QString readLine = QStringLiteral("......Read %1. Data %2 for Period %3")
                                 .arg(item.section(QLatin1Char('.'), 0, 0).toInt() + 1)
                                 .arg(label)
                                 .arg(number);
    importRealArray(file, period, array, label, readLine);
}

// Order and conditions mirror writePeriod. IETFLG and IUZFOPT must already be set from item 1,
// since they decide which flag lines the period has.
void ZModflowUZFPackage::importPeriod(ImportFile& file, int period)
{
    importPeriodArray(file, period, InfiltrationVariable, QStringLiteral("9. NUZF1"), QStringLiteral("FINF"));
    if (IETFLG) {
        importPeriodArray(file, period, PetVariable, QStringLiteral("11. NUZF2"), QStringLiteral("PET"));
        importPeriodArray(file, period, ExtinctionDepthVariable, QStringLiteral("13. NUZF3"), QStringLiteral("EXTDP"));
        if (IUZFOPT)
            importPeriodArray(file, period, ExtinctionWaterContentVariable, QStringLiteral("15. NUZF4"),
                              QStringLiteral("EXTWC"));
    }
    // Done for every imported period, also one whose arrays were all reused from earlier.
    SetPeriodStatus(period, 1, 1);
}
