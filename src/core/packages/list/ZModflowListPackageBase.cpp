/*
 * Writes, checks and imports the input files of MODFLOW packages that hold a list of cell records
 * per stress period. The loops over periods, the file headers and the import rules are here, while
 * a derived package supplies the form and the checks of its records; names, units and limits that
 * differ by package come from PackageKindTable. For output, WriteInputFile and
 * writeRecordsPestTemplate both lead to writePeriods, which formats the periods first and puts the
 * header line with their largest count in front. For import, a header is read first, then the
 * counts of a period, then its records through ListRecords, splitListLine and requireUsableRecord.
 * Periods, layers, rows and columns count from 0 in memory and from 1 in files and messages.
 */
#include "core/packages/list/ZModflowListPackageBase.h"

#include "core/model/ModelNotices.h"
#include "core/model/PackagePest.h"
#include "core/app/ApplicationInfo.h"
#include "core/app/UnitConversions.h"
#include "core/tree/ZItemLink.h"
#include "core/values/ModflowCell.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/cell.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ZMt3dData.h"
#include "core/model/PestParameterNames.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/WrittenUnitCheck.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/files/ScratchText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextCodec>
#include <QTextStream>
#include <QVarLengthArray>

#include <cmath>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

const QString kListRowsTable = QStringLiteral("ModelData");

}  // namespace

ZModflowListPackageBase::ZModflowListPackageBase(const PackageParts& parts, ZItemLink* item)
    : ZModflowFlowPackage(parts, item)
{
    setCellDataVersion(kCurrentCellDataVersion);
    setLoadForDrawing(true);
    setUnloadAfterDrawing(true);
    ownModify = true;  // ModifyData walks the layers and periods it is asked for
    recreateDisplay();  // the interface draws list packages record by record
}

bool ZModflowListPackageBase::CopySectionData(bool columns, int period, int species, int from, int to)
{
    if (columns)
        CopyColumnData(period, species, from, to);
    else
        CopyRowData(period, species, from, to);
    return true;
}

// The switch is named by a pointer to member, so one method serves any int flag of ZMt3dData.
// Switching on and switching off obtain the transport data through different accessors, and
// nothing is set when the one used returns null.
void ZModflowListPackageBase::setTransportFlag(int ZMt3dData::*flag, bool on)
{
    if (ZMt3dData* transportModel = on ? transport() : madeTransport())
        transportModel->*flag = on ? 1 : 0;
}

QString ZModflowListPackageBase::periodLineComment(int period) const
{
    return QStringLiteral(" -- 5. ITMP NP. Stress Period %1").arg(period);
}

// The period is numbered from 1 here, so callers add 1 to their loop index. NP is written as 0,
// which tells MODFLOW that no list parameter is used in the period: 12 records in period 3 give
// "12 0  -- 5. ITMP NP. Stress Period 3".
QString ZModflowListPackageBase::itmpLine(int itmp, int period) const
{
    return QString::number(itmp) + QStringLiteral(" 0 ") + periodLineComment(period);
}

QString ZModflowListPackageBase::openFailureText(const QString& path, bool templateFile) const
{
    if (templateFile)
        return QStringLiteral("...Could not open the following file for writing.\r\n...") + path + QStringLiteral("\r\n");
    return m_qsDescription + QStringLiteral("\r\n...Could not open the following file for writing.\r\n   ") + path +
           QStringLiteral("\r\n");
}

QString ZModflowListPackageBase::fileType() const
{
    return PackageKindTable::infoOfType(m_Type).fileType;
}

int ZModflowListPackageBase::fileUnit() const
{
    return PackageKindTable::infoOfType(m_Type).fileUnit;
}

// At least one count is read whatever the table holds, because the checks of the import take the
// first count as the largest number of active records.
int ZModflowListPackageBase::importHeaderCountFields() const
{
    return std::max(1, PackageKindTable::infoOfType(m_Type).importHeaderCountFields);
}

// A kind without a name of its own in the table gets one made from its file type, so a file type
// of DRN would give "DRN Cells".
QString ZModflowListPackageBase::cellsEntryNameOfKind() const
{
    const QString name = PackageKindTable::infoOfType(m_Type).cellsEntryName;
    return name.isEmpty() ? fileType() + QStringLiteral(" Cells") : name;
}

ZModflowListPackageBase::CellFileLayout ZModflowListPackageBase::cellFileLayoutOfKind() const
{
    const PackageKindInfo& kind = PackageKindTable::infoOfType(m_Type);
    CellFileLayout layout;
    layout.firstLine = kind.cellFileTitle + QStringLiteral(" -- Exported from Gravale");
    layout.marker = kind.cellFileTitle.toUpper();
    layout.countComment = QStringLiteral(" -- number of ") + kind.cellFileCounted;
    // The refusal text is a plain C string that may be null, so it is translated only when the
    // kind has one; otherwise layout.refusal keeps its default.
    if (kind.cellFileRefusal)
        layout.refusal = QCoreApplication::translate(kind.cellFileRefusalContext, kind.cellFileRefusal);
    layout.columnsComment = kind.cellFileColumns;
    if (!kind.cellFileOption.isEmpty())
        layout.optionLine = QStringLiteral("%1 -- %2").arg(cellFileOptionValue()).arg(kind.cellFileOption);
    return layout;
}

QString ZModflowListPackageBase::GetNameFileEntry()
{
    return kindNameFileLine();
}

QString ZModflowListPackageBase::unreadablePeriodText(int period)
{
    return QStringLiteral("The stored cells of stress period %1 cannot be read.").arg(period);
}

// The period counts from 0. A period without a status entry counts as not in use, just like one
// whose data exist but are switched off; both flags must be above 0.
bool ZModflowListPackageBase::PeriodInUse(int period) const
{
    const auto status = periodDataStatus().constFind(period);
    return status != periodDataStatus().constEnd() && status->ExistenceFlag > 0 && status->UseFlag > 0;
}

// Gives the largest count of a single period, not the sum, since MODFLOW dimensions its list for
// the fullest period: counts of 5, 9 and 2 give 9. The count comes from the stored header of the
// cells, so the records themselves need not be loaded.
int ZModflowListPackageBase::GetSinkSourceCount()
{
    const int nper = grid().GetNumberOfStressPeriods();
    int largest = 0;
    for (int period = 0; period < nper; ++period) {
        if (!PeriodInUse(period))
            continue;
        bool found = false;
        largest = std::max(largest, ReadCellsHeader(period, found));
    }
    return largest;
}

