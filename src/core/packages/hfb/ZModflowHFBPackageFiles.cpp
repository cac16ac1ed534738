// The HFB6 input file, its PEST template and the imports of barrier files.
#include "core/packages/hfb/ZModflowHFBPackage.h"

#include "core/app/ApplicationInfo.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/SinglePrecision.h"
#include "core/model/PestParameterNames.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/PackageFileSteps.h"

#include <QBuffer>
#include <QCoreApplication>

#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// Shared by the template lines, the parameter search and the estimates. All three must build the
// same name from a barrier's parameter number, or an estimate would not find its way back to the
// barriers it was made for.
const QLatin1String kPestPrefix("HFB_");

// The class name is the translation context, so texts looked up from this free function are found
// among the class's own translations.
QString hfbFileText(const char* text)
{
    return QCoreApplication::translate("ZModflowHFBPackage", text);
}

// Takes indices counted from 0 and shows them counted from 1, as the input file does: layer 0, row
// 4, column 2 reads "[1, 5, 3]".
QString barrierCellText(int layer, int row, int column)
{
    return QStringLiteral("[%1, %2, %3]").arg(layer + 1).arg(row + 1).arg(column + 1);
}

}  // namespace

// ---- Input file and template ----

bool ZModflowHFBPackage::neighbourInGrid(const ZModflowHFBCell& record) const
{
    // The neighbour's indices mean something only once onFace() has passed, which is why that test
    // leads the chain. A barrier on an outward face of the grid's edge has its neighbour at -1 or
    // at the row or column count, and the last comparisons turn it away.
    const int row = record.neighbourRow(), column = record.neighbourColumn();
    return record.onFace() && record.Layer >= 0 && record.Layer < grid().GetNumberOfLayers() && record.Row >= 0
           && record.Row < grid().GetNumberOfRows() && record.Column >= 0
           && record.Column < grid().GetNumberOfColumns() && row >= 0 && row < grid().GetNumberOfRows()
           && column >= 0 && column < grid().GetNumberOfColumns();
}

QString ZModflowHFBPackage::skippedBarrierText(const ZModflowHFBCell& record)
{
    return QStringLiteral("...The barrier of the cell %1 on face %2 has no neighbouring cell in the grid "
                          "and is not written.\r\n")
        .arg(barrierCellText(record.Layer, record.Row, record.Column))
        .arg(record.direction);
}

void ZModflowHFBPackage::writeBarrierLines(QTextStream& out, QTextStream* log, const QStringList* pestNames)
{
    // Item 1 states the number of barriers ahead of them, but that number is known only after the
    // stored rows have been decoded and filtered. The finished text therefore waits here while
    // `written` counts it.
    QByteArray& lines = heldPeriodLines();
    QString skipped;
    int written = 0;
    bool intact = true;
    {
        // The inner block matters: leaving it destroys the text buffer, then the stream, then the
        // device, and the stream's destructor flushes its remainder into `lines`. Read before
        // that, `lines` could lack the last barriers.
        QBuffer device(&lines);
        device.open(QIODevice::WriteOnly);
        QTextStream barrierText(&device);
        // The held bytes are later appended to `out` as they are, already encoded, so both streams
        // must use one codec.
        barrierText.setCodec(out.codec());
        ArrayTextBuffer text(barrierText);
        intact = visitStoredRecords(-1, [&](const ZModflowHFBCell& record) {
            // The engine stops on a barrier between cells that are not side by side in the grid.
            if (!neighbourInGrid(record)) {
                // Returning before the count is raised keeps NHFBNP equal to the lines that
                // follow; a number too high would make the engine read past the barriers.
                skipped += skippedBarrierText(record);
                return;
            }
            ZModflowHFBCell::fields().appendListLine(text, record, 0, kPestPrefix, pestNames);
            text.appendLineEnd();
            ++written;
        });
    }
    // A damaged list fails the build: a file of the barriers read so far would leave some out.
    if (!intact)
        throw std::runtime_error(hfbFileText("The stored barriers cannot be read.").toStdString());
    // NPHFB and MXFB are written as 0, because every barrier goes out as a plain item 4 line,
    // including those that came from a parameter on import. Twelve barriers with printing off give
    // "0 0 12 NOPRINT" before the remark.
    out << QStringLiteral("0 0 %1 %2 -- 1. NPHFB MXFB NHFBNP Option\r\n")
               .arg(written)
               .arg(engineFiles().PrintInputValues() ? QString() : QStringLiteral("NOPRINT"));
    appendEncodedText(out, lines);
    // Item 5, NACTHFB: no parameter is active, in keeping with NPHFB 0 above. readHfb6Barriers
    // does not read this line back, since it looks for item 5 only when NPHFB is above 0.
    out << "0\r\n";
    PackageFileSteps::logText(log, skipped);
}

