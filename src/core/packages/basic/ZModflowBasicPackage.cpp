/*
 * Writes, checks and imports the input of MODFLOW's Basic package: options, IBOUND, the head
 * reported in no-flow cells and starting heads, layer by layer. Writing takes the arrays from the
 * model's data store. Both import methods open the file, read their own header lines, set the run
 * settings from the options and then share one routine for the arrays. The options must be applied
 * before the arrays, as they decide how the following records are laid out. Starting heads are
 * noted together with the IBOUND of their layer, so IBOUND is read first.
 */
#include "core/packages/basic/ZModflowBasicPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ImportHeldLayers.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <limits>
#include <stdexcept>
#include <QTextStream>

namespace {

// The arrays lie in one table under these names, one list per layer. The data check only reads the
// cell bottoms; ICBOUND is written by the MODFLOW-2000 import.
const QString kBasicTable = QStringLiteral("ModelData");
const QString kBasicIBOUND = QStringLiteral("MDT_IBOUND");
const QString kBasicICBOUND = QStringLiteral("MDT_ICBOUND");
const QString kBasicStartingHead = QStringLiteral("MDT_StartingHead");
const QString kBasicCellBottom = QStringLiteral("MDT_CellBottom");

// The functions here are outside the class, so the translation context is given by name instead of
// through tr().
QString basicText(const char* text)
{
    return QCoreApplication::translate("ZModflowBasicPackage", text);
}

// The first non-empty line of a description, at most 80 characters.
// The model's description's first line, up to the first character that ends a line or is not
// one a line holds (a form feed, a lone carriage return), so that the comment is one line.
QString descriptionComment(const QString& description)
{
    // The tab is left out of the class on purpose: the ranges run to \x08 and on from \x0a, so a
    // tab stays within the comment.
    static const QRegularExpression endOfLine(QStringLiteral("[\\x00-\\x08\\x0a-\\x1f\\x7f\\x{85}\\x{2028}\\x{2029}]"));
    const QStringList lines = description.split(endOfLine, Qt::SkipEmptyParts);
    // The "#" is there even when the description is empty, so the line always reads as a comment
    // and cannot be taken for the options line. "Valley model", a line break and "draft" give
    // "#Valley model".
    return QStringLiteral("#") + (lines.isEmpty() ? QString() : lines.first().left(80));
}

}  // namespace

ZModflowBasicPackage::ZModflowBasicPackage(const PackageParts& parts)
    : ZModflowPackage(parts, nullptr, 0.0, false, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 1)
{
    setKindIdentity(PackageKind::Basic);
    setAlwaysActive(true);
    setPrintFlagDependent(true);
    joinModel();
}

QString ZModflowBasicPackage::GetNameFileEntry()
{
    return kindNameFileLine();
}

// FREE is always written. XSECTION is not, although the import accepts it, because WriteInputFile
// writes the arrays one layer at a time. STOPERROR is followed directly by its value, which is
// where applyOptions looks for it.
QString ZModflowBasicPackage::OptionsLine() const
{
    QStringList options = {QStringLiteral("FREE")};
    if (runSettings().CHTOCH)
        options << QStringLiteral("CHTOCH");
    if (runSettings().PRINTTIME)
        options << QStringLiteral("PRINTTIME");
    if (runSettings().SHOWPROGRESS)
        options << QStringLiteral("SHOWPROGRESS");
    if (runSettings().STOPERROR)
        options << QStringLiteral("STOPERROR") << ZModflowUtility::formatReal(runSettings().STOPER);
    return options.join(QLatin1Char(' '));
}

