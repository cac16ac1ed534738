#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A reader of the engine's PRMS files as the engine reads them, for the tests: dimension entries,
// parameter blocks and control entries, each opening with "####". It checks the layout as it
// goes and records the first fault in `error`: a value count that is not the product of the
// block's dimensions, a compact "n*value" line whose n is not the count, a value that is not of
// the block's type, a missing line.
struct PrmsBlock
{
    QString name;
    QStringList dimensions;
    int type = 0;
    QStringList values;  // expanded: a compact line gives its value n times
};

struct PrmsFile
{
    QStringList header;  // title, version and section lines of a dimension file
    QMap<QString, int> dimensions;
    QStringList dimensionOrder;
    QList<PrmsBlock> blocks;  // parameter blocks or control entries, in file order
    QString error;

    const PrmsBlock* block(const QString& name) const
    {
        for (const PrmsBlock& b : blocks)
            if (b.name == name)
                return &b;
        return nullptr;
    }
    QStringList names() const
    {
        QStringList list;
        for (const PrmsBlock& b : blocks)
            list << b.name;
        return list;
    }
};

class PrmsFileReader
{
public:
    // A parameter file; knownDimensions gives the sizes of a file without a dimension section.
    static PrmsFile readParameterFile(const QStringList& lines, const QMap<QString, int>& knownDimensions = {})
    {
        PrmsFileReader r(lines);
        r.file.dimensions = knownDimensions;
        if (r.peek().startsWith(QLatin1String("GSFLOW Parameter File")))
            r.readDimensionSection();
        while (r.file.error.isEmpty() && !r.atEnd())
            r.readParameterBlock();
        return r.file;
    }

    static PrmsFile readControlFile(const QStringList& lines)
    {
        PrmsFileReader r(lines);
        r.file.header << r.next();
        while (r.file.error.isEmpty() && !r.atEnd()) {
            PrmsBlock b;
            r.expect("####");
            b.name = r.next();
            const int count = r.number(r.next());
            b.type = r.number(r.next());
            for (int i = 0; i < count && r.file.error.isEmpty(); ++i)
                b.values << r.typed(r.next(), b.type);
            r.file.blocks << b;
        }
        return r.file;
    }

private:
    explicit PrmsFileReader(QStringList lines) : m_lines(std::move(lines))
    {
        if (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();  // after the final line end
    }

    bool atEnd() const { return m_at >= m_lines.size(); }
    QString peek() const { return atEnd() ? QString() : m_lines.at(m_at); }
    QString next()
    {
        if (atEnd()) {
            fail("unexpected end of file");
            return QString();
        }
        return m_lines.at(m_at++);
    }
    void fail(const QString& text)
    {
        if (file.error.isEmpty())
            file.error = QStringLiteral("line %1: %2").arg(m_at).arg(text);
    }
    void expect(const QString& line)
    {
        const QString got = next();
        if (got != line)
            fail(QStringLiteral("expected \"%1\", found \"%2\"").arg(line, got));
    }
    int number(const QString& text)
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok)
            fail(QStringLiteral("not an integer: \"%1\"").arg(text));
        return value;
    }
    QString typed(const QString& text, int type)
    {
        bool ok = true;
        if (type == 1)
            text.toLongLong(&ok);
        else if (type == 2 || type == 3)
            text.toDouble(&ok);
        else if (type != 4)
            fail(QStringLiteral("unknown type %1").arg(type));
        if (!ok)
            fail(QStringLiteral("\"%1\" is not of type %2").arg(text).arg(type));
        return text;
    }

    void readDimensionSection()
    {
        file.header << next() << next() << next();
        if (file.header.value(2) != QLatin1String("** Dimensions **"))
            fail("no dimension section");
        while (file.error.isEmpty() && !atEnd() && peek() != QLatin1String("** Parameters **")) {
            expect("####");
            const QString name = next();
            file.dimensions.insert(name, number(next()));
            file.dimensionOrder << name;
        }
        expect("** Parameters **");
    }

    void readParameterBlock()
    {
        PrmsBlock b;
        expect("####");
        const QString nameLine = next();
        if (!nameLine.endsWith(QLatin1String(" 10")))
            fail(QStringLiteral("name line \"%1\" lacks its width").arg(nameLine));
        b.name = nameLine.chopped(3);
        const int dimensionCount = number(next());
        qint64 product = 1;
        for (int i = 0; i < dimensionCount && file.error.isEmpty(); ++i) {
            b.dimensions << next();
            if (!file.dimensions.contains(b.dimensions.last()))
                fail(QStringLiteral("unknown dimension \"%1\"").arg(b.dimensions.last()));
            product *= file.dimensions.value(b.dimensions.last());
        }
        const int count = number(next());
        if (count != product)
            fail(QStringLiteral("%1 holds %2 values, its dimensions %3").arg(b.name).arg(count).arg(product));
        b.type = number(next());
        static const QRegularExpression compact(QStringLiteral("^(\\d+)\\*(.+)$"));
        const QRegularExpressionMatch m = compact.match(peek());
        if (count > 0 && m.hasMatch()) {
            next();
            if (m.captured(1).toInt() != count)
                fail(QStringLiteral("compact line of %1 for %2 values").arg(m.captured(1)).arg(count));
            // The engine reads the compact value as a real of any block type.
            const QString value = m.captured(2);
            bool ok = false;
            value.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("compact value \"%1\" is no number").arg(value));
            for (int i = 0; i < count; ++i)
                b.values << value;
        } else {
            for (int i = 0; i < count && file.error.isEmpty(); ++i)
                b.values << typed(next(), b.type);
        }
        file.blocks << b;
    }

    QStringList m_lines;
    int m_at = 0;
    PrmsFile file;
};
