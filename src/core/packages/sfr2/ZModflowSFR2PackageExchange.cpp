// The streamflow-routing package's exchange with files: the ".SFR2Cells" reach file, one reach
// attribute from a 2-D array file, the reach shapefile, the attribute values of a cell and the
// rows of the property table.
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include "core/model/DataImportRequest.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/model/ModelGrid.h"
#include "core/packages/list/ListDataTools.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QRegularExpression>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// Export passes this text as it stands and import passes it in upper case, so both directions
// depend on the one constant.
const QString kReachFileMarker = QStringLiteral("#Reaches of SFR2 Package");

QString reachReal(double value)
{
    // Fifteen significant digits bring a decimal of up to that length back unchanged, and 0.1 is
    // written as 0.1 without binary noise. QString::number ignores the user's locale, so the
    // decimal sign is a point and cannot clash with the comma that separates fields.
    return QString::number(value, 'G', 15);
}

QString speciesLine(const QList<double>& values)
{
    // The line has MaximumSpecies entries whatever the list's length: missing ones are written as
    // 0 and surplus ones are left out. A list holding just 0.5 gives "0.5,0,0," and so on. The
    // comma after the last entry does no harm on reading, since lineFields() drops empty parts.
    QString line;
    for (int i = 0; i < ModflowCell::MaximumSpecies; ++i)
        line += reachReal(values.value(i, 0.0)) + QLatin1Char(',');
    return line;
}

QStringList lineFields(const QString& line)
{
    // Splits at a comma or any white space and drops empty parts, so "1, 2," gives the two fields
    // 1 and 2. A blank between two commas does not hold its place: "1,,3" also gives two fields,
    // with 3 as the second. A zero therefore has to be written out, as speciesLine() does.
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

// One value per species slot: a short line leaves the remaining slots at 0, further values are
// not read.
QList<double> speciesValues(const QString& line)
{
    const QStringList fields = lineFields(line);
    QList<double> values;
    for (int i = 0; i < ModflowCell::MaximumSpecies; ++i)
        values.append(fields.value(i).toDouble());
    return values;
}

QString speciesText(const QList<double>& values, int precision)
{
    QStringList texts;
    // The NoValue marker is shown as 0 in the text only; the list keeps the marker, so an unset
    // value can still be told from an entered 0.
    for (double value : values)
        texts << QString::number(value == ModflowCell::NoValue ? 0.0 : value, 'g', precision);
    return texts.join(QStringLiteral(", "));
}

// Only lengthens the list: values already there stay as they are, and a list longer than
// MaximumSpecies is not cut.
void fillSpecies(QList<double>& values, double with)
{
    while (values.size() < ModflowCell::MaximumSpecies)
        values.append(with);
}

}  // namespace

// ---- Attributes ----