// Returns -1 without touching the file when no rebuild is wanted, otherwise the result of
// buildInputFile. The records go out in the order importArrays reads them: comments, options,
// IBOUND of all layers, the no-flow head, starting heads of all layers.
int ZModflowBasicPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    tickProgress();
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        const bool print = engineFiles().PrintInputValues();
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
        out << descriptionComment(modelServices().modelDescription()) << "\r\n";
        out << OptionsLine() << "\r\n";
        // Run before each layer's array. StartWriteInputFile returns true when the writing is to
        // stop, so the sign is turned here: false from startLayer makes the build function return
        // false at once.
        auto startLayer = [&](ProgressStep::Part array, int layer) {
            setProgressStep(ProgressStep::BuildInputFile, array, layer + 1, nlay);
            // Hands the text buffered so far to the device before the next step starts.
            out.flush();
            return !StartWriteInputFile(log);
        };
        for (int layer = 0; layer < nlay; ++layer) {
            if (!startLayer(ProgressStep::BoundaryOfLayer, layer))
                return false;
            ZModflowUtility::writeIntegerArrayFromDB(engineFiles(), out, kBasicIBOUND, layer, -1, -1, ncol, nrow, 1, print,
                                                     QStringLiteral(" # -- 2. IBOUND of Layer %1").arg(layer + 1), false);
        }
        // One value for the whole model, so it stands between the two layer loops and not inside
        // either.
        out << ZModflowUtility::formatReal(runSettings().HNOFLOW) << " # -- 3. HNOFLOW\r\n";
        for (int layer = 0; layer < nlay; ++layer) {
            if (!startLayer(ProgressStep::StartingHeadOfLayer, layer))
                return false;
            ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, kBasicStartingHead, layer, -1, -1, ncol, nrow, 0.0, print,
                                                  QStringLiteral(" # -- 4. Starting Head of Layer %1").arg(layer + 1));
        }
        return true;
    });
}

// --- Data check --------------------------------------------------------------------------------

bool ZModflowBasicPackage::CheckModelData(QTextStream* log)
{
    // Without a log there is nowhere to list findings, so the check counts as not passed.
    if (!log)
        return false;
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    const QString id = modelId();
    *log << m_qsDescription << "\r\n";

    const bool hasIBOUND = ModelDataStore::modelDataExistsById(modelId(), kBasicIBOUND, -1, -1, -1);
    *log << "- Check for the presence of the IBOUND array: " << (hasIBOUND ? "[Passed]" : "[Failed]") << "\r\n";
    bool result = hasIBOUND;
    const bool hasHeads = ModelDataStore::modelDataExistsById(modelId(), kBasicStartingHead, -1, -1, -1);
    *log << "- Check for the presence of the starting head array: " << (hasHeads ? "[Passed]" : "[Failed]") << "\r\n";
    // Both arrays are tested and reported before the first return, so a model lacking both gets
    // two [Failed] lines.
    if (!hasHeads)
        return false;
    if (!hasIBOUND)
        return result;

    *log << "- Make sure that constant head cells are not dry (i.e., starting head > cell bottom). \r\n"
         << "  If constant head cells with (Starting Head <= Cell Bottom Elevation) are found, their [row, column, "
            "layer] are listed.\r\n";
    if (!ModelDataStore::modelDataExistsById(modelId(), kBasicCellBottom, -1, -1, -1)) {
        *log << "[Failed]: Cell Bottom array does not exist.\r\n";
        return result;
    }
    return checkDryFixedHeadCells(*log, ncol, nrow, nlay) && result;
}

// Notes the starting heads from the data store as the import does from a file. There is no stream
// to point to, hence the null pointer, and each layer's list starts at its own first value, hence
// offset 0. A layer is passed over unless both of its lists can be read.
void ZModflowBasicPackage::noteStoredStartingHeads()
{
    const int nlay = grid().GetNumberOfLayers();
    for (int k = 0; k < nlay; ++k) {
        QList<double> heads, ibound;
        if (ModelDataStore::readDoubleList(modelId(), kBasicTable, kBasicIBOUND, k, -1, -1, ibound) &&
            ModelDataStore::readDoubleList(modelId(), kBasicTable, kBasicStartingHead, k, -1, -1, heads))
            m_constantHeads.noteStartingHeads(*this, nullptr, k, ibound, heads, 0);
    }
}

