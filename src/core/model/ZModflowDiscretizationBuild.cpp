// Building the discretization of a new model, refining its grid, and keeping the model's
// corner points in line with the grid's extent.
#include "core/model/ZModflowDiscretization.h"

#include "core/geometry/Geodesy.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowArrayRecords.h"

#include "core/interaction/ProgressSteps.h"

#include <cmath>

namespace {

const QString kTable = QStringLiteral("ModelData");

QList<double> filled(int count, double value)
{
    QList<double> list;
    ZModflowUtility::fillDoubleList(list, count, value);
    return list;
}

// Counts below 1 count as 1; false when the list does not fit or nothing is split.
bool usableCounts(QList<int>& counts, int expected)
{
    // The clamp changes the caller's list, which is why the refine methods pass a copy. Counts 0,
    // 1, 1 become 1, 1, 1 and give false; counts 1, 3 give true.
    if (counts.size() != expected)
        return false;
    bool anySplit = false;
    for (int& count : counts) {
        count = std::max(count, 1);
        anySplit = anySplit || count > 1;
    }
    return anySplit;
}

// Each width becomes that many equal parts, in order: widths 100, 50 with counts 2, 1 give 50, 50,
// 50. The counts must have passed usableCounts, since a count is looked up for each width and a 0
// would drop the column or row.
QList<double> refinedWidths(const QList<double>& widths, const QList<int>& counts)
{
    QList<double> result;
    for (int j = 0; j < widths.size(); ++j) {
        const double width = counts.at(j) == 1 ? widths.at(j) : widths.at(j) / counts.at(j);
        for (int k = 0; k < counts.at(j); ++k)
            result.append(width);
    }
    return result;
}

double sum(const QList<double>& values)
{
    double total = 0.0;
    for (double value : values)
        total += value;
    return total;
}

// Two equal points have no direction and give (0, 0) instead of a division by zero; a corner
// placed along it falls on the origin.
ZPoint2D unitVector(const ZPoint2D& from, const ZPoint2D& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return ZPoint2D(0.0, 0.0);
    return ZPoint2D(dx / length, dy / length);
}

// False also guarantees that indices 0 to 3 exist, which UpdateModelCorners relies on when it
// reads the corners.
bool cornersUnset(const QList<ZPoint2D>& corners)
{
    if (corners.size() < 4)
        return true;
    for (int i = 0; i < 4; ++i)
        if (corners.at(i).x != 0.0 || corners.at(i).y != 0.0)
            return false;
    return true;
}

// The model's unit codes are one less than LENUNI in the DIS file: 0 is foot, 2 is centimetre, and
// the rest, 1 among them, count as metre.
double metresPerLengthUnit(int lengthUnit)
{
    switch (lengthUnit) {
    case 0: return 0.3048;
    case 2: return 0.01;
    default: return 1.0;
    }
}

constexpr double kDegrees = 180.0 / M_PI;

}  // namespace

// Empties the lists but leaves NCOL, NROW, NLAY and NPER alone; the caller has to refill the lists
// to match those counts.
void ZModflowDiscretization::clearGridAndTime()
{
    DELR.clear();
    DELC.clear();
    columnEdges.clear();
    rowEdges.clear();
    periods.clear();
    layers.clear();
}

// --- New grid ----------------------------------------------------------------------------------

