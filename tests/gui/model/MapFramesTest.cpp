// The map draws when something changed: importing a model, switching it on and starting a new
// project draw a few frames each, with camera moves as the program makes them (the other
// interface tests draw camera moves without their in-between frames). Each frame is a software
// render of the whole map under Xvfb: an animated move drew 20 more on import and 80 more at the
// start.
#include "ImportedModelProject.h"

#include "gui/app/XUpdateTimer.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"

#include <QCoreApplication>
#include <QScreen>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkRenderer.h>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MapFramesTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        XCanvas3D::setCameraAnimation(true);
    }
    void TearDown() override
    {
        XCanvas3D::setCameraAnimation(false);
        ImportedModelProject::TearDown();
    }

    // The frames a change drew, once the events it left are done. The count starts from a
    // window with nothing left to draw: a dock's resize leaves a redraw of the view for the map's
    // size to the update timer, a second later, which would otherwise fall into whichever change
    // runs when it comes due.
    template <class Change>
    int framesOf(Change&& change)
    {
        const bool settled = QTest::qWaitFor(
            [&] { return !appData.updateTimer->isActive() && !window->canvas()->renderPending(); }, 10000);
        EXPECT_TRUE(settled) << "the update timer or a render still due";
        QCoreApplication::processEvents();
        const int before = window->canvas()->framesDrawn();
        change();
        QCoreApplication::processEvents();
        return window->canvas()->framesDrawn() - before;
    }
};

TEST_F(MapFramesTest, ImportSwitchingAndANewProjectDrawTheMapAFewTimesAndNoCameraMove)
{
    EXPECT_EQ(framesOf([&] { ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr); }), 1)
        << "an import, its camera move included, is one change";
    modelItem->setOn(false);
    EXPECT_EQ(framesOf([&] { modelItem->setOn(true); }), 1) << "the steps of showing the model share one frame";
    window->fileMenu()->discardOrKeep(-1);
    EXPECT_LE(framesOf([&] { window->loadDefaultConfiguration(); }), 3) << "a new project";
}

// Inside a hold, renders asked for now and later share the one frame drawn after the hold; holds
// nest, and a hold with nothing to draw draws nothing.
TEST_F(MapFramesTest, HeldRendersShareOneFrameDrawnAfterTheHold)
{
    XCanvas3D* canvas = window->canvas();
    EXPECT_EQ(framesOf([&] {
                  const XCanvas3D::RenderHold outer(canvas);
                  {
                      const XCanvas3D::RenderHold inner(canvas);
                      canvas->render();
                      canvas->requestRender();
                      QCoreApplication::processEvents();
                  }
                  canvas->render();
                  QCoreApplication::processEvents();
                  EXPECT_TRUE(canvas->renderPending());
              }),
              1);
    EXPECT_EQ(framesOf([&] { const XCanvas3D::RenderHold idle(canvas); }), 0);
    EXPECT_EQ(framesOf([&] { canvas->render(); }), 1);
}

// A frame drawn outside the map widget's paint, as a change of a layer's settings draws it, is
// on the screen once the window's events ran, and putting it there draws no second frame.
TEST_F(MapFramesTest, AFrameDrawnOutsideThePaintReachesTheScreenOnce)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr);
    XCanvas3D* canvas = window->canvas();
    QWidget* map = canvas->vtkWidget();
    const auto middleShown = [&] {
        const QPoint middle = map->mapTo(window.get(), QPoint(map->width() / 2, map->height() / 2));
        return window->screen()->grabWindow(window->winId(), middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    const auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 50 && c.blue() < 50; };
    modelItem->setOn(false);
    const int frames = framesOf([&] {
        canvas->m_renderer->SetBackground(0.9, 0.1, 0.1);
        appData.mapView().renderNow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return red(middleShown()); }, 5000)) << middleShown().name().toStdString();
    });
    EXPECT_EQ(frames, 1);
}

}  // namespace
