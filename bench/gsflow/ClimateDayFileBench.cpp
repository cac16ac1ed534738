// Build step "gsflow.precip.day" of 5,000 HRUs over 3,653 days (ten years from 1 January 2000),
// the HRUs sharing 50 precipitation stations, paired in the same iterations with a bare loop that
// prints the same days and series with fprintf's "%g" from the same values held in memory. Both
// files must be the same bytes but for the first line (the program's names itself).
#include "app/XEnum.h"
#include "gsflow/GsflowData.h"
#include "gsflow/GsflowSettings.h"
#include "model/ModelDataStore.h"
#include "model/ZModflowDiscretization.h"
#include "observations/ObservationPoint.h"
#include "observations/ZObservation.h"
#include "support/GsflowBenchModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {

constexpr int kDayFileHrus = 5000;
constexpr int kStations = 50;
constexpr int kDays = 3653;

struct DayFileModel : GsflowBenchModel
{
    DayFileModel()
    {
        ready = makeGrid(100, kDayFileHrus / 100, 10000, 100.0 * (kDayFileHrus / 100), kDays);
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        QList<double> hrus;
        GsflowData::ValueList stationOfHru;
        for (int h = 1; h <= kDayFileHrus; ++h) {
            hrus << h;
            stationOfHru.append({QString::number(h), QStringLiteral("S%1").arg(h % kStations)});
        }
        ready = ready && ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_GSFLOW_HRUIDXGRID", -1, -1, -1, hrus);
        GsflowData* gsflow = model->GetGsflowData();
        ready = ready && gsflow
                && GsflowData::saveHRUValuesToDB(model.get(), stationOfHru, modelDataTypeName(XEnum::MDT_GSFLOW_hru_psta));
        if (!ready)
            return;
        gsflow->GetSettings()->end_time = QDateTime(QDate(2000, 1, 1).addDays(kDays), QTime(0, 0), Qt::UTC);
        model->observationSet = new ZObservation(model.get());
        seriesOfStation.resize(kStations);
        for (int s = 0; s < kStations; ++s) {
            ObservationPoint& point = ZObservation::ofModel(model.get())->points[QStringLiteral("S%1").arg(s)];
            point.id = point.name = QStringLiteral("S%1").arg(s);
            QList<TimeValue>& series = *ZObservation::observedSeries(point, ZObservation::Precip);
            for (int d = 0; d < kDays; ++d) {
                TimeValue value;
                value.observedValue = ((d * 7 + s * 13) % 97) * 0.0173 + (d % 11 == 0 ? 1234.5678 : 0.0);
                series << value;
                seriesOfStation[size_t(s)].push_back(value.observedValue);
            }
        }
    }

    // The same day lines from the values in memory, printed with fprintf.
    bool bareFile() const
    {
        FILE* out = std::fopen((folder + "bare.precip.day").toLocal8Bit().constData(), "wb");
        if (!out)
            return false;
        std::fprintf(out, "GSFLOW Precipitation Climate_HRU File\nprecip %d\n%s\n", kDayFileHrus,
                     "#############################");
        QDate day(2000, 1, 1);
        for (int d = 0; d < kDays; ++d, day = day.addDays(1)) {
            std::fprintf(out, "%d %d %d 0 0 0 ", day.year(), day.month(), day.day());
            for (int h = 1; h <= kDayFileHrus; ++h)
                std::fprintf(out, "%g ", seriesOfStation[size_t(h % kStations)][size_t(d)]);
            std::fputs("\n", out);
        }
        return std::fclose(out) == 0;
    }

    std::vector<std::vector<double>> seriesOfStation;
};

QByteArray withoutFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    return bytes.mid(bytes.indexOf('\n') + 1);
}

void BM_PrecipitationDayFileAgainstBareLoop(benchmark::State& state)
{
    static DayFileModel data;
    const bool written = pairedGsflowWrites(
        state, data,
        [&](GsflowData& gsflow) {
            return gsflow.WriteClimateHRUFile(nullptr, data.folder + "gsflow.precip.day", XEnum::MDT_GSFLOW_hru_psta,
                                              false);
        },
        [&] { return data.bareFile(); });
    if (written && withoutFirstLine(data.folder + "gsflow.precip.day") != withoutFirstLine(data.folder + "bare.precip.day"))
        state.SkipWithError("the two day files differ");
}
BENCHMARK(BM_PrecipitationDayFileAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
