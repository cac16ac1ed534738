// The recharge editor's values of the current cell, of every cell (reset), of polygons and of
// polyline vertices.
#include "packages/ZModflowRCHPackage.h"

#include "app/ZItemLink.h"
#include "model/ZModflowData.h"
#include "shapes/ZBaseline2D.h"
#include "shapes/ZPolygon2D.h"

#include <algorithm>
#include <cmath>

// Builds the list handed to the editor: the first kVariableCount values, then NRCHOP as the last
// entry. A shorter input is filled up with each variable's own default, so {0.001} becomes 0.001,
// the defaults of variables 1 and 2, and NRCHOP. The callers rely on this order when they read
// NRCHOP back from index 3.
QList<double> ZModflowRCHPackage::editorValues(const QList<double>& values) const
{
    QList<double> request = values.mid(0, kVariableCount);
    while (request.size() < kVariableCount)
        request << arealArrays().at(request.size()).defaultValue;
    request << double(NRCHOP);
    return request;
}

void ZModflowRCHPackage::EditCurrentCell()
{
    const bool inArrays = currentCellInArrays();
    const int i = currentCellIndex();
    // Outside the arrays the index is not used; the editor then starts from the last
    // currentCellValues.
    if (inArrays)
        currentCellValues = {RECH.at(i), IRCH.at(i), parameterNumber.at(i)};
    EditRequest request;
    request.role = EditRequest::CurrentCell;
    request.values = editorValues(currentCellValues);
    if (!edit(request) || request.values.size() < 4)
        return;
    const QList<double>& v = request.values;
    // Must run before NRCHOP and the arrays are overwritten below, since it compares against their
    // old contents. Without a cell in the arrays there is nothing to compare with, so an accepted
    // edit counts as a change.
    const bool changed = !inArrays || v[0] != RECH.at(i) || v[1] != IRCH.at(i) || v[2] != parameterNumber.at(i) ||
                         int(v[3]) != NRCHOP;
    if (changed)
        setModifiedFlags();
    NRCHOP = int(v[3]);
    currentCellValues = v.mid(0, kVariableCount);
    if (inArrays) {
        RECH[i] = v[0];
        IRCH[i] = v[1];
        parameterNumber[i] = v[2];
    }
    if (model && model->modelItem)
        model->modelItem->ShowData(-1);
}

// Uses the current cell only as the starting values of the editor; on acceptance the same three
// values go to all cells and the modified flags are set without a comparison.
void ZModflowRCHPackage::Reset()
{
    if (currentCellInArrays()) {
        const int i = currentCellIndex();
        currentCellValues = {RECH.at(i), IRCH.at(i), parameterNumber.at(i)};
    }
    EditRequest request;
    request.role = EditRequest::Reset;
    request.values = editorValues(currentCellValues);
    if (!edit(request) || request.values.size() < 4)
        return;
    setModifiedFlags();
    const QList<double>& v = request.values;
    currentCellValues = v.mid(0, kVariableCount);
    NRCHOP = int(v[3]);
    // The smallest size bounds the loop, so an array shorter than the grid is not overrun: with
    // 100 cells and an IRCH of 80 entries, 80 cells are filled.
    const int count = std::min({cellCount(), int(RECH.size()), int(IRCH.size()), int(parameterNumber.size())});
    for (int i = 0; i < count; ++i) {
        RECH[i] = v[0];
        IRCH[i] = v[1];
        parameterNumber[i] = v[2];
    }
    if (model && model->modelItem)
        model->modelItem->ShowData(-1);
}

// Pads the shape's own list in place, which lets the callers assign by index afterwards, even if
// that list was empty. The returned copy shows the variable's default wherever the stored value is
// NaN.
QList<double> ZModflowRCHPackage::shownShapeValues(QList<double>& values) const
{
    while (values.size() < kVariableCount)
        values << kNoValue;
    QList<double> shown;
    for (int v = 0; v < kVariableCount; ++v)
        shown << (std::isnan(values.at(v)) ? arealArrays().at(v).defaultValue : values.at(v));
    return shown;
}

void ZModflowRCHPackage::EditPolygonData()
{
    int local = -1;
    ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex, local, true);
    if (!polygon || local < 0 || local >= polygon->points.size())
        return;
    const QList<double> shown = shownShapeValues(polygon->values);
    EditRequest request;
    request.role = EditRequest::Polygon;
    request.values = shown;
    request.values << double(NRCHOP);
    request.polygon = polygon;
    if (edit(request) && request.values.size() >= 4) {
        const QList<double>& v = request.values;
        // Compares with the shown values, not the stored ones: a stored NaN is unequal to
        // everything and would always count as a change.
        if (v[0] != shown[0] || v[1] != shown[1] || v[2] != shown[2] || int(v[3]) != NRCHOP)
            setModifiedFlags();
        for (int i = 0; i < kVariableCount; ++i)
            polygon->values[i] = v[i];
        NRCHOP = int(v[3]);
    }
    emit PolygonChanged();
}

void ZModflowRCHPackage::EditPolylineVertexData()
{
    int local = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(pickedVertex, local, true);
    if (!polyline || local < 0 || local >= polyline->vertices.size())
        return;
    // A reference into the vertex itself, so the padding and the assignments below reach the
    // polyline without a copy back.
    QList<double>& values = polyline->vertices[local].values;
    const QList<double> shown = shownShapeValues(values);
    EditRequest request;
    request.role = EditRequest::Vertex;
    request.values = shown;
    request.values << double(NRCHOP);
    request.polyline = polyline;
    request.vertex = local;
    if (edit(request) && request.values.size() >= 4) {
        const QList<double>& v = request.values;
        if (v[0] != shown[0] || v[1] != shown[1] || v[2] != shown[2] || int(v[3]) != NRCHOP)
            setModifiedFlags();
        for (int i = 0; i < kVariableCount; ++i)
            values[i] = v[i];
        NRCHOP = int(v[3]);
    }
    // Emitted after a cancelled edit too; only an invalid vertex pick returns before it.
    emit PolylineChanged();
}