// The attributes in value order; the property rows and the reach-line columns of the channel
// and of the unsaturated zone show while ISFROPT uses them. The gage's observation point and
// weight and the per-species transport values are edited with the reach but kept by its stream
// form alone (the reach elements of older layouts never read them).
const RecordFieldTable<ZModflowSFR2Cell>& ZModflowSFR2Package::reachFields()
{
    using Field = RecordField<ZModflowSFR2Cell>;
    using Reach = ZModflowSFR2Cell;
    using Entry = RecordEntryRule;
    // Negated, this serves as a lower bound that excludes no finite number, for the slope and the
    // streambed top, which may be negative.
    constexpr double largest = std::numeric_limits<double>::max();
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // numberings in an entry are independent: slope is value 1, file column 3 and list column 4,
    // while strtop is value 2, file column 4 and list column 3. Changing a cellFileColumn changes
    // the layout of the reach file for export and import alike; changing a value number changes
    // what k means in attribute() and setAttribute().
    static const RecordFieldTable<ZModflowSFR2Cell> table(
        "ZModflowSFR2Package", 'g',
        {Field("iseg", &Reach::iseg).row(0).setting().cellFileColumn(0, "iseg")
             .listColumn(0, "ISEG").shapefile("segment", 0)
             .entry(Entry::whole(0, 100000, "ISEG must be a number that lies between 0 and 100000.\n\n")),
         Field("ireach", &Reach::ireach)
             .row(1).setting().cellFileColumn(1, "ireach")
             .listColumn(1, "IREACH").shapefile("reach", 1)
             .entry(Entry::whole(0, 100000, "IREACH must be a number that lies between 0 and 100000.\n\n")),
         Field("rchlen", &Reach::rchlen)
             .setting().value(0).variable("RCHLEN").range(1e-20).row(2, 12)
             .cellFileColumn(2, "rchlen")
             .listColumn(2, "RCHLEN").shapefile("rchlen", 2).entry(0.0, "Reach Length must be >= 0.\n\n"),
         Field("slope", &Reach::slope)
             .setting().value(1).variable("SLOPE").row(3).rowWhile(1)
             .cellFileColumn(3, "slope")
             .listColumn(4, "SLOPE").listedFrom(1).shapefile("slope", 3).shapeValue(0)
             .entry(-largest, "Stream Slope must be a numeric value.\n\n"),
         Field("strtop", &Reach::strtop)
             .setting().value(2).variable("STRTOP").row(4).rowWhile(1)
             .cellFileColumn(4, "strtop")
             .listColumn(3, "STRTOP").listedFrom(1).shapefile("strtop", 4).shapeValue(1)
             .entry(-largest, "Top elevation of the streambed must be a numeric value.\n\n"),
         Field("strthick", &Reach::strthick)
             .setting().value(3).variable("STRTHICK").row(5).rowWhile(1)
             .cellFileColumn(5, "strthick")
             .listColumn(5, "STRTHICK").listedFrom(1).shapefile("strthick", 5).shapeValue(2),
         Field("strhc1", &Reach::strhc1)
             .setting().value(4).variable("STRHC1").row(6)
             .rowWhile(1).cellFileColumn(6, "strhc1")
             .listColumn(6, "STRHC1").listedFrom(1).pest().shapefile("strhc1", 6).shapeValue(3),
         Field("thts", &Reach::thts)
             .setting().value(5).variable("THTS").row(7).rowWhile(2)
             .cellFileColumn(7, "thts")
             .listColumn(7, "THTS").listedFrom(2)
             .shapefile("thts", 7).shapeValue(4),
         Field("thti", &Reach::thti)
             .setting().value(6).variable("THTI").row(8).rowWhile(2)
             .cellFileColumn(8, "thti")
             .listColumn(8, "THTI").listedFrom(2)
             .shapefile("thti", 8).shapeValue(5),
         Field("eps", &Reach::eps)
             .setting().value(7).variable("EPS").row(9).rowWhile(2)
             .cellFileColumn(9, "eps")
             .listColumn(9, "EPS").listedFrom(2).shapefile("eps", 9).shapeValue(6)
             .entry(Entry::above(0.0, "Brooks-Corey exponent must be > 0.\n\n")),
         Field("uhc", &Reach::uhc)
             .setting().value(8).variable("UHC").row(10)
             .rowWhile(3, 3)
             .cellFileColumn(10, "uhc")
             .listColumn(10, "UHC").listedFrom(3).shapefile("uhc", 10).shapeValue(7)
             .entry(Entry::above(0.0, "Vertical saturated hydraulic conductivity must be > 0.\n\n")),
         Field("isObservationPoint", &Reach::isObservationPoint).value(kGageAttribute).variable("GAGE").range(0, 1),
         Field("parameterNumber", &Reach::parameterNumber)
             .setting().value(kParameterAttribute).variable("pn").row(11)
             .range(0, kParameterNumberLimit)
             .cellFileColumn(11, "ParameterNumber").shapefile("pn", 11).shapeValue(kVertexParameterNumber)
             .entry(Entry::whole(0, kParameterNumberLimit - 1, "PN must be a number that lies between 0 and %1.\n\n")),
         Field("observationPointName", &Reach::observationPointName).unstored(),
         Field("weight", &Reach::weight).unstored().entry(0.0, "WEIGHT must be >= 0.\n\n"),
         Field("dispsf", &Reach::dispsf).unstored(),
         Field("cinitsf", &Reach::cinitsf).unstored()});
    return table;
}

