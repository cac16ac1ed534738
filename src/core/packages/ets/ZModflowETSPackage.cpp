/*
 * Stores, edits, writes and imports evapotranspiration whose decline with depth bends at segment
 * boundaries: five areal arrays plus a PXDP and a PETM array per boundary. storedArray gives these
 * arrays one flat numbering, which the shape applies and the import share, while arrayOfVariable
 * maps the shorter list of variables onto it. NETSEG decides how many boundaries are interpolated,
 * shown and written. During an import NETSOP is 1-based, from readOptions until finishImport takes
 * 1 off; otherwise it is 0-based, so the import tests it against 2 where writing tests it against
 * 1.
 */
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/base/WrittenUnitCheck.h"

#include "core/app/AppGlobals.h"
#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/SettingTable.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"

#include <QTextStream>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

namespace {

// Ten segments meet at nine boundaries. Raising MaxSegments without extending both name lists
// below still compiles, but leaves null pointers at their ends.
constexpr int kBoundaries = ZModflowETSPackage::MaxSegments - 1;
// The keys the interface names each boundary's proportions by (segment 1 ... 9).
const char* const kPxdpFields[kBoundaries] = {"PXDP1", "PXDP2", "PXDP3", "PXDP4", "PXDP5",
                                              "PXDP6", "PXDP7", "PXDP8", "PXDP9"};
const char* const kPetmFields[kBoundaries] = {"PETM1", "PETM2", "PETM3", "PETM4", "PETM5",
                                              "PETM6", "PETM7", "PETM8", "PETM9"};
// A proportion array the file lacks is written as 1 (the straight line of EVT).
constexpr double kMissingProportion = 1.0;

}  // namespace

QString ZModflowETSPackage::pxdpKey(int boundary)
{
    return modelDataTypeName(XEnum::MDT_ETS_PXDP) + QString::number(boundary);
}

QString ZModflowETSPackage::petmKey(int boundary)
{
    return modelDataTypeName(XEnum::MDT_ETS_PETM) + QString::number(boundary);
}

// Declares the segment arrays of all nine boundaries whatever NETSEG is, so a later rise of NETSEG
// finds its arrays declared. The order of declaration has to match the numbering in storedArray.
ZModflowETSPackage::ZModflowETSPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowETPackage(parts, item,
                        ETNames{{XEnum::MDT_ETS_RATE, XEnum::MDT_ETS_SURFACE, XEnum::MDT_ETS_DEPTH, XEnum::MDT_ETS_IETS,
                                 XEnum::MDT_ETS_PN},
                                "ETSR",
                                "ETSS",
                                "ETSX",
                                "IETS"})
{
    setKindIdentity(PackageKind::ETS);
    importLogStyle = ImportLogStyle::Plain;
    setAllColors(QColor::fromRgba(0xff0000ff));
    m_fOpacity = 60;
    // The engine passes over a cell of IETS 0 and indexes the layer of any other value unchecked.
    QVector<ArealArray> arrays = etArrays(ArealArray::NoneOrLayer);
    // Stored as the cell values run: PXDP and PETM of each boundary in turn.
    for (int boundary = 0; boundary < kBoundaries; ++boundary) {
        arrays << ArealArray{pxdpKey(boundary), kPxdpFields[boundary], ArealArray::Proportion, 0.0, true}.refusedOutside(
            0.0, 1.0,
            QStringLiteral("the engine's ET curve then breaks off at the ET surface or the extinction depth and never "
                           "reaches the segments below"));
        // PETM has two one-sided ranges so that each breach gets its own text: -0.2 falls outside
        // the first alone, 1.3 outside the second alone. The largest double stands for an open
        // end.
        arrays << ArealArray{petmKey(boundary), kPetmFields[boundary], ArealArray::Proportion, 0.0, true}
                      .namedOutside(0.0, std::numeric_limits<double>::max(),
                                    QStringLiteral("the engine computes with it: below 0 its ET adds water there, on "
                                                   "which its solver may stop (\"MATRIX IS SEVERELY NON-DIAGONALLY "
                                                   "DOMINANT\") or fail to converge"))
                      .namedOutside(-std::numeric_limits<double>::max(), 1.0,
                                    QStringLiteral("the engine computes with it: its ET there exceeds the maximum ET "
                                                   "flux"));
    }
    declareArrays(arrays);
    // A drawn shape carries the five values until it is added or edited (then all 23); a
    // vertex added to a polyline read from the project starts with five.
    setShapeValueCount(kFixedArrayCount);
    // The framework's interpolation between periods walks the five arrays only.
    for (int boundary = 0; boundary < kBoundaries; ++boundary) {
        // InterpolatePeriods makes up for this removal by passing the keys of the boundaries in
        // use to InterpolateArrays.
        removeDataArray(pxdpKey(boundary));
        removeDataArray(petmKey(boundary));
    }
    joinModel();
}

