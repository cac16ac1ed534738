#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

class PlaneRotation;
class vtkRenderer;
class vtkRenderWindow;

// Where the map view's pixels lie on the map, for the world file of an exported picture.
namespace MapViewGeoreference {

// Map position of a point of the view in display coordinates (origin at the bottom-left corner
// of the render window, one unit per pixel): the renderer's world point with the map's
// rotation undone.
QPointF displayToMap(vtkRenderer* renderer, const PlaneRotation& rotation, double x, double y);

// The picture of the render window, rendered anew at magnification times its size.
QImage capture(vtkRenderWindow* window, int magnification);

// Size of the render window in pixels.
QSize viewSize(vtkRenderWindow* window);

}  // namespace MapViewGeoreference
