#pragma once

#include <QDateTime>
#include <QString>

// Text clean-up, the object key generator and a time difference.

// The simplified text without punctuation and symbol characters (see the list in the source).
QString removeSpecialCharacters(const QString& text);
QString trimTrailingSpaces(const QString& text);
// Text content of the first element named tagName; empty when the XML is not well formed.
QString xmlElementText(const QString& tagName, const QString& xml);
// A new object key: 22 characters of A-Z, a-z, 0-9, '-' and '_' (a random UUID in base64url).
QString createGuidKey();
double secondsBetween(const QDateTime& from, const QDateTime& to);
