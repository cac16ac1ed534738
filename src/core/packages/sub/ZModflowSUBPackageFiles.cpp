// The SUB input file "modflow.sub" as the engine reads it, and the import of MODFLOW-2005 SUB
// files.
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/files/FileFunctions.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/base/PackageFileSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

using ZModflowUtility::formatReal;

// Adds no line end; callers append it or go on with further values on the same record.
QString numbers(const QList<int>& values)
{
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

// Layers of the systems, 1 for a system the list does not reach.
QString layerLine(const QList<int>& layers, int systems)
{
    QString line;
    // With layers {3} and 2 systems the line is "3 1 ", so the record has as many numbers as the
    // count written in item 1.
    for (int system = 0; system < systems; ++system)
        line += QStringLiteral("%1 ").arg(layers.value(system, 1));
    return line + QStringLiteral("\r\n");
}

// The order matters: importFile takes the words by their position in this list, from ISUBCB at 0
// to IDREST at 10. The text also names the record in the log and in the request for a data line.
const QString kItemOneFields = QStringLiteral("ISUBCB ISUBOC NNDB NDB NMZ NN AC1 AC2 ITMIN IDSAVE IDREST");

}  // namespace

// ---- Input file ----

QString ZModflowSUBPackage::GetNameFileEntry()
{
    return kindNameFileLine();
}

int ZModflowSUBPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // -1 tells the caller that no file was written because no rebuild was wanted.
    if (!rebuildWanted())
        return -1;
    // The file is written from the project: an edit not stored yet is stored first.
    if (isModified())
        SaveData(-1, -1, -1);
    LoadSettingsXML();
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    // The lambda holds ncol and nrow by reference, so it has to run before this method returns.
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        writeFile(out, ncol, nrow);
        return true;
    });
}

void ZModflowSUBPackage::writeArray(QTextStream& out, ArrayKind kind, int system, int ncol, int nrow)
{
    // The values are fetched by array name and not passed from m_arrays, which is why
    // WriteInputFile saves a pending edit first. Systems count from 0 in the code and from 1 in
    // the file's item text.
    ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, arrayName(kind, system), -1, -1, -1, ncol, nrow, 0.0, false,
                                          QString::fromLatin1(arrayKind(kind).fileItem).arg(system + 1));
}

// The engine reads the records by their place, so their order is fixed: item 1, layers, RNB,
// no-delay arrays, DP, the other delay arrays, output control. importFile reads in the same order,
// and a change to one needs the same change in the other.
void ZModflowSUBPackage::writeFile(QTextStream& out, int ncol, int nrow)
{
    out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
    // Must equal the number of item 17 lines that writeOutputControl puts out. Imported lines lie
    // end to end in one list, so 34 numbers at 17 per line give 2; the package's own output
    // control is a single line.
    const int isuboc = ImportedOutputControl ? int(ImportedOutputLines.size() / kOutputLineLength) : 1;
    // The closing zeros are IDSAVE and IDREST: no restart records are saved or read, as the
    // warnings in checkItemOne tell the user at import.
    out << numbers({kBudgetUnit, isuboc, NNDB, NDB, NMZ, NN}) << ' ' << formatReal(AC1) << ' ' << formatReal(AC2) << ' '
        << ITMIN << " 0 0\r\n";
    out << layerLine(LN, NNDB);
    if (NDB > 0)
        out << layerLine(LDN, NDB);
    // RNB of all delay systems precedes the other arrays, apart from the rest of its kind, so the
    // last loop has to leave it out.
    for (int system = 0; system < NDB; ++system)
        writeArray(out, RNB, system, ncol, nrow);
    for (int system = 0; system < NNDB; ++system)
        for (const ArrayKind kind : kindsOf(false))
            writeArray(out, kind, system, ncol, nrow);
    if (NDB > 0) {
        for (int zone = 0; zone < NMZ; ++zone) {
            // A zone missing from DP still gets its row, filled with three zeros, so that the
            // table keeps the NMZ rows that item 1 announces.
            const QList<double> values = DP.value(zone);
            QStringList texts;
            for (int i = 0; i < 3; ++i)
                texts << formatReal(values.value(i, 0.0)).toLower();
            out << texts.join(QLatin1Char(' ')) << "\r\n";
        }
    }
    for (int system = 0; system < NDB; ++system)
        for (const ArrayKind kind : kindsOf(true))
            if (kind != RNB)
                writeArray(out, kind, system, ncol, nrow);
    writeOutputControl(out);
}

