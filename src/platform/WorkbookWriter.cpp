/*
 * Turns a Workbook into the XML parts of an .xlsx file and packs them into a zip archive. write
 * drives the work: stylesPart numbers the formats, sheetPart then writes each sheet's cells
 * through writeCell, which looks up those numbers and collects texts by way of sharedStringIndex,
 * and sharedStringsPart lists the collected texts afterwards. That order matters, since the style
 * and string tables are members filled along the way. The small parts go through QXmlStreamWriter,
 * while sheets use the plain SheetXml buffer. addPart stores each finished part, and the archive
 * gets its final name only once all have succeeded.
 */
#include "platform/WorkbookWriter.h"

#include "platform/Workbook.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <charconv>
#include <cmath>

namespace {

const char* const kSheetNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRelationNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kPackageRelationNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";


// QColor::name() gives "#rrggbb", so "#ffcc00" becomes "FFFFCC00"; the leading FF is the alpha
// byte, which makes the colour opaque.
QString argb(const QColor& color) { return QStringLiteral("FF") + color.name().mid(1).toUpper(); }

}  // namespace

// A sheet part's XML, appended piece by piece. Its cells hold numbers, shared-string indices and
// error codes, so only an error code is ever escaped.
class WorkbookWriter::SheetXml
{
public:
    SheetXml() { m_bytes.reserve(1 << 16); }
    SheetXml& operator<<(const char* text)
    {
        m_bytes.append(text);
        return *this;
    }
    SheetXml& operator<<(const QByteArray& text)
    {
        m_bytes.append(text);
        return *this;
    }
    SheetXml& operator<<(qint64 value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_bytes.append(digits, int(end - digits));
        return *this;
    }
    SheetXml& operator<<(int value) { return *this << qint64(value); }
    // 17 significant digits, as "%.17g" gives them: every double reads back exactly. A negative
    // zero is written "0", as the program always wrote it.
    void number(double value)
    {
        if (value == 0.0) {
            m_bytes.append('0');
            return;
        }
        // The longest result has 24 characters: a sign, 17 digits, a point and an exponent such as
        // e-308. to_chars ignores the locale, so the decimal separator stays a point; 0.1 comes
        // out as 0.10000000000000001.
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17).ptr;
        m_bytes.append(digits, int(end - digits));
    }
    // "BC12" for row 11, column 54.
    void cellReference(int row, int column)
    {
        char letters[4];
        int count = 0;
        // Column letters count in base 26 without a zero digit, so each step subtracts 1 first.
        // Column 54 starts as 55: 54 % 26 = 2 gives C, then c = 2 gives B and c becomes 0. The
        // letters arrive last one first and are read out in reverse below. The widest column,
        // 16383, gives XFD, so three letters are enough.
        for (int c = column + 1; c > 0 && count < 4; c = (c - 1) / 26)
            letters[count++] = char('A' + (c - 1) % 26);
        while (count > 0)
            m_bytes.append(letters[--count]);
        *this << qint64(row) + 1;
    }
    void escaped(const QString& text)
    {
        // The ampersand goes first; replaced later, it would also hit the entities just inserted
        // and turn "<" into "&amp;lt;".
        m_bytes.append(text.toUtf8().replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"));
    }
    // Moves the buffer out, so call it once, when the sheet is complete.
    QByteArray bytes() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Declares the type of the parts by their absolute names. These must match the names write gives
// to addPart, with a leading slash added; a part misnamed here would fall back to the general XML
// type and not be recognised as a sheet or style table.
QByteArray WorkbookWriter::contentTypes() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Types"));
    xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    xml.writeEmptyElement(QStringLiteral("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
    xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    xml.writeEmptyElement(QStringLiteral("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
    xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
    const auto override = [&](const QString& part, const QString& type) {
        xml.writeEmptyElement(QStringLiteral("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), part);
        xml.writeAttribute(QStringLiteral("ContentType"), type);
    };
    const QString prefix = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");
    override(QStringLiteral("/xl/workbook.xml"), prefix + "sheet.main+xml");
    for (int i = 0; i < m_book.sheetCount(); ++i)
        override(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i + 1), prefix + "worksheet+xml");
    override(QStringLiteral("/xl/styles.xml"), prefix + "styles+xml");
    override(QStringLiteral("/xl/sharedStrings.xml"), prefix + "sharedStrings+xml");
    xml.writeEndDocument();
    return bytes;
}

// The entry point of the package: a reader starts here to find the workbook part, whose target is
// relative to the package root.
QByteArray WorkbookWriter::packageRelationships() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(QLatin1String(kPackageRelationNamespace));
    xml.writeEmptyElement(QStringLiteral("Relationship"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
    xml.writeAttribute(QStringLiteral("Type"), QLatin1String(kRelationNamespace) + QStringLiteral("/officeDocument"));
    xml.writeAttribute(QStringLiteral("Target"), QStringLiteral("xl/workbook.xml"));
    xml.writeEndDocument();
    return bytes;
}

// Lists the sheets in workbook order. Both sheetId and the relationship id come from the index,
// and each id must resolve to the same sheet in workbookRelationships.
QByteArray WorkbookWriter::workbookPart() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("workbook"));
    xml.writeDefaultNamespace(QLatin1String(kSheetNamespace));
    // Declaring the prefix here, while the root tag is still open, makes the id attributes below
    // come out as r:id; otherwise the stream writer would make up a prefix of its own.
    xml.writeNamespace(QLatin1String(kRelationNamespace), QStringLiteral("r"));
    xml.writeEmptyElement(QStringLiteral("workbookPr"));
    // Tells the reader that date serials count from 1904 rather than 1900; the numbers in the
    // cells are written as they stand.
    if (m_book.isDate1904())
        xml.writeAttribute(QStringLiteral("date1904"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("sheets"));
    for (int i = 0; i < m_book.sheetCount(); ++i) {
        xml.writeEmptyElement(QStringLiteral("sheet"));
        xml.writeAttribute(QStringLiteral("name"), m_book.getSheet(i)->name());
        xml.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
        xml.writeAttribute(QLatin1String(kRelationNamespace), QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
    }
    xml.writeEndDocument();
    return bytes;
}

// Sheets take rId1 up to the sheet count and the two shared parts follow, so with three sheets
// styles gets rId4 and sharedStrings rId5. Targets are relative to the xl folder.
QByteArray WorkbookWriter::workbookRelationships() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(QLatin1String(kPackageRelationNamespace));
    const auto relation = [&](int id, const QString& type, const QString& target) {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(id));
        xml.writeAttribute(QStringLiteral("Type"), QLatin1String(kRelationNamespace) + "/" + type);
        xml.writeAttribute(QStringLiteral("Target"), target);
    };
    const int sheets = m_book.sheetCount();
    for (int i = 0; i < sheets; ++i)
        relation(i + 1, QStringLiteral("worksheet"), QStringLiteral("worksheets/sheet%1.xml").arg(i + 1));
    relation(sheets + 1, QStringLiteral("styles"), QStringLiteral("styles.xml"));
    relation(sheets + 2, QStringLiteral("sharedStrings"), QStringLiteral("sharedStrings.xml"));
    xml.writeEndDocument();
    return bytes;
}

// Builds the style tables, which refer to each other by position, and fills m_styleIndex as a side
// effect; it must therefore run before any sheetPart. The order of the sections is fixed by the
// spreadsheet schema, so a new one cannot simply be added at the end.
QByteArray WorkbookWriter::stylesPart()
{
    const auto& formats = m_book.m_formats;
    const auto& fonts = m_book.m_fonts;
    // Font 0 is the default one written first, so the workbook's own fonts start at 1.
    QHash<const WorkbookFont*, int> fontIndex;
    for (size_t i = 0; i < fonts.size(); ++i)
        fontIndex.insert(fonts[i].get(), int(i) + 1);

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("styleSheet"));
    xml.writeDefaultNamespace(QLatin1String(kSheetNamespace));

    if (!m_book.m_numFormats.isEmpty()) {
        xml.writeStartElement(QStringLiteral("numFmts"));
        xml.writeAttribute(QStringLiteral("count"), QString::number(m_book.m_numFormats.size()));
        for (auto it = m_book.m_numFormats.cbegin(); it != m_book.m_numFormats.cend(); ++it) {
            xml.writeEmptyElement(QStringLiteral("numFmt"));
            xml.writeAttribute(QStringLiteral("numFmtId"), QString::number(it.key()));
            xml.writeAttribute(QStringLiteral("formatCode"), it.value());
        }
        xml.writeEndElement();
    }

    const auto writeFont = [&](bool bold) {
        xml.writeStartElement(QStringLiteral("font"));
        if (bold)
            xml.writeEmptyElement(QStringLiteral("b"));
        xml.writeEmptyElement(QStringLiteral("sz"));
        xml.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
        xml.writeEmptyElement(QStringLiteral("name"));
        xml.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
        xml.writeEndElement();
    };
    xml.writeStartElement(QStringLiteral("fonts"));
    xml.writeAttribute(QStringLiteral("count"), QString::number(fonts.size() + 1));
    writeFont(false);
    for (const auto& font : fonts)
        writeFont(font->bold());
    xml.writeEndElement();

    // Fills 0 and 1 are reserved by the format; each solid-filled format gets its own fill.
    QHash<const WorkbookFormat*, int> fillIndex;
    xml.writeStartElement(QStringLiteral("fills"));
    const auto writePattern = [&](const QString& pattern, const QColor* color) {
        xml.writeStartElement(QStringLiteral("fill"));
        xml.writeStartElement(QStringLiteral("patternFill"));
        xml.writeAttribute(QStringLiteral("patternType"), pattern);
        if (color) {
            xml.writeEmptyElement(QStringLiteral("fgColor"));
            xml.writeAttribute(QStringLiteral("rgb"), argb(*color));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    };
    writePattern(QStringLiteral("none"), nullptr);
    writePattern(QStringLiteral("gray125"), nullptr);
    for (const auto& format : formats) {
        if (format->fillPattern() != WorkbookFormat::FillSolid)
            continue;
        const QColor color = format->patternForegroundColor();
        // The map's size before the insertion counts the solid fills so far: the first gets 2 and
        // the next 3, matching the order of the writePattern calls.
        fillIndex.insert(format.get(), fillIndex.size() + 2);
        writePattern(QStringLiteral("solid"), &color);
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("borders"));
    // The position in this list is the borderId: 0 has four empty sides, 1 has thin ones in the
    // automatic colour. The borderId chosen for each format below depends on it.
    for (const QString& style : {QString(), QStringLiteral("thin")}) {
        xml.writeStartElement(QStringLiteral("border"));
        for (const char* side : {"left", "right", "top", "bottom"}) {
            xml.writeStartElement(QLatin1String(side));
            if (!style.isEmpty()) {
                xml.writeAttribute(QStringLiteral("style"), style);
                xml.writeEmptyElement(QStringLiteral("color"));
                xml.writeAttribute(QStringLiteral("auto"), QStringLiteral("1"));
            }
            xml.writeEndElement();
        }
        xml.writeEmptyElement(QStringLiteral("diagonal"));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("cellStyleXfs"));
    xml.writeEmptyElement(QStringLiteral("xf"));
    xml.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("fontId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
    xml.writeEndElement();

    // Indexed by alignH() and alignV(), so the order of the names must follow the values of those
    // enumerations.
    static const char* const horizontal[] = {"general", "left", "center", "right"};
    static const char* const vertical[] = {"bottom", "center", "top"};
    xml.writeStartElement(QStringLiteral("cellXfs"));
    xml.writeEmptyElement(QStringLiteral("xf"));
    xml.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("fontId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
    for (size_t i = 0; i < formats.size(); ++i) {
        const WorkbookFormat& format = *formats[i];
        // A format at position i takes entry i + 1, because entry 0 is the plain style for cells
        // without a format.
        m_styleIndex.insert(&format, int(i) + 1);
        xml.writeStartElement(QStringLiteral("xf"));
        xml.writeAttribute(QStringLiteral("numFmtId"), QString::number(format.numFormat()));
        // A font that is not in the table falls back to the default font, and a format without a
        // solid fill to fill 0, the empty one.
        xml.writeAttribute(QStringLiteral("fontId"), QString::number(fontIndex.value(format.font(), 0)));
        xml.writeAttribute(QStringLiteral("fillId"), QString::number(fillIndex.value(&format, 0)));
        xml.writeAttribute(QStringLiteral("borderId"), format.border() == WorkbookFormat::BorderThin ? "1" : "0");
        xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        // The apply flags ask the reader to use this entry's own settings rather than those of the
        // base style.
        xml.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("applyBorder"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
        xml.writeEmptyElement(QStringLiteral("alignment"));
        xml.writeAttribute(QStringLiteral("horizontal"), QLatin1String(horizontal[format.alignH()]));
        xml.writeAttribute(QStringLiteral("vertical"), QLatin1String(vertical[format.alignV()]));
        if (format.wrap())
            xml.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("1"));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("cellStyles"));
    xml.writeEmptyElement(QStringLiteral("cellStyle"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
    xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Writes one worksheet in the order the schema wants, column widths before cell data. Strings go
// into the shared table on the way, so the call changes the writer's state.
QByteArray WorkbookWriter::sheetPart(const WorkbookSheet& sheet)
{
    SheetXml xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><worksheet xmlns=\"" << kSheetNamespace
        << "\" xmlns:r=\"" << kRelationNamespace << "\">";
    const auto& widths = sheet.columnWidths();
    if (!widths.isEmpty()) {
        xml << "<cols>";
        // One col element per column, with min equal to max; columns are 1-based in the file, so
        // index 0 becomes 1. The QMap iterates in ascending order, which the format requires.
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            xml << "<col min=\"" << it.key() + 1 << "\" max=\"" << it.key() + 1 << "\" width=\""
                << QString::number(it.value(), 'g', 10).toLatin1() << "\" customWidth=\"1\"/>";
        xml << "</cols>";
    }
    xml << "<sheetData>";
    const std::vector<WorkbookSheet::Row>& rows = sheet.rows();
    for (size_t row = 0; row < rows.size(); ++row) {
        // Rows without cells are skipped, so the explicit row numbers carry the position: with
        // rows 0 and 4 used, the file holds just r="1" and r="5".
        if (rows[row].empty())
            continue;
        xml << "<row r=\"" << qint64(row) + 1 << "\">";
        for (const WorkbookSheet::PlacedCell& placed : rows[row])
            writeCell(xml, int(row), placed.column, placed.cell);
        xml << "</row>";
    }
    xml << "</sheetData></worksheet>\n";
    return xml.bytes();
}

void WorkbookWriter::writeCell(SheetXml& xml, int row, int column, const WorkbookSheet::Cell& cell)
{
    xml << "<c r=\"";
    xml.cellReference(row, column);
    xml << "\"";
    // A null or unknown format gives 0, the default style, for which the attribute is left out.
    const int style = m_styleIndex.value(cell.format, 0);
    if (style > 0)
        xml << " s=\"" << style << "\"";
    switch (cell.type) {
    case WorkbookSheet::CellNumber:
        // Infinity and NaN have no numeric form in the file, so they become the error value #NUM!.
        if (std::isfinite(cell.number)) {
            xml << "><v>";
            xml.number(cell.number);
            xml << "</v></c>";
        } else {
            xml << " t=\"e\"><v>#NUM!</v></c>";
        }
        return;
    case WorkbookSheet::CellString:
        xml << " t=\"s\"><v>" << sharedStringIndex(cell.text) << "</v></c>";
        return;
    case WorkbookSheet::CellBoolean:
        xml << " t=\"b\"><v>" << (cell.number != 0.0 ? "1" : "0") << "</v></c>";
        return;
    case WorkbookSheet::CellError:
        xml << " t=\"e\"><v>";
        xml.escaped(cell.text);
        xml << "</v></c>";
        return;
    default:
        xml << "/>";
        return;
    }
}

int WorkbookWriter::sharedStringIndex(const QString& text)
{
    auto found = m_stringIndex.constFind(text);
    if (found == m_stringIndex.cend()) {
        // The size before the append is the new text's position: the first text gets 0, the second
        // 1. Both containers must grow together, since a reader resolves the index by position in
        // the list.
        found = m_stringIndex.insert(text, m_strings.size());
        m_strings << text;
    }
    return found.value();
}

// Must run after the sheets are built, or their cells would point past the end of the list.
QByteArray WorkbookWriter::sharedStringsPart() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("sst"));
    xml.writeDefaultNamespace(QLatin1String(kSheetNamespace));
    xml.writeAttribute(QStringLiteral("count"), QString::number(m_strings.size()));
    xml.writeAttribute(QStringLiteral("uniqueCount"), QString::number(m_strings.size()));
    for (const QString& text : m_strings) {
        xml.writeStartElement(QStringLiteral("si"));
        xml.writeStartElement(QStringLiteral("t"));
        // Without this mark a reader may drop leading or trailing white space: " total" gets it,
        // "grand total" does not. The emptiness test comes first because front() and back() need
        // at least one character.
        if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml.writeCharacters(text);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

bool WorkbookWriter::addPart(QuaZip& zip, const QString& name, const QByteArray& bytes)
{
    QuaZipFile part(&zip);
    if (!part.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    const bool written = part.write(bytes) == bytes.size();
    // Closing completes the entry and can itself fail, so the zip error is read only afterwards.
    part.close();
    return written && part.getZipError() == ZIP_OK;
}

bool WorkbookWriter::write(const QString& path)
{
    // Checked before any file is touched, so an existing target stays as it was.
    if (m_book.sheetCount() == 0) {
        m_error = QStringLiteral("A workbook needs at least one sheet.");
        return false;
    }
    // Parts that refer to styles and strings are built first, the lists they fill after them.
    const QByteArray styles = stylesPart();
    // The sheets are held in memory until the archive is written, because the shared strings
    // stored ahead of them need the texts of every one.
    QList<QByteArray> sheets;
    for (int i = 0; i < m_book.sheetCount(); ++i)
        sheets << sheetPart(*m_book.getSheet(i));

    // Written beside the target and moved over it only when complete.
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    bool ok = false;
    {
        QuaZip zip(partial);
        if (zip.open(QuaZip::mdCreate)) {
            ok = addPart(zip, QStringLiteral("[Content_Types].xml"), contentTypes())
                 && addPart(zip, QStringLiteral("_rels/.rels"), packageRelationships())
                 && addPart(zip, QStringLiteral("xl/workbook.xml"), workbookPart())
                 && addPart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelationships())
                 && addPart(zip, QStringLiteral("xl/styles.xml"), styles)
                 && addPart(zip, QStringLiteral("xl/sharedStrings.xml"), sharedStringsPart());
            for (int i = 0; ok && i < sheets.size(); ++i)
                ok = addPart(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), sheets[i]);
            // Closing writes the archive's central directory, so its result counts as well. It
            // also runs after a failed part, which releases the file before the partial one is
            // removed.
            zip.close();
            ok = ok && zip.getZipError() == ZIP_OK;
        }
    }
    // QFile::rename does not overwrite, so an existing target has to go first.
    if (ok && QFileInfo::exists(path))
        ok = QFile::remove(path);
    if (ok)
        ok = QFile::rename(partial, path);
    if (!ok) {
        QFile::remove(partial);
        m_error = QStringLiteral("Could not write the workbook %1.").arg(path);
    }
    return ok;
}
