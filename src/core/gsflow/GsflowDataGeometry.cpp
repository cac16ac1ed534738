// The HRUs of a model and their geometry: the distinct values of the stored HRU index grid
// (truncated to integers) above 0 are the HRU ids, in ascending order, and every per-HRU value is
// computed over the cells carrying that id; a cell of a value below 1 belongs to no HRU. Each
// call reads the stored grids again.
#include "core/gsflow/GsflowData.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/geometry/MapCoordinates.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/HruGridValues.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Degrees in one radian (180/pi): angles are multiplied by it to get degrees and divided by it to
// get radians.
constexpr double kDegreesPerAspectRadian = 57.29577951308232;
// Positions count from 0, so -1 can't be mistaken for one; it must be tested for before a position
// is used as an index.
constexpr int kNoHru = -1;

using HruGridValues::hruIdOf;
using HruGridValues::storedGrid;
using HruGridValues::storedGridOrZeros;

// For every cell the position of its HRU in the id list, kNoHru for a cell of no listed HRU.
std::vector<int> cellPositions(const QList<double>& grid, const QList<int>& ids)
{
    // A map from id to position saves searching the id list for each cell. With the ids 3 and 7, a
    // grid of 7, 0, 3 gives the positions 1, -1, 0.
    std::unordered_map<int, int> positionOf;
    positionOf.reserve(size_t(ids.size()));
    for (int k = 0; k < ids.size(); ++k)
        positionOf.emplace(ids.at(k), k);
    std::vector<int> positions(size_t(grid.size()), kNoHru);
    for (int i = 0; i < grid.size(); ++i) {
        const auto found = positionOf.find(hruIdOf(grid.at(i)));
        if (found != positionOf.end())
            positions[size_t(i)] = found->second;
    }
    return positions;
}

// The values must stand in the order of the ids and be at least as many.
QMap<int, double> mapOf(const QList<int>& ids, const std::vector<double>& values)
{
    QMap<int, double> map;
    for (int k = 0; k < ids.size(); ++k)
        map.insert(ids.at(k), values[size_t(k)]);
    return map;
}

// From the model's length unit to the settings' elevation unit (0 feet, 1 meters).
double elevationFactor(int lengthUnit, int elevUnits)
{
    // The cases are feet, meters and centimeters, as their factors show; an unlisted length unit
    // leaves elevations unscaled. An elevation of 250 centimeters becomes 2.5 in meters and 8.2021
    // in feet.
    switch (lengthUnit) {
    case 0: return elevUnits == 1 ? 0.3047999902464003 : 1.0;
    case 1: return elevUnits == 0 ? 3.28084 : 1.0;
    case 2: return elevUnits == 0 ? 0.0328084 : 0.01;
    default: return 1.0;
    }
}