// Rows, columns and layers are counted from 1, as in every other list of cells the checks write.
bool ZModflowBasicPackage::checkDryFixedHeadCells(QTextStream& log, int ncol, int nrow, int nlay)
{
    const QString id = modelId();
    const int count = ncol * nrow;
    bool result = true;
    for (int m = 0; m < nlay; ++m) {
        setProgressStep(ProgressStep::CheckData, ProgressStep::Layer, m + 1, nlay);
        // True here means the check is to stop; the layers not yet looked at then leave the result
        // false.
        if (StartCheckModelData(&log))
            return false;
        QList<double> heads, bottoms, ibound;
        if (!ModelDataStore::readDoubleList(id, kBasicTable, kBasicStartingHead, m, -1, -1, heads) ||
            !ModelDataStore::readDoubleList(id, kBasicTable, kBasicCellBottom, m, -1, -1, bottoms) ||
            !ModelDataStore::readDoubleList(id, kBasicTable, kBasicIBOUND, m, -1, -1, ibound))
            continue;
        // Holds references, not copies, so it must not outlive the three lists of this pass.
        const struct { const QList<double>& values; const char* name; } arrays[] = {
            {heads, "Starting Head"}, {bottoms, "Layer Bottom Elevation"}, {ibound, "IBOUND"}};
        // The sizes are compared before any indexing, since the cell loop uses one index for all
        // three lists. Every array is tested before the layer is skipped, so that each one of the
        // wrong size is named in the log.
        bool sizesMatch = true;
        for (const auto& array : arrays) {
            if (array.values.size() == count)
                continue;
            log << QStringLiteral("  - Layer %1: [Failed] - size of the %2 array do not match the size of the model.\r\n")
                       .arg(m + 1).arg(QLatin1String(array.name));
            sizesMatch = false;
            result = false;
        }
        if (!sizesMatch)
            continue;
        log << QStringLiteral("  - Layer %1: ").arg(m + 1);
        bool found = false;
        for (int r = 0; r < nrow; ++r) {
            for (int c = 0; c < ncol; ++c) {
                // Cells are stored row by row. With 10 columns, r = 2 and c = 3 give index 23,
                // listed as row 3, column 4.
                const int i = r * ncol + c;
                // Negative IBOUND marks a constant head cell. A head equal to the bottom counts as
                // dry: head 12.0 over bottom 12.0 is listed, head 12.1 is not.
                if (!(bottoms.at(i) >= heads.at(i) && ibound.at(i) < 0))
                    continue;
                // Ends the "Layer n:" line before the first cell found, so the cells stand below
                // it; with none found, [Passed] completes that same line.
                if (!found)
                    log << "\r\n";
                found = true;
                log << QStringLiteral("    [%1, %2, %3]\r\n").arg(r + 1).arg(c + 1).arg(m + 1);
                result = false;
            }
        }
        if (!found)
            log << "[Passed]\r\n";
    }
    return result;
}

// --- Import ------------------------------------------------------------------------------------

// As the engine reads the options: whole words of the line's first 199 characters, STOPER the
// word after STOPERROR (0 when the line ends there: the run then stops where the solver fails).
void ZModflowBasicPackage::applyOptions(const ModflowInputReader& reader, const QString& line)
{
    // Upper case makes the comparison independent of how the file spells the words. Options not
    // named are set to false, so nothing stays on from earlier settings.
    const QStringList words = ModflowInputReader::freeFields(line.left(199).toUpper());
    runSettings().freeFormatInput = words.contains(QLatin1String("FREE"));
    runSettings().XSectionInput = words.contains(QLatin1String("XSECTION"));
    runSettings().CHTOCH = words.contains(QLatin1String("CHTOCH"));
    runSettings().PRINTTIME = words.contains(QLatin1String("PRINTTIME"));
    runSettings().SHOWPROGRESS = words.contains(QLatin1String("SHOWPROGRESS"));
    // For "FREE STOPERROR 0.5" the index is 1 and word 2 gives STOPER 0.5. Without the word the
    // index is -1 and STOPER keeps its value.
    const int at = words.indexOf(QStringLiteral("STOPERROR"));
    runSettings().STOPERROR = at >= 0;
    if (runSettings().STOPERROR)
        runSettings().STOPER = at + 1 < words.size() ? reader.real(words.at(at + 1), QStringLiteral("STOPER after STOPERROR")) : 0.0;
}

// Reads the record between IBOUND and the starting heads from the stream where the arrays left it,
// so it has to be called exactly there. The layout follows freeFormatInput, which applyOptions
// must have set.
bool ZModflowBasicPackage::readHNOFLO(QTextStream& in)
{
    ModflowInputReader reader(in);
    const QString what = QStringLiteral("HNOFLO");
    if (runSettings().freeFormatInput) {
        const QString line = reader.requiredData(what);
        runSettings().HNOFLOW = reader.real(ModflowInputReader::freeFields(line).value(0), what);
        return true;
    }
    // In fixed format the value fills the first 10 characters; whatever follows on the line is
    // ignored.
    const QString field = reader.required(what).left(10);
    // A blank fixed-column field reads as 0, as the engine reads it.
    runSettings().HNOFLOW = field.trimmed().isEmpty() ? 0.0 : reader.real(field, what);
    return true;
}

