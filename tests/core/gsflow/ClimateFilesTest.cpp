// The PRMS data file with its station listing, and the climate_hru day files.
#include "GsflowTestModel.h"

#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"

#include <QTextStream>

namespace {

// Gives the tests a model with a run of three days, 2000-01-01 to 2000-01-03, and helpers that
// fill in observation series and stations before the files are written. The tests then read the
// files and the log back as text.
class ClimateFiles : public GsflowTestModel
{
protected:
    void SetUp() override
    {
        makeModel(3, 1);
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        settings().periodSet = true;
        settings().start_time = model->m_startDateTime;
        // The end is not part of the run: no day starts on or after it, so January 4 gets no line.
        settings().end_time = QDateTime(QDate(2000, 1, 4), QTime(0, 0), Qt::UTC);
    }
    // A point whose series of that kind holds the values, one per day.
    void addSeries(const QString& id, const QString& name, int kind, const QList<double>& values)
    {
        // The first series added to a model creates its observation set; later ones share it.
        if (!model->observationSet())
            model->setObservationSet(new ZObservation(model.get()));
        // Using the same id again reaches the same point, so one station can hold several kinds of
        // series. Values are appended, so a second call for the same kind makes the series longer
        // instead of replacing it.
        ObservationPoint& point = ZObservation::ofModel(model.get())->points[id];
        point.id = id;
        point.name = name;
        QList<TimeValue>& series = *ZObservation::observedSeries(point, kind);
        for (double value : values) {
            // No time is set: a value belongs to a day by its place in the series, the first one
            // to the first day of the run.
            TimeValue entry;
            entry.observedValue = value;
            series << entry;
        }
    }
    // The rows pair an HRU with the id of its observation point. An ASSERT needs a function
    // returning void, and when it fails it leaves this helper only, not the calling test.
    void storeStations(int table, const GsflowData::ValueList& stations)
    {
        ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), stations, modelDataTypeName(table)));
    }
    bool writeDataFile() { return gsflow().WriteObservationDataFile(&logStream, modelFolder()); }
    bool writeDayFile(const QString& name, int table, bool maximum = false)
    {
        return gsflow().WriteClimateHRUFile(&logStream, modelFolder() + name, table, maximum);
    }

    QString log;
    // Declared after log, so the stream is destroyed before the string it writes to.
    QTextStream logStream{&log};
};

TEST_F(ClimateFiles, DataFileHoldsEveryStationsDayValuesByPosition)
{
    addSeries("9", "North", ZObservation::Tmax, {20, 21, 22});
    addSeries("9", "North", ZObservation::Tmin, {5, 6, 7});
    addSeries("10", "South", ZObservation::Tmax, {30, 31, 32});
    addSeries("10", "South", ZObservation::Tmin, {15, 16});  // one day short
    addSeries("10", "South", ZObservation::Precip, {1234567, TimeValue::kMissing, 0.5});
    ASSERT_TRUE(writeDataFile()) << log.toStdString();

    const QStringList lines = engineFileLines(modelFolder() + "gsflow.observationdata");
    // One title, nine count lines, one separator, three days and the empty text after the last
    // line end make 15.
    ASSERT_EQ(lines.size(), 15) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].startsWith("PRMS Data File for GSFLOW; Built by "));
    // The counts are the numbers of stations that have such a series: both have temperatures, one
    // has precipitation. They tell how many columns each kind takes in the day lines.
    EXPECT_EQ(lines.mid(1, 9), (QStringList{"tmax 2", "tmin 2", "precip 1", "runoff 0", "solrad 0", "humidity 0",
                                            "snowdepth 0", "pan_evap 0", "wind_speed 0"}));
    EXPECT_EQ(lines[10], QString(29, '#'));
    // Station "10" comes before "9" (text order); the short series gives a missing value.
    EXPECT_EQ(lines[11], "2000 1 1 0 0 0 30 20 15 5 1.23457e+06 ");
    // After the six date fields come tmax of "10" and "9", tmin of "10" and "9", then
    // precipitation of "10". The missing value stored for the second day is written as -99999.
    EXPECT_EQ(lines[12], "2000 1 2 0 0 0 31 21 16 6 -99999 ");
    EXPECT_EQ(lines[13], "2000 1 3 0 0 0 32 22 -99999 7 0.5 ");
    EXPECT_EQ(lines[14], "");

    // The names follow the order of the columns in the data file, South (10) before North (9),
    // under one heading for temperature and one for precipitation.
    EXPECT_EQ(fileLines(modelFolder() + "gsflow.StationNames"),
              (QStringList{"Temperature Stations ", "  South", "  North", "Precip Stations ", "  South", ""}));
    EXPECT_EQ(log.count("...completed successfully."), 1) << log.toStdString();
}