namespace {

QString otherAuxiliaryRow(const QString& key)
{
    return key + QStringLiteral("_OtherAuxiliary");
}

}  // namespace

// The names appear in the order of otherAuxiliaryNames, and appendOtherAuxiliaryValues writes the
// values in that same order. MODFLOW matches auxiliary values to names by position alone, so the
// two methods must change together.
QString ZModflowListPackageBase::otherAuxiliaryDeclarations() const
{
    QString text;
    for (const QString& name : otherAuxiliaryNames)
        text += QStringLiteral(" AUX ") + name;
    return text;
}

void ZModflowListPackageBase::appendOtherAuxiliaryValues(ArrayTextBuffer& text, const QList<double>& values) const
{
    // The loop runs over the names and not over the values: a record that carries fewer values
    // than there are names is filled up with 0, and surplus values are dropped. Each line
    // therefore has as many auxiliary fields as the header declares.
    for (int i = 0; i < otherAuxiliaryNames.size(); ++i) {
        text.appendBlank();
        text.appendRealText(values.value(i, 0.0));
    }
}

// The list is emptied before the read, so a package that keeps no such variables, or has none
// stored, ends with no names instead of those of an earlier call. The stored form is one Latin-1
// text with blanks between the names, as importOtherAuxiliary writes it.
void ZModflowListPackageBase::loadOtherAuxiliaryNames()
{
    otherAuxiliaryNames.clear();
    QByteArray names;
    if (keepsOtherAuxiliary() &&
        ModelDataStore::readByteArray(modelId(), QStringLiteral("ModelData"), otherAuxiliaryRow(key()),
                                      -1, -1, -1, names))
        otherAuxiliaryNames = QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Returns the positions, within the file's own list of auxiliary variables, of those kept beside
// the package's own. If the file declares IFACE, CONC and TEMP and the package handles IFACE
// itself, the result is 1 and 2, by which the values can be picked from a parsed line. The
// comparison is exact; readListFileHeader collects the names in upper case.
QList<int> ZModflowListPackageBase::importOtherAuxiliary(const QStringList& auxiliaryNames, const ImportLines& lines,
                                                          int line, QTextStream& log)
{
    QList<int> columns;
    otherAuxiliaryNames.clear();
    const QStringList own = ownAuxiliaryNames();
    for (int i = 0; i < auxiliaryNames.size(); ++i) {
        const QString& name = auxiliaryNames.at(i);
        if (own.contains(name))
            continue;
        if (!keepsOtherAuxiliary()) {
            lines.warn(log, QStringLiteral("the auxiliary variable %1 is not kept; the file is written without it").arg(name),
                       line);
            continue;
        }
        columns.append(i);
        otherAuxiliaryNames.append(name);
        log << QStringLiteral("....The auxiliary variable %1 is kept with the records.\r\n").arg(name);
    }
    // An empty list is stored too, so that names left by an earlier import do not come back with
    // the next loadOtherAuxiliaryNames.
    if (keepsOtherAuxiliary())
        ModelDataStore::writeByteArray(modelId(), QStringLiteral("ModelData"), otherAuxiliaryRow(key()), -1, -1, -1,
                                        otherAuxiliaryNames.join(QLatin1Char(' ')).toLatin1());
    return columns;
}

namespace {

// Puts what `scratch` holds, from its start, behind what `out` has written.
void appendScratch(QTextStream& out, QIODevice& scratch)
{
    scratch.seek(0);
    // A stream without a device writes into a string, so the bytes must be decoded. They are taken
    // in one piece, because a block boundary could cut a character of several bytes in two. A
    // device takes the raw bytes, where such a cut does no harm, and so a large file can be copied
    // in blocks.
    if (!out.device()) {
        ZModflowListPackageBase::appendEncodedText(out, scratch.readAll());
        return;
    }
    constexpr qint64 blockBytes = 1 << 20;
    while (!scratch.atEnd())
        ZModflowListPackageBase::appendEncodedText(out, scratch.read(blockBytes));
}

}  // namespace

// Writes item 2 and the stress periods for both the input file and the PEST template. Returns
// false when the user stopped the work; the header and the periods finished until then are still
// written, and the caller has to act on the result. Failures of the scratch space are thrown.
bool ZModflowListPackageBase::writePeriods(QTextStream& out, QTextStream* log, bool templateForm,
                                           const QStringList& pestNames)
{
    loadOtherAuxiliaryNames();
    // IBOUND stays as it is while the file is written: each record's cell is looked up in
    // layers fetched once, not asked of the model record by record.
    const ModelGrid* modelGrid = &grid();
    m_writtenActive = modelGrid ? std::make_unique<ActiveCellRows>(*modelGrid) : nullptr;
    // The guard runs on return and on an exception alike. Without it, activeCell would go on
    // answering from rows fetched for this file after the grid had been edited, and the room of
    // the largest period would stay allocated.
    const auto forgetActive = qScopeGuard([this] {
        m_writtenActive.reset();
        m_heldLines = QByteArray();
    });
    // Item 2 gives the most records one period writes, known once the periods are written: they
    // go to scratch space first (memory, a file when large), which follows item 2 into the file.
    ScratchText scratch;
    if (!scratch.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open a scratch space for the stress periods");
    QTextStream periods(&scratch);
    // The scratch bytes are later copied to the device of the target as they are, so they must
    // already be in the encoding of that target.
    periods.setCodec(out.codec());
    int largest = 0;
    const bool complete = writePeriodRecords(periods, log, templateForm, pestNames, largest);
    // The text stream buffers its output, so a failed write, such as a full disk, may show in the
    // status only after the flush.
    periods.flush();
    if (periods.status() != QTextStream::Ok)
        throw std::runtime_error(scratch.errorString().toStdString());
    out << headerLine(largest);
    appendScratch(out, scratch);
    return complete;
}

// Writes the ITMP line of each period, with its records where it has its own, and raises
// largestCount to the highest count met. The caller sets largestCount to 0 beforehand. A false
// result means that the work was stopped between two periods.
bool ZModflowListPackageBase::writePeriodRecords(QTextStream& out, QTextStream* log, bool templateForm,
                                                 const QStringList& pestNames, int& largestCount)
{
    const int nper = grid().GetNumberOfStressPeriods();
    const ProgressStep::Action action = templateForm ? ProgressStep::BuildTemplateFile : ProgressStep::BuildInputFile;
    for (int period = 0; period < nper; ++period) {
        setProgressStep(action, ProgressStep::StressPeriod, period + 1, nper);
        // StartWriteInputFile serves both forms of the file. The status from before the call is
        // kept so that stopping a template build can put it back: the input file keeps its state,
        // and the cancellation is noted for the template alone.
        const qint32 inputStatus = status();
        if (StartWriteInputFile(log)) {
            if (templateForm) {
                setStatus(inputStatus);
                setTemplateStatus(BuildCancelled);
            }
            return false;
        }
        // An ITMP of -1 makes MODFLOW reuse the records of the period before. The first period has
        // none before it and gets 0. If only the second of three periods is in use, with 7
        // records, the values are 0, 7 and -1.
        if (!PeriodInUse(period)) {
            out << itmpLine(period == 0 ? 0 : -1, period + 1) << "\r\n";
            continue;
        }
        // The pointer to the parameter names doubles as the choice of form: null asks
        // writeUsedPeriod for plain numbers, an address for template text.
        largestCount = std::max(largestCount, writeUsedPeriod(out, log, period, templateForm ? &pestNames : nullptr));
    }
    return true;
}

// Text still waiting in the stream must reach the device before the bytes are written past the
// stream, or the two would change places in the file. For a stream on a string, the codec of the
// stream turns the bytes back into text.
void ZModflowListPackageBase::appendEncodedText(QTextStream& out, const QByteArray& text)
{
    out.flush();
    if (QIODevice* device = out.device())
        device->write(text);
    else
        out << out.codec()->toUnicode(text);
}

// Puts the count line in front of the records of a period. The count has to be final by then,
// after any records were left out; the text about those goes to the log and not into the file.
void ZModflowListPackageBase::writePeriodStart(QTextStream& out, QTextStream* log, int period, int count,
                                               const QString& skipped)
{
    PackageFileSteps::logText(log, skipped);
    out << itmpLine(count, period + 1) << "\r\n";
}

// One array serves all periods in turn. Every call empties it, so the lines of one period must
// have been passed on before the next asks for the array, and a reference kept from an earlier
// call sees the new content.
QByteArray& ZModflowListPackageBase::heldPeriodLines()
{
    // A reserved array keeps its room when it is emptied (QBuffer empties it on opening).
    m_heldLines.reserve(m_heldLines.capacity());
    m_heldLines.resize(0);
    return m_heldLines;
}

// While a file is written, unreadable cells end the work with an exception, since a file that
// lacks a period's records would look complete. CheckModelData meets the same failure by logging
// it and going on to the next period.
void ZModflowListPackageBase::holdPeriodForOutput(int period)
{
    if (!loadPeriodForOutput(period))
        throw std::runtime_error(unreadablePeriodText(period + 1).toStdString());
}

// The prepared rows exist only while writePeriods runs; at other times the grid is asked directly,
// so the method can be used outside of writing too.
bool ZModflowListPackageBase::activeCell(int index3D) const
{
    return m_writtenActive ? m_writtenActive->isActive(index3D) : grid().IsActiveCell(index3D);
}

// Returns -1 when no rebuild is wanted, before anything is changed; otherwise the result is that
// of buildInputFile. An empty file name is replaced by the default one, which stays stored in the
// package.
int ZModflowListPackageBase::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    return PackageFileSteps::buildInputFile(
        *this, log, folder,
        [&](QTextStream& out) {
            out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
            return writePeriods(out, log, false, {});
        },
        [this](const QString& path) { return openFailureText(path, false); });
}

// Returns -1 without writing when there is no parameter data or the search finds no parameter, as
// a template without parameters has no use.
int ZModflowListPackageBase::writeRecordsPestTemplate(QTextStream* log, const QString& folder)
{
    PackagePest* parameters = pest();
    if (!parameters || parameters->SearchPestParameters(true).isEmpty())
        return -1;
    const QStringList pestNames = modelServices().activePestParameterNames();
    return PackageFileSteps::buildTemplateFile(
        *this, log, folder,
        [&](QTextStream& out) {
            // PEST requires this as the very first line of a template: "ptf" followed by the
            // character that encloses parameter names. Nothing may be written before it, and the
            // names further down must use the same character.
            out << "ptf !\r\n";
            out << QStringLiteral("#%1 Template File; Built by %2 %3\r\n")
                       .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
            return writePeriods(out, log, true, pestNames);
        },
        [this](const QString& path) { return openFailureText(path, true); });
}

// Checks every period even after one has failed, so that a single run lists the problems of the
// whole package. It ends early, with false, when there is no log or when StartCheckModelData asks
// to stop.
bool ZModflowListPackageBase::CheckModelData(QTextStream* log)
{
    if (!log)
        return false;
    *log << m_qsDescription << "\r\n";
    const int nper = grid().GetNumberOfStressPeriods();
    bool passed = true;
    for (int period = 0; period < nper; ++period) {
        *log << "- Stress Period " << period + 1 << "\r\n";
        setProgressStep(ProgressStep::CheckData, ProgressStep::StressPeriod, period + 1, nper);
        if (StartCheckModelData(log))
            return false;
        if (!PeriodInUse(period)) {
            *log << "  Data of the previous period will be used for simulation.\r\n";
            continue;
        }
        if (!loadPeriodForOutput(period)) {
            *log << "  [Error] " << unreadablePeriodText(period + 1) << "\r\n";
            passed = false;
            continue;
        }
        // The call stands before "&& passed" on purpose: the other way round, the first failed
        // period would keep the records of later ones from being checked and logged.
        passed = checkOutputRecords(*log) && passed;
    }
    return passed;
}

void ZModflowListPackageBase::ShowRowSection(int row, const SectionHighlight& highlight)
{
    // The values are worked out only when there is a function to receive them; calling an empty
    // std::function would throw.
    if (highlight)
        highlight(RowSectionHighlightValues(row));
}

void ZModflowListPackageBase::ShowColumnSection(int column, const SectionHighlight& highlight)
{
    if (highlight)
        highlight(ColumnSectionHighlightValues(column));
}

// Gives the first new index of each old row or column when each is split into the given number of
// parts. Counts of 1, 3 and 2 give 0, 1 and 4, and refinedTotal gives 6 for them, the size of the
// refined direction.
QList<int> ZModflowListPackageBase::refinedFirstIndices(const QList<int>& counts)
{
    QList<int> first;
    first.reserve(counts.size());
    int sum = 0;
    for (int count : counts) {
        first.append(sum);
        sum += count;
    }
    return first;
}

int ZModflowListPackageBase::refinedTotal(const QList<int>& counts)
{
    int sum = 0;
    for (int count : counts)
        sum += count;
    return sum;
}

// Looks up one value per cell in arrays stored by layer. layers and indices2D run side by side, so
// indices2D must be at least as long as layers. A cell whose index lies outside the stored array,
// or whose layer has no array, gets the initial value.
QList<double> ZModflowListPackageBase::layerArrayValues(const QString& arrayName, const QList<int>& layers,
                                                        const QList<int>& indices2D, double initial) const
{
    QList<double> values;
    values.reserve(layers.size());
    QMap<int, QList<double>> arrays;
    for (int i = 0; i < layers.size(); ++i) {
        const int layer = layers.at(i);
        auto array = arrays.find(layer);
        if (array == arrays.end()) {
            QList<double> stored;
            ModelDataStore::readDoubleList(modelId(), kListRowsTable, arrayName, layer, -1, -1, stored);
            // The array is kept even if nothing could be read, so a layer is fetched from the
            // store once at most, however many cells it has and whatever their order.
            array = arrays.insert(layer, stored);
        }
        const int index = indices2D.at(i);
        values.append(index >= 0 && index < array->size() ? array->at(index) : initial);
    }
    return values;
}

// ---- Import of MODFLOW list files ----

bool ZModflowListPackageBase::ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData)
{
    QString located = fileName;
    int unit = ZModflowUtility::unknownUnit;
    if (!engineFiles().LocateInputFile(&log, located, unit, fileType().toLower()))
        return false;
    // The file is opened once just to learn whether it can be read, so that a failure is logged
    // before the import proper starts. The base import is then given the name as it was passed in,
    // not the located path.
    QFile probe(located);
    if (!probe.open(QIODevice::ReadOnly)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(located);
        return false;
    }
    probe.close();
    return ZModflowPackage::ImportModflowFile(log, fileName, version, keepData);
}