int ZModflowHFBPackage::writeBarrierFile(QTextStream* log, const QString& folder, bool templateForm)
{
    // The list stays empty for the input file, where writeBarrierLines gets a null pointer instead
    // and so writes plain values.
    const QStringList pestNames = templateForm ? modelServices().activePestParameterNames() : QStringList();
    const auto write = [&](QTextStream& out) {
        setProgressStep(templateForm ? ProgressStep::BuildTemplateFile : ProgressStep::BuildInputFile);
        // A true result means the build was cancelled. The template also records that in its own
        // status, and returning false tells the build step that no file was completed.
        if (StartWriteInputFile(log)) {
            if (templateForm)
                setTemplateStatus(BuildCancelled);
            return false;
        }
        // PEST expects "ptf" and the marker character on a template's very first line. It drops
        // that line when it fills the template in, so the "#" line becomes the heading of the
        // resulting input file.
        if (templateForm)
            out << "ptf !\r\n"
                << QStringLiteral("#%1 Template File; Built by %2 %3\r\n")
                       .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
        else
            out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
        writeBarrierLines(out, log, templateForm ? &pestNames : nullptr);
        return true;
    };
    return templateForm ? PackageFileSteps::buildTemplateFile(*this, log, folder, write)
                        : PackageFileSteps::buildInputFile(*this, log, folder, write);
}

int ZModflowHFBPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // Returns before the edits are stored, so a build that is not wanted leaves the database
    // untouched.
    if (!rebuildWanted())
        return -1;
    // Edits not yet saved belong in the file the person asked for.
    if (packageSet().editingData == this)
        WriteStoredCells(m_Cells);
    return writeBarrierFile(log, folder, false);
}

int ZModflowHFBPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    // Must come before the parameter search, which reads the stored list: a parameter number just
    // typed into the open editor would otherwise be missed and the template not written.
    if (packageSet().editingData == this)
        WriteStoredCells(m_Cells);
    // Without a barrier tied to a defined parameter there is nothing to estimate, and -1 reports
    // that no template was built.
    if (SearchPestParameters(true).isEmpty())
        return -1;
    return writeBarrierFile(log, folder, true);
}

QStringList ZModflowHFBPackage::SearchPestParameters(bool definedOnly)
{
    // Values are gathered per parameter number and averaged when the entries are made: two
    // barriers of number 3 with Hydchr 0.01 and 0.03 give HFB_3 the value 0.02.
    ListPackagePest::Sums sums;
    for (const ZModflowHFBCell& record : ReadStoredCells())
        ListPackagePest::add(sums, record.parameterNumber, record.Hydchr);
    const QStringList entries = ListPackagePest::entries(sums, kPestPrefix);
    return definedOnly ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), entries) : entries;
}

PestEstimates::Taken ZModflowHFBPackage::TakePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    bool found = false, intact = true;
    RecordList barriers = ReadStoredCells(found, intact);
    ListPackagePest::takeEstimates(barriers, &ZModflowHFBCell::Hydchr, kPestPrefix, estimates, taken);
    // An unreadable row leaves `barriers` empty, so storing it then would replace the whole list
    // with nothing. The list is also left alone when no estimate changed a value.
    if (taken.changed && found && intact)
        WriteStoredCells(barriers);
    return taken;
}

// ---- Import ----