// The values of a segment in the segment editor's column order, keyed as the input file names them,
// the segment numbers in the range the editor takes, and their columns in a segments file.
const RecordFieldTable<ZModflowSFR2Segment>& ZModflowSFR2Package::segmentFields()
{
    using Field = RecordField<ZModflowSFR2Segment>;
    using Segment = ZModflowSFR2Segment;
    // The value number and the file column agree up to roughbk at 10 and part after it: hcond1 is
    // value 11 but file column 15, and width1 is value 17 but file column 11. Code that goes
    // through a segments file by value number would mix up conductivities, widths and depths.
    static const RecordFieldTable<ZModflowSFR2Segment> table(
        "ZModflowSFR2Segment", 'g',
        {Field("nseg", &Segment::nseg).range(1, 10000).value(0).cellFileColumn(0),
         Field("icalc", &Segment::icalc).choices({0, 1, 2}).value(1).cellFileColumn(1),
         Field("outseg", &Segment::outseg).range(-10000, 10000).value(2).cellFileColumn(2),
         Field("iupseg", &Segment::iupseg).range(-10000, 10000).value(3).cellFileColumn(3),
         Field("iprior", &Segment::iprior).choices({0, -1, -2, -3}).value(4).cellFileColumn(4),
         Field("flow", &Segment::flow).value(5).cellFileColumn(5),
         Field("runoff", &Segment::runoff).value(6).cellFileColumn(6),
         Field("etsw", &Segment::etsw).value(7).cellFileColumn(7),
         Field("pptsw", &Segment::pptsw).value(8).cellFileColumn(8),
         Field("roughch", &Segment::roughch).value(9).cellFileColumn(9),
         Field("roughbk", &Segment::roughbk).value(10).cellFileColumn(10),
         Field("hcond1", &Segment::hcond1).value(11).cellFileColumn(15),
         Field("hcond2", &Segment::hcond2).value(12).cellFileColumn(16),
         Field("thickm1", &Segment::thickm1).value(13).cellFileColumn(17),
         Field("thickm2", &Segment::thickm2).value(14).cellFileColumn(18),
         Field("elevup", &Segment::elevup).value(15).cellFileColumn(19),
         Field("elevdn", &Segment::elevdn).value(16).cellFileColumn(20),
         Field("width1", &Segment::width1).value(17).cellFileColumn(11),
         Field("width2", &Segment::width2).value(18).cellFileColumn(12),
         Field("depth1", &Segment::depth1).value(19).cellFileColumn(13),
         Field("depth2", &Segment::depth2).value(20).cellFileColumn(14)});
    return table;
}

// A point of a segment's eight-point cross section: its distance from the left bank and its
// height above the lowest point of the streambed, both from 0 up.
const RecordFieldTable<ZModflowSFR2Package::CrossSectionPoint>& ZModflowSFR2Package::crossSectionFields()
{
    using Field = RecordField<CrossSectionPoint>;
    // The point's first member is the distance and its second the height, so value 0 and value 1
    // follow the member order.
    static const RecordFieldTable<CrossSectionPoint> table(
        "ZModflowSFR2CrossSection", 'g',
        {Field("xcpt", &CrossSectionPoint::first).value(0).entry(0.0, "XCPT must be >= 0.\n\n"),
         Field("zcpt", &CrossSectionPoint::second).value(1).entry(0.0, "ZCPT must be >= 0.\n\n")});
    return table;
}

