// The dimension, discretization and cascade files, read back as the engine reads them, and the
// build with its log, its step notices and its result.
#include "core/gsflow/GsflowEngineModel.h"
#include "core/model/ModelParts.h"
#include "core/gsflow/GsflowTestModel.h"
#include "core/gsflow/PrmsFileReader.h"
#include "core/packages/sfr2/SFR2TestReaches.h"
#include "core/gsflow/GsflowOCSettings.h"

#include "core/model/NoticeListener.h"
#include "core/model/ZModflowPackage.h"
#include "core/observations/ZObservation.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>

namespace {

class ParameterFiles : public GsflowTestModel
{
protected:
    // Writes one file through the writer and reads it back; the dimension file's sizes serve the
    // files without a dimension section.
    PrmsFile writtenFile(bool (GsflowData::*writer)(QTextStream*, const QString&), const QString& name,
                         bool expectWritten = true)
    {
        QTextStream logStream(&log);
        EXPECT_EQ((gsflow().*writer)(&logStream, modelFolder()), expectWritten) << name.toStdString();
        logStream.flush();
        const PrmsFile file = PrmsFileReader::readParameterFile(engineFileLines(modelFolder() + name), dimensions);
        EXPECT_EQ(file.error, "") << name.toStdString();
        return file;
    }
    PrmsFile dimensionFile(bool expectWritten = true)
    {
        const PrmsFile file = writtenFile(&GsflowData::WriteDimensionFile, "gsflow.dimensions", expectWritten);
        dimensions = file.dimensions;
        return file;
    }

    void addPoint(const QString& id, const QString& name)
    {
        if (!model->observationSet())
            model->setObservationSet(new ZObservation(model.get()));
        ObservationPoint p;
        p.id = id;
        p.name = name;
        ZObservation::ofModel(model.get())->points.insert(id, p);
    }

