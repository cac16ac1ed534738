#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vtkSmartPointer.h>

class MapView;
class QObject;
class vtkImageData;
class vtkPropCollection;
class vtkRenderer;
class vtkTexture;

// VTK helpers shared by the visual objects: prop collections, the map highlight, images and
// textures. The map view given is the one drawn on; its canvas published the renderers.

void addPropsToRenderer(MapView& view, vtkPropCollection* props, vtkRenderer* renderer, bool render);
void removePropsFromRenderer(MapView& view, vtkPropCollection* props, vtkRenderer* renderer, bool render);
void setCollectionOpacity(vtkPropCollection* props, float opacity);
void renderView(MapView& view);

void removeHighlight(MapView& view, bool render);
// The highlight owner is the tree item whose visual object draws the highlighted feature.
void clearHighlightOf(MapView& view, QObject* owner, bool render);
void clearHighlight(MapView& view);

// Image rows run from the top, VTK image rows from the bottom. With colourKey, pixels within
// tolerance of keyColour in each of red, green and blue become fully transparent.
void imageToVtkImage(const QImage& image, vtkImageData* data, bool colourKey, const QColor& keyColour, int tolerance);
void tileImageToVtkImage(const QImage& image, vtkImageData* data);
QImage vtkImageToImage(vtkImageData* data);
vtkTexture* createTexture(const QImage& image);
vtkTexture* createTextureFromFile(const QString& fileName);
vtkSmartPointer<vtkTexture> createTexturePointer(const QImage& image);
