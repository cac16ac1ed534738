#pragma once

// A small GSFLOW model the engine runs in PRMS mode: ten days at one station that records
// precipitation and both temperatures, the modules that need no other kind of station, and the
// figures of the engine's basin summary to check its water budget against.
#include "core/gsflow/HruModelOf.h"
#include "core/app/XEnum.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/model/ZModflowData.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QVector>
#include <QtNumeric>

#include <gtest/gtest.h>

namespace gsflowengine {

constexpr int kDays = 10;

inline QList<double> precipitation()
{
    return {0.5, 0, 0, 1.25, 0, 0, 0, 0.25, 0, 0};
}

inline double precipitationTotal()
{
    double total = 0.0;
    for (double day : precipitation())
        total += day;
    return total;
}

inline void addSeries(ZModflowData& model, int kind, const QList<double>& values, const QString& pointId = "P1")
{
    if (!model.observationSet())
        model.setObservationSet(new ZObservation(&model));  // the model deletes it
    ObservationPoint& point = ZObservation::ofModel(&model)->points[pointId];
    point.id = pointId;
    point.name = "Gauge " + pointId;
    QList<TimeValue>& series = *ZObservation::observedSeries(point, kind);
    for (double value : values) {
        TimeValue entry;
        entry.observedValue = value;
        series << entry;
    }
    // The build reloads every series from the store.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(&model, ZObservation::typeKey(kind), series, pointId, QString()));
}

// The settings, the station and its series and the HRUs' stations of a model whose HRU and
// surface grids are stored.
inline void prepare(ZModflowData& model, const QStringList& hruKeys)
{
    model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    GsflowSettings& settings = *model.GetGsflowData()->GetSettings();
    settings.start_time = model.m_startDateTime;
    settings.end_time = model.m_startDateTime.addDays(kDays);
    settings.periodSet = true;  // ten days, whatever the model's stress periods
    settings.PotetModule = 2;   // potet_jh
    settings.SolradModule = 0;  // ddsolrad
    settings.ModelMode = 1;  // PRMS alone: no MODFLOW packages, and no cascades
    settings.cascade_flag = false;
    settings.basin_tsta = "P1";
    // The series below are in inches and degrees Fahrenheit, whatever the model's length unit.
    settings.precip_units = 0;
    settings.temp_units = 0;
    addSeries(model, ZObservation::Precip, precipitation());
    addSeries(model, ZObservation::Tmax, QVector<double>(kDays, 60.0).toList());
    addSeries(model, ZObservation::Tmin, QVector<double>(kDays, 35.0).toList());
    GsflowData::ValueList stations;
    for (const QString& key : hruKeys)
        stations << qMakePair(key, QVariant(QStringLiteral("P1")));
    for (int table : {XEnum::MDT_GSFLOW_hru_psta, XEnum::MDT_GSFLOW_hru_tsta})
        ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(model), stations, modelDataTypeName(table)));
}

// The coupled mode needs a MODFLOW model with stream and unsaturated-zone packages; the PRMS
// mode reads every file of ours and none of MODFLOW's. The control file's lines with the mode's
// value replaced.
inline QByteArray prmsControl(const QByteArray& control)
{
    QList<QByteArray> lines = control.split('\n');
    for (int line = 0; line + 3 < lines.size(); ++line)
        if (lines[line].trimmed() == "model_mode")
            lines[line + 3].replace("GSFLOW", "PRMS");
    return lines.join('\n');
}

// The engine's console shows none of its refusals of a file or a value.
inline void expectNoRefusal(const QString& output)
{
    for (const char* refusal : {"ERROR:", "ERROR,", "declared array size", "incorrect parameter size"})
        EXPECT_FALSE(output.contains(refusal)) << refusal << "\n" << output.toStdString();
}

// The engine's own text output: lines end in LF.
inline QString engineText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The figures of the basin summary's "Total for run" line: precipitation, ET, storage and the
// surface and MODFLOW runoff, in inches over the basin.
struct RunTotals
{
    double initialStorage = qQNaN();
    QVector<double> totals;
};

inline RunTotals basinRunTotals(const QString& budget)
{
    RunTotals totals;
    for (const QString& line : budget.split('\n')) {
        const QStringList fields = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (fields.size() == 2 && fields[0] == "initial")
            totals.initialStorage = fields[1].toDouble();
        if (line.contains("Total for run"))
            for (const QString& field : fields.mid(3))
                totals.totals << field.toDouble();
    }
    return totals;
}

// The run's precipitation is the series', some water evaporated, and the basin balance closes.
inline void expectClosedBudget(const QString& budget)
{
    const RunTotals totals = basinRunTotals(budget);
    ASSERT_EQ(totals.totals.size(), 5) << budget.toStdString();
    EXPECT_NEAR(totals.totals[0], precipitationTotal(), 0.001);
    const double et = totals.totals[1], storage = totals.totals[2], runoff = totals.totals[3] + totals.totals[4];
    EXPECT_GT(et, 0.0);
    EXPECT_NEAR(totals.initialStorage + precipitationTotal() - et - runoff, storage, 0.002) << "the basin balance closes";
}

}  // namespace gsflowengine