// Returns the list behind a flat index, or null past index 22. After the five base arrays, even
// offsets are PXDP and odd ones PETM: index 9 has offset 4, so it is PXDP of boundary 2, and index
// 10 is PETM of the same boundary.
QList<double>* ZModflowETSPackage::storedArray(int index)
{
    if (QList<double>* array = ZModflowETPackage::storedArray(index))
        return array;
    const int boundary = (index - kFixedArrayCount) / 2;
    // The first test is needed because a negative index gives a negative boundary, which the
    // second would let through: -1 gives -3.
    if (index < kFixedArrayCount || boundary >= kBoundaries)
        return nullptr;
    // operator[] adds an empty list for a key not yet present, so the pointer is never null here,
    // but the list behind it may have no elements.
    return (index - kFixedArrayCount) % 2 == 0 ? &PXDP[pxdpKey(boundary)] : &PETM[petmKey(boundary)];
}

// NETSEG counts segments, so the boundaries between them are one fewer. The clamp gives 0 for the
// initial NETSEG of 0, and 9 for a NETSEG of 12.
int ZModflowETSPackage::boundariesInUse() const
{
    return std::clamp(NETSEG - 1, 0, kBoundaries);
}

int ZModflowETSPackage::variableCount() const
{
    return kFixedArrayCount + 2 * boundariesInUse();
}

// Variables list all PXDP first and then all PETM, while the stored arrays alternate. With NETSEG
// 3, variables 5 and 6 are arrays 5 and 7, variables 7 and 8 are arrays 6 and 8, and variable 9
// gives -1.
int ZModflowETSPackage::arrayOfVariable(int variable) const
{
    const int used = boundariesInUse();
    if (variable >= 0 && variable < kFixedArrayCount)
        return variable;
    if (variable >= kFixedArrayCount && variable < kFixedArrayCount + used)
        return kFixedArrayCount + 2 * (variable - kFixedArrayCount);
    if (variable >= kFixedArrayCount + used && variable < kFixedArrayCount + 2 * used)
        return kFixedArrayCount + 2 * (variable - kFixedArrayCount - used) + 1;
    return -1;
}

int ZModflowETSPackage::GetDataRecordCount(int periods, int)
{
    return periods * kFixedArrayCount + 2 * (NETSEG - 1);
}

// An option missing from the list reads as 0, the default of QList::value. The settings are
// written before the signal goes out, and an unchanged NETSEG sends none.
void ZModflowETSPackage::setEditorOptions(const QList<double>& options)
{
    const int segments = NETSEG;
    NETSOP = int(options.value(0));
    NETSEG = int(options.value(1));
    WriteSettings();
    if (NETSEG != segments)
        emit SegmentCountChanged();
}

// ---- Cell rows, shapes and periods ----

