/*
 * Draws flow vectors as arrows made of line segments, on the map and in row or column sections,
 * and writes the popup text for a picked map arrow. BuildActors filters and projects the vectors,
 * adds each glyph with appendGlyph and notes its cell in m_drawn. popupText goes the other way,
 * from a picked line back to that cell, so the order of m_drawn and the three lines per glyph must
 * stay in step. Sections go through buildSection, which has its own collections and leaves m_drawn
 * alone.
 */
#include "gui/contours/VModflowFlowVector.h"


#include "core/model/ZFDModel.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/TextLabels.h"
#include "core/interaction/UserInteraction.h"
#include "gui/tree/XItem.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/model/ModelGrid.h"
#include "gui/canvas/SectionView.h"
#include "core/results/FlowVectorGlyphs.h"
#include "core/results/ZModflowFlowVector.h"
#include "core/app/Preferences.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>

// With an item the view comes from the item; the view argument counts only without one. The
// destructor releases the two section collections created here.
VModflowFlowVector::VModflowFlowVector(XItem* item, ZModflowFlowVector* vectors, const ModelGrid* grid,
                                       const ZFDModel* modelObject, MapView* view)
    : VObject(item, vectors, item ? XItem::viewOf(item) : view), m_vectors(vectors), m_grid(grid),
      m_modelObject(modelObject), m_rowSection(vtkPropCollection::New()), m_columnSection(vtkPropCollection::New())
{
}

VModflowFlowVector::~VModflowFlowVector()
{
    m_rowSection->Delete();
    m_columnSection->Delete();
}

bool VModflowFlowVector::Create()
{
    Update(true);
    return m_vectors != nullptr;
}

bool VModflowFlowVector::Update(bool reload)
{
    if (reload && m_vectors)
        m_vectors->loadData();
    return BuildActors();
}

// Arrows lie far below z = 0, each layer 20 units under the one before: layer 1 is at -20020,
// layer 3 at -20060.
double VModflowFlowVector::planHeight()
{
    return -20.0 * ((m_vectors ? m_vectors->m_Layer : 1) + 1000);
}

void VModflowFlowVector::appendGlyph(vtkPolyData* data, const FlowGlyph& g, double z)
{
    vtkPoints* points = data->GetPoints();
    // Three segments run to the head, from the tail and from each barb. Their number is fixed
    // because popupText divides by it.
    for (const double* from : {g.tail, g.barb1, g.barb2}) {
        const vtkIdType a = points->InsertNextPoint(from[0], from[1], z);
        const vtkIdType b = points->InsertNextPoint(g.head[0], g.head[1], z);
        const vtkIdType ids[2] = {a, b};
        data->GetLines()->InsertNextCell(2, ids);
    }
}

bool VModflowFlowVector::BuildActors()
{
    // Cleared together with the actors, so a later pick cannot be matched to cells of an earlier
    // drawing.
    m_drawn.clear();
    RemoveFromRenderer(canvasPickMap(), m_mapView ? m_mapView->mainRenderer() : nullptr, nullptr, false);
    m_props1->RemoveAllItems();
    ZModflowFlowVector* v = m_vectors;
    if (!v || !v->model() || !m_grid || !m_modelObject || v->FlowVectors.isEmpty())
        return false;
    WaitScope wait;
    const double z = planHeight();
    const bool scan = v->vLowerThreshold <= 0.0 || v->vUpperThreshold <= 0.0;
    // Arrow scaling uses the horizontal part of the flow, while the threshold filter below tests
    // vm.
    const FlowGlyphScale scale = flowGlyphScale(
        v->FlowVectors, [](const FlowVector& f) { return std::hypot(f.vx, f.vy); }, scan, v->vLowerThreshold,
        v->vUpperThreshold);
    const double mapRotation = mapView() ? mapView()->rotation().radians() : 0.0;
    // Turns model axes into map axes: azimuth 120 with the map rotated by 10 gives theta 20
    // degrees. At theta 0 a vector (vx, vy) is drawn as (vx, -vy), so positive vy points down the
    // map.
    const double theta = m_modelObject->ActualGridAzimuth * M_PI / 180.0 - M_PI / 2.0 - mapRotation;
    const double c = std::cos(theta), s = std::sin(theta);

    vtkNew<vtkPolyData> data;
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkCellArray> lines;
    data->SetPoints(points);
    data->SetLines(lines);
    for (const FlowVector& f : v->FlowVectors) {
        int column = 0, row = 0, layer = 0;
        m_grid->GetColumnRowLayer(column, row, layer, f.cellIndex3D);
        if (!isWithinFlowThresholds(f.vm, v->vLowerThreshold, v->vUpperThreshold)
            || !isOnFlowStride(column, v->ColumnStart, v->ColumnEnd, v->ColumnInterval)
            || !isOnFlowStride(row, v->RowStart, v->RowEnd, v->RowInterval))
            continue;
        FlowGlyph glyph;
        // A vector without a glyph is skipped before either list grows, so line cells and m_drawn
        // still match.
        if (!flowGlyph(f.vx * c - f.vy * s, -f.vx * s - f.vy * c, f.x, f.y, v->VectorType, v->VectorSize, scale, glyph))
            continue;
        appendGlyph(data, glyph, z);
        m_drawn << f.cellIndex3D;
    }
    if (m_drawn.isEmpty())
        return true;
    const QColor& colour = v->color;
    CreateActor(data, canvasPickMap(), m_props1, v->m_fOpacity, v->LineWidth, 0xFFFF, colour.redF(), colour.greenF(),
                colour.blueF(), 1, 1, 1, nullptr, v->ShowPopupText, false);
    return true;
}

bool VModflowFlowVector::UpdateSectionView(int row, SectionView& view)
{
    return buildSection(false, row, view);
}