void ZModflowSUBPackage::writeOutputControl(QTextStream& out) const
{
    // Imported lines take precedence and are repeated as read; the step range and switches of the
    // package are not written then. An imported file without output lines gets neither item 16 nor
    // item 17, which agrees with the ISUBOC of 0 from writeFile.
    if (ImportedOutputControl) {
        if (ImportedOutputLines.isEmpty())
            return;
        out << numbers(ImportedFormatsAndUnits) << "\r\n";
        // The bound passes over an incomplete last line, just as the whole-number division behind
        // ISUBOC does, so both come to the same count.
        for (int line = 0; line + kOutputLineLength <= ImportedOutputLines.size(); line += kOutputLineLength)
            out << numbers(ImportedOutputLines.mid(line, kOutputLineLength)) << "\r\n";
        return;
    }
    // Output k has its unit at position 2k + 1, so subsidence, compaction and z displacement (k =
    // 0, 1 and 3) stand at 1, 3 and 7. Their switches in the next record stand at 5 + 2k, which is
    // 5, 7 and 11, and a switch moved without its unit would save the wrong output.
    out << numbers({0, kSubsidenceUnit, 0, kCompactionUnit, 0, 0, 0, kZDisplacementUnit, 0, 0, 0, 0}) << "\r\n";
    out << numbers({ISP1, ISP2, ITS1, ITS2, 0, int(SaveSubsidence), 0, int(SaveCompaction), 0, 0, 0,
                    int(SaveZDisplacement), 0, 0, 0, 0, int(PrintDelayBudget)})
        << "\r\n";
}

// True if at least one of the outputs is saved on at least one line. For output 1 that takes a
// flag above 0 at position 7 of a line and a unit above 0 at position 3 of item 16; a flag without
// a unit does not count.
bool ZModflowSUBPackage::importedSaves(const QList<int>& outputs) const
{
    // Ifl2, Ifl4 .. Ifl12 (positions 5, 7 .. 15 of a line) save output k on Iun(k+1).
    for (int line = 0; line + kOutputLineLength <= ImportedOutputLines.size(); line += kOutputLineLength)
        for (const int output : outputs)
            if (ImportedOutputLines.at(line + 5 + 2 * output) > 0 && ImportedFormatsAndUnits.value(2 * output + 1) > 0)
                return true;
    return false;
}

QMap<int, int> ZModflowSUBPackage::importedSubsidenceUnits() const
{
    QMap<int, int> units;
    if (!ImportedOutputControl)
        return units;
    for (int output = 0; output < kOutputKindCount; ++output) {
        const int unit = ImportedFormatsAndUnits.value(2 * output + 1);
        // Outputs may share a unit; the lowest output number then stands for it, as later ones
        // find the unit taken. importedSaves already demands a unit above 0, so 0 never becomes a
        // key.
        if (importedSaves({output}) && !units.contains(unit))
            units.insert(unit, output);
    }
    return units;
}

// Switches back to the package's own output control. Until this is called, a change to ISP1, ITS1
// or a save switch does not reach the written file, because writeOutputControl repeats the
// imported lines.
void ZModflowSUBPackage::forgetImportedOutputControl()
{
    ImportedOutputControl = false;
    ImportedFormatsAndUnits.clear();
    ImportedOutputLines.clear();
}

// ---- Import ----

bool ZModflowSUBPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    setProgressStep(ProgressStep::Import);
    const bool read = PackageFileSteps::readLocatedInputFile(
        *this, log, fileName, QStringLiteral("SUB"), [&](ModflowInputReader& reader, int unit) {
            importFile(reader, log, unit);
            return true;
        });
    // After a failed read nothing is saved here, although importFile may already have replaced
    // counts and arrays in memory.
    if (!read || !SaveData(-1, -1, -1))
        return false;
    log << "....imported successfully.\r\n";
    return true;
}