QList<ZModflowArealPackage::PropertyRow> ZModflowETSPackage::CellInfoRows(int index3D)
{
    QList<PropertyRow> rows = ZModflowArealPackage::CellInfoRows(index3D).mid(0, 1 + kFixedArrayCount);
    const int boundaries = boundariesInUse();
    if (rows.isEmpty() || boundaries < 1)
        return rows;
    // The arrays cover one layer, so the 3D index is reduced to its place in the layer: with 100
    // cells per layer, 250 gives 50.
    const int i = index3D % cellCount();
    const int precision = displayPrecision();
    const auto joined = [&](const QMap<QString, QList<double>>& arrays, QString (*keyOf)(int)) {
        QStringList values;
        for (int boundary = 0; boundary < boundaries; ++boundary) {
            // value() returns an empty list for a missing key without adding it. Such a boundary
            // drops out of the text, so fewer than NETSEG - 1 values can be shown.
            const QList<double> array = arrays.value(keyOf(boundary));
            if (i < array.size())
                values << QString::number(array.at(i), 'G', precision);
        }
        return values.join(QStringLiteral(", "));
    };
    rows << PropertyRow::fieldRow("NETSEG", QString::number(NETSEG));
    rows << PropertyRow::fieldRow("PXDP", joined(PXDP, pxdpKey));
    rows << PropertyRow::fieldRow("PETM", joined(PETM, petmKey));
    // An array's row explains the array on its label as on its value.
    for (PropertyRow& row : rows)
        row.tipOverBoth = row.kind == PropertyRow::Member;
    return rows;
}

// Works in two passes: the base class for the five arrays, then the segment keys in use. With one
// segment the map stays empty and the second pass is left out.
void ZModflowETSPackage::InterpolatePeriods(int first, int last, int species)
{
    ZModflowArealPackage::InterpolatePeriods(first, last, species);
    QMap<QString, bool> segments;
    for (int boundary = 0; boundary < boundariesInUse(); ++boundary) {
        segments.insert(pxdpKey(boundary), true);
        segments.insert(petmKey(boundary), true);
    }
    if (!segments.isEmpty())
        InterpolateArrays(first, last, species, segments);
}

// A record drawn with five values has nothing at indexes 5 to 22, where values.at(a) would read
// past the end. Such records are dropped whole, not filled up.
QList<cell> ZModflowETSPackage::recordsWithAllValues(const QList<cell>& records) const
{
    QList<cell> full;
    for (const cell& record : records)
        if (record.values.size() >= storedArrayCount())
            full << record;
    return full;
}

void ZModflowETSPackage::ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex)
{
    // Only kSegmentValues has records to walk below; a larger index loops over an empty list,
    // changes no array and still reaches finishShapeApply.
    if (valueIndex < kSegmentValues) {
        ZModflowArealPackage::ApplyPolygonIntersections(code, records, valueIndex);
        return;
    }
    // Every segment pair at once; the rate need not be given.
    for (const cell& record : valueIndex == kSegmentValues ? recordsWithAllValues(records) : QList<cell>())
        for (int a = kFixedArrayCount; a < storedArrayCount(); ++a) {
            QList<double>& values = *storedArray(a);
            if (record.index >= 0 && record.index < values.size())
                values[record.index] = record.values.at(a);
        }
    finishShapeApply(true);
}

void ZModflowETSPackage::ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex)
{
    if (valueIndex < 0) {
        ZModflowArealPackage::ApplyPolylineIntersections(replace, recordsWithAllValues(records), valueIndex);
        return;
    }
    if (valueIndex < kSegmentValues) {
        ZModflowArealPackage::ApplyPolylineIntersections(replace, records, valueIndex);
        return;
    }
    for (int a = kFixedArrayCount; a < storedArrayCount() && valueIndex == kSegmentValues; ++a)
        CellsToArray(records, a, *storedArray(a), false);
    finishShapeApply(true);
}

// The count is raised only while the base class adds the shape, so that it gets 23 values, and
// then goes back to five. AddPolyline does the same.
void ZModflowETSPackage::AddPolygon()
{
    setShapeValueCount(storedArrayCount());
    ZModflowArealPackage::AddPolygon();
    setShapeValueCount(kFixedArrayCount);
}

void ZModflowETSPackage::AddPolyline()
{
    setShapeValueCount(storedArrayCount());
    ZModflowArealPackage::AddPolyline();
    setShapeValueCount(kFixedArrayCount);
}

namespace {

// The stored settings, in written order.
const SettingTable<ZModflowETSPackage>& etsSettings()
{
    // One table serves both reading and writing, which keeps the two in step. IETSCB, NPETS and
    // the period flags are not in it, so they are no part of the stored settings.
    static const SettingTable<ZModflowETSPackage> table{
        {"NETSOP", &ZModflowETSPackage::NETSOP},
        {"NETSEG", &ZModflowETSPackage::NETSEG},
    };
    return table;
}

}  // namespace

