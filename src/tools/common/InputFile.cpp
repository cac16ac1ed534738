/*
 * Turns a text file into lines, lines into tokens, and tokens into checked numbers. Records are
 * built on nextLine, which also counts the lines, so messages from the number readers name the
 * line read last. A caller should therefore convert the tokens of one record before it reads the
 * next.
 */
#include "tools/common/InputFile.h"

#include "tools/common/ToolError.h"
#include "tools/common/ToolText.h"

#include <QFileInfo>

#include <cmath>

InputFile::InputFile(const QString& name)
    : m_name(name), m_file(name)
{
    if (QFileInfo(name).isDir())
        throw ToolError(QStringLiteral("Cannot read ") + name + QStringLiteral(": it is a folder"));
    if (!m_file.open(QIODevice::ReadOnly))
        throw ToolError(QStringLiteral("Cannot open ") + name + QStringLiteral(": ") + m_file.errorString());
}

namespace {

// A line is read in pieces of at most this many bytes, so that a NUL byte is found before an
// endless line (a device such as /dev/zero) fills the memory.
constexpr qint64 kLinePiece = 1 << 16;

}  // namespace

// Reads until an empty read rather than asking atEnd(): a pipe or a device has no size and would
// read as empty.
bool InputFile::nextLine(QString& line)
{
    QByteArray bytes;
    // A long line takes several passes. Decoding waits until the pieces are joined, since a UTF-8
    // character may be split between two of them.
    while (!bytes.endsWith('\n')) {
        const QByteArray piece = m_file.readLine(kLinePiece);
        if (piece.isEmpty()) {
            if (m_file.error() != QFileDevice::NoError)
                throw ToolError(QStringLiteral("Cannot read ") + m_name + QStringLiteral(": ") + m_file.errorString());
            // A last line without a line end is still returned; only an empty read with nothing
            // gathered means the end of the file.
            break;
        }
        if (piece.contains('\0')) {
            // The line is not complete yet, so it is counted here for the message to name it.
            ++m_lineNumber;
            fail(QStringLiteral("a value holds a NUL byte"));
        }
        bytes += piece;
    }
    if (bytes.isEmpty())
        return false;
    ++m_lineNumber;
    line = QString::fromUtf8(bytes);
    return true;
}

bool InputFile::nextRecord(QStringList& tokens)
{
    QString line;
    while (nextLine(line)) {
        tokens = splitTokens(line);
        if (!tokens.isEmpty() && !tokens.first().startsWith(QLatin1Char('#')))
            return true;
    }
    return false;
}

void InputFile::forEachRecord(int minimumTokens, const std::function<void(const QStringList& tokens)>& handle)
{
    QStringList tokens;
    // The same list is refilled for each record, so handle must copy what it wants to keep.
    while (nextRecord(tokens)) {
        requireTokens(tokens, minimumTokens);
        handle(tokens);
    }
}

void InputFile::fail(const QString& problem) const
{
    throw ToolError(m_name + QStringLiteral(", line ") + QString::number(m_lineNumber) + QStringLiteral(": ") + problem);
}

void InputFile::requireTokens(const QStringList& tokens, int count) const
{
    if (tokens.size() < count)
        fail(QStringLiteral("expected at least %1 values, found %2").arg(count).arg(tokens.size()));
}

qint32 InputFile::integerAt(const QStringList& tokens, int index) const
{
    // Index 2 needs three tokens; checking here keeps the access below within the list.
    requireTokens(tokens, index + 1);
    const QString& token = tokens[index];
    bool ok = false;
    const qint32 value = token.toInt(&ok);
    if (ok)
        return value;
    // The wider parse only picks the message: 3000000000 fits 64 bits but not 32 and is out of
    // range, while 2.5 is not a whole number.
    bool wholeNumber = false;
    token.toLongLong(&wholeNumber);
    fail(quotedToken(token) + (wholeNumber ? QStringLiteral(" is out of range") : QStringLiteral(" is not a whole number")));
}

double InputFile::realAt(const QStringList& tokens, int index) const
{
    requireTokens(tokens, index + 1);
    const QString& token = tokens[index];
    bool ok = false;
    const double value = token.toDouble(&ok);
    if (!ok)
        fail(quotedToken(token) + QStringLiteral(" is not a number"));
    if (!std::isfinite(value))
        fail(quotedToken(token) + QStringLiteral(" is out of range"));
    return value;
}
