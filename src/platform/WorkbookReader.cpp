/*
 * Unpacks the XML parts of a workbook package and fills a Workbook from them. Relationship files
 * lead from the package root to the workbook part, and from there to strings, styles and sheets.
 * Shared strings, cell formats and the date system have to be known before the sheets are read,
 * because cells refer to the first two by index and date cells are converted with the third.
 * Failures are recorded in m_error and end the read with false; the unpacked size is added up over
 * all parts.
 */
#include "platform/WorkbookReader.h"

#include "platform/Workbook.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <utility>

namespace {

// All parts together, unpacked. A workbook of 200,000 observed values unpacks to some 45 MiB; a
// few hundred kilobytes of zip can unpack to gigabytes, so a larger one is refused rather than
// inflated.
constexpr qint64 kMaxUnpackedMiB = 96;
constexpr qint64 kMaxUnpackedBytes = kMaxUnpackedMiB * 1024 * 1024;

// "BC12" -> row 11, column 54; false for anything that is not a cell reference on the grid.
bool parseCellReference(const QStringRef& reference, int& row, int& column)
{
    // The letters form a base-26 number whose digits run from 1 to 26: "BC" is 2 * 26 + 3 = 55, so
    // column 54 counted from zero. A fourth letter is refused, which keeps the sum small; "ZZZ" is
    // 18278 and then fails the limit on columns.
    int i = 0;
    long long col = 0;
    while (i < reference.size() && reference.at(i).isLetter()) {
        const QChar c = reference.at(i).toUpper();
        if (c < 'A' || c > 'Z' || i >= 3)
            return false;
        col = col * 26 + (c.unicode() - 'A' + 1);
        ++i;
    }
    // Both halves are needed: "BC" and "12" are refused.
    if (i == 0 || i == reference.size())
        return false;
    bool ok = false;
    const long long r = reference.mid(i).toLongLong(&ok);
    if (!ok || r < 1 || r > 1048576 || col > 16384)
        return false;
    // The outputs are written only after every check has passed.
    row = int(r - 1);
    column = int(col - 1);
    return true;
}

QString resolveTarget(const QString& baseFolder, const QString& target)
{
    // A leading slash means the package root, so "/xl/styles.xml" becomes "xl/styles.xml". Other
    // targets are relative to the folder: "worksheets/sheet1.xml" in "xl" becomes
    // "xl/worksheets/sheet1.xml". Cleaning folds ".." so that the result can match a zip entry
    // name.
    if (target.startsWith('/'))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(baseFolder.isEmpty() ? target : baseFolder + "/" + target);
}

// The text of all <t> elements inside the current element (rich-text runs joined, phonetic
// runs left out); the reader ends on the element's end tag.
QString readRichText(QXmlStreamReader& xml)
{
    QString text;
    // Counts open elements, starting with the one the reader stands on, so the loop ends exactly
    // at that element's end tag.
    int depth = 1;
    bool inPhonetic = false;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                inPhonetic = true;
            else if (xml.name() == QLatin1String("t") && !inPhonetic) {
                // readElementText consumes the end tag of <t>, which the end-element branch
                // therefore does not see; the level is taken back here instead.
                text += xml.readElementText();
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                inPhonetic = false;
        }
    }
    return text;
}

// What a cell's "t" attribute says its value is.
enum class CellKind { Number, SharedText, InlineText, FormulaText, Boolean, Error, Date };

CellKind cellKindOf(const QStringRef& type)
{
    static const std::pair<const char*, CellKind> kinds[] = {
        {"s", CellKind::SharedText}, {"inlineStr", CellKind::InlineText}, {"str", CellKind::FormulaText},
        {"b", CellKind::Boolean},    {"e", CellKind::Error},              {"d", CellKind::Date}};
    for (const auto& [name, kind] : kinds)
        if (type == QLatin1String(name))
            return kind;
    // Falling back to Number does no harm to odd content: readSheet turns text that is not a
    // number into an error cell.
    return CellKind::Number;  // "n", no type at all, or a type this reader does not know
}

}  // namespace

bool WorkbookReader::fail(const QString& message)
{
    m_error = message;
    return false;
}