namespace {

// A list value: a Fortran "D" exponent reads as "E"; notNumber is set for a field that is no
// finite number (NaN, infinity and overflow included; a blank fixed-column field is 0 and no
// fault).
double listValue(QStringView field, bool& notNumber)
{
    double value = 0.0;
    if (ModflowInputReader::toReal(field, value))
        return value;
    notNumber = !ModflowInputReader::isBlankField(field);
    return 0.0;
}

// The engine reads a record's layer, row and column as whole numbers (an I10 field, or a
// list-directed integer): "12.0" stops it. A blank fixed-column field reads as 0.
bool isCellIndexText(QStringView field)
{
    return ModflowInputReader::isBlankField(field) || ModflowInputReader::isWholeNumberText(field);
}

bool isAuxiliaryWord(const QString& word)
{
    return word == QLatin1String("AUX") || word == QLatin1String("AUXILIARY");
}

// Item 2's options up to the first word the engine does not know, where it stops reading them.
QStringList optionsTheEngineReads(const QStringList& options, const QStringList& known)
{
    // An empty list of known words means that the package sets no limit, and the options are
    // returned unchanged.
    if (known.isEmpty())
        return options;
    int read = 0;
    // With NOPRINT as the known word, "AUX IFACE NOPRINT FOO AUX CONC" gives "AUX IFACE NOPRINT":
    // FOO ends the reading, so CONC never becomes an auxiliary variable. AUX takes the next word
    // with it, which therefore need not be known; the minimum covers an AUX that ends the line.
    while (read < options.size()) {
        if (isAuxiliaryWord(options.at(read)))
            read = std::min(read + 2, int(options.size()));
        else if (known.contains(options.at(read)))
            ++read;
        else
            break;
    }
    return options.mid(0, read);
}

}  // namespace