void ZModflowETSPackage::readSettings(const QXmlStreamAttributes& attributes)
{
    etsSettings().read(attributes, *this);
}

void ZModflowETSPackage::writeSettings(QXmlStreamWriter& writer) const
{
    etsSettings().write(writer, *this);
}

// ---- Input file and template ----

QString ZModflowETSPackage::optionLine() const
{
    // The fixed 0 stands in the place of NPETS, so the written file announces no parameters.
    // NETSOP 1 with NETSEG 3 gives 2, the budget unit, 0 and 3.
    return QStringLiteral("%1 %2 0 %3\r\n").arg(NETSOP + 1).arg(kBudgetUnit).arg(NETSEG);
}

// The engine reads the arrays by position, so their order is fixed: surface, rate, depth, layer,
// then PXDP and PETM of each boundary in turn. asTemplate is not passed on to the segment arrays,
// which are written the same way in both cases.
void ZModflowETSPackage::writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate)
{
    const int number = period + 1;
    // INSGDF is the fifth field, so with several segments INIETS has to stand before it as a place
    // holder even when NETSOP is not 1.
    const bool layerFlag = NETSEG > 1 || NETSOP == 1;
    const bool segmentFlag = NETSEG > 1;
    const QString comment =
        QStringLiteral(" -- 4. INETSS INETSR INETSX [INIETS [INSGDF]]. Stress Period %1\r\n").arg(number);
    // A negative flag tells the engine to reuse the arrays of the previous period, so a period
    // without data needs no arrays, just one -1 for each flag the options call for.
    if (!periodHasData(period)) {
        out << QStringLiteral("-1 -1 -1 ") << (layerFlag ? "-1 " : "") << (segmentFlag ? "-1 " : "") << comment;
        return;
    }
    if (asTemplate)
        out << QStringLiteral("1 1 1 ") << (layerFlag ? "1 " : "") << (segmentFlag ? "1 " : "") << comment;
    else
        out << QStringLiteral("1 1 1 %1 %2 ").arg(layerFlag ? "1" : "", segmentFlag ? "1" : "") << comment;
    const QString labels[4] = {QStringLiteral("-- 5. [ETSS(NCOL,NROW)]. Stress Period %1").arg(number),
                               QStringLiteral("-- 6. [ETSR(NCOL,NROW)]. Stress Period %1").arg(number),
                               QStringLiteral("-- 8. [ETSX(NCOL,NROW)]. Stress Period %1").arg(number),
                               QStringLiteral("-- 9. [IETS(NCOL,NROW)]. Stress Period %1").arg(number)};
    writeETArrays(out, period, ncol, nrow, print, asTemplate, labels, NETSOP == 1);
    for (int boundary = 0; boundary < boundariesInUse(); ++boundary) {
        const int segment = boundary + 1;
        ZModflowUtility::writeRealArrayFromDB(
            engineFiles(), out, pxdpKey(boundary), -1, period, -1, ncol, nrow, kMissingProportion, print,
            QStringLiteral("-- 10. [PXDP(NCOL,NROW)] for Segment #%1. Stress Period %2").arg(segment).arg(number));
        ZModflowUtility::writeRealArrayFromDB(
            engineFiles(), out, petmKey(boundary), -1, period, -1, ncol, nrow, kMissingProportion, print,
            QStringLiteral("-- 11. [PETM(NCOL,NROW)] for Segment #%1. Stress Period %2").arg(segment).arg(number));
    }
}

// ---- Import ----

bool ZModflowETSPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, true);
}

