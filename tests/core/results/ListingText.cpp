/*
 * Reads numbers back out of a listing's text: whole printed arrays, or one term of a volumetric
 * budget. Both searches start at the first occurrence of their heading and walk the lines below
 * it, cut at whitespace. Array values also get a tolerance from their printed digits, while a
 * budget line yields its last number only.
 */
#include "ListingText.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace listingtext {

namespace {

Printed printed(const QString& token)
{
    Printed p;
    p.value = token.toDouble();
    const int mantissaEnd = token.indexOf(QRegularExpression("[EeDd]"));
    const QString mantissa = mantissaEnd < 0 ? token : token.left(mantissaEnd);
    const int point = mantissa.indexOf('.');
    const int decimals = point < 0 ? 0 : mantissa.size() - point - 1;
    const int exponent = mantissaEnd < 0 ? 0 : token.mid(mantissaEnd + 1).toInt();
    // For 12.34E-02, two decimals and exponent -2 give 0.5 * 10^-4. The factor 1.0001 widens this
    // slightly, so that a difference of exactly half a unit survives rounding.
    p.tolerance = 0.5 * std::pow(10.0, exponent - decimals) * 1.0001;
    return p;
}

double lastNumber(const QString& line)
{
    const QStringList tokens = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    return tokens.isEmpty() ? 0.0 : tokens.last().toDouble();
}

}  // namespace

QVector<Printed> printedArray(const QString& listing, const QString& heading, int ncol, int nrow)
{
    QVector<Printed> values;
    const int at = listing.indexOf(heading);
    if (at < 0)
        return values;
    const QStringList lines = listing.mid(at).split('\n');
    int line = 1;
    while (line < lines.size() && !lines.at(line).trimmed().startsWith("....."))
        ++line;
    const int wanted = ncol * nrow;
    for (++line; line < lines.size() && values.size() < wanted; ++line) {
        QStringList tokens = lines.at(line).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // A continuation line starts with a value, which has a point and must stay.
        if (!tokens.isEmpty() && !tokens.first().contains('.'))
            tokens.removeFirst();  // the row number
        for (const QString& token : tokens)
            values.append(printed(token));
    }
    if (values.size() != wanted)
        values.clear();
    return values;
}

bool budgetRate(const QString& listing, int step, int period, const QString& term, double& netRate)
{
    const QString heading = QString("VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME STEP%1, STRESS PERIOD%2")
                                .arg(step, 5)
                                .arg(period, 4);
    const int at = listing.indexOf(heading);
    if (at < 0)
        return false;
    const QStringList lines = listing.mid(at).split('\n');
    double in = 0.0, out = 0.0;
    int found = 0;
    bool inOut = false;
    const QString key = term.trimmed() + " =";
    for (const QString& line : lines) {
        if (line.contains("OUT:"))
            inOut = true;
        // The text runs on to the listing's end; without this stop, later budgets would be counted
        // too.
        if (line.contains("PERCENT DISCREPANCY"))
            break;
        if (line.trimmed().startsWith(key)) {
            (inOut ? out : in) = lastNumber(line);
            ++found;
        }
    }
    netRate = in - out;
    // Expects one line for the inflow and one for the outflow; netRate is overwritten even when
    // this is false.
    return found == 2;
}

}  // namespace listingtext
