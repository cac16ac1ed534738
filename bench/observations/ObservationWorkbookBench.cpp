// The observation workbook of 200 points with 1000 observed heads each (200,000 value rows):
// the export and the import through ObservationWorkbook against writing and reading the same
// cells as a bare workbook (QuaZip and Qt's XML streams, nothing of the program's workbook
// layer), paired in the same iterations.
#include "observations/ObservationWorkbook.h"
#include "observations/ZObservation.h"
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

#include <memory>
#include <vector>

namespace {

constexpr int kWorkbookPoints = 200;
constexpr int kValuesPerPoint = 1000;

// ---- The bare workbook: QuaZip and Qt's XML streams only ----

QString bareCellReference(int row, int column)
{
    QString name;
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
    static constexpr int kHeadingStyle = 1;
    static constexpr int kDateStyle = 2;

    BareSheet(QString name, int headings, QHash<QString, int>& strings, QStringList& stringList)
        : m_name(std::move(name)), m_strings(strings), m_stringList(stringList), m_xml(&m_bytes)
    {
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
        m_xml.writeStartElement(QStringLiteral("worksheet"));
        m_xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
        m_xml.writeStartElement(QStringLiteral("sheetData"));
        for (int c = 0; c < headings; ++c)
            cell(0, c, kHeadingStyle, "s", QString::number(stringIndex(QStringLiteral("Header"))));
    }
    void number(int row, int column, double value, int style = 0)
    {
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
        auto found = m_strings.constFind(text);
        if (found == m_strings.cend()) {
            found = m_strings.insert(text, m_stringList.size());
            m_stringList << text;
        }
        return found.value();
    }
    void cell(int row, int column, int style, const char* type, const QString& value)
    {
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
        if (type)
            m_xml.writeAttribute(QStringLiteral("t"), QLatin1String(type));
        m_xml.writeTextElement(QStringLiteral("v"), value);
        m_xml.writeEndElement();
    }

    QString m_name;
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
        for (const auto& sheet : m_sheets) {
            total.cells += sheet->sum().cells;
            total.numbers += sheet->sum().numbers;
            total.textLength += sheet->sum().textLength;
        }
        return total;
    }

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
        const bool written = file.write(bytes) == bytes.size();
        file.close();
        return written && file.getZipError() == ZIP_OK;
    }
    template <class Body>
    static QByteArray document(const char* root, const char* ns, Body&& body)
    {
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
            const auto one = [&](const char* list, const char* item) {
                xml.writeStartElement(QLatin1String(list));
                xml.writeEmptyElement(QLatin1String(item));
                xml.writeEndElement();
            };
            one("fonts", "font");
            one("fills", "fill");
            one("borders", "border");
            xml.writeStartElement(QStringLiteral("cellXfs"));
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

QByteArray barePart(QuaZip& zip, const QString& name)
{
    if (!zip.setCurrentFile(name))
        return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The cells below the headings of every named sheet, their texts taken from the shared strings.
BareCellSum bareRead(const QString& path, const QStringList& sheetNames)
{
    BareCellSum sum;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return sum;
    QStringList strings;
    {
        QXmlStreamReader xml(barePart(zip, "xl/sharedStrings.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("t"))
                strings << xml.readElementText();
        }
    }
    for (int s = 0; s < sheetNames.size(); ++s) {
        QXmlStreamReader xml(barePart(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(s + 1)));
        bool heading = true, shared = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("row")) {
                heading = xml.attributes().value(QLatin1String("r")) == QLatin1String("1");
            } else if (xml.name() == QLatin1String("c")) {
                shared = xml.attributes().value(QLatin1String("t")) == QLatin1String("s");
            } else if (xml.name() == QLatin1String("v") && !heading) {
                const QString value = xml.readElementText();
                ++sum.cells;
                if (shared)
                    sum.textLength += strings.value(value.toInt()).size();
                else
                    sum.numbers += value.toDouble();
            }
        }
    }
    return sum;
}

struct ObservationWorkbookData
{
    ObservationWorkbookData() : bench(20, 20, 3, 1), set(&bench.model)
    {
        bench.model.timeUnit = 3;
        bench.model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        QDir().mkpath(bench.model.GetModelFolder(true));
        for (int i = 0; i < kWorkbookPoints; ++i) {
            ObservationPoint p;
            p.name = p.label = QStringLiteral("Well %1").arg(i);
            p.Layer = i % 3;
            p.mercator = p.geographic = ZPoint2D(10.0 * i, 5.0 * i);
            p.TierBlend = {0, 0, 0};
            p.TierBlend[p.Layer] = 1;
            QList<TimeValue> values;
            for (int k = 0; k < kValuesPerPoint; ++k) {
                TimeValue v;
                v.elapsedTime = 0.25 * k;
                v.observedValue = 100.0 + 0.001 * k + i;
                values << v;
            }
            stored = ObservationPoint::writeTimeValuesToDB(&bench.model, "HeadObservation", values, p.id, QString());
            set.points.insert(p.id, p);
        }
    }

    // The same cells as the export writes (the points sheet, the head values with a date column,
    // fourteen sheets with a heading), written as a workbook and read back with nothing of the
    // program: QuaZip for the package, Qt's XML stream writer and reader for its parts. True when
    // the cells read back are the cells written.
    bool bareRoundTrip(const QString& path)
    {
        BareSheets sheets;
        sheets.add("ObservationPoints", 7);
        sheets.add("Head", 5);
        int row = 1, valueRow = 1;
        for (const ObservationPoint& p : set.points) {
            BareSheet& points = sheets.at(0);
            points.number(row, 0, 1);
            points.text(row, 1, p.name);
            points.text(row, 2, p.label);
            for (int c = 3; c < 7; ++c)
                points.number(row, c, c * 1.5);
            ++row;
            BareSheet& head = sheets.at(1);
            for (int k = 0; k < kValuesPerPoint; ++k, ++valueRow) {
                head.text(valueRow, 0, p.name);
                for (int c = 1; c < 4; ++c)
                    head.number(valueRow, c, 0.25 * k + c);
                head.number(valueRow, 4, 36526.0 + k, BareSheet::kDateStyle);
            }
        }
        for (int s = 0; s < 14; ++s)
            sheets.add(QStringLiteral("Sheet%1").arg(s), 1);
        const BareCellSum written = sheets.sum();
        return sheets.write(path) && bareRead(path, sheets.names()) == written;
    }

    BenchModflowModel bench;
    ZObservation set;
    bool stored = false;
};

void BM_ObservationWorkbookAgainstBareCells(benchmark::State& state)
{
    ObservationWorkbookData data;
    if (!data.stored) {
        state.SkipWithError("the observed series could not be stored");
        return;
    }
    const QString folder = data.bench.model.GetModelFolderPath(false);
    int imported = 0;
    bool bareComplete = true;
    paired_timing::run(
        state,
        [&] {
            ObservationWorkbook workbook(data.set);
            QString error;
            workbook.exportToFile(folder + "program.xlsx", &error);
            workbook.importFile(folder + "program.xlsx");
            imported = data.set.points.size();
        },
        [&] { bareComplete = data.bareRoundTrip(folder + "bare.xlsx") && bareComplete; });
    QList<TimeValue> values;
    ObservationPoint::readTimeValuesFromDB(&data.bench.model, "HeadObservation", &values, data.set.points.firstKey(),
                                           QString());
    if (imported != kWorkbookPoints || values.size() != kValuesPerPoint)
        state.SkipWithError("the import did not bring every point and value back");
    else if (!bareComplete)
        state.SkipWithError("the bare workbook did not read back the cells it wrote");
}
BENCHMARK(BM_ObservationWorkbookAgainstBareCells)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
