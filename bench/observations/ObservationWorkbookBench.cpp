// The observation workbook of 200 points with 1000 observed heads each (200,000 value rows):
// the export and the import through ObservationWorkbook (series read from the project, the
// imported points and series stored in it again) against the same work done bare (sqlite3 and
// zlib for the project, QuaZip and Qt's XML streams for the workbook), paired in the same
// iterations.
#include "core/observations/ObservationWorkbook.h"
#include "core/observations/ZObservation.h"
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kWorkbookPoints = 200;
// The Head sheet therefore gets 200 * 1000 = 200,000 rows of five cells, and one stored series
// takes 4 + 1000 * 41 = 41,004 bytes, the size that sidesAgree() insists on.
constexpr int kValuesPerPoint = 1000;

// ---- The bare workbook: QuaZip and Qt's XML streams only ----

QString bareCellReference(int row, int column)
{
    QString name;
    // Column letters have no zero digit, so the count starts at column + 1 and one is taken off
    // before each division. Column 0 gives "A"; column 26 starts at 27, gives "A", goes on with 26
    // / 26 = 1 and gives "A" again, so row 1, column 26 becomes "AA2".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar('A' + (c - 1) % 26));
    return name + QString::number(row + 1);
}

// What a side read: the cells below the headings, their numbers and the lengths of their texts.
struct BareCellSum
{
    qint64 cells = 0;
    double numbers = 0.0;
    qint64 textLength = 0;
    void add(const BareCellSum& o)
    {
        cells += o.cells;
        numbers += o.numbers;
        textLength += o.textLength;
    }
    // The doubles are compared exactly. That works only because both sums add the same values in
    // the same order, cell by cell within a sheet and then sheet by sheet; another order could
    // round differently and fail equal workbooks.
    bool operator==(const BareCellSum& o) const
    {
        return cells == o.cells && numbers == o.numbers && textLength == o.textLength;
    }
};

// One sheet's rows as XML, written as the cells come (row by row, column by column), its texts
// as shared strings.
class BareSheet
{
public:
    // Both styles are positions in the cellXfs list that styles() writes, where 0 is the default;
    // the two places must change together.
    static constexpr int kHeadingStyle = 1;
    static constexpr int kDateStyle = 2;

    // The writer keeps a pointer to m_bytes, so m_bytes has to be declared before m_xml and the
    // object must stay where it was built. The string table and list belong to the caller and must
    // outlive the sheet's use.
    BareSheet(QString name, int headings, QHash<QString, int>& strings, QStringList& stringList)
        : m_name(std::move(name)), m_strings(strings), m_stringList(stringList), m_xml(&m_bytes)
    {
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
        m_xml.writeStartElement(QStringLiteral("worksheet"));
        m_xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
        m_xml.writeStartElement(QStringLiteral("sheetData"));
        // The headings go straight through cell() and so stay out of m_sum, just as
        // bareReadSheet() skips the first row. They all share one string, which takes index 0 as
        // the first text of a new workbook.
        for (int c = 0; c < headings; ++c)
            cell(0, c, kHeadingStyle, "s", QString::number(stringIndex(QStringLiteral("Header"))));
    }
    void number(int row, int column, double value, int style = 0)
    {
        // Seventeen significant digits bring a double back unchanged when the text is parsed,
        // which the exact comparison of the sums needs.
        cell(row, column, style, nullptr, QString::number(value, 'g', 17));
        ++m_sum.cells;
        m_sum.numbers += value;
    }
    void text(int row, int column, const QString& value)
    {
        cell(row, column, 0, "s", QString::number(stringIndex(value)));
        ++m_sum.cells;
        m_sum.textLength += value.size();
    }
    // Ends the row still open, then lets writeEndDocument() close sheetData and worksheet. It ends
    // the XML, so call it once, after the last cell.
    QByteArray finish()
    {
        if (m_openRow >= 0)
            m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return m_bytes;
    }
    const QString& name() const { return m_name; }
    const BareCellSum& sum() const { return m_sum; }

private:
    int stringIndex(const QString& text)
    {
        // A new text gets the list's length before it is appended, so its index is its position in
        // m_stringList, the order in which sharedStrings() writes the entries. A point whose label
        // equals its name uses one entry for both.
        auto found = m_strings.constFind(text);
        if (found == m_strings.cend()) {
            found = m_strings.insert(text, m_stringList.size());
            m_stringList << text;
        }
        return found.value();
    }
    void cell(int row, int column, int style, const char* type, const QString& value)
    {
        // A change of row number closes the open row and starts another, so cells must arrive with
        // rows ascending. Returning to an earlier row would write a second element with the same
        // number. The first cell of a sheet finds m_openRow at -1 and has nothing to close.
        if (row != m_openRow) {
            if (m_openRow >= 0)
                m_xml.writeEndElement();
            m_xml.writeStartElement(QStringLiteral("row"));
            m_xml.writeAttribute(QStringLiteral("r"), QString::number(row + 1));
            m_openRow = row;
        }
        m_xml.writeStartElement(QStringLiteral("c"));
        m_xml.writeAttribute(QStringLiteral("r"), bareCellReference(row, column));
        if (style > 0)
            m_xml.writeAttribute(QStringLiteral("s"), QString::number(style));
        // A null type leaves the attribute out, which makes the value a number; "s" marks it as an
        // index into the shared strings.
        if (type)
            m_xml.writeAttribute(QStringLiteral("t"), QLatin1String(type));
        m_xml.writeTextElement(QStringLiteral("v"), value);
        m_xml.writeEndElement();
    }

