/*
 * Turns cell-by-cell flows into values for a layer map, a row or column section, or a single cell.
 * fluxKindOf splits the work: flux names are computed from face flows, while other names are read
 * as budget terms. Layer and section values then pass through applyReference, which needs IBOUND
 * and reference lists of the same length. The layer values stay in Result2D, which
 * UpdateValueRange later scans, whereas sections fill a list that belongs to the caller.
 */
#include "core/contours/ZModflowFlowContour.h"

#include "core/model/ZFDModel.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowFlowResult.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

const char* const kFlowRightFace = "FLOW RIGHT FACE ";
const char* const kFlowFrontFace = "FLOW FRONT FACE ";
const char* const kFlowLowerFace = "FLOW LOWER FACE ";

// Lets the flux loops index an array that could not be read: a null face counts as zero flow. The
// index is not checked, so callers keep it inside the array.
double faceAt(const std::unique_ptr<float[]>& face, int i)
{
    return face ? double(face[i]) : 0.0;
}

// Kinds 0 and 1 ignore the components they do not need, and the result is never negative, so flow
// direction is lost. With qx 3, qy 4 and qz -12, kind 0 gives 12, kind 1 gives 5 and kind 2 gives
// 13.
double fluxOfKind(int kind, double qx, double qy, double qz)
{
    switch (kind) {
    case 0: return std::abs(qz);
    case 1: return std::sqrt(qx * qx + qy * qy);
    default: return std::sqrt(qx * qx + qy * qy + qz * qz);
    }
}

// The array carries no length, so n must not exceed what the reader allocated. Null gives an empty
// list, which callers recognise by its size and leave without reference or mask.
QList<double> floatsToList(const std::unique_ptr<float[]>& values, int n)
{
    QList<double> list;
    if (!values)
        return list;
    list.reserve(n);
    for (int i = 0; i < n; ++i)
        list.append(values[i]);
    return list;
}

}  // namespace

// Matches by substring and ignores case, so trailing blanks in the term do no harm: "TOTAL FLUX "
// gives 2. A name that matches none of the three gives -1 and is read from the file as it stands.
int ZModflowFlowContour::fluxKindOf(const QString& flowTerm)
{
    if (flowTerm.contains(QLatin1String("horizontal flux"), Qt::CaseInsensitive))
        return 1;
    if (flowTerm.contains(QLatin1String("vertical flux"), Qt::CaseInsensitive))
        return 0;
    if (flowTerm.contains(QLatin1String("total flux"), Qt::CaseInsensitive))
        return 2;
    return -1;
}

ZModflowFlowContour::ZModflowFlowContour(const ContourModelParts& parts, ZItemLink* item, const QString& flowTerm,
                                         const QString& description, const QString& typeKey)
    : ZModflowContour(parts, item)
{
    m_flowTerm = flowTerm;
    m_qsObjectType = typeKey;
    m_qsDescription = description;
    m_qsDisplayName = description;
    // With no results part, resultFilename keeps the value it had from the base class.
    if (m_parts.results)
        resultFilename = m_parts.results->budgetFileName;
}

// Puts this map's type key on the reader before handing it out, so that reads which follow run
// under this key. It returns null when there is no reader.
ZModflowFlowResult* ZModflowFlowContour::prepareReader() const
{
    ZModflowFlowResult* reader = flowsOfResultFiles();
    if (reader)
        reader->m_qsObjectType = m_qsObjectType;
    return reader;
}

void ZModflowFlowContour::updateTime()
{
    makeDefaultLevelsWhenNone();
}