    QString log;
    QMap<QString, int> dimensions;
};

TEST_F(ParameterFiles, DimensionFileOfASmallModel)
{
    makeModel(3, 2);
    storeHruGrid({1, 1, 0, 2, 2, 0});
    storeSurface({1, 2, 3, 4, 5, 6});
    settings().ndepl = 2.5;
    settings().rad_conv = 0.1;
    settings().elev_units = 0;  // feet on a metre model: the elevations are converted
    const PrmsFile file = dimensionFile();
    EXPECT_EQ(file.header, (QStringList{"GSFLOW Parameter File: Dimensions; Built by Gravale 11.0.4", "Version : 1.7",
                                        "** Dimensions **"}));
    EXPECT_EQ(file.dimensionOrder,
              (QStringList{"nhru", "nssr", "ngw", "ngwcell", "nhrucell", "nlake", "nevap", "nhumid", "nobs", "nrain",
                           "nsnow", "nsol", "ntemp", "nwind", "ncascade", "ndepl", "ndeplval", "ndays", "nmonths", "nlapse",
                           "one"}));
    EXPECT_EQ(file.dimensions.value("nhru"), 2);
    EXPECT_EQ(file.dimensions.value("ngwcell"), 6);
    EXPECT_EQ(file.dimensions.value("nhrucell"), 4);
    EXPECT_EQ(file.dimensions.value("nobs"), 0);
    EXPECT_EQ(file.dimensions.value("ndepl"), 2);
    EXPECT_EQ(file.dimensions.value("ndeplval"), 27);
    EXPECT_EQ(file.names(), (QStringList{"elev_units", "temp_units", "precip_units", "runoff_units", "rad_conv",
                                         "mxsziter", "hru_area", "hru_aspect", "hru_slope", "hru_elev", "hru_lat",
                                         "hru_type"}));
    EXPECT_EQ(file.block("rad_conv")->values, QStringList{"0.100000001490116"});
    EXPECT_EQ(file.block("hru_area")->values, (QStringList{"4.9421", "4.9421"}));
    EXPECT_EQ(file.block("hru_elev")->values, (QStringList{"4.92126", "14.7638"}));
    EXPECT_EQ(file.block("hru_type")->values, (QStringList{"1", "1"}));
    EXPECT_TRUE(log.endsWith("...completed successfully.\r\n"));

    // Each file reads the grids as they are stored now.
    storeHruGrid({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(dimensionFile().dimensions.value("nhru"), 6);
}

// The HRU summary's warm-up, which GSFLOW 1.2.2 reads as a parameter (a year unless given) and
// later releases from the control file, stands in both places while the summary is on; one that
// outlasts the run's years is what the engine stops on, and the build says so.
TEST_F(ParameterFiles, TheHruSummarysWarmUpIsAParameterAsWell)
{
    makeModel(2, 1);
    storeHruGrid({1, 2});
    storeSurface({10, 20});
    GsflowOCSettings& oc = *gsflow().GetOCSettings();
    EXPECT_EQ(dimensionFile().block("prms_warmup"), nullptr) << "no summary, no warm-up";
    oc.nhruOutON_OFF = true;
    oc.prms_warmup = 0;
    const PrmsFile file = dimensionFile();
    ASSERT_NE(file.block("prms_warmup"), nullptr);
    EXPECT_EQ(file.block("prms_warmup")->values, QStringList{"0"});
    EXPECT_EQ(file.block("prms_warmup")->dimensions, QStringList{"one"});
    EXPECT_EQ(file.block("prms_warmup")->type, 1) << "an integer";

    settings().periodSet = true;
    settings().start_time = QDateTime(QDate(2000, 12, 30), QTime(0, 0), Qt::UTC);
    settings().end_time = QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC);
    const struct {
        int warmUp;
        bool refused;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        oc.prms_warmup = c.warmUp;
        EXPECT_EQ(gsflow().warmUpProblem().isEmpty(), !c.refused) << c.warmUp;
        if (c.refused) {
            EXPECT_TRUE(gsflow().setUpProblems().contains(gsflow().warmUpProblem()));
        }
    }
    EXPECT_EQ(gsflow().warmUpProblem(),
              "The HRU summary's warm-up of 2 years outlasts the run, whose days lie in the years 2000 to 2001: GSFLOW "
              "stops on it (\"prms_warmup > than simulation time period\"). Give fewer years in GSFLOW > Output "
              "Control..., or run longer.");
    oc.nhruOutON_OFF = false;
    EXPECT_TRUE(gsflow().warmUpProblem().isEmpty()) << "without the summary the engine reads no warm-up";
}

// A new set-up of a metre model writes PRMS's metric units: elevations in metres, precipitation
// in millimetres, temperatures in degrees Celsius and streamflow in cubic metres per second. The
// areas stay acres, the only unit PRMS reads them in (hru_area; cascade_tol, which the settings
// dialog shows in square metres): 1 ha is 2.47105 acres.
TEST_F(ParameterFiles, AMetreModelsNewSetUpWritesTheMetricUnits)
{
    makeModel(2, 1);
    storeHruGrid({1, 2});
    storeSurface({10, 20});
    settings().cascade_tol = 2.5;
    const PrmsFile file = dimensionFile();
    for (const char* flag : {"elev_units", "temp_units", "precip_units", "runoff_units"}) {
        ASSERT_TRUE(file.block(flag)) << flag;
        EXPECT_EQ(file.block(flag)->values, QStringList{"1"}) << flag;
    }
    EXPECT_EQ(file.block("hru_area")->values, (QStringList{"2.47105", "2.47105"})) << "a hectare each";
    EXPECT_EQ(file.block("hru_elev")->values, (QStringList{"10", "20"}));
    const PrmsFile cascade = writtenFile(&GsflowData::WriteCascadeFile, "gsflow.cascade");
    ASSERT_TRUE(cascade.block("cascade_tol"));
    EXPECT_EQ(cascade.block("cascade_tol")->values, QStringList{"2.5"});
}

TEST_F(ParameterFiles, StreamCountsOfAModelShapedLikeTestsfr2)
{
    makeModel(100, 7);
    storeHruGrid(QVector<double>(700, 1).toList());
    storeSurface(QVector<double>(700, 10).toList());
    auto* sfr = new ZModflowSFR2Package(model->packageParts(), nullptr);  // owned by the model
    for (int reach = 0; reach < 100; ++reach)
        sfr->Reaches << streamReach(0, 3, reach, 1, reach + 1);
    sfr->WriteSettingsXML();
    ZSFR2PeriodData record;
    record.addSegment(1);
    ASSERT_TRUE(sfr->SavePeriodData(0, record, true));
    const PrmsFile file = dimensionFile();
    EXPECT_EQ(file.dimensions.value("ngwcell"), 700);
    EXPECT_EQ(file.dimensions.value("nsegment"), 1);
    EXPECT_EQ(file.dimensions.value("nreach"), 100);
    EXPECT_EQ(file.dimensionOrder.mid(file.dimensionOrder.indexOf("nlake"), 4),
              (QStringList{"nlake", "nsegment", "nreach", "nevap"}));
}

TEST_F(ParameterFiles, OutletStationIsItsPlaceAmongTheRunoffStations)
{
    makeModel(2, 1);
    storeHruGrid({1, 2});
    storeSurface({1, 2});
    for (const QString id : {"A", "B", "C"}) {
        addPoint(id, "Gauge " + id);
        TimeValue flow;
        flow.observedValue = 1.5;
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "runoffObservation", {flow}, id, QString()));
    }
    settings().outlet_sta = "B";
    PrmsFile file = dimensionFile();
    EXPECT_EQ(file.dimensions.value("nobs"), 3);
    ASSERT_NE(file.block("outlet_sta"), nullptr);
    EXPECT_EQ(file.block("outlet_sta")->values, QStringList{"2"});
    EXPECT_EQ(file.block("id_obsrunoff")->values, QStringList{"2"});
    settings().outlet_sta = "Gauge B";
    file = dimensionFile();
    EXPECT_EQ(file.block("outlet_sta"), nullptr);
    EXPECT_EQ(file.block("id_obsrunoff"), nullptr);
}