    QString m_name;
    // Shared by all sheets of one BareSheets, so an index means the same text in each of them.
    QHash<QString, int>& m_strings;
    QStringList& m_stringList;
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
    int m_openRow = -1;
    BareCellSum m_sum;
};

// The sheets of one workbook, their shared strings and the package parts that name them.
class BareSheets
{
public:
    void add(const QString& name, int headings)
    {
        // Each sheet lives on the heap because its writer points into it. References from at()
        // also stay valid when the vector grows.
        m_sheets.push_back(std::make_unique<BareSheet>(name, headings, m_strings, m_stringList));
    }
    BareSheet& at(int i) { return *m_sheets[size_t(i)]; }
    QStringList names() const
    {
        QStringList names;
        for (const auto& sheet : m_sheets)
            names << sheet->name();
        return names;
    }
    BareCellSum sum() const
    {
        BareCellSum total;
        for (const auto& sheet : m_sheets)
            total.add(sheet->sum());
        return total;
    }

    // Call this once, after all cells are in, since finish() ends each sheet's XML. After a failed
    // part the rest are skipped, but the archive is still closed, and the last check catches
    // errors that show only when the closing directory is written. Part names count from 1: the
    // sheet at index 0 is sheet1.xml.
    bool write(const QString& path)
    {
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdCreate))
            return false;
        bool ok = part(zip, "[Content_Types].xml", contentTypes()) && part(zip, "_rels/.rels", packageRelations())
                  && part(zip, "xl/workbook.xml", workbook()) && part(zip, "xl/_rels/workbook.xml.rels", workbookRelations())
                  && part(zip, "xl/styles.xml", styles());
        for (size_t i = 0; ok && i < m_sheets.size(); ++i)
            ok = part(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), m_sheets[i]->finish());
        ok = ok && part(zip, "xl/sharedStrings.xml", sharedStrings());
        zip.close();
        return ok && zip.getZipError() == ZIP_OK;
    }