ZModflowHFBCell ZModflowHFBPackage::barrierOfLine(ModflowInputReader& reader, const QStringList& fields, int layer,
                                                  const QString& valueName) const
{
    // A negative `layer` marks the HFB6 form, where each line names its own layer; the MODFLOW-96
    // form passes the layer in. With IROW2, ICOL2 and the value as list columns, a line needs 6
    // fields in the first form and 5 in the second. Further fields are ignored.
    const int first = layer < 0 ? 1 : 0;  // an HFB6 line begins with its layer
    const QList<const RecordField<ZModflowHFBCell>*> columns = ZModflowHFBCell::fields().listColumnFields();
    if (fields.size() < first + 2 + columns.size())
        reader.refuse(QStringLiteral("a barrier line needs %1 fields; it holds %2")
                          .arg(first + 2 + columns.size())
                          .arg(fields.size()));
    ZModflowHFBCell cell;
    cell.Layer = layer < 0 ? reader.integer(fields.at(0), QStringLiteral("Layer")) - 1 : layer;
    cell.Row = reader.integer(fields.at(first), QStringLiteral("IROW1")) - 1;
    cell.Column = reader.integer(fields.at(first + 1), QStringLiteral("ICOL1")) - 1;
    // The columns after the first cell; the value is named as the line gives it (Hydchr, or a
    // parameter's Factor).
    QList<double> values;
    for (int i = 0; i < columns.size(); ++i) {
        const QString& field = fields.at(first + 2 + i);
        // Whole-number columns go through the integer reader, so a row such as "3.5" is not
        // quietly cut to 3 by the conversion to int below.
        values << (columns.at(i)->realMember() ? reader.real(field, valueName)
                                               : reader.integer(field, QLatin1String(columns.at(i)->listHeading())));
    }
    const int row2 = int(values.at(0)) - 1, column2 = int(values.at(1)) - 1;  // IROW2 ICOL2
    const int nrow = grid().GetNumberOfRows(), ncol = grid().GetNumberOfColumns();
    auto inGrid = [&](int row, int column) { return row >= 0 && row < nrow && column >= 0 && column < ncol; };
    const QString firstCell = barrierCellText(cell.Layer, cell.Row, cell.Column);
    const QString secondCell = barrierCellText(cell.Layer, row2, column2);
    if (cell.Layer < 0 || cell.Layer >= grid().GetNumberOfLayers() || !inGrid(cell.Row, cell.Column)
        || !inGrid(row2, column2))
        reader.refuse(QStringLiteral("the barrier between %1 and %2 lies outside the grid").arg(firstCell, secondCell));
    // The row and column distances must add up to exactly 1. Cells [1, 3, 4] and [1, 3, 5] give 1
    // and pass; the diagonal [1, 4, 5] gives 2, and a cell paired with itself gives 0.
    if (std::abs(cell.Row - row2) + std::abs(cell.Column - column2) != 1)
        reader.refuse(QStringLiteral("the cells %1 and %2 of a barrier are not side by side").arg(firstCell, secondCell));
    // The values are taken over only after the checks, so a barrier that reaches the list has both
    // cells inside the grid and a common face.
    ZModflowHFBCell::fields().readListValues(values, cell);
    place(cell, cell.Layer, cell.Row, cell.Column);
    return cell;
}

bool ZModflowHFBPackage::importBarriers(QTextStream& log, const QString& fileName, const QString& typeName,
                                        const std::function<RecordList(ModflowInputReader&)>& read)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    setProgressStep(ProgressStep::Import);
    // The whole file is read before anything is stored. A refusal inside `read` leaves this
    // function before WriteStoredCells, and the earlier list stays.
    return PackageFileSteps::readLocatedInputFile(*this, log, fileName, typeName, [&](ModflowInputReader& reader, int) {
        // When data is kept, the stored barriers come first and the imported ones are appended; no
        // barriers on the same face are merged here.
        RecordList cells = keepsDataOnImport() ? ReadStoredCells() : RecordList();
        cells += read(reader);
        if (!WriteStoredCells(cells))
            throw std::runtime_error("the barriers could not be stored");
        // The stored list no longer matches what is in memory, so the next LoadData has to read it
        // again even when not forced.
        m_cellsLoaded = false;
        log << "...." << hfbFileText("imported successfully") << ".\r\n";
        return true;
    });
}

bool ZModflowHFBPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return importBarriers(log, fileName, QStringLiteral("hfb"),
                          [this](ModflowInputReader& reader) { return readModflow96Barriers(reader); });
}

