// The lines of the UZF1 input file and its template, and the import of UZF1 files; the period
// loops and the array helpers are the areal base's.
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ImportHeldLayers.h"
#include "core/model/ModelDataStore.h"
#include "core/model/DefaultPropertyValues.h"
#include "core/model/PackageModelServices.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/oc/ZModflowOCPackage.h"

#include <QDateTime>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

// ---- Input file and template ----

bool ZModflowUZFPackage::compactBudgetApart() const
{
    // An IUZFCB2 of the budget file's own unit (as the dialog shows a written one) is that file.
    return fileIUZFCB1 != 0 && fileIUZFCB2 != 0 && std::abs(fileIUZFCB1) != std::abs(fileIUZFCB2)
           && std::abs(fileIUZFCB2) != kBudgetUnit;
}

// The engine writes IUZFCB1's records as full arrays and IUZFCB2's in the compact form, and
// more of them when either is negative: an imported file keeps its choice.
QPair<int, int> ZModflowUZFPackage::budgetUnits() const
{
    if (fileIUZFCB1 != 0 || fileIUZFCB2 != 0) {
        const auto onBudgetFile = [](int unit) { return unit == 0 ? 0 : unit < 0 ? -kBudgetUnit : kBudgetUnit; };
        const int apart = fileIUZFCB2 < 0 ? -writtenUnit(-fileIUZFCB2) : writtenUnit(fileIUZFCB2);
        return qMakePair(onBudgetFile(fileIUZFCB1), compactBudgetApart() ? apart : onBudgetFile(fileIUZFCB2));
    }
    const ZModflowPackageOutputs* oc = outputControl();
    const bool compact = oc && oc->compactBudget();
    const int unit = oc && oc->saveUnsaturatedZoneFlows() ? -kBudgetUnit : kBudgetUnit;
    return compact ? qMakePair(0, unit) : qMakePair(unit, 0);
}

QString ZModflowUZFPackage::inputFileFirstLine() const
{
    return PackageFileSteps::inputFileHeader(m_qsDescription) + QStringLiteral(" on ") +
           QDateTime::currentDateTime().toString();
}

int ZModflowUZFPackage::writtenIUZFOPT() const
{
    if (IUZFOPT)
        return fileIUZFOPT == 2 ? 2 : 1;
    return fileIUZFOPT == -1 ? -1 : 0;
}

bool ZModflowUZFPackage::optionsBlockWritten() const
{
    return SPECIFYSURFK || REJECTSURFK || SEEPSURFK || ETSQUARE || NETFLUX || SAVEFINF;
}

// The older line (each keyword and a blank) where its three keywords say all; else an OPTIONS
// block, the one form in which the engines read the others.
QString ZModflowUZFPackage::optionsText() const
{
    // SPECIFYTHTR and SPECIFYTHTI only where unsaturated flow reads their arrays.
    const bool unsaturated = writtenIUZFOPT() > 0;
    const bool block = optionsBlockWritten();
    QStringList words;
    for (int i = 0; i < (block ? int(std::size(kOptionSwitches)) : kOlderLineSwitches); ++i)
        if (this->*kOptionSwitches[i].second && (unsaturated || i >= 2))
            words << QLatin1String(kOptionSwitches[i].first);
    if (!block)
        return words.isEmpty() ? QString() : words.join(QLatin1Char(' ')) + QStringLiteral(" \r\n");
    if (ETSQUARE)
        words << QStringLiteral("ETSQUARE %1").arg(QString::number(SMOOTHFACT, 'G', 12));
    if (NETFLUX)
        words << QStringLiteral("NETFLUX %1 %2").arg(writtenUnit(UNITRECH)).arg(writtenUnit(UNITDIS));
    return QStringLiteral("OPTIONS\r\n") + words.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nEND\r\n");
}

QString ZModflowUZFPackage::optionLine() const
{
    const QPair<int, int> units = budgetUnits();
    const int option = writtenIUZFOPT();
    QStringList item1{QString::number(NUZTOP + 1), QString::number(option), QString::number(IRUNFLG ? 1 : 0),
                      QString::number(IETFLG ? 1 : 0), QString::number(units.first), QString::number(units.second)};
    if (option > 0)
        item1 << QString::number(NTRAIL2) << QString::number(NSETS2);
    item1 << QString::number(gages.size()) << QString::number(SURFDEP, 'G', 12);
    return optionsText() + item1.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
}

