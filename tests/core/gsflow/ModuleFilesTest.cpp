// The module parameter files of values stored per HRU, read back against the dimension file as
// the engine reads them.
#include "core/gsflow/GsflowTestModel.h"
#include "core/gsflow/PrmsFileReader.h"

#include "core/geometry/MapCoordinates.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"

#include <QTextStream>

#include <cmath>

namespace {

using Writer = bool (GsflowData::*)(QTextStream*, const QString&);

// The expected values are text, compared exactly as the file spells them: "2" and "2.0" would
// differ.
QStringList repeated(const QString& value, int count)
{
    return QVector<QString>(count, value).toList();
}

// Runs one writer of GsflowData at a time and parses what it wrote. The dimension file is written
// and read first, and its counts are then used to read each parameter file, so a block whose
// length disagrees with the dimensions can show up as a reader error. Stations and stored values
// have to be in place before the first call of written(), or dimensions has to be cleared after a
// change that alters the counts.
class ModuleFiles : public GsflowTestModel
{
protected:
    // Three HRUs of one cell each, so a value per HRU and month gives 36 entries. The two
    // depletion curves of 11 points give snarea_curve 22.
    void SetUp() override
    {
        makeModel(3, 1);
        storeHruGrid({1, 2, 3});
        storeSurface({1, 2, 3});
        settings().ndepl = 2;
    }
    PrmsFile written(Writer writer, const QString& name, bool expectWritten = true)
    {
        // An empty map means that the dimension file has not been read yet. Later calls reuse the
        // counts, even if stations have been added since.
        if (dimensions.isEmpty())
            dimensions = readBack(&GsflowData::WriteDimensionFile, "gsflow.dimensions", true).dimensions;
        return readBack(writer, name, expectWritten);
    }
    PrmsFile readBack(Writer writer, const QString& name, bool expectWritten)
    {
        QTextStream logStream(&log);
        // The writer's result has to match in both directions: a step expected to fail must return
        // false, not just leave a message.
        EXPECT_EQ((gsflow().*writer)(&logStream, modelFolder()), expectWritten) << name.toStdString() << log.toStdString();
        logStream.flush();
        const PrmsFile file = PrmsFileReader::readParameterFile(engineFileLines(modelFolder() + name), dimensions);
        // This is checked for failed steps too, where the file may not exist, so an absent file
        // must read as one without an error.
        EXPECT_EQ(file.error, "") << name.toStdString();
        return file;
    }
    static QStringList valuesOf(const PrmsFile& file, const QString& name)
    {
        const PrmsBlock* block = file.block(name);
        // A missing block gives a list that names it, so the comparison in the test fails with a
        // readable message instead of a null pointer being followed.
        return block ? block->values : QStringList{"no block " + name};
    }
    void storeValues(int type, const GsflowData::ValueList& values)
    {
        // A failed ASSERT in a helper leaves only the helper. The test goes on, with the failure
        // recorded.
        ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), values, modelDataTypeName(type)));
    }
    void storeTable(int type, const GsflowData::TableRows& rows)
    {
        ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), rows, modelDataTypeName(type)));
    }
    // Makes the point a station of the given kind by putting one value into that kind's series.
    // Calling it again with the same id and another kind extends the same point, which is how T1
    // gets both maximum and minimum temperatures.
    void addStation(const QString& id, int kind)
    {
        // The observation set is created with the first station, so tests that add none run on a
        // model without one.
        if (!model->observationSet())
            model->setObservationSet(new ZObservation(model.get()));
        // The map's operator[] inserts the point if the id is new. The id is also kept in the
        // point itself, so both have to be set.
        ObservationPoint& point = ZObservation::ofModel(model.get())->points[id];
        point.id = id;
        TimeValue value;
        value.observedValue = 1.0;
        *ZObservation::observedSeries(point, kind) << value;
    }

    // Messages of all steps in a test pile up here; a test that wants to look at one step alone
    // has to clear it.
    QString log;
    // Counts from the dimension file by name, such as ntemp. It is empty until the first written()
    // and may be cleared to force a new read.
    QMap<QString, int> dimensions;
};

