#include "core/display/PrintPageLayout.h"

#include <gtest/gtest.h>

namespace {

// A Letter sheet at 600 dots per inch with a printable area 0.25 inch inside each edge.
PrintPageLayout::Input letterAt600()
{
    PrintPageLayout::Input input;
    input.dpiX = input.dpiY = 600;
    input.paper = QRectF(-150, -150, 5100, 6600);
    input.page = QRectF(0, 0, 4800, 6300);
    input.marginInches = 1.0;
    return input;
}

}  // namespace

TEST(PrintPageLayout, StripHeightAndFrameFollowTheCaptionHeight)
{
    const struct
    {
        const char* name;
        bool strip;
        double inches;
        double stripHeight;
    } cases[] = {
        {"no caption, no logo", false, 0.5, 0},
        {"12 mm", true, 12 / 25.4, 600 * 12 / 25.4},
        {"half an inch", true, 0.5, 300},
    };
    for (const auto& c : cases) {
        auto input = letterAt600();
        input.hasStrip = c.strip;
        input.captionInches = c.inches;
        const auto layout = PrintPageLayout::compute(input);
        EXPECT_DOUBLE_EQ(layout.stripHeight, c.stripHeight) << c.name;
        EXPECT_DOUBLE_EQ(layout.caption.height(), c.stripHeight) << c.name;
        // The margin is measured on the sheet, drawing starts at the printable area.
        EXPECT_EQ(layout.frame.topLeft(), QPoint(450, 450)) << c.name;
        EXPECT_EQ(layout.frame.width(), 5100 - 1200) << c.name;
        EXPECT_EQ(layout.frame.height(), int(6600 - 1200 - c.stripHeight - 60)) << c.name;
        EXPECT_DOUBLE_EQ(layout.caption.top(), layout.frame.bottom() + 60.0) << c.name;
        EXPECT_TRUE(layout.logo.isNull()) << c.name;
    }
}

TEST(PrintPageLayout, LogoTakesTheStripsRightEndAtItsProportions)
{
    auto input = letterAt600();
    input.hasStrip = true;
    input.captionInches = 0.5;
    input.logo = QSize(200, 100);
    const auto layout = PrintPageLayout::compute(input);
    EXPECT_EQ(layout.logo, QRect(450 + 3900 - 600, int(layout.caption.top()), 600, 300));
    EXPECT_DOUBLE_EQ(layout.caption.width(), 3900 - 600 - 60);
    EXPECT_DOUBLE_EQ(layout.caption.left(), 450);
}

TEST(PrintPageLayout, ResizeAndCropModes)
{
    const QSize frame(400, 300);
    const struct
    {
        const char* name;
        QSize picture;
        QRect window, crop;
    } cases[] = {
        // Taller than the frame: full frame height, blank on the right; crop keeps the bottom.
        {"tall", QSize(100, 200), QRect(0, 0, 266, 200), QRect(0, 125, 100, 75)},
        // Wider: full frame width, blank below; crop keeps the left part.
        {"wide", QSize(800, 300), QRect(0, 0, 800, 600), QRect(0, 0, 400, 300)},
        {"same shape", QSize(800, 600), QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
        {"empty picture", QSize(0, 0), QRect(), QRect()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintPageLayout::resizeWindow(c.picture, frame), c.window) << c.name;
        EXPECT_EQ(PrintPageLayout::cropSource(c.picture, frame), c.crop) << c.name;
    }
    EXPECT_EQ(PrintPageLayout::cropSource(QSize(100, 200), QSize(0, 0)), QRect());
}
