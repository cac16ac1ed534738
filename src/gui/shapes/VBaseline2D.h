#pragma once

#include "gui/shapes/VShapeVisual.h"

class ZBitmapFont;

// The polylines of a package on the map: lines (the current polyline yellow), textured markers
// on every entry of the polylines that show their vertices, yellow frames on entries that carry
// data, and a cross-hair on the highlighted vertex.
class VBaseline2D : public VShapeVisual
{
public:
    VBaseline2D(ZObjectData* dataObject, MapView* view);
    ~VBaseline2D() override;

    QString className() override { return QStringLiteral("VBaseline2D"); }
    void Hide(bool render) override;
    // Makes the vertex's polyline current; a vertex (not a handle) gets the cross-hair.
    virtual void HighlightVertex(const QString& id, bool render);
    // Value markers of the entries with data inside the enlarged view, and their value labels
    // once a label font is set.
    virtual void CreateLabels();
    // The bitmap font of the value labels and its texture (borrowed; none: no labels).
    void setLabelFont(const ZBitmapFont* font, vtkTexture* texture);

    void UpdateLookupTable() override;
    int pickedElement(int markerIndex) override;

protected:
    int shapeCount(const ZShapeCollection& package) const override;
    QString pickedShapeId(ZShapeCollection& package, int markerIndex) const override;
    bool moveEntry(ZShapeCollection& package, int markerIndex, ZPoint2D& to, bool whole, double snap) override;
    bool insertEntries(ZShapeCollection& package, int markerIndex, bool noInsert) override;
    void createShapes(ZShapeCollection& package, double z, double s) override;

private:
    vtkTexture* m_crossTexture = nullptr;
    vtkTexture* m_bracketTexture = nullptr;
    const ZBitmapFont* m_labelFont = nullptr;
    vtkTexture* m_labelTexture = nullptr;
};
