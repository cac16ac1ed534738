#pragma once

#include <vtkTextRepresentation.h>

class XCaptionItem;

// Frame of a caption on the map view. A press selects the caption in the object tree first;
// moving or resizing snaps each moved edge to the same edge of another shown caption lying
// within the snap tolerance, and every accepted frame is written at once into the caption's
// data (lower-left corner and size, in normalized viewport coordinates).
class XvtkTextRepresentation : public vtkTextRepresentation
{
public:
    static XvtkTextRepresentation* New();
    vtkTypeMacro(XvtkTextRepresentation, vtkTextRepresentation);

    void setOwner(XCaptionItem* item) { m_pOwner = item; }
    XCaptionItem* owner() const { return m_pOwner; }
    double snapTolerance() const { return m_snapTolerance; }

    void StartWidgetInteraction(double eventPos[2]) override;
    void WidgetInteraction(double eventPos[2]) override;

protected:
    XvtkTextRepresentation() = default;
    ~XvtkTextRepresentation() override = default;

private:
    struct Frame {
        double x1, y1, x2, y2;
    };

    void toNormalizedViewport(double& x, double& y) const;
    // The other captions' edge of the same kind within the tolerance replaces value.
    bool snap(int edge, double& value) const;
    void moveFrame(Frame& f, double dX, double dY) const;
    void dragCorner(Frame& f, double dX, double dY, double dX2, double dY2) const;
    void dragEdge(Frame& f, double dX, double dY) const;

    XCaptionItem* m_pOwner = nullptr;
    double m_snapTolerance = 4.0;
};