// k is the value number from reachFields(), not a file column: 0 is rchlen, although that stands
// in file column 2. The segment and reach numbers are given no value number there, so they are not
// addressed this way.
double ZModflowSFR2Package::attribute(const ZModflowSFR2Cell& reach, int k)
{
    return reachFields().value(reach, k);
}

// The parameter number takes the value truncated toward zero.
void ZModflowSFR2Package::setAttribute(ZModflowSFR2Cell& reach, int k, double value)
{
    reachFields().setValue(reach, k, value);
}

double ZModflowSFR2Package::GetCellValue(int index3D, int k)
{
    // With several reaches in a cell, the first in list order supplies the value. The search
    // relies on cellindex3D, which is why the editing code calls updateCellIndices() whenever it
    // gives a reach another layer, row or column.
    for (const ZModflowSFR2Cell& reach : qAsConst(Reaches))
        if (reach.cellindex3D == index3D)
            return attribute(reach, k);
    // A cell without reaches also gives 0, so the result alone does not tell it from a reach whose
    // attribute is 0.
    return 0.0;
}

// ---- What the data dialogs list ----

ZObjectData::KeyLabelList ZModflowSFR2Package::getVariables(int, int, int)
{
    return reachFields().variables();
}

const char* ZModflowSFR2Package::variableField(const QString& variableKey) const
{
    return reachFields().variableField(variableKey);
}

QStringList ZModflowSFR2Package::attributeKeys()
{
    QStringList keys;
    // The second part of each pair is the key; the first is the label for display.
    for (const auto& variable : reachFields().variables())
        keys << variable.second;
    return keys;
}

ZObjectData::KeyLabelList ZModflowSFR2Package::getImportVariables()
{
    // The whole-reach entry must stay in front: GetImportFields() gives index 0 the reach file
    // format, and ImportReachArray() subtracts 1 from the index to get the attribute number.
    return KeyLabelList{{QStringLiteral("Streams"), QStringLiteral("Streams")}} + getVariables(0, 0, 0);
}

ZObjectData::KeyLabelList ZModflowSFR2Package::getExportVariables()
{
    return {{QStringLiteral("Streams"), QStringLiteral("Streams")}};
}

ZObjectData::FilterFormatList ZModflowSFR2Package::getImportFormats()
{
    // The order matters, since GetExportFields() skips the first entry by position; a format put
    // in front of the record file formats would change which one is skipped.
    return kindRecordFileFormats()
           + FilterFormatList{ArrayExchangeFormats::forImport(ExchangeFormat::Matrix2D),
                              ArrayExchangeFormats::forImport(ExchangeFormat::ModflowArray2D)};
}

QList<int> ZModflowSFR2Package::GetExportFields()
{
    QList<int> formats;
    // Leaves out the first import format and returns the codes of the rest, which
    // GetImportFields() then offers for the single attributes.
    for (const auto& format : getImportFormats().mid(1))
        formats.append(format.code);
    return formats;
}

QMap<int, QList<int>> ZModflowSFR2Package::GetImportFields()
{
    QMap<int, QList<int>> fields;
    const int count = getImportVariables().size();
    // Index 0, the whole reaches, is read from the reach file alone; each index from 1 up is one
    // attribute and takes the formats of GetExportFields().
    for (int i = 0; i < count; ++i)
        fields.insert(i, i == 0 ? QList<int>{kReachFileFormat} : GetExportFields());
    return fields;
}

// ---- The reach file ----

