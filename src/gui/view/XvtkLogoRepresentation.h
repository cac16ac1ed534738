#pragma once

#include <vtkLogoRepresentation.h>

class LogoData;
class XItem;

// Representation of an on-map legend or picture: a logo image that knows the tree item it
// belongs to and the on-map box record into which dragging and resizing write the place
// (p1, lower-left corner) and size (p2) in pixels.
class XvtkLogoRepresentation : public vtkLogoRepresentation
{
public:
    static XvtkLogoRepresentation* New();
    vtkTypeMacro(XvtkLogoRepresentation, vtkLogoRepresentation);

    void setOwner(XItem* item) { m_pOwner = item; }
    XItem* owner() const { return m_pOwner; }
    void setLogoData(LogoData* record) { m_pLogoData = record; }
    LogoData* logoData() const { return m_pLogoData; }
    // Writes the current position and size, in pixels of the renderer, into the record.
    void storePlace();

    void WidgetInteraction(double eventPos[2]) override;

protected:
    XvtkLogoRepresentation() = default;
    ~XvtkLogoRepresentation() override = default;

private:
    XItem* m_pOwner = nullptr;
    LogoData* m_pLogoData = nullptr;
};
