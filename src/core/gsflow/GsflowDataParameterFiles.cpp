// The dimension file (build step 13), the discretization file (step 14) and the cascade file
// (step 15).
#include "core/gsflow/GsflowData.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/HruGridValues.h"
#include "core/gsflow/PrmsRecordCodes.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ZObservation.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include <QTextStream>

namespace {



// The grid with the HRU of each cell. hruCellCount and WriteDiscretizationFile both read it here,
// which keeps nhrucell in step with the lists written under it.
QList<double> storedHruGrid(const HruModel& hru)
{
    return HruGridValues::storedGrid(hru, XEnum::MDT_GSFLOW_HRUIDXGRID);
}

// Counts the cells that belong to an HRU, with the same test (id above 0) that
// WriteDiscretizationFile uses to pick its cells. Cells with the ids 1, 1, 0, 2 give 3. If one of
// the two tests changes, the other must too, or nhrucell no longer matches the length of the gvr
// lists.
int hruCellCount(const HruModel& hru)
{
    int cells = 0;
    const QList<double> grid = storedHruGrid(hru);
    for (double value : grid)
        cells += HruGridValues::hruIdOf(value) > 0 ? 1 : 0;
    return cells;
}

// The counts start at 0, so a model without observations still gets a complete set of station
// dimensions.
struct StationCounts
{
    int nevap = 0, nhumid = 0, nobs = 0, nrain = 0, nsnow = 0, nsol = 0, ntemp = 0, nwind = 0;
};

StationCounts stationCounts(ZObservation* points)
{
    StationCounts n;
    if (!points)
        return n;
    n.nevap = points->GetPanevapPoints(false).size();
    n.nhumid = points->GetHumidityPoints(false).size();
    n.nobs = points->GetRunoffPoints(false).size();
    n.nrain = points->GetPrecipPoints(false).size();
    n.nsnow = points->GetSnowdepthPoints(false).size();
    n.nsol = points->GetSolradPoints(false).size();
    // ntemp is counted from the maximum temperature points alone.
    n.ntemp = points->GetTmaxPoints(false).size();
    n.nwind = points->GetWindspeedPoints(false).size();
    return n;
}

// The 1-based place of the outlet station among the runoff stations; 0 when it is none of them.
int outletStation(ZObservation* points, const QString& outlet)
{
    if (!points || outlet.simplified().isEmpty())
        return 0;
    const QStringList runoffIds = points->GetRunoffPoints(false).keys();
    return runoffIds.indexOf(outlet) + 1;
}


}  // namespace