void ZModflowETSPackage::readOptions(ImportFile& file, QString line)
{
    readOptionNumbers(file, line, {&NETSOP, &IETSCB, &NPETS, &NETSEG});
    if (NETSOP < 1 || NETSOP > 3)
        ModflowInputReader::refuseAt(file.in, QStringLiteral("NETSOP is %1; the engine takes 1, 2 or 3").arg(NETSOP));
    if (NETSEG < 1)
        ModflowInputReader::refuseAt(file.in, QStringLiteral("NETSEG is %1; the engine takes 1 or more").arg(NETSEG));
    if (NPETS < 0)
        ModflowInputReader::refuseAt(file.in, QStringLiteral("NPETS is %1; the engine takes 0 or more").arg(NPETS));
    // With more than one segment the engine keeps PXDP and PETM of every segment in every cell.
    if (NETSEG > 1) {
        // Widened to 64 bits before multiplying: 1,000 segments on 4,000,000 cells make
        // 4,000,000,000, more than a 32-bit int holds.
        const qint64 cells = qint64(grid().GetNumberOfColumns()) * grid().GetNumberOfRows();
        const QString room = ModflowInputReader::roomProblem(
            QStringLiteral("NETSEG x the %1 cells of a layer").arg(cells), qint64(NETSEG) * cells,
            QStringLiteral("segments of the cells"), 8, QStringLiteral("PXDP's and PETM's values, 4 bytes each"));
        if (!room.isEmpty())
            ModflowInputReader::refuseAt(file.in, room);
    }
    WrittenUnitCheck::checkBudgetUnit(file.in, *this, IETSCB, QStringLiteral("IETSCB"), &file.log);
    // The uncut count is kept because the file still holds the arrays of the surplus segments,
    // which importSegments has to read past. The cut comes after the room check, which is about
    // the engine's full count.
    m_fileSegments = NETSEG;
    NETSEG = std::min(NETSEG, int(MaxSegments));
    file.parameterCount = NPETS;
}

void ZModflowETSPackage::readPeriodFlags(QTextStream& in, const QString& line, bool freeFormat)
{
    INETSS = INETSR = INETSX = INIETS = INSGDF = -1;
    const bool layerFlag = NETSOP == 2;
    const bool segmentFlag = NETSEG > 1;
    // The engine reads INIETS whenever it reads INSGDF, and uses it only with NETSOP 2.
    const int count = segmentFlag ? 5 : (layerFlag ? 4 : 3);
    if (!freeFormat) {
        INETSS = fixedColumnInt(in, line, 0, QStringLiteral("INETSS"));
        INETSR = fixedColumnInt(in, line, 1, QStringLiteral("INETSR"));
        INETSX = fixedColumnInt(in, line, 2, QStringLiteral("INETSX"));
        // The engine reads a short line as padded with blanks: a flag past its end is 0.
        if (count > 3) {
            const int layerIndex = fixedColumnInt(in, line, 3, QStringLiteral("INIETS"));
            INIETS = layerFlag ? layerIndex : -1;
        }
        if (segmentFlag)
            INSGDF = fixedColumnInt(in, line, 4, QStringLiteral("INSGDF"));
        return;
    }
    const QStringList names = {QStringLiteral("INETSS"), QStringLiteral("INETSR"), QStringLiteral("INETSX"),
                               QStringLiteral("INIETS"), QStringLiteral("INSGDF")};
    const ListDirectedRecord flags = flagRecord(in, line, count, names.mid(0, count).join(QLatin1Char(' ')));
    INETSS = flags.integer(0, names.at(0));
    INETSR = flags.integer(1, names.at(1));
    INETSX = flags.integer(2, names.at(2));
    if (count > 3) {
        // A null INIETS the engine never uses (NETSOP 1 or 3) leaves nothing unset that counts.
        const int layerIndex = layerFlag ? flags.integer(3, names.at(3)) : flags.integer(3, names.at(3), -1);
        INIETS = layerFlag ? layerIndex : -1;
    }
    if (segmentFlag)
        INSGDF = flags.integer(4, names.at(4));
}