// Reads the arrays in file order and stores them for the grid's layers. Unreadable input leaves by
// exception, which guardedImport catches; false means that a write to the data store failed.
bool ZModflowBasicPackage::importArrays(QTextStream& log, QTextStream& in, int unit, bool withProgress,
                                        bool storeICBOUND)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    const QString id = modelId();
    // Every array is read before one is stored: a file that fails keeps nothing.
    struct Row { QString name; int layer; QList<double> values; };
    QList<Row> rows;
    // Drops what an earlier import noted, so that only this file's heads count.
    m_constantHeads.clear();
    auto store = [&](const QString& name, int layer, const QList<double>& values) {
        rows.append({name, layer, values});
    };
    // The engine sets IBOUND and the starting heads to 0 before it reads them: a null value or a
    // slash of a free-format row leaves an element 0.
    constexpr auto kFromItsLine = ZModflowUtility::FixedRecordRead::FromItsLine;
    constexpr auto kNoneSkipped = ZModflowUtility::LinesBeforeRecord::NoneSkipped;
    constexpr auto kSetToZero = ZModflowUtility::HeldBeforeRead::Zeros;
    // The engine reads IBOUND as whole numbers, the starting heads as reals.
    auto valuesOf = [](const QString& name) {
        return name == kBasicIBOUND ? FortranFormat::Values::WholeNumbers : FortranFormat::Values::Reals;
    };
    // A cross section is one array of NCOL x NLAY values whose row k is layer k.
    auto readSection = [&](const QString& name, const char* label) {
        const QList<double> values = ZModflowUtility::requireArray(
            engineFiles(), unit, in, ncol * nlay, QStringLiteral("the cross section's %1").arg(QLatin1String(label)),
            valuesOf(name), ncol, kFromItsLine, kNoneSkipped, kSetToZero);
        // A cross section has one row, so NCOL values make up a whole layer. With 10 columns,
        // layer index 2 takes values 20 to 29; the same offset, 20, goes along with the noted
        // heads to place them in the array as read.
        for (int k = 0; k < nlay; ++k) {
            store(name, k, values.mid(k * ncol, ncol));
            if (name == kBasicStartingHead)  // IBOUND's rows, by layer, come first
                m_constantHeads.noteStartingHeads(*this, &in, k, rows.at(k).values, rows.last().values, k * ncol);
        }
    };
    // An array that cannot be read ends the import (a ModflowReadError naming its line).
    auto readLayers = [&](const QString& name, const char* label) {
        for (int k = 0; k < nlay; ++k) {
            if (withProgress)
                log << QStringLiteral("....Read 2. Data %1 for Layer %2..").arg(QLatin1String(label)).arg(k + 1);
            QList<double> values;
            try {
                values = ZModflowUtility::requireArray(engineFiles(), unit, in, ncol * nrow,
                                                       QStringLiteral("%1 of layer %2").arg(QLatin1String(label)).arg(k + 1),
                                                       valuesOf(name), ZModflowUtility::layerRows, kFromItsLine,
                                                       kNoneSkipped, kSetToZero);
            } catch (const ModflowReadError&) {
                // Completes the open progress line before the exception travels on, so that the
                // message logged for it starts on a new line.
                if (withProgress)
                    log << "[Failed]\r\n";
                throw;
            }
            if (withProgress)
                log << "[OK]\r\n";
            store(name, k, values);
            // The list holds IBOUND for all layers before any heads, so row k is the IBOUND of
            // layer k. With 3 layers, the heads of layer index 1 are row 4 and their IBOUND is row
            // 1.
            if (name == kBasicStartingHead)
                m_constantHeads.noteStartingHeads(*this, &in, k, rows.at(k).values, values, 0);
        }
    };

    if (runSettings().XSectionInput) {
        readSection(kBasicIBOUND, "IBOUND");
        readHNOFLO(in);
        readSection(kBasicStartingHead, "Starting Head");
    } else {
        readLayers(kBasicIBOUND, "IBOUND");
        readHNOFLO(in);
        readLayers(kBasicStartingHead, "Starting Head");
    }
    bool stored = true;
    for (const Row& row : qAsConst(rows)) {
        // After the first failed write the flag stays false and && skips the remaining writes.
        stored = stored && ModelDataStore::writeDoubleList(id, kBasicTable, row.name, row.layer, -1, -1, row.values);
        if (stored && row.name == kBasicIBOUND)
            holdImportLayer(row.name, row.layer, row.values);
    }
    // The file read here has no ICBOUND, so every cell gets 1. Only the MODFLOW-2000 import asks
    // for this.
    for (int k = 0; k < nlay && stored && storeICBOUND; ++k)
        stored = ModelDataStore::writeConstantList(id, kBasicTable, kBasicICBOUND, k, -1, -1, ncol * nrow, 1.0);
    return stored;
}

