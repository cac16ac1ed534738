#pragma once

#include <vtkLogoRepresentation.h>

class LogoData;
class XItem;

// Representation of an on-map legend or picture: a logo image drawn from its record (LogoData:
// p1, the lower-left corner, and p2, the size, in pixels of the overlay renderer). The box's
// height follows its width and the image's aspect ratio; while it is moved or resized its edges
// snap to the edges of the other shown legends, and every change is written back to the record.
class XvtkLogoRepresentation : public vtkLogoRepresentation
{
public:
    static XvtkLogoRepresentation* New();
    vtkTypeMacro(XvtkLogoRepresentation, vtkLogoRepresentation);

    void setOwner(XItem* item) { Item = item; }
    XItem* owner() const { return Item; }
    void setLogoData(LogoData* record) { Logo = record; }
    LogoData* logoData() const { return Logo; }

    void BuildRepresentation() override;
    void StartWidgetInteraction(double eventPos[2]) override;
    void WidgetInteraction(double eventPos[2]) override;

    // The record it draws and writes (owned by the data object) and the owning tree item.
    LogoData* Logo = nullptr;
    XItem* Item = nullptr;
    // Pixels within which an edge snaps to another legend's edge.
    double SnapTolerance = 4.0;

protected:
    XvtkLogoRepresentation() = default;
    ~XvtkLogoRepresentation() override = default;
};