bool VModflowFlowVector::UpdateSectionView2(int column, SectionView& view)
{
    return buildSection(true, column, view);
}

// False means there was no data to draw; true may still mean that no vector passed the filters.
bool VModflowFlowVector::buildSection(bool columnSection, int index, SectionView& view)
{
    vtkPropCollection* collection = columnSection ? m_columnSection : m_rowSection;
    RemoveActors(view.sectionPickMap(), collection, view.sectionRenderer(), nullptr, false);
    collection->RemoveAllItems();
    ZModflowFlowVector* v = m_vectors;
    if (!v || !v->model() || !m_grid)
        return false;
    const double exaggeration = view.verticalExaggeration();
    const bool loaded = columnSection ? v->LoadColumnSectionVectors(index, exaggeration)
                                      : v->LoadRowSectionVectors(index, exaggeration);
    const FlowVectorList& vectors = columnSection ? v->ColumnSectionVectors : v->RowSectionVectors;
    if (!loaded || vectors.isEmpty())
        return false;
    WaitScope wait;
    const double z = planHeight();
    // A section shows the horizontal component that lies in its plane: vy in a column section, vx
    // in a row section.
    auto along = [columnSection](const FlowVector& f) { return columnSection ? f.vy : f.vx; };
    const FlowGlyphScale scale = flowGlyphScale(
        vectors, [&](const FlowVector& f) { return std::hypot(along(f), f.vz); }, true, 0.0, 0.0);

    vtkNew<vtkPolyData> data;
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkCellArray> lines;
    data->SetPoints(points);
    data->SetLines(lines);
    bool drawn = false;
    for (const FlowVector& f : vectors) {
        int column = 0, row = 0, layer = 0;
        m_grid->GetColumnRowLayer(column, row, layer, f.cellIndex3D);
        // The stride is tested along the section and by layer; the section's own row or column is
        // not tested.
        const bool inPlane = columnSection ? isOnFlowStride(row, v->RowStart, v->RowEnd, v->RowInterval)
                                           : isOnFlowStride(column, v->ColumnStart, v->ColumnEnd, v->ColumnInterval);
        if (!inPlane || !isOnFlowStride(layer, v->LayerStart, v->LayerEnd, v->LayerInterval)
            || !isWithinFlowThresholds(f.vm, v->vLowerThreshold, v->vUpperThreshold))
            continue;
        FlowGlyph glyph;
        // Positive vz points down in the drawing, hence the sign change.
        if (!flowGlyph(along(f), -f.vz, f.x, f.y, v->VectorType, v->VectorSize, scale, glyph))
            continue;
        appendGlyph(data, glyph, z);
        drawn = true;
    }
    if (drawn) {
        CreateColoredActor(data, view.sectionPickMap(), collection, v->color, v->m_fOpacity, v->LineWidth, 0xFFFF,
                           nullptr, false, false);
        AddActors(collection, view.sectionRenderer(), nullptr, false);
    }
    return true;
}

QString VModflowFlowVector::popupText(int cellId) const
{
    ZModflowFlowVector* v = m_vectors;
    if (!v || !v->model() || !m_grid || cellId < 0)
        return QString();
    // Each arrow is three line cells, so picked cell 7 belongs to arrow 2, the third one drawn.
    const int k = cellId / 3;
    if (k >= m_drawn.size())
        return QString();
    int column = 0, row = 0, layer = 0;
    m_grid->GetColumnRowLayer(column, row, layer, m_drawn[k]);
    // The key leaves out the layer: column 4 of row 2 in a grid with 50 columns gives 104.
    const FlowVector* found = v->FlowVectors.find(column + row * m_grid->GetNumberOfColumns());
    if (!found)
        return QString();
    const FlowVector& f = *found;
    const int precision = preferences().displayPrecision;
    auto number = [precision](double value) { return QString::number(value, 'G', precision); };
    // The magnitude includes vz, unlike the measure that scales the map arrows. Indices count from
    // 0 inside and are shown from 1, so layer 0 reads 1.
    return QStringLiteral("%1 = %2\n   RightFace = %3\n   FrontFace = %4\n   LowerFace = %5\nCell [Layer, Row, Col]: %6")
        .arg(flowVectorTypeLabel(v->VectorType), number(std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz)),
             number(f.vx), number(f.vy), number(f.vz),
             QStringLiteral("[%1, %2, %3]").arg(layer + 1).arg(row + 1).arg(column + 1));
}

bool VModflowFlowVector::GetPopupText(int cellId, const QString&)
{
    XCanvas3D* canvas = m_mapView ? m_mapView->canvas() : nullptr;
    if (!canvas)
        return false;
    // The old label goes first, so it is taken out even when there is no new text to show.
    removePropsFromRenderer(canvas->mapView(), canvas->m_overlayAuxProps, canvas->m_overlayRenderer, false);
    if (!m_mapView->probing || !m_vectors || !m_vectors->ShowPopupText)
        return false;
    const QString text = popupText(cellId);
    if (text.isEmpty())
        return false;
    int x = 0, y = 0;
    if (canvas->m_interactor)
        canvas->m_interactor->GetLastEventPosition(x, y);
    const Preferences& context = preferences();
    auto label = vtkSmartPointer<vtkActor2D>::New();
    // The label is placed 8 pixels right of and above the last event position; without an
    // interactor that is the point (8, 8).
    setupTextActor(label, text, context.popupTextFontSize, ZPoint2D(x + 8, y + 8),
                   context.popupTextColor);
    // The next call finds the label to remove through m_overlayAuxProps, so it must be listed
    // there as well as in the renderer.
    canvas->m_overlayAuxProps->AddItem(label);
    canvas->m_overlayRenderer->AddViewProp(label);
    canvas->m_renderWindow->Render();
    return true;
}
