/*
 * Turns the values of one model layer into a grid of plan nodes, and keeps the value range, levels
 * and result files that go with them. UpdateContours has the subclass fill Result2D and a display
 * list through GetLayerValues, then picks a builder by grid shape and node budget; the builders
 * append to m_x, m_y and m_z row by row, the column running fastest. Helpers for masking and
 * ranges share Result2D and m_Classification with the subclasses. Result files are settled on
 * demand: resultFiles compares the model's files with those last seen and moves the map's own
 * along.
 */
#include "core/contours/ZModflowContour.h"

#include "core/app/XEnum.h"
#include "core/app/Preferences.h"
#include "core/model/ZFDModel.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZModflowResultReaders.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace {

constexpr double kContourGridTolerance = 1e-5;

// The reference arrays a map may subtract from its values.
bool isContourReferenceType(int type)
{
    switch (type) {
    case XEnum::MDT_StartingHead:
    case XEnum::MDT_CellTop:
    case XEnum::MDT_CellBottom:
    case XEnum::MDT_SandBox1:
    case XEnum::MDT_SandBox2:
    case XEnum::MDT_SandBox3:
        return true;
    default:
        return false;
    }
}

double contourNodeValue(double cellValue)
{
    // The tolerance also catches a marker that went through a float, where -1e20 is no longer the
    // same double. Nodes get exactly 1e30, because levelsMissShownValues looks for that value
    // without a tolerance.
    return isAlmostEqual(cellValue, ZModflowContour::kNoCellValue, kContourGridTolerance, 0.0, 2)
               ? ZModflowContour::kNoNodeValue
               : cellValue;
}

}  // namespace

ZModflowContour::ZModflowContour(const ContourModelParts& parts, ZItemLink* item) : ZObjectData(item), m_parts(parts)
{
    m_bChanged = true;
    // The map starts at the grid's current selection, copied once. isSet tests the grid alone, so
    // parts that have a grid must bring an identity too.
    if (m_parts.isSet()) {
        const ModelGrid* grid = m_parts.grid;
        layer = grid->currentLayer;
        stressPeriod = grid->currentStressPeriod;
        timeStep = grid->currentTimeStep;
        speciesIndex = grid->currentSpeciesIndex;
        m_bAnimated = m_parts.identity->m_bAnimated;
        m_bTemporalDataAvailable = m_parts.identity->m_bTemporalDataAvailable;
    }
    ZModflowDiscretization* dis = m_parts.isSet() ? m_parts.grid->discretization : nullptr;
    if (dis)
        m_currentDateTime = dis->GetTimeStepEndDateTime(stressPeriod, timeStep);

    const Preferences& preferences =
        Preferences::orDefaults(m_parts.session ? m_parts.session->preferences() : nullptr);
    const int high = int(preferences.contourScale1);
    const int low = int(preferences.contourScale2);
    // Integer division spaces the upper four budgets evenly: scales of 150000 and 5000 give
    // 150000, 112500, 75000, 37500 and 5000. GetResolutionNodeCount relies on this order, from
    // Highest to Lowest.
    const int quarter = high / 4;
    nodeBudgets[0] = high;
    nodeBudgets[1] = 3 * quarter;
    nodeBudgets[2] = 2 * quarter;
    nodeBudgets[3] = quarter;
    nodeBudgets[4] = low;

    const double width = dis ? dis->GetTotalColumnWidth(true) : 0.0;
    const double height = dis ? dis->GetTotalRowWidth(true) : 0.0;
    // Label size and spacing follow the extent of the model: 3000 by 4000 has a diagonal of 5000,
    // which gives a font size of 25 and a distance of 250. Without a discretization both are 0.
    const double diagonal = std::sqrt(width * width + height * height);
    m_contourLabelFontSize = float(0.005 * diagonal);
    m_contourLabelDistance = float(0.05 * diagonal);
}

ZModflowContour::~ZModflowContour() = default;