TEST_F(ParameterFiles, WithoutAnHruGridTheDimensionFileStopsAfterItsDimensions)
{
    makeModel(2, 1);
    const PrmsFile file = dimensionFile(false);
    EXPECT_EQ(file.dimensions.value("nhru"), 0);
    EXPECT_EQ(file.dimensions.value("nhrucell"), 0);
    EXPECT_TRUE(file.blocks.isEmpty());
    EXPECT_EQ(log, "Write the GSFLOW Parameter File \"gsflow.dimensions\"\r\n"
                   "Failed to determine values of slope and aspect for HRUs\r\n");
}

// A type stored for an HRU that is gone lengthens neither hru_type nor the lakes. nlake counts the
// lakes, not the lake HRUs: the highest lake the lake HRUs name; a land HRU writes lake_hru_id 0
// whatever it stores.
TEST_F(ParameterFiles, LakesOfTheCurrentHrus)
{
    makeModel(3, 2);
    runPrmsAlone();
    storeHruGrid({1, 1, 0, 2, 3, 4});
    storeSurface({1, 1, 1, 1, 1, 1});
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 2}, {"3", 2}, {"5", 2}}, "MDT_GSFLOW_HRUTYPETABLE"));
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", 1}, {"2", 1}, {"3", 1}}, "MDT_GSFLOW_HRULAKETABLE"));
    PrmsFile file = dimensionFile();
    EXPECT_EQ(file.dimensions.value("nlake"), 1) << "one lake of two HRUs";
    EXPECT_EQ(file.block("hru_type")->values, (QStringList{"1", "2", "2", "1"}));
    EXPECT_TRUE(gsflow().lakeProblems().isEmpty()) << gsflow().lakeProblems().join('\n').toStdString();

    file = writtenFile(&GsflowData::WriteDiscretizationFile, "gsflow.discretization");
    EXPECT_EQ(file.names(), (QStringList{"gvr_cell_id", "gvr_cell_pct", "gvr_hru_id", "gvr_hru_pct", "lake_hru_id"}));
    EXPECT_EQ(file.block("gvr_cell_id")->values, (QStringList{"1", "2", "4", "5", "6"}));
    EXPECT_EQ(file.block("gvr_hru_id")->values, (QStringList{"1", "1", "2", "3", "4"}));
    EXPECT_EQ(file.block("gvr_hru_pct")->values, (QStringList{"0.5", "0.5", "1", "1", "1"}));
    EXPECT_EQ(file.block("lake_hru_id")->values, (QStringList{"0", "1", "1", "0"}));

    // Lake 3 alone leaves lakes 1 and 2 without an HRU; HRU 2 names none.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"3", 3}}, "MDT_GSFLOW_HRULAKETABLE"));
    EXPECT_EQ(gsflow().lakeCount(), 3);
    EXPECT_EQ(gsflow().lakeProblems(),
              (QStringList{"HRU 2 is of the lake type (hru_type 2) but names no lake (lake_hru_id 0): GSFLOW stops on it. "
                           "Give each lake HRU its lake in GSFLOW > HRU Lake ID.",
                           "The lake HRUs name lakes up to 3 (nlake), but none names lakes 1 and 2: GSFLOW stops on a "
                           "lake without an HRU. Number the lakes 1 to 3 in GSFLOW > HRU Lake ID."}));
}

