// Stream segments drawn as polylines: each piece of a polyline in a grid cell becomes a reach.
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/app/UnitConversions.h"
#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/shapes/ZBaseline2D.h"

#include <QSet>

namespace {

// A vertex's values (ZModflowSTRCell::VertexValue), a free one, then an intersected piece's length.
constexpr int kStreamVertexValues = 9;

}  // namespace

// The editor works on copies with unset values shown as 0: a cancelled edit leaves the polyline
// and its vertex as they were.
std::optional<ZModflowSTRPackage::VertexEditRequest> ZModflowSTRPackage::shapeEditRequest(bool polygon)
{
    // Polygon shapes are not edited here, so they get no request.
    if (polygon)
        return std::nullopt;
    // GetPolylineByVertex turns the picked vertex into a polyline and an index within it. The
    // range test that follows keeps an index of -1 or one past the end from reaching at().
    int local = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(pickedVertex(), local, true);
    if (!polyline || local < 0 || local >= polyline->vertices.size())
        return std::nullopt;
    const ZVertex2D& vertex = polyline->vertices.at(local);
    VertexEditRequest request;
    request.polyline = polyline;
    request.vertex = local;
    request.properties = polyline->properties;
    // Two properties are needed downstream: index 0 is the segment number and index 1 the inflow
    // given to the first reach.
    while (request.properties.size() < 2)
        request.properties.append(0.0);
    request.values = vertex.values;
    while (request.values.size() < kStreamVertexValues)
        request.values.append(ModflowCell::NoValue);
    // Both the padding just added and values the vertex itself stored as unset become 0 here. An
    // accepted request therefore writes plain zeros back to the vertex, not NoValue.
    for (double& value : request.values)
        if (value == ModflowCell::NoValue)
            value = 0.0;
    request.concentrations = vertex.conc;
    request.autoLayerNumber = polyline->AutoLayerNumber;
    request.calculateStage = ICALC;
    request.includeConcentrations = includesConcInTransportModel();
    return request;
}

void ZModflowSTRPackage::applyShapeEdit(const VertexEditRequest& request)
{
    // The request carries a pointer into the package's own polylines, so the polyline must still
    // exist when the answer is applied. A null pointer or an index out of range changes nothing,
    // yet PolylineChanged is still emitted.
    ZBaseline2D* polyline = request.polyline;
    if (polyline && request.vertex >= 0 && request.vertex < polyline->vertices.size()) {
        ZVertex2D& vertex = polyline->vertices[request.vertex];
        // This has to be worked out before vertex.conc is overwritten below, or the concentrations
        // would always compare equal. An earlier unsaved change keeps the package modified.
        const bool changed = isModified() || request.modified || request.concentrations != vertex.conc;
        setModified(changed);
        if (changed)
            setModifiedFlags();
        // Any nonzero answer is stored as 1, so ICALC holds only 0 or 1 after an edit.
        ICALC = request.calculateStage != 0 ? 1 : 0;
        polyline->AutoLayerNumber = request.autoLayerNumber;
        polyline->properties = request.properties;
        vertex.values = request.values;
        vertex.conc = request.concentrations;
        SavePackageSettings();
    }
    emit PolylineChanged();
}

bool ZModflowSTRPackage::isActiveCell(const ZModflowSTRCell& reach) const
{
    // Any nonzero IBOUND counts as active, so constant-head cells (negative values) can hold
    // reaches too.
    const ModelGrid* modelGrid = &grid();
    return modelGrid->GetCellValue(modelGrid->GetCellIndex3D(reach.Column, reach.Row, reach.Layer),
                              modelDataTypeName(XEnum::MDT_IBOUND))
           != 0.0;
}