// Reads item by item from one stream, so each step relies on the previous one having used up
// exactly its own records. The counts of item 1 decide which records follow.
void ZModflowSUBPackage::importFile(ModflowInputReader& reader, QTextStream& log, int unit)
{
    QTextStream& in = reader.stream();
    const QStringList item1 = ModflowInputReader::freeFields(PackageFileSteps::requireDataLine(in, kItemOneFields));
    const ZModflowDiscretization* dis = grid().discretization;
    // The period index starts at 0 and -1 stands for none, also when there is no discretization;
    // the message adds 1 to match the numbering in the file.
    if (const int steady = dis ? dis->steadyPeriodAfterTheFirst() : -1; steady >= 0)
        reader.refuse(QStringLiteral("stress period %1 of the grid file is steady-state; the engine's subsidence takes "
                                     "only the first as steady-state and stops (\"SUBSIDENCE CANNOT BE USED IN "
                                     "SIMULATIONS IN WHICH STRESS PERIODS OTHER THAN THE FIRST ARE STEADY-STATE\")")
                          .arg(steady + 1));
    log << QStringLiteral("......Read 2. %1\r\n").arg(kItemOneFields);
    // Every word as the engine reads it: a word the line lacks is 0, one that is no number stops it.
    auto whole = [&](int position, const char* what) {
        return ModflowInputReader::integerAt(in, item1.value(position), QLatin1String(what));
    };
    auto real = [&](int position, const char* what) {
        return ModflowInputReader::realAt(in, item1.value(position), QLatin1String(what));
    };
    // The unit is checked but not kept: writeFile puts kBudgetUnit in its place.
    WrittenUnitCheck::checkBudgetUnit(in, *this, whole(0, "ISUBCB"), QStringLiteral("ISUBCB"), &log);
    // Held until the end, because the output control it counts comes last in the file.
    const int isuboc = whole(1, "ISUBOC");
    NNDB = whole(2, "NNDB");
    NDB = whole(3, "NDB");
    NMZ = whole(4, "NMZ");
    NN = whole(5, "NN");
    AC1 = real(6, "AC1");
    AC2 = real(7, "AC2");
    ITMIN = whole(8, "ITMIN");
    // Has to follow the assignments above, since it tests NDB, NMZ and NN, and precedes the arrays
    // so that an unusable item 1 is refused before they are read.
    checkItemOne(reader, log, whole(9, "IDSAVE"), whole(10, "IDREST"));
    // The record exists only for a count above 0. Reading it regardless would take the next item's
    // line for the layers.
    if (NNDB > 0) {
        log << QStringLiteral("......Read 3. [LN(NNDB)] if NNDB > 0\r\n");
        LN = importLayers(reader, NNDB, QStringLiteral("LN"));
    }
    if (NDB > 0) {
        log << QStringLiteral("......Read 4. [LDN(NDB)] if NDB > 0\r\n");
        LDN = importLayers(reader, NDB, QStringLiteral("LDN"));
    }
    // Without this, systems of the earlier data would survive: after a change from 3 systems to 1,
    // the arrays of systems 1 and 2 would still show up in GetDataMap.
    for (QMap<int, QList<double>>& byKind : m_arrays)
        byKind.clear();
    // RNB must be complete before the next step counts its delay cells, and requireAtDelayBeds
    // later compares DZ and NZ with it.
    for (int system = 0; system < NDB; ++system)
        importArray(reader, log, unit, RNB, system);
    requireDelayBedRoom(reader);
    for (int system = 0; system < NNDB; ++system)
        for (const ArrayKind kind : kindsOf(false))
            importArray(reader, log, unit, kind, system);
    if (NDB > 0)
        importMaterialZones(reader, log);
    for (int system = 0; system < NDB; ++system)
        for (const ArrayKind kind : kindsOf(true))
            if (kind != RNB) {
                importArray(reader, log, unit, kind, system);
                // Each check follows its own array directly, while the reader still stands at it.
                // Cells with RNB below 1 may hold anything, as they have no delay interbed.
                if (kind == DZ)
                    requireAtDelayBeds(reader, system, DZ, [](double dz) { return dz <= 0.0; },
                                       QStringLiteral("the engine requires DZ greater than 0 wherever RNB is 1 or more"));
                if (kind == NZ)
                    requireAtDelayBeds(reader, system, NZ, [this](double zone) { return zone < 1.0 || zone > NMZ; },
                                       QStringLiteral("the material zones of DP are numbered 1 to NMZ (%1), and the "
                                                      "engine would read the properties of a zone the table does not "
                                                      "have")
                                           .arg(NMZ));
            }
    importOutputControl(reader, log, isuboc);
}

