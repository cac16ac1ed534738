// The set-ups a modeller makes of the small coupled model (GsflowCoupledModel.h) beyond the
// menu's module table: HRU numbers, terrain, soils and covers, stations, climate files, a lake,
// stress periods and the PRMS period. Each, run through the menu in both releases, ends normally
// with a closed budget and with the program's readers reading what the engine wrote, or its build
// names why before any engine starts.
#include "gui/runs/GsflowRunFixture.h"

#include "core/model/ZModflowResultReaders.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/results/ZModflowHeadResult.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace gsflowruns;

namespace {

using gsflowcoupled::kCells;

void storeHruValues(ZModflowData& model, int table, const GsflowData::ValueList& values)
{
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(model), values, modelDataTypeName(table)));
}

// Every HRU of the grid takes station P1, and every HRU but a lake's sends its runoff to
// segment 1.
void stationsAndCascadesOfTheHrus(ZModflowData& model)
{
    const QList<int> ids = GsflowData::getHRUIds(hruOf(model));
    const QMap<int, int> types = GsflowData::getHRUTypes(hruOf(model));
    GsflowData::ValueList stations;
    GsflowData::TableRows links;
    for (int id : ids) {
        stations << qMakePair(QString::number(id), QVariant(QStringLiteral("P1")));
        if (types.value(id) != 2)
            links << qMakePair(QString::number(links.size() + 1), QList<QVariant>{id, 1.0, 0, 1});
    }
    storeHruValues(model, XEnum::MDT_GSFLOW_hru_psta, stations);
    storeHruValues(model, XEnum::MDT_GSFLOW_hru_tsta, stations);
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(model), links, modelDataTypeName(XEnum::MDT_GSFLOW_CascadeFlowLink)));
}

void storeHruGrid(ZModflowData& model, const QList<double>& ids)
{
    gsflowcoupled::storeArray(model, XEnum::MDT_GSFLOW_HRUIDXGRID, -1, ids);
    stationsAndCascadesOfTheHrus(model);
}

// A station of its own weather: precipitation, temperatures in degrees Fahrenheit as P1's.
void addStation(ZModflowData& model, const QString& id, double warmer, double elevation)
{
    QList<double> precipitation = gsflowengine::precipitation();
    std::rotate(precipitation.begin(), precipitation.begin() + 3, precipitation.end());
    gsflowengine::addSeries(model, ZObservation::Precip, precipitation, id);
    gsflowengine::addSeries(model, ZObservation::Tmax, QVector<double>(gsflowengine::kDays, 60.0 + warmer).toList(), id);
    gsflowengine::addSeries(model, ZObservation::Tmin, QVector<double>(gsflowengine::kDays, 35.0 + warmer).toList(), id);
    ZObservation::ofModel(&model)->points[id].elevation = elevation;
}

// Cell 1 (row 1, column 1) a lake of LAK, inactive in MODFLOW and in the unsaturated zone, that
// seeps into its neighbours; its HRU a lake HRU of lake 1 by the HRU type table, or marked only
// in the HRU type grid.
void addLake(ZModflowData& model, bool inTypeTable)
{
    gsflowcoupled::storeArray(model, XEnum::MDT_IBOUND, 0, {0, 1, 1, 1, 1, 1});
    auto* uzf = model.packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF);
    ASSERT_NE(uzf, nullptr);
    uzf->IUZFBND[0] = 0;
    ASSERT_TRUE(uzf->SaveData(0, -1, -1));
    auto* lak = new ZModflowLAKPackage(model.packageParts(), nullptr);  // owned by the model
    lak->Active = true;
    ZModflowLAKLake lake;
    lake.m_InitialStage = 8.5;
    lak->m_Lakes.insert(0, lake);
    lak->m_LKARR = {1, 0, 0, 0, 0, 0};
    lak->m_BDLKNC = QVector<double>(kCells, 0.1).toList();
    lak->m_PN = QVector<double>(kCells, 0.0).toList();
    ASSERT_TRUE(lak->SaveData(0, 0, -1));
    if (inTypeTable) {
        storeHruValues(model, XEnum::MDT_GSFLOW_HRUTYPETABLE, {{"1", 2}});
        storeHruValues(model, XEnum::MDT_GSFLOW_HRULAKETABLE, {{"1", 1}});
        storeHruValues(model, XEnum::MDT_GSFLOW_lake_evap_adj, {{"1", 0.9}});
    } else {
        gsflowcoupled::storeArray(model, XEnum::MDT_GSFLOW_HRUTYPEGRID, -1, {2, 1, 1, 1, 1, 1});
    }
    stationsAndCascadesOfTheHrus(model);
}

