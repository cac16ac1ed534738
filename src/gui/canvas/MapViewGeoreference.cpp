/*
 * Converts between the render window's pixels and map positions or pictures, keeping no state of
 * its own.
 */
#include "gui/canvas/MapViewGeoreference.h"

#include "core/geometry/PlaneRotation.h"

#include "gui/canvas/VtkFunctions.h"

#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkWindowToImageFilter.h>
#include <vtkRenderer.h>

namespace MapViewGeoreference {

QPointF displayToMap(vtkRenderer* renderer, const PlaneRotation& rotation, double x, double y)
{
    // This overwrites the renderer's stored display and world points. The homogeneous result is
    // divided by its fourth component before the rotation is undone.
    renderer->SetDisplayPoint(x, y, 0);
    renderer->DisplayToWorld();
    double world[4];
    renderer->GetWorldPoint(world);
    if (world[3] != 0.0) {
        world[0] /= world[3];
        world[1] /= world[3];
    }
    rotation.viewToMap(world[0], world[1]);
    return {world[0], world[1]};
}

QImage capture(vtkRenderWindow* window, int magnification)
{
    vtkNew<vtkWindowToImageFilter> filter;
    filter->SetInput(window);
    filter->SetScale(magnification);
    filter->SetInputBufferTypeToRGB();
    // Reading the back buffer keeps windows that overlap this one out of the picture.
    filter->ReadFrontBufferOff();
    filter->Update();
    return vtkImageToImage(filter->GetOutput());
}

QSize viewSize(vtkRenderWindow* window)
{
    const int* size = window->GetSize();
    return {size[0], size[1]};
}

}  // namespace MapViewGeoreference