bool ZModflowDiscretization::BuildNewModelGrid()
{
    // Tested before anything is cleared, so a refused request leaves the present grid as it was.
    // The tests also keep zero out of the divisions below.
    if (NCOL <= 0 || NROW <= 0 || NLAY <= 0 || NPER <= 0 || newTimeStepsPerPeriod <= 0)
        return false;
    const double columnWidth = newTotalWidthOfColumns / NCOL;
    const double rowWidth = newTotalWidthOfRows / NROW;
    const double thickness = newTotalThickness / NLAY;
    const QString id = modelId();
    const int cells = NCOL * NROW;

    ResetCachedValues();
    clearGridAndTime();
    for (int l = 0; l < NLAY; ++l)
        layers.append(Layer());
    DELR = filled(NCOL, columnWidth);
    DELC = filled(NROW, rowWidth);
    UpdateEdgeCoordinates();

    const QList<double> ones = filled(cells, 1.0);
    const QList<double> top = filled(cells, newTopElevation);
    auto store = [&](bool& chain, const QString& name, int layer, const QList<double>& values) {
        if (chain)
            chain = ModelDataStore::writeDoubleList(id, kTable, name, layer, -1, -1, values);
    };
    bool firstChain = true;
    store(firstChain, QStringLiteral("MDT_StartingHead"), 0, top);
    store(firstChain, QStringLiteral("MDT_IBOUND"), 0, ones);
    store(firstChain, QStringLiteral("MDT_ICBOUND"), 0, ones);
    bool chain = firstChain;
    store(chain, QStringLiteral("MDT_CellTop"), 0, top);

    for (int k = 0; k < NLAY; ++k) {
        // With a top of 100, a total thickness of 30 and three layers, the bottoms are 90, 80 and
        // 70. The same list is stored as the top of the layer below, so neighbouring layers meet
        // without a rounding gap.
        const QList<double> bottom = filled(cells, newTopElevation - k * thickness - thickness);
        store(chain, QStringLiteral("MDT_CellBottom"), k, bottom);
        if (k + 1 < NLAY)
            store(chain, QStringLiteral("MDT_CellTop"), k + 1, bottom);
        if (k > 0) {
            // Starting heads and boundary arrays are the same in every layer of a new model.
            ModelDataStore::writeDoubleList(id, kTable, QStringLiteral("MDT_StartingHead"), k, -1, -1, top);
            ModelDataStore::writeDoubleList(id, kTable, QStringLiteral("MDT_IBOUND"), k, -1, -1, ones);
            ModelDataStore::writeDoubleList(id, kTable, QStringLiteral("MDT_ICBOUND"), k, -1, -1, ones);
        }
    }

    const double total = newSimulationLength;
    const double q = newPeriodLengthMultiplier;
    // The period lengths form a geometric series that adds up to the simulation length. Its sum
    // formula would divide by zero at q = 1, so equal periods are a case of their own. A length of
    // 70 with three periods and q = 2 starts with 1 * 70 / 7 = 10, followed by 20 and 40.
    const double first = q == 1.0 ? total / NPER : (q - 1.0) * total / (std::pow(q, NPER) - 1.0);
    for (int i = 0; i < NPER; ++i) {
        StressPeriod period;
        period.Length = first * std::pow(q, i);
        period.nTimeSteps = newTimeStepsPerPeriod;
        period.TimeStepMultiplier = newTimeStepMultiplier;
        // Steady state is chosen only for a single period with a single time step; any other
        // combination starts as transient.
        period.isSteady = NPER == 1 && newTimeStepsPerPeriod == 1;
        periods.append(period);
    }
    UpdateTimeSteps();
    UpdateGridGeometry();

    return chain && SaveLayersToDatabaseXML()
        && ModelDataStore::writeDoubleList(id, kTable, QStringLiteral("ColumnWidth"), -1, -1, -1, DELR)
        && ModelDataStore::writeDoubleList(id, kTable, QStringLiteral("RowWidth"), -1, -1, -1, DELC)
        && write_modelsizeXML() && write_time_discretizationXML() && write_wettingsettingsXML();
}

// --- Refinement --------------------------------------------------------------------------------

void ZModflowDiscretization::RefineGrid(QList<int> columnCounts, QList<int> rowCounts, QList<int> layerCounts,
    ProgressSteps* progress)
{
    // A direction whose counts are unusable keeps its grid lines while the others are still
    // refined. The geometry is updated once, after all three and before saving.
    RefineColumns(columnCounts);
    RefineRows(rowCounts);
    RefineLayers(layerCounts);
    UpdateGridGeometry();
    SaveData(-1, -1, -1);
    if (progress)
        progress->advance();
}

int ZModflowDiscretization::RefineColumns(const QList<int>& requested)
{
    QList<int> counts = requested;  // counts below 1 are taken as 1
    if (DELR.size() != NCOL || !usableCounts(counts, NCOL))
        return NCOL;
    DELR = refinedWidths(DELR, counts);
    NCOL = DELR.size();
    UpdateEdgeCoordinates();
    return NCOL;
}

int ZModflowDiscretization::RefineRows(const QList<int>& requested)
{
    QList<int> counts = requested;  // counts below 1 are taken as 1
    if (DELC.size() != NROW || !usableCounts(counts, NROW))
        return NROW;
    DELC = refinedWidths(DELC, counts);
    NROW = DELC.size();
    UpdateEdgeCoordinates();
    return NROW;
}