// A steady first period of one day before the model's ten daily steps.
void addSpinUp(ZModflowData& model)
{
    ZModflowDiscretization& dis = *model.grid().discretization;
    StressPeriod steady;
    steady.isSteady = true;
    steady.Length = 1;
    steady.nTimeSteps = 1;
    dis.periods.prepend(steady);
    dis.NPER = dis.periods.size();
    ModelTime::updatePeriodTimes(dis.periods, model.m_startDateTime, model.timeUnit);
    dis.writeXML();
}

GsflowSettings& settingsOf(ZModflowData& model)
{
    return *model.GetGsflowData()->GetSettings();
}

// The PRMS period the person sets: its first day and its length, from the model's start.
void setPeriod(ZModflowData& model, int firstDay, int days)
{
    GsflowSettings& s = settingsOf(model);
    s.periodSet = true;
    s.start_time = model.m_startDateTime.addDays(firstDay);
    s.end_time = s.start_time.addDays(days);
}

// The values of a head file's last record, read here as the engine wrote them: records of a
// 44-byte header and NCOL x NROW floats, each part framed by its length where the engine writes
// sequential unformatted files.
QVector<float> lastHeadRecord(const QByteArray& bytes, int cells)
{
    const auto int32At = [&bytes](qint64 at) { return qFromLittleEndian<qint32>(bytes.constData() + at); };
    const bool framed = bytes.size() >= 4 && int32At(0) == 44;
    const qint64 marker = framed ? 4 : 0, record = 44 + 4 * qint64(cells) + 4 * marker;
    QVector<float> values;
    for (qint64 at = 0; at + record <= bytes.size(); at += record) {
        values.clear();
        for (int cell = 0; cell < cells; ++cell)
            values << qFromLittleEndian<float>(bytes.constData() + at + 44 + 3 * marker + 4 * cell);
    }
    return values;
}

struct ModellerSetUp
{
    const char* name;
    std::function<void(ZModflowData&)> shape;
    QStringList refusal;  // parts of the build's refusal; none: the set-up runs
    int days;             // the days the run takes
    QString consoleSays;  // a line the run's console shows
    bool lakeQuestion;    // the run asks about a lake with nothing below
};

ModellerSetUp runs(const char* name, std::function<void(ZModflowData&)> shape, int days = gsflowengine::kDays,
                   const QString& consoleSays = QString(), bool lakeQuestion = false)
{
    return {name, std::move(shape), {}, days, consoleSays, lakeQuestion};
}

ModellerSetUp refused(const char* name, std::function<void(ZModflowData&)> shape, const QStringList& refusal)
{
    return {name, std::move(shape), refusal, 0, QString(), false};
}