TEST_F(ModuleFiles, EachModuleWritesItsRecordsWithTheEnginesDefaults)
{
    // Each case changes the settings, names the writer and its file, and lists the records in the
    // order in which they must appear.
    const struct {
        const char* label;
        std::function<void(GsflowSettings&)> choose;
        Writer writer;
        const char* file;
        QStringList names;
    } cases[] = {
        {"hamon", [](GsflowSettings& s) { s.PotetModule = 0; }, &GsflowData::WritePotentialETFile,
         "gsflow.potentialevapotranspiration", {"hamon_coef"}},
        {"jh", [](GsflowSettings& s) { s.PotetModule = 2; }, &GsflowData::WritePotentialETFile,
         "gsflow.potentialevapotranspiration", {"jh_coef", "jh_coef_hru"}},
        {"pan without stations", [](GsflowSettings& s) { s.PotetModule = 3; }, &GsflowData::WritePotentialETFile,
         "gsflow.potentialevapotranspiration", {"epan_coef"}},
        {"pt", [](GsflowSettings& s) { s.PotetModule = 5; }, &GsflowData::WritePotentialETFile,
         "gsflow.potentialevapotranspiration", {"pt_alpha", "humidity_percent"}},
        {"ddsolrad", [](GsflowSettings& s) { s.SolradModule = 0; }, &GsflowData::WriteSolarRadiationFile,
         "gsflow.solarradiation",
         {"ppt_rad_adj", "radj_sppt", "radj_wppt", "radmax", "dday_intcp", "dday_slope", "radadj_intcp",
          "radadj_slope", "tmax_index"}},
        {"ccsolrad", [](GsflowSettings& s) { s.SolradModule = 1; }, &GsflowData::WriteSolarRadiationFile,
         "gsflow.solarradiation",
         {"ppt_rad_adj", "radj_sppt", "radj_wppt", "radmax", "ccov_intcp", "ccov_slope", "crad_coef", "crad_exp"}},
        {"frost", [](GsflowSettings& s) { s.TranspModule = 0; }, &GsflowData::WriteTranspirationFile,
         "gsflow.transpiration", {"potet_sublim", "rad_trncf", "soil_type", "fall_frost", "spring_frost"}},
        {"tindex", [](GsflowSettings& s) { s.TranspModule = 1; }, &GsflowData::WriteTranspirationFile,
         "gsflow.transpiration", {"potet_sublim", "rad_trncf", "soil_type", "transp_beg", "transp_end", "transp_tmax"}},
        {"interception", [](GsflowSettings&) {}, &GsflowData::WriteInterceptionFile, "gsflow.interception",
         {"cov_type", "covden_sum", "covden_win", "snow_intcp", "srain_intcp", "wrain_intcp", "epan_coef"}},
        {"carea", [](GsflowSettings& s) { s.RunoffModule = 0; }, &GsflowData::WriteSurfaceRunoffFile,
         "gsflow.surfacerunoff", {"carea_max", "hru_percent_imperv", "imperv_stor_max", "snowinfil_max", "carea_min"}},
        {"smidx", [](GsflowSettings& s) { s.RunoffModule = 1; }, &GsflowData::WriteSurfaceRunoffFile,
         "gsflow.surfacerunoff",
         {"carea_max", "hru_percent_imperv", "imperv_stor_max", "snowinfil_max", "smidx_coef", "smidx_exp"}},
        {"depression by area", [](GsflowSettings& s) { s.dprst_flag = true, s.dprst_area_option = 0; },
         &GsflowData::WriteDepressionStorageFile, "gsflow.surfacedepressionstorage",
         {"dprst_area", "dprst_frac_hru", "dprst_depth_avg", "dprst_et_coef", "dprst_flow_coef", "dprst_frac_init",
          "dprst_frac_open", "dprst_seep_rate_clos", "dprst_seep_rate_open", "op_flow_thres", "sro_to_dprst_imperv",
          "sro_to_dprst", "va_clos_exp", "va_open_exp"}},
        {"snow", [](GsflowSettings&) {}, &GsflowData::WriteSnowFile, "gsflow.snow",
         {"albset_rna", "albset_rnm", "albset_sna", "albset_snm", "cecn_coef", "den_init", "den_max", "emis_noppt",
          "freeh2o_cap", "hru_deplcrv", "melt_force", "melt_look", "settle_const", "snarea_curve", "snarea_thresh",
          "snowpack_init", "tstorm_mo"}},
        {"soil zone", [](GsflowSettings&) {}, &GsflowData::WriteSoilZoneFile, "gsflow.soilzone",
         {"fastcoef_lin", "fastcoef_sq", "pref_flow_den", "sat_threshold", "slowcoef_lin", "slowcoef_sq",
          "soil_moist_init", "soil_moist_max", "soil_rechr_init", "soil_rechr_max", "soil2gw_max", "ssr2gw_exp",
          "ssr2gw_rate", "ssstor_init"}},
    };
    for (const auto& c : cases) {
        // The choices are not undone between cases. The checks after the loop rely on this: the
        // runoff module is still smidx, and depression storage is still switched on.
        c.choose(settings());
        const PrmsFile file = written(c.writer, c.file);
        EXPECT_EQ(file.names(), c.names) << c.label;
    }
    // Nothing stored: every HRU has the engine's default.
    const PrmsFile runoff = written(&GsflowData::WriteSurfaceRunoffFile, "gsflow.surfacerunoff");
    EXPECT_EQ(valuesOf(runoff, "carea_max"), repeated("0.6", 3));
    EXPECT_EQ(valuesOf(runoff, "smidx_coef"), repeated("0.005", 3));
    EXPECT_EQ(valuesOf(runoff, "smidx_exp"), repeated("0.3", 3));
    const PrmsFile depression = written(&GsflowData::WriteDepressionStorageFile, "gsflow.surfacedepressionstorage");
    EXPECT_EQ(valuesOf(depression, "sro_to_dprst"), repeated("0.2", 3));
    const PrmsFile soil = written(&GsflowData::WriteSoilZoneFile, "gsflow.soilzone");
    EXPECT_EQ(valuesOf(soil, "soil_moist_max"), repeated("2", 3));
    // The engine refuses a soil that starts above its maximum, or a recharge zone above the soil.
    EXPECT_EQ(valuesOf(soil, "soil_moist_init"), repeated("2", 3));
    EXPECT_EQ(valuesOf(soil, "soil_rechr_init"), repeated("1", 3));
    // The three recharge and soil values have to nest: 1 at the start, at most 1.5 in the recharge
    // zone, and 2 in the whole soil.
    EXPECT_EQ(valuesOf(soil, "soil_rechr_max"), repeated("1.5", 3));
    // This has to be an ASSERT, because the next line follows the pointer.
    ASSERT_NE(soil.block("ssr2gw_rate"), nullptr);
    // There are as many nssr as HRUs here, so the number of values alone would not reveal a block
    // declared with the wrong dimension.
    EXPECT_EQ(soil.block("ssr2gw_rate")->dimensions, QStringList{"nssr"});
    const PrmsFile interception = written(&GsflowData::WriteInterceptionFile, "gsflow.interception");
    EXPECT_EQ(valuesOf(interception, "cov_type"), repeated("3", 3));
    // 12 months for each of 3 HRUs, even though epan_coef belongs to the interception file here
    // and not to an evapotranspiration module.
    EXPECT_EQ(valuesOf(interception, "epan_coef"), repeated("1", 36));
}