void ZModflowFlowContour::UpdateValueRange(const QDateTime&)
{
    // Called for its effect on the reader's type key; the range itself comes from the values
    // already held in Result2D.
    prepareReader();
    // The limits start reversed so that the first real value replaces both. If Result2D is empty
    // or holds only kNoCellValue, they reach storeValueRange still reversed, with lo above hi.
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    for (double v : qAsConst(Result2D)) {
        if (v == kNoCellValue)
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    storeValueRange(lo, hi);
}

// Masks first, then subtracts, because a masked cell must stay without a value. When either list
// differs in length from values, the subtraction is skipped and the values remain as read.
void ZModflowFlowContour::applyReference(QList<double>& values, const QList<double>& ibound,
                                         const QList<double>& reference, bool maskInactive) const
{
    const int n = values.size();
    if (maskInactive && ibound.size() == n)
        for (int i = 0; i < n; ++i)
            if (ibound[i] == 0)
                values[i] = kNoCellValue;
    if (reference.size() != n || ibound.size() != n)
        return;
    // InvertReference flips the difference: value 5 against reference 2 gives 3, or -3 when
    // inverted.
    const double s = InvertReference ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) {
        // The no-value test comes before the subtraction, since the marker would otherwise be
        // treated as a number. An inactive cell that was not masked keeps its raw value.
        if (isNoCellValue(values[i]) || isNoCellValue(reference[i]))
            values[i] = kNoCellValue;
        else if (ibound[i] != 0)
            values[i] = (values[i] - reference[i]) * s;
    }
}

// Result2D acts as a cache: the file is read only when listNeedsFilling asks for it. Without a
// grid size or a reader, displayValues is left untouched.
void ZModflowFlowContour::GetLayerValues(QList<double>& displayValues)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay))
        return;
    const int n = ncol * nrow;
    if (listNeedsFilling(Result2D, n)) {
        ZModflowFlowResult* reader = prepareReader();
        if (!reader)
            return;
        const QString origin = reader->recordSpanText();
        // Both the file name and the record span are compared, so a new run written under the same
        // name is noticed too. Both are stored before resultFileChanged is called, so a listener
        // sees the new state.
        if (resultFilename != reader->filePath() || origin != m_resultOrigin) {
            setResultFileName(reader->filePath());
            m_resultOrigin = origin;
            if (resultFileChanged)
                resultFileChanged();
        }
        // The Latin-1 bytes of the term live only until the end of the read statement, so the
        // pointer must not be kept in a variable.
        const int kind = fluxKindOf(m_flowTerm);
        if (kind >= 0)
            Result2D = ComputeLayerFlux(kind);
        else
            Result2D = floatsToList(reader->GetLayerData(m_flowTerm.toLatin1().constData(), m_currentDateTime, layer), n);
        // A failed term read leaves the list empty, and then neither mask nor reference is
        // applied. The reference is subtracted once, at filling time, so cached values must not go
        // through applyReference again.
        if (Result2D.size() == n) {
            QList<double> ibound, reference;
            ModelDataStore::readDoubleList(m_parts.identity->m_id, "ModelData", "MDT_IBOUND", layer, -1, -1,
                                           ibound);
            if (!LoadLayerValues(reference, layer, -1, -1))
                reference.clear();
            applyReference(Result2D, ibound, reference, IgnoreInactiveCells);
        }
    }
    displayValues = Result2D;
}

// The section runs along the columns, layer after layer, giving ncol * nlay values. A list that
// needs no filling is returned unchanged, with its reference already applied.
void ZModflowFlowContour::GetRowSectionValues(QList<double>& list, int row)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay) || !listNeedsFilling(list, ncol * nlay))
        return;
    ZModflowFlowResult* reader = prepareReader();
    if (!reader)
        return;
    const int kind = fluxKindOf(m_flowTerm);
    list = kind >= 0 ? ComputeRowSectionFlux(kind, row)
                     : floatsToList(reader->GetRowData(m_flowTerm.toLatin1().constData(), m_currentDateTime, row),
                                    ncol * nlay);
    if (list.size() != ncol * nlay)
        return;
    QList<double> ibound, reference;
    ModelDataStore::readRowSection(m_parts.identity->m_id, "ModelData", "MDT_IBOUND", nlay, ncol, row, -1, -1,
                                   ibound, 0.0);
    if (!LoadRowSectionValues(reference, row, -1, -1))
        reference.clear();
    // Passing false leaves inactive cells unmasked in sections, whatever IgnoreInactiveCells says.
    applyReference(list, ibound, reference, false);
}

