/*
 * Draws one row or column of the model grid as a vertical section into the window's renderer.
 * BuildActors drives the work: it clears the previous actors, reads the section's values, scales
 * the elevations, lays the current layer's edit buffers over the stored values, and hands the
 * lists to the grid-line, perimeter and fill methods. These express membership as a test on the
 * cell index layer * positions + position, let SectionGridGeometry turn it into segments or
 * polygons, and collect the resulting actors in m_props1.
 */
#include "gui/view/VModflowSliceGrid.h"

#include "core/app/XEnum.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZFDModel.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowHeadResult.h"
#include "gui/view/XSDialog.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

using G = ZModflowGridData;
namespace SG = SectionGridGeometry;

namespace {

int signOf(double value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Both entries hold the same opaque color, so the constant scalar 0 on the grid lines maps to it;
// opacity is given to the actor separately.
vtkSmartPointer<vtkLookupTable> sliceGridColorTable(const QColor& color)
{
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(2);
    table->SetTableRange(0, 1);
    for (int i = 0; i < 2; ++i)
        table->SetTableValue(i, color.redF(), color.greenF(), color.blueF(), 1.0);
    table->Build();
    return table;
}

}  // namespace

VModflowSliceGrid::VModflowSliceGrid(XSDialog* sectionWindow, ZModflowGridData* settings, const GridDrawingModel& model,
                                     bool columnSection)
    : VModflowGrid(nullptr, settings, model), window(sectionWindow), isColumnSection(columnSection)
{
    // Without a window the grid stays unconnected, and BuildActors returns false.
    if (!window)
        return;
    m_renderer = window->renderer();
    m_renderWindow = window->renderWindow();
    // Index and exaggeration are copied once. A later change in the window shows only after these
    // members are set again and BuildActors has run.
    sectionIndex = columnSection ? window->GetCurrentColumn() : window->GetCurrentRow();
    m_verticalScale = window->GetExaggeration();
}

VModflowSliceGrid::~VModflowSliceGrid()
{
    // The window must still be alive here, because its pick map is needed to take the actors out.
    if (window)
        RemoveActors(window->pickMap(), m_props1, m_renderer, m_renderWindow, false);
}

// Number of cells along the section in one layer. A column section runs across the rows, so it has
// NROW positions; a row section has NCOL. 0 without a discretization.
int VModflowSliceGrid::positions() const
{
    const ZModflowDiscretization* dis = m_model.grid ? m_model.grid->discretization : nullptr;
    return dis ? (isColumnSection ? dis->NROW : dis->NCOL) : 0;
}

// Expects a grid with a discretization and a model object, and a sectionIndex within range;
// BuildActors checks the discretization, object and index before calling.
void VModflowSliceGrid::readSection(const QString& key, QList<double>& out) const
{
    const ZModflowDiscretization* dis = m_model.grid->discretization;
    if (isColumnSection)
        ModelDataStore::readColumnSection(m_model.object->m_id, "ModelData", key, dis->NLAY, dis->NROW, dis->NCOL,
                                           sectionIndex, -1, -1, out, 0.0);
    else
        ModelDataStore::readRowSection(m_model.object->m_id, "ModelData", key, dis->NLAY, dis->NCOL, sectionIndex,
                                        -1, -1, out, 0.0);
}

// False means that settings, model object, renderer or window is missing. A grid without layers or
// a section index outside the grid returns true with nothing drawn.
bool VModflowSliceGrid::BuildActors()
{
    if (!m_settings || !m_model.object || !m_renderer || !window)
        return false;
    // The old actors go before the range checks below, so a section that no longer exists leaves
    // an empty view and not a stale drawing. The class actor map is cleared too, since its entries
    // refer to the actors just removed.
    RemoveActors(window->pickMap(), m_props1, m_renderer, m_renderWindow, false);
    m_props1->RemoveAllItems();
    m_CellClassActors.clear();
    ZModflowDiscretization* dis = m_model.grid->discretization;
    if (!dis || dis->NLAY <= 0)
        return true;
    const int n = positions();
    const int ncol = dis->NCOL;
    if (sectionIndex < 0 || sectionIndex >= (isColumnSection ? dis->NCOL : dis->NROW))
        return true;
    QList<double> icbund, ibound, tops, bottoms;
    readSection(modelDataTypeName(XEnum::MDT_ICBOUND), icbund);
    readSection(modelDataTypeName(XEnum::MDT_IBOUND), ibound);
    readSection(modelDataTypeName(XEnum::MDT_CellTop), tops);
    readSection(modelDataTypeName(XEnum::MDT_CellBottom), bottoms);
    // Only elevations are exaggerated, the horizontal edges keep their scale: a top of 12.5 at
    // exaggeration 10 is drawn at 125.
    for (double& v : tops)
        v *= m_verticalScale;
    for (double& v : bottoms)
        v *= m_verticalScale;

    // Unsaved edits of the current layer show at once.
    const int cl = m_model.grid->currentLayer;
    // Copies the section's cells of the current layer from a whole-layer buffer stored row by row.
    // A current layer out of range, or a section or buffer that is too short, leaves the stored
    // values in place.
    auto overrideLayer = [&](const QList<double>& buffer, QList<double>& section) {
        if (cl < 0 || cl >= dis->NLAY || section.size() < dis->NLAY * n)
            return;
        if (isColumnSection) {
            if (buffer.size() < ncol * dis->NROW)
                return;
            // One cell per row, ncol apart: with 10 columns, section column 2 and row 3 come from
            // buffer[32].
            for (int p = 0; p < n; ++p)
                section[cl * n + p] = buffer[sectionIndex + p * ncol];
        } else {
            // The buffer only has to reach the end of the section's row: for row 4 with 10
            // columns, 50 values.
            if (buffer.size() < ncol * (sectionIndex + 1))
                return;
            for (int p = 0; p < n; ++p)
                section[cl * n + p] = buffer[sectionIndex * ncol + p];
        }
    };
    // Has to come after the reads, which fill the lists, and before the drawing, which tests them.
    // Tops and bottoms have no such overlay and stay as stored.
    overrideLayer(m_model.grid->currentLayerIBOUND, ibound);
    overrideLayer(m_model.grid->currentLayerICBOUND, icbund);

    // An option other than these three draws no grid lines; the cell classes below are still
    // drawn.
    switch (m_settings->GridDrawingOption) {
    case G::AllCells: DrawAllSectionLines(tops, bottoms); break;
    case G::VariableHeadCellsOnly: DrawVariableHeadSectionLines(ibound, tops, bottoms); break;
    case G::NoFlowCellsOnly: DrawNoFlowSectionLines(ibound, tops, bottoms); break;
    default: break;
    }
    const G::GridCellClass order[] = {G::ActiveCell,           G::InactiveCell,
                                      G::DryCell,              G::FixedHeadCell,
                                      G::ActiveConcentrationCell, G::InactiveConcentrationCell,
                                      G::FixedConcentrationCell};
    for (G::GridCellClass cellClass : order) {
        const G::CellClassStyle& style = m_settings->style(cellClass);
        if (!style.visible)
            continue;
        if (style.drawingOption == G::Perimeter) {
            // Dry cells can't be told from IBOUND alone; they also need the computed heads, hence
            // their own method.
            if (cellClass == G::DryCell) {
                DrawDrySectionCellPerimeter(ibound, tops, bottoms);
            } else {
                // The flow classes are tested against IBOUND, the concentration classes against
                // ICBUND.
                const bool flow = cellClass == G::ActiveCell || cellClass == G::InactiveCell
                                  || cellClass == G::FixedHeadCell;
                DrawSectionCellPerimeter(cellClass, flow ? ibound : icbund, tops, bottoms);
            }
        } else if (style.drawingOption == G::ColorFilled) {
            FillSectionCells(cellClass, ibound, icbund, tops, bottoms);
        }
    }
    return true;
}

SG::Section VModflowSliceGrid::geometry(const QList<double>& tops, const QList<double>& bottoms) const
{
    SG::Section s;
    ZModflowDiscretization* dis = m_model.grid->discretization;
    // The edges run along the section: a column section crosses the rows and so takes the row
    // edges. Tops and bottoms are expected already exaggerated.
    s.edges = isColumnSection ? dis->rowEdges : dis->columnEdges;
    s.layers = dis->NLAY;
    s.positions = positions();
    s.tops = tops;
    s.bottoms = bottoms;
    return s;
}

void VModflowSliceGrid::addSegmentActor(const QList<SG::Segment>& segments, const QColor& color, double opacity,
                                        int lineWidth, bool gridLines)
{
    // No segments means no actor; the perimeter methods rely on this when they compare the prop
    // count before and after.
    if (segments.isEmpty())
        return;
    // Display order sets the depth: order 3 gives z = -60, so a higher order lies further down.
    const double z = -20.0 * m_settings->getDisplayOrder();
    auto points = vtkSmartPointer<vtkPoints>::New();
    // VTK points default to single precision, about seven significant digits, which would round
    // large coordinates.
    points->SetDataTypeToDouble();
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(vtkSmartPointer<vtkCellArray>::New());
    // Segments don't share points, so 3 segments give 6 points even where they touch.
    for (const SG::Segment& s : segments) {
        const vtkIdType a = points->InsertNextPoint(s.x0, s.y0, z);
        const vtkIdType b = points->InsertNextPoint(s.x1, s.y1, z);
        InsertLineCell(data, static_cast<int>(a), static_cast<int>(b));
    }
    if (gridLines) {
        auto scalars = vtkSmartPointer<vtkFloatArray>::New();
        // Sized after the loop, because point data needs exactly one value per point.
        scalars->SetNumberOfValues(points->GetNumberOfPoints());
        scalars->Fill(0.0);
        data->GetPointData()->SetScalars(scalars);
        CreateScalarActor(data, window->pickMap(), m_props1, sliceGridColorTable(color), opacity, lineWidth, 0xFFFF,
                          0, 2, 1, 1, 1, nullptr, false, false);
    } else {
        CreateColoredActor(data, window->pickMap(), m_props1, color, opacity, lineWidth, 0xFFFF, nullptr, false, false);
    }
}

void VModflowSliceGrid::DrawAllSectionLines(const QList<double>& tops, const QList<double>& bottoms)
{
    addSegmentActor(SG::allCellLines(geometry(tops, bottoms)), m_settings->GridColor, m_settings->GridOpacity,
                    m_settings->GridLineWidth, true);
}

void VModflowSliceGrid::DrawVariableHeadSectionLines(const QList<double>& ibound, const QList<double>& tops,
                                                     const QList<double>& bottoms)
{
    // Passes positive and negative IBOUND alike, so a cell of -1 is included. An index past the
    // end of the list reads as 0 and fails.
    auto passes = [&ibound](int i) { return static_cast<int>(ibound.value(i)) != 0; };
    addSegmentActor(SG::testedCellLines(geometry(tops, bottoms), passes), m_settings->GridColor,
                    m_settings->GridOpacity, m_settings->GridLineWidth, true);
}

void VModflowSliceGrid::DrawNoFlowSectionLines(const QList<double>& ibound, const QList<double>& tops,
                                               const QList<double>& bottoms)
{
    // The exact complement of the variable-head test: a cell passes one or the other, and an index
    // past the end passes here.
    auto passes = [&ibound](int i) { return static_cast<int>(ibound.value(i)) == 0; };
    addSegmentActor(SG::testedCellLines(geometry(tops, bottoms), passes), m_settings->GridColor,
                    m_settings->GridOpacity, m_settings->GridLineWidth, true);
}

void VModflowSliceGrid::DrawSectionCellPerimeter(int cellClass, const QList<double>& values,
                                                 const QList<double>& tops, const QList<double>& bottoms)
{
    // The class is reduced to the sign its cells must have: an IBOUND of -1 matches the fixed-head
    // class, 1 the active one. Dry cells have no sign and return at default.
    int sign = 0;
    switch (cellClass) {
    case G::ActiveCell:
    case G::ActiveConcentrationCell: sign = 1; break;
    case G::InactiveCell:
    case G::InactiveConcentrationCell: sign = 0; break;
    case G::FixedHeadCell:
    case G::FixedConcentrationCell: sign = -1; break;
    default: return;
    }
    // The size check keeps missing entries out of every class; read as 0 they would count as
    // inactive.
    auto member = [&values, sign](int i) { return i < values.size() && signOf(values[i]) == sign; };
    const G::CellClassStyle& style = m_settings->style(static_cast<G::GridCellClass>(cellClass));
    // The count before adding is also the zero-based index of the next prop: with 4 props present,
    // the new actor is item 4. If nothing was added the count stays the same and the class gets no
    // entry.
    const int before = m_props1->GetNumberOfItems();
    addSegmentActor(SG::perimeter(geometry(tops, bottoms), member), style.color, style.opacity, style.lineWidth,
                    false);
    if (m_props1->GetNumberOfItems() > before)
        m_CellClassActors[cellClass] = vtkProp::SafeDownCast(m_props1->GetItemAsObject(before));
}

// The caller owns the returned array. It carries no length, so callers must bound their index by
// layers times positions.
std::unique_ptr<float[]> VModflowSliceGrid::sectionHeads() const
{
    ZModflowHeadResult* heads = m_model.results->GetHeadResult();
    ZModflowDiscretization* dis = m_model.grid->discretization;
    if (!heads || !heads->ScanFile() || !dis)
        return nullptr;
    const QDateTime end = dis->GetTimeStepEndDateTime(window->GetCurrentStressPeriod(), window->GetCurrentTimeStep());
    return isColumnSection ? heads->GetColumnSection(end, sectionIndex) : heads->GetRowSection(end, sectionIndex);
}

void VModflowSliceGrid::DrawDrySectionCellPerimeter(const QList<double>& ibound, const QList<double>& tops,
                                                    const QList<double>& bottoms)
{
    // Without heads no cell can be judged dry, so nothing is drawn.
    const std::unique_ptr<float[]> heads = sectionHeads();
    if (!heads)
        return;
    // 3 layers of 40 positions give 120, so indices 0 to 119 may be read from the heads.
    const int count = m_model.grid->discretization->NLAY * positions();
    const float* h = heads.get();
    auto dry = [&](int i) { return i < count && IsDryCell(h[i], static_cast<int>(ibound.value(i))); };
    const G::CellClassStyle& style = m_settings->style(G::DryCell);
    const int before = m_props1->GetNumberOfItems();
    addSegmentActor(SG::perimeter(geometry(tops, bottoms), dry), style.color, style.opacity, style.lineWidth, false);
    if (m_props1->GetNumberOfItems() > before)
        m_CellClassActors[G::DryCell] = vtkProp::SafeDownCast(m_props1->GetItemAsObject(before));
}

void VModflowSliceGrid::FillSectionCells(int cellClass, const QList<double>& ibound, const QList<double>& icbund,
                                         const QList<double>& tops, const QList<double>& bottoms)
{
    std::unique_ptr<float[]> heads;
    // Heads are fetched only for the dry class; the other classes need just the two arrays.
    if (cellClass == G::DryCell) {
        heads = sectionHeads();
        if (!heads)
            return;
    }
    const int count = m_model.grid->discretization->NLAY * positions();
    auto ib = [&ibound](int i) { return ibound.value(i); };
    auto ic = [&icbund](int i) { return icbund.value(i); };
    // The tests capture the local lists, helpers and heads by reference, so they are valid only
    // within this call.
    SG::CellTest member;
    switch (cellClass) {
    case G::ActiveCell: member = [&](int i) { return ib(i) > 0; }; break;
    case G::InactiveCell: member = [&](int i) { return ib(i) == 0; }; break;
    case G::FixedHeadCell: member = [&](int i) { return ib(i) < 0; }; break;
    case G::DryCell:
        member = [&](int i) { return i < count && IsDryCell(heads[i], static_cast<int>(ib(i))); };
        break;
    // Concentration classes depend on flow as well: ICBUND 1 in a cell with IBOUND 0 is filled as
    // inactive concentration, not as active.
    case G::ActiveConcentrationCell: member = [&](int i) { return ic(i) > 0 && ib(i) != 0; }; break;
    case G::InactiveConcentrationCell: member = [&](int i) { return ic(i) == 0 || ib(i) == 0; }; break;
    case G::FixedConcentrationCell: member = [&](int i) { return ic(i) < 0 && ib(i) != 0; }; break;
    default: return;
    }
    const QList<QList<QPointF>> polygons = SG::filledRuns(geometry(tops, bottoms), member);
    if (polygons.isEmpty())
        return;
    const double z = -20.0 * m_settings->getDisplayOrder();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(vtkSmartPointer<vtkCellArray>::New());
    for (const QList<QPointF>& polygon : polygons) {
        // Must be read before the polygon's points go in, as it is the index of its first point:
        // after one polygon of 4 points the next starts at 4.
        const int first = static_cast<int>(points->GetNumberOfPoints());
        for (const QPointF& p : polygon)
            points->InsertNextPoint(p.x(), p.y(), z);
        InsertPolygonCell(data, polygon.size(), first);
    }
    const G::CellClassStyle& style = m_settings->style(static_cast<G::GridCellClass>(cellClass));
    const int before = m_props1->GetNumberOfItems();
    // Splitting into triangles lets a concave outline fill correctly, since VTK draws polygon
    // cells as if they were convex.
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputData(data);
    triangles->Update();
    auto filled = vtkSmartPointer<vtkPolyData>::New();
    // The copy makes the actor's data independent of the filter, which ends with this call.
    filled->DeepCopy(triangles->GetOutput());
    // Filled cells have no outline of their own, so the style's line width is not used and 1 is
    // passed.
    CreateColoredActor(filled, window->pickMap(), m_props1, style.color, style.opacity, 1, 0xFFFF, nullptr, false,
                       false);
    if (m_props1->GetNumberOfItems() > before)
        m_CellClassActors[cellClass] = vtkProp::SafeDownCast(m_props1->GetItemAsObject(before));
}
