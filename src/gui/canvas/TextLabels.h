#pragma once

#include "core/geometry/ZPoint2D.h"
#include "core/geometry/ZPoint3D.h"

#include <QColor>
#include <QList>
#include <QString>

class ZBitmapFont;
class vtkActor2D;
class vtkPropCollection;
class vtkTexture;

// Adds one actor that draws every text at its position as textured glyph quads of the bitmap
// font, scaled from font pixels to map units. Texts that are blank are left out; nothing is added
// when the lists are empty or differ in length.
void addBitmapTextLabels(vtkPropCollection* collection, const QStringList& texts,
                         const QList<ZPoint3D>& positions, double scale, const ZBitmapFont& font,
                         vtkTexture* texture, const double colour[3], double opacity);

// Gives a 2-D actor a new bold text mapper showing the text at the position.
void setupTextActor(vtkActor2D* actor, const QString& text, int fontSize, const ZPoint2D& position,
                    const QColor& colour);
