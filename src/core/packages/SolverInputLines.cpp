#include "packages/SolverInputLines.h"

#include <QIODevice>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

constexpr int kFixedColumnWidth = 10;

QStringList fixedColumns(const QString& line)
{
    QStringList columns;
    for (int start = 0; start + kFixedColumnWidth <= line.size(); start += kFixedColumnWidth)
        columns << line.mid(start, kFixedColumnWidth).trimmed();
    return columns;
}

int toInteger(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return value;
    // "5.", "1E2": whole numbers written as reals; anything else reads as 0.
    const double real = SolverInputLines::toNumber(text);
    if (!std::isfinite(real) || std::fabs(real) > std::numeric_limits<int>::max())
        return 0;
    return int(real);
}

}  // namespace

SolverInputLines::SolverInputLines(QIODevice& file, bool freeFormat) : m_freeFormat(freeFormat)
{
    const QString text = QString::fromLatin1(file.readAll());
    m_lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!m_lines.isEmpty() && m_lines.last().isEmpty() && text.endsWith(QLatin1Char('\n')))
        m_lines.removeLast();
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
        return line.split(QRegularExpression(QStringLiteral("[,\\s]")), Qt::SkipEmptyParts);
    return fixedColumns(line);
}

double SolverInputLines::toNumber(const QString& text)
{
    QString number = text.trimmed();
    number.replace(QLatin1Char('D'), QLatin1Char('E'));  // Fortran double-precision exponents
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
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