int ZModflowDiscretization::RefineLayers(const QList<int>& requested)
{
    QList<int> counts = requested;  // counts below 1 are taken as 1
    if (!usableCounts(counts, NLAY))
        return NLAY;
    QList<Layer> old = layers;
    layers.clear();
    for (int j = 0; j < old.size(); ++j) {
        // An old layer is repeated with its settings, but a LAYTYP of 1 survives only at the very
        // top: such a layer split in three gives 1, 3, 3, and a lower layer with 1 becomes 3 even
        // when it is not split.
        for (int k = 0; k < counts.at(j); ++k) {
            // Only the new top layer may stay unconfined.
            if (!layers.isEmpty() && old[j].LAYTYP == 1)
                old[j].LAYTYP = 3;
            layers.append(old.at(j));
        }
    }
    NLAY = layers.size();
    return NLAY;
}

// --- Corners -----------------------------------------------------------------------------------

void ZModflowDiscretization::UpdateModelCorners()
{
    // Corner 3 is the origin and stays put. Seen along the grid's own axes, corner 0 lies above
    // it, corner 2 to its right and corner 1 diagonally opposite; these three are placed anew from
    // the summed widths.
    const ModelGeoreference place = modelServices().georeference();
    const double width = sum(DELR);
    const double height = sum(DELC);
    totalColumnWidth = width;
    totalRowWidth = height;
    QList<ZPoint2D> corners = place.corners;
    const bool unset = cornersUnset(corners);

    if (!isGeographic()) {
        if (unset) {
            const double x0 = place.longitude;
            const double y0 = place.latitude;
            // The azimuth of the rows, clockwise from north, becomes an angle counter-clockwise
            // from the x axis. Azimuth 90 gives theta 0: the rows run along +x and corner 0 lies
            // straight above the origin.
            const double theta = (90.0 - place.azimuth) / kDegrees;
            const double c = std::cos(theta);
            const double s = std::sin(theta);
            modelServices().setGeoreferenceCorners({ZPoint2D(x0 - height * s, y0 + height * c),
                ZPoint2D(x0 + width * c - height * s, y0 + width * s + height * c), ZPoint2D(x0 + width * c, y0 + width * s),
                ZPoint2D(x0, y0)});
            return;
        }
        const ZPoint2D origin = corners.at(3);
        const ZPoint2D up = unitVector(origin, corners.at(0));
        const ZPoint2D right = unitVector(origin, corners.at(2));
        const ZPoint2D corner0(origin.x + height * up.x, origin.y + height * up.y);
        const ZPoint2D corner2(origin.x + width * right.x, origin.y + width * right.y);
        const ZPoint2D diagonal = unitVector(ZPoint2D(0, 0), ZPoint2D(corner0.x + corner2.x - 2 * origin.x,
                                                                      corner0.y + corner2.y - 2 * origin.y));
        // Existing corners supply only directions; the lengths come from the grid. Corner 1 lies
        // along the sum of both sides at the rectangle's diagonal, 500 for a grid of 300 by 400.
        const double reach = std::hypot(width, height);
        corners[0] = corner0;
        corners[1] = ZPoint2D(origin.x + reach * diagonal.x, origin.y + reach * diagonal.y);
        corners[2] = corner2;
        modelServices().setGeoreferenceCorners(corners);
        return;
    }

    if (unset) {
        ComputeGeographicCorners();
        return;
    }
    // Geographic corners are in degrees, so the sides are turned into metres and then, divided by
    // a sphere's radius, into arcs in radians.
    const double metres = metresPerLengthUnit(modelServices().units().length);
    const double arcWidth = width * metres / 6378137.0;
    const double arcHeight = height * metres / 6378137.0;
    const double diagonal = std::hypot(arcWidth, arcHeight);
    const double angle = std::atan(arcHeight / arcWidth);
    const ZPoint2D origin = corners.at(3);
    const double bearingRight = computeBearing(origin, corners.at(2)) / kDegrees;
    const double bearingUp = computeBearing(origin, corners.at(0)) / kDegrees;
    const ZPoint2D start(origin.x / kDegrees, origin.y / kDegrees);
    auto destination = [&](double bearing, double distance) {
        const ZPoint2D p = computeDestination(start, bearing, distance);
        return ZPoint2D(p.x * kDegrees, p.y * kDegrees);
    };
    corners[0] = destination(bearingUp, arcHeight);
    // Bearings grow clockwise, so the far corner lies to the left of the row direction by this
    // angle, 45 degrees for a square grid.
    corners[1] = destination(bearingRight - angle, diagonal);
    corners[2] = destination(bearingRight, arcWidth);
    modelServices().setGeoreferenceCorners(corners);
}