// Estimates the engine's memory for each group of arrays and refuses the file if roomProblem
// returns a text. Needs RNB loaded, but runs before the other arrays are read.
void ZModflowSUBPackage::requireDelayBedRoom(ModflowInputReader& reader) const
{
    // 64 bits, because a count times the cells can pass the int range: 50000 systems of 100000
    // cells make 5000000000. Negative counts are taken as 0 below.
    const qint64 cells = cellsPerLayer();
    const auto require = [&](const QString& name, qint64 count, const QString& records, int bytesEach,
                             const QString& arrays) {
        const QString room = ModflowInputReader::roomProblem(name, count, records, bytesEach, arrays);
        if (!room.isEmpty())
            ModflowInputReader::refuseAt(reader.stream(), room);
    };
    // 16 bytes per cell stand for four arrays of 4 bytes each.
    require(QStringLiteral("NNDB x the %1 cells of a layer").arg(cells), std::max(0, NNDB) * cells,
            QStringLiteral("cells of no-delay interbeds"), 16, QStringLiteral("HC's, SCE's, SCV's and SUB's values, 4 bytes each"));
    require(QStringLiteral("NDB x the %1 cells of a layer").arg(cells), std::max(0, NDB) * cells,
            QStringLiteral("cells of delay interbeds"), 16, QStringLiteral("RNB's, NZ's, DZ's and DCOM's values, 4 bytes each"));
    // Counts cells with RNB of 1 or more over all delay systems, so a cell used by two systems
    // counts twice. With NN 20 and 150 such cells, 3000 nodes of 12 bytes are needed, 36000 bytes
    // in all.
    qint64 strings = 0;
    for (const QList<double>& rnb : m_arrays[RNB])
        strings += std::count_if(rnb.begin(), rnb.end(), [](double beds) { return beds >= 1.0; });
    require(QStringLiteral("NN x the %1 delay-interbed cells").arg(strings), std::max(0, NN) * strings,
            QStringLiteral("delay-interbed nodes"), 12, QStringLiteral("DH's, DHP's and DHC's values, 4 bytes each"));
    if (NDB > 0)
        require(QStringLiteral("NMZ"), NMZ, QStringLiteral("material zones"), 12, QStringLiteral("DP's 3 values of 4 bytes"));
}

