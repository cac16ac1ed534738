/*
 * Turns the text listing of stream flows into CSV in one forward pass, holding the flows of one
 * time step in memory at a time. A heading line sets the period and step and zeroes the flows, the
 * table rows after it fill in the flows of the wanted reaches, and the next heading or the end of
 * the scan writes the block. The order of the location list is the column order of the header and
 * of the flows alike.
 */
#include "core/exchange/SfrFlowExtraction.h"

#include "core/values/ValueFunctions.h"
#include "core/exchange/ArrayExchangeReading.h"

#include <QTextStream>

QList<SfrFlowExtraction::Location> SfrFlowExtraction::readLocations(QTextStream& in)
{
    QList<Location> locations;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = ArrayExchange::splitFields(line);
        if (parts.size() < 3)
            continue;
        locations.append({parts.at(0), parts.at(1).toInt(), parts.at(2).toInt()});
    }
    return locations;
}

bool SfrFlowExtraction::extract(QTextStream& listing, const QList<Location>& locations, QTextStream& out) const
{
    QStringList names;
    for (const Location& location : locations)
        names << location.name;
    out << "StressPeriod,TimeStep,TimeStepLength,Date," << names.join(QLatin1Char(',')) << "\r\n";

    QList<double> flows;
    for (int i = 0; i < locations.size(); ++i)
        flows << 0.0;
    int period = 0, step = 0;
    bool stopped = false;
    for (int lineNumber = 0; !listing.atEnd(); ++lineNumber) {
        if (cancelled && cancelled(lineNumber)) {
            stopped = true;
            break;
        }
        const QString line = listing.readLine();
        const QStringList parts = ArrayExchange::splitFields(line);
        // Fields are taken by position, counted from 0: the period is field 3 and the step field
        // 5, hence at least six fields.
        if (line.contains(QLatin1String("stream listing"), Qt::CaseInsensitive) && parts.size() > 5) {
            // Only the next heading shows that a block is complete. Both numbers are 0 before the
            // first heading, so nothing is written there.
            if (period > 0 && step > 0)
                writeBlock(out, period, step, flows);
            period = parts.at(3).toInt();
            step = parts.at(5).toInt();
            for (double& flow : flows)
                flow = 0.0;
        } else if (parts.size() > 15 && isDigits(parts.at(0)) && !parts.at(0).isEmpty()) {
            const int segment = parts.at(3).toInt();
            const int reach = parts.at(4).toInt();
            for (int i = 0; i < locations.size(); ++i) {
                if (locations.at(i).segment == segment && locations.at(i).reach == reach) {
                    flows[i] = parts.at(7).toDouble();
                    break;
                }
            }
        }
    }
    if (period > 0 && step > 0)
        writeBlock(out, period, step, flows);
    return !stopped;
}

void SfrFlowExtraction::writeBlock(QTextStream& out, int period, int step, const QList<double>& flows) const
{
    const double length = stepLength ? stepLength(period, step) : -1.0;
    const QDateTime end = periodEnd ? periodEnd(period) : QDateTime();
    // Going back 10 ms dates a period that ends at midnight by its last day: 2001-02-01 00:00
    // gives 2001-01-31. Without periodEnd the date is invalid and the field stays empty.
    out << period << ',' << step << ',' << QString::number(length) << ','
        << end.addMSecs(-10).toString(QStringLiteral("yyyy-MM-dd"));
    for (double flow : flows)
        out << ',' << QString::number(flow, 'g', 12);
    out << "\r\n";
}