const ModellerSetUp kSetUps[] = {
    runs("hru_ids_with_gaps", [](ZModflowData& m) { storeHruGrid(m, {2, 4, 6, 8, 10, 12}); }),
    runs("several_cells_per_hru", [](ZModflowData& m) { storeHruGrid(m, {1, 1, 2, 3, 3, 2}); }),
    runs("cells_outside_every_hru", [](ZModflowData& m) { storeHruGrid(m, {1, 2, 0, 3, 4, 0}); }),
    runs("uneven_terrain",
         [](ZModflowData& m) {
             gsflowcoupled::storeArray(m, XEnum::MDT_GSFLOW_SurfaceElevation, -1, {12.0, 9.0, 10.7, 11.5, 10.1, 9.4});
         }),
    runs("soils_and_covers",
         [](ZModflowData& m) {
             storeHruValues(m, XEnum::MDT_GSFLOW_soil_type, {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 1}, {"5", 2}, {"6", 3}});
             storeHruValues(m, XEnum::MDT_GSFLOW_cov_type, {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 1}, {"6", 2}});
             storeHruValues(m, XEnum::MDT_GSFLOW_covden_sum,
                            {{"1", 0.1}, {"2", 0.4}, {"3", 0.6}, {"4", 0.8}, {"5", 0.3}, {"6", 0.5}});
         }),
    runs("three_stations",
         [](ZModflowData& m) {
             addStation(m, "P2", 2.0, 3.0);
             addStation(m, "P3", -1.0, 4.0);
             const GsflowData::ValueList stations{{"1", "P1"}, {"2", "P2"}, {"3", "P3"},
                                                  {"4", "P1"}, {"5", "P2"}, {"6", "P3"}};
             storeHruValues(m, XEnum::MDT_GSFLOW_hru_psta, stations);
             storeHruValues(m, XEnum::MDT_GSFLOW_hru_tsta, stations);
             settingsOf(m).basin_tsta = "P2";
         }),
    runs("climate_hru_day_files",
         [](ZModflowData& m) {
             settingsOf(m).TempModule = 5;
             settingsOf(m).PrecipModule = 5;
         }),
    runs("precip_laps",
         [](ZModflowData& m) {
             addStation(m, "P2", 0.0, 50.0);
             settingsOf(m).PrecipModule = 1;
             GsflowData::ValueList lapse;
             for (int hru = 1; hru <= kCells; ++hru)
                 lapse << qMakePair(QString::number(hru), QVariant(QStringLiteral("P2")));
             storeHruValues(m, XEnum::MDT_GSFLOW_hru_plaps, lapse);
             QList<QVariant> p1{"P1"}, p2{"P2"};
             for (int month = 1; month <= 12; ++month) {
                 p1 << 2.0;
                 p2 << 3.0;
             }
             ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(m), {{"P1", p1}, {"P2", p2}}, "MDT_GSFLOW_pmn_mo"));
         }),
    refused("precip_laps_without_a_lapse",
            [](ZModflowData& m) {
                addStation(m, "P2", 0.0, 50.0);
                settingsOf(m).PrecipModule = 1;
            },
            {"the run would compute exactly what precip_1sta computes"}),
    runs("a_lake_beside_the_stream", [](ZModflowData& m) { addLake(m, true); }, gsflowengine::kDays, QString(), true),
    refused("a_lake_only_in_the_type_grid", [](ZModflowData& m) { addLake(m, false); },
            {"The LAK package holds 1 lake (NLAKES), but the lake HRUs name 0 lakes (nlake)",
             "The HRU type grid marks lake cells"}),
    runs("a_steady_spin_up", [](ZModflowData& m) { addSpinUp(m); }),
    // The period a new set-up of a model with a spin-up took before it followed the transient
    // periods: the whole discretization, the steady day with it.
    runs("a_new_set_ups_period_of_a_model_with_a_spin_up",
         [](ZModflowData& m) {
             addSpinUp(m);
             settingsOf(m).periodSet = false;
             settingsOf(m).end_time = m.grid().discretization->GetEndDateTime();
         },
         gsflowengine::kDays,
         "follows the model's stress periods, whose times changed: it is now 2000-01-01 to 2000-01-10 (10 days), "
         "where it was 2000-01-01 to 2000-01-11 (11 days)."),
    runs("the_models_start_changed_after_the_set_up",
         [](ZModflowData& m) {
             settingsOf(m).periodSet = false;
             m.m_startDateTime = m.m_startDateTime.addYears(27);
             ModelTime::updatePeriodTimes(m.grid().discretization->periods, m.m_startDateTime, m.timeUnit);
         },
         gsflowengine::kDays,
         "The PRMS period (start_time, end_time) follows the model's stress periods, whose times changed: it is now "
         "2027-01-01 to 2027-01-10 (10 days), where it was 2000-01-01 to 2000-01-10 (10 days)."),
    runs("the_prms_period_ends_before_modflows", [](ZModflowData& m) { setPeriod(m, 0, 6); }, 6),
    runs("the_prms_period_starts_after_modflows", [](ZModflowData& m) { setPeriod(m, 2, 8); }, 8),
    refused("the_prms_period_ends_after_modflows", [](ZModflowData& m) { setPeriod(m, 0, 19); },
            {"MODFLOW would run 9 days past its last stress period"}),
    refused("the_prms_period_starts_before_modflows", [](ZModflowData& m) { setPeriod(m, -3, 10); },
            {"before MODFLOW's time zero"}),
    refused("climate_data_shorter_than_the_run",
            [](ZModflowData& m) {
                gsflowengine::addSeries(m, ZObservation::Tmax, QVector<double>(5, 60.0).toList(), "P9");
                gsflowengine::addSeries(m, ZObservation::Tmin, QVector<double>(5, 35.0).toList(), "P9");
                settingsOf(m).basin_tsta = "P9";
            },
            {"holds Maximum Air Temperature data for 5 days from 2000-01-01, but the run reads them to 2000-01-10 "
             "(10 days)",
             "holds Minimum Air Temperature data for 5 days"}),
    refused("fahrenheit_data_under_celsius", [](ZModflowData& m) { settingsOf(m).temp_units = 1; },
            {"these are likely degrees Fahrenheit"}),
};

void PrintTo(const ModellerSetUp& setUp, std::ostream* out)
{
    *out << setUp.name;
}

using SetUpCase = std::tuple<Release, ModellerSetUp>;

class GsflowModellerSetUpRun : public GsflowRunTest, public ::testing::WithParamInterface<SetUpCase>
{
protected:
    void SetUp() override
    {
        GsflowRunTest::SetUp();
        if (std::get<0>(GetParam()) == Release::First) {
            GV_SKIP_WITHOUT_ENGINE("gsflow");
            appData.engines.gsflow = enginePath("gsflow");
        } else {
            GV_SKIP_WITHOUT_SECOND_RELEASE("gsflow");
            appData.engines.gsflow = secondReleasePath("gsflow");
        }
    }
    const ModellerSetUp& setUp() const { return std::get<1>(GetParam()); }