private:
    static bool part(QuaZip& zip, const QString& name, const QByteArray& bytes)
    {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            return false;
        // Closing the entry can itself fail, so the zip error is read after close() and not only
        // after the write.
        const bool written = file.write(bytes) == bytes.size();
        file.close();
        return written && file.getZipError() == ZIP_OK;
    }
    template <class Body>
    static QByteArray document(const char* root, const char* ns, Body&& body)
    {
        // The root's start tag is still open when body runs, so body can add attributes or
        // namespaces to the root before its first child, as workbook() and sharedStrings() do.
        // writeEndDocument() closes whatever is left open.
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument(QStringLiteral("1.0"), true);
        xml.writeStartElement(QLatin1String(root));
        xml.writeDefaultNamespace(QLatin1String(ns));
        body(xml);
        xml.writeEndDocument();
        return bytes;
    }
    static constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    static constexpr const char* kRelations = "http://schemas.openxmlformats.org/package/2006/relationships";
    static constexpr const char* kOfficeRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

    QByteArray contentTypes() const
    {
        // The part names here start with a slash but must otherwise match the paths used in
        // write(), and there must be one entry per sheet.
        return document("Types", "http://schemas.openxmlformats.org/package/2006/content-types", [&](QXmlStreamWriter& xml) {
            const auto entry = [&](const char* element, const char* key, const QString& value, const QString& type) {
                xml.writeEmptyElement(QLatin1String(element));
                xml.writeAttribute(QLatin1String(key), value);
                xml.writeAttribute(QStringLiteral("ContentType"), type);
            };
            entry("Default", "Extension", "rels", "application/vnd.openxmlformats-package.relationships+xml");
            entry("Default", "Extension", "xml", "application/xml");
            const QString prefix = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");
            entry("Override", "PartName", "/xl/workbook.xml", prefix + "sheet.main+xml");
            for (size_t i = 0; i < m_sheets.size(); ++i)
                entry("Override", "PartName", QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i + 1), prefix + "worksheet+xml");
            entry("Override", "PartName", "/xl/styles.xml", prefix + "styles+xml");
            entry("Override", "PartName", "/xl/sharedStrings.xml", prefix + "sharedStrings+xml");
        });
    }
    static void relation(QXmlStreamWriter& xml, int id, const QString& type, const QString& target)
    {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(id));
        xml.writeAttribute(QStringLiteral("Type"), QLatin1String(kOfficeRelations) + '/' + type);
        xml.writeAttribute(QStringLiteral("Target"), target);
    }
    static QByteArray packageRelations()
    {
        return document("Relationships", kRelations,
                        [](QXmlStreamWriter& xml) { relation(xml, 1, "officeDocument", "xl/workbook.xml"); });
    }
    QByteArray workbookRelations() const
    {
        return document("Relationships", kRelations, [&](QXmlStreamWriter& xml) {
            // The ids have to agree with the ones workbook() gives its sheets: the sheet at index
            // i is rId(i + 1). Styles and shared strings take the next two, so with 16 sheets they
            // are rId17 and rId18.
            const int count = int(m_sheets.size());
            for (int i = 0; i < count; ++i)
                relation(xml, i + 1, "worksheet", QStringLiteral("worksheets/sheet%1.xml").arg(i + 1));
            relation(xml, count + 1, "styles", "styles.xml");
            relation(xml, count + 2, "sharedStrings", "sharedStrings.xml");
        });
    }
    QByteArray workbook() const
    {
        return document("workbook", kMain, [&](QXmlStreamWriter& xml) {
            // Declaring the prefix on the root makes the id attribute below come out as r:id, the
            // link from a sheet to its entry in workbookRelations().
            xml.writeNamespace(QLatin1String(kOfficeRelations), QStringLiteral("r"));
            xml.writeStartElement(QStringLiteral("sheets"));
            for (size_t i = 0; i < m_sheets.size(); ++i) {
                xml.writeEmptyElement(QStringLiteral("sheet"));
                xml.writeAttribute(QStringLiteral("name"), m_sheets[i]->name());
                xml.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
                xml.writeAttribute(QLatin1String(kOfficeRelations), QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
            }
            xml.writeEndElement();
        });
    }
    // The default style, the headings' and the dates' (a custom date and time format).
    static QByteArray styles()
    {
        return document("styleSheet", kMain, [](QXmlStreamWriter& xml) {
            xml.writeStartElement(QStringLiteral("numFmts"));
            xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
            xml.writeEmptyElement(QStringLiteral("numFmt"));
            xml.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("164"));
            xml.writeAttribute(QStringLiteral("formatCode"), QStringLiteral("mm/dd/yyyy hh:mm:ss"));
            xml.writeEndElement();
            // Writes a list holding a single empty entry, for the parts of a format that no cell
            // here varies.
            const auto one = [&](const char* list, const char* item) {
                xml.writeStartElement(QLatin1String(list));
                xml.writeEmptyElement(QLatin1String(item));
                xml.writeEndElement();
            };
            one("fonts", "font");
            one("fills", "fill");
            one("borders", "border");
            xml.writeStartElement(QStringLiteral("cellXfs"));
            // The order sets the style numbers: 0 is the default, 1 is kHeadingStyle and 2 is
            // kDateStyle, which refers to the custom format 164 declared above.
            for (const char* format : {"0", "0", "164"}) {
                xml.writeEmptyElement(QStringLiteral("xf"));
                xml.writeAttribute(QStringLiteral("numFmtId"), QLatin1String(format));
            }
            xml.writeEndElement();
        });
    }
    QByteArray sharedStrings() const
    {
        return document("sst", kMain, [&](QXmlStreamWriter& xml) {
            xml.writeAttribute(QStringLiteral("uniqueCount"), QString::number(m_stringList.size()));
            for (const QString& text : m_stringList) {
                xml.writeStartElement(QStringLiteral("si"));
                xml.writeTextElement(QStringLiteral("t"), text);
                xml.writeEndElement();
            }
        });
    }

    std::vector<std::unique_ptr<BareSheet>> m_sheets;
    QHash<QString, int> m_strings;
    QStringList m_stringList;
};