bool ZModflowSTRPackage::reachOfPiece(const cell& piece, ZModflowSTRCell& reach)
{
    // A usable piece has at least ten values: indices 0 to 8 from the vertices and the length at
    // index 9. An unset stage or length rejects the piece before reach is touched.
    const QList<double>& values = piece.values;
    if (values.size() <= kStreamVertexValues || values.at(ZModflowSTRCell::kVertexStage) == ModflowCell::NoValue
        || values.at(kStreamVertexValues) == ModflowCell::NoValue)
        return false;
    double length = values.at(kStreamVertexValues);
    // Pieces are measured in metres on a geographic map; a Cartesian map measures in model units.
    if (inGeographicProject())
        length *= lengthUnitFactor(1, modelServices().units().length);

    const int columns = grid().GetNumberOfColumns();
    // The piece's index runs row by row: with 20 columns, index 47 gives column 47 % 20 = 7 and
    // row 47 / 20 = 2. The column count must be above 0, which ApplyPolylineIntersections checks
    // before it calls this.
    reach = ZModflowSTRCell(grid().currentLayer, piece.index % columns, piece.index / columns);
    ZBaseline2D* polyline = GetPolyline(piece.id);
    if (polyline) {
        // The property is a double and is cut to a whole number, so 3.7 becomes segment 3. A
        // missing property gives 0, which the caller skips.
        reach.segment = int(polyline->properties.value(0, 0.0));
        if (polyline->AutoLayerNumber && grid().discretization)
            reach.Layer =
                grid().discretization->GetLayerAtElevation(reach.Column, reach.Row, values.at(ZModflowSTRCell::kVertexStreambedBottom));
    }
    // Must follow the choice of layer above, because the 3-D index depends on reach.Layer.
    updateCellIndices(reach);
    const RecordFieldTable<ZModflowSTRCell>& fields = ZModflowSTRCell::fields();
    for (int slot = 0; slot < ZModflowSTRCell::kVertexValueCount; ++slot)
        fields.shapeField(slot)->set(reach, values.at(slot));
    // Conductance is entered per unit of length: 0.5 along a piece of 120 units gives 60. The
    // scaling has to come after the loop, which sets the fields from the unscaled vertex values.
    reach.Cond *= length;
    reach.m_id = piece.id;
    if (!piece.conc.isEmpty())
        reach.conc = piece.conc;
    return true;
}

void ZModflowSTRPackage::ApplyPolylineIntersections(bool, const QList<cell>& records, int)
{
    if (grid().GetNumberOfColumns() <= 0)
        return;
    // Segments are gathered from all pieces, including those rejected later, so a polyline that no
    // longer yields a reach still clears its old ones.
    QSet<int> segments;
    for (const cell& piece : records)
        if (ZBaseline2D* polyline = GetPolyline(piece.id))
            segments.insert(int(polyline->properties.value(0, 0.0)));
    QList<ZModflowSTRCell>& reaches = m_PeriodData.Reaches;
    // Running backwards keeps the remaining indices valid while entries are removed.
    for (int i = reaches.size() - 1; i >= 0; --i)
        if (segments.contains(reaches.at(i).segment))
            reaches.removeAt(i);

    // The number advances only when a reach is accepted. If the second of three pieces lies in an
    // inactive cell, the others become reaches 1 and 2 without a gap.
    int reachNumber = 1;
    for (const cell& piece : records) {
        ZModflowSTRCell reach;
        if (!reachOfPiece(piece, reach) || reach.segment == 0 || !isActiveCell(reach))
            continue;
        reach.reach = reachNumber;
        // Inflow enters at the head of the stream, so only the first accepted reach receives it.
        if (reachNumber == 1)
            if (ZBaseline2D* polyline = GetPolyline(piece.id))
                reach.inflow = polyline->properties.value(1, 0.0);
        reaches.append(reach);
        ++reachNumber;
    }

    setModifiedFlags();
    refreshView();
    showCurrentCell();
}

void ZModflowSTRPackage::ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress&)
{
    if (!grid().discretization)
        return;
    const ZModflowShapeCells shapes(*grid().discretization);
    // The loop runs over a copy of the list, so a change to polylines during the calls cannot
    // disturb it. Each polyline is a batch of its own, and its reach numbers start again at 1.
    for (const ZBaseline2D& polyline : QList<ZBaseline2D>(polylines))
        ApplyPolylineIntersections(replace, shapes.GetCellsAlongPolyline(polyline), -1);
}
