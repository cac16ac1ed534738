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
