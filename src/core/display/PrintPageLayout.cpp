/*
 * Computes page geometry only and draws nothing: compute places the parts on the sheet, while the
 * other two functions choose which rectangle of the picture maps onto the frame.
 */
#include "core/display/PrintPageLayout.h"

#include <cmath>

PrintPageLayout PrintPageLayout::compute(const Input& input)
{
    PrintPageLayout layout;
    layout.stripHeight = input.hasStrip ? input.dpiY * input.captionInches : 0.0;
    const bool drawsLogo = input.hasStrip && !input.logo.isEmpty();
    const double logoWidth = drawsLogo ? input.logo.width() * layout.stripHeight / input.logo.height() : 0.0;
    const double margin = input.dpiX * input.marginInches;
    // Margins count from the sheet's edge but the results from the printable area's corner, so the
    // unprintable border is taken off.
    const double offX = std::abs(input.paper.left() - input.page.left());
    const double offY = std::abs(input.paper.top() - input.page.top());
    layout.gap = input.dpiY * 0.1;
    layout.frame = QRect(int(margin - offX), int(margin - offY), int(input.paper.width() - 2 * margin),
                         int(input.paper.height() - 2 * margin - layout.stripHeight - layout.gap));
    const double stripTop = layout.frame.bottom() + layout.gap;
    const double textWidth = drawsLogo ? layout.frame.width() - logoWidth - input.dpiX * 0.1 : layout.frame.width();
    layout.caption = QRectF(layout.frame.left(), stripTop, textWidth, layout.stripHeight);
    if (drawsLogo)
        layout.logo = QRect(int(layout.frame.left() + layout.frame.width() - logoWidth), int(stripTop),
                            int(logoWidth), int(layout.stripHeight));
    return layout;
}

QRect PrintPageLayout::resizeWindow(const QSize& picture, const QSize& frame)
{
    const double iw = picture.width(), ih = picture.height();
    const double fw = frame.width(), fh = frame.height();
    if (iw <= 0 || ih <= 0 || fw <= 0 || fh <= 0)
        return QRect();
    // A picture of 400 x 300 in a frame of 200 x 100 is relatively taller, so the window becomes
    // 600 x 300: the frame's shape, with empty space on the right.
    if (ih / iw > fh / fw)
        return QRect(0, 0, int(fw * ih / fh), int(ih));
    return QRect(0, 0, int(iw), int(fh * iw / fw));
}

QRect PrintPageLayout::cropSource(const QSize& picture, const QSize& frame)
{
    const double iw = picture.width(), ih = picture.height();
    const double fw = frame.width(), fh = frame.height();
    if (iw <= 0 || ih <= 0 || fw <= 0 || fh <= 0)
        return QRect();
    // The same sizes keep 200 rows starting at row 100, the full width of the picture's bottom
    // part.
    if (ih / iw > fh / fw) {
        const int rows = int(fh * iw / fw);
        return QRect(0, int(ih) - rows, int(iw), rows);
    }
    return QRect(0, 0, int(fw * ih / fh), int(ih));
}
