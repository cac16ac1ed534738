/*
 * Builds node grids for vertical sections along a row or column: lists of x, elevation and value,
 * held in the map's own members. UpdateRowSection and UpdateColumnSection describe the cut with a
 * SectionAxis, and updateSection chooses the builder: two node rows for a single layer, one node
 * per cell, or a refined grid with nodes on cell edges too. The builders use the heads to place
 * nodes and to blank dry cells. A locked map keeps the grid it holds for the same row or column.
 * Two further helpers merge results with heads for section and layer lists.
 */
#include "core/contours/ZModflowContour.h"

#include "core/model/ZFDModel.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowHeadResult.h"

#include <algorithm>
#include <cmath>
#include <memory>

// One cross section, row or column, described so that one set of builders serves both: the
// cells along the section ("columns" below) with their edges and widths, where the node grid goes
// and how the section's values, elevations and heads are read.
struct ZModflowContour::SectionAxis
{
    bool isRow = true;
    int index = 0;
    int count = 0;  // cells along the section
    // Holds count + 1 coordinates: cell c lies between edges[c] and edges[c + 1].
    QList<double> edges;
    QList<double> widths;
    double total = 0;
    // These pointers lead into the map's own members: a builder fills the map's section through
    // them, so an axis must not outlive its map.
    QList<double>* x = nullptr;
    QList<double>* z = nullptr;
    QList<double>* values = nullptr;
    int* nodeColumns = nullptr;
    int* nodeRows = nullptr;
    // The row or column the held lists belong to; the builders set it after the lists are
    // complete.
    int* heldIndex = nullptr;
};

