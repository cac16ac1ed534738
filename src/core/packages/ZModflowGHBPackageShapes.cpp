// GHB entries made from polygons and polyline pieces, and the editing of a shape's GHB values.
#include "packages/ZModflowGHBPackage.h"

#include "app/ZAppContext.h"
#include "app/ZItemLink.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "shapes/ZBaseline2D.h"
#include "shapes/ZPolygon2D.h"

#include <algorithm>

namespace {

// Marks a value that a shape does not set; it must be tested for before any arithmetic.
constexpr double kNoShapeValue = ModflowCell::NoValue;
constexpr double kMetresToFeet = 3.280839895013123;
constexpr double kMetresToCentimetres = 100.0;
constexpr int kShapeValues = 6;  // conductance, head, elevation, density, parameter number, (concentrations)
// Slot 5 only keeps the place of the concentrations in the value list. The concentrations
// themselves travel in the separate conc member, so this slot is not read as a number.
constexpr int kConcentrationIndex = 5;
constexpr int kLengthIndex = 6;  // a polyline piece's length in metres, after its values

bool hasGhbValue(const cell& record, int index)
{
    return record.values.size() > index && record.values.at(index) != kNoShapeValue;
}

}  // namespace

// Unit 0 converts to feet and unit 2 to centimetres; any other unit leaves metres, as does a null
// model. A 100 m piece gives about 328.08 in a model in feet.
double ZModflowGHBPackage::polylineLengthInModelUnits(double metres) const
{
    if (!model)
        return metres;
    if (model->lengthUnit == 0)
        return metres * kMetresToFeet;
    if (model->lengthUnit == 2)
        return metres * kMetresToCentimetres;
    return metres;
}

// A negative valueIndex builds new entries from all the shape values; 0 to 5 changes that one
// value in entries that already exist in the current layer. The value order matches the Variable
// enum, which is why setValue can take valueIndex directly.
void ZModflowGHBPackage::ApplyPolygonIntersections(int, const QList<cell>& records, int valueIndex)
{
    ZModflowDiscretization* grid = model ? model->discretization : nullptr;
    if (!grid)
        return;
    const int ncol = model->GetNumberOfColumns();
    const int current = model->currentLayer;
    // A record whose polygon cannot be found counts as not auto-layered and goes to the current
    // layer.
    auto autoLayer = [this](const cell& record) {
        const ZPolygon2D* polygon = GetPolygon(record.id);
        return polygon && polygon->AutoLayerNumber;
    };
    auto cellArea = [grid](int column, int row) { return grid->GetCellArea(column, row); };
    if (valueIndex < 0) {
        // Old entries are cleared in a pass of their own. In a single loop, a second record for
        // the same cell would remove the entry just made from the first. Cells whose record has no
        // conductance are cleared too and get no new entry.
        for (const cell& record : records) {
            // The index runs along rows: with 10 columns, index 23 is row 2, column 3. Note that
            // grid calls take column before row, while ReplaceCellInstances and place take row
            // before column.
            const int column = record.index % ncol, row = record.index / ncol;
            const int layer = autoLayer(record) && hasGhbValue(record, 1)
                                  ? grid->GetLayerAtElevation(column, row, record.values.at(1))
                                  : current;
            ReplaceCellInstances(layer, row, column, {});
        }
        for (const cell& record : records) {
            if (record.values.size() < kShapeValues || !hasGhbValue(record, 0))
                continue;
            const int column = record.index % ncol, row = record.index / ncol;
            const double area = cellArea(column, row);
            if (area == kNoShapeValue)
                continue;
            ZModflowGHBCell created;
            // The shape value is a conductance per unit area: 0.002 on a cell of 5000 area units
            // gives 10.
            created.Cond = area * record.values.at(0);
            created.BHead = record.values.at(1);
            created.ElevationOfGHB = record.values.at(2);
            created.density = record.values.at(3);
            created.parameterNumber = int(record.values.at(4));
            created.m_id = record.id;
            created.conc = record.conc;
            const int layer = autoLayer(record) ? grid->GetLayerAtElevation(column, row, created.BHead) : current;
            if (created.Cond <= 0.0)
                continue;
            place(created, layer, row, column);
            m_Cells.append(created);
        }
    } else if (valueIndex <= kConcentrationIndex) {
        for (const cell& record : records) {
            if (valueIndex < kConcentrationIndex && !hasGhbValue(record, valueIndex))
                continue;
            const int column = record.index % ncol, row = record.index / ncol;
            const double area = cellArea(column, row);
            // All entries at the cell in the current layer get the value, whichever shape they
            // came from. Auto-layering plays no part in this branch.
            for (ZModflowGHBCell& c : m_Cells) {
                if (c.Layer != current || c.Row != row || c.Column != column)
                    continue;
                if (valueIndex == kConcentrationIndex)
                    c.conc = record.conc;
                else if (valueIndex == Conductance) {
                    if (area != kNoShapeValue)
                        c.Cond = area * record.values.at(0);
                } else
                    c.setValue(valueIndex, record.values.at(valueIndex));
            }
        }
        // Conductance is the one value whose change can make an entry invalid. The sweep covers
        // the whole current layer, so it also drops non-positive entries in cells that the records
        // do not touch.
        if (valueIndex == Conductance)
            m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                         [current](const ZModflowGHBCell& c) { return c.Layer == current && c.Cond <= 0.0; }),
                          m_Cells.end());
    }
    afterShapeApply();
}