// A part that is absent or cannot be opened gives empty bytes. Its reader then ends at once
// without cells, so the failure shows up as a difference in the sums.
QByteArray barePart(QuaZip& zip, const QString& name)
{
    if (!zip.setCurrentFile(name))
        return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// ---- Reading a bare workbook back ----

// A cell read back: a number, or a text given by its shared string's index.
struct BareCell
{
    double number = 0.0;
    // -1 stands for a number, and also for a gap in the row that the file had no cell for; such a
    // gap reads as the number 0.
    int text = -1;
};

// The cells below the headings of every sheet, row by row, and what they add up to (sheet by
// sheet, summed as the written sheets are).
struct BareBook
{
    QStringList strings;
    std::vector<std::vector<std::vector<BareCell>>> sheets;
    std::vector<BareCellSum> sums;
    BareCellSum sum() const
    {
        BareCellSum total;
        for (const BareCellSum& sheet : sums)
            total.add(sheet);
        return total;
    }
};

int bareColumnOf(const QStringRef& reference)
{
    // The inverse of the letters made by bareCellReference(), for upper-case letters: "AB12" gives
    // 1, then 1 * 26 + 2 = 28, and returns 27. The digits end the loop.
    int column = 0;
    for (int i = 0; i < reference.size() && reference.at(i).isLetter(); ++i)
        column = column * 26 + (reference.at(i).unicode() - 'A' + 1);
    return column - 1;
}

void bareReadSheet(QXmlStreamReader& xml, BareBook& book)
{
    // Both references stay valid because no further sheet is added to the book while this one is
    // read. The shared strings must be in the book already, since the text lengths are looked up
    // during the pass.
    std::vector<std::vector<BareCell>>& rows = book.sheets.emplace_back();
    BareCellSum& sum = book.sums.emplace_back();
    std::vector<BareCell>* row = nullptr;
    BareCell* cell = nullptr;
    bool shared = false;
    // atEnd() is also true after a parse error, so a damaged sheet ends the loop early and leaves
    // a smaller sum instead of raising an error.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            const int number = xml.attributes().value(QLatin1String("r")).toInt();
            // Row 1 holds the headings; a null row makes the branches below pass over its cells.
            // Rows are appended as they come, so the sheet's second row is at index 0 and a row
            // number left out of the file leaves no gap.
            row = number > 1 ? &rows.emplace_back() : nullptr;
        } else if (xml.name() == QLatin1String("c") && row) {
            const QXmlStreamAttributes attributes = xml.attributes();
            shared = attributes.value(QLatin1String("t")) == QLatin1String("s");
            const int column = bareColumnOf(attributes.value(QLatin1String("r")));
            // A file may leave out empty cells, so the row grows to the column named by the
            // reference, with default cells in between. The pointer to the cell is taken after the
            // resize, which may move the row's storage.
            if (int(row->size()) <= column)
                row->resize(size_t(column) + 1);
            cell = &(*row)[size_t(column)];
        } else if (xml.name() == QLatin1String("v") && row && cell) {
            const QString value = xml.readElementText();
            // Only cells with a value element count; a cell that carries nothing but a style adds
            // nothing to the sum.
            ++sum.cells;
            if (shared) {
                cell->text = value.toInt();
                sum.textLength += book.strings.value(cell->text).size();
            } else {
                cell->number = value.toDouble();
                sum.numbers += cell->number;
            }
        }
    }
}