TEST_F(ModuleFiles, StoredValuesWinInHruOrderAndMonthsRunAcrossTheHrus)
{
    // The entries are out of order on purpose. HRU 1 gets 0.7, HRU 2 has no entry and gets the
    // default 0.6, HRU 3 gets 0.9, and the entry of 7 is dropped because the grid has no such HRU.
    storeValues(XEnum::MDT_GSFLOW_carea_max, {{"3", 0.9}, {"1", 0.7}, {"7", 0.1}});
    EXPECT_EQ(valuesOf(written(&GsflowData::WriteSurfaceRunoffFile, "gsflow.surfacerunoff"), "carea_max"),
              (QStringList{"0.7", "0.6", "0.9"}));

    QList<QVariant> a, b;
    for (int m = 1; m <= 12; ++m) {
        // HRU 1 holds 1 to 12 and HRU 2 holds 101 to 112, so each value in the file tells both its
        // HRU and its month.
        a << m;
        b << 100 + m;
    }
    storeTable(XEnum::MDT_GSFLOW_epan_coef, {{"1", a}, {"2", b}});
    const QStringList epan = valuesOf(written(&GsflowData::WriteInterceptionFile, "gsflow.interception"), "epan_coef");
    ASSERT_EQ(epan.size(), 36);
    // The HRU changes fastest: all HRUs of month 1 come first, then all of month 2. Writing HRU by
    // HRU would give the same 36 values in an order the engine would misread.
    EXPECT_EQ(epan.mid(0, 6), (QStringList{"1", "101", "1", "2", "102", "1"})) << "HRU 3 has no row: defaults";
}

TEST_F(ModuleFiles, StationNumbersFollowTheStationsTextOrder)
{
    addStation("9", ZObservation::Humidity);
    addStation("10", ZObservation::Humidity);
    storeValues(XEnum::MDT_GSFLOW_hru_humidity_sta, {{"1", "9"}, {"2", "10"}, {"3", "77"}});
    settings().PotetModule = 4;
    const PrmsFile file = written(&GsflowData::WritePotentialETFile, "gsflow.potentialevapotranspiration");
    EXPECT_EQ(file.names(), (QStringList{"crop_coef", "hru_humidity_sta", "pm_d_coef", "pm_n_coef"}))
        << "no wind stations: no wind station numbers";
    // As text "10" sorts before "9", so station 10 is number 1 and station 9 is number 2. HRU 3
    // names a station that does not exist and gets 0 along with a message in the log.
    EXPECT_EQ(valuesOf(file, "hru_humidity_sta"), (QStringList{"2", "1", "0"}));
    EXPECT_TRUE(log.contains("The station 77 of HRU 3 holds no")) << log.toStdString();
}