namespace {

const QString kSectionTable = QStringLiteral("ModelData");

bool sectionNear(double a, double b)
{
    // Relative tolerance with a floor of 1: near 2,000,000 a difference of 0.002 still counts as
    // equal, near 0 one of 1e-9.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

double sectionPositive(double difference)
{
    // A distance that points the wrong way becomes 0 and so gives no weight in the refined
    // interpolation.
    return difference < 0 ? 0.0 : std::fabs(difference);
}

}  // namespace

ZModflowContour::SectionAxis ZModflowContour::rowAxis(int row) const
{
    ZModflowDiscretization* dis = m_parts.grid->discretization;
    // The edges are copied into the axis below, so they must be brought up to date first.
    dis->UpdateEdgeCoordinates();
    SectionAxis axis;
    axis.isRow = true;
    axis.index = row;
    axis.count = dis->NCOL;
    axis.edges = dis->columnEdges;
    axis.widths = dis->DELR;
    axis.total = dis->GetTotalColumnWidth(true);
    // The method is const but hands out writable pointers. It must not be called on a map that was
    // itself created const, as writing through them would be undefined.
    auto* self = const_cast<ZModflowContour*>(this);
    axis.x = &self->rowSectionX;
    axis.z = &self->rowSectionZ;
    axis.values = &self->rowSectionValues;
    axis.nodeColumns = &self->rowSectionNodeColumns;
    axis.nodeRows = &self->rowSectionNodeRows;
    axis.heldIndex = &self->rowSectionIndex;
    return axis;
}

ZModflowContour::SectionAxis ZModflowContour::columnAxis(int column) const
{
    ZModflowDiscretization* dis = m_parts.grid->discretization;
    dis->UpdateEdgeCoordinates();
    SectionAxis axis;
    axis.isRow = false;
    axis.index = column;
    axis.count = dis->NROW;
    // Along a column the cells are the grid's rows, hence rowEdges, DELC and the total row width;
    // the three must come from the same direction.
    axis.edges = dis->rowEdges;
    axis.widths = dis->DELC;
    axis.total = dis->GetTotalRowWidth(true);
    auto* self = const_cast<ZModflowContour*>(this);
    axis.x = &self->columnSectionX;
    axis.z = &self->columnSectionZ;
    axis.values = &self->columnSectionValues;
    axis.nodeColumns = &self->columnSectionNodeColumns;
    axis.nodeRows = &self->columnSectionNodeRows;
    axis.heldIndex = &self->columnSectionIndex;
    return axis;
}

// A locked map keeps its section grid, but only for the row or column it was built for.
bool ZModflowContour::sectionLocked(const SectionAxis& axis) const
{
    // A map locked on row 5 and asked for row 6 is built anew, as is one whose list is still
    // empty.
    return Sync == 0 && !axis.x->isEmpty() && *axis.heldIndex == axis.index;
}

// The builders read the result as out[l * count + c], with layer 0 first.
static void readContourSectionArray(const ContourModelParts& parts, bool isRow, int index, const char* name,
                                    double fallback, QList<double>& out)
{
    const ZModflowDiscretization* dis = parts.grid->discretization;
    if (isRow)
        ModelDataStore::readRowSection(parts.identity->m_id, kSectionTable, name, dis->NLAY, dis->NCOL, index, -1,
                                       -1, out, fallback);
    else
        ModelDataStore::readColumnSection(parts.identity->m_id, kSectionTable, name, dis->NLAY, dis->NROW,
                                          dis->NCOL, index, -1, -1, out, fallback);
}

// Null means no heads: no reader, a failed scan or an empty index. The builders differ on it:
// buildSection then takes its cells as dry, while buildSectionRefined goes by IBOUND and the
// values alone.
static std::unique_ptr<float[]> readContourSectionHeads(ZModflowHeadResult* reader, bool isRow, int index,
                                                        const QDateTime& date)
{
    if (!reader || !reader->ScanFile() || reader->index().isEmpty())
        return nullptr;
    return isRow ? reader->GetRowSection(date, index) : reader->GetColumnSection(date, index);
}

bool ZModflowContour::buildSection(const SectionAxis& axis, double exaggeration, bool singleLayer)
{
    if (sectionLocked(axis))
        return true;
    const ZModflowDiscretization* dis = m_parts.grid->discretization;
    const int nlay = dis->NLAY;
    const int n = axis.count;
    QList<double> values;
    if (axis.isRow)
        GetRowSectionValues(values, axis.index);
    else
        GetColumnSectionValues(values, axis.index);
    // Checked before the lists are cleared, so a failure leaves the earlier lists in place. A
    // single cell in a single layer is refused, as it has no neighbour in either direction.
    if (values.size() != n * nlay || (nlay < 2 && n < 2))
        return false;
    updateTime();
    axis.x->clear();
    axis.z->clear();
    axis.values->clear();
    QList<double> tops, bottoms;
    readContourSectionArray(m_parts, axis.isRow, axis.index, "MDT_CellTop", 0.0, tops);
    readContourSectionArray(m_parts, axis.isRow, axis.index, "MDT_CellBottom", 0.0, bottoms);
    const std::unique_ptr<float[]> heads =
        readContourSectionHeads(headsOfResultFiles(), axis.isRow, axis.index, m_currentDateTime);
    // Without heads this is true for any cell, so the code below reads heads for wet cells alone
    // and needs no null test. The heads are floats, so HDRY and HNOFLOW are matched with a
    // tolerance.
    auto dry = [&](int j) {
        if (!heads)
            return true;
        const double h = heads[j];
        return isAlmostEqual(h, m_parts.runSettings->HDRY, 1e-5, 0.0, 2)
               || isAlmostEqual(h, m_parts.runSettings->HNOFLOW, 1e-5, 0.0, 2) || isNoCellValue(h);
    };
    auto centre = [&](int c) { return (axis.edges[c] + axis.edges[c + 1]) / 2; };
    auto add = [&](double x, double z, double value) {
        axis.x->append(x);
        axis.z->append(z);
        axis.values->append(value);
    };
    if (singleLayer) {
        // One layer gets two node rows so that it has height: the upper at the head or the cell
        // top, whichever is lower, the other at the cell bottom. Top 10, bottom 0, head 7 and
        // exaggeration 2 give z 14 and 0.
        for (int c = 0; c < n; ++c) {
            const bool isDry = dry(c);
            add(centre(c), exaggeration * (isDry ? tops[c] : std::min(double(heads[c]), tops[c])),
                isDry ? kNoNodeValue : values[c]);
        }
        for (int c = 0; c < n; ++c)
            add(centre(c), exaggeration * bottoms[c], dry(c) ? kNoNodeValue : values[c]);
        *axis.nodeColumns = n;
        *axis.nodeRows = 2;
    } else {
        for (int l = 0; l < nlay; ++l) {
            const int type = l < dis->layers.size() ? dis->layers[l].LAYTYP : 0;
            for (int c = 0; c < n; ++c) {
                const int j = l * n + c;
                const double top = tops[j], bottom = bottoms[j];
                // A dry cell still gets its node, at mid-height and without a value, because the
                // grid needs n * nlay nodes.
                if (dry(j)) {
                    add(centre(c), exaggeration * (top + bottom) / 2, kNoNodeValue);
                    continue;
                }
                const double head = heads[j];
                // The node sits midway between the bottom and this limit. With top 10, bottom 0
                // and head 12, type 0 gives 5, type 1 gives 6 because the head is not cut off at
                // the top, and other types give 5. With head 6 they give 5, 3 and 3.
                const double upper = type == 0 ? top : type == 1 ? head : std::min(head, top);
                add(centre(c), exaggeration * (upper + bottom) / 2, values[j]);
            }
        }
        *axis.nodeColumns = n;
        *axis.nodeRows = nlay;
    }
    *axis.heldIndex = axis.index;
    return true;
}

// Lays nodes on cell centres and cell edges: in both directions odd indices are centres and even
// ones edges. Values at the nodes are interpolated from the cells.
bool ZModflowContour::buildSectionRefined(const SectionAxis& axis, double exaggeration)
{
    const ZModflowDiscretization* dis = m_parts.grid->discretization;
    const int nlay = dis->NLAY;
    const int count = axis.count;
    QList<double> values;
    if (axis.isRow)
        GetRowSectionValues(values, axis.index);
    else
        GetColumnSectionValues(values, axis.index);
    if (values.size() != nlay * count)
        return false;
    axis.x->clear();
    axis.z->clear();
    axis.values->clear();
    const std::unique_ptr<float[]> heads =
        readContourSectionHeads(headsOfResultFiles(), axis.isRow, axis.index, m_currentDateTime);
    QList<double> tops, bottoms, ibound;
    readContourSectionArray(m_parts, axis.isRow, axis.index, "MDT_CellTop", 0.0, tops);
    readContourSectionArray(m_parts, axis.isRow, axis.index, "MDT_CellBottom", 0.0, bottoms);
    // The fallback is 1 because 0 makes a cell dry below; missing IBOUND data should not blank the
    // section.
    readContourSectionArray(m_parts, axis.isRow, axis.index, "MDT_IBOUND", 1.0, ibound);

    auto noData = [](double a, double b) { return isAlmostEqual(a, b, 1e-4, 0.0, 2); };
    QVector<bool> dry(nlay * count);
    // Heads can add dry cells but not revive one: IBOUND 0 or a missing value settles it first.
    for (int j = 0; j < nlay * count; ++j) {
        dry[j] = ibound[j] == 0 || noData(values[j], kNoCellValue);
        if (heads && !dry[j]) {
            const double h = heads[j];
            dry[j] = noData(h, m_parts.runSettings->HDRY) || noData(h, m_parts.runSettings->HNOFLOW)
                     || noData(h, kNoCellValue);
        }
    }
    updateTime();
    // Three cells in two layers give 7 by 5, so 35 nodes.
    const int n = 2 * count + 1;
    const int m = 2 * nlay + 1;
    *axis.nodeColumns = n;
    *axis.nodeRows = m;

    QVector<double> nodeX(n);
    // Edges at 0, 100 and 300 give nodes at 0, 50, 100, 200 and 300. The last node takes the total
    // width, because the formula would look up an edge past the end of the list.
    for (int i = 0; i < n; ++i)
        nodeX[i] = i < 2 * count ? axis.edges[i / 2] + (i % 2) * std::fabs(axis.edges[i / 2 + 1] - axis.edges[i / 2]) / 2
                                 : axis.total;

    // Water table per node column: the head of the first wet layer, interpolated between the
    // nearest columns that have one.
    QVector<double> table(n, kNoCellValue);
    if (heads) {
        QVector<double> columnTable(count, kNoCellValue);
        QVector<double> columnCentre(count);
        // The search runs from the top layer down and stops at the first wet cell; a column that
        // is dry throughout keeps kNoCellValue.
        for (int c = 0; c < count; ++c) {
            columnCentre[c] = axis.edges[c] + axis.widths[c] / 2;
            for (int l = 0; l < nlay; ++l) {
                if (!dry[l * count + c]) {
                    columnTable[c] = heads[l * count + c];
                    break;
                }
            }
        }
        // The first two and last two nodes lie on the outermost column centre or beyond it, so
        // there is nothing to interpolate between and they take that column's entry.
        for (int i = 0; i < n; ++i) {
            if (i <= 1) {
                table[i] = columnTable[0];
                continue;
            }
            if (i >= n - 2) {
                table[i] = columnTable[count - 1];
                continue;
            }
            // L is the last column whose centre is not to the right of the node: node 3 is the
            // centre of column 1 and node 4 the edge after it, and both give 1.
            const int L = (i - 1) / 2;
            int left = -1, right = -1;
            for (int c = L; c >= 0 && left < 0; --c)
                if (columnTable[c] != kNoCellValue)
                    left = c;
            for (int c = L + 1; c < count && right < 0; ++c)
                if (columnTable[c] != kNoCellValue)
                    right = c;
            if (left >= 0 && right >= 0) {
                const double x0 = columnCentre[left], x1 = columnCentre[right];
                const double v = columnTable[left], o = columnTable[right];
                // Linear between the two centres: heads of 10 at x 50 and 20 at x 150 give 15 at x
                // 100. Centres that coincide take the average, as the division would fail.
                table[i] = isAlmostEqual(x0, x1, 1e-5, 0.0, 2) ? (v + o) / 2 : v + (o - v) * (nodeX[i] - x0) / (x1 - x0);
            } else if (left >= 0) {
                table[i] = columnTable[left];
            } else if (right >= 0) {
                table[i] = columnTable[right];
            }
        }
    }

    // Nodes 0 to 4 give cells 0, 0, 0, 1 and 1: an inner edge belongs to the cell before it.
    auto cellOf = [](int node) { return node == 0 ? 0 : (node % 2 ? node / 2 : node / 2 - 1); };
    auto wetCell = [&](int l, int c) { return l >= 0 && l < nlay && c >= 0 && c < count && !dry[l * count + c]; };
    auto FindWetNeighbourCell = [&](int i, int j) {
        const int t = cellOf(i), u = cellOf(j);
        if (wetCell(u, t))
            return true;
        // The cell before the edge has been tested already, so those after it remain: one for an
        // edge, three for a corner shared by four cells.
        const bool verticalEdge = i % 2 == 0 && i > 0 && i < n - 1;
        const bool horizontalEdge = j % 2 == 0 && j > 0 && j < m - 1;
        if (verticalEdge && horizontalEdge)
            return wetCell(u, t + 1) || wetCell(u + 1, t + 1) || wetCell(u + 1, t);
        if (verticalEdge)
            return wetCell(u, t + 1);
        if (horizontalEdge)
            return wetCell(u + 1, t);
        return false;
    };
    auto cellCentreZ = [&](int k) { return (tops[k] + bottoms[k]) / 2; };
    auto interpolate = [&](int i, int j, double x, double z) {
        int C = i >= 1 ? (i - 1) / 2 : 0;
        int D = j >= 1 ? (j - 1) / 2 : 0;
        // Beyond the last centre the pair of columns or layers moves back by one, so that there
        // are two centres to work with. With a single column or layer the two indices coincide
        // instead.
        if (C == count - 1 && C > 0)
            --C;
        if (D == nlay - 1 && D > 0)
            --D;
        // E is the upper left cell, G the one to its right, F the one below E and H the one below
        // G.
        const int E = D * count + C;
        const int G = C < count - 1 ? E + 1 : E;
        const int F = D < nlay - 1 ? E + count : E;
        const int H = D < nlay - 1 ? G + count : G;
        const double xL = (axis.edges[C] + axis.edges[C + 1]) / 2;
        const double xR = G == E ? xL : (axis.edges[C + 1] + axis.edges[C + 2]) / 2;
        const double zE = cellCentreZ(E), zG = cellCentreZ(G), zF = cellCentreZ(F), zH = cellCentreZ(H);
        // If x lies on both centres there is one column and the horizontal distances are 0, which
        // would cancel every product; the weights then come from height alone. onZ covers equal
        // elevations in the same way.
        const bool onX = sectionNear(x, xL) && sectionNear(x, xR);
        const bool onZ = sectionNear(z, zE) && sectionNear(z, zG) && sectionNear(z, zF) && sectionNear(z, zH);
        double wE, wG, wH, wF;
        if (onX && onZ) {
            wE = wG = wH = wF = 1;
        } else if (onX) {
            wE = sectionPositive(z - zH);
            wG = sectionPositive(z - zF);
            wH = sectionPositive(zE - z);
            wF = sectionPositive(zG - z);
        } else if (onZ) {
            wE = wF = sectionPositive(xR - x);
            wG = wH = sectionPositive(x - xL);
        } else {
            auto both = [](double a, double b) { return a < 0 || b < 0 ? 0.0 : std::fabs(a * b); };
            // A weight is the product of the distances to the opposite cell's centre, so nearer
            // cells count more. With centres at x 50 and 150 and z 15 and 5, the point (75, 10)
            // gives E and F 375, G and H 125; values of 8 on the left and 4 on the right give 7.
            wE = both(xR - x, z - zH);
            wG = both(x - xL, z - zF);
            wH = both(x - xL, zE - z);
            wF = both(xR - x, zG - z);
        }
        const double VE = values[E], VG = values[G], VH = values[H], VF = values[F];
        // A cell without a value loses its weight, and dividing by the remaining sum keeps the
        // others in proportion.
        if (isNoCellValue(VE)) wE = 0;
        if (isNoCellValue(VG)) wG = 0;
        if (isNoCellValue(VH)) wH = 0;
        if (isNoCellValue(VF)) wF = 0;
        const double sum = wE + wG + wH + wF;
        if (sum == 0)
            return kNoNodeValue;
        const double value = (wE * (wE ? VE : 0) + wG * (wG ? VG : 0) + wH * (wH ? VH : 0) + wF * (wF ? VF : 0)) / sum;
        return value == kNoCellValue ? kNoNodeValue : value;
    };

    const int total = m * n;
    QVector<double> outZ(total, 0.0), outValue(total, kNoNodeValue);
    for (int i = 0; i < n; ++i) {
        const double w = table[i];
        for (int j = m - 1; j >= 0; --j) {
            const int k = cellOf(j) * count + cellOf(i);
            // The last factor is 0, 1 or 2 for the top, middle or bottom of the cell: top 10 and
            // bottom 0 give 10, 5 and 0.
            double z = tops[k] - (tops[k] - bottoms[k]) / 2 * (j - 2 * cellOf(j));
            bool wet = FindWetNeighbourCell(i, j);
            // A node at or above the water table, in the cell that contains it, counts as wet and
            // is then lowered onto it. With top 10, bottom 0 and w 7 the top node moves to 7, and
            // the centre at 5 stays.
            if (w != kNoCellValue && bottoms[k] <= w && w <= z)
                wet = true;
            if (heads && wet && w != kNoCellValue && w <= z)
                z = w;
            outZ[j * n + i] = exaggeration * z;
            // z goes in without the exaggeration, because interpolate compares it with the true
            // cell elevations.
            outValue[j * n + i] = wet ? interpolate(i, j, nodeX[i], z) : kNoNodeValue;
        }
    }
    axis.x->reserve(total);
    // The nodes were worked out column by column but are stored row by row from the top, with x
    // running fastest.
    for (int j = 0; j < m; ++j) {
        for (int i = 0; i < n; ++i) {
            axis.x->append(nodeX[i]);
            axis.z->append(outZ[j * n + i]);
            axis.values->append(outValue[j * n + i]);
        }
    }
    *axis.heldIndex = axis.index;
    return true;
}

bool ZModflowContour::updateSection(const SectionAxis& axis, double exaggeration)
{
    if (sectionLocked(axis))
        return true;
    const ZModflowDiscretization* dis = m_parts.grid->discretization;
    *axis.nodeColumns = axis.count;
    *axis.nodeRows = dis->NLAY;
    // One node per cell would leave a single row of nodes without height, so one layer goes to the
    // two-row builder at any resolution.
    if (dis->NLAY == 1) {
        *axis.nodeRows = 2;
        return axis.isRow ? BuildRowSectionSingleLayer(axis.index, exaggeration)
                          : BuildColumnSectionSingleLayer(axis.index, exaggeration);
    }
    const int budget = GetResolutionNodeCount();
    // Refining needs a budget of at least one node per cell: for 3 layers of 100 cells, 300 is
    // enough and 299 is not.
    if (m_ResolutionLevel != Native && budget >= dis->NLAY * axis.count)
        return axis.isRow ? BuildRowSectionRefined(axis.index, exaggeration)
                          : BuildColumnSectionRefined(axis.index, exaggeration);
    return axis.isRow ? BuildRowSection(axis.index, exaggeration) : BuildColumnSection(axis.index, exaggeration);
}

void ZModflowContour::combineSectionWithHeads(bool row, int index, const float* values, QList<double>& list)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!values || !gridSize(ncol, nrow, nlay))
        return;
    ZModflowHeadResult* reader = headsOfResultFiles();
    std::unique_ptr<float[]> heads;
    if (reader)
        heads = row ? reader->GetRowSection(m_currentDateTime, index) : reader->GetColumnSection(m_currentDateTime, index);
    QList<double> reference;
    if (row)
        LoadRowSectionValues(reference, index, -1, -1);
    else
        LoadColumnSectionValues(reference, index, -1, -1);
    // With 20 columns, 10 rows and 3 layers, a row passes 60 values and a column 30. Result2D is
    // not handed over, since it holds a layer and not a section.
    combineWithHeads(values, heads.get(), (row ? ncol : nrow) * nlay, reference, {}, nullptr, list);
}