// Every named sheet of the workbook, its texts taken from the shared strings.
BareBook bareRead(const QString& path, int sheetCount)
{
    BareBook book;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return book;
    {
        QXmlStreamReader xml(barePart(zip, "xl/sharedStrings.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            // Each t element becomes one string, so the indexes hold when every entry has a single
            // t, as sharedStrings() writes them.
            if (xml.isStartElement() && xml.name() == QLatin1String("t"))
                book.strings << xml.readElementText();
        }
    }
    for (int s = 0; s < sheetCount; ++s) {
        // Sheets are found by their part number, not by name. A sheet that yields nothing still
        // gets its empty place in the book, so later sheets keep their index.
        QXmlStreamReader xml(barePart(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(s + 1)));
        bareReadSheet(xml, book);
    }
    return book;
}

// ---- The observation set as the bare side sees it ----

// The value sheets after the points sheet, in sheet order, and the stored series each shows
// (none for "Concentration": the benchmark's model has no species).
struct BareValueSheet
{
    const char* name;
    const char* key;
};
// The order is part of the format: entry s is the sheet at index s + 1, after the points sheet,
// for both export and import. An entry with a null key gets headings only and is neither read from
// nor written to the project.
const BareValueSheet kValueSheets[] = {
    {"Head", "HEADOBSERVATION"},     {"Drawdown", "DRAWDOWNOBSERVATION"}, {"Concentration", nullptr},
    {"tmax", "TMAXOBSERVATION"},     {"tmin", "TMINOBSERVATION"},         {"precip", "PRECIPOBSERVATION"},
    {"humidity", "HUMIDITYOBSERVATION"}, {"pan_evap", "PANEVAPOBSERVATION"}, {"potet", "POTETOBSERVATION"},
    {"wind_speed", "WINDSPEEDOBSERVATION"}, {"streamflow", "RUNOFFOBSERVATION"}, {"snowdepth", "SNOWDEPTHOBSERVATION"},
    {"solrad", "SOLRADOBSERVATION"}, {"stage", "STAGEOBSERVATION"}};
constexpr int kValueSheetCount = int(sizeof kValueSheets / sizeof kValueSheets[0]);
// With 14 value sheets at indexes 1 to 14, the layer proportions are at index 15 and the workbook
// has 16 sheets.
constexpr int kProportionSheet = kValueSheetCount + 1;
constexpr int kSheetCount = kValueSheetCount + 2;
// 8 + 1 + 8 + 8 + 8 + 8 bytes, the doubles and the flag packed without padding. The steps in
// exportSeries() and the writes in storeSeries() must add up to this.
constexpr int kSeriesValueBytes = 41;  // version, active flag, time, observed value, weight, calculated value
constexpr int kExcelSerialOf2000 = 36526;  // 1 January 2000 in the 1900 date system

struct BarePoint
{
    QByteArray id;  // upper case, as the stored row names hold it
    QString name, label;
    int layer = 0;
    double y = 0.0, x = 0.0, elevation = 0.0;
    std::vector<double> proportions;
};

QByteArray bareSeriesName(const char* key, const QByteArray& pointId)
{
    return QByteArray(key) + "_BIN_" + pointId + "_0";
}

// The spreadsheet date-time of an elapsed time in days from 1 January 2000 on a clock without
// changes: the serial day plus the day's whole seconds.
double bareSerialDate(double elapsedDays)
{
    // Rounding down makes the rest of the day non-negative even for times before the start. 0.25
    // days is 21,600 s and gives 36526.25; -0.25 days gives day -1 with 64,800 s left and so
    // 36525.75. Fractions of a second are dropped.
    const double seconds = elapsedDays * 86400.0;
    const double days = std::floor(seconds / 86400.0);
    const double wholeSeconds = std::trunc(seconds - days * 86400.0);
    return double(kExcelSerialOf2000 + qint64(days)) + int(wholeSeconds) / 86400.0;
}

// The observation set exported as a bare workbook and imported from it again, with nothing of the
// program: the series read from the project with sqlite3 and zlib, the workbook written with
// QuaZip and Qt's XML stream writer and read back with its reader, and the imported series and
// points stored again with sqlite3 and zlib (under their own model id, so the two sides' rows
// can be compared).
class BareObservationWorkbook
{
public:
    BareObservationWorkbook(QString projectPath, QByteArray modelId, QByteArray storeId, std::vector<BarePoint> points)
        : m_projectPath(std::move(projectPath)), m_modelId(std::move(modelId)), m_storeId(std::move(storeId)),
          m_points(std::move(points))
    {
        // The workbook shows names and not ids, so the import finds its points by name. Names must
        // be unique: with a duplicate, the later point would take the rows of both.
        for (size_t i = 0; i < m_points.size(); ++i)
            m_pointOfName.insert(m_points[i].name, int(i));
    }

    // True when the cells read back are the cells written and every series was stored.
    bool roundTrip(const QString& path)
    {
        BareModelData db(m_projectPath);
        BareSheets sheets;
        exportTo(db, sheets);
        // Kept for sidesAgree(), which measures the program's workbook against it after the runs.
        m_written = sheets.sum();
        if (!sheets.write(path))
            return false;
        const BareBook book = bareRead(path, kSheetCount);
        // The sums are compared first because importFrom() indexes the sheets directly. A workbook
        // that could not be opened has no sheets, and its zero sum differs from that of an export
        // with points, so the import is not reached.
        return book.sum() == m_written && importFrom(book, db);
    }
    const BareCellSum& written() const { return m_written; }

private:
    void exportTo(BareModelData& db, BareSheets& sheets)
    {
        // All sheets are added before any is filled, in the order that kValueSheets and
        // kProportionSheet rely on. The second argument is the number of headings.
        sheets.add("ObservationPoints", 7);
        for (const BareValueSheet& sheet : kValueSheets)
            sheets.add(sheet.name, sheet.key ? 5 : 6);
        sheets.add("layerProportion", 3);
        BareSheet& points = sheets.at(0);
        for (size_t i = 0; i < m_points.size(); ++i) {
            const BarePoint& p = m_points[i];
            const int row = int(i) + 1;
            points.number(row, 0, 1);
            points.text(row, 1, p.name);
            points.text(row, 2, p.label);
            // Layers count from 0 in the points and from 1 in the sheet; importFrom() takes the
            // one off again.
            points.number(row, 3, p.layer + 1);
            points.number(row, 4, p.y);
            points.number(row, 5, p.x);
            points.number(row, 6, p.elevation);
        }
        for (int s = 0; s < kValueSheetCount; ++s)
            if (kValueSheets[s].key)
                exportSeries(db, kValueSheets[s].key, sheets.at(s + 1));
        BareSheet& proportions = sheets.at(kProportionSheet);
        int row = 1;
        for (const BarePoint& p : m_points)
            for (size_t k = 0; k < p.proportions.size(); ++k, ++row) {
                proportions.text(row, 0, p.name);
                proportions.number(row, 1, double(k + 1));
                proportions.number(row, 2, p.proportions[k]);
            }
    }
    void exportSeries(BareModelData& db, const char* key, BareSheet& sheet)
    {
        int row = 1;
        for (const BarePoint& p : m_points) {
            // A point without a stored series, or with one too short for its count, adds no rows,
            // and the next point continues at the same row.
            if (!db.readBytes(m_modelId.constData(), bareSeriesName(key, p.id).constData(), -1, -1, -1, m_bytes)
                || m_bytes.size() < 4)
                continue;
            const unsigned char* at = m_bytes.data();
            const size_t count = bare_bytes::takeBigEndian(at, 4);
            // The count comes from the stored bytes, so it is checked against their length before
            // the loop reads that many values.
            if (m_bytes.size() < 4 + count * kSeriesValueBytes)
                continue;
            for (size_t k = 0; k < count; ++k, ++row) {
                at += 9;  // the version and the active flag are not shown
                // The three reads move the same pointer forward and must stay in this order, which
                // is the stored one. With the 9 bytes skipped before and the 8 after, a pass
                // covers 9 + 24 + 8 = 41 bytes.
                const double time = bare_bytes::takeDouble(at), observed = bare_bytes::takeDouble(at),
                             weight = bare_bytes::takeDouble(at);
                at += 8;  // nor the calculated value
                sheet.text(row, 0, p.name);
                sheet.number(row, 1, time);
                sheet.number(row, 2, observed);
                sheet.number(row, 3, weight);
                sheet.number(row, 4, bareSerialDate(time), BareSheet::kDateStyle);
            }
        }
    }

    // Each value sheet's rows as every point's stored series, the points' sheets into the points;
    // all stored in one transaction.
    bool importFrom(const BareBook& book, BareModelData& db)
    {
        // Each distinct text is looked up by name once; after that a row costs one array access
        // instead of a hash lookup, which matters with 200,000 rows. Texts that name no point,
        // such as the headings' text, get -1.
        std::vector<int> pointOfText(size_t(book.strings.size()), -1);
        for (int i = 0; i < book.strings.size(); ++i)
            pointOfText[size_t(i)] = m_pointOfName.value(book.strings[i], -1);
        const auto pointOf = [&](const std::vector<BareCell>& row) {
            return !row.empty() && row[0].text >= 0 ? pointOfText[size_t(row[0].text)] : -1;
        };
        // The name is in the second column here, because the first holds a number, so pointOf()
        // does not fit this sheet. Rows that are too short or name an unknown point are ignored.
        for (const std::vector<BareCell>& row : book.sheets[0])
            if (row.size() >= 7 && row[1].text >= 0) {
                const int i = pointOfText[size_t(row[1].text)];
                if (i >= 0) {
                    m_points[size_t(i)].layer = int(row[3].number) - 1;
                    m_points[size_t(i)].y = row[4].number;
                    m_points[size_t(i)].x = row[5].number;
                    m_points[size_t(i)].elevation = row[6].number;
                }
            }
        for (const std::vector<BareCell>& row : book.sheets[kProportionSheet]) {
            const int i = pointOf(row);
            // A short row gives layer 0, which the range check below rejects together with layers
            // beyond the point's proportions. Layer 1 fills proportions[0].
            const int layer = row.size() >= 3 ? int(row[1].number) : 0;
            if (i >= 0 && layer >= 1 && size_t(layer) <= m_points[size_t(i)].proportions.size())
                m_points[size_t(i)].proportions[size_t(layer - 1)] = row[2].number;
        }
        // Rows from an earlier round trip go first, in the same transaction as the new ones. The
        // first failure stops the chain, and COMMIT is reached only when every series and the
        // points were written.
        bool stored = db.execute("BEGIN") && deleteStoredRows(db);
        for (int s = 0; stored && s < kValueSheetCount; ++s)
            if (kValueSheets[s].key)
                stored = storeSeries(db, kValueSheets[s].key, book.sheets[size_t(s) + 1], pointOf);
        return stored && storePoints(db) && db.execute("COMMIT");
    }
    bool deleteStoredRows(BareModelData& db)
    {
        // Only rows under the store id are deleted. It must differ from the model id, or the
        // series that the next export reads would go too.
        const QByteArray sql = "DELETE FROM ModelData WHERE ModelID = '" + m_storeId + "'";
        return db.execute(sql.constData());
    }
    template <class PointOf>
    bool storeSeries(BareModelData& db, const char* key, const std::vector<std::vector<BareCell>>& rows,
                     const PointOf& pointOf)
    {
        // Each point has its own buffer, so the rows of different points may come in any order;
        // within a point they keep the sheet's order.
        std::vector<std::vector<unsigned char>> series(m_points.size());
        for (const std::vector<BareCell>& row : rows) {
            const int i = pointOf(row);
            if (i < 0 || row.size() < 4)
                continue;
            std::vector<unsigned char>& out = series[size_t(i)];
            if (out.empty())
                out.resize(4);
            bare_bytes::putDouble(out, 1.0);
            out.push_back(1);
            bare_bytes::putDouble(out, row[1].number);
            bare_bytes::putDouble(out, row[2].number);
            bare_bytes::putDouble(out, row[3].number);
            // The sheet has no calculated value, so each record gets this constant to keep its
            // full length. The date column is not read either, as it only repeats the time.
            bare_bytes::putDouble(out, -99999.0);
        }
        for (size_t i = 0; i < series.size(); ++i) {
            std::vector<unsigned char>& out = series[i];
            // A point without rows stores nothing, rather than a series with a count of 0.
            if (out.empty())
                continue;
            // 41,004 bytes give (41,004 - 4) / 41 = 1000 values. The count is stored with its
            // highest byte first, so 1000 becomes 0, 0, 3, 232, as exportSeries() reads it.
            const size_t count = (out.size() - 4) / kSeriesValueBytes;
            for (int b = 0; b < 4; ++b)
                out[size_t(b)] = static_cast<unsigned char>(count >> (24 - 8 * b));
            const QByteArray name = bareSeriesName(key, m_points[i].id);
            if (!db.writeBytes(name.constData(), m_storeId.constData(), name.constData(), -1, -1, -1, out.data(),
                               out.size()))
                return false;
        }
        return true;
    }
    // The points and their layer proportions as one document row.
    bool storePoints(BareModelData& db)
    {
        // Runs after the sheets were read into m_points, so the document holds the imported
        // layers, coordinates and proportions. Ids, names and labels are still those given to the
        // constructor.
        QByteArray document;
        QXmlStreamWriter xml(&document);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("ObservationPoints"));
        for (const BarePoint& p : m_points) {
            xml.writeEmptyElement(QStringLiteral("ObservationPoint"));
            xml.writeAttribute(QStringLiteral("id"), QString::fromLatin1(p.id));
            xml.writeAttribute(QStringLiteral("name"), p.name);
            xml.writeAttribute(QStringLiteral("label"), p.label);
            xml.writeAttribute(QStringLiteral("layer"), QString::number(p.layer));
            xml.writeAttribute(QStringLiteral("y"), QString::number(p.y, 'g', 17));
            xml.writeAttribute(QStringLiteral("x"), QString::number(p.x, 'g', 17));
            xml.writeAttribute(QStringLiteral("elevation"), QString::number(p.elevation, 'g', 17));
            QStringList proportions;
            for (double v : p.proportions)
                proportions << QString::number(v, 'g', 17);
            xml.writeAttribute(QStringLiteral("proportions"), proportions.join(' '));
        }
        xml.writeEndDocument();
        return db.writeBytes("points", m_storeId.constData(), "OBSERVATIONPOINTS", -1, -1, -1,
                             reinterpret_cast<const unsigned char*>(document.constData()), size_t(document.size()));
    }

    QString m_projectPath;
    QByteArray m_modelId, m_storeId;
    std::vector<BarePoint> m_points;
    QHash<QString, int> m_pointOfName;
    std::vector<unsigned char> m_bytes;
    BareCellSum m_written;
};

