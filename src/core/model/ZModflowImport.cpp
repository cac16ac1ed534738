// Import of an existing MODFLOW model from its name file.

#include "core/model/ZModflowData.h"
#include "core/model/ProgressTickScope.h"

#include "core/files/FileFunctions.h"
#include "core/files/ProjectPaths.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelRowsTransaction.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowFileImport.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/FolderEntries.h"
#include "core/formats/ImportReadConsent.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/NameFileEntries.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/model/ZMt3dData.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ZModflowResultReaders.h"

#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <QVector>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

using NameFileFields = NameFileEntries::Fields;
using NameFileEntries::locateListedFile;

// Output files of the engine, which need not exist before a run.
bool isOutputFileType(const QString& type)
{
    return type == QLatin1String("list") || type == QLatin1String("global") || type == QLatin1String("lmt6") ||
           type.startsWith(QLatin1String("data"));
}

// The entries the engine opens for its own records (the listing and the data files), which need
// not exist before a run.
bool isEngineOutputType(const QString& type)
{
    return type == QLatin1String("list") || type == QLatin1String("global") || type.startsWith(QLatin1String("data"));
}

bool isValidationOutputType(const QString& type)
{
    return type == QLatin1String("list") || type == QLatin1String("global") || type == QLatin1String("data") ||
           type == QLatin1String("data(binary)") || type == QLatin1String("lmt6");
}

// The file types the flow engines open from a name file: the upper-case words of the CUNIT
// lists of MODFLOW-2005, MODFLOW-NWT and GSFLOW (the engine makes the type upper case before it
// compares, so their lower-case words never match), the basic and data types, and the older forms
// the import reads as their MODFLOW-2005 kinds (BAS, BCF, HFB, GLOBAL), and the transport types a
// SEAWAT name file lists with the flow files. LIST is the first entry's.
bool isEngineFileType(const QString& type)
{
    static const QStringList types = {
        "bcf6", "wel",  "drn",  "riv",  "evt",  "ghb",  "rch",  "sip",  "de4",  "oc",   "pcg",  "fhb",
        "res",  "str",  "ibs",  "chd",  "hfb6", "lak",  "lpf",  "dis",  "pval", "hob",  "zone", "mult",
        "drob", "rvob", "gbob", "stob", "huf2", "chob", "ets",  "drt",  "gmg",  "hyd",  "sfr",  "gage",
        "lvda", "lmt6", "mnw2", "mnwi", "mnw1", "kdep", "sub",  "uzf",  "swt",  "pcgn", "swr",  "swi2",
        "upw",  "nwt",  "ag",   "iwrt", "ired", "bas6", "data", "data(binary)", "dataglo", "dataglo(binary)",
        "bas",  "bcf",  "hfb",  "global", "btn", "adv", "dsp", "ssm", "rct", "gcg", "vdf", "vsc", "tob", "hss"};
    return types.contains(type);
}

// Whether the name file is SEAWAT's: it lists a basic transport or a variable-density file,
// which only SEAWAT reads with the flow files.
bool listsSeawatFileTypes(const QString& nameFile)
{
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QString raw;
    NameFileFields fields;
    while (ModflowInputReader::nextRecord(in, raw))
        if (NameFileEntries::parseLine(raw, fields) && fields.complete &&
            (fields.type == QLatin1String("btn") || fields.type == QLatin1String("vdf")))
            return true;
    return false;
}

// Whether the engine knows the type of an entry after the first. SEAWAT takes a LIST there (the
// listing beside the GLOBAL file), and GLOBAL first only.
bool isKnownLaterEntryType(const QString& type, bool seawat)
{
    if (seawat)
        return type == QLatin1String("list") || (type != QLatin1String("global") && isEngineFileType(type));
    return isEngineFileType(type);
}

// Why the flow engine cannot open the entry's file on its unit, which is not negative; empty where
// it can. The run-time holds units 0, 5 and 6 open (error output, input, output), and the engine
// reads the name file on unit 99. SEAWAT closes a unit that is open before it opens an entry's
// file there, so that its input and output units take a file too (0 it reads as "no file").
QString unitInUseProblem(int unit, const QString& fileName, bool seawat)
{
    if (unit != 0 && unit != 5 && unit != 6 && unit != 99)
        return {};
    if (seawat && (unit == 5 || unit == 6))
        return {};
    if (seawat && unit == 99)
        return QStringLiteral("the unit 99 is the one the engine reads the name file on; SEAWAT closes the name file "
                              "to open %1 there, and reads its next entries from that file")
            .arg(fileName);
    const QString alreadyUsed =
        QStringLiteral("; the engine stops: \"CANNOT OPEN %1 ON UNIT %2 BECAUSE UNIT IS ALREADY BEING USED\"")
            .arg(fileName)
            .arg(unit);
    if (unit == 0 || unit == 5 || unit == 6) {
        const char* use = unit == 0 ? "error output" : unit == 5 ? "input" : "output";
        return QStringLiteral("the unit %1 is the run-time's own %2").arg(unit).arg(QLatin1String(use)) + alreadyUsed;
    }
    return QStringLiteral("the unit 99 is the one the engine reads the name file on") + alreadyUsed;
}

// Types kept for the package readers that start no import of their own.
bool isPassiveFileType(const QString& type)
{
    static const QStringList passive = {"list", "global", "lmt6", "gage", "mnwi", "dis", "zone", "mult", "pval",
                                        "bas", "bas6", "oc"};
    return passive.contains(type) || type.startsWith(QLatin1String("data")) ||
           type.contains(QLatin1String("btn"), Qt::CaseInsensitive);
}

// The name file's first entry of one of the types, in the order of the types; null for none.
const ModflowInputFile* firstEntryOfTypes(const ZModflowData& model, const QStringList& types)
{
    for (const QString& type : types)
        if (const ModflowInputFile* entry = model.GetInputFileByType(type))
            return entry;
    return nullptr;
}