void ZModflowSUBPackage::checkItemOne(ModflowInputReader& reader, QTextStream& log, int idsave, int idrest) const
{
    QTextStream& in = reader.stream();
    // The minimums hold only with delay interbeds: NMZ 0 passes when NDB is 0 but is refused when
    // NDB is 2, provided kLeastMaterialZones is above 0.
    const auto requireForDelayBeds = [&](const char* name, int value, int least, const char* what) {
        if (NDB > 0 && value < least)
            ModflowInputReader::refuseAt(in, QStringLiteral("%1 is %2; with delay interbeds (NDB %3) the engine requires "
                                                            "at least %4 %5")
                                                 .arg(QLatin1String(name))
                                                 .arg(value)
                                                 .arg(NDB)
                                                 .arg(least)
                                                 .arg(QLatin1String(what)));
    };
    requireForDelayBeds("NMZ", NMZ, kLeastMaterialZones, "material zone");
    requireForDelayBeds("NN", NN, kLeastNodes, "nodes in each string");
    // Restart records: the engine reads the delay beds' heads from IDREST in the place of the
    // Dstart and DHC arrays, which such a file leaves out.
    if (NDB > 0 && idrest > 0)
        ModflowInputReader::refuseAt(in, QStringLiteral("IDREST is %1; the engine reads the delay interbeds' heads from "
                                                        "that unit's restart records, which the program does not read")
                                             .arg(idrest));
    // These values merely draw a warning, because the import can go on without them; the written
    // file has 0 in both places.
    const auto written = [&](const char* name, int value, const char* what) {
        if (value > 0)
            reader.warn(log, QStringLiteral("%1 is %2 (%3); the file is written with 0")
                                 .arg(QLatin1String(name))
                                 .arg(value)
                                 .arg(QLatin1String(what)));
    };
    written("IDSAVE", idsave, "the engine saves the delay interbeds' restart records on that unit");
    // With delay interbeds a positive IDREST was already refused above, so the warning is left for
    // files without them.
    if (NDB <= 0)
        written("IDREST", idrest, "without delay interbeds the engine reads no restart records");
}

void ZModflowSUBPackage::requireAtDelayBeds(ModflowInputReader& reader, int system, ArrayKind kind,
                                            const std::function<bool(double)>& refused, const QString& rule) const
{
    const QList<double> rnb = m_arrays[RNB].value(system);
    const QList<double> values = m_arrays[kind].value(system);
    const int ncol = grid().GetNumberOfColumns();
    // refused returns true for a value that is not allowed. The loop ends with the shorter list,
    // so a missing RNB array means no cell is tested. In the message, cell 23 of a grid with 10
    // columns is row 3, column 4.
    for (int cell = 0; cell < values.size() && cell < rnb.size(); ++cell)
        if (rnb.at(cell) >= 1.0 && refused(values.at(cell)))
            ZModflowUtility::refuseArrayValue(reader.stream(), cell,
                                              QStringLiteral("%1 of delay interbed %2 is %3 at row %4, column %5, where "
                                                             "RNB is %6; %7")
                                                  .arg(QLatin1String(arrayKind(kind).name))
                                                  .arg(system + 1)
                                                  .arg(values.at(cell), 0, 'g', 12)
                                                  .arg(cell / ncol + 1)
                                                  .arg(cell % ncol + 1)
                                                  .arg(rnb.at(cell))
                                                  .arg(rule));
}

