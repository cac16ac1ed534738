/*
 * Converts small images to VTK image data and back and looks at single bytes in between. The round
 * trips show that nothing is lost; the byte checks show the row order, the channel order and the
 * alpha made by the colour key, which a round trip alone could not reveal.
 */
#include "gui/canvas/VtkFunctions.h"

#include <vtkImageData.h>
#include <vtkNew.h>

#include <gtest/gtest.h>

namespace {
// Channels vary with column or row, so mirrored rows or columns change the picture. The alpha
// stays below 255 to show that it is carried along.
QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(10 * x, 20 * y, 200 - x, 100 + y));
    return image;
}
}  // namespace

TEST(VtkFunctions, ImagesRoundTripAndFlipRows)
{
    const QImage image = sample(5, 3);
    vtkNew<vtkImageData> data;
    imageToVtkImage(image, data, false, QColor(5, 5, 5), 5);
    auto* bottomLeft = static_cast<unsigned char*>(data->GetScalarPointer(0, 0, 0));
    // Green is 20 * y, so 40 means row 2, the last of three.
    EXPECT_EQ(bottomLeft[1], 40) << "the image's last row is the first data row";
    EXPECT_EQ(vtkImageToImage(data), image);

    vtkNew<vtkImageData> tile;
    tileImageToVtkImage(image, tile);
    EXPECT_EQ(vtkImageToImage(tile), image);
    auto* middle = static_cast<unsigned char*>(tile->GetScalarPointer(2, 1, 0));
    EXPECT_EQ(middle[0], 20) << "the middle row of an odd height keeps its place, red first";
    // Blue is 200 - 2; with blue stored first, 198 would stand at index 0 instead.
    EXPECT_EQ(middle[2], 198);
}

TEST(VtkFunctions, ColourKeyMakesNearPixelsTransparent)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(5, 5, 5, 255));
    image.setPixel(1, 0, qRgba(10, 0, 9, 255));
    image.setPixel(2, 0, qRgba(11, 5, 5, 255));
    vtkNew<vtkImageData> data;
    imageToVtkImage(image, data, true, QColor(5, 5, 5), 5);
    auto* pixels = static_cast<unsigned char*>(data->GetScalarPointer());
    EXPECT_EQ(pixels[3], 0);
    // This pixel differs from the key by 5, 5 and 4, all within the tolerance of 5; the next one's
    // red differs by 6 and stays opaque.
    EXPECT_EQ(pixels[7], 0) << "bounds are included";
    EXPECT_EQ(pixels[11], 255);
    vtkNew<vtkImageData> empty;
    EXPECT_TRUE(vtkImageToImage(empty).isNull());
}