bool ZModflowSFR2Package::exportToFile(const QString& fileName, int, int, const QList<double>&)
{
    // Names the columns in the order in which the record below writes them: the three cell
    // numbers, then the table's file columns.
    const QString reachFileColumns =
        QStringLiteral("-- ")
        + (QStringList{QStringLiteral("Layer"), QStringLiteral("Row"), QStringLiteral("Column")}
           + reachFields().cellFileHeadings())
              .join(QLatin1Char(','));
    return exportReachFile(fileName, kReachFileMarker, Reaches.size(), [&](QTextStream& out, int i) {
        const ZModflowSFR2Cell& reach = Reaches.at(i);
        // Cell numbers count from 0 in memory and from 1 in the file, so the reach at layer 0, row
        // 4, column 9 is written as 1,5,10.
        QStringList fields = QStringList{QString::number(reach.Layer + 1), QString::number(reach.Row + 1),
                                         QString::number(reach.Column + 1)}
                             + reachFields().cellFileValues(reach, &reachReal);
        // The column names follow the values on the first reach's own line instead of taking a
        // line of their own. Later reaches get an empty field here, so their lines end with a
        // comma.
        fields << (i == 0 ? reachFileColumns : QString());
        // Each reach takes three lines: its values, the dispersion coefficients and the initial
        // concentrations. ImportReachFile() reads them back by position, so a change of order or
        // number has to be made in both places.
        out << fields.join(QLatin1Char(',')) << "\r\n"
            << speciesLine(reach.dispsf) << "\r\n"
            << speciesLine(reach.cinitsf) << "\r\n";
    });
}

// A reach's record is followed by the lines of its dispersion coefficients and initial
// concentrations.
bool ZModflowSFR2Package::ImportReachFile(const QString& fileName)
{
    // The field count is the three cell numbers plus the table's file columns; with columns 0 to
    // 11 in use that makes 15.
    return importReachFile(fileName, {kReachFileMarker.toUpper()}, 3 + reachFields().cellFileColumnCount(), Reaches,
                           [](const ReachRecord& record, ZModflowSFR2Cell& reach) {
                               // Skips layer, row and column, so that the first field handed over
                               // is the table's column 0, the segment number.
                               reachFields().readCellFileValues(record.in, record.fields.mid(3), reach);
                               // Each call takes the next line, so these two statements must keep
                               // this order, the one in which exportToFile() writes the lists.
                               reach.dispsf = speciesValues(record.lines.nextOrEmpty());
                               reach.cinitsf = speciesValues(record.lines.nextOrEmpty());
                           });
}

// ---- One attribute from a 2-D array ----

bool ZModflowSFR2Package::ImportReachArray(const QString& fileName, int format, int variable, int operation,
                                           const QString& text)
{
    // Variable 0 stands for the whole reaches, which an array cannot supply. The attributes run
    // from 1 to kAttributeCount inclusive, so variable 1 becomes k 0, the reach length.
    if (variable <= 0 || variable > kAttributeCount)
        return false;
    const int k = variable - 1;
    // The helper gets a reader as well as a writer for the attribute, both bound to the same k, so
    // an operation can work from the value a reach already has.
    return importReachValues(
        fileName, format, text, operation, Reaches, [k](const ZModflowSFR2Cell& reach) { return attribute(reach, k); },
        [k](ZModflowSFR2Cell& reach, double value) { setAttribute(reach, k, value); });
}

bool ZModflowSFR2Package::importRecordFile(const DataImportRequest& request)
{
    return ImportReachFile(request.fileName);
}

bool ZModflowSFR2Package::importRecordValues(const DataImportRequest& request)
{
    // The request's manipulation arrives as the operation and its area as the text.
    return ImportReachArray(request.fileName, request.format, request.variable, request.manipulation, request.area);
}

// ---- The shapefile ----