TEST_F(ClimateFiles, DataFileDaysRunWhileTheDayStartsBeforeTheEnd)
{
    // An end at midnight on January 3 leaves out that day, an end at noon still includes it, and
    // an end equal to the start gives no days at all.
    const struct {
        QDateTime end;
        int days;
    } cases[] = {
        {QDateTime(QDate(2000, 1, 3), QTime(0, 0), Qt::UTC), 2},
        {QDateTime(QDate(2000, 1, 3), QTime(12, 0), Qt::UTC), 3},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC), 0},
    };
    for (const auto& c : cases) {
        settings().end_time = c.end;
        ASSERT_TRUE(writeDataFile());
        const QStringList lines = engineFileLines(modelFolder() + "gsflow.observationdata");
        EXPECT_EQ(lines.size(), 11 + c.days + 1) << c.end.toString().toStdString();
        // With no days, index 11 is the empty text after the last line end. Otherwise it is the
        // first day, which holds just its date because there are no stations.
        if (c.days > 0) {
            EXPECT_EQ(lines[11], "2000 1 1 0 0 0 ");
        }
    }
    EXPECT_EQ(fileLines(modelFolder() + "gsflow.StationNames"), QStringList{""}) << "no stations: an empty listing";
}

TEST_F(ClimateFiles, AnUnwritableListingWritesNoDataFile)
{
    // A folder with the listing's name makes opening it for writing fail.
    ASSERT_TRUE(QDir().mkpath(modelFolder() + "gsflow.StationNames"));
    EXPECT_FALSE(writeDataFile());
    EXPECT_TRUE(log.contains("Station Names File:\r\n...Could not open the following file for writing.\r\n"));
    EXPECT_FALSE(QFile::exists(modelFolder() + "gsflow.observationdata"));
}

TEST_F(ClimateFiles, DayFileTakesEachHrusStation)
{
    storeHruGrid({1, 2, 3});
    addSeries("P1", "Gauge", ZObservation::Precip, {0.25, 0.5});
    storeStations(XEnum::MDT_GSFLOW_hru_psta, {{"1", "P1"}, {"2", "P1"}, {"3", "P1"}});
    ASSERT_TRUE(writeDayFile("gsflow.precip.day", XEnum::MDT_GSFLOW_hru_psta)) << log.toStdString();
    const QStringList lines = engineFileLines(modelFolder() + "gsflow.precip.day");
    // Title, count line, separator, three days and the empty text after the last line end make 7.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("GSFLOW Precipitation Climate_HRU File; Built by "));
    EXPECT_EQ(lines[1], "precip 3");
    EXPECT_EQ(lines[3], "2000 1 1 0 0 0 0.25 0.25 0.25 ");
    EXPECT_EQ(lines[5], "2000 1 3 0 0 0 -99999 -99999 -99999 ") << "past the series' end: missing";
    EXPECT_TRUE(log.endsWith("   ...completed successfully.\r\n")) << log.toStdString();
}

// HRUs sharing stations in no order: each HRU keeps its own station's text, edge values
// written as they always were ("%g", 6 digits, halfway away from zero, negative zero as 0).
TEST_F(ClimateFiles, DayFileWritesEachSharedStationsValueAtItsHrus)
{
    storeHruGrid({1, 2, 3});
    // 123456.5 and 2532145 lie exactly halfway at six digits. Rounded away from zero they give
    // 123457 and 2.53215e+06, where rounding to even would give 123456 and 2.53214e+06.
    addSeries("A", "Gauge A", ZObservation::Precip, {-0.0, 123456.5, 1e-5});
    addSeries("B", "Gauge B", ZObservation::Precip, {1234567, 0.1, 2532145});
    // HRUs 1 and 3 share B with A between them, so the columns must read B, A, B and not be
    // grouped by station.
    storeStations(XEnum::MDT_GSFLOW_hru_psta, {{"1", "B"}, {"2", "A"}, {"3", "B"}});
    ASSERT_TRUE(writeDayFile("gsflow.precip.day", XEnum::MDT_GSFLOW_hru_psta)) << log.toStdString();
    const QStringList lines = engineFileLines(modelFolder() + "gsflow.precip.day");
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[3], "2000 1 1 0 0 0 1.23457e+06 0 1.23457e+06 ");
    EXPECT_EQ(lines[4], "2000 1 2 0 0 0 0.1 123457 0.1 ");
    EXPECT_EQ(lines[5], "2000 1 3 0 0 0 2.53215e+06 1e-05 2.53215e+06 ");
}