// A coupled run hands the lake HRUs' water to MODFLOW's LAK package: lake HRUs without it, or
// another number of lakes than it holds, are what both releases stop on. Lakes marked only in
// the HRU type grid are no lake HRUs. One lake_evap_adj per lake: its HRUs must agree.
TEST_F(ParameterFiles, ACoupledRunsLakesMustBeTheLakePackages)
{
    makeModel(3, 1);
    storeHruGrid({1, 2, 3});
    storeSurface({1, 1, 1});
    storeGrid(XEnum::MDT_GSFLOW_HRUTYPEGRID, {1, 2, 1});
    auto* lak = new ZModflowLAKPackage(model->packageParts(), nullptr);  // owned by the model
    lak->Active = true;
    lak->m_Lakes[0] = ZModflowLAKLake();
    const QString unequal = "The LAK package holds 1 lake (NLAKES), but the lake HRUs name 0 lakes (nlake): GSFLOW "
                            "stops on it (\"nlake must equal Lake Package NLAKES\"). Give the lake HRUs the type lake "
                            "in GSFLOW > HRU Type and their lakes in GSFLOW > HRU Lake ID.";
    EXPECT_EQ(gsflow().lakeProblems(),
              QStringList{unequal + " The HRU type grid marks lake cells, but the HRUs' types are those of the HRU Type "
                                    "table."});
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 2}, {"3", 2}}, "MDT_GSFLOW_HRUTYPETABLE"));
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 1}, {"3", 1}}, "MDT_GSFLOW_HRULAKETABLE"));
    EXPECT_TRUE(gsflow().lakeProblems().isEmpty()) << gsflow().lakeProblems().join('\n').toStdString();
    EXPECT_TRUE(gsflow().setUpProblems().filter("lake").isEmpty());

    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 0.6}, {"3", 0.8}}, "MDT_GSFLOW_lake_evap_adj"));
    EXPECT_EQ(gsflow().lakeProblems(),
              QStringList{"GSFLOW reads one lake_evap_adj per lake, but the HRUs 2 and 3 of lake 1 hold different values: "
                          "give them the same in GSFLOW > Modules > Potential Evapotranspiration..."});
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 0.6}, {"3", 0.6}}, "MDT_GSFLOW_lake_evap_adj"));
    EXPECT_EQ(gsflow().lakeEvapAdjustments(), QVector<double>(12, 0.6).toList());

    lak->Active = false;
    EXPECT_EQ(gsflow().lakeProblems(),
              QStringList{"A coupled GSFLOW run hands its lake HRUs' water to MODFLOW's LAK package, but the model does "
                          "not use it: GSFLOW stops on a lake HRU without it. Add the LAK package in MODFLOW > Packages, "
                          "or give the HRUs another type in GSFLOW > HRU Type."});
    runPrmsAlone();
    EXPECT_TRUE(gsflow().lakeProblems().isEmpty()) << "PRMS alone routes its lakes itself";
}