void ZModflowContour::keepResultFiles(const ModelResultFiles& files)
{
    m_resultFiles = files;
    // Remembers where the model's files were at this moment; resultFiles compares against it to
    // notice a later move of the model folder.
    m_modelFilesWhenTaken = m_parts.results ? m_parts.results->resultFiles() : ModelResultFiles();
    m_resultFilesTaken = true;
}

void ZModflowContour::takeResultFiles(const ModelResultFiles& files)
{
    // Must come before keepResultFiles: the call first applies a pending folder move, so that
    // `before` names the files the readers are really on, and keepResultFiles then overwrites the
    // record that move is detected by.
    const ModelResultFiles before = resultFiles();
    keepResultFiles(files);
    readResultFiles(files, before);
}

ModelResultFiles ZModflowContour::resultFiles() const
{
    if (!m_parts.results)
        return m_resultFiles;
    const ModelResultFiles model = m_parts.results->resultFiles();
    // The first call adopts the model's files without calling readResultFiles; the flag keeps
    // later calls from replacing files that a run handed over.
    if (!m_resultFilesTaken) {
        m_resultFiles = model;
        m_modelFilesWhenTaken = model;
        m_resultFilesTaken = true;
    } else if (model != m_modelFilesWhenTaken) {
        const ModelResultFiles before = m_resultFiles;
        m_resultFiles = ModelResultFiles(movedResultPath(before.folder(), m_modelFilesWhenTaken, model));
        // Both members are brought up to date before the virtual readResultFiles runs, so an
        // override that calls resultFiles finds no difference and does not come back here.
        m_modelFilesWhenTaken = model;
        readResultFiles(m_resultFiles, before);
    }
    return m_resultFiles;
}

QString ZModflowContour::movedResultPath(const QString& path, const ModelResultFiles& from, const ModelResultFiles& to)
{
    const QString& folder = from.folder();
    // With the folder moved from /old to /new, /old/run1 becomes /new/run1. An empty folder on
    // either side gives nothing to map, so the path stays.
    if (folder.isEmpty() || to.folder().isEmpty() || !path.startsWith(folder))
        return path;
    return to.folder() + path.mid(folder.size());
}

ZModflowResultReaders* ZModflowContour::readersOfResultFiles() const
{
    // Going through resultFiles rather than the member applies a folder move before the readers
    // are looked up.
    return m_parts.results ? m_parts.results->readersOf(resultFiles()) : nullptr;
}

ZModflowHeadResult* ZModflowContour::headsOfResultFiles() const
{
    ZModflowResultReaders* readers = readersOfResultFiles();
    return readers ? readers->heads() : nullptr;
}

ZModflowFlowResult* ZModflowContour::flowsOfResultFiles() const
{
    ZModflowResultReaders* readers = readersOfResultFiles();
    return readers ? readers->flows() : nullptr;
}

ZObjectData::KeyLabelList ZModflowContour::getVariables(int, int, int)
{
    return {qMakePair(m_qsDescription, m_qsObjectType)};
}

QString ZModflowContour::getResultFileName()
{
    return resultFilename;
}

void ZModflowContour::setResultFileName(const QString& name)
{
    resultFilename = name;
}

double ZModflowContour::GetCellValue(int)
{
    return kNoValue;
}

QString ZModflowContour::markedValueText(double) const
{
    return QString();
}

int ZModflowContour::GetResolutionNodeCount() const
{
    // Callers that divide by the budget must deal with Native first, as UpdateContours does,
    // because -1 is no usable count.
    if (m_ResolutionLevel == Native)
        return -1;
    // Highest is 1, so a level's budget sits one place lower: Medium, 3, reads nodeBudgets[2]. A
    // level of 20000 is itself the budget.
    if (m_ResolutionLevel >= Highest && m_ResolutionLevel <= Lowest)
        return nodeBudgets[m_ResolutionLevel - 1];
    // A larger number is a budget of its own; anything below the levels comes only from a
    // damaged document and gets the default level's budget.
    return m_ResolutionLevel > Lowest ? m_ResolutionLevel : nodeBudgets[Medium - 1];
}