TEST_F(ClimateFiles, DayFileRefusesHrusWithoutAStationThatNeedOne)
{
    storeHruGrid({1, 2, 3});
    // HRU 3 gets type 0, which frees it from needing a station; HRUs 1 and 2 still need one.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"3", 0}}, modelDataTypeName(XEnum::MDT_GSFLOW_HRUTYPETABLE)));
    addSeries("T1", "Met", ZObservation::Tmin, {1, 2, 3});
    // T9 is never added as a point, so HRU 2 names a station that does not exist.
    storeStations(XEnum::MDT_GSFLOW_hru_tsta, {{"2", "T9"}});
    // The one station serves HRU 1, which names none.
    EXPECT_FALSE(writeDayFile("gsflow.tmin.day", XEnum::MDT_GSFLOW_hru_tsta));
    logStream.flush();
    EXPECT_FALSE(log.contains("HRU 1")) << log.toStdString();
    // With two stations none can stand in for a missing choice, so HRU 1 now becomes an error too.
    addSeries("T2", "Met 2", ZObservation::Tmin, {1, 2, 3});
    // Empties the log and takes the stream back to its start, so the checks below see the second
    // attempt alone.
    log.clear();
    logStream.seek(0);
    EXPECT_FALSE(writeDayFile("gsflow.tmin.day", XEnum::MDT_GSFLOW_hru_tsta));
    EXPECT_TRUE(log.contains("   ...[Error]: HRU 1 is not associated with a station.\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("   ...[Error]: The station T9 of HRU 2 is not an observation point.\r\n"));
    EXPECT_FALSE(log.contains("HRU 3")) << "an HRU of type 0 needs no station";
    EXPECT_FALSE(log.contains("completed successfully"));
    EXPECT_FALSE(QFile::exists(modelFolder() + "gsflow.tmin.day")) << "a refused day file is not put in place";

    // Type 0 without a station: its days hold the no-station value.
    storeStations(XEnum::MDT_GSFLOW_hru_tsta, {{"1", "T1"}, {"2", "T1"}});
    ASSERT_TRUE(writeDayFile("gsflow.tmin.day", XEnum::MDT_GSFLOW_hru_tsta));
    const QStringList lines = engineFileLines(modelFolder() + "gsflow.tmin.day");
    EXPECT_EQ(lines[1], "tminf 3");
    // HRUs 1 and 2 take the first value of T1. The no-station value -1e+09 is not the -99999 that
    // stands for a missing observation.
    EXPECT_EQ(lines[3], "2000 1 1 0 0 0 1 1 -1e+09 ");
}

// The series the chosen modules read must reach the run's last day: the files would give the days
// after a series' end (or its trailing missing values) as -99999. A station no module reads may
// be shorter; temperatures no air reaches in degrees Celsius are Fahrenheit taken for Celsius.
TEST_F(ClimateFiles, TheSeriesTheModulesReadMustCoverTheRun)
{
    storeGrid(XEnum::MDT_GSFLOW_HRUIDXGRID, {1, 2, 3});
    addSeries("9", "North", ZObservation::Tmax, {20, 21, 22});
    // The missing value at the end does not count, so this series covers two days of the three.
    addSeries("9", "North", ZObservation::Tmin, {5, 6, TimeValue::kMissing});
    addSeries("10", "South", ZObservation::Tmax, {30, 31});
    addSeries("10", "South", ZObservation::Tmin, {15, 16, 17});
    storeStations(XEnum::MDT_GSFLOW_hru_tsta, {{"1", "10"}, {"2", "10"}, {"3", "10"}});
    // The basin has a station of its own, which temp_1sta reads besides those of the HRUs. It
    // stays "10" through all the cases below.
    settings().basin_tsta = "10";
    // 1 stands for degrees Celsius and 0 for Fahrenheit, as the temperature check at the end of
    // this test shows.
    settings().temp_units = 1;
    const auto shortText = [](const char* station, const char* series, int days) {
        return QString("The station \"%1\" holds %2 data for %3 days from 2000-01-01, but the run reads them to "
                       "2000-01-03 (3 days): the engine would take the days without data as missing (-99999) and "
                       "stop on them or compute nothing from them. Give the station data for every day of the run "
                       "(Observation Points), or end the run sooner (end_time in GSFLOW > Settings...).")
            .arg(station, series)
            .arg(days);
    };
    const QString northShort = shortText("North", "Minimum Air Temperature", 2);
    const QString southShort = shortText("South", "Maximum Air Temperature", 2);
    // In the second case South is still reported although no HRU names it, because basin_tsta is
    // "10". In the last case the HRUs name "9" and South is not reported, so climate_hru does not
    // read the basin's station.
    const struct {
        const char* what;
        int module;
        const char* hruStation;
        QStringList problems;
    } cases[] = {
        {"temp_1sta reads the HRUs' and the basin's station", 0, "10", {southShort}},
        {"a station no HRU names is not read", 0, "9", {northShort, southShort}},
        {"temp_dist2 reads every station", 2, "10", {southShort, northShort}},
        {"climate_hru reads the HRUs' stations", 5, "9", {northShort}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings().TempModule = c.module;
        storeStations(XEnum::MDT_GSFLOW_hru_tsta, {{"1", c.hruStation}, {"2", c.hruStation}, {"3", c.hruStation}});
        QStringList problems = gsflow().climateDataProblems();
        // Both lists are sorted, so the order in which problems are reported does not matter here.
        problems.sort();
        QStringList expected = c.problems;
        expected.sort();
        EXPECT_EQ(problems, expected) << problems.join('\n').toStdString();
    }

    settings().TempModule = 0;
    storeStations(XEnum::MDT_GSFLOW_hru_tsta, {{"1", "9"}, {"2", "9"}, {"3", "9"}});
    settings().basin_tsta = "9";
    // Appends to the series, which becomes 5, 6, missing, 7. The missing value is no longer at the
    // end, so the series counts as reaching past the third day and the gap inside it is not
    // reported.
    addSeries("9", "North", ZObservation::Tmin, {7});
    EXPECT_TRUE(gsflow().climateDataProblems().isEmpty()) << gsflow().climateDataProblems().join('\n').toStdString();
    // Changes the second day's maximum: 85 cannot be an air temperature in Celsius but is an
    // ordinary one in Fahrenheit, about 29 degrees Celsius.
    ZObservation::ofModel(model.get())->points["9"].tmaxObserved[1].observedValue = 85;
    const QString fahrenheit = "The station \"North\" holds Maximum Air Temperature data up to 85, but the "
                               "temperatures are in degrees Celsius (temp_units in GSFLOW > Settings...): no air is "
                               "that warm, and these are likely degrees Fahrenheit. Set temp_units to Fahrenheit, or "
                               "give the temperatures in degrees Celsius.";
    EXPECT_EQ(gsflow().climateDataProblems(), QStringList{fahrenheit});
    // The check of the whole set-up has to pass the climate problems on.
    EXPECT_TRUE(gsflow().setUpProblems().contains(fahrenheit));
    settings().temp_units = 0;
    EXPECT_TRUE(gsflow().climateDataProblems().isEmpty());
}

// precip_laps scales each HRU's precipitation by the difference of pmn_mo between its lapse
// station and its own: with no difference for any HRU (one station, or the default pmn_mo of 1
// everywhere) it computes what precip_1sta does, and the build says so.
TEST_F(ClimateFiles, PrecipLapsWithoutALapseIsNamed)
{
    storeGrid(XEnum::MDT_GSFLOW_HRUIDXGRID, {1, 2, 3});
    // 1 selects precip_laps and 0 precip_1sta.
    settings().PrecipModule = 1;
    addSeries("9", "North", ZObservation::Precip, {0, 1, 0});
    EXPECT_TRUE(gsflow().precipLapsProblem().startsWith("The precipitation module precip_laps adjusts"))
        << "one station serves as both";
    addSeries("10", "South", ZObservation::Precip, {0, 2, 0});
    storeStations(XEnum::MDT_GSFLOW_hru_psta, {{"1", "9"}, {"2", "9"}, {"3", "9"}});
    // HRU 2 alone has a lapse station, "10", that differs from its own, "9"; HRUs 1 and 3 can
    // never show a difference.
    storeStations(XEnum::MDT_GSFLOW_hru_plaps, {{"1", "9"}, {"2", "10"}, {"3", "9"}});
    EXPECT_FALSE(gsflow().precipLapsProblem().isEmpty()) << "the default pmn_mo";
    // A row holds the station's name and then twelve monthly values, here 1 except for 2 in July.
    // Station "10" gets no row and keeps the default of 1, so July differs (2 against 1) for HRU
    // 2, and one month in one HRU is enough.
    QList<QVariant> months{"North"};
    for (int month = 1; month <= 12; ++month)
        months << (month == 7 ? 2.0 : 1.0);
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"9", months}}, "MDT_GSFLOW_pmn_mo"));
    EXPECT_EQ(gsflow().precipLapsProblem(), "") << "HRU 2's stations differ in July";
    settings().PrecipModule = 0;
    // Clearing the table brings back the default pmn_mo everywhere, which was reported above under
    // precip_laps. The empty answer therefore comes from the choice of module.
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {}, "MDT_GSFLOW_pmn_mo"));
    EXPECT_EQ(gsflow().precipLapsProblem(), "") << "precip_1sta";
}

}  // namespace
