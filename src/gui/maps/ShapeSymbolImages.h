#pragma once

#include <QImage>
#include <QStringList>

// The point symbols of shapefile layers, numbered 0 to 10: the image of a symbol carries its
// shape in its transparency and is white elsewhere, so that the class colour tints it.

// Names in symbol order, as the setting table lists them.
QStringList shapeSymbolNames();
int shapeSymbolCount();
// The application's image of the symbol when it has one, else the shape drawn in white on a
// transparent 32 x 32 square; "none" (10) and numbers outside the table are fully transparent.
QImage shapeSymbolImage(int number);
