#include "core/observations/GageOutputFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList fieldsOf(const QString& line)
{
    static const QRegularExpression separator(QStringLiteral("[,\\s]"));
    return line.split(separator, Qt::SkipEmptyParts);
}

// The first field of the piece after `separator` in `part` (0 when there is none).
int numberAfter(const QString& part, QChar separator)
{
    const QStringList pieces = part.split(separator, Qt::SkipEmptyParts);
    return fieldsOf(pieces.value(1)).value(0).toInt();
}

// The value column of a DATA line whose fields name it; -1 when it is not named. The first field
// names the line itself and has no counterpart in the rows; the quotes around the line's names
// are no part of the first and last name.
int columnNamed(const QString& line, const QString& name)
{
    const int p = fieldsOf(QString(line).remove(QLatin1Char('"'))).indexOf(name);
    return p >= 1 ? p - 1 : -1;
}

QPair<double, double> rowValues(const QString& line, int column)
{
    const QStringList fields = fieldsOf(line);
    return {fields.value(0).toDouble(), column >= 0 ? fields.value(column).toDouble() : 0.0};
}

}  // namespace

bool GageOutputFile::readStreamGages(const QString& path, QList<Gage>& gages, StreamValue value)
{
    gages.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QList<int> columns;
    int current = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().toLower();
        if (line.contains(QLatin1String("stream"))) {
            Gage gage;
            for (const QString& part : line.split(QLatin1Char(';'))) {
                if (part.contains(QLatin1String("stream")))
                    gage.segment = numberAfter(part, QLatin1Char('='));
                else if (part.contains(QLatin1String("reach")))
                    gage.reach = numberAfter(part, QLatin1Char('='));
            }
            if (gage.segment >= 1 && gage.reach >= 1)
                gages.append(gage);
        } else if (line.contains(QLatin1String("data"))) {
            const int column = columnNamed(line, value == StreamValue::Outflow ? QStringLiteral("flow")
                                                                               : QStringLiteral("midpt-flow"));
            if (column >= 0)
                columns.append(column);
        } else {
            if (gages.size() != columns.size()) {
                std::fputs(QStringLiteral("Incorrect data found in %1\n").arg(path).toLocal8Bit().constData(), stdout);
                gages.clear();
                return false;
            }
            if (gages.isEmpty())
                continue;  // a row before any gage belongs to none
            gages[current].rows.append(rowValues(line, columns[current]));
            current = (current + 1) % gages.size();
        }
    }
    return true;
}

bool GageOutputFile::readLakeGages(const QString& path, QList<Gage>& gages)
{
    gages.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QList<int> columns;  // by gage, -1 without a stage column
    int headerGage = -1;  // the gage of the last header, by position
    int current = 0;      // the gage the next row belongs to
    while (!in.atEnd()) {
        const QString line = in.readLine().toLower().simplified();
        if (line.contains(QLatin1String("lake"))) {
            int number = 0, lake = 0;
            for (const QString& part : line.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
                if (part.contains(QLatin1String("gage")))
                    number = numberAfter(part, QLatin1Char('.'));
                else if (part.contains(QLatin1String("lake")))
                    lake = numberAfter(part, QLatin1Char('='));
            }
            headerGage = -1;
            if (number >= 1 && lake >= 1) {
                Gage gage;
                gage.lake = lake;
                gages.append(gage);
                columns.append(-1);
                headerGage = gages.size() - 1;
            }
        } else if (line.contains(QLatin1String("data"))) {
            if (headerGage >= 0)
                columns[headerGage] = columnNamed(line, QStringLiteral("stage(h)"));
        } else if (!gages.isEmpty()) {
            if (columns[current] >= 0)
                gages[current].rows.append(rowValues(line, columns[current]));
            current = (current + 1) % gages.size();
        }
    }
    return true;
}
