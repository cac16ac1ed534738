// A georeferenced picture added where a model covers the map is drawn as soon as the model no
// longer hides it, without a zoom or a pan in between, also when the pictures' folder was off.
#include "gui/model/ImportedModelProject.h"
#include "gui/canvas/MapView.h"
#include "support/RecordingInteraction.h"

#include "gui/canvas/XCanvas3D.h"
#include "gui/maps/XRasterMapFolder.h"
#include "core/model/ZModflowData.h"
#include "gui/tree/XItem.h"

#include <QImage>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <cmath>

class PictureUnderModelTest : public ImportedModelProject
{
protected:
    static constexpr QRgb kBlue = 0xff1e1edc;

    static bool colourNear(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
               std::abs(a.blue() - b.blue()) < 40;
    }

    // A picture in one colour whose world file places it over a square of 2 * halfWidth map
    // units around (x, y).
    QString georeferencedPicture(const QString& name, double x, double y, double halfWidth,
                                 QRgb colour = kBlue) const
    {
        const QString png = dir.filePath(name + ".png");
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor(colour));
        EXPECT_TRUE(image.save(png, "PNG"));
        QFile world(dir.filePath(name + ".pgw"));
        EXPECT_TRUE(world.open(QIODevice::WriteOnly | QIODevice::Text));
        const double pixel = 2 * halfWidth / 32;
        world.write(QStringLiteral("%1\n0\n0\n%2\n%3\n%4\n")
                        .arg(pixel, 0, 'g', 17)
                        .arg(-pixel, 0, 'g', 17)
                        .arg(x - halfWidth + pixel / 2, 0, 'g', 17)
                        .arg(y + halfWidth - pixel / 2, 0, 'g', 17)
                        .toLatin1());
        return png;
    }

    XRasterMapFolder* pictures() const
    {
        return dynamic_cast<XRasterMapFolder*>(window->tocDock()->objectList()->folderOfType("RasterMap"));
    }

    void addPicture(const QString& png) const
    {
        testsupport::RecordingInteraction answers;
        answers.fileNames << png;
        pictures()->AddXItem();
    }

    QImage shown() const
    {
        QCoreApplication::processEvents();
        return appData.mapView().canvas()->vtkWidget()->grabFramebuffer();
    }
    static QColor middle(const QImage& picture) { return picture.pixelColor(picture.width() / 2, picture.height() / 2); }
};

// The pictures' folder switched off, as a new project may have it: adding a picture switches the
// folder on and draws the picture.
TEST_F(PictureUnderModelTest, APictureAddedUnderTheModelIsDrawnWhenTheModelIsSwitchedOff)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr);
    pictures()->setOn(false);
    double focus[3];
    appData.mapView().mainRenderer()->GetActiveCamera()->GetFocalPoint(focus);
    const QColor withModel = middle(shown());
    ASSERT_FALSE(colourNear(withModel, QColor(kBlue))) << withModel.name().toStdString();

    addPicture(georeferencedPicture("first", focus[0], focus[1], 1e6));
    ASSERT_EQ(pictures()->childCount(), 1);
    EXPECT_TRUE(pictures()->isOn());
    modelItem->setOn(false);
    const QColor first = middle(shown());
    EXPECT_TRUE(colourNear(first, QColor(kBlue))) << "the first picture, the model switched off: " << first.name().toStdString();

    // A second picture, added the same way, for comparison: the same colour at once.
    modelItem->setOn(true);
    addPicture(georeferencedPicture("second", focus[0], focus[1], 1e6));
    modelItem->setOn(false);
    const QColor second = middle(shown());
    EXPECT_TRUE(colourNear(second, QColor(kBlue))) << "the second picture: " << second.name().toStdString();
}



// A picture at the model's display layer (both 1, as they start) lies under the model's drawings,
// translucent or not, whichever was put on the map first: the lake of l1a2k at 90 %, its grid
// lines at 70 % and its model box at 100 % over a yellow picture.
TEST_F(PictureUnderModelTest, APictureAtTheModelsDisplayLayerLiesUnderTheModel)
{
    ASSERT_NE(importFixture("mf2005/l1a2k"), nullptr);
    const ZModflowData& m = *modelItem->model();
    const double middleX = (m.m_x1 + m.m_x2) / 2, middleY = (m.m_y1 + m.m_y2) / 2;
    window->canvas()->SetCameraView(middleX, middleY, 0.6 * std::max(m.m_x2 - m.m_x1, m.m_y2 - m.m_y1));
    appData.mapView().updateViewScaleFactors();
    constexpr QRgb kYellow = 0xffe6e61e;
    addPicture(georeferencedPicture("under", middleX, middleY, 1e6, kYellow));
    ASSERT_EQ(pictures()->childCount(), 1);
    auto* item = dynamic_cast<XItem*>(pictures()->child(0));
    ASSERT_NE(item, nullptr);
    for (const char* step : {"added", "switched off and on again"}) {
        SCOPED_TRACE(step);
        const QImage picture = shown();
        ASSERT_TRUE(colourNear(picture.pixelColor(2, 2), QColor(kYellow))) << "the picture covers the view";
        const QColor lake = middle(picture);
        EXPECT_GT(lake.blue(), lake.red() + 80) << "the lake over the picture: " << lake.name().toStdString();
        int unlikePicture = 0;
        for (int x = 0; x < picture.width(); ++x)
            unlikePicture += !colourNear(picture.pixelColor(x, picture.height() / 4), QColor(kYellow));
        EXPECT_GT(unlikePicture, 10) << "the grid lines and the model box over the picture";
        item->setOn(false);
        item->setOn(true);
    }
}
