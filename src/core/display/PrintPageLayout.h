#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

// Where a printed picture page puts its parts, in device pixels of the printable area: the
// framed picture inside the margins, and under it, after a 0.1-inch gap, a caption strip with
// the caption text on its left and the logo at its right end.
class PrintPageLayout
{
public:
    struct Input
    {
        double dpiX = 0;
        double dpiY = 0;
        QRectF paper;  // the whole sheet
        QRectF page;   // the printable area
        double marginInches = 0.5;
        double captionInches = 0;  // height of the caption strip
        bool hasStrip = false;     // caption text or logo asked for
        QSize logo;                // the logo picture drawn at the strip's end; empty: none
    };

    static PrintPageLayout compute(const Input& input);

    // Resize mode: the part of picture space shown in the frame, so that the whole picture keeps
    // its proportions and fills the frame in one direction from the top-left corner.
    static QRect resizeWindow(const QSize& picture, const QSize& frame);
    // Crop mode: the part of the picture that fills the frame exactly: its bottom part for a
    // picture taller than the frame, else its left part.
    static QRect cropSource(const QSize& picture, const QSize& frame);

    QRect frame;
    QRectF caption;  // empty height without a strip
    QRect logo;      // empty without a logo
    double stripHeight = 0;
    double gap = 0;
};