QString ZModflowUZFPackage::surfaceConductivityKey()
{
    return QStringLiteral("MDT_UZF_SURFK");
}

PackageOutputUnits ZModflowUZFPackage::outputUnits() const
{
    QList<int> units;
    for (const Gage& gage : gages)
        units << gage.IFTUNIT;
    if (NETFLUX)
        units << UNITRECH << UNITDIS;
    if (compactBudgetApart())
        units << std::abs(fileIUZFCB2);
    return PackageOutputUnits(kFirstMovedOutputUnit, units);
}

int ZModflowUZFPackage::writtenUnit(int unit) const
{
    return outputUnits().written(unit);
}

// The gages' files in their order, then NETFLUX's two binary files (the engine writes them only
// when both units are given) and a compact budget file apart.
QList<NameFileOutput> ZModflowUZFPackage::outputFiles() const
{
    const_cast<ZModflowUZFPackage*>(this)->ReadSettings();
    const PackageOutputUnits units = outputUnits();
    QList<NameFileOutput> files;
    const auto add = [&](const QString& type, int unit, const QString& name) {
        const int written = units.written(unit);
        for (const NameFileOutput& file : qAsConst(files))
            if (file.unit == written)
                return;
        files.append({type, written, name.arg(written)});
    };
    for (const Gage& gage : gages)
        if (gage.IFTUNIT > 0)
            add(QStringLiteral("DATA"), gage.IFTUNIT, QStringLiteral("modflow.uzfgage.%1"));
    if (NETFLUX && UNITRECH > 0 && UNITDIS > 0) {
        add(QStringLiteral("DATA(BINARY)"), UNITRECH, QStringLiteral("modflow.uzfnetrech.%1"));
        add(QStringLiteral("DATA(BINARY)"), UNITDIS, QStringLiteral("modflow.uzfnetdis.%1"));
    }
    if (compactBudgetApart())
        add(QStringLiteral("DATA(BINARY)"), std::abs(fileIUZFCB2), QStringLiteral("modflow.uzfbudget.%1"));
    return files;
}

bool ZModflowUZFPackage::readsInitialWaterContent(bool unsaturatedFlow, bool specified) const
{
    const bool steadyStart =
        grid().discretization && !grid().discretization->periods.isEmpty() &&
        grid().discretization->periods.constFirst().isSteady;
    return unsaturatedFlow && (!steadyStart || specified);
}

bool ZModflowUZFPackage::thetaInitialWritten() const
{
    return readsInitialWaterContent(writtenIUZFOPT() > 0, SPECIFYTHTI);
}

QList<double> ZModflowUZFPackage::writtenInitialWaterContent(int ncol, int nrow) const
{
    const int count = ncol * nrow;
    const auto stored = [&](const QString& key, int layer) {
        QList<double> values;
        if (!ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), key, layer, -1, -1, values)
            || values.size() != count)
            values.clear();
        return values;
    };
    const auto array = [&](int variable) {
        QList<double> values = stored(arealArrays().at(variable).key, -1);
        if (values.isEmpty())
            ZModflowUtility::fillDoubleList(values, count, arealArrays().at(variable).defaultValue);
        return values;
    };
    QList<double> thti = array(ThtiVariable);
    const QList<double> boundary = array(BoundaryVariable);
    const QList<double> residual = SPECIFYTHTR ? array(ThtrVariable) : QList<double>();
    const QList<double> thts = array(ThtsVariable);
    const int nlay = grid().GetNumberOfLayers();
    QVector<QList<double>> ibound(nlay), sy(nlay);
    // The specific yield of the column's uppermost cell not of IBOUND 0 where it is active; none
    // (NaN) under a cell of fixed head.
    const auto uppermostSpecificYield = [&](int cell) {
        for (int layer = 0; layer < nlay; ++layer) {
            if (ibound[layer].isEmpty())
                ibound[layer] = stored(QStringLiteral("MDT_IBOUND"), layer);
            const double code = ibound[layer].value(cell, 1.0);
            if (code == 0.0)
                continue;
            if (code < 0.0)
                break;
            if (sy[layer].isEmpty())
                sy[layer] = stored(QStringLiteral("MDT_Sy"), layer);
            return sy[layer].value(cell, modelServices().defaultPropertyValues().Sy);
        }
        return std::nan("");
    };
    bool changed = false;
    for (int cell = 0; cell < count; ++cell) {
        if (thti.at(cell) > 0.0 || boundary.at(cell) == 0.0)
            continue;
        const double start = SPECIFYTHTR ? residual.at(cell) : thts.at(cell) - uppermostSpecificYield(cell);
        if (start > 0.0) {
            thti[cell] = start;
            changed = true;
        }
    }
    return changed ? thti : QList<double>();
}