// Why the engine's answers of a model the name file gives no flow package are no solution; empty
// when it lists one. A flow package the program does not read (HUF2) counts. A name file without
// a solver the name-file check has refused already.
QString missingFlowPackage(const ZModflowData& model)
{
    bool flow = !model.unreadFlowPackageType().isEmpty();
    for (PackageKind kind : PackageKindTable::flowPackageKinds())
        flow = flow || firstEntryOfTypes(model, PackageKindTable::info(kind).importTypes);
    if (flow)
        return QString();
    return QStringLiteral("The name file lists no flow package (BCF6, LPF, UPW or HUF2): the engine computes no flow "
                          "between the cells, and its heads are no solution. The model is not imported.");
}

void writeImportLog(QTextStream* log, const QString& text)
{
    if (log)
        *log << text;
}

// The cell of the grid whose bottom lies above its top where the engine stops on it, as a
// refusal; empty when none does. LPF tests the active cells of every layer whose thickness the
// elevations give (not the THICKSTRT layers, whose top is the starting head), BCF those of its
// convertible layers with a top (type 3), SWI2 every cell; UPW and HUF2 stop on none.
QString negativeThicknessRefusal(const ZModflowData& model)
{
    const ZModflowDiscretization& dis = *model.grid().discretization;
    const auto layerType = [&](int layer) { return layer < dis.layers.size() ? dis.layers.at(layer).LAYTYP : 0; };
    if (model.GetInputFileByType(QStringLiteral("swi2")))
        if (QString refusal = dis.negativeThicknessRefusal([](int) { return true; }, true); !refusal.isEmpty())
            return refusal;
    if (model.GetInputFileByType(QStringLiteral("lpf")))
        return dis.negativeThicknessRefusal([&](int layer) { return layerType(layer) >= 0; }, false);
    if (model.GetInputFileByType(QStringLiteral("bcf6")))
        return dis.negativeThicknessRefusal([&](int layer) { return layerType(layer) == 3; }, false);
    return {};
}

// A confining bed of the imported grid whose bottom lies above its top where LPF or UPW compute
// its leakance (as they do for every pair of layers at the start, or at the first iteration of
// a convertible pair), as a refusal; empty when none does. The engine computes with the bed where
// the vertical conductivities above and below it (VK, or HK over VANI under LAYVKA) and the
// bed's VKCB are all above 0. BCF reads the leakance as VCONT.
QString negativeConfiningBedRefusal(const ZModflowData& model)
{
    const ModflowInputFile* flow = firstEntryOfTypes(model, {QStringLiteral("lpf"), QStringLiteral("upw")});
    if (!flow)
        return {};
    const ZModflowDiscretization& dis = *model.grid().discretization;
    QHash<QPair<QString, int>, QList<double>> rows;
    const auto row = [&](const QString& name, int layer) -> const QList<double>& {
        const auto key = qMakePair(name, layer);
        auto found = rows.find(key);
        if (found == rows.end()) {
            found = rows.insert(key, {});
            ModelDataStore::readDoubleList(model.m_id, QStringLiteral("ModelData"), name, layer, -1, -1, *found);
        }
        return *found;
    };
    const auto vertical = [&](int layer, int cell) {
        if (layer < dis.layers.size() && dis.layers.at(layer).LAYVKA != 0)
            return float(row(QStringLiteral("MDT_HK"), layer).value(cell)) /
                   float(row(QStringLiteral("MDT_VANI"), layer).value(cell));
        return float(row(QStringLiteral("MDT_VK"), layer).value(cell));
    };
    return dis.negativeConfiningBedRefusal(flow->fileType.toUpper(), [&](int layer, int cell) {
        return vertical(layer, cell) > 0.0f && vertical(layer + 1, cell) > 0.0f &&
               float(row(QStringLiteral("MDT_VKCB"), layer).value(cell)) > 0.0f;
    });
}

// The first name of the parameter-value file that no package of the model defines, in the file's
// order, as the refusal of its line where the engine stops on it: at the start of stress period 2,
// where it checks the file's names against the definitions. A model of one period is never
// checked and runs: the name is then a warning line. Nothing is said where the name file lists a
// package whose parameters the program does not read (HUF2 and its LVDA and KDEP files).
QString undefinedParameterValueRefusal(ZModflowData& model)
{
    const ModflowInputFile* pval = model.GetInputFileByType(QStringLiteral("pval"));
    if (!pval || !model.importedParameterPlaces() || firstEntryOfTypes(model, {"huf2", "huf", "lvda", "kdep"}))
        return {};
    QList<QPair<int, QString>> undefined;  // line, name
    for (auto listed = model.pvalLines().cbegin(); listed != model.pvalLines().cend(); ++listed)
        if (!model.importedParameterPlaces()->contains(listed.key()))
            undefined.append({listed.value(), listed.key()});
    if (undefined.isEmpty())
        return {};
    std::sort(undefined.begin(), undefined.end());
    const auto [line, name] = undefined.first();
    const QString where = ModflowInputReader::location(pval->fileName, line) +
                          QStringLiteral(": the parameter %1 is defined by no package of the model").arg(name);
    if (model.grid().discretization->NPER < 2) {
        model.noteImportWarning(where + QStringLiteral("; the engine checks the names at the start of stress period 2 "
                                                       "only, and this model of one period never uses it"));
        return {};
    }
    return where + QStringLiteral("; the engine stops at the start of stress period 2: \"PARAMETER \"%1\" IN "
                                  "PARAMETER INPUT FILE HAS NOT BEEN DEFINED\"")
                       .arg(name.leftJustified(10));
}

void logNoReader(QTextStream* log, const ModflowInputFile& entry)
{
    writeImportLog(log, QStringLiteral("....The file type '%1' (%2) is not imported: no reader for it yet.\r\n")
                            .arg(entry.fileType, entry.fileName));
}