bool ZModflowSFR2Package::ExportReachesToShapefile(const QString& fileName)
{
    const RecordFieldTable<ZModflowSFR2Cell>& table = reachFields();
    return ListDataTools::writePeriodCellsShapefile(*this, fileName, ListDataTools::shapefileColumns(table), [this, &table] {
        QList<ListDataTools::ShapefileCell> cells;
        // Reaches are written by segment, in the order of the segment list, and by rising reach
        // number within each. With segments 2 and 1 and the reaches 2/3, 1/1 and 2/1, the order is
        // 2/1, 2/3, 1/1. A reach whose segment number is not in the loaded period's list is not
        // written.
        for (const ZModflowSFR2Segment& segment : qAsConst(m_PeriodData.segment_data)) {
            std::map<int, const ZModflowSFR2Cell*> byNumber;  // of equal numbers the last in the list
            // The map keeps pointers into Reaches, so the list must not be changed until the cells
            // have been built from them.
            for (const ZModflowSFR2Cell& reach : qAsConst(Reaches))
                if (reach.iseg == segment.nseg)
                    byNumber[reach.ireach] = &reach;
            for (const auto& entry : byNumber) {
                const ZModflowSFR2Cell& reach = *entry.second;
                // The size is read before the append, so the numbering starts at 1 and runs on
                // across segments.
                cells.append({int(cells.size()) + 1, reach.Layer, reach.Row, reach.Column,
                              ListDataTools::shapefileValues(table, reach)});
            }
        }
        return cells;
    });
}

// ---- The property table ----

QList<CellPropertyRow> ZModflowSFR2Package::CellInfoRows(int index3D)
{
    QList<CellPropertyRow> rows;
    int column = 0, row = 0, layer = 0;
    // The grid returns column, row and layer in that order, the reverse of the layer, row, column
    // order used elsewhere here.
    grid().GetColumnRowLayer(column, row, layer, index3D);
    const int precision = displayPrecision();
    // A reach's row shows its tip (without one, its label and value) over its label and value.
    const auto reachRow = [&rows](CellPropertyRow r) {
        r.tipOverBoth = true;
        rows.append(r);
    };

    rows.append(CellPropertyRow::unnamedHeader(layer, row, column));
    // Counts the cell's reaches; the first is shown as instance 1, and a count still at 0 after
    // the loop leads to the row for none.
    int instance = 0;
    // The reference is not const because the loop fills up the species lists of the stored reach
    // itself, not of a copy.
    for (ZModflowSFR2Cell& reach : Reaches) {
        if (reach.Layer != layer || reach.Row != row || reach.Column != column)
            continue;
        fillSpecies(reach.dispsf, 0.0);
        fillSpecies(reach.cinitsf, 0.0);
        // Listing a reach without a concentration entry creates one in the loaded period's record.
        // It holds NoValue for each species, so the table shows zeros while the record still marks
        // the values as unset. An existing entry is left as it is.
        if (!m_PeriodData.reach_conc.contains(reach.reach_id))
            m_PeriodData.reach_conc.insert(reach.reach_id,
                                           QVector<double>(ModflowCell::MaximumSpecies, ModflowCell::NoValue).toList());
        rows.append(CellPropertyRow::unnamedInstance(++instance));
        // ISFROPT is passed along because it decides which channel and unsaturated-zone rows
        // appear. Each row is built anew from its key and value before reachRow() sets the tip.
        for (const CellPropertyRow& r : reachFields().propertyRows(reach, precision, isfropt))
            reachRow(CellPropertyRow::fieldRow(r.fieldKey, r.value));
        reachRow(CellPropertyRow::namedValueRow("boundaryType", boundaryTypeName(reach.boundaryType)));
        rows.append(CellPropertyRow::fieldRow("dispsf", speciesText(reach.dispsf, precision)));
        rows.append(CellPropertyRow::fieldRow("cinitsf", speciesText(reach.cinitsf, precision)));
        // Concentrations come from the period's record under the reach's id, not from the reach's
        // own conc, whereas the boundary type above is read from the reach.
        rows.append(CellPropertyRow::fieldRow("conc", speciesText(m_PeriodData.reach_conc.value(reach.reach_id), precision)));
    }
    if (instance == 0)
        rows.append(CellPropertyRow::unnamedNone());
    return rows;
}