// Writes the dimensions, then the unit settings and the basic HRU parameters. The dimensions
// announce the lengths of arrays that other methods write, so each count is taken from the same
// source as its array: lakeCount for nlake, writtenCascadeLinks for ncascade, hruCellCount for
// nhrucell.
bool GsflowData::WriteDimensionFile(QTextStream* log, const QString& folder)
{
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.dimensions"), parameterFileLine(QStringLiteral("gsflow.dimensions")),
        QStringLiteral("GSFLOW Parameter File: Dimensions"), [this, log](QTextStream& out) {
            // Named so that it lives until the lambda returns; an unnamed temporary would be gone
            // at the end of this statement.
            const HruGridValues::ReadScope grids;
            const GsflowSettings& s = *settings;
            const QList<int> ids = getHRUIds(hruModel());
            const StationCounts stations = stationCounts(ZObservation::ofModel(model));
            const TableRows links = writtenCascadeLinks();
            out << QStringLiteral("GSFLOW Parameter File: Dimensions; Built by %1 %2")
                       .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText())
                << PrmsRecordCodes::LineEnd << "Version : 1.7" << PrmsRecordCodes::LineEnd << "** Dimensions **" << PrmsRecordCodes::LineEnd;
            // nhru, nssr and ngw are the same number: each HRU has one gravity and one groundwater
            // reservoir.
            WriteDimension(out, "nhru", ids.size());
            WriteDimension(out, "nssr", ids.size());
            WriteDimension(out, "ngw", ids.size());
            // All cells of one layer, with or without an HRU: 100 columns and 80 rows give 8000.
            // nhrucell below counts only the cells that have an HRU.
            WriteDimension(out, "ngwcell", grid()->GetNumberOfColumns() * grid()->GetNumberOfRows());
            WriteDimension(out, "nhrucell", hruCellCount(hruModel()));
            WriteDimension(out, "nlake", lakeCount());
            // Without the SFR2 package neither dimension is written. With it, nreach always is,
            // but nsegment only in ModelMode 0 or with cascades, whose links may lead to a
            // segment.
            if (auto* sfr = packageSet()->packageAs<ZModflowSFR2Package>(PackageKind::SFR2)) {
                if (s.ModelMode == 0 || s.cascade_flag)
                    WriteDimension(out, "nsegment", sfr->GetMaximumSegmentCount());
                WriteDimension(out, "nreach", sfr->GetNumberOfReaches());
            }
            WriteDimension(out, "nevap", stations.nevap);
            WriteDimension(out, "nhumid", stations.nhumid);
            WriteDimension(out, "nobs", stations.nobs);
            WriteDimension(out, "nrain", stations.nrain);
            WriteDimension(out, "nsnow", stations.nsnow);
            WriteDimension(out, "nsol", stations.nsol);
            WriteDimension(out, "ntemp", stations.ntemp);
            WriteDimension(out, "nwind", stations.nwind);
            WriteDimension(out, "ncascade", links.size());
            WriteDimension(out, "ndepl", int(s.ndepl));
            // Eleven points per curve: ndepl 2 gives 22, the number of values depletionCurveValues
            // returns.
            WriteDimension(out, "ndeplval", int(s.ndepl * 11.0));
            WriteDimension(out, "ndays", 366);
            WriteDimension(out, "nmonths", 12);
            // The X, Y and Z directions of the lapse tables of the xyz_dist modules.
            WriteDimension(out, "nlapse", 3);
            WriteDimension(out, "one", 1);
            out << "** Parameters **" << PrmsRecordCodes::LineEnd;

            QList<double> slopes, aspects;
            // On failure the lambda ends with false, after the dimensions but before the first
            // parameter.
            if (!getHRUSlopeAspect(hruModel(), slopes, aspects)) {
                if (log)
                    *log << "Failed to determine values of slope and aspect for HRUs\r\n";
                return false;
            }
            WriteParameterInteger(out, "elev_units", s.elev_units);
            WriteParameterInteger(out, "temp_units", s.temp_units);
            WriteParameterInteger(out, "precip_units", s.precip_units);
            WriteParameterInteger(out, "runoff_units", s.runoff_units);
            WriteParameterFloat(out, "rad_conv", float(s.rad_conv));
            WriteParameterInteger(out, "mxsziter", s.mxsziter);
            // GSFLOW 1.2.2's HRU summary reads its warm-up from the parameter files (a year unless
            // given), later releases from the control file: each passes over the other's.
            if (ocSettings->nhruOutON_OFF)
                WriteParameterInteger(out, "prms_warmup", ocSettings->prms_warmup);
            const QString rainCode = modelDataTypeName(XEnum::MDT_GSFLOW_rain_code);
            // Left out unless precipitation module 3 is chosen and the table has data; no default
            // is written in its place.
            if (s.PrecipModule == 3 && hasHRUData(hruModel(), rainCode))
                WriteParameterIntegerArray(out, "rain_code", PrmsRecordCodes::Integer, "nmonths", getIntegerColumn(rainCode, 1));
            // Station number 0 means no outlet was found, and then both records are left out.
            // Otherwise both carry the same number.
            if (const int outlet = outletStation(ZObservation::ofModel(model), s.outlet_sta)) {
                WriteParameterInteger(out, "outlet_sta", outlet);
                WriteParameterInteger(out, "id_obsrunoff", outlet);
            }
            // A QMap returns its values in ascending key order, so the areas, and the types below,
            // run by HRU id. The other arrays under nhru must follow the same order, since the
            // engine matches them by position.
            WriteParameterArray(out, "hru_area", PrmsRecordCodes::Real, "nhru", getHRUAreas(hruModel(), true).values());
            WriteParameterArray(out, "hru_aspect", PrmsRecordCodes::Real, "nhru", aspects);
            WriteParameterArray(out, "hru_slope", PrmsRecordCodes::Real, "nhru", slopes);
            WriteParameterArray(out, "hru_elev", PrmsRecordCodes::Real, "nhru", getHRUElevations(hruModel(), settings->elev_units).values());
            WriteParameterArray(out, "hru_lat", PrmsRecordCodes::Real, "nhru", getHRULatitudes(hruModel()).values());
            WriteParameterIntegerArray(out, "hru_type", PrmsRecordCodes::Integer, "nhru", getHRUTypes(hruModel()).values());
            return true;
        });
}