namespace {

// Runs an import step, logging what escapes it as the imports do; a refusal is noted as the
// model's import failure.
template <typename Step>
bool guardedImport(ZModflowPackage& package, QTextStream& log, Step step)
{
    try {
        return step();
    } catch (...) {
        // The exception is not passed on as an argument, so this call has to stay inside the
        // handler, while the exception is still the current one.
        PackageFileSteps::logImportException(package, &log);
    }
    return false;
}

}  // namespace

// Finds the file and opens it as text. The path opened is the one LocateInputFile leaves in
// `path`. The QFile belongs to the caller, since the text stream reading from it must not outlive
// it.
bool ZModflowBasicPackage::openImportFile(QTextStream& log, const QString& fileName, const QString& extension,
                                          QFile& file, int& unit)
{
    QString path = fileName;
    if (!engineFiles().LocateInputFile(&log, path, unit, extension))
        return false;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(path);
        return false;
    }
    return true;
}

bool ZModflowBasicPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    return guardedImport(*this, log, [&] {
        int unit = ZModflowUtility::unknownUnit;
        QFile file;
        if (!openImportFile(log, fileName, QStringLiteral("bas"), file, unit))
            return false;
        QTextStream in(&file);
        ModflowInputReader reader(in);
        runSettings().Heading1 = reader.required(QStringLiteral("the first heading")).simplified();
        runSettings().Heading2 = reader.required(QStringLiteral("the second heading")).simplified();
        // Read only to move past it: the array sizes come from the model's grid, which must
        // therefore be set up before this import.
        reader.required(QStringLiteral("NLAY NROW NCOL NPER ITMUNI"));
        applyOptions(reader, reader.required(QStringLiteral("the options")));
        reader.required(QStringLiteral("IAPART ISTRT"));
        const bool stored = importArrays(log, in, unit, false, false);
        if (stored)
            log << "...." << basicText("imported successfully") << ".\r\n";
        return stored;
    });
}

bool ZModflowBasicPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    return guardedImport(*this, log, [&] {
        int unit = ZModflowUtility::unknownUnit;
        QFile file;
        if (!openImportFile(log, fileName, QStringLiteral("bas6"), file, unit))
            return false;
        QTextStream in(&file);
        ModflowInputReader reader(in);
        QString line;
        int comments = 0;
        // As the engine reads it: "#" lines are comments, and the first other line, blank or
        // not, is the options line (a blank one gives no options).
        for (;;) {
            line = reader.required(QStringLiteral("the options line"));
            // Leading blanks are removed before the test, so "  # text" is a comment too. Only the
            // first 80 characters are looked at here, while applyOptions gets the line uncut.
            const QString simplified = line.left(80).simplified();
            if (!simplified.startsWith(QLatin1Char('#')))
                break;
            if (comments == 0)
                runSettings().Heading1 = simplified.mid(1);
            else if (comments == 1)
                runSettings().Heading2 = simplified;
            // Further comment lines are read past; only the first two supply headings, and a
            // heading without a comment line keeps its earlier value.
            ++comments;
        }
        applyOptions(reader, line);
        const bool stored = importArrays(log, in, unit, true, true);
        if (stored)
            log << "...." << basicText("imported successfully") << ".\r\n";
        return stored;
    });
}