QStringList ZModflowListPackageBase::freeFields(const QString& line)
{
    return ModflowInputReader::freeFields(line);
}

// Splits one record into cell, values and auxiliary fields without refusing anything: faults are
// gathered in parsed, and requireUsableRecord decides on them. The same ListLine can be used for
// line after line, since each part is reset here. With two values, the free-format line "1 4 7
// 2.5" gives layer 0, row 3, column 6, the values 2.5 and 0, and one missing field.
void ZModflowListPackageBase::splitListLine(const QString& line, bool freeFormat, int valueCount, ListLine& parsed)
{
    const int needed = 3 + valueCount;
    // The fields are read in place: a line makes no string but those of its faults and of the
    // auxiliary fields it carries.
    QVarLengthArray<QStringView, 16> numbers;
    // The views in numbers point into these texts for fixed columns, so the texts must live until
    // the last field has been used and cannot be local to the branch below.
    QVarLengthArray<QString, 16> fixedTexts;
    parsed.auxiliary.clear();
    parsed.missingFields = 0;
    if (freeFormat) {
        // The engine's word reader (URWORD) finds no word past the line's last one, and reads
        // such a field as 0.
        int at = 0;
        for (int i = 0; i < needed; ++i) {
            const QStringView field = ModflowInputReader::nextFreeField(line, at);
            if (field.isEmpty())
                ++parsed.missingFields;
            numbers.append(field);
        }
        for (QStringView field = ModflowInputReader::nextFreeField(line, at); !field.isEmpty();
             field = ModflowInputReader::nextFreeField(line, at))
            parsed.auxiliary << field.toString();
    } else {
        // A short line is read as padded with blanks, as the engine reads fixed columns: a
        // missing column reads as 0.
        for (int i = 0; i < needed; ++i)
            fixedTexts.append(ModflowInputReader::fixedFieldText(ModflowInputReader::fixedColumns(line, i * 10 + 1, i * 10 + 10)));
        for (const QString& text : fixedTexts)
            numbers.append(text);
        // The auxiliary fields follow the last fixed column and are read as free words. With two
        // values there are five fields of ten columns, so they start at column 51.
        parsed.auxiliary = freeFields(line.mid(needed * 10));
    }
    parsed.notNumbers.clear();
    parsed.firstNotNumberIsCell = false;
    // The values of the line before are overwritten in place when there are as many.
    if (parsed.values.size() != valueCount) {
        parsed.values.clear();
        for (int i = 0; i < valueCount; ++i)
            parsed.values.append(0.0);
    }
    int place[3] = {0, 0, 0};
    for (int i = 0; i < needed; ++i) {
        bool notNumber = false;
        const double value = listValue(numbers[i], notNumber);
        // A field that holds a tab is kept whole, for its refusal to name the tab.
        const auto shown = [&] {
            return ModflowInputReader::holdsTab(numbers[i]) ? numbers[i].toString() : numbers[i].trimmed().toString();
        };
        // The flag follows the current field until the first fault is noted and then stays as it
        // is. It must be set before the fault is added, or it would not describe the field that
        // the first entry of notNumbers came from.
        if (parsed.notNumbers.isEmpty())
            parsed.firstNotNumberIsCell = i < 3;
        if (notNumber)
            parsed.notNumbers << shown();
        // Layer, row and column must be whole numbers that fit an int, because converting a larger
        // double to int is undefined. A refused one leaves its place at 0, and the noted fault
        // keeps the record from being used.
        if (i >= 3)
            parsed.values[i - 3] = value;
        else if (!isCellIndexText(numbers[i]) || std::fabs(value) >= 2147483647.0)
            parsed.notNumbers << shown();
        else
            place[i] = int(value);
    }
    // The file counts from 1. A blank or missing index, read as 0, becomes -1 here and is later
    // refused as lying outside the grid.
    parsed.layer = place[0] - 1;
    parsed.row = place[1] - 1;
    parsed.column = place[2] - 1;
}