void ZModflowSUBPackage::importOutputControl(ModflowInputReader& reader, QTextStream& log, int lines)
{
    QTextStream& in = reader.stream();
    forgetImportedOutputControl();
    // Must come after forgetImportedOutputControl, which clears the flag. It is set even for a
    // file without output lines, so that writing gives ISUBOC 0 again and not the package's own
    // line; the step range and switches then keep their values.
    ImportedOutputControl = true;
    if (lines <= 0)
        return;
    // Takes the numbers from one data line. Too few are refused, and words beyond count are
    // ignored.
    const auto numbersOf = [&](const QString& what, int count) {
        const QStringList fields = ModflowInputReader::freeFields(PackageFileSteps::requireDataLine(in, what));
        if (fields.size() < count)
            ModflowInputReader::refuseAt(in, QStringLiteral("%1 needs %2 numbers").arg(what).arg(count));
        QList<int> values;
        for (int i = 0; i < count; ++i)
            values << ModflowInputReader::integerAt(in, fields.at(i), what);
        return values;
    };
    log << QStringLiteral("......Read 16. Ifm1 Iun1 Ifm2 Iun2 Ifm3 Iun3 Ifm4 Iun4 Ifm5 Iun5 Ifm6 Iun6\r\n");
    ImportedFormatsAndUnits = numbersOf(QStringLiteral("Ifm1 Iun1 .. Ifm6 Iun6"), 2 * kOutputKindCount);
    // Remembered now because the warning about these units comes after item 17, when the reader
    // has moved on.
    const int unitsLine = reader.lineNumber();
    // The engine saves output k as unformatted arrays on Iun(k+1) at the steps of a line whose
    // Ifl(2k+2) is above 0 (the line's steps held to the model's, at least one): on the unit of a
    // file it cannot write them into, the first such line stops it; where none saves there, the
    // engine never writes there.
    QString owners[kOutputKindCount];
    for (int output = 0; output < kOutputKindCount; ++output)
        owners[output] = WrittenUnitCheck::unwritableOwner(engineFiles(), ImportedFormatsAndUnits.at(2 * output + 1),
                                                           WrittenUnitCheck::Records::Unformatted);
    bool saved[kOutputKindCount] = {};
    log << QStringLiteral("......Read 17. ISP1 ISP2 ITS1 ITS2 Ifl1 .. Ifl13 (%1 lines)\r\n").arg(lines);
    for (int line = 0; line < lines; ++line) {
        const QList<int> values = numbersOf(QStringLiteral("ISP1 ISP2 ITS1 ITS2 Ifl1 .. Ifl13"), kOutputLineLength);
        for (int output = 0; output < kOutputKindCount; ++output) {
            // For output 3 this is position 11, Ifl8, and its unit is number 7 of item 16, Iun4.
            // The texts below count from 1 and so show 2 * 3 + 2 and 3 + 1.
            const int flag = values.at(5 + 2 * output);
            saved[output] = saved[output] || flag > 0;
            if (flag > 0 && !owners[output].isEmpty())
                reader.refuse(QStringLiteral("Ifl%1 is %2 here, and Iun%3 is %4, the unit of %5, which the engine "
                                             "cannot write the saved arrays into; it stops on saving them there")
                                  .arg(2 * output + 2)
                                  .arg(flag)
                                  .arg(output + 1)
                                  .arg(ImportedFormatsAndUnits.at(2 * output + 1))
                                  .arg(owners[output]));
        }
        // Lines are joined into one flat list; Ifl2 of the second line, for instance, is at 17 + 5
        // = 22. A line goes in only after its checks have passed.
        ImportedOutputLines += values;
    }
    // A unit that cannot be written is harmless to the run as long as no line saves there, so the
    // file is accepted with a warning that points to the item 16 line.
    for (int output = 0; output < kOutputKindCount; ++output)
        if (!owners[output].isEmpty() && !saved[output])
            reader.warn(log,
                        QStringLiteral("Iun%1 is %2, the unit of %3; no line of item 17 saves there (Ifl%4), so the "
                                       "engine never writes there; kept as read")
                            .arg(output + 1)
                            .arg(ImportedFormatsAndUnits.at(2 * output + 1))
                            .arg(owners[output])
                            .arg(2 * output + 2),
                        unitsLine);
    // The dialog shows the first line's steps and switches.
    const QList<int> first = ImportedOutputLines.mid(0, kOutputLineLength);
    // At least one line exists here, as lines of 0 or less returned early. These members serve the
    // dialog; the written file still repeats all imported lines.
    ISP1 = first.at(0);
    ISP2 = first.at(1);
    ITS1 = first.at(2);
    ITS2 = first.at(3);
    SaveSubsidence = first.at(5) > 0;
    // The one compaction switch stands for two outputs, so either Ifl4 or Ifl6 turns it on.
    SaveCompaction = first.at(7) > 0 || first.at(9) > 0;
    SaveZDisplacement = first.at(11) > 0;
    PrintDelayBudget = first.at(16) > 0;
}