// Sorts the caller's vector in place. An even count takes the mean of the middle two: 4, 1, 10, 2
// sorts to 1, 2, 4, 10 and gives 3.
double median(std::vector<double>& values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

double wrappedDegrees(double angle)
{
    double wrapped = std::fmod(angle, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    // fmod keeps the sign, so -30 becomes 330 above. A tiny negative angle plus 360 can round to
    // exactly 360, which is turned to 0 here to keep the result below 360.
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

// Mean latitudes and longitudes of the HRUs' cell centres, one batch conversion for all cells.
void meanPositions(const HruModel& hru, const QList<int>& ids, std::vector<double>& latitudes,
                   std::vector<double>& longitudes)
{
    latitudes.assign(size_t(ids.size()), 0.0);
    longitudes.assign(size_t(ids.size()), 0.0);
    const std::vector<int> positions = cellPositions(storedGridOrZeros(hru, XEnum::MDT_GSFLOW_HRUIDXGRID), ids);
    std::vector<double> xs, ys;
    // Runs parallel to xs and ys: cells without an HRU or a centre are skipped, so an index into
    // the converted points is no cell index, and the HRU has to be remembered here.
    std::vector<int> owners;
    for (size_t i = 0; i < positions.size(); ++i) {
        double x = 0.0, y = 0.0;
        if (positions[i] == kNoHru || !hru.grid->discretization->GetCellCenter(int(i), x, y))
            continue;
        xs.push_back(x);
        ys.push_back(y);
        owners.push_back(positions[i]);
    }
    std::vector<double> lat, lng;
    std::vector<bool> converted;
    mercatorToGeodetic(xs, ys, QStringLiteral("WGE"), lat, lng, converted, QStringLiteral("WGE"));
    std::vector<int> counts(size_t(ids.size()), 0);
    for (size_t c = 0; c < owners.size(); ++c) {
        // A cell that failed to convert adds neither to the sum nor to the count, so it doesn't
        // pull the mean towards 0. An HRU with no converted cell keeps 0.
        if (!converted[c])
            continue;
        latitudes[size_t(owners[c])] += lat[c];
        longitudes[size_t(owners[c])] += lng[c];
        ++counts[size_t(owners[c])];
    }
    for (size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] > 0) {
            latitudes[k] /= counts[k];
            longitudes[k] /= counts[k];
        }
    }
}

// Rise over run between two neighbours; 0 where the grid has no extent in that direction.
double gradient(double rise, double run)
{
    return run > 0.0 ? rise / run : 0.0;
}

}  // namespace

// Acres in one square foot, square meter or square centimeter, by the same length unit codes as
// elevationFactor; other codes leave the area unscaled.
double GsflowData::acresPerSquareUnit(int lengthUnit)
{
    switch (lengthUnit) {
    case 0: return 2.295684113865932e-05;  // 1/43560
    case 1: return 0.000247105;
    case 2: return 2.47105e-08;
    default: return 1.0;
    }
}

// Without a model the list is empty. The methods below return early on an empty list, and only
// after that do they dereference hru.model or hru.grid.
QList<int> GsflowData::getHRUIds(const HruModel& hru)
{
    std::unordered_set<int> distinct;
    if (hru.model) {
        // Neighbouring cells mostly share their HRU: a value like the last one is no new id.
        double last = 0.0;
        const QList<double> grid = storedGrid(hru, XEnum::MDT_GSFLOW_HRUIDXGRID);
        for (double value : grid) {
            if (value != 0.0 && value != last && hruIdOf(value) > 0)
                distinct.insert(hruIdOf(value));
            last = value;
        }
    }
    std::vector<int> ids(distinct.begin(), distinct.end());
    // The set has no order, while engineHruNumber searches by bisection and numberedInOrder looks
    // only at the last id: both need ascending, distinct ids.
    std::sort(ids.begin(), ids.end());
    return QList<int>(ids.begin(), ids.end());
}

// The 1-based position of an id in the ascending list, or 0 if it isn't there: among 2, 5, 9 the
// id 5 has number 2 and the id 4 has 0.
int GsflowData::engineHruNumber(const QList<int>& ids, int id)
{
    const auto found = std::lower_bound(ids.cbegin(), ids.cend(), id);
    return found != ids.cend() && *found == id ? int(found - ids.cbegin()) + 1 : 0;
}

// True when the ids are exactly 1 to n. For ascending, distinct ids above 0 the last one tells: 1,
// 2, 3 ends in 3 and passes, 1, 2, 4 ends in 4 with three ids and fails.
bool GsflowData::numberedInOrder(const QList<int>& ids)
{
    return ids.isEmpty() || ids.last() == ids.size();
}

QMap<int, double> GsflowData::getHRUAreas(const HruModel& hru, bool inAcres)
{
    const QList<int> ids = getHRUIds(hru);
    if (ids.isEmpty())
        return {};
    const double factor = inAcres ? acresPerSquareUnit(hru.model->lengthUnit) : 1.0;
    const QList<double> grid = storedGridOrZeros(hru, XEnum::MDT_GSFLOW_HRUIDXGRID);
    const std::vector<int> positions = cellPositions(grid, ids);
    std::vector<double> areas(size_t(ids.size()), 0.0);
    for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i] != kNoHru && hruIdOf(grid.at(int(i))) > 0)
            areas[size_t(positions[i])] += hru.grid->discretization->GetCellArea(int(i)) * factor;
    return mapOf(ids, areas);
}

