#pragma once

#include "core/model/SmallGridProject.h"
#include "core/model/ModelTime.h"
#include "core/model/StressPeriod.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTextStream>

// The basic, output-control, gage, PCG and wetting classes made by the model for as long as it lives.
class BasicPackageClasses
{
public:
    BasicPackageClasses() { registerBasicPackageFactories(); }
    ~BasicPackageClasses()
    {
        using Kind = PackageKind;
        for (Kind kind : {Kind::Basic, Kind::OC, Kind::GAGE, Kind::PCG, Kind::Wetting})
            PackageKindTable::registerFactory(kind, {});
    }
    BasicPackageClasses(const BasicPackageClasses&) = delete;
    BasicPackageClasses& operator=(const BasicPackageClasses&) = delete;
};

inline QList<double> filled(int count, double value)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(value);
    return values;
}

// Periods of the given step counts, each one time unit long.
inline void setPeriods(ZModflowDiscretization& dis, const QList<int>& stepCounts)
{
    dis.periods.clear();
    for (int steps : stepCounts) {
        StressPeriod period;
        period.Length = 1.0;
        period.nTimeSteps = steps;
        dis.periods.append(period);
    }
    dis.NPER = stepCounts.size();
    ModelTime::updatePeriodTimes(dis.periods, QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), 4);
}

// The lines of a written file without their CR LF ends (false when the file is missing or a
// line lacks its CR).
inline bool readCrLfLines(const QString& path, QStringList& lines)
{
    const QByteArray bytes = testsupport::readWholeFile(path);
    if (bytes.isEmpty() || !bytes.endsWith("\r\n"))
        return false;
    lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            return false;
    return true;
}