QList<int> ZModflowSUBPackage::importLayers(ModflowInputReader& reader, int count, const QString& what)
{
    QTextStream& in = reader.stream();
    // The at() calls below rely on the length check that follows; words beyond count are left
    // unread.
    const QStringList fields = ModflowInputReader::freeFields(PackageFileSteps::requireDataLine(in, what));
    const int nlay = grid().GetNumberOfLayers();
    // The engine reads the count's layers from this one line and stops at its end.
    if (fields.size() < count)
        ModflowInputReader::refuseAt(in, QStringLiteral("%1 holds %2 of the %3 layers of its interbed systems; the engine "
                                                        "reads them from this one line and stops at its end")
                                             .arg(what)
                                             .arg(fields.size())
                                             .arg(count));
    QList<int> layers;
    for (int system = 0; system < count; ++system) {
        const QString name = QStringLiteral("%1 of system %2").arg(what).arg(system + 1);
        const int layer = ModflowInputReader::integerAt(in, fields.at(system), name);
        // Layers are numbered from 1 and kept that way, so layerLine can write them back without a
        // shift.
        if (layer < 1 || layer > nlay)
            ModflowInputReader::refuseAt(
                in, QStringLiteral("%1 names layer %2, not one of the %3 layers").arg(name).arg(layer).arg(nlay));
        layers << layer;
    }
    return layers;
}

void ZModflowSUBPackage::importArray(ModflowInputReader& reader, QTextStream& log, int unit, ArrayKind kind,
                                     int system)
{
    const QString label = QString::fromLatin1(arrayKind(kind).importItem).arg(system + 1);
    log << label << "..";
    // Cuts the log prefix off the label, so errors name the array with the same words as the log.
    const QString what = label.mid(QStringLiteral("......Read ").size());
    try {
        // The zones are read as whole numbers (U2DINT), the other arrays as reals.
        QList<double> values;
        if (kind == NZ)
            for (int zone : ZModflowUtility::requireIntegerArray(engineFiles(), unit, reader.stream(), cellsPerLayer(), what))
                values << zone;
        else
            values = ZModflowUtility::requireRealArray(engineFiles(), unit, reader.stream(), cellsPerLayer(), what);
        // Reached only after the whole array has been read, so a failed read leaves no partial
        // array for this system.
        m_arrays[kind].insert(system, values);
    } catch (const ModflowReadError&) {
        // Ends the log line begun with the label, then passes the error on so that the import
        // stops.
        log << "[Failed]\r\n";
        throw;
    }
    log << "[OK]\r\n";
}

void ZModflowSUBPackage::importMaterialZones(ModflowInputReader& reader, QTextStream& log)
{
    log << "......Read 13. [DP(NMZ,3)]..";
    DP.clear();
    // Warnings wait here because the log line of this item stays open until "[OK]"; one written at
    // once would land in the middle of it. If the item fails, they are dropped.
    QVector<QPair<qint64, QString>> negative;  // warned of once the item is read
    try {
        // Each zone's row is one list-directed record, READ(IN,*), over as many lines as it needs.
        for (int zone = 0; zone < NMZ; ++zone) {
            const QString what = QStringLiteral("DP of material zone %1").arg(zone + 1);
            QString line;
            if (!reader.next(line))
                reader.refuse(QStringLiteral("the file ends before %1").arg(what));
            const ListDirectedRecord record = ListDirectedRecord::read(reader, line, 3, what);
            const auto value = [&](int i, const char* name) {
                return record.real(i, QStringLiteral("%1 of material zone %2").arg(QLatin1String(name)).arg(zone + 1));
            };
            // The order Kv, Sske, Sskv is the one in which writeFile writes the three values back.
            const QList<double> values = {value(0, "Kv"), value(1, "Sske"), value(2, "Sskv")};
            for (int i : {0, 2})
                if (values.at(i) < 0.0)
                    negative.append({reader.lineNumber(),
                                     QStringLiteral("%1 of material zone %2 is %3, below 0, which has no meaning for "
                                                    "an interbed; kept as read, as the engine reads it and computes "
                                                    "with it")
                                         .arg(QLatin1String(i == 0 ? "Kv" : "Sskv"))
                                         .arg(zone + 1)
                                         .arg(values.at(i))});
            // Zones are stored from 0, while the NZ arrays name them from 1: a cell with zone 2
            // uses row 1 of DP.
            DP.insert(zone, values);
        }
    } catch (const ModflowReadError&) {
        log << "[Failed]\r\n";
        throw;
    }
    log << "[OK]\r\n";
    for (const auto& [line, warning] : negative)
        reader.warn(log, warning, line);
}