    // The heads of the last step the file holds, as the program's reader gives them, against the
    // file's own last record.
    void expectTheHeadReaderReadsTheFile()
    {
        const QString path = folder() + model()->results().headFileName;
        const QVector<float> file = lastHeadRecord(readWholeFile(path), kCells);
        ZModflowHeadResult* heads = model()->results().GetHeadResult();
        int first = 0, last = 0, step = 0;
        heads->ScanFile();
        ASSERT_TRUE(heads->recordSpan(first, last, step)) << path.toStdString() << " " << file.size() << " values; "
                                                          << heads->messages().join('|').toStdString() << " "
                                                          << heads->filePath().toStdString();
        const StressPeriod& period = model()->grid().discretization->periods.at(last - 1);
        ASSERT_GE(period.timeSteps.size(), step);
        const std::unique_ptr<float[]> layer =
            model()->results().resultReaders()->headLayerAt(period.timeSteps.at(step - 1).endDt, 0);
        ASSERT_TRUE(layer);
        ASSERT_EQ(file.size(), kCells);
        for (int cell = 0; cell < kCells; ++cell) {
            const double expected = file.at(cell), read = layer[size_t(cell)];
            EXPECT_LE(std::fabs(read - expected), 5e-9 * std::max(1.0, std::fabs(expected))) << "cell " << cell;
        }
    }

    // The stream gage's outflow as the program reads it against the file's "Flow" column: a row
    // for each day, and one for a steady first period.
    void expectTheGageReaderReadsTheFile(int days)
    {
        if (model()->grid().discretization->periods.first().isSteady)
            ++days;
        const QString path = folder() + model()->results().reachprobeFileName;
        QList<GageOutputFile::Gage> gages;
        ASSERT_TRUE(GageOutputFile::readStreamGages(path, gages, GageOutputFile::StreamValue::Outflow));
        ASSERT_EQ(gages.size(), 1);
        QVector<double> flows;
        int column = -1;
        for (const QString& line : QString::fromLatin1(readWholeFile(path)).split('\n')) {
            const QStringList words = line.simplified().remove('"').split(' ', Qt::SkipEmptyParts);
            if (words.value(0) == "DATA:")
                column = int(words.indexOf("Flow")) - 1;
            else if (column >= 0 && !words.isEmpty())
                flows << words.value(column).toDouble();
        }
        ASSERT_EQ(flows.size(), days);
        ASSERT_EQ(gages.first().rows.size(), days);
        for (int day = 0; day < days; ++day)
            EXPECT_LE(std::fabs(gages.first().rows.at(day).second - flows.at(day)), 5e-7 * std::fabs(flows.at(day)))
                << "day " << day + 1;
    }
};

TEST_P(GsflowModellerSetUpRun, RunsOrIsNamedBeforeTheRun)
{
    gsflowcoupled::build(*model());
    // GSFLOW's budget summary every day: a run of fewer days than rpt_days writes none.
    settingsOf(*model()).rpt_days = 1;
    setUp().shape(*model());
    for (ZModflowPackage* package : model()->packageSet().packages)
        package->setRebuildWanted(true);
    if (!setUp().refusal.isEmpty()) {
        expectTheMenusRunRefused(setUp().refusal);
        return;
    }
    if (setUp().lakeQuestion)
        interaction.answers << UserInteraction::Yes;
    const QString output = menuRunOutput();
    ASSERT_TRUE(output.contains("Normal termination of simulation")) << output.right(3000).toStdString();
    gsflowengine::expectNoRefusal(output);
    EXPECT_TRUE(output.contains("The run ended normally.")) << output.right(2000).toStdString();
    if (!setUp().consoleSays.isEmpty()) {
        EXPECT_TRUE(output.contains(setUp().consoleSays)) << output.left(2000).toStdString();
    }
    const QVector<double> discrepancies = lastDiscrepancies(gsflowengine::engineText(folder() + "gsflow.out"));
    ASSERT_EQ(discrepancies.size(), 2);
    EXPECT_LT(std::fabs(discrepancies[0]), 0.5) << "the run's budget closes";
    const QStringList days = gsflowengine::engineText(folder() + "gsflow.out.csv").trimmed().split('\n');
    EXPECT_EQ(days.size(), setUp().days + 1) << "a header and a line a day";
    expectTheHeadReaderReadsTheFile();
    expectTheGageReaderReadsTheFile(setUp().days);
}

INSTANTIATE_TEST_SUITE_P(SetUps, GsflowModellerSetUpRun,
                         ::testing::Combine(::testing::Values(Release::First, Release::Second),
                                            ::testing::ValuesIn(kSetUps)),
                         [](const ::testing::TestParamInfo<SetUpCase>& info) {
                             return std::string(std::get<1>(info.param).name) + "_"
                                    + (std::get<0>(info.param) == Release::First ? "first" : "second");
                         });

}  // namespace
