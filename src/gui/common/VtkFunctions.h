#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vtkSmartPointer.h>

class QObject;
class vtkImageData;
class vtkPropCollection;
class vtkRenderer;
class vtkTexture;

// VTK helpers shared by the visual objects: prop collections, the map highlight, images and
// textures. They work on the renderers and render window that the canvas published.

void addPropsToRenderer(vtkPropCollection* props, vtkRenderer* renderer, bool render);
void removePropsFromRenderer(vtkPropCollection* props, vtkRenderer* renderer, bool render);
void setCollectionOpacity(vtkPropCollection* props, float opacity);
void renderView();

void removeHighlight(bool render);
// The highlight owner is the tree item whose visual object draws the highlighted feature.
void clearHighlightOf(QObject* owner, bool render);
void clearHighlight();

// Image rows run from the top, VTK image rows from the bottom. With colourKey, pixels within
// tolerance of keyColour in each of red, green and blue become fully transparent.
void imageToVtkImage(const QImage& image, vtkImageData* data, bool colourKey, const QColor& keyColour, int tolerance);
void tileImageToVtkImage(const QImage& image, vtkImageData* data);
QImage vtkImageToImage(vtkImageData* data);
vtkTexture* createTexture(const QImage& image);
vtkTexture* createTextureFromFile(const QString& fileName);
vtkSmartPointer<vtkTexture> createTexturePointer(const QImage& image);