// The engine stops on an HRU or a basin without the station its module reads ("out-of-bounds
// value for bounded parameter: basin_tsta"). One station of a kind serves every HRU that names
// none, and the basin; with several, the set-up problems name the HRUs without one.
TEST_F(ModuleFiles, OneStationServesEveryHruAndSeveralNameTheHrusWithoutOne)
{
    addStation("P1", ZObservation::Precip);
    addStation("T1", ZObservation::Tmax);
    addStation("T1", ZObservation::Tmin);
    settings().PrecipModule = 0;  // precip_1sta
    settings().TempModule = 0;    // temp_1sta
    settings().PotetModule = 2;   // potet_jh
    // HRU 2 holds the explicit key for none, while HRUs 1 and 3 have no entry at all. Both count
    // as no choice and fall back to the only station.
    storeValues(XEnum::MDT_GSFLOW_hru_tsta, {{"2", ZObservation::kNoneKey}});
    EXPECT_EQ(gsflow().stationChoiceProblems(), QStringList());
    EXPECT_EQ(valuesOf(written(&GsflowData::WritePrecipitationFile, "gsflow.precipitation"), "hru_psta"),
              repeated("1", 3));
    PrmsFile temperature = written(&GsflowData::WriteTemperatureFile, "gsflow.temperature");
    EXPECT_EQ(valuesOf(temperature, "hru_tsta"), repeated("1", 3));
    // The basin's station was never set either; the only temperature station stands in for it.
    EXPECT_EQ(valuesOf(temperature, "basin_tsta"), QStringList{"1"});

    // A station read only where chosen (hru_solsta) keeps 0 for none.
    addStation("S1", ZObservation::Solrad);
    settings().SolradModule = 0;
    EXPECT_EQ(valuesOf(written(&GsflowData::WriteSolarRadiationFile, "gsflow.solarradiation"), "hru_solsta"),
              repeated("0", 3));

    addStation("P2", ZObservation::Precip);
    addStation("T2", ZObservation::Tmax);
    addStation("T2", ZObservation::Tmin);
    // The new stations change the number of precipitation and temperature stations, so blocks with
    // a value per station would be read against the old counts if the map were kept.
    dimensions.clear();
    // Temperature is left incomplete and precipitation is complete, so the problems below may name
    // only the temperature module.
    storeValues(XEnum::MDT_GSFLOW_hru_tsta, {{"1", "T2"}, {"2", ZObservation::kNoneKey}});
    storeValues(XEnum::MDT_GSFLOW_hru_psta, {{"1", "P2"}, {"2", "P2"}, {"3", "P1"}});
    EXPECT_EQ(gsflow().stationChoiceProblems(),
              (QStringList{"The module temp_1sta reads a station of \"Maximum Air Temperature\" data for every HRU "
                           "(hru_tsta), but HRUs 2 and 3 name none of the 2 stations: choose one for each HRU in "
                           "GSFLOW > Modules > Temperature Distribution...",
                           "The temperature module temp_1sta reads the basin's temperature station (basin_tsta), but "
                           "none of the 2 stations is chosen: choose one in GSFLOW > Modules > Temperature "
                           "Distribution..."}));
    temperature = written(&GsflowData::WriteTemperatureFile, "gsflow.temperature");
    // With two stations nothing is guessed: T2 is the second in text order, and the HRUs without a
    // choice get 0.
    EXPECT_EQ(valuesOf(temperature, "hru_tsta"), (QStringList{"2", "0", "0"}));
    // Without a valid choice the basin record is left out, not written as 0.
    EXPECT_EQ(temperature.block("basin_tsta"), nullptr);
    EXPECT_EQ(valuesOf(written(&GsflowData::WritePrecipitationFile, "gsflow.precipitation"), "hru_psta"),
              (QStringList{"2", "2", "1"}));
    settings().basin_tsta = "T2";
    settings().TempModule = 1;  // temp_laps reads hru_tlaps too
    // Choosing T2 settles the basin's problem, but hru_tsta is still incomplete and hru_tlaps,
    // never stored, joins it. That makes two again.
    EXPECT_EQ(gsflow().stationChoiceProblems().size(), 2);
    EXPECT_TRUE(gsflow().stationChoiceProblems().value(1).contains("(hru_tlaps), but HRUs 1, 2 and 3 name none"))
        << gsflow().stationChoiceProblems().join('\n').toStdString();
    settings().TempModule = 3;  // xyz_dist reads no station per HRU
    // The gaps in hru_tsta are still stored; they stop being a problem because the chosen module
    // does not read them.
    EXPECT_EQ(gsflow().stationChoiceProblems(), QStringList());
}