// Follows the same two-pass scheme as the polygon version, but scales by the length of the piece
// inside the cell instead of the cell's area. Several pieces in one cell each produce an entry of
// their own.
void ZModflowGHBPackage::ApplyPolylineIntersections(bool, const QList<cell>& records, int valueIndex)
{
    ZModflowDiscretization* grid = model ? model->discretization : nullptr;
    if (!grid)
        return;
    const int ncol = model->GetNumberOfColumns();
    const int current = model->currentLayer;
    auto autoLayer = [this](const cell& record) {
        const ZBaseline2D* polyline = GetPolyline(record.id);
        return polyline && polyline->AutoLayerNumber;
    };
    if (valueIndex < 0) {
        for (const cell& record : records) {
            const int column = record.index % ncol, row = record.index / ncol;
            const int layer = autoLayer(record) && hasGhbValue(record, 1)
                                  ? grid->GetLayerAtElevation(column, row, record.values.at(1))
                                  : current;
            ReplaceCellInstances(layer, row, column, {});
        }
        for (const cell& record : records) {
            // The length follows the six shape values, so a usable record has at least seven; the
            // polygon version needs only six.
            if (record.values.size() <= kShapeValues || !hasGhbValue(record, 0) || !hasGhbValue(record, kLengthIndex))
                continue;
            const int column = record.index % ncol, row = record.index / ncol;
            ZModflowGHBCell created;
            // The length is converted before multiplying, because the shape value is per model
            // length unit: 100 m at 0.5 in a model in feet gives about 164.04.
            created.Cond = polylineLengthInModelUnits(record.values.at(kLengthIndex)) * record.values.at(0);
            created.BHead = record.values.at(1);
            created.ElevationOfGHB = record.values.at(2);
            created.density = record.values.at(3);
            created.parameterNumber = int(record.values.at(4));
            created.m_id = record.id;
            created.conc = record.conc;
            const int layer = autoLayer(record) ? grid->GetLayerAtElevation(column, row, created.BHead) : current;
            if (created.Cond <= 0.0)
                continue;
            place(created, layer, row, column);
            m_Cells.append(created);
        }
    } else if (valueIndex <= kConcentrationIndex) {
        for (const cell& record : records) {
            if (valueIndex < kConcentrationIndex && !hasGhbValue(record, valueIndex))
                continue;
            const int column = record.index % ncol, row = record.index / ncol;
            for (ZModflowGHBCell& c : m_Cells) {
                if (c.Layer != current || c.Row != row || c.Column != column)
                    continue;
                if (valueIndex == kConcentrationIndex)
                    c.conc = record.conc;
                else if (valueIndex == Conductance) {
                    // Without a length the conductance cannot be computed, so the entry keeps its
                    // old one.
                    if (hasGhbValue(record, kLengthIndex))
                        c.Cond = polylineLengthInModelUnits(record.values.at(kLengthIndex)) * record.values.at(0);
                } else
                    c.setValue(valueIndex, record.values.at(valueIndex));
            }
        }
        if (valueIndex == Conductance)
            m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                         [current](const ZModflowGHBCell& c) { return c.Layer == current && c.Cond <= 0.0; }),
                          m_Cells.end());
    }
    afterShapeApply();
}

