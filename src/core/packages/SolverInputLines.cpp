#include "packages/SolverInputLines.h"

#include "formats/ModflowInputReader.h"
#include "formats/ModflowReadError.h"

#include <QFile>
#include <QIODevice>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

constexpr int kFixedColumnWidth = 10;

// "5.", "1E2": whole numbers written as reals are taken; anything else is refused.
int toInteger(const QString& text)
{
    int value = 0;
    if (!ModflowInputReader::toInteger(text, value))
        throw ModflowReadError(ModflowInputReader::notANumber(text, QStringLiteral("a whole number")));
    return value;
}

}  // namespace

SolverInputLines::SolverInputLines(QIODevice& file, bool freeFormat) : m_freeFormat(freeFormat)
{
    if (const auto* named = qobject_cast<QFile*>(&file))
        m_fileName = named->fileName();
    QTextStream in(&file);
    in.setCodec("ISO 8859-1");
    QString line;
    while (m_lines.size() < kMostLines && ModflowInputReader::nextLine(in, line)) {
        // A lone carriage return ends a line too.
        for (const QString& piece : line.split(QLatin1Char('\r')))
            m_lines << piece;
        if (line.endsWith(QLatin1Char('\r')))
            m_lines.removeLast();
    }
}

QStringList SolverInputLines::requireValues(const QString& expected)
{
    if (atEnd())
        throw ModflowReadError(QStringLiteral("the file ends before %1").arg(expected));
    return takeValues();
}

QString SolverInputLines::location() const
{
    return ModflowInputReader::location(m_fileName, qBound(1, m_next, qMax(1, int(m_lines.size()))));
}

bool SolverInputLines::findFirstDataLine()
{
    while (m_next < m_lines.size()) {
        const QString trimmed = m_lines[m_next].trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')))
            return true;
        ++m_next;
    }
    return false;
}

QString SolverInputLines::takeLine()
{
    return atEnd() ? QString() : m_lines[m_next++].toUpper();
}

QStringList SolverInputLines::takeValues()
{
    if (atEnd())
        return {};
    const QString line = takeLine();
    if (m_freeFormat)
        return ModflowInputReader::freeFields(line);
    return ModflowInputReader::fixedLineFields(line, kFixedColumnWidth);
}

double SolverInputLines::toNumber(const QString& text)
{
    double value = 0.0;
    if (!ModflowInputReader::toReal(text, value))
        throw ModflowReadError(ModflowInputReader::notANumber(text, QStringLiteral("a number")));
    return value;
}

void SolverInputLines::readInt(const QStringList& values, int index, int& field)
{
    if (index < values.size())
        field = toInteger(values[index]);
}

void SolverInputLines::readDouble(const QStringList& values, int index, double& field)
{
    if (index < values.size())
        field = toNumber(values[index]);
}

void SolverInputLines::readAbsInt(const QStringList& values, int index, int& field)
{
    if (index < values.size()) {
        const int value = toInteger(values[index]);
        field = value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(value);
    }
}

void SolverInputLines::readAbsDouble(const QStringList& values, int index, double& field)
{
    if (index < values.size())
        field = std::fabs(toNumber(values[index]));
}
