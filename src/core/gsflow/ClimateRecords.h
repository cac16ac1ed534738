#pragma once

#include <QString>
#include <QStringList>

// Converts one weather station's daily climate records into observation tables for the 48 points
// of a climate model ("PointName,ElapsedTime,Value,Weight,DateTime", CR LF lines).

struct ClimateConversionReport
{
    bool written = false;   // the output file could be opened
    int records = 0;        // data lines written (header not counted)
    QStringList problems;   // records or points left out, and why
};

constexpr int kClimatePointCount = 48;

// Daily ET0 (date in field 1, value in field 2) times one multiplier per point (field 5).
ClimateConversionReport processEt0Records(const QString& dailyEt0File, const QString& multiplierFile,
                                          const QString& outputFile);

// Daily station temperatures (field 4) scaled per month by the point's monthly value (field 5 of
// the point's file, named by pointFilePattern with %1 = point number) over the station's monthly
// value (field 5). Months whose station value is 0 are left out and reported.
ClimateConversionReport processTemperatureRecords(const QString& stationDailyFile,
                                                  const QString& stationMonthlyFile,
                                                  const QString& pointFilePattern,
                                                  const QString& outputFile);
