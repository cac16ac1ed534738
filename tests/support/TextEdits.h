#pragma once

// Edits of a file's text by line, for the tests that damage a copy of an engine model: each
// makes the edited text from the text it is given. Lines are those of '\n'; the edited text ends
// every line with '\n'.
#include <QByteArray>
#include <QList>

#include <functional>

namespace testsupport {

using Edit = std::function<QByteArray(const QByteArray&)>;

// The lines of the text, without the empty one after a last '\n'.
inline QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + '\n';
    return text;
}

// A line put before line n (from 1).
inline Edit insertLine(int n, const QByteArray& line)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        lines.insert(n - 1, line);
        return joined(lines);
    };
}

// Line n (from 1) replaced.
inline Edit replaceLine(int n, const QByteArray& replacement)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        lines[n - 1] = replacement;
        return joined(lines);
    };
}

// Line n (from 1) written twice.
inline Edit duplicateLine(int n)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        lines.insert(n, lines.at(n - 1));
        return joined(lines);
    };
}

inline Edit removeLine(int n)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        lines.removeAt(n - 1);
        return joined(lines);
    };
}

// The first n lines only.
inline Edit keepLines(int n)
{
    return [=](const QByteArray& text) { return joined(linesOf(text).mid(0, n)); };
}

// Line n (from 1) with the characters from column `start` (from 0) replaced by `field`.
inline Edit replaceField(int n, int start, const QByteArray& field)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        lines[n - 1].replace(start, field.size(), field);
        return joined(lines);
    };
}

inline Edit appendLine(const QByteArray& line)
{
    return [=](const QByteArray& text) { return text + line + '\n'; };
}

inline Edit wholeFile(const QByteArray& replacement)
{
    return [=](const QByteArray&) { return replacement; };
}

// The file with a carriage return alone at the end of each line.
inline Edit carriageReturnLineEnds()
{
    return [](const QByteArray& text) { return QByteArray(text).replace("\r\n", "\n").replace('\n', '\r'); };
}

}  // namespace testsupport