void ZModflowContour::headMaskedLayerValues(QList<double>& displayValues, QList<double>& kept,
                                            const std::function<std::unique_ptr<float[]>()>& read)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return;
    const int n = ncol * nrow;
    // A filled Result2D spares the call to read. kept can still have another length, and is then
    // rebuilt from the stored result.
    if (!listNeedsFilling(Result2D, n)) {
        if (kept.size() != n)
            kept = displayOfStoredResult();
        displayValues = kept;
        return;
    }
    // Both lists are emptied first, so a failed read does not leave the values of an earlier time
    // or layer on display.
    displayValues.clear();
    kept.clear();
    const std::unique_ptr<float[]> values = read();
    if (!values)
        return;
    ZModflowHeadResult* reader = headsOfResultFiles();
    const std::unique_ptr<float[]> heads =
        reader && reader->ScanFile() ? reader->GetLayerValues(m_currentDateTime, layer) : nullptr;
    QList<double> reference, ibound;
    LoadLayerValues(reference, layer, -1, -1);
    // IBOUND is optional here: if it cannot be read, an empty list is passed on.
    if (!ModelDataStore::readDoubleList(m_parts.identity->m_id, kSectionTable, QStringLiteral("MDT_IBOUND"), layer,
                                        -1, -1, ibound))
        ibound.clear();
    combineWithHeads(values.get(), heads.get(), n, reference, ibound, &Result2D, kept);
    displayValues = kept;
}

