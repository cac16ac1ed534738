#include "RunOutputs.h"
#include "core/packages/base/FixtureImport.h"

#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace runoutputs {

namespace {

// The name file's units by file name and file names by unit.
struct NameFileUnits {
    QMap<QString, QString> unitOfFile, fileOfUnit;
};

NameFileUnits unitsIn(const QString& nameFile)
{
    NameFileUnits units;
    const QString text = QString::fromLatin1(testsupport::readWholeFile(nameFile));
    for (const QString& line : text.split('\n')) {
        const QStringList fields = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 3 || fields[0].startsWith('#'))
            continue;
        units.unitOfFile.insert(fields[2], fields[1]);
        units.fileOfUnit.insert(fields[1], fields[2]);
    }
    return units;
}

// A number as the engines print it (a Fortran D exponent too); false for a word.
bool numberOf(const QString& token, double& value)
{
    bool ok = false;
    value = QString(token).replace('D', 'E').replace('d', 'e').toDouble(&ok);
    return ok;
}

bool close(double expected, double actual, double relativeTolerance, double absoluteTolerance)
{
    if (std::isnan(expected) && std::isnan(actual))
        return true;
    const double difference = std::fabs(expected - actual);
    return difference <= absoluteTolerance ||
           difference <= relativeTolerance * std::max(std::fabs(expected), std::fabs(actual));
}

QStringList linesOf(const QString& path)
{
    QStringList lines = QString::fromLatin1(testsupport::readWholeFile(path)).split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// The label of a binary head file's first record (KSTP, KPER, PERTIM, TOTIM, then the text:
// "HEAD", "DRAWDOWN", ...); empty where the bytes there are no text, as in a budget file.
QString headRecordLabel(const QByteArray& bytes)
{
    constexpr int at = 16, length = 16;
    if (bytes.size() < at + length)
        return {};
    const QByteArray label = bytes.mid(at, length);
    const bool text = std::all_of(label.cbegin(), label.cend(), [](char c) { return c >= 0x20 && c < 0x7f; });
    return text ? QString::fromLatin1(label).trimmed() : QString();
}

// What a file looks like apart from its numbers: a binary file its size (and a head file's
// label, so that heads and drawdowns saved at the same steps pair with their own kind), a text
// file its lines with every number in place of a "#".
QString formOf(const QString& path)
{
    const QByteArray bytes = testsupport::readWholeFile(path);
    if (bytes.contains('\0'))
        return QString("binary %1 %2").arg(bytes.size()).arg(headRecordLabel(bytes));
    QStringList form;
    for (const QString& line : linesOf(path)) {
        QStringList words;
        for (const QString& token : line.simplified().split(' ', Qt::SkipEmptyParts)) {
            double value = 0.0;
            words << (numberOf(token, value) ? QStringLiteral("#") : token);
        }
        form << words.join(' ');
    }
    return form.join('\n');
}

// The files of the folder and its sub-folders (a stream package's tab files), by their paths
// below it.
qint32 wordAt(const QByteArray& bytes, qint64 at)
{
    qint32 word = 0;
    std::memcpy(&word, bytes.constData() + at, sizeof word);
    return word;
}

// A budget file's records, each under its step, period and label; false when the bytes do not
// split into records of the engine's layouts (4-byte reals). The sizes are read where the bytes
// hold them, and those of another file (a text output tried as a budget file) can be any
// numbers: none may reach beyond the bytes.
bool splitBudgetRecords(const QByteArray& bytes, QVector<QPair<QByteArray, QByteArray>>& records)
{
    constexpr qint64 header = 36, compactHeader = 16;
    const qint64 size = bytes.size();
    qint64 at = 0;
    qint64 end = 0;
    // `count` items of `itemSize` bytes after `end`, where the bytes hold them.
    const auto skip = [&](qint64 count, qint64 itemSize) {
        if (count < 0 || count > (size - end) / itemSize)
            return false;
        end += count * itemSize;
        return true;
    };
    while (at < size) {
        end = at;
        if (!skip(1, header))
            return false;
        const qint64 ncol = wordAt(bytes, at + 24), nrow = wordAt(bytes, at + 28), nlay = wordAt(bytes, at + 32);
        if (ncol < 1 || nrow < 1 || nlay == 0 || ncol > size || nrow > size)
            return false;
        const qint64 cells = ncol * nrow;
        if (nlay > 0) {
            if (nlay > size || !skip(cells, 4 * nlay))
                return false;
        } else {
            if (!skip(1, compactHeader))
                return false;
            const qint32 type = wordAt(bytes, end - compactHeader);
            qint64 values = 1;
            if (type == 5) {
                if (!skip(1, 4))
                    return false;
                values = wordAt(bytes, end - 4);
                if (values < 1 || !skip(values - 1, 16))
                    return false;
            }
            bool fits = false;
            if (type == 2 || type == 5)
                fits = skip(1, 4) && skip(wordAt(bytes, end - 4), 4 + 4 * values);
            else if (type == 3)
                fits = skip(cells, 8);
            else if (type == 4)
                fits = skip(cells, 4);
            else if (type == 0 || type == 1)
                fits = -nlay <= size && skip(cells, 4 * -nlay);
            if (!fits)
                return false;
        }
        records.append({bytes.mid(at, 24), bytes.mid(at, end - at)});
        at = end;
    }
    return !records.isEmpty();
}

}  // namespace