QString ZModflowListPackageBase::ImportLines::required(const QString& whatIsRead)
{
    return reader.required(whatIsRead);
}

QString ZModflowListPackageBase::ImportLines::firstDataLine()
{
    QString line;
    // The loop reads before it tests, so the line returned is the first that is neither blank nor
    // a comment. Only leading lines are passed over this way; later ones are read as they come.
    do
        line = required(QStringLiteral("the first data line"));
    while (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')));
    return line;
}

// Finds out where the records of a list stand and gets the first one ready. The control words are
// tried in the order MODFLOW allows: EXTERNAL or OPEN/CLOSE may send the reading to another file,
// and SFAC may then give a factor. Refusals are made through the package file, so that the message
// belongs to the record that named the list.
ZModflowListPackageBase::ListRecords::ListRecords(const ZModflowListPackageBase& package, ImportLines& file, int count,
                                                  const QString& what)
    : m_file(file)
{
    const PackageKindInfo& kind = PackageKindTable::infoOfType(package.m_Type);
    // With no records to read, not a single line may be taken, or the count line of the next
    // period would be lost. Kinds without scaled fields in the table have no control words looked
    // for, and next() then reads straight from the package file.
    if (count <= 0 || kind.firstScaledListField <= 0)
        return;
    // The table numbers the fields of a line from 1 with layer, row and column first, so field 4
    // is the first value. A first scaled field of 5 becomes index 1.
    m_firstScaled = kind.firstScaledListField - 4;
    m_lastScaled = kind.lastScaledListField - 4;
    QString line = file.required(what);
    const QStringList words = freeFields(line);
    const QString keyword = words.value(0).toUpper();
    if (keyword == QLatin1String("EXTERNAL")) {
        const int unit = file.integer(words.value(1), QStringLiteral("the unit of the EXTERNAL record"));
        m_unitEntry = package.engineFiles().GetInputFileByUnit(QString::number(unit));
        // The lines below use m_unitEntry without a further test and so rely on refuse not
        // returning.
        if (!m_unitEntry)
            file.refuse(QStringLiteral("the list is read from unit %1 (EXTERNAL), which the name file does not open; "
                                       "the engine stops (\"External unit %1 is not open\")")
                            .arg(unit));
        if (m_unitEntry->fileType.contains(QLatin1String("binary")))
            file.refuse(QStringLiteral("the list is read from unit %1, a binary file, which the program does not read")
                            .arg(unit));
        if (!QFileInfo(m_unitEntry->fileName).isFile())
            file.refuse(QStringLiteral("the list is read from unit %1, whose file %2 is not there")
                            .arg(unit)
                            .arg(m_unitEntry->fileName));
        openNamedFile(m_unitEntry->fileName);
        QString passed;
        // Several lists can follow one another in the file of one unit. The lines that earlier
        // lists took are passed over: with linesRead at 40, the next line read is the 41st. The
        // test of the line number comes first, so no line too many is taken.
        while (m_source->lineNumber() < m_unitEntry->linesRead && m_source->next(passed)) {
        }
        line = m_source->required(what);
    } else if (keyword == QLatin1String("OPEN/CLOSE")) {
        QString written = words.value(1);
        // Removes one pair of matching quotes around the name. The size test keeps a lone quote
        // character from counting as both the opening and the closing one.
        for (const QChar quote : {QLatin1Char('\''), QLatin1Char('"')})
            if (written.size() > 1 && written.startsWith(quote) && written.endsWith(quote))
                written = written.mid(1, written.size() - 2);
        if (words.value(2).toUpper() == QLatin1String("(BINARY)"))
            file.refuse(QStringLiteral("the list is read from the binary file \"%1\", which the program does not read")
                            .arg(written));
        const QString path = ZModflowUtility::resolveArrayFileName(package.engineFiles(), written);
        if (path.isEmpty())
            file.refuse(QStringLiteral("the file \"%1\" of the OPEN/CLOSE record is not found; the engine stops "
                                       "(\"Specified OPEN/CLOSE file does not exist\")")
                            .arg(written));
        if (!ZModflowUtility::mayReadOpenCloseFile(package.engineFiles(), path, file.fileName()))
            file.refuse(ZModflowUtility::openCloseFileNotAllowed(path, file.fileName()));
        openNamedFile(path);
        line = m_source->required(what);
    }
    const QStringList first = freeFields(line);
    // This comes after any change of file, so the factor is taken from the first line of the named
    // file when there is one. The line after it is then the first record.
    if (first.value(0).toUpper() == QLatin1String("SFAC")) {
        m_scale = lines().real(first.value(1), QStringLiteral("the factor of the SFAC record"));
        line = lines().required(what);
    }
    // The line read in search of control words is already a record. It is held so that next()
    // hands it out first; otherwise the first cell of the list would be lost.
    m_held = line;
    m_holding = true;
}

// Runs only for an object whose constructor finished, so a list refused there leaves the position
// of its unit unchanged. The object must be gone before another list of the same unit is opened,
// since that one starts from linesRead.
ZModflowListPackageBase::ListRecords::~ListRecords()
{
    // The next list of the unit starts after the lines this one took.
    if (m_unitEntry && m_source)
        m_unitEntry->linesRead = m_source->lineNumber();
}

// The stream reads from the file and the line reader from the stream, so they are created in this
// order and kept as members for as long as records are read.
void ZModflowListPackageBase::ListRecords::openNamedFile(const QString& path)
{
    m_namedFile = std::make_unique<QFile>(path);
    if (!m_namedFile->open(QIODevice::ReadOnly | QIODevice::Text))
        m_file.refuse(QStringLiteral("the file %1 of the list cannot be opened").arg(path));
    m_namedStream = std::make_unique<QTextStream>(m_namedFile.get());
    m_source = std::make_unique<ImportLines>(*m_namedStream);
}

bool ZModflowListPackageBase::ListRecords::next(QString& line)
{
    if (m_holding) {
        m_holding = false;
        line = m_held;
        return true;
    }
    return lines().next(line);
}

// Scales only the values the table marks. With index 1 as both first and last, a factor of 2 turns
// the values 10 and 3 into 10 and 6. The bounds keep to the values the line really has.
void ZModflowListPackageBase::ListRecords::scale(ListLine& parsed) const
{
    for (int i = std::max(0, m_firstScaled); i <= m_lastScaled && i < parsed.values.size(); ++i)
        parsed.values[i] = scaled(parsed.values[i]);
}

// The product is formed in 4-byte reals, the precision in which the engine keeps list values, so
// the imported number equals the one it would use. A factor of 1 returns the double untouched,
// without rounding it to that precision.
double ZModflowListPackageBase::ListRecords::scaled(double value) const
{
    return m_scale == 1.0 ? value : double(float(value) * float(m_scale));
}

// Reads the lines before the first period in their fixed order: an optional PARAMETER line, an
// optional OPTIONS block, then item 2 with its counts and options. Each optional part replaces
// line with the one after it, so the code below always finds the line still to be read. A false
// result comes from an option line that importedOptionLine turned down.
bool ZModflowListPackageBase::readListFileHeader(ImportLines& lines, QTextStream& log, bool withParameters,
                                                 bool freeFormat, ListFileHeader& header)
{
    QString line = lines.firstDataLine();
    if (withParameters && line.toUpper().contains(QLatin1String("PARAMETER"))) {
        const QStringList fields = freeFields(line);
        // "PARAMETER 2 50" gives 2 parameters with 50 list entries at most. A negative number of
        // parameters counts as none, and a missing limit as 0.
        header.parameterCount = std::max(0, lines.integer(fields.value(1), QStringLiteral("NP of the PARAMETER line")));
        header.parameterLineLimit =
            fields.size() > 2 ? lines.integer(fields.value(2), QStringLiteral("MXL of the PARAMETER line")) : 0;
        line = lines.required(QStringLiteral("item 2"));
    }
    if (withParameters && freeFields(line.toUpper()).value(0) == QLatin1String("OPTIONS")) {
        for (line = lines.required(QStringLiteral("the options")); !line.contains(QLatin1String("END"));
             line = lines.required(QStringLiteral("the options")))
            if (!importedOptionLine(lines, line.toUpper(), log))
                return false;
        line = lines.required(QStringLiteral("item 2"));
    }
    const QString upper = line.toUpper();
    const int countFields = importHeaderCountFields();
    QStringList options;
    header.counts.clear();
    const QString what = QStringLiteral("the counts of item 2");
    if (freeFormat) {
        // With two count fields, "50 40 AUX IFACE" gives the counts 50 and 40 and leaves AUX and
        // IFACE as options. In fixed format the same options start after column 20.
        const QStringList fields = freeFields(upper);
        for (int i = 0; i < countFields; ++i)
            header.counts << lines.integer(fields.value(i), what);
        options = fields.mid(countFields);
    } else {
        // A blank fixed-column field reads as 0, as the engine reads it.
        for (int i = 0; i < countFields; ++i) {
            const QString field = upper.mid(i * 10, 10);
            header.counts << (field.trimmed().isEmpty() ? 0 : lines.integer(field, what));
        }
        options = freeFields(upper.mid(countFields * 10));
    }
    if (const QString budgetUnit = importBudgetUnitName(); !budgetUnit.isEmpty())
        WrittenUnitCheck::checkBudgetUnit(lines.stream(), *this, header.counts.value(1), budgetUnit, &log);
    // The options are cut before the auxiliary names are collected, so that a name the engine
    // never reaches is not expected in the records.
    options = optionsTheEngineReads(options, importOptionWords());
    // The index also steps over the name, so a variable that is itself called AUX is not mistaken
    // for the keyword. An AUX without a word after it adds nothing.
    for (int i = 0; i + 1 < options.size(); ++i)
        if (isAuxiliaryWord(options.at(i)))
            header.auxiliaryNames << options.at(++i);
    header.options = options;
    // Some kinds give NP and MXL among the counts of item 2, side by side, instead of on a
    // PARAMETER line. A negative position means that the kind has none there, and the values read
    // earlier remain.
    const int parameterField = headerParameterCountField();
    if (withParameters && parameterField >= 0) {
        header.parameterCount = std::max(0, header.counts.value(parameterField));
        header.parameterLineLimit = header.counts.value(parameterField + 1);
    }
    return true;
}

// NP is read only for files that can have parameters; otherwise it is 0 and whatever follows ITMP
// is ignored. In fixed format ITMP takes columns 1 to 10 and NP columns 11 to 20.
void ZModflowListPackageBase::readPeriodCounts(ImportLines& lines, const QString& line, bool freeFormat,
                                               bool withParameters, int& itmp, int& np)
{
    if (freeFormat) {
        const ListDirectedRecord record =
            lines.record(line, withParameters ? 2 : 1, withParameters ? QStringLiteral("ITMP NP") : QStringLiteral("ITMP"));
        itmp = record.integer(0, QStringLiteral("ITMP"));
        np = withParameters ? record.integer(1, QStringLiteral("NP")) : 0;
        return;
    }
    // A blank fixed-column field reads as 0, as the engine reads it.
    auto count = [&](const QString& field, const char* name) {
        return ModflowInputReader::isBlankField(field) ? 0 : lines.integer(field, QLatin1String(name));
    };
    itmp = count(line.mid(0, 10), "ITMP");
    np = withParameters ? count(line.mid(10, 10), "NP") : 0;
}

// Refuses a record that cannot be kept. Fields that are no numbers come first, because
// splitListLine put 0 in their place and the later tests would blame the cell or the value instead
// of the field. The package's own check comes last and can count on a cell inside the grid.
void ZModflowListPackageBase::requireUsableRecord(const ImportLines& lines, ListLine& parsed,
                                                  const QStringList& auxiliaryNames) const
{
    if (!parsed.notNumbers.isEmpty()) {
        // A finite number among them is a layer, row or column that is no whole number.
        const QString& field = parsed.notNumbers.first();
        double value = 0.0;
        // A tab can stand in an index as well as in a value, and the text alone does not show
        // which. firstNotNumberIsCell decides whether the message speaks of a number or of a
        // layer, row or column.
        if (ModflowInputReader::holdsTab(field) && !parsed.firstNotNumberIsCell)
            lines.refuse(ModflowInputReader::notANumber(field, QStringLiteral("a field of the record")));
        if (ModflowInputReader::toReal(field, value) || ModflowInputReader::holdsTab(field))
            lines.refuse(ModflowInputReader::wholeNumberProblem(field, QStringLiteral("the layer, row or column of the record")));
        lines.refuse(ModflowInputReader::notANumber(field, QStringLiteral("a field of the record")));
    }
    // The engine reads a declared auxiliary variable as a number; one the line leaves out reads 0.
    parsed.auxiliaryValues.clear();
    // A text variable adds 0 to auxiliaryValues, so each value stays at the position of its name.
    // The list ends with the fields on the line and may be shorter than that of the names; further
    // fields without a name are ignored.
    for (int i = 0; i < auxiliaryNames.size() && i < parsed.auxiliary.size(); ++i) {
        double value = 0.0;
        if (!auxiliaryIsText(auxiliaryNames.at(i)) && !ModflowInputReader::toReal(parsed.auxiliary.at(i), value))
            lines.refuse(ModflowInputReader::notANumber(
                parsed.auxiliary.at(i), QStringLiteral("the auxiliary variable %1").arg(auxiliaryNames.at(i))));
        parsed.auxiliaryValues << value;
    }
    int ncol = 0, nrow = 0, nlay = 0;
    // If the size of the grid is not known, no cell can be placed, and every record is refused.
    const bool known = grid().GetModelSize(ncol, nrow, nlay);
    if (!known || parsed.layer < 0 || parsed.layer >= nlay || parsed.row < 0 || parsed.row >= nrow || parsed.column < 0
        || parsed.column >= ncol)
        lines.refuse(QStringLiteral("the cell [%1, %2, %3] lies outside the model grid of %4 layers, %5 rows and %6 columns")
                         .arg(parsed.layer + 1).arg(parsed.row + 1).arg(parsed.column + 1).arg(nlay).arg(nrow).arg(ncol));
    const QString problem = importedValuesProblem(parsed);
    if (!problem.isEmpty())
        lines.refuse(problem);
}

// Warns once per file: said belongs to the caller and must be kept from record to record. A line
// of four words where two values are expected is reported as holding 4 of the 5 fields.
void ZModflowListPackageBase::warnOfMissingFields(const ImportLines& lines, QTextStream& log, const QString& line,
                                                  const ListLine& parsed, bool& said) const
{
    if (parsed.missingFields == 0 || said)
        return;
    said = true;
    const int needed = 3 + importLineValueCount();
    lines.warn(log, QStringLiteral("the record \"%1\" holds %2 of the %3 fields layer, row, column and %4 value(s); the "
                                   "engine reads a field past the line's last word as 0, and so the missing ones are "
                                   "kept as 0 (here and in any later such record of the file)")
                        .arg(line.simplified().left(60))
                        .arg(needed - parsed.missingFields)
                        .arg(needed)
                        .arg(needed - 3),
               lines.lineNumber());
}

// Returns the text of the first problem, or an empty one. The type of the parameter is compared
// only for kinds that have a parameter type in the table; the entries are then held against MXL.
QString ZModflowListPackageBase::importedParameterProblem(const QString& type, qint64 listEntries,
                                                         const ListFileHeader& header) const
{
    const PackageKindInfo& kind = PackageKindTable::infoOfType(m_Type);
    const QString typeProblem = kind.listParameterType.isEmpty()
                                    ? QString()
                                    : ZModflowUtility::parameterTypeProblem(type, {kind.listParameterType}, kind.fileType);
    if (!typeProblem.isEmpty())
        return typeProblem;
    if (listEntries > header.parameterLineLimit)
        return QStringLiteral("the parameters list %1 entries, more than MXL (%2) of item 1")
            .arg(listEntries)
            .arg(header.parameterLineLimit);
    return {};
}

QString ZModflowListPackageBase::importedPeriodProblem(int activeRecords, const ListFileHeader& header) const
{
    const PackageKindInfo& kind = PackageKindTable::infoOfType(m_Type);
    // The engine counts the records it reads: a period of none is no fault.
    const int most = header.counts.value(0);
    if (activeRecords > 0 && activeRecords > most)
        return QStringLiteral("the stress period has %1 active %2, more than %3 (%4)")
            .arg(activeRecords)
            .arg(kind.activeRecords, kind.activeCountName)
            .arg(most);
    return {};
}

// Deals with a negative ITMP in the first period and returns the value to use in its place. A
// constant-head package is refused, while the others get a warning and 0, so the period is kept
// without records.
int ZModflowListPackageBase::firstPeriodReuse(const ImportLines& lines, QTextStream& log, int itmp) const
{
    const QString records = PackageKindTable::infoOfType(m_Type).activeRecords;
    PackageKind kind;
    if (PackageKindTable::kindOfType(m_Type, kind) && kind == PackageKind::CHD)
        lines.refuse(QStringLiteral("ITMP is %1 in stress period 1; the engine reuses the %2 of the period before, and "
                                    "before the first there is none")
                         .arg(itmp)
                         .arg(records));
    lines.warn(log,
               QStringLiteral("ITMP is %1 in stress period 1: the engine reuses the %2 of the period before, and before "
                              "the first there are none; kept as 0, stress period 1 without %2 of its own")
                   .arg(itmp)
                   .arg(records),
               lines.lineNumber());
    return 0;
}

void ZModflowListPackageBase::requireActiveRoom(const ImportLines& lines, const ListFileHeader& header) const
{
    const PackageKindInfo& kind = PackageKindTable::infoOfType(m_Type);
    // The engine keeps a record's layer, row, column, values and auxiliary variables as 4-byte
    // reals, in one array for the active records and the parameters' lists after them.
    const int values = 3 + importLineValueCount() + int(header.auxiliaryNames.size()) + engineRecordSlots();
    const QString arrays = QStringLiteral("%1 values of 4 bytes").arg(values);
    const QString problem = ModflowInputReader::roomProblem(kind.activeCountName, header.counts.value(0),
                                                            kind.activeRecords, 4 * values, arrays);
    if (!problem.isEmpty())
        lines.refuse(problem);
    if (header.parameterLineLimit > 0) {
        // The sum is formed in 64 bits, since two counts that each fit an int can together exceed
        // it. A negative count of active records adds nothing to the room.
        const qint64 room = qint64(std::max(0, header.counts.value(0))) + header.parameterLineLimit;
        const QString shared = ModflowInputReader::roomProblem(QStringLiteral("%1 + MXL").arg(kind.activeCountName), room,
                                                               kind.activeRecords, 4 * values, arrays);
        if (!shared.isEmpty())
            lines.refuse(shared);
    }
}

// Called once the largest period is known, which is after the records were read; the line of item
// 2 is passed in so that the warning points to the count and not to the end of the file.
void ZModflowListPackageBase::warnOfActiveCount(QTextStream& log, const ImportLines& lines, int line,
                                                const ListFileHeader& header, int largestPeriod) const
{
    const int read = header.counts.value(0);
    if (!ModflowInputReader::roomFarFromRecords(read, largestPeriod))
        return;
    const PackageKindInfo& kind = PackageKindTable::infoOfType(m_Type);
    lines.warn(log,
               QStringLiteral("%1 is %2, and the stress periods hold at most %3 active %4; the file is written with %3")
                   .arg(kind.activeCountName)
                   .arg(read)
                   .arg(largestPeriod)
                   .arg(kind.activeRecords),
               line);
}

QString ZModflowListPackageBase::conductanceProblem(double conductance, const char* boundary)
{
    if (conductance >= 0)
        return {};
    return QStringLiteral("the %1 conductance %2 is negative; a conductance must not be less than 0")
        .arg(QLatin1String(boundary)).arg(conductance);
}

// 0 asks for the columns, 1 for the rows and any other number for the layers. The result is 0
// while the grid has no size, so loops over it do nothing.
int ZModflowListPackageBase::gridSize(int which) const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return 0;
    return which == 0 ? ncol : which == 1 ? nrow : nlay;
}

