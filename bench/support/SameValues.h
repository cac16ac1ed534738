#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>

// Whether the program's file holds the bare file's values in the same order: each CONSTANT
// value, each array's lines right after its INTERNAL line, each list line at the start of a line.
inline bool sameValues(const QString& programFile, const QString& bareFile)
{
    QFile program(programFile), bare(bareFile);
    if (!program.open(QIODevice::ReadOnly) || !bare.open(QIODevice::ReadOnly))
        return false;
    const QByteArray written = "\n" + program.readAll();  // a first line starts after a line end too
    int at = 0;
    bool inArray = false;
    QByteArray block;
    auto endArray = [&] {
        if (!inArray)
            return true;
        inArray = false;
        const bool same = written.mid(at, block.size()) == block;
        at += block.size();
        block.clear();
        return same;
    };
    for (const QByteArray& line : bare.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith("INTERNAL") || line.startsWith("CONSTANT")) {
            if (!endArray() || (at = written.indexOf(line.left(8), at)) < 0)
                return false;
            if (line.startsWith("CONSTANT")) {
                // The next CONSTANT record of that value (the grid's widths are no stored rows).
                const QByteArray value = line.mid(8).trimmed();
                while (at >= 0 && written.mid(at + 8, 40).simplified().split(' ').value(0) != value)
                    at = written.indexOf("CONSTANT", at + 8);
                if (at < 0)
                    return false;
                at += 8;
            } else {
                at = written.indexOf('\n', at) + 1;
                inArray = true;
            }
            continue;
        }
        if (inArray) {
            block += line + '\n';
            continue;
        }
        QByteArray cell = "\n" + line;  // its leading spaces are the program's too
        while (cell.size() > 1 && (cell.endsWith(' ') || cell.endsWith('\r')))
            cell.chop(1);
        const int found = written.indexOf(cell, std::max(at - 1, 0));
        const char next = found < 0 ? 0 : written.at(found + cell.size());
        if (found < 0 || (next != ' ' && next != '\r'))
            return false;
        at = found + cell.size();
    }
    return endArray();
}