void ZModflowUZFPackage::writeStaticRecords(QTextStream& out, int ncol, int nrow, bool print)
{
    const auto record = [&](int array, const char* label) {
        writeRealArray(out, array, -1, ncol, nrow, print, false, QString::fromLatin1(label));
    };
    const int option = writtenIUZFOPT();
    record(BoundaryVariable, "-- [2. Data IUZFBND(NCOL,NROW)]");
    if (IRUNFLG)
        record(RunoffVariable, "-- [3. Data IRUNBND(NCOL,NROW)]");
    if (std::abs(option) == 1)
        record(VksVariable, "-- [4. Data VKS(NCOL,NROW)]");
    if (SPECIFYSURFK)
        ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, surfaceConductivityKey(), -1, -1, -1, ncol, nrow, 0.0, print,
                                              QStringLiteral("-- [4b. Data SURFK(NCOL,NROW)]"));
    if (option > 0) {
        record(EpsVariable, "-- [5. Data EPS(NCOL,NROW)]");
        record(ThtsVariable, "-- [6a. Data THTS(NCOL,NROW)]");
        if (SPECIFYTHTR)
            record(ThtrVariable, "-- [6b. Data THTR(NCOL,NROW)]");
        if (thetaInitialWritten()) {
            const QList<double> initial = writtenInitialWaterContent(ncol, nrow);
            if (initial.isEmpty())
                record(ThtiVariable, "-- [7. Data THTI(NCOL,NROW)]");
            else
                ZModflowUtility::writeRealArray(engineFiles(), out, ncol, nrow, initial, print,
                                                QStringLiteral("-- [7. Data THTI(NCOL,NROW)]"));
        }
    }
    const PackageOutputUnits units = outputUnits();
    for (const Gage& gage : gages) {
        const int unit = units.written(gage.IFTUNIT);
        if (gage.IUZROW == 0 && gage.IUZCOL == 0 && gage.IUZOPT == 4 && unit > 0)
            out << QStringLiteral("-%1 -- 8. -IFTUNIT: the unsaturated zone's budget\r\n").arg(unit);
        else
            out << QStringLiteral("%1 %2 %3 %4 -- 8. IUZROW IUZCOL IFTUNIT IUZOPT\r\n")
                       .arg(gage.IUZROW)
                       .arg(gage.IUZCOL)
                       .arg(unit)
                       .arg(gage.IUZOPT);
    }
}