// Works as the row section does, but along the rows, so the list holds nrow * nlay values.
void ZModflowFlowContour::GetColumnSectionValues(QList<double>& list, int column)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!gridSize(ncol, nrow, nlay) || !listNeedsFilling(list, nrow * nlay))
        return;
    ZModflowFlowResult* reader = prepareReader();
    if (!reader)
        return;
    const int kind = fluxKindOf(m_flowTerm);
    list = kind >= 0 ? ComputeColumnSectionFlux(kind, column)
                     : floatsToList(reader->GetColumnData(m_flowTerm.toLatin1().constData(), m_currentDateTime, column),
                                    nrow * nlay);
    if (list.size() != nrow * nlay)
        return;
    QList<double> ibound, reference;
    ModelDataStore::readColumnSection(m_parts.identity->m_id, "ModelData", "MDT_IBOUND", nlay, nrow, ncol, column,
                                      -1, -1, ibound, 0.0);
    if (!LoadColumnSectionValues(reference, column, -1, -1))
        reference.clear();
    applyReference(list, ibound, reference, false);
}

double ZModflowFlowContour::GetCellValue(int cellIndex3D)
{
    const ModelGrid* grid = m_parts.grid;
    ZModflowFlowResult* reader = flowsOfResultFiles();
    if (!reader)
        return kNoCellValue;
    const int kind = fluxKindOf(m_flowTerm);
    if (kind >= 0)
        return reader->GetFlowValue(cellIndex3D, m_currentDateTime, kind);
    // GetFlowValue takes no term name, so the term has to be put on the reader before the call.
    reader->m_flowTerm = m_flowTerm;
    const double value = reader->GetFlowValue(cellIndex3D, m_currentDateTime, 255);
    // The map divides the areal terms by the cell area; the cell's value must say the same.
    const ZModflowDiscretization* dis = grid->discretization;
    if (value == kNoCellValue || !dis || !ZModflowFlowResult::isArealType(m_qsObjectType))
        return value;
    int column = 0, row = 0, cellLayer = 0;
    grid->GetColumnRowLayer(column, row, cellLayer, cellIndex3D);
    if (column >= dis->DELR.size() || row >= dis->DELC.size())
        return value;
    // A cell 100 by 50 has area 5000, so a term of 250 becomes 0.05. A zero area gives 0 instead
    // of a division by zero.
    const double area = dis->DELR[column] * dis->DELC[row];
    return area != 0.0 ? value / area : 0.0;
}

QList<double> ZModflowFlowContour::ComputeLayerFlux(int kind)
{
    int ncol = 0, nrow = 0, nlay = 0;
    QList<double> flux;
    if (!gridSize(ncol, nrow, nlay))
        return flux;
    const int n = ncol * nrow;
    // Zeros are laid down first so that the early returns below and the skipped inactive cells
    // still yield a full-length list.
    flux = QVector<double>(n, 0.0).toList();
    ZModflowFlowResult* reader = flowsOfResultFiles();
    if (!reader)
        return flux;
    const int k = layer;
    const bool horizontal = kind == 1 || kind == 2;
    const bool vertical = kind == 0 || kind == 2;
    std::unique_ptr<float[]> right, front, lower, upper;
    if (horizontal) {
        right = reader->GetFlowRightFace(m_currentDateTime, k);
        front = reader->GetFlowFrontFace(m_currentDateTime, k);
    }
    if (vertical) {
        lower = reader->GetFlowLowerFace(m_currentDateTime, k);
        // The top of layer k is the lower face of layer k - 1, and layer 0 has no such array.
        if (k > 0)
            upper = reader->GetFlowLowerFace(m_currentDateTime, k - 1);
    }
    if (!right && !front && !lower && !upper)
        return flux;
    QList<double> ibound;
    ModelDataStore::readDoubleList(m_parts.identity->m_id, "ModelData", "MDT_IBOUND", k, -1, -1, ibound);
    for (int i = 0; i < nrow; ++i) {
        for (int j = 0; j < ncol; ++j) {
            const int c = j + i * ncol;
            // A layer without its IBOUND array counts as active.
            if (c < ibound.size() && ibound[c] == 0)
                continue;
            // Each component is the mean of the two opposite faces, as the left face of a cell is
            // the right face of its neighbour. Faces 4 and 6 give 5. In the first column, row or
            // layer only one face exists and is taken whole, not halved. With ncol 10, cell 23
            // pairs with 22 and 13.
            const double qx = j > 0 ? (faceAt(right, c - 1) + faceAt(right, c)) / 2.0 : faceAt(right, c);
            const double qy = i > 0 ? (faceAt(front, c - ncol) + faceAt(front, c)) / 2.0 : faceAt(front, c);
            const double qz = k > 0 ? (faceAt(upper, c) + faceAt(lower, c)) / 2.0 : faceAt(lower, c);
            flux[c] = fluxOfKind(kind, qx, qy, qz);
        }
    }
    return flux;
}