// Brings the display up to date after one cell was changed. The tree item is updated only for an
// edit in the layer on show, and the notice goes out only when the edited cell is the selected
// one. GetCellIndex3D takes column, row and layer, the reverse of the order here.
void ZModflowListPackageBase::afterCellEdit(int layer, int row, int column)
{
    RefreshDisplayCells(grid().currentStressPeriod);
    if (layer == grid().currentLayer && item())
        item()->updateObject(false);
    const ModelGrid* modelGrid = &grid();
    if (layer == modelGrid->currentLayer && row == modelGrid->currentRow && column == modelGrid->currentColumn)
        emit modelNotices().cellDataChanged(modelGrid->GetCellIndex3D(column, row, layer));
}

// Gives the size by which a shape's value applies to a cell: the whole cell area for a polygon,
// the length inside the cell for a polyline.
double ZModflowListPackageBase::shapeMeasure(const cell& record, bool polyline, const ShapeRules& rules, int column,
                                             int row) const
{
    if (!polyline)
        return grid().discretization->GetCellArea(column, row);
    // The length is stored right behind the package's own values, at index 2 for a package with
    // two. NoValue is returned as it is and must not be multiplied, or it would no longer be
    // recognised. Lengths are converted to the model's unit only in a geographic project.
    const double metres = record.values.value(rules.valueCount, ModflowCell::NoValue);
    if (metres == ModflowCell::NoValue || !inGeographicProject())
        return metres;
    return metres * lengthUnitFactor(1, modelServices().units().length);
}

