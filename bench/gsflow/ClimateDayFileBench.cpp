// Build step "gsflow.precip.day" of 5,000 HRUs over 3,653 days (ten years from 1 January 2000),
// the HRUs sharing 50 precipitation stations, paired in the same iterations with a bare loop that
// reads the stored rows the program reads (the HRU grid, the station of each HRU) with sqlite3
// and zlib, decodes them by hand and prints every day's series (held in memory on both sides)
// with std::to_chars ("%g"'s digits). Both files must be the same bytes but for the first line
// (the program's names itself).
#include "core/app/XEnum.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "support/BareModelData.h"
#include "support/GsflowBenchModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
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
                && GsflowData::saveHRUValuesToDB(HruModel{model.get(), &model->grid()}, stationOfHru, modelDataTypeName(XEnum::MDT_GSFLOW_hru_psta));
        if (!ready)
            return;
        // The days of the run are the person's: the model's one period is steady, which GSFLOW
        // leaves out of its own period.
        GsflowSettings* settings = gsflow->GetSettings();
        settings->start_time = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        settings->end_time = QDateTime(QDate(2000, 1, 1).addDays(kDays), QTime(0, 0), Qt::UTC);
        settings->periodSet = true;
        model->setObservationSet(new ZObservation(model.get()));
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

    // The same day lines: the HRUs from the stored grid, each HRU's station from its stored
    // rows, the stations' series from memory.
    bool bareFile() const
    {
        BareModelData store(project.path);
        const QByteArray modelId = model->m_id.toUtf8();
        std::vector<double> grid;
        if (!store.readDoubles(modelId.constData(), "MDT_GSFLOW_HRUIDXGRID", -1, -1, -1, grid))
            return false;
        std::vector<int> ids;
        double last = 0.0;
        for (double v : grid) {
            if (v != 0.0 && v != last)
                ids.push_back(int(v));
            last = v;
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

        std::unordered_map<int, std::string> stationOfId;
        std::vector<unsigned char> bytes;
        for (int block = 0;; ++block) {
            const QByteArray name = "MDT_GSFLOW_HRU_PSTA_BIN_" + QByteArray::number(block);
            if (!store.readBytes(modelId.constData(), name.constData(), -1, -1, -1, bytes))
                break;
            if (!readStationBlock(bytes, stationOfId))
                return false;
        }
        std::unordered_map<std::string, const std::vector<double>*> seriesOfName;
        for (int s = 0; s < kStations; ++s)
            seriesOfName.emplace("S" + std::to_string(s), &seriesOfStation[size_t(s)]);
        std::vector<const std::vector<double>*> seriesOfHru;
        for (int id : ids) {
            const auto station = stationOfId.find(id);
            const auto series = station == stationOfId.end() ? seriesOfName.end() : seriesOfName.find(station->second);
            if (series == seriesOfName.end())
                return false;  // every HRU of the fixture has its station
            seriesOfHru.push_back(series->second);
        }

        FILE* out = std::fopen((folder + "bare.precip.day").toLocal8Bit().constData(), "wb");
        if (!out)
            return false;
        std::fprintf(out, "GSFLOW Precipitation Climate_HRU File\nprecip %d\n%s\n", int(ids.size()),
                     "#############################");
        std::vector<char> line(32 + 16 * seriesOfHru.size());
        QDate day(2000, 1, 1);
        for (int d = 0; d < kDays; ++d, day = day.addDays(1)) {
            char* at = line.data() + std::sprintf(line.data(), "%d %d %d 0 0 0 ", day.year(), day.month(), day.day());
            for (const std::vector<double>* series : seriesOfHru) {
                at = std::to_chars(at, at + 15, (*series)[size_t(d)], std::chars_format::general, 6).ptr;
                *at++ = ' ';
            }
            *at++ = '\n';
            std::fwrite(line.data(), 1, size_t(at - line.data()), out);
        }
        return std::fclose(out) == 0;
    }

    // A stored block of (HRU id text, station name) pairs: a count, then each pair as a string
    // and a string variant (UTF-16 big-endian, length in bytes).
    static bool readStationBlock(const std::vector<unsigned char>& bytes, std::unordered_map<int, std::string>& stationOfId)
    {
        const unsigned char* p = bytes.data();
        const unsigned char* end = p + bytes.size();
        auto text = [&](std::string& out) {
            if (end - p < 4)
                return false;
            const quint32 length = quint32(bare_bytes::takeBigEndian(p, 4));
            if (length == 0xFFFFFFFFu || quint32(end - p) < length)
                return length == 0xFFFFFFFFu;
            out.clear();
            for (quint32 k = 0; k + 1 < length; k += 2)
                out.push_back(char(p[k + 1]));  // the fixture's texts are ASCII
            p += length;
            return true;
        };
        if (end - p < 4)
            return false;
        const quint32 count = quint32(bare_bytes::takeBigEndian(p, 4));
        std::string key, station;
        for (quint32 k = 0; k < count; ++k) {
            if (!text(key) || end - p < 5 || bare_bytes::takeBigEndian(p, 4) != 10 /* a string */)
                return false;
            ++p;  // the variant's null flag
            if (!text(station))
                return false;
            int id = 0;
            std::from_chars(key.data(), key.data() + key.size(), id);
            stationOfId.emplace(id, station);  // the first entry of an id counts
        }
        return p == end;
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