// False has two meanings, told apart by m_error: with no message the part is absent or could not
// be read, which callers may accept; with a message the size limit was passed and the whole read
// has to stop.
bool WorkbookReader::readPart(QuaZip& zip, const QString& name, QByteArray& bytes)
{
    // Callers reuse one buffer for several parts, so a failed read must not leave the previous
    // part's bytes in it.
    bytes.clear();
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive))
        return false;
    QuaZipFile part(&zip);
    if (!part.open(QIODevice::ReadOnly))
        return false;
    while (!part.atEnd()) {
        // Reads at most 1 MiB at a time and counts each block before keeping it, so an oversized
        // part is stopped by what it really unpacks to, at most one block past the limit.
        const QByteArray block = part.read(1 << 20);
        if (block.isEmpty())
            break;
        m_unpacked += block.size();
        if (m_unpacked > kMaxUnpackedBytes)
            return fail(QStringLiteral("The workbook %1 unpacks to more than %2 MiB: it is not read.")
                            .arg(m_path)
                            .arg(kMaxUnpackedMiB));
        bytes += block;
    }
    part.close();
    // Asked after closing because the zip library compares the checksum of the unpacked data when
    // the entry is closed.
    return part.getZipError() == UNZ_OK;
}

QMap<QString, QString> WorkbookReader::readRelationships(QuaZip& zip, const QString& relsName,
                                                         const QString& baseFolder)
{
    QMap<QString, QString> targets;
    QByteArray bytes;
    // A missing relationship file gives an empty map, and read() then falls back on the usual part
    // names.
    if (!readPart(zip, relsName, bytes))
        return targets;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const auto attributes = xml.attributes();
            // External targets lie outside the package, so there is no zip entry to look up for
            // them.
            if (attributes.value("TargetMode") == QLatin1String("External"))
                continue;
            const QString target = resolveTarget(baseFolder, attributes.value("Target").toString());
            // Each target is stored under its id and under "type:" plus its type. Several
            // relationships of one type, such as those of the sheets, overwrite each other under
            // the type key, so sheets have to be looked up by id.
            targets.insert(attributes.value("Id").toString(), target);
            targets.insert(QStringLiteral("type:") + attributes.value("Type").toString(), target);
        }
    }
    return targets;
}

bool WorkbookReader::readWorkbookPart(const QByteArray& bytes, QStringList& names, QStringList& relationIds)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("workbookPr")) {
            const QStringRef value = xml.attributes().value("date1904");
            // An absent attribute leaves the 1900 system in force. The flag must be set before
            // readSheet runs, since datePack depends on it.
            m_book.m_date1904 = value == QLatin1String("1") || value == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            const auto attributes = xml.attributes();
            QString id;
            // name() is the attribute's local name, so "r:id" is found whatever prefix the file
            // binds to the namespace, while "sheetId" does not match.
            for (const auto& attribute : attributes)
                if (attribute.name() == QLatin1String("id"))
                    id = attribute.value().toString();
            // Both lists grow together, so one index serves for a sheet's name and its relation
            // id. A missing id is kept as an empty string to hold its place.
            names << attributes.value("name").toString();
            relationIds << id;
        }
    }
    return !xml.hasError();
}

void WorkbookReader::readSharedStrings(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        // The position in the list is the index that cells use, so an <si> without text must still
        // add an entry.
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            m_sharedStrings << readRichText(xml);
    }
}

