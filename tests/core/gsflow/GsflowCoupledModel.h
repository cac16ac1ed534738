#pragma once

// A small coupled GSFLOW model: a 3 x 2 grid of 100 m cells in one convertible layer, one
// transient stress period of ten daily steps, every cell an HRU and an unsaturated-zone (UZF)
// cell, one stream segment of two reaches down the last column, each HRU cascading all its
// runoff into that segment, and the one climate station of GsflowEngineModel.h. The water table
// starts above the streambed, so that the stream gains from the aquifer as well.
#include "core/gsflow/GsflowEngineModel.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelTime.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"

#include <gtest/gtest.h>

namespace gsflowcoupled {

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr int kCells = kColumns * kRows;
constexpr double kSegmentInflow = 50.0;  // m3/d entering the segment's first reach

inline QStringList hruKeys()
{
    QStringList keys;
    for (int hru = 1; hru <= kCells; ++hru)
        keys << QString::number(hru);
    return keys;
}

inline void storeArray(ZModflowData& model, XEnum::ModelDataType type, int layer, const QList<double>& values)
{
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", modelDataTypeName(type), layer, -1, -1, values));
}

inline QList<double> filledWith(double value)
{
    return QVector<double>(kCells, value).toList();
}

// Days and metres; one transient period of one-day steps (GSFLOW steps MODFLOW once a day).
inline void makeDailyTransient(ZModflowData& model)
{
    model.timeUnit = 3;
    model.lengthUnit = 1;
    model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    ZModflowDiscretization& dis = *model.grid().discretization;
    dis.layers[0].LAYTYP = 1;
    StressPeriod period;
    period.Length = gsflowengine::kDays;
    period.nTimeSteps = gsflowengine::kDays;
    period.isSteady = false;
    dis.periods = {period};
    dis.NPER = 1;
    ModelTime::updatePeriodTimes(dis.periods, model.m_startDateTime, model.timeUnit);
    model.m_endDateTime = dis.GetEndDateTime();
    dis.writeXML();
    storeArray(model, XEnum::MDT_StartingHead, 0, filledWith(8.5));
    storeArray(model, XEnum::MDT_HK, 0, filledWith(1.0));
    storeArray(model, XEnum::MDT_VK, 0, filledWith(0.1));
    storeArray(model, XEnum::MDT_Sy, 0, filledWith(0.2));
    storeArray(model, XEnum::MDT_Ss, 0, filledWith(1.0e-5));
}

// The unsaturated zone of every cell, in the package given (one the menus made) or a new one.
inline void addUnsaturatedZone(ZModflowData& model, ZModflowUZFPackage* given = nullptr)
{
    auto* uzf = given ? given : new ZModflowUZFPackage(model.packageParts(), nullptr);  // owned by the model
    uzf->Active = true;
    uzf->IUZFOPT = true;  // VKS given
    uzf->IETFLG = true;   // the unsaturated zone and the water table meet PRMS's remaining demand
    uzf->IUZFBND = filledWith(1);
    uzf->VKS = filledWith(0.1);
    uzf->EPS = filledWith(3.5);
    uzf->THTS = filledWith(0.3);
    uzf->THTI = filledWith(0.15);  // above THTS - Sy, the residual content the engine derives
    uzf->FINF = filledWith(0.0);   // PRMS gives the infiltration
    uzf->PET = filledWith(0.0);
    uzf->EXTDP = filledWith(1.0);
    uzf->EXTWC = filledWith(0.12);
    ASSERT_TRUE(uzf->SaveData(0, -1, -1));
}

// One segment down the last column, a reach in every row, its gage at the last reach, in the
// package given (one the menus made) or a new one.
inline void addStream(ZModflowData& model, ZModflowSFR2Package* given = nullptr)
{
    auto* sfr = given ? given : new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    sfr->Active = true;
    for (int row = 0; row < model.grid().discretization->NROW; ++row) {
        ZModflowSFR2Cell reach;
        reach.Row = row;
        reach.Column = model.grid().discretization->NCOL - 1;
        reach.iseg = 1;
        reach.ireach = row + 1;
        reach.rchlen = 100.0;
        reach.strtop = 8.0 - 0.1 * row;
        reach.slope = 0.001;
        reach.strthick = 1.0;
        reach.strhc1 = 0.5;
        sfr->Reaches << reach;
    }
    sfr->Reaches.last().isObservationPoint = true;
    ZModflowSFR2Segment segment;
    segment.nseg = 1;
    segment.flow = kSegmentInflow;
    segment.width1 = segment.width2 = 2.0;
    segment.depth1 = segment.depth2 = 0.2;
    sfr->m_PeriodData.segment_data = {segment};
    ASSERT_TRUE(sfr->SaveData(0, -1, -1));
}

// Every HRU sends all its surface runoff and interflow to segment 1.
inline void cascadeIntoTheStream(ZModflowData& model)
{
    GsflowData::TableRows links;
    for (int hru = 1; hru <= kCells; ++hru)
        links << qMakePair(QString::number(hru), QList<QVariant>{hru, 1.0, 0, 1});
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(model), links, modelDataTypeName(XEnum::MDT_GSFLOW_CascadeFlowLink)));
}

// The whole coupled model on a new model of kColumns x kRows cells and one layer with its
// required packages; its UZF and SFR2 packages those given, else new ones.
inline void build(ZModflowData& model, ZModflowUZFPackage* uzf = nullptr, ZModflowSFR2Package* sfr = nullptr)
{
    makeDailyTransient(model);
    addUnsaturatedZone(model, uzf);
    addStream(model, sfr);
    QList<double> hrus, surface;
    for (int cell = 0; cell < kCells; ++cell) {
        hrus << cell + 1;
        surface << 10.5 - 0.25 * (cell % kColumns);  // falling towards the stream
    }
    storeArray(model, XEnum::MDT_GSFLOW_HRUIDXGRID, -1, hrus);
    storeArray(model, XEnum::MDT_GSFLOW_SurfaceElevation, -1, surface);
    gsflowengine::prepare(model, hruKeys());
    GsflowSettings& settings = *model.GetGsflowData()->GetSettings();
    settings.ModelMode = 0;  // GSFLOW
    settings.cascade_flag = true;
    cascadeIntoTheStream(model);
    for (ZModflowPackage* package : model.packageSet().packages)
        package->setRebuildWanted(true);
}

}  // namespace gsflowcoupled