// Runs one reader; an exception inside it is logged and counts as a failure. A refusal is kept
// as the model's import failure, for the person to see.
template <typename Read>
bool runImportStep(ZModflowData& model, QTextStream* log, Read read)
{
    try {
        return read();
    } catch (const ModflowReadError& error) {
        writeImportLog(log, QStringLiteral("....Failed: %1\r\n").arg(error.message()));
        model.noteImportFailure(error.message());
    } catch (const std::runtime_error& error) {
        writeImportLog(log, QStringLiteral("Runtime error: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception& error) {
        writeImportLog(log, QStringLiteral("Error occurred: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        writeImportLog(log, QStringLiteral("Unknown failure occurred. Possible memory corruption or incorrect file.\r\n"));
    }
    return false;
}

// Runs the reader of one file as runImportStep does. The engine reads the file to a definite end
// (its last item, or the records of the last stress period), as the reader does: lines of data
// left after the reader's last are said in the log, which the engine never reads either.
template <typename Read>
bool runFileImportStep(ZModflowData& model, QTextStream* log, const QString& path, Read read)
{
    return ModflowInputReader::readSayingLinesLeft(log, path, [&] { return runImportStep(model, log, read); });
}

}  // namespace

namespace {

// The folder the name file's relative names resolve from, as the engine resolves them from the
// folder it is started in: the name file's own folder, unless an input file it lists is not found
// there and every one of them is found from one folder above it (the nearest such, however far
// up: a model's documentation may have its engine started in a parent folder), which is then
// said in `said`. The name file's folder when no folder gives them all. Looking for a file reads
// nothing of it; what lies outside the name file's folder is asked about before it is read.
QString nameFileRunFolder(const QString& nameFile, FolderEntries& folders, QString& said)
{
    const QString own = QFileInfo(nameFile).absolutePath();
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return own;
    QTextStream in(&file);
    const ModflowInputReader counted(in, nameFile);
    QStringList inputs;  // the names of the input files it lists
    QString raw;
    NameFileFields fields;
    while (ModflowInputReader::nextRecord(in, raw) && raw.size() <= ModflowInputReader::kLongestLine)
        if (NameFileEntries::parseLine(raw, fields) && fields.complete && !isOutputFileType(fields.type))
            inputs << fields.fileName;
    const auto givesAll = [&](const QString& folder) {
        return std::all_of(inputs.cbegin(), inputs.cend(),
                           [&](const QString& name) { return !locateListedFile(folder, name, folders).isEmpty(); });
    };
    if (inputs.isEmpty() || givesAll(own))
        return own;
    QDir above(own);
    for (int level = 1; above.cdUp(); ++level) {
        if (!givesAll(above.absolutePath()))
            continue;
        said = QStringLiteral("%1: the files the name file lists are not found beside it but from the folder %2, %3 "
                              "above it, where its engine is started; they are read from there")
                   .arg(nameFile, above.absolutePath(),
                        level == 1 ? QStringLiteral("one level") : QStringLiteral("%1 levels").arg(level));
        return above.absolutePath();
    }
    return own;
}

// SEAWAT runs a variable-density (or viscosity) model without transport, its densities from the
// VDF file's arrays; the program keeps a SEAWAT model with its basic transport file, and read as
// MODFLOW alone the model would lose its density. Refused at the VDF (or VSC) entry.
void refuseDensityWithoutTransport(const QString& nameFile, const QMap<QString, int>& typeLines)
{
    if (typeLines.contains(QStringLiteral("btn")))
        return;
    for (const char* type : {"vdf", "vsc"})
        if (typeLines.contains(QLatin1String(type)))
            throw ModflowReadError(
                ModflowInputReader::location(nameFile, typeLines.value(QLatin1String(type))) +
                QStringLiteral(": the name file lists %1 without BTN: a SEAWAT model of density without transport, "
                               "which the program does not keep (it keeps SEAWAT models with their transport files); "
                               "read as MODFLOW alone, the model would lose its density")
                    .arg(QString::fromLatin1(type).toUpper()));
}

// Whether SEAWAT, which closes a unit that is open before it opens an entry's file there, reads
// the model alike when an entry takes the unit of an earlier one: the same type again (the later
// file is the one read), or the listing after the global listing (both are written into the
// later file). Two other types would read one file.
bool reopensItsUnit(const QString& earlierType, const QString& type)
{
    const auto isListing = [](const QString& t) { return t == QLatin1String("list") || t == QLatin1String("global"); };
    return earlierType == type || (isListing(earlierType) && isListing(type));
}

// Why the engine cannot open the input file of an entry that the search did not find: nothing
// regular at its name, as written, from the folder it is started in.
QString missingInputFileProblem(const QString& importFolder, const NameFileFields& fields)
{
    const QFileInfo written(QDir(importFolder).filePath(fields.writtenFileName));
    if (written.exists() && !written.isFile())
        return QStringLiteral("the input file %1 for the file type %2 is no regular file (a folder, a pipe or a "
                              "device), which the program does not read")
            .arg(written.absoluteFilePath(), fields.type.toUpper());
    return QStringLiteral("the input file %1 for the file type %2 is not found; the engine cannot open it, and stops "
                          "(it opens the name as written from the folder it is started in, %3: the name file's, or "
                          "the nearest above it from which every file the name file lists is found)")
        .arg(fields.writtenFileName, fields.type.toUpper(), importFolder);
}

// The entries of a name file whose files an import reads, where those files lie: the
// listings aside (the engine writes them, the import reads neither).
QStringList filesRead(const QVector<NameFileFields>& entries, const QStringList& paths)
{
    QStringList read;
    for (int i = 0; i < entries.size(); ++i)
        if (!paths.at(i).isEmpty() && entries.at(i).type != QLatin1String("list") &&
            entries.at(i).type != QLatin1String("global"))
            read << paths.at(i);
    return read;
}

QString nameFileSubject(const QString& nameFile)
{
    return QStringLiteral("The name file %1 lists").arg(nameFile);
}

// Asks the person about the files the name file's entries lead to that they did not choose
// (ImportReadConsent), before any is read; false (the refusal kept as the import's failure)
// when they did not allow it.
bool filesLeadingOutAllowed(ZModflowData& model, const QString& nameFile, const QStringList& paths)
{
    ImportReadConsent& consent = model.engineFiles().readConsent();
    consent.choose(nameFile);
    if (consent.allow(paths, nameFileSubject(nameFile)))
        return true;
    QStringList notAllowed;
    for (const QString& path : paths)
        if (!consent.mayRead(path))
            notAllowed << path;
    model.setImportFailure(ImportReadConsent::refusalFor(nameFileSubject(nameFile), notAllowed));
    return false;
}

// One entry the check took: its fields, its unit and the file found for it (empty for none).
struct CheckedEntry
{
    NameFileFields fields;
    int unit = 0;
    QString path;
};

// The check of ZModflowData::ValidateNameFile; `validated`, where given, receives the entries
// checked, in their order, for a reading of them that needs not read the file again. An entry
// that SEAWAT reads no more (its unit taken by a later one) is left out. The person is asked
// about the files it lists that they did not choose once every entry passed.
bool validateNameFile(ZModflowData& model, const QString& nameFile, FolderEntries& folders,
                      QVector<NameFileFields>* validated)
{
    model.setImportFailure(QString());
    QString runFolderSaid;
    model.setImportedFolder(nameFileRunFolder(nameFile, folders, runFolderSaid));
    if (!runFolderSaid.isEmpty()) {
        model.noteImportWarning(runFolderSaid);
        UserInteraction::warning(runFolderSaid + QLatin1Char('.'));
    }
    const QString& importFolder = model.importedFolder();
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    ModflowInputReader reader(in, nameFile);
    // The engine reads the name file's lines whole, where a carriage return alone ends a line.
    reader.setCarriageReturnEndsLines(true);
    QString raw;
    NameFileFields fields;
    QHash<int, int> unitLines;     // unit -> line of its entry
    QHash<int, QString> unitTypes; // unit -> type of its entry
    QMap<QString, int> typeLines;  // package type -> line of its entry
    QVector<CheckedEntry> checked;
    // SEAWAT takes GLOBAL or LIST first, and LIST second after GLOBAL; MODFLOW-2005 LIST only.
    const bool seawat = listsSeawatFileTypes(nameFile);
    try {
        while (reader.next(raw)) {
            if (!NameFileEntries::parseLine(raw, fields))
                continue;
            if (!fields.complete)
                NameFileEntries::refuseIncompleteEntry(reader, fields.line);
            // The engine opens every entry on its unit: a unit given twice reads the wrong file.
            const int unitNumber = reader.integer(fields.unit, QStringLiteral("the unit of the entry"));
            if (unitNumber < 0)
                NameFileEntries::refuseNegativeUnit(reader, unitNumber);
            if (const QString problem = unitInUseProblem(unitNumber, fields.writtenFileName, seawat); !problem.isEmpty())
                reader.refuse(problem);
            const bool firstEntry = unitLines.isEmpty();
            const bool globalFirst = seawat && fields.type == QLatin1String("global");
            if (firstEntry && fields.type != QLatin1String("list") && !globalFirst)
                NameFileEntries::refuseFirstEntryOtherThanList(reader, fields.type);
            if (!firstEntry && !isKnownLaterEntryType(fields.type, seawat))
                NameFileEntries::refuseUnknownType(reader, fields.type);
            // The engine opens the file by its name as written, from the folder it is started in.
            const QString path = locateListedFile(importFolder, fields.fileName, folders);
            if (!isValidationOutputType(fields.type) && path.isEmpty())
                reader.refuse(missingInputFileProblem(importFolder, fields));
            if (const auto earlier = unitLines.constFind(unitNumber); earlier != unitLines.constEnd()) {
                const QString earlierType = unitTypes.value(unitNumber);
                if (!seawat || !reopensItsUnit(earlierType, fields.type))
                    reader.refuse(QStringLiteral("the unit %1 is given twice (also on line %2)").arg(unitNumber).arg(*earlier));
                typeLines.remove(earlierType);
                checked.erase(std::remove_if(checked.begin(), checked.end(),
                                             [&](const CheckedEntry& entry) { return entry.unit == unitNumber; }),
                              checked.end());
            }
            unitLines.insert(unitNumber, reader.lineNumber());
            unitTypes.insert(unitNumber, fields.type);
            if (!fields.type.startsWith(QLatin1String("data"))) {
                if (typeLines.contains(fields.type))
                    reader.refuse(QStringLiteral("the file type %1 is listed twice (also on line %2)")
                                      .arg(fields.type.toUpper()).arg(typeLines.value(fields.type)));
                typeLines.insert(fields.type, reader.lineNumber());
            }
            checked.append({fields, unitNumber, path});
        }
        // Without a solver the engine's count of outer iterations is memory it never set; the
        // import would add a solver of its own.
        static const QStringList solvers = {"pcg", "sip", "de4", "gmg", "pcgn", "nwt"};
        if (!unitLines.isEmpty() &&
            std::none_of(solvers.begin(), solvers.end(), [&](const QString& type) { return typeLines.contains(type); }))
            reader.refuse(QStringLiteral("the name file lists no solver (PCG, SIP, DE4, GMG, PCGN or NWT); the engine "
                                         "reads MXITER from memory it never set"));
        refuseDensityWithoutTransport(nameFile, typeLines);
    } catch (const ModflowReadError& error) {
        model.setImportFailure(error.message());
        UserInteraction::error(QStringLiteral("The Name File cannot be imported.\n") + error.message());
        return false;
    }
    QVector<NameFileFields> entries;
    QStringList paths;
    for (const CheckedEntry& entry : checked) {
        entries.append(entry.fields);
        paths.append(entry.path);
    }
    QStringList read = filesRead(entries, paths);
    // Without a DIS entry the import reads the grid from "discret.dat" of the same folder.
    if (!typeLines.contains(QStringLiteral("dis")))
        read << QDir(importFolder).filePath(QStringLiteral("discret.dat"));
    if (!filesLeadingOutAllowed(model, nameFile, read))
        return false;
    if (validated)
        *validated = entries;
    return true;
}

// One complete entry of a name file added to the model's entries (ZModflowData::ReadNameFile).
void addListedFile(ZModflowData& model, const NameFileFields& fields, QTextStream* log, FolderEntries& folders)
{
    const QString& importFolder = model.importedFolder();
    const QString path = locateListedFile(importFolder, fields.fileName, folders);
    if (!path.isEmpty())
        model.AddInputFile(fields.type, path, fields.unit);
    else if (isEngineOutputType(fields.type))
        // The engine opens the unit on a file of that name, made by the run; the written-unit
        // checks need the unit and its form before the file exists.
        model.AddInputFile(fields.type, QDir::cleanPath(QDir(importFolder).absoluteFilePath(fields.writtenFileName)),
                           fields.unit);
    else if (!isOutputFileType(fields.type))
        writeImportLog(log, QStringLiteral("Could not find the input file '%1' for the file type %2\r\n")
                                .arg(QDir::cleanPath(importFolder + QLatin1Char('/') + fields.fileName), fields.type));
}

}  // namespace

bool ZModflowData::ValidateNameFile(const QString& nameFile, FolderEntries* listed)
{
    FolderEntries ownListing;
    return validateNameFile(*this, nameFile, listed ? *listed : ownListing, nullptr);
}

bool ZModflowData::ReadNameFile(const QString& nameFile, QTextStream* log, FolderEntries* listed)
{
    FolderEntries ownListing;
    FolderEntries& folders = listed ? *listed : ownListing;
    QString runFolderSaid;
    m_importFolder = nameFileRunFolder(nameFile, folders, runFolderSaid);
    if (!runFolderSaid.isEmpty())
        writeImportLog(log, ModflowInputReader::warningLine(runFolderSaid));
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    ClearInputFiles();
    QTextStream in(&file);
    const ModflowInputReader counted(in, nameFile);
    QString raw;
    NameFileFields fields;
    QVector<NameFileFields> entries;
    QStringList paths;
    while (ModflowInputReader::nextRecord(in, raw)) {
        // A line too long for a name file ends the reading (the validation refuses it).
        if (raw.size() > ModflowInputReader::kLongestLine) {
            writeImportLog(log, QStringLiteral("%1: a line is longer than %2 characters; the rest is not read.\r\n")
                                    .arg(nameFile).arg(ModflowInputReader::kLongestLine));
            break;
        }
        if (!NameFileEntries::parseLine(raw, fields))
            continue;
        // The package menu and the transport packages read name files that were not validated.
        if (!fields.complete) {
            writeImportLog(log, QStringLiteral("An invalid entry was found in the Name File: %1\r\n").arg(fields.line));
            continue;
        }
        entries.append(fields);
        paths.append(locateListedFile(m_importFolder, fields.fileName, folders));
    }
    // The readers take their files from the entries: none is kept unless the person allowed the
    // files they did not choose.
    if (!filesLeadingOutAllowed(*this, nameFile, filesRead(entries, paths))) {
        writeImportLog(log, QStringLiteral("....Failed: %1\r\n").arg(m_importFailure));
        return false;
    }
    for (const NameFileFields& entry : entries)
        addListedFile(*this, entry, log, folders);
    return true;
}

bool ZModflowData::LocateInputFile(QTextStream* log, QString& fileName, int& unit, const QString& fileType)
{
    unit = ZModflowUtility::unknownUnit;
    if (!fileName.simplified().isEmpty())
        return true;
    const ModflowInputFile* entry = GetInputFileByType(fileType);
    if (!entry) {
        writeImportLog(log, QStringLiteral("Failed: could not locate the input file\r\n"));
        return false;
    }
    fileName = entry->fileName;
    unit = entry->unit.toInt();
    return true;
}

void ZModflowData::OpenImportLog(const QString& folder)
{
    CloseImportLog();
    const QString path = folder + QStringLiteral("/modflow_import_log.txt");
    auto file = std::make_unique<QFile>(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text;
    // The folder is made only when the log could not be opened in it: an import into a model
    // folder made before it (GetModelFolder) does not try to make it again.
    const bool opened = openAtOwnName(*file, mode) || (QDir().mkpath(folder) && openAtOwnName(*file, mode));
    if (!opened) {
        UserInteraction::error(QStringLiteral("Could not open the following log file for writing.\n") + path);
        return;
    }
    m_importLogFile = std::move(file);
    m_importLog = std::make_unique<QTextStream>(m_importLogFile.get());
    *m_importLog << QStringLiteral("DateTime: ") << QDateTime::currentDateTime().toString(Qt::TextDate)
               << QStringLiteral("\r\n");
}

void ZModflowData::noteImportWarning(const QString& message)
{
    if (m_importLog)
        *m_importLog << ModflowInputReader::warningLine(message);
}

bool ZModflowData::startParameterPlaces()
{
    if (m_importedParameterPlaces)
        return false;
    m_importedParameterPlaces.emplace();
    return true;
}

QString ZModflowData::parameterNameProblem(const QString& name, const QString& place)
{
    if (!m_importedParameterPlaces)
        return {};
    const QString engineName = ZModflowUtility::engineParameterName(name);
    const auto earlier = m_importedParameterPlaces->constFind(engineName);
    if (earlier != m_importedParameterPlaces->constEnd())
        return QStringLiteral("the parameter %1 is defined twice (also at %2); the engine requires each parameter's "
                              "name (upper case, 10 characters) to be unique")
            .arg(engineName, *earlier);
    m_importedParameterPlaces->insert(engineName, place);
    // The engine's table holds the parameter-value file's names and every new one defined.
    QSet<QString> names;
    for (auto value = m_pvalValues.cbegin(); value != m_pvalValues.cend(); ++value)
        names.insert(ZModflowUtility::engineParameterName(value.key()));
    for (auto defined = m_importedParameterPlaces->cbegin(); defined != m_importedParameterPlaces->cend(); ++defined)
        names.insert(defined.key());
    if (names.size() > ZModflowUtility::kMostParameters)
        return QStringLiteral("the parameter %1 is parameter %2 of the model (with the names of the parameter-value "
                              "file); the engine holds at most %3 and stops: \"Number of parameters exceeds MXPAR\"")
            .arg(engineName)
            .arg(names.size())
            .arg(ZModflowUtility::kMostParameters);
    return {};
}

void ZModflowData::setImportLog(std::unique_ptr<QTextStream> log)
{
    m_importLog = std::move(log);
}

void ZModflowData::CloseImportLog()
{
    if (m_importLog)
        m_importLog->flush();
    m_importLog.reset();
    m_importLogFile.reset();
}

namespace {

// A package whose file could not be read keeps nothing of it; the failure names the file when
// the reader gave no refusal of its own.
bool importedOrCleared(ZModflowData& model, ZModflowPackage& package, const ModflowInputFile& entry, QTextStream* log,
                       bool imported)
{
    if (imported)
        return true;
    package.clearData();
    model.noteImportFailure(QStringLiteral("The file %1 (%2) could not be read; the import log names the step.")
                                .arg(entry.fileName, entry.fileType.toUpper()));
    writeImportLog(log, QStringLiteral("....%1 is not imported.\r\n").arg(entry.fileName));
    return false;
}

// The package of a kind reads its file from the name file's entry. A kind whose class is not
// built yet has no factory: its entry is logged and passed over, and the import goes on.
bool importPackageOfKind(ZModflowData& model, PackageKind kind, const ModflowInputFile& entry,
                         QTextStream* log, bool replace)
{
    if (!PackageKindTable::info(kind).create) {
        logNoReader(log, entry);
        return true;
    }
    if (replace)
        delete model.packageSet().typedPackage(kind);
    ZModflowPackage* package = model.packageCreatedOnUse(kind);
    if (!package) {
        logNoReader(log, entry);
        return true;
    }
    if (ZModflowFileImport* ownEntry = package->fileImport())
        return importedOrCleared(
            model, *package, entry, log,
            runFileImportStep(model, log, entry.fileName, [&] { return ownEntry->ImportFromModflowFile(log); }));
    QString discarded;
    QTextStream noLog(&discarded);
    QTextStream& out = log ? *log : noLog;
    return importedOrCleared(model, *package, entry, log, runFileImportStep(model, log, entry.fileName, [&] {
                                 return package->ImportModflowFile(out, QString(), -1, false);
                             }));
}

}  // namespace

// The name-file type of the model's flow package when it is none the program reads ("huf2");
// empty when the name file lists BCF, LPF or UPW, or no flow package at all.
QString ZModflowData::unreadFlowPackageType() const
{
    for (PackageKind kind : PackageKindTable::flowPackageKinds())
        if (firstEntryOfTypes(*this, PackageKindTable::info(kind).importTypes))
            return QString();
    for (const char* unread : {"huf2", "huf"})
        if (GetInputFileByType(QLatin1String(unread)))
            return QLatin1String(unread);
    return QString();
}

bool ZModflowData::ImportBasicFiles(const QString& nameFile, QTextStream* log)
{
    m_results.releaseResultReaders();
    // The parameters of the model's files share one list of names from here to the end of the
    // package imports.
    m_importedParameterPlaces.emplace();
    // What an earlier name file's basic files left unfinished goes with them.
    abandonImportRows();
    m_importRows = std::make_unique<ModelRowsTransaction>();
    // A new import: the person is asked afresh about the files they did not choose.
    m_engineFiles.readConsent().reset();
    const bool imported = importBasicFiles(nameFile, log);
    m_importHeldLayers.release();
    if (!imported) {
        m_importedParameterPlaces.reset();
        abandonImportRows();
    }
    return imported;
}

void ZModflowData::abandonImportRows()
{
    if (!m_importRows)
        return;
    m_importRows->rollBack();
    m_importRows.reset();
}

bool ZModflowData::importBasicFiles(const QString& nameFile, QTextStream* log)
{
    // The name file's folder is listed once for the check and the reading: nothing between them
    // writes there.
    FolderEntries listed;
    QVector<NameFileFields> entries;
    if (!validateNameFile(*this, nameFile, listed, &entries)) {
        if (!m_importFailure.isEmpty())
            writeImportLog(log, QStringLiteral("....Failed: %1\r\n").arg(m_importFailure));
        return false;
    }
    m_importNameFile = nameFile;
    // The folder the name file's names resolve from, as the check found it.
    const QString defaultDis = m_importFolder + QStringLiteral("/discret.dat");
    // The entries the check read are every complete entry of the file, the lines the reading
    // would read again (ReadNameFile): they are added from the check's reading.
    ClearInputFiles();
    for (const NameFileFields& entry : entries)
        addListedFile(*this, entry, log, listed);
    WaitScope wait;

    if (GetInputFileByType(QStringLiteral("bas6")))
        m_runSettings.ModflowVersion = 1;
    else if (GetInputFileByType(QStringLiteral("bas")))
        m_runSettings.ModflowVersion = 0;
    else {
        UserInteraction::error(QStringLiteral("The required input file to the Basic Package is not given in the selected Name file."));
        return false;
    }
    if (const QString missing = missingFlowPackage(*this); !missing.isEmpty()) {
        UserInteraction::error(missing);
        return false;
    }
    m_pvalLines.clear();
    if (const ModflowInputFile* pval = GetInputFileByType(QStringLiteral("pval"))) {
        bool read = false;
        runFileImportStep(*this, log, pval->fileName, [&] {
            m_pvalValues = ZModflowUtility::importPvalFile(m_engineFiles, pval->fileName, log, &read, &m_pvalLines);
            return read;
        });
        if (!read) {
            UserInteraction::error(QStringLiteral("Failed to read the parameter value file.\n") + m_importFailure);
            return false;
        }
    }
    if (!GetInputFileByType(QStringLiteral("dis")))
        AddInputFile(QStringLiteral("dis"), defaultDis, QString::number(ZModflowUtility::unknownUnit));

    const QString disFailed = QStringLiteral("Could not find or read the required Discretization file.");
    const ModflowInputFile* disEntry = GetInputFileByType(QStringLiteral("dis"));
    if (!QFileInfo(disEntry->fileName).isFile()) {
        UserInteraction::error(disFailed + QLatin1Char('\n') + disEntry->fileName);
        return false;
    }
    if (!m_grid.discretization)
        new ZModflowDiscretization(packageParts());
    // The discretization's import and the flow packages' each set the layers (nothing reads their
    // row between them): their document is stored once, as the last leaves them, also when the
    // import stops on the way.
    ZModflowDiscretization* const dis = m_grid.discretization;
    dis->holdLayersDocument();
    const auto storeHeldLayers = qScopeGuard([this, dis] {
        if (m_grid.discretization == dis)  // not a m_grid the import's failure has since removed
            dis->releaseLayersDocument();
    });
    // The basic package's import, next in this transaction, stores every layer's IBOUND (and,
    // from a BAS6 file, its ICBOUND of ones): the grid's defaults would be replaced unread, and
    // only those it leaves absent are stored after it.
    dis->leaveDefaultsToBasicPackage();
    if (!runFileImportStep(*this, log, disEntry->fileName, [&] { return m_grid.discretization->ImportFromModflowFile(log); })) {
        UserInteraction::error(disFailed + QLatin1Char('\n') +
                               (m_importFailure.isEmpty() ? disEntry->fileName : m_importFailure));
        return false;
    }
    m_bTemporalDataAvailable = m_grid.discretization->NPER > 1 ||
                               (!m_grid.discretization->periods.isEmpty() && m_grid.discretization->periods.first().nTimeSteps > 1);

    if (const ModflowInputFile* zone = GetInputFileByType(QStringLiteral("zone"));
        zone && !runFileImportStep(*this, log, zone->fileName, [&] {
            return ZModflowUtility::importZoneFile(m_engineFiles, zone->fileName, zone->unit.toInt(), log);
        })) {
        UserInteraction::error(QStringLiteral("Failed to read the zone file.\n") + m_importFailure);
        return false;
    }
    if (const ModflowInputFile* mult = GetInputFileByType(QStringLiteral("mult"));
        mult && !runFileImportStep(*this, log, mult->fileName, [&] {
            return ZModflowUtility::importMultFile(m_engineFiles, mult->fileName, mult->unit.toInt(), log);
        })) {
        UserInteraction::error(QStringLiteral("Failed to read the multiplier file.\n") + m_importFailure);
        return false;
    }

    const ModflowInputFile* basic = GetInputFileByType(m_runSettings.ModflowVersion == 1 ? QStringLiteral("bas6") : QStringLiteral("bas"));
    if (!importPackageOfKind(*this, PackageKind::Basic, *basic, log, false)) {
        UserInteraction::error(QStringLiteral("Failed to read the required input file to the Basic Package.\n") +
                               m_importFailure);
        return false;
    }
    if (!dis->storeAbsentDefaults()) {
        UserInteraction::error(QStringLiteral("The discretization could not be stored in the project."));
        return false;
    }

    // Each flow kind reads the first of its types the name file lists; the last kind read is the
    // model's flow package.
    for (PackageKind kind : PackageKindTable::flowPackageKinds()) {
        const PackageKindInfo& flow = PackageKindTable::info(kind);
        const ModflowInputFile* entry = firstEntryOfTypes(*this, flow.importTypes);
        if (!entry)
            continue;
        m_runSettings.PrimaryFlowPackage = flow.flowPackagePlace - 1;
        if (!importPackageOfKind(*this, kind, *entry, log, false)) {
            UserInteraction::error(QStringLiteral("Failed to read the input file to the %1.\n").arg(flow.flowPackageName) +
                                   m_importFailure);
            return false;
        }
    }
    if (!dis->releaseLayersDocument()) {
        UserInteraction::error(QStringLiteral("The layers of the model could not be stored in the project."));
        return false;
    }
    if (const QString unread = unreadFlowPackageType(); !unread.isEmpty()) {
        m_runSettings.PrimaryFlowPackage = ModflowRunSettings::NoFlowPackage;
        writeImportLog(log, QStringLiteral("....The flow package of the model (%1) is not read: the model is incomplete, "
                                           "and its input files are not built.\r\n").arg(unread.toUpper()));
    }
    for (const QString& refusal : {negativeThicknessRefusal(*this), negativeConfiningBedRefusal(*this)}) {
        if (refusal.isEmpty())
            continue;
        writeImportLog(log, QStringLiteral("....Failed: %1\r\n").arg(refusal));
        noteImportFailure(refusal);
        UserInteraction::error(QStringLiteral("The grid of the Discretization file is refused.\n") + refusal);
        return false;
    }
    if (const ModflowInputFile* oc = GetInputFileByType(QStringLiteral("oc"));
        oc && !importPackageOfKind(*this, PackageKind::OC, *oc, log, false)) {
        UserInteraction::error(QStringLiteral("Failed to read the input file to the Output Control.\n") + m_importFailure);
        return false;
    }

    if (timeUnit > 4) {
        UserInteraction::information(QStringLiteral("The time unit of the model is undefined and is assumed to be Second."));
        timeUnit = 0;
    }
    return true;
}

bool ZModflowData::ImportPackageFiles(QTextStream* log, ProgressTick* tick)
{
    const ProgressTickScope held(this, tick);
    const bool imported = importPackageFiles(log);
    // The import ends here unless ImportModelFromNameFile holds its transaction to its own end.
    if (m_importRows && !imported)
        abandonImportRows();
    else if (m_importRows && !m_importRows->commit())
        qWarning() << "The project file's transaction of the model's import did not commit";
    m_importRows.reset();
    return imported;
}

bool ZModflowData::importPackageFiles(QTextStream* log)
{
    WaitScope wait;
    ModelRowsTransaction rows;  // a package imported on its own; inside an import it adds nothing
    GetModelFolder(true);
    bool result = true;
    for (const auto& entry : inputFiles) {
        tickProgress();
        PackageKind kind;
        if (!PackageKindTable::kindOfImportType(entry->fileType, kind)) {
            if (!isPassiveFileType(entry->fileType))
                logNoReader(log, *entry);
            continue;
        }
        const PackageKindInfo& info = PackageKindTable::info(kind);
        if (info.flowPackagePlace > 0)  // read with the basic files
            continue;
        if (info.solver)
            m_runSettings.SelectedModflowSolver = info.dataType;
        if (!importPackageOfKind(*this, kind, *entry, log, !info.solver)) {
            result = false;
            break;
        }
    }
    // Gage stations are flags of lakes and reaches: read them once those packages are in.
    if (const ModflowInputFile* gage = GetInputFileByType(QStringLiteral("gage")); result && gage)
        result = importPackageOfKind(*this, PackageKind::GAGE, *gage, log, false);
    if (const QString refusal = result ? undefinedParameterValueRefusal(*this) : QString(); !refusal.isEmpty()) {
        writeImportLog(log, QStringLiteral("....Failed: %1\r\n").arg(refusal));
        noteImportFailure(refusal);
        result = false;
    }
    if (const ImportedModelCheck& check = importedModelCheck(); result && check)
        result = runImportStep(*this, log, [&] {
            check(*this);
            return true;
        });
    for (const auto& entry : inputFiles)
        entry->linesRead = 0;
    m_importedParameterPlaces.reset();
    return result;
}

bool ZModflowData::listsTransportFiles() const
{
    for (const auto& entry : inputFiles)
        if (entry->fileType.contains(QLatin1String("btn"), Qt::CaseInsensitive))
            return true;
    return false;
}

ImportOutcome ZModflowData::ImportModelFromNameFile(ProgressTick* tick)
{
    if (!m_importedParameterPlaces)
        return {};
    const ProgressTickScope held(this, tick);
    // The import's one transaction lasts to the end of the transport part and the dropped arrays.
    const std::unique_ptr<ModelRowsTransaction> rows = std::move(m_importRows);
    tickProgress();
    {
        WaitScope wait;
        // Results the model folder already holds are the model's (the readers read nothing else).
        const ModelResultFiles files = m_results.resultFiles();
        if (QFileInfo(files.heads()).isFile())
            m_results.GetHeadResult();
        if (QFileInfo(files.drawdowns()).isFile())
            m_results.GetDrawdownResult();
        if (QFileInfo(files.budget()).isFile())
            m_results.GetFlowResult();
        if (m_grid.discretization) {
            m_endDateTime = m_grid.discretization->GetEndDateTime();
            m_currentDateTime = m_grid.discretization->GetTimeStepEndDateTime(0, 0);
        }
        if (!m_currentDateTime.isValid())
            m_currentDateTime = m_startDateTime;
        m_bAnimated = false;
        m_grid.currentStressPeriod = 0;
        m_grid.currentTimeStep = 0;
    }

    ImportOutcome outcome;
    const bool imported = ImportPackageFiles(m_importLog.get());
    outcome.imported = imported;
    CloseImportLog();
    if (m_grid.discretization)
        GetMt3dData()->setDefaultOutputTimes(m_grid.discretization->GetSimulationLength());
    GetMt3dData()->markPackagesModified();
    // A name file that lists a basic transport file is a SEAWAT model: its transport part is
    // read from the same file (with its own log, offered on failure).
    if (imported && listsTransportFiles()) {
        ZMt3dData* transport = GetMt3dData();
        const ImportOutcome transportPart = transport->importSeawatModel(m_importNameFile);
        outcome.log = transportPart.log;
        if (transportPart) {
            transport->TransportModel = ZMt3dData::SEAWAT;
            transport->markPackagesModified();
            transport->writeXML();
        }
    }
    if (imported && !m_runSettings.hasFlowPackage() && !unreadFlowPackageType().isEmpty())
        UserInteraction::warning(QStringLiteral("The flow package of the model (%1) is not read: the model is incomplete, "
                                                "and its input files are not built.")
                                     .arg(unreadFlowPackageType().toUpper()));
    if (!imported) {
        const QString logPath = projectFolderPath() + QLatin1Char('/') + m_id + QStringLiteral("/modflow_import_log.txt");
        outcome.log = {QStringLiteral("Failed to read the input files of the flow model.\n%1\nDo you want to review the "
                                      "following log file?\n%2")
                           .arg(m_importFailure, logPath),
                       logPath, UserInteraction::No};
    }
    // The zone and multiplier arrays served the import only: both go in one commit.
    ModelRowsTransaction dropped;
    ModelDataStore::deleteModelDataByPrefix(m_id, QStringLiteral("ModelData"), QStringLiteral("MDT_MultiplierArray"));
    ModelDataStore::deleteModelDataByPrefix(m_id, QStringLiteral("ModelData"), QStringLiteral("MDT_ZoneArray"));
    if (rows && !imported)
        rows->rollBack();
    else if (rows && !rows->commit())
        qWarning() << "The project file's transaction of the model's import did not commit";
    return outcome;
}

// The folder was made by this import (a model's key never names an existing folder). A log
// shown in an outside editor may still be read: its folder then goes when the project is next saved.
// The import itself only registers that later removal; whoever discards the refused model
// removes the folder of an unread log.
void ZModflowData::removeRefusedImportFolder(bool logShown)
{
    if (m_id.isEmpty() || !ProjectPaths::liesInside(projectFolderPath(), GetModelFolder(false)))
        return;
    if (logShown)
        RegisterModelFolder();
    else
        removeFolder(GetModelFolder(false));
}
