#pragma once

#include "gui/canvas/VObject.h"
#include "core/geometry/ZPoint2D.h"

#include <QColor>
#include <QList>
#include <QString>

class ZShapeCollection;
class vtkLookupTable;
class vtkPolyData;
class vtkTexture;

// What the polyline and polygon visuals of a package share: the drawing plane of the package's
// model, marker sizes in screen pixels, the colour table with the current shape in yellow, and
// the textured vertex markers. The data object must also be a ZShapeCollection (the package).
class VShapeVisual : public VObject
{
public:
    ~VShapeVisual() override;

    // Hides and empties the collections, then draws the package's shapes (nothing when the
    // view is zoomed out to 10,000 map units a pixel). False when the data object is no package.
    bool Create() override;
    bool Update(bool render) override;
    virtual void UpdateLookupTable() = 0;
    // The m_id of the shape holding the marker.
    virtual QString GetPickedId(vtkProp* prop, int markerIndex);
    // The text of a picked marker for the package's pick menu: its shape's m_id (empty when no
    // shown shape holds the marker).
    QString GetPickedText(vtkProp* prop, int markerIndex) override { return GetPickedId(prop, markerIndex); }
    // Moves a marker's entry (or its whole shape); position: map coordinates in, snapped out.
    virtual bool MoveVertex(int globalIndex, double position[2], bool whole, int reserved);
    // Turns a dragged handle into a vertex; true when entries were inserted.
    virtual bool InsertVertices(int globalIndex, int reserved, bool noInsert);
    // A marker dragged on the map: MoveVertex (with whole = Shift held).
    bool PickPoint(int index, double* xyz, bool whole, int reserved) override;
    // The drag's release: InsertVertices.
    bool ShowSelection(int index, int reserved, bool noInsert) override;

    // The plane z = -20 (d - 2) of the data object's display order d.
    double drawingPlane() const;
    // World size of one screen pixel at z, at least 0.5.
    double markerScale(double z) const;
    // Half the side of a vertex marker in map units, as the markers are drawn.
    double markerHalfSize() const { return 10 * markerScale(drawingPlane()); }

    vtkLookupTable* m_lookupTable = nullptr;
    vtkTexture* m_vertexTexture = nullptr;
    QString m_qsHighlightId;
    bool m_bVerticesPickable = false;

protected:
    VShapeVisual(ZObjectData* dataObject, MapView* view);

    ZShapeCollection* shapes() const;
    virtual int shapeCount(const ZShapeCollection& package) const = 0;
    virtual QString pickedShapeId(ZShapeCollection& package, int markerIndex) const = 0;
    virtual bool moveEntry(ZShapeCollection& package, int markerIndex, ZPoint2D& to, bool whole, double snap) = 0;
    virtual bool insertEntries(ZShapeCollection& package, int markerIndex, bool noInsert) = 0;
    // Builds the actors on plane z with marker scale s.
    virtual void createShapes(ZShapeCollection& package, double z, double s) = 0;
    // Line actor of the given point runs, one per shape (empty for shapes that are off), coloured
    // through the lookup table by shape index; closed runs return to their first point.
    void addShapeLines(const QList<QList<ZPoint2D>>& runs, bool closed, double z, double opacity, double width);
    // Sets the project's and the package's modified flags when changed; then redraws and shows.
    void finishEdit(bool changed);
    // One RGBA entry per shape; entries of shapes that are off stay unset.
    void rebuildLookupTable(const QList<bool>& on, int current, const QColor& colour);
    // Adds a textured square of half size h per centre, using strip cell cells[i].
    static void addMarker(vtkPolyData* data, const ZPoint2D& centre, double z, double h, int cell);
    static vtkPolyData* newMarkerData();
    ZPoint2D toView(const ZPoint2D& mapPoint) const;
    void setProjectModified() const;

private:
    void renderMap() const;
};

// The marker picture strip: four 32 x 32 cells (first vertex, handle, vertex, crossed vertex).
QImage markerStripImage();
// The highlight cross-hair and the value-marker corner brackets.
QImage selectionCrossImage();
QImage selectionBracketsImage();