struct ObservationWorkbookData
{
    ObservationWorkbookData() : bench(20, 20, 3, 1), set(&bench.model)
    {
        bench.model.timeUnit = 3;
        // Must stay the day that kExcelSerialOf2000 stands for, since the date cells are part of
        // the sums that are compared.
        bench.model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        QDir().mkpath(bench.model.GetModelFolder(true));
        std::vector<BarePoint> barePoints;
        for (int i = 0; i < kWorkbookPoints; ++i) {
            ObservationPoint p;
            p.name = p.label = QStringLiteral("Well %1").arg(i);
            p.Layer = i % 3;
            p.mercator = p.geographic = ZPoint2D(10.0 * i, 5.0 * i);
            // One proportion per layer, with the whole weight on the point's own: point 4 is in
            // layer 1 and gets {0, 1, 0}.
            p.TierBlend = {0, 0, 0};
            p.TierBlend[p.Layer] = 1;
            QList<TimeValue> values;
            for (int k = 0; k < kValuesPerPoint; ++k) {
                TimeValue v;
                // Value k = 999 lies at 249.75; for point 5, value 10 is observed as 100 + 0.01 +
                // 5 = 105.01. The values differ within a point and between points, so the sums
                // respond to most mix-ups.
                v.elapsedTime = 0.25 * k;
                v.observedValue = 100.0 + 0.001 * k + i;
                values << v;
            }
            // The call stands before the flag so that every point's series is written even after
            // one has failed, while the failure is kept.
            stored = ObservationPoint::writeTimeValuesToDB(&bench.model, "HeadObservation", values, p.id, QString())
                     && stored;
            set.points.insert(p.id, p);
        }
        // A separate pass, because the set may not iterate in the order of insertion. The bare
        // side needs the set's order for its number sums to round as the program's do.
        for (const ObservationPoint& p : qAsConst(set.points))  // in the order the export lists them
            barePoints.push_back({p.id.toUpper().toUtf8(), p.name, p.label, p.Layer, p.geographic.y, p.geographic.x,
                                  p.elevation, std::vector<double>(p.TierBlend.cbegin(), p.TierBlend.cend())});
        bare = std::make_unique<BareObservationWorkbook>(bench.project.path, bench.model.m_id.toUtf8(),
                                                         kBareStoreId, std::move(barePoints));
    }

