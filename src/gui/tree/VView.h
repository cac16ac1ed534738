#pragma once

#include "gui/canvas/VObject.h"

class XViewItem;
class ZViewData;
class vtkTexture;

// Visual of a saved view: the outline as a line through every outline point and, when vertex
// display is on, a pickable square marker per point (vertices and mid-points look different).
class VView : public VObject
{
public:
    VView(XViewItem* item, ZViewData* data);
    ~VView() override;

    bool Create() override;
    bool Update(bool render) override;
    QString GetPickedText(vtkProp* prop, int cellId) override;
    QString className() override { return QStringLiteral("VView"); }
    bool MoveVertex(int i, const double* position, bool whole);
    bool InsertVertices(int i, int, bool skip);

    static constexpr double kPlaneZ = -3995;

private:
    void redrawOutline(bool changed);

    ZViewData* m_pViewData;
    vtkTexture* m_pTexture = nullptr;
};
