#include "gui/maps/VOSMTile.h"

#include "gui/canvas/MapView.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/maps/OSMTile.h"
#include "core/maps/ZOSM.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkGeometryFilter.h>
#include <vtkImageData.h>
#include <vtkOpenGLPolyDataMapper.h>
#include <vtkOpenGLTexture.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkSmartPointer.h>

#include <cmath>

VOSMTile::VOSMTile(OSMTile* record) : tile(record) {}

VOSMTile::~VOSMTile()
{
    if (actor)
        actor->Delete();
}

void VOSMTile::BuildActor(const MapView* view)
{
    const double m = std::abs(tile->xmin - tile->xmax) / 500.0;
    ZPoint2D corners[4] = {{tile->xmin - m, tile->ymin - m}, {tile->xmax + m, tile->ymin - m},
                           {tile->xmax + m, tile->ymax + m}, {tile->xmin - m, tile->ymax + m}};
    if (view)
        for (ZPoint2D& c : corners)
            c = view->mapToView(c);
    const double z = -20.0 * tile->layer->getDisplayOrder();

    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto quad = vtkSmartPointer<vtkCellArray>::New();
    quad->InsertNextCell(4);
    for (const ZPoint2D& c : corners)
        quad->InsertCellPoint(points->InsertNextPoint(c.x, c.y, z));
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(quad);
    auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
    coordinates->SetNumberOfComponents(2);
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& t : uv)
        coordinates->InsertNextTuple2(t[0], t[1]);
    data->GetPointData()->SetTCoords(coordinates);
    auto filter = vtkSmartPointer<vtkGeometryFilter>::New();
    filter->SetInputData(data);
    filter->Update();

    auto texture = vtkSmartPointer<vtkOpenGLTexture>::New();
    texture->SetInputData(tile->image);
    texture->InterpolateOn();
    auto mapper = vtkSmartPointer<vtkOpenGLPolyDataMapper>::New();
    mapper->SetInputConnection(filter->GetOutputPort());
    mapper->ScalarVisibilityOff();
    if (actor)
        actor->Delete();
    actor = vtkActor::New();
    actor->SetMapper(mapper);
    actor->SetTexture(texture);
    actor->SetVisibility(true);
    actor->PickableOff();
    vtkProperty* property = actor->GetProperty();
    property->SetOpacity(tile->layer->m_fOpacity / 100.0);
    property->SetColor(1, 1, 1);
    property->SetRepresentationToSurface();
    const double sx = view ? view->xScale : 1.0;
    const double sy = view ? view->yScale : 1.0;
    // The vertical scale is left out: it would move the tile's plane away from the display order
    // that places it among the other map layers, which lie at their order's plane unscaled.
    actor->SetScale(sx, sy, 1.0);
}
