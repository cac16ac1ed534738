/*
 * Turns mouse drags on a caption's frame into new frame corners. WidgetInteraction converts the
 * event position, rebuilds the frame from the two VTK coordinates and lets InteractionState choose
 * between moving, dragging a corner and dragging an edge. Those helpers change a local Frame,
 * asking the owner's folder for snaps on the way. Only a finite frame with positive width and
 * height is stored, in the caption data and the coordinates alike, and the drag start then moves
 * on to the current position.
 */
#include "gui/maps/XvtkTextRepresentation.h"

#include "gui/maps/XCaptionFolder.h"
#include "gui/maps/XCaptionItem.h"
#include "core/maps/ZCaptionData.h"

#include <vtkObjectFactory.h>
#include <vtkRenderer.h>

#include <cmath>

// Defines the New() declared in the class; the constructor is protected, so instances come from
// there and are reference counted by VTK.
vtkStandardNewMacro(XvtkTextRepresentation);

namespace {

// These numbers go to the folder's SnapEdge as plain ints, so they must not be reordered here
// alone.
enum Edge { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// a / b, or 0 when b is 0: a drag with no extent in one direction has no proportion to follow.
double ratio(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

}  // namespace

// Converts in place, one coordinate system at a time, and each call expects the result of the one
// before. Renderer must be set, which WidgetInteraction checks first.
void XvtkTextRepresentation::toNormalizedViewport(double& x, double& y) const
{
    Renderer->DisplayToNormalizedDisplay(x, y);
    Renderer->NormalizedDisplayToViewport(x, y);
    Renderer->ViewportToNormalizedViewport(x, y);
}

// The border widget hands the press over in normalized viewport coordinates already, and the
// base keeps it as the start of the drag.
void XvtkTextRepresentation::StartWidgetInteraction(double eventPos[2])
{
    if (m_pOwner)
        m_pOwner->showSettings();
    vtkBorderRepresentation::StartWidgetInteraction(eventPos);
}

bool XvtkTextRepresentation::snap(int edge, double& value) const
{
    XCaptionFolder* folder = m_pOwner ? m_pOwner->captionFolder() : nullptr;
    // False means that the caller applies the plain offset to the old edge and ignores whatever
    // value holds.
    return folder && folder->SnapEdge(edge, m_pOwner, value, m_snapTolerance);
}

// Moves both edges of an axis by the same amount, so the size stays fixed even on a snap. The left
// edge is tried before the right, and the bottom before the top. With x1 = 0.20, x2 = 0.50 and dX
// = 0.09, a left snap from 0.29 to 0.30 moves x2 by 0.10 to 0.60. The far edge is updated first
// because its shift is measured from the old near edge.
void XvtkTextRepresentation::moveFrame(Frame& f, double dX, double dY) const
{
    double s = f.x1 + dX;
    if (snap(Left, s)) {
        f.x2 += s - f.x1;
        f.x1 = s;
    } else if (s = f.x2 + dX, snap(Right, s)) {
        f.x1 += s - f.x2;
        f.x2 = s;
    } else {
        f.x1 += dX;
        f.x2 += dX;
    }
    s = f.y1 + dY;
    if (snap(Bottom, s)) {
        f.y2 += s - f.y1;
        f.y1 = s;
    } else if (s = f.y2 + dY, snap(Top, s)) {
        f.y1 += s - f.y2;
        f.y2 = s;
    } else {
        f.y1 += dY;
        f.y2 += dY;
    }
}

void XvtkTextRepresentation::dragCorner(Frame& f, double dX, double dY, double dX2, double dY2) const
{
    // A corner follows the drag's own proportions when one of its two edges snaps.
    auto corner = [this](double& x, double& y, int xEdge, int yEdge, double ddX, double ddY) {
        double s = x + ddX;
        if (snap(xEdge, s)) {
            // Scales the y travel to the x distance really covered. From (0.50, 0.40) with offsets
            // 0.10 and 0.05, a snap to x = 0.62 adds 0.12 * 0.05 / 0.10 = 0.06, giving y = 0.46.
            // This must precede the change of x. The y edge is tried only when the x edge didn't
            // snap.
            y += ratio((s - x) * ddY, ddX);
            x = s;
        } else if (s = y + ddY, snap(yEdge, s)) {
            x += ratio((s - y) * ddX, ddY);
            y = s;
        } else {
            x += ddX;
            y += ddY;
        }
    };
    switch (InteractionState) {
    case vtkBorderRepresentation::AdjustingP0: corner(f.x1, f.y1, Left, Bottom, dX, dY); break;
    // P1 and P3 lie on the other diagonal, where x and y must move in opposite directions to keep
    // proportions, hence the second pair of offsets.
    case vtkBorderRepresentation::AdjustingP1: corner(f.x2, f.y1, Right, Bottom, dX2, dY2); break;
    case vtkBorderRepresentation::AdjustingP2: corner(f.x2, f.y2, Right, Top, dX, dY); break;
    case vtkBorderRepresentation::AdjustingP3: corner(f.x1, f.y2, Left, Top, dX2, dY2); break;
    default: break;
    }
}

// Moves one edge; with proportional resizing the other dimension changes too, half on each side,
// so the frame stays centred along that axis.
void XvtkTextRepresentation::dragEdge(Frame& f, double dX, double dY) const
{
    const bool proportional = ProportionalResize != 0;
    double s = 0;
    switch (InteractionState) {
    case vtkBorderRepresentation::AdjustingE0:
        if (s = f.y1 + dY, snap(Bottom, s)) {
            // After a snap the edge has travelled a different distance than the mouse, so the
            // sideways change is rescaled to match.
            dX = ratio((s - f.y1) * dX, dY);
            f.y1 = s;
        } else {
            f.y1 += dY;
        }
        if (proportional) {
            // A positive dY lifts the bottom edge and shrinks the frame, so both sides move
            // inwards; the top edge below uses the opposite signs.
            f.x1 += dX / 2;
            f.x2 -= dX / 2;
        }
        break;
    case vtkBorderRepresentation::AdjustingE1:
        if (s = f.x2 + dX, snap(Right, s)) {
            dY = ratio((s - f.x2) * dY, dX);
            f.x2 = s;
        } else {
            f.x2 += dX;
        }
        if (proportional) {
            f.y1 -= dY / 2;
            f.y2 += dY / 2;
        }
        break;
    case vtkBorderRepresentation::AdjustingE2:
        if (s = f.y2 + dY, snap(Top, s)) {
            dX = ratio((s - f.y2) * dX, dY);
            f.y2 = s;
        } else {
            f.y2 += dY;
        }
        if (proportional) {
            // A frame 0.4 wide and 0.2 high whose top rises by 0.10 gets dX = 0.20: each side
            // moves out by 0.10 and the result, 0.6 by 0.3, keeps the ratio of 2.
            f.x1 -= dX / 2;
            f.x2 += dX / 2;
        }
        break;
    case vtkBorderRepresentation::AdjustingE3:
        if (s = f.x1 + dX, snap(Left, s)) {
            dY = ratio((s - f.x1) * dY, dX);
            f.x1 = s;
        } else {
            f.x1 += dX;
        }
        if (proportional) {
            f.y1 += dY / 2;
            f.y2 -= dY / 2;
        }
        break;
    default:
        break;
    }
}

void XvtkTextRepresentation::WidgetInteraction(double eventPos[2])
{
    if (!Renderer)
        return;
    double X = eventPos[0];
    double Y = eventPos[1];
    toNormalizedViewport(X, Y);
    const double* position = PositionCoordinate->GetValue();
    const double* size = Position2Coordinate->GetValue();
    const double w = size[0];
    const double h = size[1];
    // The second coordinate holds a size, not a corner, so it is added to the position here and
    // subtracted again before storing.
    Frame f{position[0], position[1], position[0] + w, position[1] + h};
    double dX = X - StartEventPosition[0];
    double dY = Y - StartEventPosition[1];
    double dX2 = dX;
    double dY2 = dY;
    // The larger offset leads and the other is derived from the frame's shape. For a frame of 0.4
    // by 0.2, offsets 0.10 and 0.02 become 0.10 and 0.05, with 0.10 and -0.05 for the other
    // diagonal. A move keeps its free offsets.
    if (ProportionalResize && !Moving) {
        if (std::fabs(dX) > std::fabs(dY)) {
            dY = ratio(h, w) * dX;
            dX2 = dX;
            dY2 = -dY;
        } else {
            dX = ratio(w, h) * dY;
            dX2 = -dX;
            dY2 = dY;
        }
    }
    switch (InteractionState) {
    case vtkBorderRepresentation::Inside:
        if (Moving)
            moveFrame(f, dX, dY);
        break;
    case vtkBorderRepresentation::AdjustingP0:
    case vtkBorderRepresentation::AdjustingP1:
    case vtkBorderRepresentation::AdjustingP2:
    case vtkBorderRepresentation::AdjustingP3:
        dragCorner(f, dX, dY, dX2, dY2);
        break;
    case vtkBorderRepresentation::AdjustingE0:
    case vtkBorderRepresentation::AdjustingE1:
    case vtkBorderRepresentation::AdjustingE2:
    case vtkBorderRepresentation::AdjustingE3:
        dragEdge(f, dX, dY);
        break;
    default:
        break;
    }
    const bool finite = std::isfinite(f.x1) && std::isfinite(f.y1) && std::isfinite(f.x2) && std::isfinite(f.y2);
    // A frame dragged flat or inside out is dropped as a whole. The drag start then stays put, so
    // the next event is measured from the last accepted position.
    if (finite && f.x2 > f.x1 && f.y2 > f.y1) {
        if (ZCaptionData* data = m_pOwner ? m_pOwner->captionData() : nullptr) {
            data->p1 = ZPoint2D(f.x1, f.y1);
            data->p2 = ZPoint2D(f.x2 - f.x1, f.y2 - f.y1);
        }
        PositionCoordinate->SetValue(f.x1, f.y1);
        Position2Coordinate->SetValue(f.x2 - f.x1, f.y2 - f.y1);
        // Offsets are added to the stored frame, so the start has to advance with it or the same
        // distance would be applied again on the next event.
        StartEventPosition[0] = X;
        StartEventPosition[1] = Y;
    }
    Modified();
    BuildRepresentation();
}
