/*
 * Draws an image in a box placed by its record and lets the user drag that box.
 * BuildRepresentation turns the record's pixels into fractions of the viewport and lays the
 * texture over the box. WidgetInteraction goes the other way: it moves the box, writes the result
 * to the record in pixels and rebuilds. Without a record the standard logo drawing is used.
 */
#include "gui/tree/XvtkLogoRepresentation.h"

#include "core/display/LogoData.h"
#include "gui/canvas/ImageExportSettings.h"
#include "core/display/LegendBoxMotion.h"
#include "gui/tree/XItem.h"
#include "gui/tree/XObjectList.h"

#include <vtkCoordinate.h>
#include <vtkImageData.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkRenderer.h>
#include <vtkTexture.h>
#include <vtkWindow.h>

#include <algorithm>

vtkStandardNewMacro(XvtkLogoRepresentation);

namespace {

LegendHandle handleOf(int state)
{
    switch (state) {
    case vtkBorderRepresentation::AdjustingP0: return LegendHandle::LowerLeft;
    case vtkBorderRepresentation::AdjustingP1: return LegendHandle::LowerRight;
    case vtkBorderRepresentation::AdjustingP2: return LegendHandle::UpperRight;
    case vtkBorderRepresentation::AdjustingP3: return LegendHandle::UpperLeft;
    case vtkBorderRepresentation::AdjustingE0: return LegendHandle::Bottom;
    case vtkBorderRepresentation::AdjustingE1: return LegendHandle::Right;
    case vtkBorderRepresentation::AdjustingE2: return LegendHandle::Top;
    case vtkBorderRepresentation::AdjustingE3: return LegendHandle::Left;
    // Whatever is neither a corner nor an edge counts as the inside of the box.
    default: return LegendHandle::Inside;
    }
}

// Converts x and y in place; each step needs the result of the one before. In a viewport covering
// the right half of a window 800 pixels wide, x 600 becomes 0.75, then 200 and finally about 0.5.
void toNormalisedViewport(vtkRenderer* renderer, double& x, double& y)
{
    renderer->DisplayToNormalizedDisplay(x, y);
    renderer->NormalizedDisplayToViewport(x, y);
    renderer->ViewportToNormalizedViewport(x, y);
}

}  // namespace

void XvtkLogoRepresentation::BuildRepresentation()
{
    if (!Logo) {
        vtkLogoRepresentation::BuildRepresentation();
        return;
    }
    vtkWindow* window = Renderer ? Renderer->GetVTKWindow() : nullptr;
    // Editing the record does not change these times, so Modified must be called after it for the
    // box to follow.
    const bool changed = GetMTime() > BuildTime || (window && window->GetMTime() > BuildTime);
    if (changed && Image && Renderer) {
        int dims[3] = {0, 0, 0};
        if (Image->GetDataDimension() == 2)
            Image->GetDimensions(dims);
        // Dividing by the magnification keeps the fractions equal in an enlarged capture: 100
        // pixels of 1000 give 0.1, and at twice the size 2000 / 2 gives 0.1 again.
        const int m = ImageExportSettings::magnification();
        const int* size = Renderer->GetSize();
        const int w = size[0] / m, h = size[1] / m;
        // An image that is not two-dimensional has no aspect ratio: the box stays as it was.
        if (dims[0] > 0 && dims[1] > 0 && w > 0 && h > 0) {
            const double aspect = double(dims[1]) / dims[0];
            PositionCoordinate->SetValue(Logo->p1.x / w, Logo->p1.y / h);
            // The height comes from the width, not from p2.y: an image of 400 by 100 with p2.x at
            // 200 has aspect 0.25 and becomes 50 pixels high.
            Position2Coordinate->SetValue(Logo->p2.x / w, Logo->p2.x * aspect / h);
            // The image fills the box; both corners come from the box's coordinates, so that a
            // magnified capture scales the image with the box.
            const int* lower = PositionCoordinate->GetComputedDisplayValue(Renderer);
            const double x0 = lower[0], y0 = lower[1];
            // Position2 is relative to Position, so its display value is the upper right corner
            // and not a size.
            const int* upper = Position2Coordinate->GetComputedDisplayValue(Renderer);
            const double x1 = upper[0], y1 = upper[1];
            Texture->SetInputData(Image);
            TexturePoints->SetPoint(0, x0, y0, 0);
            TexturePoints->SetPoint(1, x1, y0, 0);
            TexturePoints->SetPoint(2, x1, y1, 0);
            TexturePoints->SetPoint(3, x0, y1, 0);
            TexturePoints->Modified();
        }
    }
    // Calls the border's version on purpose: the logo's own would lay out the image again and
    // replace the points set above.
    vtkBorderRepresentation::BuildRepresentation();
}

void XvtkLogoRepresentation::StartWidgetInteraction(double eventPos[2])
{
    if (Item)
        Item->showSettings();
    // The base stores the start position in normalised viewport coordinates, from which
    // WidgetInteraction measures.
    vtkBorderRepresentation::StartWidgetInteraction(eventPos);
}

void XvtkLogoRepresentation::WidgetInteraction(double eventPos[2])
{
    if (!Renderer)
        return;
    double x = eventPos[0], y = eventPos[1];
    toNormalisedViewport(Renderer, x, y);
    const double* position = PositionCoordinate->GetValue();
    const double* size = Position2Coordinate->GetValue();
    // The coordinates hold a corner and a size, while the motion code works with two corners.
    const LegendBox box{position[0], position[1], position[0] + size[0], position[1] + size[1]};
    // The start moves along with each accepted step, so this is the distance since the last one:
    // from 0.40 to 0.45 gives 0.05, and the next event counts from 0.45.
    const double dX = x - StartEventPosition[0];
    const double dY = y - StartEventPosition[1];

    // The legends it snaps to are those of its item's tree.
    XObjectList* tree = Item ? qobject_cast<XObjectList*>(Item->treeWidget()) : nullptr;
    // Handed to the motion code to adjust an edge's value in place; without an item in an object
    // tree it reports no snap.
    const LegendEdgeSnap snap = [this, tree](int side, double& value) {
        if (Item)
            Item->markProjectChanged();
        return tree && Item && tree->snapLegendEdge(side, Item, &value, SnapTolerance);
    };
    const LegendBox moved = moveLegendBox(box, handleOf(InteractionState), Moving != 0, ProportionalResize != 0, dX,
                                          dY, snap);
    // A box that collapsed or turned inside out is dropped. The start position then stays, so the
    // next event still measures from the last accepted box.
    if (moved.x1 > moved.x0 && moved.y1 > moved.y0) {
        const int* pixels = Renderer->GetSize();
        // The record has to follow the box, because the rebuild below places the box from the
        // record and would otherwise move it back.
        if (Logo) {
            Logo->p1 = ZPoint2D(pixels[0] * moved.x0, pixels[1] * moved.y0);
            Logo->p2 = ZPoint2D(pixels[0] * (moved.x1 - moved.x0), pixels[1] * (moved.y1 - moved.y0));
        }
        PositionCoordinate->SetValue(moved.x0, moved.y0);
        Position2Coordinate->SetValue(moved.x1 - moved.x0, moved.y1 - moved.y0);
        StartEventPosition[0] = x;
        StartEventPosition[1] = y;
    }
    // Without this the rebuild could find nothing changed and skip the new layout, which also sets
    // the height from the aspect ratio again.
    Modified();
    BuildRepresentation();
    if (Item)
        Item->markProjectChanged();
}