TEST_F(ParameterFiles, DiscretizationWithoutLakesOrHrus)
{
    makeModel(2, 2);
    // Values below 1 are cells of no HRU, as nhrucell counts them.
    storeHruGrid({1, 0.5, -3, 2});
    storeSurface({1, 1, 1, 1});
    EXPECT_EQ(dimensionFile().dimensions.value("nhrucell"), 2);
    PrmsFile file = writtenFile(&GsflowData::WriteDiscretizationFile, "gsflow.discretization");
    EXPECT_EQ(file.names(), (QStringList{"gvr_cell_id", "gvr_cell_pct", "gvr_hru_id", "gvr_hru_pct"}));
    EXPECT_EQ(file.block("gvr_cell_id")->values, (QStringList{"1", "4"}));
    EXPECT_EQ(file.block("gvr_hru_id")->values, (QStringList{"1", "2"}));
    EXPECT_EQ(file.block("gvr_hru_pct")->values, (QStringList{"1", "1"}));

    storeHruGrid({});
    dimensions.insert("nhrucell", 0);
    file = writtenFile(&GsflowData::WriteDiscretizationFile, "gsflow.discretization");
    ASSERT_EQ(file.blocks.size(), 4);
    EXPECT_TRUE(file.block("gvr_hru_pct")->values.isEmpty());
}

// The engine takes HRU numbers 1 to nhru: HRU ids that leave gaps (2, 4, 6, 8) are written by
// their place among the ids, in the cells' HRUs as in the cascades, and the log says so. A link
// that names an id of no HRU is named before the run.
TEST_F(ParameterFiles, HruIdsWithGapsAreNumberedOneToNhruInTheEngineFiles)
{
    makeModel(3, 2);
    storeHruGrid({2, 4, 4, 0, 8, 6});
    storeSurface({3, 2, 2, 1, 1, 1});
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"1", {8, 1.0, 2, 0}}, {"2", {2, 1.0, 0, 1}}},
                                             "MDT_GSFLOW_CascadeFlowLink"));
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"6", 3}}, "MDT_GSFLOW_HRUTYPETABLE"));
    EXPECT_EQ(GsflowData::engineHruNumber({2, 4, 6, 8}, 6), 3);
    EXPECT_EQ(GsflowData::engineHruNumber({2, 4, 6, 8}, 5), 0);
    EXPECT_EQ(GsflowData::engineHruNumber({2, 4, 6, 8}, 0), 0);
    const PrmsFile dims = dimensionFile();
    EXPECT_EQ(dims.dimensions.value("nhru"), 4);
    EXPECT_EQ(dims.block("hru_type")->values, (QStringList{"1", "1", "3", "1"})) << "per-HRU values in id order";
    PrmsFile file = writtenFile(&GsflowData::WriteDiscretizationFile, "gsflow.discretization");
    EXPECT_EQ(file.block("gvr_cell_id")->values, (QStringList{"1", "2", "3", "5", "6"}));
    EXPECT_EQ(file.block("gvr_hru_id")->values, (QStringList{"1", "2", "2", "4", "3"}));
    EXPECT_TRUE(log.contains("The HRU ids 2 to 8 leave gaps: the engine's files number the 4 HRUs 1 to 4 in the "
                             "order of their ids.")) << log.toStdString();
    file = writtenFile(&GsflowData::WriteCascadeFile, "gsflow.cascade");
    EXPECT_EQ(file.block("hru_up_id")->values, (QStringList{"4", "1"}));
    EXPECT_EQ(file.block("hru_down_id")->values, (QStringList{"1", "0"}));
    EXPECT_EQ(file.block("hru_strmseg_down_id")->values, (QStringList{"0", "1"}));
    EXPECT_TRUE(gsflow().cascadeProblems().isEmpty());

    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"1", {8, 1.0, 3, 0}}, {"2", {2, 1.0, 0, 1}}, {"3", {5, 1.0, 0, 1}}},
                                             "MDT_GSFLOW_CascadeFlowLink"));
    EXPECT_EQ(gsflow().cascadeProblems(),
              QStringList{"The cascading flow links 1 and 3 name HRUs the HRU Index grid does not hold (3, 5): give "
                          "links between HRUs of the grid in GSFLOW > Cascading Flow Links."});
}