bool ZModflowContour::gridSize(int& ncol, int& nrow, int& nlay) const
{
    const ZModflowDiscretization* dis = m_parts.isSet() ? m_parts.grid->discretization : nullptr;
    // On failure the three sizes are left untouched, which is why callers set them to 0
    // beforehand.
    if (!dis)
        return false;
    ncol = dis->NCOL;
    nrow = dis->NROW;
    nlay = dis->NLAY;
    return true;
}

bool ZModflowContour::isNoCellValue(double value)
{
    return isAlmostEqual(value, kNoCellValue, kContourGridTolerance, 0.0, 2);
}

bool ZModflowContour::isDryOrInactiveHead(double head) const
{
    // The settings are used without a test for null, so a caller must have a model with run
    // settings before it asks about a head.
    const ModflowRunSettings* settings = m_parts.runSettings;
    return isAlmostEqual(head, settings->HNOFLOW, 1e-5, 0.0, 2) || isAlmostEqual(head, settings->HDRY, 1e-5, 0.0, 2);
}

void ZModflowContour::combineWithHeads(const float* values, const float* heads, int n, const QList<double>& reference,
                                       const QList<double>& ibound, QList<double>* result, QList<double>& display) const
{
    // A reference of any other length, such as an empty list after a failed load, is ignored as a
    // whole instead of being applied to some of the cells.
    const bool withReference = reference.size() == n;
    const double sign = InvertReference ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) {
        const double v = values[i];
        const bool noHead = heads && isDryOrInactiveHead(heads[i]);
        const double f = withReference ? reference[i] : 0.0;
        // Subtracting with a marker would give a huge number that no longer reads as a marker, so
        // a missing value on either side marks the difference as missing. Without a reference, a
        // marker in v passes through unchanged.
        const bool marked = withReference && (isNoCellValue(v) || isNoCellValue(f));
        // For a value of 12 and a reference of 10 this shows 2, or -2 when the reference is
        // inverted.
        const double shown = withReference ? (v - f) * sign : v;
        // The order matters: a missing operand wins over a missing head, and a cell without head
        // keeps the plain v with no reference subtracted.
        if (result)
            result->append(marked ? kNoCellValue : noHead ? v : shown);
        // Cells beyond the end of ibound count as active, so an empty list masks nothing.
        const bool inactive = IgnoreInactiveCells && i < ibound.size() && ibound[i] == 0;
        display.append(inactive || marked || noHead ? kNoCellValue : shown);
    }
}

bool ZModflowContour::listNeedsFilling(QList<double>& list, int n) const
{
    // A locked map of 100 cells keeps its 100 values and returns false here; if the grid now has
    // 120 cells the old values no longer fit and are dropped.
    if (Sync == 1 || Sync == 2 || (Sync == 0 && list.size() != n))
        list.clear();
    return list.isEmpty();
}

void ZModflowContour::makeDefaultLevelsWhenNone()
{
    if (!m_Classification.ValueColorMap.isEmpty())
        return;
    // The subclass has to put its range into default_minValue and default_maxValue here, since the
    // test below reads them.
    UpdateValueRange(m_currentDateTime);
    // Without any value there is no range to divide.
    if (m_Classification.default_minValue <= m_Classification.default_maxValue)
        m_Classification.classify();
}