    // Both sides hold the same: the program's workbook has the cells the bare one has, and each
    // point's stored head series is, byte for byte, the one the bare side stored.
    bool sidesAgree()
    {
        // Valid only after a round trip, as written() is zero before. This compares cell counts,
        // number sums and text lengths, not single cells; the series below are compared in full.
        if (!(bareRead(folder() + "program.xlsx", kSheetCount).sum() == bare->written()))
            return false;
        BareModelData db(bench.project.path);
        std::vector<unsigned char> program, bareRow;
        for (const ObservationPoint& p : qAsConst(set.points)) {
            const QByteArray name = bareSeriesName("HEADOBSERVATION", p.id.toUpper().toUtf8());
            // The program's rows are under the model id and the bare side's under kBareStoreId,
            // with the same row name. The length check keeps two equally incomplete series from
            // passing as a match.
            if (!db.readBytes(bench.model.m_id.toUtf8().constData(), name.constData(), -1, -1, -1, program)
                || !db.readBytes(kBareStoreId, name.constData(), -1, -1, -1, bareRow) || program != bareRow
                || program.size() != size_t(4 + kValuesPerPoint * kSeriesValueBytes))
                return false;
        }
        return true;
    }
    QString folder() const { return bench.model.GetModelFolderPath(false); }