// Common end of both apply methods, reached even when no record matched. The working list is saved
// under the current period before the display refresh, which is given only the period number.
void ZModflowGHBPackage::afterShapeApply()
{
    setModifiedFlags();
    const int period = model ? model->currentStressPeriod : 0;
    SaveCells(period, m_Cells, true);
    RefreshDisplayCells(period);
    if (item)
        item->updateObject(false);
    if (model && model->modelItem)
        model->modelItem->ShowData(model->GetCellIndex3D(model->currentColumn, model->currentRow, model->currentLayer));
}

// One editor serves all packages of this class. It is returned by reference so that a callable can
// be assigned from outside; until that happens it is empty, and both edit methods return before
// changing anything.
ZModflowGHBPackage::ShapeEditor& ZModflowGHBPackage::shapeEditor()
{
    static ShapeEditor editor;
    return editor;
}

namespace {

// A shape's values padded to the six a GHB shape carries.
void padGhbValues(QList<double>& values)
{
    while (values.size() < kShapeValues)
        values << kNoShapeValue;
}

// An unset value counts as 0 on the old side, so an editor that hands back 0 for it causes no
// modification: unset and 12 against 0 and 12 is no difference. The concentration slot is left out
// because callers compare conc themselves.
bool ghbValuesDiffer(const QList<double>& before, const QList<double>& after)
{
    for (int i = 0; i < kConcentrationIndex; ++i) {
        const double old = before.at(i) == kNoShapeValue ? 0.0 : before.at(i);
        if (old != after.value(i))
            return true;
    }
    return false;
}

}  // namespace

// The editor works on copies in the request, so a cancelled edit leaves the polygon's values as
// they were, apart from the padding. The signal is emitted in either case.
void ZModflowGHBPackage::EditPolygonData()
{
    int local = -1;
    ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex, local, true);
    if (!polygon || local < 0 || local >= polygon->points.size() || !shapeEditor())
        return;
    padGhbValues(polygon->values);
    ShapeEditRequest request;
    request.polygon = polygon;
    request.values = polygon->values;
    request.conc = polygon->conc;
    request.autoLayer = polygon->AutoLayerNumber;
    request.includeConc = includeConcInTransportModel;
    if (shapeEditor()(*this, request)) {
        // The comparison must come before the copy below, which overwrites the old values. The
        // editor has to leave at least five values in the request, since at() does not tolerate a
        // missing index.
        if (ghbValuesDiffer(polygon->values, request.values) || request.autoLayer != polygon->AutoLayerNumber
            || request.conc != polygon->conc)
            setModifiedFlags();
        for (int i = 0; i < kConcentrationIndex; ++i)
            polygon->values[i] = request.values.at(i);
        polygon->conc = request.conc;
        polygon->AutoLayerNumber = request.autoLayer;
        includeConcInTransportModel = request.includeConc;
    }
    emit PolygonChanged();
}

void ZModflowGHBPackage::EditPolylineVertexData()
{
    int local = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(pickedVertex, local, true);
    if (!polyline || local < 0 || local >= polyline->vertices.size() || !shapeEditor())
        return;
    // A reference, so the edits land in the polyline itself; it holds only as long as the vertex
    // list is not resized, including during the editor call.
    ZVertex2D& vertex = polyline->vertices[local];
    padGhbValues(vertex.values);
    ShapeEditRequest request;
    request.polyline = polyline;
    request.vertex = local;
    request.values = vertex.values;
    request.conc = vertex.conc;
    request.autoLayer = polyline->AutoLayerNumber;
    request.includeConc = includeConcInTransportModel;
    if (shapeEditor()(*this, request)) {
        if (ghbValuesDiffer(vertex.values, request.values) || request.autoLayer != polyline->AutoLayerNumber
            || request.conc != vertex.conc)
            setModifiedFlags();
        for (int i = 0; i < kConcentrationIndex; ++i)
            vertex.values[i] = request.values.at(i);
        vertex.conc = request.conc;
        // Values and concentrations belong to the single vertex, but the auto-layer setting
        // belongs to the polyline, so changing it at one vertex changes it for the whole line.
        polyline->AutoLayerNumber = request.autoLayer;
        includeConcInTransportModel = request.includeConc;
    }
    emit PolylineChanged();
}