// potet_pt's humidity day file: each HRU's monthly humidity_percent on every day of its month. A
// humidity of none (the default) is refused before the run: GSFLOW 1.2.2 computes its
// evapotranspiration from the file, and from 0 % none.
TEST_F(ModuleFiles, PriestleyTaylorWritesEachHrusMonthlyHumidityByDay)
{
    settings().PotetModule = 5;
    // The period runs from 30 January over the end of the month, so that the day file has to
    // switch from the January to the February values.
    model->m_startDateTime = QDateTime(QDate(2000, 1, 30), QTime(0, 0), Qt::UTC);
    settings().periodSet = true;
    settings().start_time = model->m_startDateTime;
    settings().end_time = model->m_startDateTime.addDays(3);
    QList<QVariant> first, second;
    for (int month = 1; month <= 12; ++month) {
        first << 40 + month;
        second << 60 + month;
    }
    // Nothing is stored yet, so all three HRUs hold the default of none and the first one is
    // named.
    EXPECT_TRUE(gsflow().humidityProblem().startsWith(
        "The potential evapotranspiration module potet_pt reads each HRU's monthly relative humidity "
        "(humidity_percent), but 3 of the 3 HRUs (HRU 1 first) hold a month of none or of more than 100 %"))
        << gsflow().humidityProblem().toStdString();
    EXPECT_TRUE(gsflow().setUpProblems().contains(gsflow().humidityProblem()));
    storeTable(XEnum::MDT_GSFLOW_humidity_percent, {{"1", first}, {"2", second}, {"3", second}});
    EXPECT_EQ(gsflow().humidityProblem(), "");
    // Only the side effect matters here: with potet_pt this step also writes the humidity day file
    // that is read next.
    written(&GsflowData::WritePotentialETFile, "gsflow.potentialevapotranspiration");
    const QStringList lines = engineFileLines(modelFolder() + "gsflow.humidity.day");
    ASSERT_GE(lines.size(), 6) << lines.join('\n').toStdString();
    // The first line is a title and is skipped. January gives 40 + 1 = 41 and 60 + 1 = 61, and the
    // row of 1 February moves on to 42 and 62.
    EXPECT_EQ(lines.mid(1, 5), (QStringList{"humidity_hru 3", QString(29, '#'), "2000 1 30 0 0 0 41 61 61 ",
                                            "2000 1 31 0 0 0 41 61 61 ", "2000 2 1 0 0 0 42 62 62 "}));
    // 101 is just above the upper limit. HRUs 1 and 2 keep valid months, so only HRU 3 may be
    // counted.
    storeTable(XEnum::MDT_GSFLOW_humidity_percent, {{"1", first}, {"2", second}, {"3", QVector<QVariant>(12, 101).toList()}});
    EXPECT_TRUE(gsflow().humidityProblem().contains("1 of the 3 HRUs (HRU 3 first)")) << gsflow().humidityProblem().toStdString();
}

TEST_F(ModuleFiles, PrecipitationModulesAgainstTheDimensionFile)
{
    settings().temp_units = 0;  // the defaults below in degrees Fahrenheit
    addStation("P9", ZObservation::Precip);
    addStation("P10", ZObservation::Precip);
    // The point holds longitude as x and latitude as y, while geodeticToAlbers below takes the
    // latitude first.
    ZObservation::ofModel(model.get())->points["P9"].geographic = ZPoint2D(-120.0, 38.0);
    // Reads the dimension file once both stations exist; the parsed file itself is not needed.
    written(&GsflowData::WriteDimensionFile, "gsflow.dimensions");
    const QStringList common{"adjmix_rain", "tmax_allrain", "tmax_allsnow"};
    // The position in this list is the number of the precipitation module, so the order must not
    // change.
    const QList<QStringList> modules = {
        {"hru_psta", "rain_adj", "snow_adj"},
        {"hru_plaps", "hru_psta", "padj_rn", "padj_sn", "pmn_mo", "psta_elev"},
        {"dist_max", "hru_xlong", "hru_ylat", "psta_xlong", "psta_ylat", "max_psta", "maxday_prec", "psta_mon",
         "rain_mon", "snow_mon"},
        {"adjust_rain", "adjust_snow", "conv_flag", "hru_x", "hru_y", "x_add", "y_add", "z_add", "x_div", "y_div",
         "z_div", "ppt_add", "ppt_div", "ppt_lapse", "psta_elev", "psta_freq_nuse", "psta_month_ppt", "psta_nuse",
         "psta_x", "psta_y"},
        {"adjust_rain", "adjust_snow", "dist_exp", "hru_x", "hru_y", "ndist_psta", "prcp_wght_dist", "psta_elev",
         "psta_nuse", "psta_x", "psta_y"},
    };
    storeValues(XEnum::MDT_GSFLOW_hru_psta, {{"1", "P9"}, {"2", "P10"}});
    for (int module = 0; module < modules.size(); ++module) {
        settings().PrecipModule = module;
        const PrmsFile file = written(&GsflowData::WritePrecipitationFile, "gsflow.precipitation");
        EXPECT_EQ(file.names(), common + modules[module]) << "module " << module;
        if (module == 0) {
            // P9 is added first but is number 2, since the stations are numbered by their text.
            // HRU 3 names none of the two and gets 0.
            EXPECT_EQ(valuesOf(file, "hru_psta"), (QStringList{"2", "1", "0"})) << "\"P10\" before \"P9\"";
            EXPECT_EQ(valuesOf(file, "tmax_allrain"), repeated("38", 36));
        }
        if (module == 2) {
            double x = 0.0, y = 0.0;
            geodeticToAlbers(38.0, -120.0, "WGE", &x, &y, "WGE");
            // A projection that failed and left 0 would make both the expected value and the
            // tolerance 0, so the position is checked first.
            ASSERT_LT(x, 0.0);
            // P9 is at index 1, after P10. The tolerance is relative, to leave room for the
            // limited number of digits in the file.
            EXPECT_NEAR(valuesOf(file, "psta_xlong").value(1).toDouble(), x * 3.28084, std::fabs(x) * 1e-5)
                << "station P9 at 120 W, 38 N, in feet";
        }
        if (module == 3) {
            EXPECT_EQ(valuesOf(file, "conv_flag"), QStringList{"0"});
            EXPECT_EQ(valuesOf(file, "ppt_lapse"), repeated("0", 36)) << "never stored: the defaults";
        }
    }
    settings().temp_units = 1;
    settings().PrecipModule = 0;
    const PrmsFile celsius = written(&GsflowData::WritePrecipitationFile, "gsflow.precipitation");
    // The default is converted, not merely relabelled: (38 - 32) / 1.8 = 3.33, and 32 degrees
    // Fahrenheit become 0.
    EXPECT_EQ(valuesOf(celsius, "tmax_allrain"), repeated("3.33", 36));
    EXPECT_EQ(valuesOf(celsius, "tmax_allsnow"), repeated("0", 36));

    settings().PrecipModule = 8;
    // An unknown number must fail with a message; no other module may be used in its place.
    written(&GsflowData::WritePrecipitationFile, "gsflow.precipitation", false);
    EXPECT_TRUE(log.contains("The precipitation module 8 is not known.")) << log.toStdString();
}