TEST_F(ParameterFiles, CascadeLinksAreWrittenUpDownSegmentThenShare)
{
    makeModel(2, 1);
    storeHruGrid({1, 2});
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"1", {1, 0.5, 2, 0}}, {"2", {1, 0.5, 0, 3}}},
                                             "MDT_GSFLOW_CascadeFlowLink"));
    dimensions = {{"one", 1}, {"ncascade", 2}};
    settings().cascade_tol = 0.1;
    PrmsFile file = writtenFile(&GsflowData::WriteCascadeFile, "gsflow.cascade");
    EXPECT_EQ(file.names(), (QStringList{"cascade_flg", "cascade_tol", "circle_switch", "hru_up_id", "hru_down_id",
                                         "hru_strmseg_down_id", "hru_pct_up"}));
    EXPECT_EQ(file.block("cascade_tol")->values, QStringList{"0.100000001490116"});
    EXPECT_EQ(file.block("circle_switch")->values, QStringList{"1"});
    EXPECT_EQ(file.block("hru_up_id")->values, (QStringList{"1", "1"}));
    EXPECT_EQ(file.block("hru_down_id")->values, (QStringList{"2", "0"}));
    EXPECT_EQ(file.block("hru_strmseg_down_id")->values, (QStringList{"0", "3"}));
    EXPECT_EQ(file.block("hru_pct_up")->values, (QStringList{"0.5", "0.5"}));

    // Without cascading flow nothing is written or logged, and the old file stays.
    settings().cascade_flag = false;
    log.clear();
    QTextStream logStream(&log);
    EXPECT_FALSE(gsflow().WriteCascadeFile(&logStream, modelFolder()));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(QFile::exists(modelFolder() + "gsflow.cascade"));
}

// What is written is what the person set: with cascading flow off, stored links give no
// cascades (ncascade 0; the engine would route ncascade cascades of default parameters), and the
// set-ups the engine cannot run are named before it: cascading flow on without a link, a coupled
// run without cascades, and a coupled run without UZF or SFR2.
TEST_F(ParameterFiles, CascadesAreWrittenAsSetAndACoupledRunWithoutWhatItNeedsIsNamed)
{
    makeModel(2, 1);
    storeHruGrid({1, 2});
    storeSurface({2, 1});
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"1", {1, 1.0, 2, 0}}}, "MDT_GSFLOW_CascadeFlowLink"));
    const QString noCascades = "A coupled GSFLOW run routes PRMS's runoff to the stream segments through its cascades, "
                               "but cascading flow is off: GSFLOW stops on it (\"GSFLOW requires that PRMS cascade "
                               "routing is active\"). Switch cascade_flag on in GSFLOW > Settings... and give the links "
                               "in GSFLOW > Cascading Flow Links.";
    const QString noLinks = "Cascading flow is on (cascade_flag in GSFLOW > Settings...), but no cascading flow link is "
                            "given: GSFLOW would route no cascade (ncascade = 0) and stops or crashes on it. Give the "
                            "links in GSFLOW > Cascading Flow Links, or switch cascading flow off.";
    EXPECT_EQ(dimensionFile().dimensions.value("ncascade"), 1);
    EXPECT_TRUE(gsflow().cascadeProblems().isEmpty());

    settings().cascade_flag = false;
    EXPECT_EQ(dimensionFile().dimensions.value("ncascade", -1), 0);
    EXPECT_EQ(gsflow().cascadeProblems(), QStringList{noCascades});
    settings().ModelMode = 1;  // PRMS alone runs without cascades
    EXPECT_TRUE(gsflow().cascadeProblems().isEmpty());
    EXPECT_TRUE(gsflow().coupledPackageProblems().isEmpty());

    settings().cascade_flag = true;
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {}, "MDT_GSFLOW_CascadeFlowLink"));
    EXPECT_EQ(gsflow().cascadeProblems(), QStringList{noLinks});
    EXPECT_TRUE(gsflow().setUpProblems().contains(noLinks));

    // A coupled run needs cascades: the advice to switch them off would lead to the refusal above.
    settings().ModelMode = 0;
    EXPECT_EQ(gsflow().cascadeProblems(), QStringList{QString(noLinks).remove(", or switch cascading flow off")});
    const auto needs = [](const char* package, const char* role) {
        return QString("A coupled GSFLOW run needs the MODFLOW package %1 (%2), but the model does not use it: GSFLOW "
                       "cannot run without it. Add it in MODFLOW > Packages.")
            .arg(package, role);
    };
    const QString noUzf = needs("UZF", "PRMS's soil zone drains into MODFLOW's unsaturated zone");
    const QString noSfr = needs("SFR2", "PRMS's runoff flows into MODFLOW's stream segments");
    EXPECT_EQ(gsflow().coupledPackageProblems(), (QStringList{noUzf, noSfr}));
    auto* uzf = new ZModflowUZFPackage(model->packageParts(), nullptr);  // owned by the model
    uzf->Active = true;
    auto* sfr = new ZModflowSFR2Package(model->packageParts(), nullptr);
    sfr->Active = true;
    EXPECT_TRUE(gsflow().coupledPackageProblems().isEmpty());
    uzf->setExcludedFromBuild(true);
    sfr->Active = false;
    EXPECT_EQ(gsflow().coupledPackageProblems(), (QStringList{noUzf, noSfr}));
    EXPECT_TRUE(gsflow().setUpProblems().contains(noSfr));
}

