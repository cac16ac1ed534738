/*
 * Turns a station's daily series into one observation line per point and day. forEachRecord()
 * parses the input files, the two process functions combine the station's series with a point's
 * multiplier or monthly value, and ObservationTable writes the lines and counts them in the
 * report. The temperature series are matched by position, not by date, so they must start on the
 * same day and run without gaps.
 */
#include "core/gsflow/ClimateRecords.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <functional>

namespace {

const char* const kHeader = "PointName,ElapsedTime,Value,Weight,DateTime";

// Calls take(fields) for every line after the header that has more than minFields fields.
bool forEachRecord(const QString& path, int minFields,
                   const std::function<void(const QStringList& fields)>& take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Each separator splits on its own and empty fields are kept, so "a,,b" has three fields, and
    // a comma followed by a blank also yields an empty one.
    static const QRegularExpression separators("[,\\s\\t]");
    QTextStream in(&file);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(separators);
        if (fields.size() > minFields)
            take(fields);
    }
    return true;
}

// The caller's minFields must be at least oneBasedField - 1, or the index runs past the list:
// field 5 needs lines of more than 4 fields.
double number(const QStringList& fields, int oneBasedField)
{
    return fields[oneBasedField - 1].toDouble();  // 0 when not a number
}

QList<double> readColumn(const QString& path, int minFields, int oneBasedField)
{
    QList<double> values;
    forEachRecord(path, minFields, [&](const QStringList& f) { values.append(number(f, oneBasedField)); });
    return values;
}

// Construction opens the file and writes the header. The report must outlive the table, which
// keeps a reference to it and updates it with each line.
class ObservationTable
{
public:
    ObservationTable(const QString& path, ClimateConversionReport& report) : m_file(path), m_report(report)
    {
        m_report.written = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_out.setDevice(&m_file);
        if (m_report.written)
            m_out << kHeader << "\r\n";
    }

    void add(int point, double value, const QString& dateTime)
    {
        if (!m_report.written)
            return;
        // ElapsedTime stays empty and the weight is 1: point 3 with 2.5 on 1/5/2001 gives
        // 3,,2.5,1,1/5/2001.
        m_out << QString("%1,,%2,1,%3").arg(point).arg(value).arg(dateTime) << "\r\n";
        ++m_report.records;
    }

private:
    QFile m_file;
    QTextStream m_out;
    ClimateConversionReport& m_report;
};

}  // namespace

ClimateConversionReport processEt0Records(const QString& dailyEt0File, const QString& multiplierFile,
                                          const QString& outputFile)
{
    QStringList dates;
    QList<double> values;
    forEachRecord(dailyEt0File, 3, [&](const QStringList& f) {
        dates.append(f[0]);
        values.append(number(f, 2));
    });
    const QList<double> multipliers = readColumn(multiplierFile, 4, 5);

    ClimateConversionReport report;
    ObservationTable table(outputFile, report);
    if (multipliers.size() < kClimatePointCount)
        report.problems << QString("Only %1 of %2 point multipliers found; the other points are left out.")
                               .arg(multipliers.size())
                               .arg(kClimatePointCount);
    // Multipliers are matched to points by line order, the first to point 1; surplus ones are
    // ignored.
    for (int p = 1; p <= std::min<int>(kClimatePointCount, multipliers.size()); ++p) {
        for (int d = 0; d < values.size(); ++d)
            table.add(p, values[d] * multipliers[p - 1], dates[d]);
    }
    return report;
}

ClimateConversionReport processTemperatureRecords(const QString& stationDailyFile,
                                                  const QString& stationMonthlyFile,
                                                  const QString& pointFilePattern,
                                                  const QString& outputFile)
{
    const QList<double> daily = readColumn(stationDailyFile, 3, 4);
    const QList<double> monthly = readColumn(stationMonthlyFile, 4, 5);

    ClimateConversionReport report;
    ObservationTable table(outputFile, report);
    for (int p = 1; p <= kClimatePointCount; ++p) {
        struct Month
        {
            QDate first;
            double value;
        };
        QList<Month> months;
        const bool opened = forEachRecord(pointFilePattern.arg(p), 4, [&](const QStringList& f) {
            months.append({QDate(f[0].toInt(), f[1].toInt(), 1), number(f, 5)});
        });
        if (!opened)
            continue;

        // Runs on through the daily series across the point's months and restarts for the next
        // point: after a January of 31 days, February begins at daily[31].
        int day = 0;
        for (int i = 0; i < months.size(); ++i) {
            const Month& month = months[i];
            if (i >= monthly.size()) {
                report.problems << QString("Point %1: the station's monthly series ends before month %2.").arg(p).arg(i + 1);
                break;
            }
            const int days = month.first.daysInMonth();
            if (day + days > daily.size()) {
                report.problems << QString("Point %1: the station's daily series ends before month %2.").arg(p).arg(i + 1);
                break;
            }
            if (!month.first.isValid() || monthly[i] == 0.0) {
                report.problems << QString("Point %1: month %2 skipped (%3).")
                                       .arg(p)
                                       .arg(i + 1)
                                       .arg(month.first.isValid() ? "the station's monthly value is 0"
                                                                  : "invalid year or month");
                // The skipped month's days are still passed over, so later months keep their own
                // daily values. An invalid date counts 0 days.
                day += days;
                continue;
            }
            for (int k = 1; k <= days; ++k, ++day) {
                // A point value of 12 over a station value of 10 turns a daily 15 into 18.
                table.add(p, month.value / monthly[i] * daily[day],
                          QString("%1/%2/%3").arg(month.first.month()).arg(k).arg(month.first.year()));
            }
        }
    }
    return report;
}