TEST_F(ModuleFiles, TemperatureModulesAgainstTheDimensionFile)
{
    settings().temp_units = 0;  // the defaults below in degrees Fahrenheit
    addStation("T9", ZObservation::Tmax);
    addStation("T10", ZObservation::Tmax);
    addStation("P1", ZObservation::Precip);
    addStation("M1", ZObservation::Tmin);  // minimum temperatures only: no temperature station
    written(&GsflowData::WriteDimensionFile, "gsflow.dimensions");
    // Two of the four points have maximum temperatures, and only these count in ntemp. nlapse is 3
    // for two stations, and the lapse tables below are sized by it.
    ASSERT_EQ(dimensions.value("nlapse"), 3);
    ASSERT_EQ(dimensions.value("ntemp"), 2);
    storeValues(XEnum::MDT_GSFLOW_hru_tsta, {{"1", "T9"}, {"2", "T10"}, {"3", "M1"}});
    // A value other than the 0 expected in the file further down, so that the check there can tell
    // the setting from what is written.
    settings().conv_flag = 2;
    const QStringList common{"adjmix_rain", "tmax_allrain", "tmax_allsnow"};
    // As for precipitation, the position in the list is the module number. No list has a
    // basin_tsta, because with two stations and no choice that record is left out.
    const QList<QStringList> modules = {
        {"max_missing", "hru_tsta", "tmax_adj", "tmax_lapse", "tmin_adj", "tmin_lapse", "tsta_elev"},
        {"max_missing", "hru_tlaps", "hru_tsta", "tmax_adj", "tmin_adj", "tsta_elev"},
        {"dist_max", "hru_xlong", "hru_ylat", "tsta_xlong", "tsta_ylat", "lapsemax_max", "lapsemax_min", "lapsemin_max",
         "lapsemin_min", "max_tsta", "monmax", "monmin", "tmax_adj", "tmin_adj", "tsta_elev"},
        {"conv_flag", "hru_x", "hru_y", "max_lapse", "min_lapse", "solrad_elev", "tmax_add", "tmax_adj",
         "tmax_allrain_dist", "tmax_allsnow_dist", "tmax_div", "tmin_add", "tmin_adj", "tmin_div", "tsta_elev",
         "tsta_month_max", "tsta_month_min", "tsta_nuse", "tsta_x", "tsta_y", "x_add", "y_add", "z_add", "x_div",
         "y_div", "z_div"},
        {"dist_exp", "hru_x", "hru_y", "ndist_tsta", "solrad_elev", "temp_wght_dist", "tmax_adj", "tmax_allrain_sta",
         "tmax_allsnow_sta", "tmin_adj", "tsta_elev", "tsta_nuse", "tsta_x", "tsta_y"},
    };
    for (int module = 0; module < modules.size(); ++module) {
        settings().TempModule = module;
        const PrmsFile file = written(&GsflowData::WriteTemperatureFile, "gsflow.temperature");
        EXPECT_EQ(file.names(), common + modules[module]) << "module " << module;
    }
    settings().TempModule = 0;
    EXPECT_EQ(valuesOf(written(&GsflowData::WriteTemperatureFile, "gsflow.temperature"), "hru_tsta"),
              (QStringList{"2", "1", "0"}))
        << "\"T10\" before \"T9\"; a point of minimum temperatures is no station";
    // The blanks around the name are trimmed before the station is looked up; T9 is number 2,
    // after T10.
    settings().basin_tsta = " T9 ";
    EXPECT_EQ(valuesOf(written(&GsflowData::WriteTemperatureFile, "gsflow.temperature"), "basin_tsta"),
              QStringList{"2"});

    // Month lists and lapse tables never stored hold the engine's defaults for every month.
    settings().TempModule = 2;
    PrmsFile file = written(&GsflowData::WriteTemperatureFile, "gsflow.temperature");
    // The basin station set above now has its record directly after the three common ones.
    EXPECT_EQ(file.names().value(3), "basin_tsta");
    EXPECT_EQ(valuesOf(file, "lapsemax_max"), repeated("2", 12));
    EXPECT_EQ(valuesOf(file, "monmin"), repeated("-60", 12));
    settings().TempModule = 3;
    file = written(&GsflowData::WriteTemperatureFile, "gsflow.temperature");
    EXPECT_EQ(valuesOf(file, "conv_flag"), QStringList{"0"});
    // 12 months for each of the 3 lapse pairs counted by nlapse.
    EXPECT_EQ(valuesOf(file, "max_lapse"), repeated("0", 36));
    // One flag for each of the two temperature stations; never stored, they default to in use.
    EXPECT_EQ(valuesOf(file, "tsta_nuse"), repeated("1", 2));
    EXPECT_EQ(valuesOf(file, "tmax_allrain_dist"), repeated("38", 12));
    // In these rows the first cell is the month's name and the second its value, so the writer has
    // to skip the text.
    storeTable(XEnum::MDT_GSFLOW_tmax_allrain_dist, {{"1", {"JAN", 30}}, {"2", {"FEB", 31}}});
    EXPECT_EQ(valuesOf(written(&GsflowData::WriteTemperatureFile, "gsflow.temperature"), "tmax_allrain_dist"),
              QStringList({"30", "31"}) + repeated("38", 10))
        << "a table missing months still gives twelve values";

    // ide_dist: the rain-snow thresholds per precipitation station, in the settings' unit.
    settings().TempModule = 4;
    for (int units : {0, 1}) {
        settings().temp_units = units;
        file = written(&GsflowData::WriteTemperatureFile, "gsflow.temperature");
        // P1 is the only precipitation station, so there are 12 values, one per month. Counted by
        // the two temperature stations there would be 24.
        EXPECT_EQ(valuesOf(file, "tmax_allrain_sta"), repeated(units ? "3.33" : "38", 12));
        EXPECT_EQ(valuesOf(file, "tmax_allsnow_sta"), repeated(units ? "0" : "32", 12));
    }

    settings().TempModule = 8;
    written(&GsflowData::WriteTemperatureFile, "gsflow.temperature", false);
    EXPECT_TRUE(log.contains("The temperature module 8 is not known.")) << log.toStdString();
}

