#pragma once

#include <QString>
#include <QStringList>

// Text helpers shared by the observation tools.

// Joins the command-line arguments with blanks and splits them again at commas and white space,
// so that "a,b c" and "a b,c" both give a, b, c.
QStringList splitArguments(const QStringList& arguments);

// Splits a line into tokens separated by commas or white space; empty tokens are dropped.
QStringList splitTokens(const QString& text);

// General format with the given number of significant digits, always with a full stop:
// 86400, 0.3, 1e-05, 2.5e+20.
QString formatNumber(double value, int significantDigits);

// A token as shown in a message: quoted, and shortened when it is long (binary garbage).
QString quotedToken(const QString& token);

// The first token of the second piece of text split at separator, as an integer; 0 when there is
// none or it is not a whole number ("stream segment =   2" at '=' gives 2).
int integerAfter(const QString& text, QChar separator);