void ZModflowContour::storeResultRange()
{
    // The limits start crossed, so a layer without any usable value stores a minimum above its
    // maximum; makeDefaultLevelsWhenNone and classifyShownValues take that as no range.
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    for (double v : qAsConst(Result2D)) {
        if (v == kNoCellValue || isDryOrInactiveHead(v))
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    storeValueRange(lo, hi);
}

QList<double> ZModflowContour::displayOfStoredResult() const
{
    QList<double> display;
    for (double v : qAsConst(Result2D))
        display.append(isNoCellValue(v) || isDryOrInactiveHead(v) ? kNoCellValue : v);
    return display;
}

bool ZModflowContour::levelsMissShownValues() const
{
    const QMultiMap<double, QColor>& levels = m_Classification.ValueColorMap;
    if (levels.isEmpty())
        return false;
    // Starting crossed lets the final lo <= hi tell whether any node had a value. With levels from
    // 0 to 10, nodes from 12 to 15 give true, while nodes from 8 to 15 overlap the levels and give
    // false.
    double lo = kNoNodeValue, hi = -kNoNodeValue;
    for (double z : m_z) {
        if (z == kNoNodeValue)
            continue;
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    return lo <= hi && (hi < levels.firstKey() || lo > levels.lastKey());
}

void ZModflowContour::classifyShownValues()
{
    UpdateValueRange(m_currentDateTime);
    ClassificationParameters& classes = m_Classification;
    // Without values the present range and levels stay as they are.
    if (classes.default_minValue > classes.default_maxValue)
        return;
    // Unlike storeValueRange, this overwrites a range that was already set, so classify works on
    // the values now shown.
    classes.minValue = classes.default_minValue;
    classes.maxValue = classes.default_maxValue;
    classes.classify();
    m_bChanged = true;
}

void ZModflowContour::storeValueRange(double minimum, double maximum)
{
    ClassificationParameters& classes = m_Classification;
    classes.default_minValue = minimum;
    classes.default_maxValue = maximum;
    // Each end is tested by itself, so a minimum that was set survives while an unset maximum is
    // filled in.
    if (classes.minValue == ClassificationParameters::kUnset)
        classes.minValue = minimum;
    if (classes.maxValue == ClassificationParameters::kUnset)
        classes.maxValue = maximum;
}

// ---------------------------------------------------------------------------------------------
// Plan node grid

bool ZModflowContour::cellCentre(int column, int row, bool modelCoordinates, double& x, double& y) const
{
    const ZModflowDiscretization* dis = m_parts.grid->discretization;
    return modelCoordinates ? dis->GetCellCenter(column, row, x, y) : dis->GetCellCenterWorld(column, row, x, y);
}

QList<ZPoint2D> ZModflowContour::cellCorners(int column, int row, bool modelCoordinates) const
{
    ZModflowDiscretization* dis = m_parts.grid->discretization;
    return modelCoordinates ? dis->GetCellCorners(column, row) : dis->GetCellCornersWorld(column, row);
}

bool ZModflowContour::UpdateContours(bool modelCoordinates)
{
    // A locked map with a finished node grid is done here, before any value is read.
    if (Sync == 0 && !m_x.isEmpty() && nncol != 0 && nnrow != 0)
        return true;
    QList<double> display;
    GetLayerValues(display);
    int ncol = 0, nrow = 0, nlay = 0;
    // Both lists must hold one value per cell, because the builders index display by column + row
    // * NCOL without a check. Up to this point the former node grid is still in place.
    if (!gridSize(ncol, nrow, nlay) || Result2D.size() != ncol * nrow || display.size() != ncol * nrow)
        return false;
    // A single cell gives no second position in either direction, so there is nothing to trace
    // between.
    if (ncol < 2 && nrow < 2)
        return false;
    updateTime();
    m_x.clear();
    m_y.clear();
    m_z.clear();
    if (ncol == 1 || nrow == 1)
        return buildSingleColumnOrRow(display, modelCoordinates);
    if (m_ResolutionLevel == Native)
        return buildNativeOrThinned(display, modelCoordinates, 1, true);
    const double budget = GetResolutionNodeCount();
    const double cells = double(ncol) * nrow;
    // 100 by 10 cells under a budget of 75000 give sqrt(75) = 8.66, so m = 8 and 793 by 73 = 57889
    // nodes. Rounding down keeps the refined grid within the budget.
    if (cells < budget)
        return buildRefined(display, modelCoordinates, std::max(1, int(std::floor(std::sqrt(budget / cells)))));
    // 1000 by 1000 cells under 75000 give sqrt(13.3) = 3.65, so the step is 3 and 334 by 334 =
    // 111556 nodes remain. The budget is therefore a guide for thinning, not a ceiling.
    return buildNativeOrThinned(display, modelCoordinates, std::max(1, int(std::floor(std::sqrt(cells / budget)))), false);
}

bool ZModflowContour::buildSingleColumnOrRow(const QList<double>& display, bool modelCoordinates)
{
    const ZModflowDiscretization* dis = m_parts.grid->discretization;
    auto midpoint = [](const ZPoint2D& a, const ZPoint2D& b) { return ZPoint2D((a.x + b.x) / 2, (a.y + b.y) / 2); };
    auto add = [this](const ZPoint2D& p, double value) {
        m_x.append(p.x);
        m_y.append(p.y);
        m_z.append(contourNodeValue(value));
    };
    // Tracing needs two nodes across the strip, so every cell puts its value on two opposite
    // sides. This relies on the corners running round the cell, with 0 and 3 on one side and 1 and
    // 2 on the other.
    if (dis->NCOL == 1) {
        nncol = 2;
        nnrow = dis->NROW;
        for (int r = 0; r < dis->NROW; ++r) {
            const QList<ZPoint2D> c = cellCorners(0, r, modelCoordinates);
            if (c.size() < 4)
                return false;
            add(midpoint(c[0], c[3]), display[r]);
            add(midpoint(c[1], c[2]), display[r]);
        }
        return true;
    }
    nncol = dis->NCOL;
    nnrow = 2;
    QList<QList<ZPoint2D>> corners;
    for (int c = 0; c < dis->NCOL; ++c) {
        corners.append(cellCorners(c, 0, modelCoordinates));
        if (corners.last().size() < 4)
            return false;
    }
    // All nodes of the first side must precede those of the second, as the grid is stored row by
    // row; hence the two loops over corners fetched beforehand.
    for (int c = 0; c < dis->NCOL; ++c)
        add(midpoint(corners[c][0], corners[c][1]), display[c]);
    for (int c = 0; c < dis->NCOL; ++c)
        add(midpoint(corners[c][2], corners[c][3]), display[c]);
    return true;
}

bool ZModflowContour::buildNativeOrThinned(const QList<double>& display, bool modelCoordinates, int step, bool native)
{
    const ZModflowDiscretization* dis = m_parts.grid->discretization;
    // Short directions are kept whole, and the last index is always taken so that the map reaches
    // the far edge. With step 3, 12 cells all stay, while 14 cells leave 0, 3, 6, 9, 12 and 13.
    auto taken = [native, step](int index, int count) {
        return native || count <= 4 * step || index % step == 0 || index == count - 1;
    };
    QList<int> columns, rows;
    for (int c = 0; c < dis->NCOL; ++c)
        if (taken(c, dis->NCOL))
            columns.append(c);
    for (int r = 0; r < dis->NROW; ++r)
        if (taken(r, dis->NROW))
            rows.append(r);
    nncol = columns.size();
    nnrow = rows.size();
    m_x.reserve(nncol * nnrow);
    m_y.reserve(nncol * nnrow);
    m_z.reserve(nncol * nnrow);
    for (int r : rows) {
        for (int c : columns) {
            double x = 0, y = 0;
            if (!cellCentre(c, r, modelCoordinates, x, y))
                return false;
            m_x.append(x);
            m_y.append(y);
            m_z.append(contourNodeValue(display[c + r * dis->NCOL]));
        }
    }
    return true;
}

bool ZModflowContour::buildRefined(const QList<double>& display, bool modelCoordinates, int m)
{
    ZModflowDiscretization* dis = m_parts.grid->discretization;
    const int ncol = dis->NCOL;
    const int nrow = dis->NROW;
    // Between two neighbouring centres lie m steps: 4 columns with m = 3 make 10 nodes, with the
    // centres at 0, 3, 6 and 9.
    nncol = (ncol - 1) * m + 1;
    nnrow = (nrow - 1) * m + 1;

    // Cell centres in the grid frame and in the output coordinates.
    QVector<ZPoint2D> gridCentres(ncol * nrow), outCentres(ncol * nrow);
    for (int r = 0; r < nrow; ++r) {
        for (int c = 0; c < ncol; ++c) {
            double x = 0, y = 0;
            // Two frames are needed: the value weights assume centres lined up with the axes,
            // which holds in the grid frame, while the node positions are wanted in the output
            // coordinates.
            if (!dis->GetCellCenterInGrid(c, r, x, y))
                return false;
            gridCentres[c + r * ncol] = ZPoint2D(x, y);
            if (!cellCentre(c, r, modelCoordinates, x, y))
                return false;
            outCentres[c + r * ncol] = ZPoint2D(x, y);
        }
    }
    const int count = nncol * nnrow;
    m_x.reserve(count);
    m_y.reserve(count);
    m_z.reserve(count);
    for (int j = 0; j < nnrow; ++j) {
        for (int i = 0; i < nncol; ++i) {
            int C = i / m;
            int R = j / m;
            // With m = 4, node 6 lies in column 1 at the fraction 0.5.
            const double fc = double(i % m) / m;
            const double fr = double(j % m) / m;
            double value = 0;
            // A node on a centre takes that cell's value unblended, so refining does not alter the
            // values at the centres.
            if (i % m == 0 && j % m == 0) {
                value = contourNodeValue(display[C + R * ncol]);
            } else {
                // The last node column or row has no neighbour beyond it, so the block of four
                // centres moves back by one and b or q makes up for it: with 4 columns and m = 3,
                // node 9 has C = 3, which becomes 2 with b + fc = 1. This needs at least two
                // columns and two rows, which UpdateContours sees to.
                const int b = C == ncol - 1 ? 1 : 0;
                const int q = R == nrow - 1 ? 1 : 0;
                C -= b;
                R -= q;
                const int i00 = C + R * ncol, i10 = i00 + 1, i11 = i00 + 1 + ncol, i01 = i00 + ncol;
                const ZPoint2D& p00 = gridCentres[i00];
                const ZPoint2D& p10 = gridCentres[i10];
                const ZPoint2D& p11 = gridCentres[i11];
                const ZPoint2D& p01 = gridCentres[i01];
                const double x = p00.x + (b + fc) * (p10.x - p00.x);
                const double y = p00.y + (q + fr) * (p01.y - p00.y);
                int cc = -1, rr = -1;
                // The cell the node falls in decides first: if it has no value the node stays
                // blank, even when neighbours could supply one, so bands do not spread into blank
                // cells.
                if (!dis->FindCellInGrid(x, y, cc, rr) || isNoCellValue(display[cc + rr * ncol])) {
                    value = kNoNodeValue;
                } else {
                    const double F = display[i00], G = display[i10], H = display[i11], K = display[i01];
                    // The weight is the area of the rectangle between the node and the opposite
                    // centre, as in bilinear interpolation; a missing value weighs 0 and the
                    // division by the sum shares its part among the rest. A quarter of the way
                    // from 10 to 20 along a row of centres gives 12.5, or 10 if the 20 is missing.
                    auto weight = [](double v, const ZPoint2D& opposite, double px, double py) {
                        return isNoCellValue(v) ? 0.0 : std::fabs((opposite.y - py) * (opposite.x - px));
                    };
                    const double wF = weight(F, p11, x, y), wG = weight(G, p01, x, y);
                    const double wH = weight(H, p00, x, y), wK = weight(K, p10, x, y);
                    const double sum = wF + wG + wH + wK;
                    // The sum is 0 when the centres that would count all lack a value, and the
                    // test avoids dividing by it.
                    value = sum > 0 ? (wF * F + wG * G + wH * H + wK * K) / sum : kNoNodeValue;
                }
                // The position below is reckoned from the unshifted cell, so the step back has to
                // be undone.
                C += b;
                R += q;
            }
            // Position: bilinear blend of the centres around (C, R) in the output coordinates;
            // on the last node column or row the fraction is 0, so the centres beyond drop out.
            const ZPoint2D& q00 = outCentres[C + R * ncol];
            const ZPoint2D& q10 = C + 1 < ncol ? outCentres[C + 1 + R * ncol] : q00;
            const ZPoint2D& q01 = R + 1 < nrow ? outCentres[C + (R + 1) * ncol] : q00;
            const ZPoint2D& q11 = C + 1 < ncol && R + 1 < nrow ? outCentres[C + 1 + (R + 1) * ncol] : (C + 1 < ncol ? q10 : q01);
            const double ax = q00.x + fc * (q10.x - q00.x), ay = q00.y + fc * (q10.y - q00.y);
            const double bx = q01.x + fc * (q11.x - q01.x), by = q01.y + fc * (q11.y - q01.y);
            m_x.append(ax + fr * (bx - ax));
            m_y.append(ay + fr * (by - ay));
            m_z.append(value);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Reference arrays

QString ZModflowContour::storedReferenceName(int& ncol, int& nrow, int& nlay) const
{
    // An empty name stands for an unsuitable type, a missing discretization or an array that is
    // not stored; the loaders below turn each of these into false.
    if (!isContourReferenceType(m_Reference) || !gridSize(ncol, nrow, nlay))
        return QString();
    const QString name = modelDataTypeName(m_Reference);
    const bool stored =
        m_parts.identity && ModelDataStore::modelDataExistsById(m_parts.identity->m_id, name, -1, -1, -1);
    return stored ? name : QString();
}

bool ZModflowContour::LoadLayerValues(QList<double>& list, int layerIndex, int period, int species)
{
    list.clear();
    int ncol = 0, nrow = 0, nlay = 0;
    const QString name = storedReferenceName(ncol, nrow, nlay);
    if (name.isEmpty())
        return false;
    // The size is checked after reading, so a false result can leave values of the wrong count in
    // the list; callers go by the result or the size, not by whether the list is empty.
    return ModelDataStore::readDoubleList(m_parts.identity->m_id, QStringLiteral("ModelData"), name, layerIndex,
                                          period, species, list)
           && list.size() == ncol * nrow;
}

bool ZModflowContour::LoadRowSectionValues(QList<double>& list, int row, int period, int species)
{
    list.clear();
    int ncol = 0, nrow = 0, nlay = 0;
    const QString name = storedReferenceName(ncol, nrow, nlay);
    if (name.isEmpty())
        return false;
    // A row section holds NCOL values per layer, so 3 layers of 20 columns must come back as 60
    // values.
    return ModelDataStore::readRowSection(m_parts.identity->m_id, QStringLiteral("ModelData"), name, nlay, ncol,
                                          row, period, species, list, 0.0)
           && list.size() == nlay * ncol;
}

bool ZModflowContour::LoadColumnSectionValues(QList<double>& list, int column, int period, int species)
{
    list.clear();
    int ncol = 0, nrow = 0, nlay = 0;
    const QString name = storedReferenceName(ncol, nrow, nlay);
    if (name.isEmpty())
        return false;
    // A column section runs along the rows, so its length is checked against NLAY times NROW; ncol
    // goes along for the reading but has no part in the check.
    return ModelDataStore::readColumnSection(m_parts.identity->m_id, QStringLiteral("ModelData"), name, nlay, nrow,
                                             ncol, column, period, species, list, 0.0)
           && list.size() == nlay * nrow;
}