QByteArray withoutRecordMarkers(const QByteArray& bytes)
{
    QByteArray records;
    qint64 at = 0;
    while (at + 8 <= bytes.size()) {
        const qint32 length = wordAt(bytes, at);
        if (length <= 0 || at + 8 + length > bytes.size() || wordAt(bytes, at + 4 + length) != length)
            return bytes;
        records += bytes.mid(at + 4, length);
        at += 8 + length;
    }
    return at == bytes.size() && at > 0 ? records : bytes;
}

QByteArray budgetRecordsOf(const QByteArray& fewer, const QByteArray& every)
{
    QVector<QPair<QByteArray, QByteArray>> theirs, ours;
    if (!splitBudgetRecords(fewer, theirs) || !splitBudgetRecords(every, ours))
        return {};
    QByteArray kept;
    int next = 0;
    for (const auto& record : qAsConst(theirs)) {
        while (next < ours.size() && ours[next].first != record.first)
            ++next;
        if (next == ours.size())
            return {};
        kept += ours[next++].second;
    }
    return kept;
}

QStringList writtenSince(const QString& folder, const QDateTime& since)
{
    QStringList written;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        if (file.lastModified() >= since && file.size() > 0)
            written << file.fileName();
    return written;
}

QVector<OutputPair> pairOutputs(const QString& theirFolder, const QString& theirNameFile, const QStringList& theirOutputs,
                                const QString& ourFolder, const QString& ourNameFile, const QStringList& ourOutputs,
                                QStringList& unpaired)
{
    const NameFileUnits theirs = unitsIn(theirNameFile), ours = unitsIn(ourNameFile);
    QStringList free = ourOutputs;
    QVector<OutputPair> pairs;
    QStringList left;
    const auto take = [&](const QString& file, const QString& partner) {
        pairs.append({file, partner});
        free.removeOne(partner);
    };
    for (const QString& file : theirOutputs) {
        const QString byUnit = ours.fileOfUnit.value(theirs.unitOfFile.value(file));
        if (free.contains(file))
            take(file, file);
        else if (!byUnit.isEmpty() && free.contains(byUnit))
            take(file, byUnit);
        else
            left << file;
    }
    for (const QString& file : qAsConst(left)) {
        const QString form = formOf(theirFolder + "/" + file);
        const auto partner = std::find_if(free.cbegin(), free.cend(),
                                          [&](const QString& candidate) { return formOf(ourFolder + "/" + candidate) == form; });
        if (partner == free.cend())
            unpaired << file;
        else
            take(file, *partner);
    }
    return pairs;
}

QString compareTextOutputs(const QString& expectedPath, const QString& actualPath, double relativeTolerance,
                           double absoluteTolerance)
{
    const QStringList expected = linesOf(expectedPath), actual = linesOf(actualPath);
    if (expected.size() != actual.size())
        return QString("%1 lines, expected %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList e = expected[i].simplified().split(' ', Qt::SkipEmptyParts);
        const QStringList a = actual[i].simplified().split(' ', Qt::SkipEmptyParts);
        bool same = e.size() == a.size();
        for (int k = 0; same && k < e.size(); ++k) {
            double x = 0.0, y = 0.0;
            same = numberOf(e[k], x) && numberOf(a[k], y) ? close(x, y, relativeTolerance, absoluteTolerance)
                                                          : e[k] == a[k];
        }
        if (!same)
            return QString("line %1: '%2', expected '%3'").arg(i + 1).arg(actual[i].trimmed(), expected[i].trimmed());
    }
    return {};
}

QString compareOutputs(const QString& expectedPath, const QString& actualPath)
{
    constexpr double relative = 1e-4, absolute = 1e-3;  // the heads' tolerances
    const bool binary = testsupport::readWholeFile(expectedPath).contains('\0');
    return binary ? testsupport::compareBinaryOutputs(expectedPath, actualPath, relative, absolute)
                  : compareTextOutputs(expectedPath, actualPath, relative, absolute);
}

QStringList builtFileDifferences(const QString& firstFolder, const QString& secondFolder, int& fileCount)
{
    const QMap<QString, QByteArray> first = testsupport::builtFiles(firstFolder);
    fileCount = first.size();
    return testsupport::builtFileDifferences(first, testsupport::builtFiles(secondFolder));
}

}  // namespace runoutputs
