#pragma once

#include <QByteArray>
#include <QString>

// The documents the program writes nest a few elements deep. One nested far deeper came from
// elsewhere, and a reader that follows it level by level (a document tree, a recursive reader)
// runs out of stack on it: such a document is refused before it is read.
class XmlNesting
{
public:
    static constexpr int deepest = 256;

    // True when no element of `document` lies more than `limit` levels down. Text that is not
    // well formed counts as within: its own reader reports that.
    static bool within(const QByteArray& document, int limit = deepest);
    static bool within(const QString& document, int limit = deepest);
    // Why such a document is not read: "it nests elements more than 256 deep".
    static QString refusal(int limit = deepest);
};