void ZModflowUZFPackage::writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate)
{
    const int number = period + 1;
    const bool own = periodHasData(period);
    const auto item = [&](int array, const char* flagLine, const char* label) {
        out << (own ? "1 " : "-1 ") << QString::fromLatin1(flagLine).arg(number) << "\r\n";
        if (own)
            writeRealArray(out, array, period, ncol, nrow, print, asTemplate && array == InfiltrationVariable,
                           QString::fromLatin1(label).arg(number));
    };
    item(InfiltrationVariable, "-- 9. NUZF1. Stress Period %1", "-- 10. [FINF(NCOL,NROW)]. Stress Period %1");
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

namespace {

// The next line whose first character is not "#", as the engine reads the lines around the
// options.
QString nextUncommentedLine(QTextStream& in, const QString& expected)
{
    QString line;
    do {
        if (!ModflowInputReader::nextLine(in, line))
            ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1").arg(expected));
    } while (line.startsWith(QLatin1Char('#')));
    return line;
}

[[noreturn]] void refuseOption(QTextStream& in, const QString& word)
{
    ModflowInputReader::refuseAt(in, QStringLiteral("Invalid UZF Option: %1 (the engine stops on it)").arg(word));
}

}  // namespace

// The engine tells the options by the first word of the first line that is not a comment:
// OPTIONS opens a block of one option a line up to END; SPECIFYTHTR, SPECIFYTHTI or NOSURFLEAK
// open the older line of those three; a number is item 1 itself.
void ZModflowUZFPackage::readOptions(ImportFile& file, QString line)
{
    for (const auto& option : kOptionSwitches)
        this->*option.second = false;
    ETSQUARE = NETFLUX = false;
    SMOOTHFACT = 0.0;
    UNITRECH = UNITDIS = 0;
    gages.clear();
    const QStringList words = fields(line.toUpper());
    const QString first = words.value(0);
    QString item1 = line;
    if (first == QLatin1String("OPTIONS"))
        item1 = readOptionsBlock(file);
    else if (first == QLatin1String("SPECIFYTHTR") || first == QLatin1String("SPECIFYTHTI") ||
             first == QLatin1String("NOSURFLEAK"))
        item1 = readOptionsLine(file, words);
    const int engineOption = readItem1(file, item1.toUpper());
    importStaticArrays(file, engineOption);
}

// The switches an option word turns on, in the order the files are written: the older line
// takes the first three.
const std::pair<const char*, bool ZModflowUZFPackage::*> ZModflowUZFPackage::kOptionSwitches[] = {
    {"SPECIFYTHTR", &ZModflowUZFPackage::SPECIFYTHTR},   {"SPECIFYTHTI", &ZModflowUZFPackage::SPECIFYTHTI},
    {"NOSURFLEAK", &ZModflowUZFPackage::NOSURFLEAK},     {"SPECIFYSURFK", &ZModflowUZFPackage::SPECIFYSURFK},
    {"REJECTSURFK", &ZModflowUZFPackage::REJECTSURFK},   {"SEEPSURFK", &ZModflowUZFPackage::SEEPSURFK},
    {"SAVEFINF", &ZModflowUZFPackage::SAVEFINF},
};

bool* ZModflowUZFPackage::optionSwitch(const QString& word, bool olderLine)
{
    const int count = olderLine ? kOlderLineSwitches : int(std::size(kOptionSwitches));
    for (int i = 0; i < count; ++i)
        if (word == QLatin1String(kOptionSwitches[i].first))
            return &(this->*kOptionSwitches[i].second);
    return nullptr;
}

QString ZModflowUZFPackage::readOptionsBlock(ImportFile& file)
{
    QTextStream& in = file.in;
    for (;;) {
        const QStringList t = fields(nextUncommentedLine(in, QStringLiteral("END of the UZF options")).toUpper());
        const QString word = t.value(0);
        if (word == QLatin1String("END"))
            break;
        if (bool* on = optionSwitch(word, false)) {
            *on = true;
        } else if (word == QLatin1String("ETSQUARE")) {
            ETSQUARE = true;
            SMOOTHFACT = ModflowInputReader::realAt(in, t.value(1), QStringLiteral("the ETSQUARE smoothing factor"));
        } else if (word == QLatin1String("NETFLUX")) {
            NETFLUX = true;
            UNITRECH = ModflowInputReader::fortranIntegerAt(in, t.value(1), QStringLiteral("NETFLUX's UNITRECH"));
            UNITDIS = ModflowInputReader::fortranIntegerAt(in, t.value(2), QStringLiteral("NETFLUX's UNITDIS"));
        } else if (word == QLatin1String("CAPILLARYUZET")) {
            ModflowInputReader::refuseAt(in, QStringLiteral("the option CAPILLARYUZET (the air-entry and root pressures "
                                                            "of each stress period) is not read by the program"));
        } else {
            refuseOption(in, word);
        }
    }
    return nextUncommentedLine(in, optionNames());
}

QString ZModflowUZFPackage::readOptionsLine(ImportFile& file, const QStringList& words)
{
    for (const QString& word : words) {
        if (word.startsWith(QLatin1Char('#')))
            break;
        bool* on = optionSwitch(word, true);
        if (!on)
            refuseOption(file.in, word);
        *on = true;
    }
    return nextUncommentedLine(file.in, optionNames());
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
    NUZTOP = nuztop - 1;
    int option = 0;
    integer(1, "IUZFOPT", option);
    // The engine leaves the package out for these, and runs without it.
    if (option > 2)
        ModflowInputReader::refuseAt(
            in, QStringLiteral("IUZFOPT is %1; the engine takes at most 2 and otherwise leaves the package out").arg(option));
    if (std::abs(option) == 2 && engineFiles().GetInputFileByType(QStringLiteral("bcf6")))
        ModflowInputReader::refuseAt(
            in, QStringLiteral("IUZFOPT is %1; with the BCF package the engine takes only 1 and otherwise leaves the "
                               "package out")
                    .arg(option));
    int flag = 0;
    integer(2, "IRUNFLG", flag);
    IRUNFLG = flag != 0;
    integer(3, "IETFLG", flag);
    IETFLG = flag != 0;
    IUZFOPT = option >= 1;
    fileIUZFOPT = option == -1 || option == 2 ? option : 0;
    integer(4, "IUZFCB1", fileIUZFCB1);
    integer(5, "IUZFCB2", fileIUZFCB2);
    WrittenUnitCheck::checkBudgetUnit(in, *this, fileIUZFCB1, QStringLiteral("IUZFCB1"), &file.log);
    WrittenUnitCheck::checkBudgetUnit(in, *this, fileIUZFCB2, QStringLiteral("IUZFCB2"), &file.log);
    const int gageField = IUZFOPT ? 8 : 6;
    if (IUZFOPT) {
        integer(6, "NTRAIL2", NTRAIL2);
        integer(7, "NSETS2", NSETS2);
        if (NTRAIL2 == 0)
            ModflowInputReader::refuseAt(in, QStringLiteral("NTRAIL2 is 0; the engine then leaves the package out"));
        // The engine spreads a falling infiltration's moisture over NTRAIL2 (NTRAIL2 + 1) / 2 - 1
        // steps of its trailing waves: one wave, however signed, divides by zero.
        if (std::abs(NTRAIL2) == 1)
            ModflowInputReader::refuseAt(
                in, QStringLiteral("NTRAIL2 is %1; the engine takes it as one trailing wave, with which it divides by "
                                   "zero where the infiltration falls and stops (\"TOO MANY WAVES\")")
                        .arg(NTRAIL2));
        // The engine takes a negative count of trailing waves as positive, and says so; so does the log.
        if (NTRAIL2 < 0) {
            file.log << ModflowInputReader::warningLine(
                QStringLiteral("%1: NTRAIL2 is %2; kept as %3, as the engine takes a negative count of trailing waves")
                    .arg(ModflowInputReader::locationAt(in))
                    .arg(NTRAIL2)
                    .arg(-qint64(NTRAIL2)));
            NTRAIL2 = std::abs(NTRAIL2);
        }
        // The engine keeps NTRAIL2 (NSETS2 + 1) waves, with at least 20 sets, in the arrays of every
        // active cell. The cells multiply them as they multiply every array of the grid: the room
        // of one cell is the count's.
        const qint64 waves = qint64(NTRAIL2) * (qint64(std::max(NSETS2, 20)) + 1);
        const QString room = ModflowInputReader::roomProblem(
            QStringLiteral("NTRAIL2 x (NSETS2 + 1)"), waves, QStringLiteral("waves of an active cell"), 40,
            QStringLiteral("UZDPST's, UZTHST's, UZSPST's and UZFLST's values of 8 bytes and LTRLST's and ITRLST's of 4"));
        if (!room.isEmpty())
            ModflowInputReader::refuseAt(in, room);
    }
    integer(gageField, "NUZGAG", gageCount);
    const QString gageRoom = ModflowInputReader::roomProblem(QStringLiteral("NUZGAG"), gageCount, QStringLiteral("gages"),
                                                             16, QStringLiteral("IUZLIST's 4 whole numbers"));
    if (!gageRoom.isEmpty())
        ModflowInputReader::refuseAt(in, gageRoom);
    // Fields after SURFDEP are not read (the engines read NOSURFLEAK as an option only).
    SURFDEP = gageField + 1 < t.size() ? ModflowInputReader::realAt(in, t.at(gageField + 1), QStringLiteral("SURFDEP")) : 0.0;
    logLine(file.log, QStringLiteral("NUZTOP IUZFOPT IRUNFLG IETFLG = %1 %2 %3 %4")
                          .arg(nuztop)
                          .arg(option)
                          .arg(IRUNFLG ? 1 : 0)
                          .arg(IETFLG ? 1 : 0));
    return option;
}

void ZModflowUZFPackage::importStaticArrays(ImportFile& file, int engineOption)
{
    StaticArrays read;
    read.boundary = importLayerArray(file, -1, BoundaryVariable, QStringLiteral("IUZFBND"),
                                     QStringLiteral("......Read 2. Data IUZFBND"));
    if (IRUNFLG)
        importLayerArray(file, -1, RunoffVariable, QStringLiteral("IRUNBND"), QStringLiteral("......Read 3. Data IRUNBND"));
    if (engineOption == 1 || engineOption == -1)
        read.vks = importRealArray(file, -1, VksVariable, QStringLiteral("VKS"), QStringLiteral("......Read 4. Data VKS"));
    if (SPECIFYSURFK)
        importRealRow(file, surfaceConductivityKey(), -1, QStringLiteral("SURFK"),
                      QStringLiteral("......Read optional 4b. Data SURFK"));
    if (engineOption >= 1) {
        read.eps = importRealArray(file, -1, EpsVariable, QStringLiteral("EPS"), QStringLiteral("......Read 5. Data EPS"));
        read.thts = importRealArray(file, -1, ThtsVariable, QStringLiteral("THTS"), QStringLiteral("......Read 6a. Data THTS"));
        if (SPECIFYTHTR)
            importRealArray(file, -1, ThtrVariable, QStringLiteral("THTR"), QStringLiteral("......Read 6b. Data THTR"));
        const bool steadyStart = grid().discretization && !grid().discretization->periods.isEmpty() &&
                                 grid().discretization->periods.constFirst().isSteady;
        if (SPECIFYTHTI || !steadyStart)
            read.thti = importRealArray(file, -1, ThtiVariable, QStringLiteral("THTI"), QStringLiteral("......Read 7. Data THTI"));
        read.thtiChecked = !steadyStart;
    }
    const UppermostLayers layers(*this, engineBoundary(read, engineOption));
    if (engineOption >= 1 && !SPECIFYTHTR && grid().discretization && grid().discretization->hasTransientPeriod())
        refuseResidualWaterContentOfAConfinedLayer(file.in, layers);
    if (gageCount > 0)
        readGages(file, gageCount);
    gageCount = 0;
    if (std::abs(engineOption) != 1)
        refuseVerticalConductivityOfAConfinedLayer(file.in, layers);
}

// ---- The flow package's layers under the unsaturated zone ----

namespace {

// The engine's CLOSEZERO, below which a value of the static arrays counts as none.
constexpr double kCloseZero = 1.0e-15;

}  // namespace

QList<int> ZModflowUZFPackage::engineBoundary(const StaticArrays& read, int engineOption)
{
    QList<int> boundary;
    for (int cell = 0; cell < read.boundary.size(); ++cell) {
        int value = int(read.boundary.at(cell));
        const auto below = [&](const QList<double>& values) { return cell < values.size() && values.at(cell) < kCloseZero; };
        if (std::abs(engineOption) == 1 && value != 0 && below(read.vks))
            value = 0;
        if (engineOption >= 1 && value > 0 && (below(read.thts) || below(read.eps) || (read.thtiChecked && below(read.thti))))
            value = 0;
        boundary << value;
    }
    return boundary;
}

ZModflowUZFPackage::UppermostLayers::UppermostLayers(const ZModflowPackage& package, const QList<int>& engineBoundary)
    : boundary(engineBoundary), m_package(package)
{
    const ModflowFileModel& files = package.engineFiles();
    if (files.GetInputFileByType(QStringLiteral("lpf")))
        flowType = QStringLiteral("LPF");
    else if (files.GetInputFileByType(QStringLiteral("upw")))
        flowType = QStringLiteral("UPW");
}

int ZModflowUZFPackage::UppermostLayers::ibound(int layer, int cell) const
{
    if (m_ibound.size() <= layer)
        m_ibound.resize(layer + 1);
    std::optional<QList<double>>& values = m_ibound[layer];
    if (!values) {
        values.emplace();
        m_package.importHeldLayers()->read(m_package.modelId(), QStringLiteral("MDT_IBOUND"), layer, *values);
    }
    return int(values->value(cell, 1.0));
}

int ZModflowUZFPackage::UppermostLayers::firstActive(int cell) const
{
    for (int layer = 0; layer < m_package.grid().GetNumberOfLayers(); ++layer) {
        const int code = ibound(layer, cell);
        if (code != 0)
            return code > 0 ? layer : -1;
    }
    return -1;
}

bool ZModflowUZFPackage::UppermostLayers::convertible(int layer) const
{
    // The import keeps a convertible layer's type above 0, a confined one's (a THICKSTRT layer
    // of LPF, and UPW's types below 1 among them) at 0 or below: the engine's LAYHDT.
    const ZModflowDiscretization* dis = m_package.grid().discretization;
    return !dis || layer >= dis->layers.size() || dis->layers.at(layer).LAYTYP > 0;
}

QString ZModflowUZFPackage::UppermostLayers::cellText(int cell) const
{
    const int ncol = m_package.grid().GetNumberOfColumns();
    return QStringLiteral("the cell at row %1, column %2 (IUZFBND %3)")
        .arg(cell / ncol + 1)
        .arg(cell % ncol + 1)
        .arg(boundary.at(cell));
}

// MODFLOW-2005's and MODFLOW-NWT's UZF take the residual water content of each cell of the
// unsaturated zone from LPF's specific yield of the column's uppermost active cell, unless
// SPECIFYTHTR gives it, where the unsaturated zone flows and a stress period is transient; they
// stop on a cell of a confined layer there (UPW's thickness serves them otherwise).
void ZModflowUZFPackage::refuseResidualWaterContentOfAConfinedLayer(QTextStream& in, const UppermostLayers& layers) const
{
    if (layers.flowType != QLatin1String("LPF"))
        return;
    for (int cell = 0; cell < layers.boundary.size(); ++cell) {
        if (layers.boundary.at(cell) <= 0)
            continue;
        const int layer = layers.firstActive(cell);
        if (layer < 0 || layers.convertible(layer))
            continue;
        ModflowInputReader::refuseAt(
            in, QStringLiteral("%1: the column's uppermost active cell lies in layer %2, which the LPF file makes confined; "
                               "without SPECIFYTHTR the engine takes the residual water content of a transient model "
                               "from that cell's specific yield and stops: \"PROGRAM TERMINATED-LAYTYP IN LPF PACKAGE "
                               "MUST BE GREATER THAN ZERO FOR UPPERMOST ACTIVE CELL\"")
                    .arg(layers.cellText(cell))
                    .arg(layer + 1));
    }
}

// Where IUZFOPT is 0 or 2 the engines take VKS from the flow package's vertical conductivity of
// the layer NUZTOP names (IUZFBND's own layer under NUZTOP 1 and 2, the uppermost active one
// under 3, the first under 4, which MODFLOW-NWT starts LAYNUM at), and stop on an active cell of
// a confined layer of LPF or UPW.
void ZModflowUZFPackage::refuseVerticalConductivityOfAConfinedLayer(QTextStream& in, const UppermostLayers& layers) const
{
    if (layers.flowType.isEmpty())
        return;
    for (int cell = 0; cell < layers.boundary.size(); ++cell) {
        int layer = -1;
        if (NUZTOP <= 1)
            layer = layers.boundary.at(cell) - 1;
        else if (NUZTOP == 2)
            layer = layers.firstActive(cell);
        else
            layer = 0;
        if (layer < 0 || layer >= grid().GetNumberOfLayers() || layers.ibound(layer, cell) <= 0 ||
            layers.convertible(layer))
            continue;
        ModflowInputReader::refuseAt(
            in, QStringLiteral("%1: the engine takes VKS from the vertical conductivity of layer %2, which the %3 file "
                               "makes confined, and stops: \"PROGRAM TERMINATED-LAYTYP MUST BE GREATER THAN ZERO WHEN "
                               "IUZFOPT IS 2\"")
                    .arg(layers.cellText(cell))
                    .arg(layer + 1)
                    .arg(layers.flowType));
    }
}

// Item 8 as the engine reads it, list-directed: a negative first value is the unit of the model's
// budget; else the engine steps back to the first value's line and reads the record's four
// values from there, over lines where it needs them.
void ZModflowUZFPackage::readGages(ImportFile& file, int count)
{
    QTextStream& in = file.in;
    for (int g = 0; g < count; ++g) {
        const QString what = QStringLiteral("gage %1 of %2 (item 8: IUZROW IUZCOL IFTUNIT IUZOPT)").arg(g + 1).arg(count);
        ModflowInputReader reader(in);
        // The engine reads the gages into a list it has set to zeros: a null value leaves 0, or
        // in the read after the step back, what the first read gave.
        const ListDirectedRecord firstValue = ListDirectedRecord::read(reader, reader.required(what), 1, what);
        const int first = firstValue.integer(0, what, 0);
        Gage gage;
        if (first < 0) {
            gage.IFTUNIT = -first;
            gage.IUZOPT = 4;
        } else {
            reader.pushBack(firstValue.lastLine());
            const ListDirectedRecord values = ListDirectedRecord::read(reader, reader.required(what), 4, what);
            gage.IUZROW = values.integer(0, what, first);
            gage.IUZCOL = values.integer(1, what, 0);
            gage.IFTUNIT = values.integer(2, what, 0);
            gage.IUZOPT = values.integer(3, what, 0);
            requireGageCell(in, gage);
        }
        gages.append(gage);
    }
    logLine(file.log, QStringLiteral("......Read 8. Data [IUZROW] [IUZCOL] IFTUNIT [IUZOPT] (%1 gages)").arg(count));
}

// The engine reads a gage's cell (IUZOPT below 4) from its grid arrays at every time step.
void ZModflowUZFPackage::requireGageCell(QTextStream& in, const Gage& gage) const
{
    const int nrow = grid().GetNumberOfRows();
    const int ncol = grid().GetNumberOfColumns();
    if (gage.IUZOPT >= 4 || (gage.IUZROW >= 1 && gage.IUZROW <= nrow && gage.IUZCOL >= 1 && gage.IUZCOL <= ncol))
        return;
    ModflowInputReader::refuseAt(in, QStringLiteral("the gage's cell, row %1 and column %2, lies outside the model grid "
                                                    "of %3 rows and %4 columns; the engine reads it from outside its "
                                                    "arrays")
                                         .arg(gage.IUZROW)
                                         .arg(gage.IUZCOL)
                                         .arg(nrow)
                                         .arg(ncol));
}

void ZModflowUZFPackage::importPeriodArray(ImportFile& file, int period, int array, const QString& item,
                                           const QString& label)
{
    const int number = period + 1;
    const QString line = requireLine(file.in, QStringLiteral("%1 of stress period %2").arg(item).arg(number));
    const bool reused = flagRecord(file.in, line, 1, item).integer(0, item) < 0;
    if (reused) {
        file.stored = reuseEarlier(file, period, array, label) && file.stored;
        return;
    }
    const QString readLine = QStringLiteral("......Read %1. Data %2 for Period %3")
                                 .arg(item.section(QLatin1Char('.'), 0, 0).toInt() + 1)
                                 .arg(label)
                                 .arg(number);
    importRealArray(file, period, array, label, readLine);
}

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
    SetPeriodStatus(period, 1, 1);
}
