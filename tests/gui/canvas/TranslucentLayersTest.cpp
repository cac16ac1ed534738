// Translucent layers on the map as the program's window draws them (multisampled): each is drawn,
// and overlapping ones blend in the order of their depth, whatever order they were added in.
#include "gui/app/GAppData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

// One square of the test picture. The camera looks down the z axis, so of two layers the one with
// the larger z is nearer: -50 lies over -100.
struct Layer {
    double z;
    QColor colour;
    double opacity;
};

struct BlendCase {
    const char* name;
    QList<Layer> layers;  // in the order they are added; each covers the middle of the view
    // Nearest first. A layer hidden behind an opaque one is left out, as in the last case, where
    // index 0 stands alone.
    QList<int> topToBottom;  // indices into layers: the order the middle pixel blends them in
};

class TranslucentLayersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = new XCanvas3D(appData.mapView());
        canvas->resize(200, 150);
        canvas->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
        // Centres the view on the origin, where the squares lie, so the middle pixel falls inside
        // each of them.
        canvas->SetCameraView(0, 0, 100);
        appData.mapView().updateViewScaleFactors();
    }
    // Runs before the fixture's members are destroyed, so the canvas goes while the map view it
    // was built on still exists.
    void TearDown() override { delete canvas; }

    QImage grab()
    {
        // The scene is rendered and the pending events handled before the picture is taken, so
        // that it shows the actors added last.
        canvas->render();
        QApplication::processEvents();
        return canvas->grab().toImage();
    }

    QColor middlePixel()
    {
        const QImage picture = grab();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }

    // An unlit square around the middle of the view: its colour is drawn as given.
    void add(const Layer& layer)
    {
        vtkNew<vtkPoints> points;
        // The corners run round the square in order; another order would make the polygon cross
        // itself.
        for (const auto& [x, y] : {std::pair{-40, -40}, {40, -40}, {40, 40}, {-40, 40}})
            points->InsertNextPoint(x, y, layer.z);
        vtkNew<vtkCellArray> polygon;
        const vtkIdType corners[4] = {0, 1, 2, 3};
        polygon->InsertNextCell(4, corners);
        vtkNew<vtkPolyData> data;
        data->SetPoints(points);
        data->SetPolys(polygon);
        vtkNew<vtkPolyDataMapper> mapper;
        mapper->SetInputData(data);
        vtkNew<vtkActor> actor;
        actor->SetMapper(mapper);
        actor->GetProperty()->LightingOff();
        actor->GetProperty()->SetColor(layer.colour.redF(), layer.colour.greenF(), layer.colour.blueF());
        actor->GetProperty()->SetOpacity(layer.opacity);
        canvas->m_renderer->AddActor(actor);
    }

    // Works out the colour to expect, from the background upwards, so it walks the list backwards.
    // Red over blue, both at 0.6, on a background without blue: the blue channel is first 0.6 *
    // 0.902 = 0.541, then 0.6 * 0.078 + 0.4 * 0.541 = 0.264. The opposite order would end at 0.56,
    // so a wrong order is easy to see.
    static QColor blended(const QList<Layer>& layers, const QList<int>& topToBottom, const QColor& background)
    {
        double rgb[3] = {background.redF(), background.greenF(), background.blueF()};
        for (auto i = topToBottom.rbegin(); i != topToBottom.rend(); ++i) {
            const Layer& layer = layers[*i];
            const double over[3] = {layer.colour.redF(), layer.colour.greenF(), layer.colour.blueF()};
            for (int c = 0; c < 3; ++c)
                rgb[c] = layer.opacity * over[c] + (1 - layer.opacity) * rgb[c];
        }
        return QColor::fromRgbF(rgb[0], rgb[1], rgb[2]);
    }

    // The largest difference in one channel, from 0 to 255, so that a good match in two channels
    // can't hide a bad third.
    static int difference(const QColor& a, const QColor& b)
    {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
    }

    GAppData appData;
    XCanvas3D* canvas = nullptr;
};

TEST_F(TranslucentLayersTest, EveryTranslucentLayerIsDrawnAndOverlapsBlendNearestOnTop)
{
    // Without multisampling the cases would run on a different kind of window from the one they
    // are meant for, so the test stops here.
    ASSERT_GT(canvas->m_renderWindow->GetMultiSamples(), 0) << "the map window is multisampled as the program's";
    const QColor red(230, 20, 20), blue(20, 20, 230), green(20, 160, 20);
    const QList<BlendCase> cases = {
        {"one lake at 90 %", {{-100, blue, 0.9}}, {0}},
        {"one grid at 70 %", {{-100, green, 0.7}}, {0}},
        {"a shapefile fill at 43 %", {{-100, red, 0.43}}, {0}},
        {"the nearer added first", {{-50, red, 0.6}, {-100, blue, 0.6}}, {0, 1}},
        {"the nearer added last", {{-100, blue, 0.6}, {-50, red, 0.6}}, {1, 0}},
        {"three added from the middle", {{-75, green, 0.5}, {-25, red, 0.5}, {-100, blue, 0.5}}, {1, 0, 2}},
        {"the same depth: the later on top", {{-100, red, 0.6}, {-100, blue, 0.6}}, {1, 0}},
        {"translucent over opaque", {{-100, blue, 1.0}, {-50, red, 0.5}}, {1, 0}},
        {"opaque over translucent", {{-50, blue, 1.0}, {-100, red, 0.5}}, {0}},
    };
    // Measured from the empty view instead of assumed, and taken before the first layer is added,
    // since each blend starts from it.
    const QColor background = middlePixel();
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the squares of the case before, which would otherwise blend into this one.
        canvas->m_renderer->RemoveAllViewProps();
        for (const Layer& layer : c.layers)
            add(layer);
        const QColor drawn = middlePixel();
        const QColor expected = blended(c.layers, c.topToBottom, background);
        // Leaves room for the rounding of each blended layer to whole colour steps, yet stays far
        // below what a swapped order changes.
        EXPECT_LE(difference(drawn, expected), 6)
            << "drawn " << drawn.name().toStdString() << ", expected " << expected.name().toStdString();
        // Guards the comparison above: if the expected colour were close to the background, a
        // layer that was never drawn could pass it.
        EXPECT_GT(difference(drawn, background), 20) << "the layers are drawn";
    }
}

}  // namespace
