// An imported model on the map of the program's window, multisampled as the program draws it:
// the layers it starts with below 100 % opacity are drawn.
#include "ImportedModelProject.h"
#include "gui/app/GAppData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/XModflowGridItem.h"
#include "core/model/ZModflowGridData.h"
#include "core/packages/lak/ZModflowLAKPackage.h"

#include <QImage>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkInteractorObserver.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

class TranslucentModelLayersTest : public ImportedModelProject
{
protected:
    // The pixel of the picture at a point of the model's map.
    QPoint pixelOf(const QImage& picture, double x, double y) const
    {
        double display[3];
        vtkInteractorObserver::ComputeWorldToDisplay(window->canvas()->m_renderer, x, y, 0, display);
        const double ratio = picture.height() / double(window->canvas()->m_interactor->GetSize()[1]);
        return QPoint(int(display[0] * ratio), picture.height() - 1 - int(display[1] * ratio));
    }

    static bool nearColour(const QColor& a, const QColor& b, int tolerance)
    {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
               && std::abs(a.blue() - b.blue()) <= tolerance;
    }

    // The runs of pixels unlike the background along a row of the picture from x0 to x1.
    static int runsUnlike(const QImage& picture, const QColor& background, int y, int x0, int x1)
    {
        int runs = 0;
        bool inRun = false;
        for (int x = x0; x <= x1; ++x) {
            const bool unlike = !nearColour(picture.pixelColor(x, y), background, 25);
            runs += unlike && !inRun;
            inRun = unlike;
        }
        return runs;
    }
};

// The lake of the MODFLOW-2005 sample l1a2k lies in the middle of its 17 x 17 cells; a fresh
// import shows it at 90 % and the grid lines at 70 %, with no base map below them.
TEST_F(TranslucentModelLayersTest, AnImportedModelShowsItsLakeAndGridLinesAtTheirDefaultOpacities)
{
    ASSERT_GT(window->canvas()->m_renderWindow->GetMultiSamples(), 0) << "the map is multisampled as the program's";
    ASSERT_TRUE(importFixture("mf2005/l1a2k"));
    auto* lakes = model()->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lakes, nullptr);
    EXPECT_EQ(lakes->m_fOpacity, 90);
    ZModflowGridData* grid = modelItem->gridItem()->settings();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GridOpacity, 70);
    EXPECT_NE(grid->GridDrawingOption, ZModflowGridData::DoNotDraw);

    showAtProgramSize();
    const ZModflowData& m = *model();
    window->canvas()->SetCameraView((m.m_x1 + m.m_x2) / 2, (m.m_y1 + m.m_y2) / 2,
                                    0.6 * std::max(m.m_x2 - m.m_x1, m.m_y2 - m.m_y1));
    appData.mapView().updateViewScaleFactors();
    const QImage picture = window->canvas()->grab().toImage();
    const QColor background = appData.mapView().preferences().backgroundColor;

    const QColor lake = picture.pixelColor(pixelOf(picture, (m.m_x1 + m.m_x2) / 2, (m.m_y1 + m.m_y2) / 2));
    EXPECT_FALSE(nearColour(lake, background, 25)) << "the lake's middle shows " << lake.name().toStdString();
    EXPECT_GT(lake.blue(), lake.red() + 80) << "in the lake's blue";

    // A row of cells between the constant-head border and the lake: one run per grid line.
    const double rowY = m.m_y1 + 0.2 * (m.m_y2 - m.m_y1);
    const QPoint left = pixelOf(picture, m.m_x1 + 0.1 * (m.m_x2 - m.m_x1), rowY);
    const QPoint right = pixelOf(picture, m.m_x2 - 0.1 * (m.m_x2 - m.m_x1), rowY);
    EXPECT_GE(runsUnlike(picture, background, left.y(), left.x(), right.x()), 10) << "the grid's column lines";
}

}  // namespace