bool ZModflowContour::UpdateRowSection(int row, double exaggeration)
{
    // The tests stand before rowAxis because it dereferences the discretization; && stops at the
    // first that fails, and the result is false.
    return m_parts.isSet() && m_parts.grid->discretization && updateSection(rowAxis(row), exaggeration);
}

bool ZModflowContour::BuildRowSection(int row, double exaggeration)
{
    return m_parts.isSet() && m_parts.grid->discretization && buildSection(rowAxis(row), exaggeration, false);
}

bool ZModflowContour::BuildRowSectionSingleLayer(int row, double exaggeration)
{
    return m_parts.isSet() && m_parts.grid->discretization && buildSection(rowAxis(row), exaggeration, true);
}

bool ZModflowContour::BuildRowSectionRefined(int row, double exaggeration)
{
    return m_parts.isSet() && m_parts.grid->discretization && buildSectionRefined(rowAxis(row), exaggeration);
}

bool ZModflowContour::UpdateColumnSection(int column, double exaggeration)
{
    return m_parts.isSet() && m_parts.grid->discretization && updateSection(columnAxis(column), exaggeration);
}

bool ZModflowContour::BuildColumnSection(int column, double exaggeration)
{
    // buildSection tests the lock itself, so a direct call also leaves a locked grid for this
    // column alone.
    return m_parts.isSet() && m_parts.grid->discretization && buildSection(columnAxis(column), exaggeration, false);
}

bool ZModflowContour::BuildColumnSectionSingleLayer(int column, double exaggeration)
{
    return m_parts.isSet() && m_parts.grid->discretization && buildSection(columnAxis(column), exaggeration, true);
}

bool ZModflowContour::BuildColumnSectionRefined(int column, double exaggeration)
{
    return m_parts.isSet() && m_parts.grid->discretization && buildSectionRefined(columnAxis(column), exaggeration);
}
