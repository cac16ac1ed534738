#pragma once

// What the transport engines write, read for the engine tests: the records of a concentration
// file and the budget terms of a listing.

#include "support/TestSupport.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTextStream>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace testsupport {

// One layer record of an MT3D ".UCN" stream file: a 44-byte header (NTRANS, KSTP, KPER, TIME,
// TEXT, NCOL, NROW, ILAY) and NCOL x NROW single-precision values.
struct ConcentrationRecord
{
    float time = 0.0f;
    QVector<float> values;
};

inline QList<ConcentrationRecord> concentrationRecords(const QString& path)
{
    QList<ConcentrationRecord> records;
    const QByteArray bytes = readWholeFile(path);
    int offset = 0;
    while (offset + 44 <= bytes.size()) {
        ConcentrationRecord record;
        std::memcpy(&record.time, bytes.constData() + offset + 12, sizeof(float));
        const int ncol = qFromLittleEndian<qint32>(bytes.constData() + offset + 32);
        const int nrow = qFromLittleEndian<qint32>(bytes.constData() + offset + 36);
        const int count = ncol * nrow;
        offset += 44;
        if (count <= 0 || offset + 4 * count > bytes.size())
            break;
        record.values.resize(count);
        std::memcpy(record.values.data(), bytes.constData() + offset, size_t(4 * count));
        records.append(record);
        offset += 4 * count;
    }
    return records;
}

// A term of the cumulative mass budgets an MT3D listing prints ("WELLS"), with the elapsed time
// printed before it; one per budget, in order.
struct CumulativeMass
{
    double time = 0.0;
    double in = 0.0;
    double out = 0.0;
};

inline QList<CumulativeMass> cumulativeMasses(const QString& listingPath, const QString& term)
{
    QList<CumulativeMass> found;
    QFile file(listingPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    const QRegularExpression elapsed(QStringLiteral("TOTAL ELAPSED TIME SINCE BEGINNING OF SIMULATION\\s*=\\s*(\\S+)"));
    const QRegularExpression line("^\\s*" + QRegularExpression::escape(term) + ":\\s+(\\S+)\\s+(\\S+)");
    QTextStream in(&file);
    double time = 0.0;
    bool inBudget = false;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        const auto at = elapsed.match(text);
        if (at.hasMatch())
            time = at.captured(1).toDouble();
        if (text.contains(QLatin1String("CUMULATIVE MASS BUDGETS")) || text.contains(QLatin1String("CUMMULATIVE MASS BUDGETS")))
            inBudget = true;
        const auto match = line.match(text);
        if (inBudget && match.hasMatch()) {
            found.append({time, match.captured(1).toDouble(), match.captured(2).toDouble()});
            inBudget = false;
        }
    }
    return found;
}

// The numbers of the data lines of a mass-budget file (".MAS"), line after line.
inline QList<QList<double>> massBudgetRows(const QString& path)
{
    QList<QList<double>> rows;
    for (const QString& line : QString::fromLatin1(readWholeFile(path)).split('\n')) {
        QList<double> row;
        bool numbers = true;
        for (const QString& field : line.simplified().split(' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            row << field.toDouble(&ok);
            numbers = numbers && ok;
        }
        if (numbers && !row.isEmpty())
            rows << row;
    }
    return rows;
}

// Compares two mass-budget files line by line: their time and the first six terms of each line
// within 1e-5 of the largest of those terms over the expected file (or of the value, where
// larger). Empty when they agree, else the first difference.
inline QString massBudgetDifference(const QString& expectedPath, const QString& actualPath)
{
    const QList<QList<double>> expected = massBudgetRows(expectedPath);
    const QList<QList<double>> actual = massBudgetRows(actualPath);
    if (expected.isEmpty())
        return QStringLiteral("no mass budget lines in ") + expectedPath;
    if (actual.size() != expected.size())
        return QStringLiteral("%1 mass budget lines, %2 expected").arg(actual.size()).arg(expected.size());
    double scale = 0.0;
    for (const QList<double>& row : expected)
        for (double v : row.mid(1, 6))
            scale = std::max(scale, std::fabs(v));
    for (int r = 0; r < expected.size(); ++r)
        for (int k = 0; k < std::min<int>(7, expected[r].size()); ++k)
            if (std::fabs(actual[r].value(k) - expected[r][k]) > 1e-5 * std::max(scale, std::fabs(expected[r][k])))
                return QStringLiteral("mass budget line %1, column %2: %3, expected %4")
                    .arg(r)
                    .arg(k)
                    .arg(actual[r].value(k), 0, 'g', 9)
                    .arg(expected[r][k], 0, 'g', 9);
    return {};
}

}  // namespace testsupport