// What the model's tree item hears of a build: it records the notices of the build's steps.
class StepRecorder : public NoticeListener
{
public:
    void inputFileWriteStarting(ZModflowPackage* package) override { started << package->progressText(); }
    void inputFileWritten(ZModflowPackage*) override { ++ended; }

    // The steps as announced, without step 12's repeats that show its progress by day.
    QStringList steps() const
    {
        QStringList announced = started;
        announced.erase(std::remove_if(announced.begin(), announced.end(),
                                       [](const QString& text) { return text.contains(" day "); }),
                        announced.end());
        return announced;
    }

    QStringList started;
    int ended = 0;
};

class GsflowBuild : public ParameterFiles
{
protected:
    void SetUp() override
    {
        makeModel(2, 2);
        recorder.listenTo(model->notices());
        storeHruGrid({1, 1, 2, 2});
        storeSurface({1, 2, 3, 4});
        settings().PotetModule = 2;  // potet_jh: the default potet_pan needs a pan evaporation station
        settings().ModelMode = 1;    // PRMS alone, with cascades: HRU 1 drains onto 2
        ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"1", {1, 1.0, 2, 0}}},
                                                 modelDataTypeName(XEnum::MDT_GSFLOW_CascadeFlowLink)));
        // The default temp_1sta reads a temperature station.
        gsflowengine::addSeries(*model, ZObservation::Tmax, {15.0, 16.0});
        gsflowengine::addSeries(*model, ZObservation::Tmin, {2.0, 3.0});
        // Each step captioned by its number, and by its day of days while it tells its progress.
        GsflowData::setStepCaption([](GsflowBuildStep step, int day, int days) {
            const QString number = QString::number(int(step) + 1);
            return day > 0 ? QString("%1 day %2/%3").arg(number).arg(day).arg(days) : number;
        });
    }
    void TearDown() override
    {
        GsflowData::setStepCaption({});
        recorder.stopListening(model->notices());
        ParameterFiles::TearDown();
    }
    QStringList buildLog() { return fileLines(modelFolder() + "gsflow_build_log.txt"); }

    StepRecorder recorder;
};