TEST_F(ModuleFiles, TemperatureByClimateHruWritesNoMaximumsAfterAFailedMinimumFile)
{
    addStation("T1", ZObservation::Tmax);
    storeValues(XEnum::MDT_GSFLOW_hru_tsta, {{"1", "T1"}, {"2", "T1"}});
    settings().TempModule = 5;
    // The day files need a station named for every HRU. The only station T1 is not used for HRU 3
    // here, unlike in the parameter files.
    written(&GsflowData::WriteTemperatureFile, "gsflow.temperature", false);
    EXPECT_TRUE(log.contains("HRU 3 is not associated with a station.")) << log.toStdString();
    EXPECT_FALSE(QFile::exists(modelFolder() + "gsflow.tmax.day"));
    EXPECT_FALSE(QFile::exists(modelFolder() + "gsflow.temperature")) << "a failed step puts no file of its own in place";

    // Naming T1 for HRU 3 is the only change, so the success that follows shows that the missing
    // choice caused the failure.
    storeValues(XEnum::MDT_GSFLOW_hru_tsta, {{"1", "T1"}, {"2", "T1"}, {"3", "T1"}});
    const PrmsFile file = written(&GsflowData::WriteTemperatureFile, "gsflow.temperature");
    EXPECT_EQ(file.names(), (QStringList{"adjmix_rain", "tmax_allrain", "tmax_allsnow", "tmax_cbh_adj", "tmin_cbh_adj"}));
}

TEST_F(ModuleFiles, SolarStationsAndTemperatureUnits)
{
    addStation("S2", ZObservation::Solrad);
    // S1 is added last but becomes number 1, so the 2 expected for S2 below cannot come from the
    // order of adding.
    addStation("S1", ZObservation::Solrad);
    storeValues(XEnum::MDT_GSFLOW_hru_solsta, {{"1", "S2"}});
    settings().SolradModule = 0;
    settings().basin_solsta = " S2 ";
    settings().temp_units = 1;
    PrmsFile file = written(&GsflowData::WriteSolarRadiationFile, "gsflow.solarradiation");
    EXPECT_EQ(file.names().mid(0, 3), (QStringList{"basin_solsta", "hru_solsta", "ppt_rad_adj"}));
    EXPECT_EQ(valuesOf(file, "basin_solsta"), QStringList{"2"});
    EXPECT_EQ(valuesOf(file, "hru_solsta"), (QStringList{"2", "0", "0"}));
    // 10 degrees Celsius are the same default as the 50 degrees Fahrenheit checked further down.
    EXPECT_EQ(valuesOf(file, "tmax_index"), repeated("10", 36)) << "degrees Celsius";
    settings().temp_units = 0;
    settings().basin_solsta = "S9";
    file = written(&GsflowData::WriteSolarRadiationFile, "gsflow.solarradiation");
    EXPECT_EQ(file.names().value(0), "hru_solsta") << "a basin station that is none: no record";
    EXPECT_EQ(valuesOf(file, "tmax_index"), repeated("50", 36));

    // climate_hru: the day file instead of the parameter file.
    ASSERT_TRUE(QFile::remove(modelFolder() + "gsflow.solarradiation"));
    storeValues(XEnum::MDT_GSFLOW_hru_solsta, {{"1", "S1"}, {"2", "S1"}, {"3", "S2"}});
    settings().SolradModule = 2;
    QTextStream logStream(&log);
    // The writer is called directly because written() would go on to parse a parameter file that
    // this module does not produce.
    EXPECT_TRUE(gsflow().WriteSolarRadiationFile(&logStream, modelFolder())) << log.toStdString();
    EXPECT_TRUE(QFile::exists(modelFolder() + "gsflow.swrad.day"));
    EXPECT_FALSE(QFile::exists(modelFolder() + "gsflow.solarradiation"));
}