// The current layer is the answer unless the package has an elevation, the record holds one, and
// the shape is found and asks for automatic layers. Only then is the layer looked up from the
// elevation at the given column and row.
int ZModflowListPackageBase::shapeLayer(const cell& record, bool polyline, const ShapeRules& rules, int column,
                                        int row) const
{
    const int current = grid().currentLayer;
    if (rules.elevationIndex < 0)
        return current;
    const double elevation = record.values.value(rules.elevationIndex, ModflowCell::NoValue);
    if (elevation == ModflowCell::NoValue)
        return current;
    auto* self = const_cast<ZModflowListPackageBase*>(this);
    const bool autoLayer = polyline ? (self->GetPolyline(record.id) && self->GetPolyline(record.id)->AutoLayerNumber)
                                    : (self->GetPolygon(record.id) && self->GetPolygon(record.id)->AutoLayerNumber);
    return autoLayer ? grid().discretization->GetLayerAtElevation(column, row, elevation) : current;
}

// Logs each finding under its heading with the cells concerned, and returns false only if a
// finding marked as an error listed a cell. Remarks that are no errors leave the result true but
// still suppress the [Pass] line.
bool ZModflowListPackageBase::reportCellFindings(int count, const std::function<const ModflowCell&(int)>& cellAt,
                                                 QTextStream& log, const QList<CellFinding>& findings) const
{
    bool passed = true;
    bool anyNoted = false;
    for (const CellFinding& finding : findings) {
        bool noted = false;
        // A first pass stops at the first noted record and only decides whether the heading is
        // due, so that no heading stands without cause.
        for (int i = 0; i < count && !noted; ++i)
            noted = finding.noted(i);
        if (!noted)
            continue;
        anyNoted = true;
        log << finding.heading << "\r\n";
        // A finding can list other records than those that raised it, for instance all members of
        // a group in which one is at fault. Without a rule of its own, the noted records are
        // listed.
        const auto& listed = finding.listed ? finding.listed : finding.noted;
        for (int i = 0; i < count; ++i) {
            if (!listed(i))
                continue;
            const ModflowCell& record = cellAt(i);
            // The place can be given by the finding when the record's own indices are not the ones
            // to show. Either way it counts from 0, and 1 is added for the log.
            const std::array<int, 3> at =
                finding.place ? finding.place(i) : std::array<int, 3>{record.Layer, record.Row, record.Column};
            log << QStringLiteral("  [%1, %2, %3]\r\n").arg(at[0] + 1).arg(at[1] + 1).arg(at[2] + 1);
            if (finding.error)
                passed = false;
        }
    }
    if (!anyNoted)
        log << "  [Pass]\r\n";
    return passed;
}