// Describes which cell belongs to which HRU with four parallel lists, one entry per cell that has
// an HRU. Their length is the nhrucell of the dimension file.
bool GsflowData::WriteDiscretizationFile(QTextStream* log, const QString& folder)
{
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.discretization"), parameterFileLine(QStringLiteral("gsflow.discretization")),
        QStringLiteral("GSFLOW Parameter File: Discretization"), [this, log](QTextStream& out) {
            const HruGridValues::ReadScope grids;
            const QList<int> ids = getHRUIds(hruModel());
            // These areas divide the result of GetCellArea below, so both must be in the same
            // unit. The flag is the opposite of the one hru_area is written with.
            const QMap<int, double> areas = getHRUAreas(hruModel(), false);
            const QList<double> grid = storedHruGrid(hruModel());
            QList<int> cellIds, hruIds;
            QList<double> cellShares, hruShares;
            for (int i = 0; i < grid.size(); ++i) {
                const int id = HruGridValues::hruIdOf(grid.at(i));
                if (id <= 0)
                    continue;
                const double hruArea = areas.value(id, 0.0);
                // The grid index counts from 0, the engine's cells from 1: index 0 becomes cell 1.
                cellIds << i + 1;
                // The grid holds one HRU per cell, so the cell lies in it entirely.
                cellShares << 1.0;
                // The engine knows HRUs by their place in the ids, not by the id: with the ids 10,
                // 20 and 40, HRU 40 is written as 3.
                hruIds << engineHruNumber(ids, id);
                // The part of the HRU that this cell makes up: a cell of 2500 in an HRU of 10000
                // gives 0.25. An HRU without an area gives 0 instead of a division by zero.
                hruShares << (hruArea > 0.0 ? discretization->GetCellArea(i) / hruArea : 0.0);
            }
            // Only a note in the log, since the numbers in the file then differ from the ids the
            // user sees; writing goes on.
            if (log && !numberedInOrder(ids))
                *log << QStringLiteral("...The HRU ids %1 to %2 leave gaps: the engine's files number the %3 HRUs "
                                       "1 to %3 in the order of their ids.\r\n")
                            .arg(ids.first())
                            .arg(ids.last())
                            .arg(ids.size());
            WriteParameterIntegerArray(out, "gvr_cell_id", PrmsRecordCodes::Integer, "nhrucell", cellIds);
            WriteParameterArray(out, "gvr_cell_pct", PrmsRecordCodes::Real, "nhrucell", cellShares);
            WriteParameterIntegerArray(out, "gvr_hru_id", PrmsRecordCodes::Integer, "nhrucell", hruIds);
            WriteParameterArray(out, "gvr_hru_pct", PrmsRecordCodes::Real, "nhrucell", hruShares);
            // Written only if at least one HRU is a lake. It then has an entry for each HRU, with
            // 0 for land.
            if (getHRUTypes(hruModel()).values().contains(2))
                WriteParameterIntegerArray(out, "lake_hru_id", PrmsRecordCodes::Integer, "nhru", hruLakeIds());
            return true;
        });
}

// cascade_flag decides whether the file is written at all, while cascade_flg is a parameter inside
// it; the two are separate settings. With cascade_flag off the result is false and no file is
// begun.
bool GsflowData::WriteCascadeFile(QTextStream* log, const QString& folder)
{
    if (!settings->cascade_flag)
        return false;
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.cascade"), parameterFileLine(QStringLiteral("gsflow.cascade")),
        QStringLiteral("GSFLOW Parameter File: Cascade"), [this](QTextStream& out) {
            WriteParameterInteger(out, "cascade_flg", settings->cascade_flg);
            WriteParameterFloat(out, "cascade_tol", float(settings->cascade_tol));
            WriteParameterInteger(out, "circle_switch", settings->circle_switch);
            const TableRows links = writtenCascadeLinks();
            const QList<int> ids = getHRUIds(hruModel());
            QList<int> upIds, downIds, segmentIds;
            QList<double> shares;
            // The columns of a link are the upper HRU, its share, the lower HRU and the segment.
            // With the ids 10, 20 and 40, the link 40, 0.6, 10, 0 is written as upper HRU 3, share
            // 0.6, lower HRU 1, segment 0.
            for (const auto& link : qAsConst(links)) {
                upIds << engineHruNumber(ids, link.second.value(0).toInt());
                shares << link.second.value(1).toDouble();
                // 0: the link leads to a stream segment, not to an HRU.
                downIds << engineHruNumber(ids, link.second.value(2).toInt());
                // A segment number is no HRU id and goes out as it is stored.
                segmentIds << link.second.value(3).toInt();
            }
            // The four lists are filled in one loop and have one entry per link, the length that
            // ncascade announces in the dimension file.
            WriteParameterIntegerArray(out, "hru_up_id", PrmsRecordCodes::Integer, "ncascade", upIds);
            WriteParameterIntegerArray(out, "hru_down_id", PrmsRecordCodes::Integer, "ncascade", downIds);
            WriteParameterIntegerArray(out, "hru_strmseg_down_id", PrmsRecordCodes::Integer, "ncascade", segmentIds);
            WriteParameterArray(out, "hru_pct_up", PrmsRecordCodes::Real, "ncascade", shares);
            return true;
        });
}