QMap<int, double> GsflowData::getHRUElevations(const HruModel& hru, int elevationUnit)
{
    const QList<int> ids = getHRUIds(hru);
    if (ids.isEmpty())
        return {};
    const double factor = elevationFactor(hru.model->lengthUnit, elevationUnit);
    const QList<double> elevations = storedGridOrZeros(hru, XEnum::MDT_GSFLOW_SurfaceElevation);
    const std::vector<int> positions = cellPositions(storedGridOrZeros(hru, XEnum::MDT_GSFLOW_HRUIDXGRID), ids);
    // A median needs all the values of an HRU at once, so they are collected per HRU instead of
    // summed.
    std::vector<std::vector<double>> cellValues(size_t(ids.size()));
    for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i] != kNoHru)
            cellValues[size_t(positions[i])].push_back(factor * elevations.at(int(i)));
    std::vector<double> medians(size_t(ids.size()), 0.0);
    for (size_t k = 0; k < cellValues.size(); ++k)
        medians[k] = median(cellValues[k]);
    return mapOf(ids, medians);
}

// meanPositions works out both coordinates; this method and getHRULongitudes each run it in full
// and keep one.
QMap<int, double> GsflowData::getHRULatitudes(const HruModel& hru)
{
    const QList<int> ids = getHRUIds(hru);
    if (ids.isEmpty())
        return {};
    std::vector<double> latitudes, longitudes;
    meanPositions(hru, ids, latitudes, longitudes);
    return mapOf(ids, latitudes);
}

QMap<int, double> GsflowData::getHRULongitudes(const HruModel& hru)
{
    const QList<int> ids = getHRUIds(hru);
    if (ids.isEmpty())
        return {};
    std::vector<double> latitudes, longitudes;
    meanPositions(hru, ids, latitudes, longitudes);
    return mapOf(ids, longitudes);
}