bool ZModflowHFBPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importBarriers(log, fileName, QStringLiteral("hfb6"),
                          [this](ModflowInputReader& reader) { return readHfb6Barriers(reader); });
}

ZModflowHFBPackage::RecordList ZModflowHFBPackage::readModflow96Barriers(ModflowInputReader& reader)
{
    const bool freeFormat = runSettings().freeFormatInput;
    auto fieldsOf = [&](const QString& line, int count) {
        // Which form applies is a setting of the run, not something the file tells. In fixed form
        // each field is 10 characters wide, so blanks do not separate values and `count` says how
        // many to cut out.
        return freeFormat ? ModflowInputReader::freeFields(line) : ModflowInputReader::fixedFields(line, 10, count);
    };
    auto count = [&](const QString& what) {
        const QString line = reader.required(what);
        return reader.integer(fieldsOf(line, 1).value(0), what);
    };
    // Kept for information only; the loops below go by the count that stands before each layer's
    // barriers.
    m_importNHFBNP = count(QStringLiteral("the header"));
    RecordList cells;
    for (int layer = 0; layer < grid().GetNumberOfLayers(); ++layer) {
        // The file holds one count per grid layer, so a layer without barriers still needs its
        // line with 0; leaving it out would shift all later lines to the wrong layer.
        const int barriers = count(QStringLiteral("the barrier count of layer %1").arg(layer + 1));
        for (int i = 0; i < barriers; ++i) {
            const QString line = reader.required(QStringLiteral("barrier %1 of layer %2").arg(i + 1).arg(layer + 1));
            cells.append(barrierOfLine(reader, fieldsOf(line, 5), layer, QStringLiteral("Hydchr")));
        }
    }
    return cells;
}

namespace {

// Item 5, NACTHFB, is the one item the engine reads list-directed: its record runs on past a
// carriage return alone to the next line feed (past the end of a file of such line ends).
int readActiveParameterCount(ModflowInputReader& reader)
{
    const QString what = QStringLiteral("NACTHFB (item 5)");
    const QString line = reader.required(what);
    if (reader.lastLineEndedAtCarriageReturn())
        reader.refuse(QStringLiteral("the line ends in a carriage return that no line feed follows; the engine reads "
                                     "NACTHFB list-directed, on past it to the next line feed (past the end of a file "
                                     "of such line ends), and stops"));
    // Switched off only while NACTHFB is read, as a list-directed read may continue onto further
    // lines, and switched on again for the names of item 6.
    reader.setCarriageReturnEndsLines(false);
    const int count = ListDirectedRecord::read(reader, line, 1, what).integer(0, QStringLiteral("NACTHFB"));
    reader.setCarriageReturnEndsLines(true);
    return count;
}

}  // namespace

