#pragma once

// The twin of a calibration observed at gages only: a stream and a lake whose simulated flows
// and stage come from a run with a known conductivity and recharge, and a PEST set-up a factor of
// 3 off. The model command runs MODFLOW-2005, then the program's own `reachprobe` and `poolprobe`
// on the gage output (no head observation, so no mod2obs).
#include "core/pest/PestTwin.h"
#include "core/observations/GageOutputFile.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"

namespace pesttwin {

constexpr int kGageColumns = 12;
constexpr int kGageRows = 8;
constexpr int kStreamRow = kGageRows - 1;

inline const QMap<QString, double> kGageKnown = {{"HK_1", 10.0}, {"RCH_1", 0.001}};

// The stream's gages (reach numbers of its one segment, which runs west along the southern row
// from the eastern edge) and the lake's cells (layer 1).
inline const int kGagedReaches[] = {6, kGageColumns - 1};
inline const QList<int> kLakeColumns = {5, 6};
inline const QList<int> kLakeRows = {2, 3};

inline bool isLakeCell(int cell)
{
    return kLakeColumns.contains(cell % kGageColumns) && kLakeRows.contains(cell / kGageColumns);
}

inline QString reachPointId(int reach)
{
    return QStringLiteral("f%1").arg(reach);
}

inline const QString kLakePointId = QStringLiteral("lake");

// Two confined layers of 12 x 8 cells (uniformGrid), one steady day from 1 January 2000: heads
// fixed at 5 along the western edge, recharge on the top (parameter 1), the conductivity of
// every cell parameter 1; a stream of 11 reaches of specified depth (stage 4.5, 100 m3/d coming
// in) along the southern row, gaged at two reaches; a lake over four cells of layer 1, gaged.
inline void shapeGageModel(ZModflowData& model)
{
    ZModflowDiscretization& dis = *model.grid().discretization;
    ASSERT_EQ(dis.NCOL * dis.NROW, kGageColumns * kGageRows);
    ASSERT_EQ(dis.NLAY, 2);
    for (auto& layer : dis.layers)
        layer.LAYTYP = 0;
    startInDaysOn2000(model);
    const int cells = kGageColumns * kGageRows;
    QList<double> ibound = filled(cells, 1.0);
    for (int row = 0; row < kGageRows; ++row)
        ibound[row * kGageColumns] = -1;
    QList<double> lakeIbound = ibound, lakeNumbers = filled(cells, 0.0);
    for (int cell = 0; cell < cells; ++cell)
        if (isLakeCell(cell)) {
            lakeIbound[cell] = 0;
            lakeNumbers[cell] = 1;
        }
    store(model, "MDT_IBOUND", 0, -1, lakeIbound);
    store(model, "MDT_IBOUND", 1, -1, ibound);
    for (int layer = 0; layer < 2; ++layer)
        store(model, "MDT_StartingHead", layer, -1, filled(cells, 5.0));
    model.CreateRequiredPackages();
    for (int layer = 0; layer < 2; ++layer) {
        store(model, "MDT_HK", layer, -1, filled(cells, kGageKnown.value("HK_1")));
        store(model, "MDT_HK_PN", layer, -1, filled(cells, 1.0));
        store(model, "MDT_VK", layer, -1, filled(cells, 1.0));
    }
    if (!model.packageSet().typedPackage(PackageKind::RCH))
        new ZModflowRCHPackage(model.packageParts(), nullptr);  // owned by the model
    store(model, "MDT_RCH_RECH", -1, 0, filled(cells, kGageKnown.value("RCH_1")));
    store(model, "MDT_RCH_PN", -1, 0, filled(cells, 1.0));

    auto* oc = dynamic_cast<ZModflowOCPackage*>(model.packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    oc->SaveSFR = false;  // no transport link: the run writes no link file
    oc->SaveLAK = false;

    auto* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    sfr->Active = true;
    for (int column = kGageColumns - 1; column >= 1; --column) {
        ZModflowSFR2Cell reach;
        reach.Row = kStreamRow;
        reach.Column = column;
        reach.iseg = 1;
        reach.ireach = kGageColumns - column;
        reach.rchlen = 100.0;
        reach.strtop = 4.0;
        reach.slope = 0.001;
        reach.strthick = 1.0;
        reach.strhc1 = 0.5;
        for (int gaged : kGagedReaches)
            if (reach.ireach == gaged) {
                reach.isObservationPoint = true;
                reach.observationPointName = reachPointId(gaged);
            }
        sfr->Reaches << reach;
    }
    ZModflowSFR2Segment segment;
    segment.nseg = 1;
    segment.flow = 100.0;
    segment.width1 = segment.width2 = 4.0;
    segment.depth1 = segment.depth2 = 0.5;
    sfr->m_PeriodData.segment_data = {segment};
    ASSERT_TRUE(sfr->SaveData(0, -1, -1));

    auto* lak = new ZModflowLAKPackage(model.packageParts(), nullptr);  // owned by the model
    lak->Active = true;
    ZModflowLAKLake lake;
    lake.m_LakeName = "Pond";
    lake.m_InitialStage = 5.0;
    lake.m_SSMN = 0.0;
    lake.m_SSMX = 10.0;
    lake.m_Gage = true;
    lake.m_ObsptID = kLakePointId;
    lak->m_Lakes = {{0, lake}};
    lak->m_LKARR = lakeNumbers;
    lak->m_BDLKNC = filled(cells, 0.1);
    lak->m_PN = filled(cells, 0.0);
    ASSERT_TRUE(lak->SaveData(0, 0, -1));
    lak->m_LKARR = lak->m_BDLKNC = lak->m_PN = filled(cells, 0.0);
    ASSERT_TRUE(lak->SaveData(0, 1, -1));
    ASSERT_TRUE(lak->SaveLakesToDatabaseXML(0));
    ASSERT_TRUE(lak->SavePackageSettings());

    finishShape(model);
}

// What the gages report at the end of the day: the midpoint flows of the gaged reaches (in
// their order) and then the lake's stage.
struct GageValues {
    QList<double> flows;
    double stage = 0.0;
};

inline double valueAtDayEnd(const GageOutputFile::Gage& gage)
{
    for (const auto& row : gage.rows)
        if (qAbs(row.first - 1.0) < 1e-6)
            return row.second;
    ADD_FAILURE() << "no row at the end of the day";
    return 0.0;
}

inline GageValues gageValues(const ZModflowData& model)
{
    GageValues values;
    const QString folder = model.GetModelFolder(false) + "/";
    QList<GageOutputFile::Gage> streams, lakes;
    EXPECT_TRUE(GageOutputFile::readStreamGages(folder + model.results().reachprobeFileName, streams));
    EXPECT_TRUE(GageOutputFile::readLakeGages(folder + model.results().poolprobeFileName, lakes));
    for (int reach : kGagedReaches)
        for (const GageOutputFile::Gage& gage : streams)
            if (gage.segment == 1 && gage.reach == reach)
                values.flows << valueAtDayEnd(gage);
    EXPECT_EQ(values.flows.size(), int(std::size(kGagedReaches)));
    EXPECT_EQ(lakes.size(), 1);
    if (!lakes.isEmpty())
        values.stage = valueAtDayEnd(lakes.first());
    return values;
}

// The gaged reaches' flows and the lake's stage as observations at the end of the day (flows,
// some hundred m3/d, weighted so that they count about as much as the stage), the two parameters
// a factor of 3 off the known values; `iterations` is NOPTMAX.
inline void addGageCalibration(ZModflowData& model, const GageValues& values, int iterations)
{
    ASSERT_EQ(values.flows.size(), int(std::size(kGagedReaches)));
    for (int i = 0; i < values.flows.size(); ++i) {
        ObservationPoint point;
        point.id = reachPointId(kGagedReaches[i]);
        point.name = QStringLiteral("FLOW%1").arg(kGagedReaches[i]);
        point.mercator = model.grid().discretization->GetPointInCell(kGageColumns - kGagedReaches[i], kStreamRow, 0.5, 0.5);
        addObservationPoint(model, point, ZObservation::Streamflow, {sample(1.0, values.flows[i], 0.01)});
    }
    ObservationPoint lake;
    lake.id = kLakePointId;
    lake.name = "POND";
    lake.mercator = model.grid().discretization->GetPointInCell(kLakeColumns.first(), kLakeRows.first(), 1.0, 1.0);
    addObservationPoint(model, lake, ZObservation::Stage, {sample(1.0, values.stage)});
    setParameters(*model.GetPestData(), kGageKnown, {{"HK_1", 30.0}, {"RCH_1", 0.001 / 3}}, iterations);
}

}  // namespace pesttwin
