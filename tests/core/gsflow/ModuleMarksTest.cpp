// The completeness of a module's stored parameters and of the depression-storage data.
#include "core/gsflow/GsflowTestModel.h"

#include "core/gsflow/GsflowEngineModel.h"
#include "core/gsflow/GsflowModuleMarks.h"
#include "core/observations/ZObservation.h"

namespace {

using Level = GsflowModuleMarks::Level;
using Process = GsflowModuleMarks::Process;

// These tests check how far a process's stored parameters are complete, and that a set-up lacking
// needed data is named and its build refused. Each test changes settings, stores HRU lists or adds
// station series, then asks again. The answers depend on the settings, the stations and the names
// of the stored lists together, so a change of module alone can move a mark. SetUp leaves a model
// with two HRUs and a surface, and tests about a missing grid begin again with makeModel.
class ModuleMarks : public GsflowTestModel
{
protected:
    void SetUp() override
    {
        makeModel(2, 1);
        // A coupled run without UZF, SFR2 or cascades would add its own entries to
        // setUpProblems(), which the tests compare as a whole list.
        runPrmsAlone();
        storeHruGrid({1, 2});
        storeSurface({10, 9});
    }
    void store(std::initializer_list<int> dataTypes)
    {
        // ASSERT_TRUE leaves only this helper when a save fails; the calling test runs on. Lists
        // stored by earlier calls stay, so a test builds up its data step by step.
        for (int type : dataTypes)
            ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", 0.5}, {"2", 0.5}}, modelDataTypeName(type)));
    }
    Level level(Process process)
    {
        // The stored list names are read again on each call, so a mark taken right after store()
        // already counts the new lists.
        return GsflowModuleMarks::level(&settings(), stations(), process, GsflowData::storedHRULists(hruOf(*model)));
    }
    QString missingStations(Process process) { return GsflowModuleMarks::missingStations(&settings(), stations(), process); }
    bool depressionDataComplete()
    {
        return GsflowModuleMarks::depressionDataComplete(&settings(), GsflowData::storedHRULists(hruOf(*model)));
    }
    ZObservation* stations() { return ZObservation::ofModel(model.get()); }
};

TEST_F(ModuleMarks, AnEmptyProjectMarksNothing)
{
    for (Process process : GsflowModuleMarks::processes())
        EXPECT_EQ(level(process), Level::Empty) << int(process);
    EXPECT_FALSE(depressionDataComplete());
}

TEST_F(ModuleMarks, RunoffModuleDataCompleteTheMarkWithoutStartingIt)
{
    settings().RunoffModule = 1;
    // These two lists belong to the chosen runoff module. Alone they leave the mark Empty, yet the
    // mark needs them to become Complete.
    store({XEnum::MDT_GSFLOW_smidx_coef, XEnum::MDT_GSFLOW_smidx_exp});
    EXPECT_EQ(level(Process::SurfaceRunoff), Level::Empty);
    store({XEnum::MDT_GSFLOW_carea_max, XEnum::MDT_GSFLOW_hru_percent_imperv, XEnum::MDT_GSFLOW_imperv_stor_max});
    EXPECT_EQ(level(Process::SurfaceRunoff), Level::Partial);
    // The last list completes the mark only because the two smidx lists, stored while it was still
    // Empty, now count.
    store({XEnum::MDT_GSFLOW_snowinfil_max});
    EXPECT_EQ(level(Process::SurfaceRunoff), Level::Complete);
    settings().RunoffModule = 0;  // carea_min missing
    // Partial, not Empty: the parameters that start the mark are still stored, and only the other
    // module's own one is lacking.
    EXPECT_EQ(level(Process::SurfaceRunoff), Level::Partial);
}

TEST_F(ModuleMarks, OnlyAParametersOwnBlocksCount)
{
    // jh_coef_hru begins with jh_coef's name; tmax_allrain_sta with tmax_allrain's.
    settings().PotetModule = 2;
    // A search for names that merely begin with jh_coef would take jh_coef_hru for both parameters
    // and give Complete here.
    store({XEnum::MDT_GSFLOW_lake_evap_adj, XEnum::MDT_GSFLOW_jh_coef_hru});
    EXPECT_EQ(level(Process::PotentialET), Level::Partial);
    store({XEnum::MDT_GSFLOW_jh_coef});
    EXPECT_EQ(level(Process::PotentialET), Level::Complete);
    settings().TempModule = 4;
    store({XEnum::MDT_GSFLOW_tmax_allrain_sta});
    EXPECT_EQ(level(Process::Temperature), Level::Partial);
    // The same trap across two processes: the stored _sta list starts Temperature, but must not
    // count as tmax_allrain and start Precipitation.
    EXPECT_EQ(level(Process::Precipitation), Level::Empty);
}

// potet_pan reads pan evaporation stations: its parameters alone leave the mark half done, the
// build says why and refuses, and a station completes both.
TEST_F(ModuleMarks, PanEvaporationWithoutAStationIsNotCompleteAndTheBuildSaysSo)
{
    settings().PotetModule = 3;
    // With every parameter of the module stored, the station is the only thing lacking, so adding
    // the series below is enough for Complete.
    store({XEnum::MDT_GSFLOW_lake_evap_adj, XEnum::MDT_GSFLOW_epan_coef, XEnum::MDT_GSFLOW_hru_pansta});
    settings().TempModule = 5;  // climate_hru, which reads no station
    // The text is compared word for word with the message, the problem list and a line of the
    // build log, so rewording it in the program means changing it here too.
    const QString lack = "The potential evapotranspiration module potet_pan needs pan evaporation data, but no "
                         "observation point holds any (nevap = 0): give an observation point \"Pan Evaporation\" data "
                         "(Observation Points), or choose another module in GSFLOW > Modules > Potential "
                         "Evapotranspiration...";
    EXPECT_EQ(level(Process::PotentialET), Level::Partial);
    EXPECT_EQ(missingStations(Process::PotentialET), lack);
    EXPECT_EQ(gsflow().setUpProblems(), QStringList{lack});
    EXPECT_FALSE(gsflow().BuildInputFiles());
    EXPECT_TRUE(fileLines(modelFolder() + "gsflow_build_log.txt").contains(lack));

    gsflowengine::addSeries(*model, ZObservation::Panevap, {0.1, 0.2});
    EXPECT_EQ(level(Process::PotentialET), Level::Complete);
    EXPECT_TRUE(gsflow().setUpProblems().isEmpty());
    settings().PotetModule = 2;
    EXPECT_TRUE(missingStations(Process::PotentialET).isEmpty());
}

// What the engine stops on only once it runs is found by the build: a missing ground surface
// (the slopes and aspects of the HRUs) and a station-based temperature module without a
// temperature station. Each is said with where to give it, and the build is refused.
TEST_F(ModuleMarks, ASetUpWithoutItsSurfaceOrTemperatureStationIsRefusedNamingWhereToGiveThem)
{
    const QString noSurface = "The ground surface elevation is not given: the HRUs' elevations, slopes and aspects "
                              "are taken from it (GSFLOW > Ground Surface Elevation).";
    const QString noStation = "The temperature module %1 needs a temperature station, but no observation point holds "
                              "air temperatures (ntemp = 0): give an observation point \"Maximum Air Temperature\" and "
                              "\"Minimum Air Temperature\" data (Observation Points), or choose climate_hru in GSFLOW > "
                              "Modules > Temperature Distribution...";
    // A fresh model drops the surface that SetUp stored. The settings are made after it, on the
    // new model.
    makeModel(2, 1);
    runPrmsAlone();
    storeHruGrid({1, 2});  // and no surface
    // The default potet_pan would add its missing pan evaporation station to the list expected
    // below.
    settings().PotetModule = 2;
    settings().TempModule = 5;  // climate_hru reads the temperatures per HRU, no station
    EXPECT_EQ(gsflow().setUpProblems(), QStringList{noSurface});
    EXPECT_FALSE(gsflow().BuildInputFiles());
    const QStringList log = fileLines(modelFolder() + "gsflow_build_log.txt");
    const int said = log.indexOf(noSurface);
    // indexOf gives -1 for a line that is not there, and the order check below could then pass
    // without the message. This check rules that out.
    EXPECT_GE(said, 0) << log.join('\n').toStdString();
    EXPECT_GT(log.indexOf("Failed to determine values of slope and aspect for HRUs"), said) << "the file's own line follows";

    storeSurface({10, 9});
    EXPECT_TRUE(gsflow().setUpProblems().isEmpty());
    // Each module number stands with the name its message must show. Number 5, climate_hru, is
    // left out because it needs no station.
    const struct {
        int temperatureModule;
        const char* name;
    } modules[] = {{0, "temp_1sta"}, {1, "temp_laps"}, {2, "temp_dist2"}, {3, "xyz_dist"}, {4, "ide_dist"}};
    for (const auto& m : modules) {
        SCOPED_TRACE(m.name);
        settings().TempModule = m.temperatureModule;
        EXPECT_EQ(gsflow().setUpProblems(), QStringList{noStation.arg(m.name)});
        EXPECT_EQ(missingStations(Process::Temperature), noStation.arg(m.name));
    }
    EXPECT_FALSE(gsflow().BuildInputFiles());
    // The loop ends with module 4 still set, so the log must name ide_dist.
    EXPECT_TRUE(fileLines(modelFolder() + "gsflow_build_log.txt").contains(noStation.arg("ide_dist")));
    gsflowengine::addSeries(*model, ZObservation::Tmax, {15.0, 16.0});
    gsflowengine::addSeries(*model, ZObservation::Tmin, {2.0, 3.0});
    EXPECT_TRUE(gsflow().setUpProblems().isEmpty()) << gsflow().setUpProblems().join('\n').toStdString();
}

// Without an HRU index grid there are no HRUs: the build names that before the dimension file's
// own line about slope and aspect.
TEST_F(ModuleMarks, ABuildWithoutHrusSaysThatNoneAreDefined)
{
    makeModel(2, 1);
    runPrmsAlone();
    settings().PotetModule = 2;
    settings().TempModule = 5;  // climate_hru, which reads no station
    const QString none = "No HRUs are defined: the HRU Index grid holds no HRU number (GSFLOW > HRU Index).";
    // The surface is missing here too, but the list holds one entry: without HRUs only their
    // absence is named.
    EXPECT_EQ(gsflow().setUpProblems(), QStringList{none});
    EXPECT_FALSE(gsflow().BuildInputFiles());
    const QStringList log = fileLines(modelFolder() + "gsflow_build_log.txt");
    const int said = log.indexOf(none);
    EXPECT_GE(said, 0) << log.join('\n').toStdString();
    EXPECT_GT(log.indexOf("Failed to determine values of slope and aspect for HRUs"), said);
}

TEST_F(ModuleMarks, DepressionDataNeedTheChosenAreaAndEveryFurtherParameter)
{
    settings().dprst_flag = true;
    settings().dprst_area_option = 1;
    store({XEnum::MDT_GSFLOW_dprst_area, XEnum::MDT_GSFLOW_dprst_depth_avg, XEnum::MDT_GSFLOW_dprst_et_coef,
           XEnum::MDT_GSFLOW_dprst_flow_coef, XEnum::MDT_GSFLOW_dprst_frac_init, XEnum::MDT_GSFLOW_dprst_frac_open,
           XEnum::MDT_GSFLOW_dprst_seep_rate_clos, XEnum::MDT_GSFLOW_dprst_seep_rate_open,
           XEnum::MDT_GSFLOW_op_flow_thres, XEnum::MDT_GSFLOW_sro_to_dprst_imperv, XEnum::MDT_GSFLOW_va_clos_exp,
           XEnum::MDT_GSFLOW_va_open_exp});
    EXPECT_FALSE(depressionDataComplete());  // sro_to_dprst: only its longer kin
    store({XEnum::MDT_GSFLOW_sro_to_dprst});
    EXPECT_FALSE(depressionDataComplete());  // dprst_frac_hru missing
    settings().dprst_area_option = 0;
    // Option 0 takes dprst_area, stored at the start, so the missing dprst_frac_hru no longer
    // matters.
    EXPECT_TRUE(depressionDataComplete());
    settings().dprst_area_option = 5;
    EXPECT_FALSE(depressionDataComplete());
    settings().dprst_area_option = 1;
    store({XEnum::MDT_GSFLOW_dprst_frac_hru});
    EXPECT_TRUE(depressionDataComplete());
    // All the data are still stored, but with depression storage off they do not count as
    // complete.
    settings().dprst_flag = false;
    EXPECT_FALSE(depressionDataComplete());
}

// The names of the stored lists, read in one query, hold exactly the lists that have blocks of
// their own: rows named <list>_BIN_<digits> of the model's own, unlayered rows.
TEST_F(ModuleMarks, StoredListNamesAgreeWithEachListsOwnBlocks)
{
    const QString id = model->m_id;
    // Writes one raw row, bypassing the code that stores HRU lists, so that names that code might
    // not produce can be tried. Layer -1 marks an unlayered row.
    auto row = [](const QString& modelId, const QString& name, int layer) {
        return ModelDataStore::writeByteArray(modelId, "ModelData", name, layer, -1, -1, QByteArray("x"));
    };
    ASSERT_TRUE(row(id, "PLAIN_BIN_0", -1));
    ASSERT_TRUE(row(id, "MANY_BIN_12", -1));
    ASSERT_TRUE(row(id, "WORD_BIN_X", -1));
    // The name is cut at its last _BIN_, so this row belongs to the list TWICE_BIN and not to
    // TWICE.
    ASSERT_TRUE(row(id, "TWICE_BIN_BIN_3", -1));
    ASSERT_TRUE(row(id, "EMPTY_BIN_", -1));
    // A sign is not a digit, so this row is no block, just as the one above with nothing after
    // _BIN_ is none.
    ASSERT_TRUE(row(id, "SIGNED_BIN_-1", -1));
    ASSERT_TRUE(row(id, "LAYERED_BIN_0", 0));
    ASSERT_TRUE(row("another model", "ELSEWHERE_BIN_0", -1));
    store({XEnum::MDT_GSFLOW_jh_coef_hru});

    const QSet<QString> stored = GsflowData::storedHRULists(hruOf(*model));
    // "plain" checks that hasHRUData ignores case, as the set holds its names in upper case.
    // jh_coef has no row, though the stored jh_coef_hru begins with its name.
    const QStringList candidates = {"PLAIN", "plain", "MANY", "WORD", "TWICE", "TWICE_BIN", "EMPTY", "SIGNED",
                                    "LAYERED", "ELSEWHERE", modelDataTypeName(XEnum::MDT_GSFLOW_jh_coef_hru),
                                    modelDataTypeName(XEnum::MDT_GSFLOW_jh_coef)};
    for (const QString& name : candidates)
        EXPECT_EQ(stored.contains(name.toUpper()), GsflowData::hasHRUData(hruOf(*model), name)) << name.toStdString();
    // The loop shows only that the two ways of asking agree. The exact set also catches an error
    // they share and a name that is not among the candidates.
    EXPECT_EQ(stored, (QSet<QString>{"PLAIN", "MANY", "TWICE_BIN",
                                     modelDataTypeName(XEnum::MDT_GSFLOW_jh_coef_hru).toUpper()}));
}

}  // namespace
