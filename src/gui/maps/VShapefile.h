#pragma once

#include "gui/canvas/VObject.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class ShapeLabelFont;
class XShapeItem;
class ZPoint4D;
class ZShapeData;
struct ShapePoly;
struct ShapeRecord;
class vtkCellArray;
class vtkFloatArray;
class vtkLookupTable;
class vtkPoints;
class vtkPolyDataMapper;

// The drawing of one shapefile layer: point features as tinted symbol squares, polylines as
// lines, polygons filled (holes left open) and outlined, and the features' labels, built anew for
// the current view after every change and every pan or zoom (sizes and tolerances are in screen
// pixels). One geometry actor (first collection) and one label actor (third) per layer; a cell
// of the geometry is traced back to its feature through the table of point ranges.
class VShapefile : public VObject
{
public:
    // One drawn feature: its first and last point in the geometry actor and its index in the layer.
    struct FeatureRange
    {
        int first;
        int last;
        int feature;
    };

    VShapefile(XShapeItem* item, ZShapeData* data);
    // A layer drawn on the view given rather than its item's (a layer without an item).
    VShapefile(XShapeItem* item, ZShapeData* data, MapView* view);
    ~VShapefile() override;

    bool Create() override { return Update(true); }
    // Rebuilds the actors for the current view; neither adds them to the renderer nor renders.
    // False for an empty layer, an undrawn shape type, or when no feature could be drawn.
    bool Update(bool render) override;
    QString GetPickedText(vtkProp* prop, int cellId) override;
    void Highlight(const QString& featureIndex, bool render) override;
    bool GetPopupText(int, const QString& featureIndex) override;
    QString className() override { return QStringLiteral("VShapefile"); }
    void CreateSymbolTextures();
    bool UpdateAndRender() { return Update(true); }

    // Index into the colour table of feature i by the symbology; -1 when it is not drawn.
    float featureClass(int feature) const;
    vtkSmartPointer<vtkLookupTable> createLookupTable() const;
    // The label of a feature: the label field's text, simplified, numbers in the display precision.
    QString labelText(int feature) const;
    // World units per font pixel for a label size (0 "Tiny" .. 4 "Extra Large") at pixel size p.
    static double labelFontFactor(int labelFontSize, double pixelSize);

    const std::vector<FeatureRange>& featureRanges() const { return m_featureRanges; }
    vtkPolyDataMapper* geometryMapper() const { return m_geometryMapper; }
    int drawnPointCount() const { return m_pointCount; }
    int drawnPolylineCount() const { return m_polylineCount; }
    int drawnPolygonCount() const { return m_polygonCount; }
    double layerDiagonal() const { return m_layerDiagonal; }
    // Rebuilds since construction: how often a change redrew the layer.
    int rebuildCount() const { return m_rebuilds; }

private:
    // The labels' bitmap font, drawn on the layer's first labelling.
    const ShapeLabelFont& labelFont() const;
    double displayOrder() const;
    double pixelSizeAt(double z) const;
    double symbolHalfSize(double pixelSize) const;
    bool viewExtent(double& xmin, double& ymin, double& xmax, double& ymax) const;
    bool layerHidden(double xmin, double ymin, double xmax, double ymax) const;
    // The highlighted feature of this layer (-1 when none); empties the highlight text.
    int takeHighlightedFeature() const;
    void keepHighlight(int highlighted, int feature) const;

    bool drawPoints();
    bool drawPolylines();
    bool drawPolygons();
    // Appends the points of the poly records in view that have a class; their classes in classes.
    bool collectPolyPoints(vtkPoints* points, vtkFloatArray* scalars, std::vector<float>& classes);
    void addPolygonCells(const ShapeRecord& record, int base, double pixelSize, vtkPoints* points,
                         vtkCellArray* lines, vtkCellArray* polys);
    void finishGeometry(vtkPolyData* data, double lineWidth, bool sceneScaled, vtkTexture* texture);

    void labelPoints();
    void labelPolylines();
    void labelPolygons();
    bool labelsWanted(double pixelSize, double threshold) const;
    void labelPolylinePart(const ShapePoly& poly, int part, double spacing, double factor, double z,
                           const QString& text, QStringList& texts, QList<ZPoint4D>& anchors) const;

    void highlightPoints(int feature, const QString& value, double z, double pixelSize);
    void highlightPolys(int feature, const QString& value, double z);

    ZShapeData* m_layer;
    mutable std::unique_ptr<ShapeLabelFont> m_labelFont;
    vtkPolyDataMapper* m_geometryMapper = nullptr;
    int m_pointCount = 0;
    int m_polylineCount = 0;
    int m_polygonCount = 0;
    std::vector<FeatureRange> m_featureRanges;
    double m_layerDiagonal = 0;
    int m_rebuilds = 0;
    std::array<vtkSmartPointer<vtkTexture>, 11> m_symbolTextures;
};
