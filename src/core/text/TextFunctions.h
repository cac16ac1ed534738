#pragma once

#include <QDateTime>
#include <QString>

// Text clean-up and a time difference (the object key generator is in GuidKey.h).

// The simplified text without punctuation and symbol characters (see the list in the source).
QString removeSpecialCharacters(const QString& text);
QString trimTrailingSpaces(const QString& text);
// Text content of the first element named tagName; empty when the XML is not well formed.
QString xmlElementText(const QString& tagName, const QString& xml);
double secondsBetween(const QDateTime& from, const QDateTime& to);
// Whether the character ends a line or is another control character: a stored text holding one,
// written into a file line by line, would end its line there or start another.
bool breaksLine(QChar c);
// The text with every such character, and every one of `alsoReplaced`, as "_": it stays on its
// line (and, with the characters a reader gives a meaning there, one word or field of it).
QString keptToLine(QString text, const QString& alsoReplaced = QString());
