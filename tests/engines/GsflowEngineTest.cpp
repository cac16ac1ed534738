// The GSFLOW files a build writes, run by the engine: it must read every one of them and report
// what the small model implies.
#include "core/gsflow/GsflowTestModel.h"
#include "support/EngineRun.h"

#include "observations/ObservationPoint.h"
#include "observations/ZObservation.h"

#include <QRegularExpression>

#include <numeric>

namespace {

constexpr int kDays = 10;

// Three HRUs of one hectare each, one station for precipitation and both temperatures, the
// modules that need no other kind of station.
class GsflowEngine : public GsflowTestModel
{
protected:
    void SetUp() override
    {
        GV_SKIP_WITHOUT_ENGINE("gsflow");
        makeModel(3, 1);
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        settings().end_time = model->m_startDateTime.addDays(kDays);
        settings().PotetModule = 2;   // potet_jh
        settings().SolradModule = 0;  // ddsolrad
        settings().cascade_flag = false;
        settings().basin_tsta = "P1";
        storeHruGrid({1, 2, 3});
        storeSurface({100, 110, 120});
        addSeries(ZObservation::Precip, precipitation());
        addSeries(ZObservation::Tmax, QVector<double>(kDays, 60.0).toList());
        addSeries(ZObservation::Tmin, QVector<double>(kDays, 35.0).toList());
        for (int table : {XEnum::MDT_GSFLOW_hru_psta, XEnum::MDT_GSFLOW_hru_tsta})
            ASSERT_TRUE(GsflowData::saveHRUValuesToDB(model.get(), {{"1", "P1"}, {"2", "P1"}, {"3", "P1"}},
                                                      modelDataTypeName(table)));
    }
    static QList<double> precipitation() { return {0.5, 0, 0, 1.25, 0, 0, 0, 0.25, 0, 0}; }
    void addSeries(int kind, const QList<double>& values)
    {
        if (!model->observationSet)
            model->observationSet = new ZObservation(model.get());
        ObservationPoint& point = ZObservation::ofModel(model.get())->points["P1"];
        point.id = "P1";
        point.name = "Gauge";
        QList<TimeValue>& series = *ZObservation::observedSeries(point, kind);
        for (double value : values) {
            TimeValue entry;
            entry.observedValue = value;
            series << entry;
        }
        // The build reloads every series from the store.
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), ZObservation::typeKey(kind), series, "P1", QString()));
    }
    // The coupled mode needs a MODFLOW model with stream and unsaturated-zone packages; the
    // PRMS mode reads every file of ours and none of MODFLOW's.
    QString prmsControlFile()
    {
        QStringList lines = fileLines(modelFolder() + "gsflow.control");
        const int mode = lines.indexOf("model_mode");
        EXPECT_GE(mode, 0);
        if (mode >= 0 && mode + 3 < lines.size())
            lines[mode + 3] = "PRMS";
        QFile file(modelFolder() + "gsflow_prms.control");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join("\r\n").toLatin1());
        return "gsflow_prms.control";
    }
};

// The figures of the basin summary's "Total for run" line: precipitation, ET, storage and the
// surface and MODFLOW runoff, in inches over the basin.
struct RunTotals {
    double initialStorage = qQNaN();
    QVector<double> totals;
};

// The engine's own text output: lines end in LF.
QString engineText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

RunTotals basinRunTotals(const QString& budget)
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

TEST_F(GsflowEngine, ReadsEveryFileOfABuildAndEchoesTheModel)
{
    ASSERT_TRUE(gsflow().BuildInputFiles()) << fileLines(modelFolder() + "gsflow_build_log.txt").join('\n').toStdString();
    const auto runs = testsupport::runEngine("gsflow", {{modelFolder(), prmsControlFile()}}, 120000);
    ASSERT_EQ(runs.size(), 1);
    const testsupport::EngineRun& run = runs.first();
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("Normal completion of GSFLOW")) << run.output.toStdString();
    for (const char* refusal : {"ERROR:", "ERROR,", "declared array size", "incorrect parameter size"})
        EXPECT_FALSE(run.output.contains(refusal)) << refusal << "\n" << run.output.toStdString();
    // The period ends on the last of the ten days the data file holds.
    EXPECT_TRUE(run.output.contains("Simulation time period: 2000/01/01 - 2000/01/10")) << run.output.toStdString();

    const QString budget = engineText(modelFolder() + "gsflow.prms.out");
    // Three HRUs of 100 m x 100 m: 3 x 2.47105 acres.
    EXPECT_TRUE(budget.contains(QRegularExpression(R"(Model domain area:\s+7\.41\s)"))) << budget.toStdString();
    const RunTotals totals = basinRunTotals(budget);
    ASSERT_EQ(totals.totals.size(), 5) << budget.toStdString();
    const QList<double> daily = precipitation();
    const double precipitationTotal = std::accumulate(daily.cbegin(), daily.cend(), 0.0);
    EXPECT_NEAR(totals.totals[0], precipitationTotal, 0.001);
    const double et = totals.totals[1], storage = totals.totals[2], runoff = totals.totals[3] + totals.totals[4];
    EXPECT_GT(et, 0.0);
    EXPECT_NEAR(totals.initialStorage + precipitationTotal - et - runoff, storage, 0.002) << "the basin balance closes";
}

}  // namespace