    static constexpr const char* kBareStoreId = "bare";
    // bench comes before set because set is built with a pointer to its model; members are also
    // destroyed in reverse, so the model outlives the set.
    BenchModflowModel bench;
    ZObservation set;
    std::unique_ptr<BareObservationWorkbook> bare;
    bool stored = true;
};

void BM_ObservationWorkbookAgainstBareCells(benchmark::State& state)
{
    ObservationWorkbookData data;
    if (!data.stored) {
        state.SkipWithError("the observed series could not be stored");
        return;
    }
    const QString folder = data.folder();
    // Each side ends its expression with its own flag, so a failure in one iteration is not
    // covered up by a later success.
    bool programComplete = true, bareComplete = true;
    paired_timing::run(
        state,
        [&] {
            ObservationWorkbook workbook(data.set);
            QString error;
            // The import reads the file just exported and is skipped when the export failed.
            programComplete = workbook.exportToFile(folder + "program.xlsx", &error)
                              && workbook.importFile(folder + "program.xlsx") && programComplete;
        },
        [&] { bareComplete = data.bare->roundTrip(folder + "bare.xlsx") && bareComplete; });
    // The import must find the existing points again and add none, so their number has to be
    // unchanged. sidesAgree() comes last because it needs the files and rows that both sides leave
    // behind.
    if (!programComplete || data.set.points.size() != kWorkbookPoints)
        state.SkipWithError("the program's export or import failed");
    else if (!bareComplete)
        state.SkipWithError("the bare workbook did not read back the cells it wrote or did not store them");
    else if (!data.sidesAgree())
        state.SkipWithError("the two sides' workbooks or stored series differ");
}
BENCHMARK(BM_ObservationWorkbookAgainstBareCells)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