// Reads one period in file order: flag line, base arrays, segment arrays. It has to consume all
// that the period holds, because the next period starts where the stream is left.
void ZModflowETSPackage::importPeriod(ImportFile& file, int period)
{
    const int number = period + 1;
    const QString line = requireLine(file.in, QStringLiteral("INETSS INETSR INETSX of stress period %1").arg(number));
    readPeriodFlags(file.in, line, file.freeFormat);
    const ETFlags flags{INETSS, INETSR, INETSX, INIETS};
    const bool layerArray = NETSOP == 2;
    refuseFlagsTheEngineStopsOn(file.in, period, flags, {"INETSS", "INETSR", "INETSX", "INIETS"}, NPETS, layerArray);
    // A period is read when at least one flag announces an array. INETSR goes through readsRate
    // because with parameters it counts them instead; INIETS counts only with NETSOP 2.
    if (!(INETSS >= 0 || readsRate(flags, NPETS) || INETSX >= 0 || (layerArray && INIETS >= 0) || (NETSEG > 1 && INSGDF >= 0))) {
        logLine(file.log, QStringLiteral("....Skip ETS. Period %1").arg(number));
        SetPeriodStatus(period, 0, 0);
        return;
    }
    logLine(file.log, QStringLiteral("....Read ETS. Period %1").arg(number));
    logLine(file.log, QStringLiteral("....INETSS INETSR INETSX INIETS INSGDF = %1 %2 %3 %4 %5")
                          .arg(INETSS)
                          .arg(INETSR)
                          .arg(INETSX)
                          .arg(INIETS)
                          .arg(INSGDF));
    // The engine's segment arrays hold nothing before a period reads them.
    if (period == 0 && NETSEG > 1 && INSGDF < 0)
        ModflowInputReader::refuseAt(file.in, QStringLiteral("INSGDF is %1 in stress period 1: the engine would reuse the "
                                                             "PXDP and PETM of an earlier period, and there is none (it "
                                                             "computes with segments it never read)")
                                                  .arg(INSGDF));
    SetPeriodStatus(period, 1, 1);
    importETArrays(file, period, flags, NPETS, layerArray, QStringLiteral("......Read INETSX"));
    if (NETSEG > 1)
        importSegments(file, period);
}

// Walks the file's own segment count, not NETSEG. A file with 12 segments has boundaries 0 to 10:
// 0 to 8 are kept, while 9 and 10 are read and discarded so that the stream stands at the next
// period.
void ZModflowETSPackage::importSegments(ImportFile& file, int period)
{
    for (int boundary = 0; boundary + 1 < m_fileSegments; ++boundary) {
        const int segment = boundary + 1;
        if (boundary >= kBoundaries) {
            // A negative INSGDF means that the file holds no segment arrays for this period, so
            // there is nothing to read past.
            if (INSGDF < 0)
                return;
            // The engine reads these; the package keeps MaxSegments segments.
            for (const QString& name : {QStringLiteral("PXDP"), QStringLiteral("PETM")})
                ZModflowUtility::requireRealArray(
                    engineFiles(), file.unit, file.in, cellCount(),
                    QStringLiteral("%1 of segment %2 of stress period %3").arg(name).arg(segment).arg(period + 1));
            logLine(file.log, QStringLiteral("......Discard PXDP and PETM. Segment %1 (more than %2 segments)")
                                  .arg(segment)
                                  .arg(MaxSegments));
            continue;
        }
        // Follows the numbering of storedArray: boundary 2 gives 9 for PXDP and 10 for PETM.
        const int pxdp = kFixedArrayCount + 2 * boundary;
        const QString pxdpLabel = QStringLiteral("PXDP of Segment %1").arg(segment);
        const QString petmLabel = QStringLiteral("PETM of Segment %1").arg(segment);
        if (INSGDF >= 0) {
            importRealArray(file, period, pxdp, pxdpLabel, QStringLiteral("......Read PXDP. Segment %1").arg(segment));
            importRealArray(file, period, pxdp + 1, petmLabel, QStringLiteral("......Read PETM. Segment %1").arg(segment));
        } else {
            // reuseEarlier stands left of && so that it runs even when file.stored is already
            // false; swapped, the short circuit would skip the reuse. Once false, file.stored
            // stays false through the rest of this loop.
            file.stored = reuseEarlier(file, period, pxdp, pxdpLabel, QStringLiteral("PXDP")) && file.stored;
            file.stored = reuseEarlier(file, period, pxdp + 1, petmLabel, QStringLiteral("PETM")) && file.stored;
        }
    }
}