TEST_F(ModuleFiles, LakesClimateHruAndUnknownModules)
{
    // HRU 2 becomes lake 1 with its own evaporation factor. This is stored before the first
    // written(), so that the dimension file already counts the lake.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 2}}, modelDataTypeName(XEnum::MDT_GSFLOW_HRUTYPETABLE)));
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 1}}, modelDataTypeName(XEnum::MDT_GSFLOW_HRULAKETABLE)));
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 0.7}}, modelDataTypeName(XEnum::MDT_GSFLOW_lake_evap_adj)));
    settings().PotetModule = 6;
    // No station of potential evapotranspiration exists yet, so the day file cannot be filled for
    // any HRU.
    written(&GsflowData::WritePotentialETFile, "gsflow.potentialevapotranspiration", false);
    EXPECT_TRUE(log.contains("HRU 1 is not associated with a station.")) << "the day file failed, and with it the step";
    EXPECT_TRUE(log.endsWith("HRU 3 is not associated with a station.\r\n")) << "no success line after it";
    EXPECT_FALSE(QFile::exists(modelFolder() + "gsflow.potentialevapotranspiration"));

    addStation("E1", ZObservation::Potet);
    // The lake's HRU is given a station as well, so that the day file has a source for every HRU.
    storeValues(XEnum::MDT_GSFLOW_hru_potetsta, {{"1", "E1"}, {"2", "E1"}, {"3", "E1"}});
    const PrmsFile file = written(&GsflowData::WritePotentialETFile, "gsflow.potentialevapotranspiration");
    EXPECT_EQ(file.names(), (QStringList{"lake_evap_adj", "potet_cbh_adj"}));
    // One lake, its HRU's value in every month (nmonths x nlake), as both releases declare it.
    EXPECT_EQ(valuesOf(file, "lake_evap_adj"), repeated("0.7", 12));
    EXPECT_EQ(file.block("lake_evap_adj")->dimensions, (QStringList{"nmonths", "nlake"}));

    // Drops the messages of the failed and the successful step, so that the next check sees only
    // the unknown module.
    log.clear();
    settings().PotetModule = 9;
    written(&GsflowData::WritePotentialETFile, "gsflow.potentialevapotranspiration", false);
    EXPECT_TRUE(log.contains("The potential ET module 9 is not known.")) << log.toStdString();
}

TEST_F(ModuleFiles, DepletionCurvesTakeTheStoredCurvesAndDefaultsForTheRest)
{
    // Two curves of 11 points each make 22 values.
    EXPECT_EQ(valuesOf(written(&GsflowData::WriteSnowFile, "gsflow.snow"), "snarea_curve"), repeated("1", 22))
        << "no curve stored: the default curves, as many values as the dimension counts";
    // The row starts with the curve's name, followed by 11 points from 0 to 1; only the points may
    // reach the file.
    QList<QVariant> curve{"Curve 1"};
    for (int i = 0; i < 11; ++i)
        curve << 0.1 * i;
    // The row key is the number of the curve: 1 is within the two curves of ndepl, 5 is not.
    storeTable(XEnum::MDT_GSFLOW_snarea_curve, {{"1", curve}, {"5", curve}});
    const QStringList values = valuesOf(written(&GsflowData::WriteSnowFile, "gsflow.snow"), "snarea_curve");
    ASSERT_EQ(values.size(), 22);
    // Index 1 is the second point of curve 1. A name written as a value would push the point 0
    // here.
    EXPECT_EQ(values[1], "0.1");
    EXPECT_EQ(values.mid(11), repeated("1", 11)) << "curve 2 is not stored; curve 5 is beyond ndepl";

    settings().dprst_flag = false;
    QTextStream logStream(&log);
    // With depression storage switched off the writer returns false and leaves no file, so a
    // caller has to check the flag before taking false for an error.
    EXPECT_FALSE(gsflow().WriteDepressionStorageFile(&logStream, modelFolder()));
    EXPECT_FALSE(QFile::exists(modelFolder() + "gsflow.surfacedepressionstorage"));
}

}  // namespace