void WorkbookReader::readStyles(const QByteArray& bytes)
{
    QVector<bool> boldFonts;
    QXmlStreamReader xml(bytes);
    // Elements named font, b and xf also occur in other parts of the style sheet, such as
    // cellStyleXfs. Only those inside fonts and cellXfs may be counted, or the indexes would
    // shift.
    QString section;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && (xml.name() == QLatin1String("fonts") || xml.name() == QLatin1String("cellXfs")))
            section.clear();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("fonts") || name == QLatin1String("cellXfs")) {
            section = name.toString();
        } else if (name == QLatin1String("numFmt")) {
            const int id = xml.attributes().value("numFmtId").toInt();
            m_book.m_numFormats.insert(id, xml.attributes().value("formatCode").toString());
            // Keeps new ids clear of those in the file: after ids 164 and 170 the next custom
            // format gets 171.
            m_book.m_nextNumFormat = std::max(m_book.m_nextNumFormat, id + 1);
        } else if (section == QLatin1String("fonts") && name == QLatin1String("font")) {
            boldFonts << false;
        } else if (section == QLatin1String("fonts") && name == QLatin1String("b") && !boldFonts.isEmpty()) {
            const QStringRef value = xml.attributes().value("val");
            // The bare element <b/> means bold; val="0" switches it off.
            boldFonts.last() = value.isEmpty() || value == QLatin1String("1") || value == QLatin1String("true");
        } else if (section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
            WorkbookFormat* format = m_book.addFormat();
            format->setNumFormat(xml.attributes().value("numFmtId").toInt());
            const int fontId = xml.attributes().value("fontId").toInt();
            // Only a bold font with an index above 0 becomes a WorkbookFont; otherwise the
            // format's font stays null. The lookup relies on the fonts section coming before
            // cellXfs, as it does in the standard's element order.
            if (fontId > 0 && fontId < boldFonts.size() && boldFonts[fontId]) {
                WorkbookFont* font = m_book.addFont();
                font->setBold(true);
                format->setFont(font);
            }
            // Added for plain formats too, so that the position equals the style index of the
            // cells.
            m_cellFormats << format;
        }
    }
}

bool WorkbookReader::readSheet(const QByteArray& bytes, WorkbookSheet& sheet)
{
    QXmlStreamReader xml(bytes);
    // Starts at -1 so that a first row without a number becomes row 0.
    int currentRow = -1;
    int nextColumn = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            const int r = xml.attributes().value("r").toInt();
            // Row numbers are optional and count from 1: r="5" gives row 4, and a following row
            // without a number gives 5.
            currentRow = r > 0 ? r - 1 : currentRow + 1;
            nextColumn = 0;
        } else if (xml.name() == QLatin1String("col")) {
            const auto attributes = xml.attributes();
            const int first = attributes.value("min").toInt() - 1;
            // Limits a span to 16384 columns: min="1" with max="999999" sets columns 0 to 16383
            // instead of looping far beyond the grid.
            const int last = std::min(attributes.value("max").toInt() - 1, first + 16383);
            if (attributes.hasAttribute("width"))
                sheet.setCol(first, last, attributes.value("width").toDouble());
        } else if (xml.name() == QLatin1String("c")) {
            const auto attributes = xml.attributes();
            int row = currentRow;
            int column = nextColumn;
            // A cell without a reference takes the place after the previous one, so after C3 it
            // lands in D3.
            if (attributes.hasAttribute("r") && !parseCellReference(attributes.value("r"), row, column))
                return fail(QStringLiteral("A cell reference of sheet \"%1\" is not valid.").arg(sheet.name()));
            // Reached when a cell has no reference and no row element came before it.
            if (row < 0)
                return fail(QStringLiteral("A cell of sheet \"%1\" lies outside every row.").arg(sheet.name()));
            nextColumn = column + 1;
            const CellKind kind = cellKindOf(attributes.value("t"));
            const int style = attributes.value("s").toInt();
            // An unknown style index costs the cell its format but does not fail the load.
            WorkbookFormat* format = style >= 0 && style < m_cellFormats.size() ? m_cellFormats[style] : nullptr;

            QString value;
            QString inlineText;
            bool hasValue = false;
            // Stops at the cell's own end tag, provided that each branch consumes its child
            // completely. Formulas are among the children skipped, so a formula cell contributes
            // only its stored result.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                    hasValue = true;
                } else if (xml.name() == QLatin1String("is")) {
                    inlineText = readRichText(xml);
                    hasValue = true;
                } else {
                    xml.skipCurrentElement();
                }
            }
            // A cell without a value is still written, so that its format survives; its declared
            // type no longer matters.
            if (!hasValue) {
                sheet.writeBlank(row, column, format);
                continue;
            }
            switch (kind) {
            case CellKind::SharedText: {
                bool ok = false;
                const int index = value.toInt(&ok);
                // Unlike a bad style, a bad string index fails the sheet, because the cell's text
                // would be lost.
                if (!ok || index < 0 || index >= m_sharedStrings.size())
                    return fail(QStringLiteral("A text cell of sheet \"%1\" names a missing string.").arg(sheet.name()));
                sheet.writeStr(row, column, m_sharedStrings[index], format);
                break;
            }
            case CellKind::InlineText:
                sheet.writeStr(row, column, inlineText, format);
                break;
            // Here the text stands in <v> itself and is not an index into the shared strings.
            case CellKind::FormulaText:
                sheet.writeStr(row, column, value, format);
                break;
            case CellKind::Boolean:
                sheet.writeBool(row, column, QStringRef(&value).trimmed() == QLatin1String("1"), format);
                break;
            case CellKind::Error:
                sheet.writeError(row, column);
                break;
            case CellKind::Date: {
                // An ISO date becomes a serial in the book's own date system: 2000-01-01T12:00:00
                // is 36526.5 in the 1900 system. Text that cannot be parsed becomes an error cell.
                const QDateTime when = QDateTime::fromString(value, Qt::ISODateWithMs);
                if (!when.isValid())
                    sheet.writeError(row, column);
                else
                    sheet.writeNum(row, column,
                                   m_book.datePack(when.date().year(), when.date().month(), when.date().day(),
                                                   when.time().hour(), when.time().minute(),
                                                   when.time().second(), when.time().msec()),
                                   format);
                break;
            }
            case CellKind::Number: {
                bool ok = false;
                const double number = QStringRef(&value).trimmed().toDouble(&ok);
                if (ok)
                    sheet.writeNum(row, column, number, format);
                else
                    sheet.writeError(row, column);
                break;
            }
            }
        }
    }
    // The loops above also end on malformed XML, so only this check tells a broken sheet from a
    // finished one. Cells read before the break are already in the sheet; Workbook::load discards
    // them.
    if (xml.hasError())
        return fail(QStringLiteral("Sheet \"%1\" is not well-formed XML: %2").arg(sheet.name(), xml.errorString()));
    return true;
}

