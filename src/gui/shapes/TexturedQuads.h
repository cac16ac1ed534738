#pragma once

#include "core/geometry/ZPoint3D.h"
#include "core/shapes/ZPoint4D.h"

#include <QList>
#include <QString>
#include <QStringList>

class ZBitmapFont;
class vtkPropCollection;
class vtkTexture;

// Small actors of textured squares (markers) and bitmap-font glyph quads. Each call adds at most
// one non-pickable actor (per text line for addBitmapText) to the collection and never renders.
// Colours are RGB fractions that tint the texture; opacity is a fraction 0..1.

void addTexturedSquare(vtkPropCollection* collection, const ZPoint3D& centre, double halfSize, vtkTexture* texture,
                       const double colour[3], double opacity);

void addTexturedSquares(vtkPropCollection* collection, QList<ZPoint3D> centres, double halfSize,
                        vtkTexture* texture, const double colour[3], double opacity);

// Label i is texts[i] at points[i] (x, y, z, angle in degrees counter-clockwise); glyph pixels
// become world units through `scale`. Nothing unless both lists hold the same non-zero count.
void addRotatedBitmapTextLabels(vtkPropCollection* collection, const QStringList& texts,
                                const QList<ZPoint4D>& points, double scale, const ZBitmapFont& font,
                                vtkTexture* fontTexture, const double colour[3], double opacity);

// One text at a position; each line of a multi-line text sits one font line below the previous.
void addBitmapText(vtkPropCollection* collection, const QString& text, const ZPoint3D& position, double scale,
                   const ZBitmapFont& font, vtkTexture* fontTexture, const double colour[3], double opacity);
