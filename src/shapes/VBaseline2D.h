#pragma once

#include "shapes/VShapeVisual.h"

// The polylines of a package on the map: lines (the current polyline yellow), textured markers
// on every entry of the polylines that show their vertices, yellow frames on entries that carry
// data, and a cross-hair on the highlighted vertex.
class VBaseline2D : public VShapeVisual
{
public:
    explicit VBaseline2D(ZObjectData* dataObject);
    ~VBaseline2D() override;

    QString className() override { return QStringLiteral("VBaseline2D"); }
    void Hide(bool render) override;
    virtual QString GetPickedId(vtkProp* prop, int markerIndex);
    // Makes the vertex's polyline current; a vertex (not a handle) gets the cross-hair.
    virtual void HighlightVertex(const QString& id, bool render);
    virtual bool MoveVertex(int globalIndex, double position[2], bool whole, int reserved);
    virtual bool InsertVertices(int globalIndex, int reserved, bool noInsert);
    // Value markers of the entries with data inside the enlarged view.
    virtual void CreateLabels();

    void UpdateLookupTable() override;

protected:
    int shapeCount(const ZShapeCollection& package) const override;
    void createShapes(ZShapeCollection& package, double z, double s) override;

private:
    vtkTexture* m_crossTexture = nullptr;
    vtkTexture* m_bracketTexture = nullptr;
};
