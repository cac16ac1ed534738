#pragma once

#include <QColor>
#include <QImage>
#include <QList>


// The fixed colour ramps offered by the classification and symbology dialogs.

// Stops of ramp number `ramp` (0 to 65); any other number gives the white-to-orange ramp 64.
QList<QColor> getColorRamp(int ramp);

// Number of ramps in the table (numbers 0 to colorRampCount() - 1).
int colorRampCount();

// Picture of a ramp: linear runs between the stops, one segment of width / (stops - 1) columns
// each, row 0 and the columns after the last whole segment left white. Fewer than two stops
// give a white picture.
QImage createColorRampImage(int width, int height, QList<QColor> stops);

// Stripes of 20 pixels, one per colour in order, drawn from row 1 down (row 0 white): the swatch
// picture of classified colourings.
QImage createColorStripeImage(const QList<QColor>& colours, int height);