QList<double> ZModflowFlowContour::ComputeColumnSectionFlux(int kind, int column)
{
    return computeSectionFlux(kind, true, column);
}

QList<double> ZModflowFlowContour::ComputeRowSectionFlux(int kind, int row)
{
    return computeSectionFlux(kind, false, row);
}

// Serves both directions with one loop by naming faces relative to the section plane. An index
// outside the grid returns zeros of full length.
QList<double> ZModflowFlowContour::computeSectionFlux(int kind, bool columnSection, int index)
{
    int ncol = 0, nrow = 0, nlay = 0;
    QList<double> flux;
    if (!gridSize(ncol, nrow, nlay))
        return flux;
    const int width = columnSection ? nrow : ncol;
    flux = QVector<double>(width * nlay, 0.0).toList();
    ZModflowFlowResult* reader = flowsOfResultFiles();
    if (!reader || index < 0 || index >= (columnSection ? ncol : nrow))
        return flux;
    const bool horizontal = kind == 1 || kind == 2;
    const bool vertical = kind == 0 || kind == 2;
    const QDateTime& t = m_currentDateTime;
    std::unique_ptr<float[]> right, front, lower, neighbour;
    if (horizontal) {
        right = columnSection ? reader->GetFlowRightFaceColumn(t, index) : reader->GetFlowRightFaceRow(t, index);
        front = columnSection ? reader->GetFlowFrontFaceColumn(t, index) : reader->GetFlowFrontFaceRow(t, index);
        // The out-of-plane face on the other side of the cell: the right face of the column to
        // the left, or the front face of the row behind.
        if (index > 0)
            neighbour = columnSection ? reader->GetFlowRightFaceColumn(t, index - 1)
                                      : reader->GetFlowFrontFaceRow(t, index - 1);
    }
    if (vertical)
        lower = columnSection ? reader->GetFlowLowerFaceColumn(t, index) : reader->GetFlowLowerFaceRow(t, index);
    if (!right && !front && !lower)
        return flux;
    QList<double> ibound;
    if (columnSection)
        ModelDataStore::readColumnSection(m_parts.identity->m_id, "ModelData", "MDT_IBOUND", nlay, nrow, ncol,
                                          index, -1, -1, ibound, 0.0);
    else
        ModelDataStore::readRowSection(m_parts.identity->m_id, "ModelData", "MDT_IBOUND", nlay, ncol, index, -1, -1,
                                       ibound, 0.0);
    // These are references because a unique_ptr cannot be copied. In a column section the right
    // faces cross the plane; in a row section the front faces do.
    const std::unique_ptr<float[]>& outOfPlane = columnSection ? right : front;
    const std::unique_ptr<float[]>& inPlane = columnSection ? front : right;
    for (int k = 0; k < nlay; ++k) {
        for (int p = 0; p < width; ++p) {
            const int s = k * width + p;
            if (s < ibound.size() && ibound[s] == 0)
                continue;
            // Across the plane the opposite face comes from the separately read neighbour at the
            // same s. Along and down the section it lies in the same array: with width 10, s = 23
            // pairs with 22 beside it and 13 in the layer above.
            const double across = index > 0 ? (faceAt(neighbour, s) + faceAt(outOfPlane, s)) / 2.0 : faceAt(outOfPlane, s);
            const double along = p > 0 ? (faceAt(inPlane, s - 1) + faceAt(inPlane, s)) / 2.0 : faceAt(inPlane, s);
            const double qz = k > 0 ? (faceAt(lower, s - width) + faceAt(lower, s)) / 2.0 : faceAt(lower, s);
            // Maps the section directions back to grid axes, because fluxOfKind expects x, y and
            // z.
            const double qx = columnSection ? across : along;
            const double qy = columnSection ? along : across;
            flux[s] = fluxOfKind(kind, qx, qy, qz);
        }
    }
    return flux;
}