ZModflowHFBPackage::RecordList ZModflowHFBPackage::readHfb6Barriers(ModflowInputReader& reader)
{
    // The engine reads the file's lines whole (but item 5), where a carriage return alone ends a line.
    reader.setCarriageReturnEndsLines(true);
    const QStringList header = ModflowInputReader::freeFields(reader.requiredData(QStringLiteral("item 1")).toUpper());
    // The engine reads each word by word: one the line leaves out reads as 0.
    const auto headerCount = [&](int i, const char* name) {
        return i < header.size() ? reader.integer(header.at(i), QLatin1String(name)) : 0;
    };
    m_importNPHFB = headerCount(0, "NPHFB");
    m_importMXFB = headerCount(1, "MXFB");
    m_importNHFBNP = headerCount(2, "NHFBNP");
    // The engine keeps the barriers of item 4 and the parameters' MXFB twice over (the active ones
    // and the definitions) in one array.
    const QString room = ModflowInputReader::roomProblem(
        QStringLiteral("NHFBNP + 2 x MXFB"), qint64(m_importNHFBNP) + 2 * qint64(std::max(0, m_importMXFB)),
        QStringLiteral("barriers"), 28, QStringLiteral("HFB's 7 values of 4 bytes"));
    // An empty text means the barriers fit. NHFBNP 50 and MXFB 100 need room for 250 barriers, or
    // 7000 bytes. The sum is made in 64 bits so that large header numbers cannot overflow before
    // they are judged.
    if (!room.isEmpty())
        reader.refuse(room);

    QList<ZHFBParameter> parameters;
    // Counted from 1 because k becomes the parameter number of the barriers, which also forms
    // their PEST name.
    for (int k = 1; k <= m_importNPHFB; ++k) {
        ZHFBParameter parameter;
        QString problem;
        if (!parameter.readDefinition(reader.required(QStringLiteral("parameter %1 (item 2)").arg(k)), parameterValues(),
                                      &problem))
            reader.refuse(problem);
        problem = engineFiles().parameterNameProblem(parameter.PARNAM,
                                              ModflowInputReader::location(reader.fileName(), reader.lineNumber()));
        if (!problem.isEmpty())
            reader.refuse(problem);
        if (parameter.timeVarying)
            reader.refuse(QStringLiteral("the parameter %1 gives INSTANCES; the engine's barriers take none and stop "
                                         "(\"INSTANCES ARE NOT SUPPORTED FOR HFB\")")
                              .arg(parameter.PARNAM));
        // As INSTANCES was refused above, each parameter has exactly this one instance, which the
        // activation at the end relies on when it takes the first.
        ZHFBParameterInstance instance;
        const QString what = QStringLiteral("the barriers of the parameter %1").arg(parameter.PARNAM);
        // Works on the same stream as `reader`, so reading goes on where the definition ended. It
        // has an input reader of its own, which needs the line-end rule set again.
        ImportLines lines(reader.stream());
        lines.inputReader().setCarriageReturnEndsLines(true);
        ListRecords records(*this, lines, parameter.NLST, what);
        for (int i = 0; i < parameter.NLST; ++i) {
            QString line;
            if (!records.next(line))
                records.lines().required(what);
            ZModflowHFBCell cell = barrierOfLine(records.lines().inputReader(), ModflowInputReader::freeFields(line), -1,
                                                 QStringLiteral("Factor"));
            // barrierOfLine leaves the line's Factor in Hydchr, so it must be scaled and saved
            // before Hydchr is overwritten. A Factor of 0.5 with a list scale of 2 becomes 1.0,
            // and with Parval 0.02 Hydchr is 0.02, rounded to single precision.
            cell.Factor = records.scaled(cell.Hydchr);
            cell.Hydchr = SinglePrecision::product(cell.Factor, parameter.Parval);
            cell.parameterNumber = k;
            instance.cells.append(cell);
        }
        parameter.instances.append(instance);
        parameters.append(parameter);
    }

    RecordList cells;
    {
        const QString what = QStringLiteral("the barriers of item 4");
        ImportLines lines(reader.stream());
        lines.inputReader().setCarriageReturnEndsLines(true);
        ListRecords records(*this, lines, m_importNHFBNP, what);
        for (int i = 0; i < m_importNHFBNP; ++i) {
            QString line;
            if (!records.next(line))
                records.lines().required(QStringLiteral("barrier %1 of %2 (item 4)").arg(i + 1).arg(m_importNHFBNP));
            ZModflowHFBCell cell = barrierOfLine(records.lines().inputReader(), ModflowInputReader::freeFields(line), -1,
                                                 QStringLiteral("Hydchr"));
            // These barriers belong to no parameter of the file: their value is the conductance
            // itself, only scaled, and no parameter number is set.
            cell.Hydchr = records.scaled(cell.Hydchr);
            cells.append(cell);
        }
    }
    // Item 5 stands in the file only when it defines parameters; the engine reads no further.
    m_importNACTHFB = 0;
    if (m_importNPHFB > 0)
        m_importNACTHFB = readActiveParameterCount(reader);
    for (int i = 0; i < m_importNACTHFB; ++i) {
        const QString name =
            ModflowInputReader::freeFields(reader.required(QStringLiteral("parameter name %1 (item 6)").arg(i + 1))).value(0);
        const ZHFBParameter* parameter = ZHFBParameter::find(parameters, name);
        if (!parameter)
            reader.refuse(QStringLiteral("the parameter %1 is not defined").arg(name));
        // Only parameters named in item 6 add their barriers, after those of item 4 and in the
        // order of the names. One that is defined but not named leaves no barriers behind.
        cells += parameter->instances.constFirst().cells;
    }
    return cells;
}