bool WorkbookReader::read(const QString& path)
{
    m_path = path;
    // The string and format lists are not reset here, so a reader serves for one read;
    // Workbook::load creates a new one each time.
    m_unpacked = 0;
    m_error.clear();
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(QStringLiteral("The file %1 is not a workbook that can be opened.").arg(path));

    QString workbookName = readRelationships(zip, QStringLiteral("_rels/.rels"), QString())
                               .value(QStringLiteral("type:http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"));
    if (workbookName.isEmpty())
        workbookName = QStringLiteral("xl/workbook.xml");
    // For "xl/workbook.xml" this gives the folder "xl" and the relationship file
    // "xl/_rels/workbook.xml.rels".
    const QString baseFolder = QFileInfo(workbookName).path();
    const QString relsName = baseFolder + "/_rels/" + QFileInfo(workbookName).fileName() + ".rels";
    const QMap<QString, QString> targets = readRelationships(zip, relsName, baseFolder);

    QByteArray bytes;
    const QString relationBase = QStringLiteral("type:http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    // Strings and styles are optional: without them the lists stay empty, and only a cell that
    // names a shared string fails later.
    if (readPart(zip, targets.value(relationBase + "sharedStrings", baseFolder + "/sharedStrings.xml"), bytes))
        readSharedStrings(bytes);
    if (readPart(zip, targets.value(relationBase + "styles", baseFolder + "/styles.xml"), bytes))
        readStyles(bytes);
    // The reads above take false to mean an absent part, so passing the size limit is noticed only
    // here, through the message it left.
    if (!m_error.isEmpty())
        return false;

    if (!readPart(zip, workbookName, bytes))
        return m_error.isEmpty() ? fail(QStringLiteral("The workbook part is missing from %1.").arg(path)) : false;
    QStringList names;
    QStringList relationIds;
    if (!readWorkbookPart(bytes, names, relationIds))
        return fail(QStringLiteral("The workbook part of %1 is not well-formed XML.").arg(path));

    for (int i = 0; i < names.size(); ++i) {
        const QString sheetPart = targets.value(relationIds[i]);
        WorkbookSheet* sheet = m_book.addSheet(names[i]);
        if (!sheet)
            return fail(QStringLiteral("The workbook %1 names a sheet twice.").arg(path));
        // When the size limit has already set a message, that one is kept instead of calling the
        // sheet missing.
        if (sheetPart.isEmpty() || !readPart(zip, sheetPart, bytes))
            return m_error.isEmpty() ? fail(QStringLiteral("Sheet \"%1\" is missing from %2.").arg(names[i], path)) : false;
        if (!readSheet(bytes, *sheet))
            return false;
    }
    zip.close();
    return true;
}