TEST_F(GsflowBuild, LogStepsAndEveryFileTheEngineReads)
{
    EXPECT_TRUE(gsflow().BuildInputFiles());
    const QStringList lines = buildLog();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QString(108, '-'));
    EXPECT_TRUE(lines.at(1).startsWith("DateTime: "));
    EXPECT_EQ(lines.at(2), "Write the GSFLOW Control File \"gsflow.control\"");
    // The control, data, dimension, discretization and cascade files, and nine module files
    // (depression storage is off).
    EXPECT_EQ(lines.filter("...completed successfully.").size(), 14);
    EXPECT_TRUE(lines.contains("Write the PRMS Data File \"gsflow.observationdata\""));
    EXPECT_TRUE(lines.contains("Write the GSFLOW Parameter File \"gsflow.temperature\""));

    // Every step once, in order; the observation data's progress by day follows its step.
    QStringList inOrder;
    for (int step = 1; step <= kGsflowBuildStepCount; ++step)
        inOrder << QString::number(step);
    EXPECT_EQ(recorder.steps(), inOrder);
    const int observationData = int(recorder.started.indexOf("12"));
    ASSERT_GE(observationData, 0);
    EXPECT_TRUE(recorder.started.value(observationData + 1).startsWith("12 day 1/"))
        << recorder.started.join(" | ").toStdString();
    EXPECT_EQ(recorder.ended, 15);  // steps 2 to 11 only start

    // Every parameter file the control file names reads back whole, in the engine's line ends.
    const PrmsFile control = PrmsFileReader::readControlFile(engineFileLines(modelFolder() + "gsflow.control"));
    EXPECT_EQ(control.error, "");
    ASSERT_NE(control.block("param_file"), nullptr);
    const QStringList parameterFiles = control.block("param_file")->values;
    ASSERT_EQ(parameterFiles.value(0), "gsflow.dimensions");
    EXPECT_TRUE(parameterFiles.contains("gsflow.cascade"));
    const PrmsFile dimensionsFile = PrmsFileReader::readParameterFile(engineFileLines(modelFolder() + "gsflow.dimensions"));
    EXPECT_EQ(dimensionsFile.error, "");
    for (const QString& name : parameterFiles.mid(1))
        EXPECT_EQ(PrmsFileReader::readParameterFile(engineFileLines(modelFolder() + name), dimensionsFile.dimensions).error, "")
            << name.toStdString();
    EXPECT_GT(engineFileLines(modelFolder() + "gsflow.observationdata").size(), 3);

    // Building again replaces the log; cascading flow off is a skip, not a failure.
    settings().cascade_flag = false;
    EXPECT_TRUE(gsflow().BuildInputFiles());
    EXPECT_EQ(buildLog().filter("DateTime: ").size(), 1);
}

TEST_F(GsflowBuild, AFailedStepFailsTheBuildButEveryStepRuns)
{
    ASSERT_TRUE(QDir().mkpath(modelFolder() + "gsflow.control"));
    EXPECT_FALSE(gsflow().BuildInputFiles());
    EXPECT_EQ(recorder.steps().size(), 25);
    EXPECT_TRUE(QFile::exists(modelFolder() + "gsflow.cascade"));
    EXPECT_EQ(buildLog().filter("...Could not open the following file for writing.").size(), 1);
}

TEST_F(GsflowBuild, ClimateSeriesAreReloadedAndAFailedDimensionFileFailsTheBuild)
{
    addPoint("7", "Station");
    TimeValue warm;
    warm.observedValue = 21.5;
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "tmaxObservation", {warm, warm}, "7", QString()));
    storeSurface({});
    EXPECT_FALSE(gsflow().BuildInputFiles());
    EXPECT_EQ(ZObservation::ofModel(model.get())->points.value("7").tmaxObserved.size(), 2);
    EXPECT_TRUE(buildLog().contains("Failed to determine values of slope and aspect for HRUs"));
    EXPECT_EQ(recorder.steps().size(), 25);
}

TEST_F(GsflowBuild, AnUnwritableLogStopsTheBuild)
{
    ASSERT_TRUE(QDir().mkpath(modelFolder() + "gsflow_build_log.txt"));
    EXPECT_FALSE(gsflow().BuildInputFiles());
    EXPECT_TRUE(recorder.started.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("Could not open the following log file for writing.\n"));
}

}  // namespace