// Slopes are plain means over the HRU's cells; aspects, being directions, are circular means
// (350 and 10 degrees average to 0, not 180), each in [0, 360).
bool GsflowData::getHRUSlopeAspect(const HruModel& hru, QList<double>& slopes, QList<double>& aspects)
{
    const ModelGrid* grid = hru.grid;
    const QList<int> ids = getHRUIds(hru);
    if (ids.isEmpty())
        return false;
    // Both lists get one 0 per HRU before the grids are checked. A false return for missing
    // elevations or cell widths therefore leaves zeros, while one for no HRUs leaves the caller's
    // lists untouched.
    slopes = QVector<double>(ids.size(), 0.0).toList();
    aspects = slopes;
    const QList<double> z = storedGrid(hru, XEnum::MDT_GSFLOW_SurfaceElevation);
    const ZModflowDiscretization* dis = grid->discretization;
    const int ncol = grid->GetNumberOfColumns(), nrow = grid->GetNumberOfRows();
    if (z.isEmpty() || dis->DELR.size() < ncol || dis->DELC.size() < nrow)
        return false;
    const std::vector<int> positions = cellPositions(storedGridOrZeros(hru, XEnum::MDT_GSFLOW_HRUIDXGRID), ids);
    std::vector<double> slopeSum(size_t(ids.size()), 0.0), sinSum(size_t(ids.size()), 0.0),
        cosSum(size_t(ids.size()), 0.0);
    std::vector<int> counts(size_t(ids.size()), 0);
    // The turn of the grid against the compass: an azimuth of 90 gives no shift.
    const double azimuthShift = 90.0 - hru.model->ActualGridAzimuth;
    // Cells are numbered row by row, so the stored grids must hold at least ncol times nrow
    // values.
    for (int i = 0; i < ncol * nrow; ++i) {
        const int k = positions[size_t(i)];
        if (k == kNoHru)
            continue;
        const int col = i % ncol, r = i / ncol;
        // At an edge the cell itself stands in for the missing neighbour and dx shrinks to match,
        // giving a one-sided difference. With columns 100 wide, dx is 200 inside the grid and 100
        // at its edge.
        const double zw = col > 0 ? z.at(i - 1) : z.at(i), ze = col < ncol - 1 ? z.at(i + 1) : z.at(i);
        const double dx = (col > 0 ? 0.5 * (dis->DELR.at(col - 1) + dis->DELR.at(col)) : 0.0)
                          + (col < ncol - 1 ? 0.5 * (dis->DELR.at(col) + dis->DELR.at(col + 1)) : 0.0);
        const double zn = r > 0 ? z.at(i - ncol) : z.at(i), zs = r < nrow - 1 ? z.at(i + ncol) : z.at(i);
        const double dy = (r > 0 ? 0.5 * (dis->DELC.at(r - 1) + dis->DELC.at(r)) : 0.0)
                          + (r < nrow - 1 ? 0.5 * (dis->DELC.at(r) + dis->DELC.at(r + 1)) : 0.0);
        const double gx = gradient(ze - zw, dx), gy = gradient(zs - zn, dy);
        // The downhill direction, counted counterclockwise from the grid's east; gx is positive
        // where the land rises eastward, gy where it rises southward.
        const double a = std::atan2(gy, -gx) * kDegreesPerAspectRadian;
        // Turned into clockwise degrees from north. Land rising due east has a = 180, so 360 - 180
        // + 90 = 270: it faces west.
        const double compass = a < 0.0 ? 90.0 - a : (a > 90.0 ? 360.0 - a + 90.0 : 90.0 - a);
        const double aspect = (compass - azimuthShift) / kDegreesPerAspectRadian;
        // The slope is rise over run along the steepest direction, not an angle.
        slopeSum[size_t(k)] += std::sqrt(gx * gx + gy * gy);
        sinSum[size_t(k)] += std::sin(aspect);
        cosSum[size_t(k)] += std::cos(aspect);
        ++counts[size_t(k)];
    }
    for (int k = 0; k < ids.size(); ++k) {
        if (counts[size_t(k)] == 0)
            continue;
        slopes[k] = slopeSum[size_t(k)] / counts[size_t(k)];
        // atan2 gives -180 to 180 degrees, so a mean aspect of -90 is stored as 270.
        aspects[k] = wrappedDegrees(std::atan2(sinSum[size_t(k)], cosSum[size_t(k)]) * kDegreesPerAspectRadian);
    }
    return true;
}

// The ids as decimal text in the same order, the form in which per-HRU tables are keyed.
QStringList GsflowData::hruKeys(const QList<int>& ids)
{
    QStringList keys;
    for (int id : ids)
        keys << QString::number(id);
    return keys;
}

// Each HRU starts as type 1 and a stored entry overrides it, so an HRU without an entry, or a
// failed read, leaves 1. With HRUs 1, 2, 3 and stored entries of 0 for 2 and 2 for 9, the result
// is 1, 0, 1.
QMap<int, int> GsflowData::getHRUTypes(const HruModel& hru)
{
    QMap<int, int> types;
    const QList<int> ids = getHRUIds(hru);
    for (int id : ids)
        types.insert(id, 1);
    if (ids.isEmpty())
        return types;
    ValueList stored;
    if (getHRUValuesFromDB(hru, stored, modelDataTypeName(XEnum::MDT_GSFLOW_HRUTYPETABLE))) {
        // Entries of ids that are no longer HRUs are left out.
        for (const auto& entry : qAsConst(stored)) {
            const int id = entry.first.toInt();
            if (types.contains(id))
                types.insert(id, entry.second.toInt());
        }
    }
    return types;
}
