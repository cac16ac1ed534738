#pragma once

#include "gui/canvas/VObject.h"
#include "core/model/ZModflowPackageDisplay.h"

#include <vector>

class ModelGrid;
class ModflowCell;
class SectionView;
class VBaseline2D;
class VPolygon2D;
class XItem;
class ZModflowPackage;
class vtkLookupTable;
class vtkPoints;
class vtkCellArray;
class vtkDoubleArray;

// The package on the map: its cells of the current layer (and on the row and column sections),
// coloured by the sign of each cell's first value with the package's three colours; the visuals
// of its polygons and polylines, the map's menus while it is edited and the shape managers. Every package gets one once the interface has registered the factory (see
// InterfaceServices); the package's tree item shows and updates the cells through the VObject
// operations.
class VModflowPackage : public ZModflowPackageDisplay, public VObject
{
public:
    // The visual draws on its item's map, else on that of its model's item, else on `view` (a
    // package the model library made before the model had an item).
    explicit VModflowPackage(ZModflowPackage& package, XItem* item = nullptr, MapView* view = nullptr);
    VModflowPackage(ZModflowPackage& package, MapView* view) : VModflowPackage(package, nullptr, view) {}
    ~VModflowPackage() override;

    // ---- The package's cells ----
    QString className() override { return QStringLiteral("VModflowPackage"); }
    bool Create() override { return Update(true); }
    bool Refresh() override { return Update(true); }
    // Loads the current data when needed, rebuilds the plan actor, releases the data when the
    // package asks for it and is not edited.
    bool Update(bool render) override;
    bool BuildActors() override;
    bool UpdateSectionView(int row, SectionView& view) override;
    bool UpdateSectionView2(int column, SectionView& view) override;
    virtual void BuildLookupTable();
    // Neighbouring cells of one class in a grid row merge into one polygon; only cells that
    // meet the visible part of the map are drawn.
    virtual void BuildPlanActors();
    // Every cell of the row (column) whatever its layer, between its top and bottom.
    virtual void BuildRowSection(int row, SectionView& view);
    virtual void BuildColumnSection(int column, SectionView& view);

    vtkLookupTable* lookupTable = nullptr;
    vtkPropCollection* rowSectionActors = nullptr;
    vtkPropCollection* columnSectionActors = nullptr;

    void drawPolygons() override;
    void drawPolylines() override;
    void hideShapes() override;
    void showPolylines(bool render) override;
    void hidePolylines(bool render) override;
    void showShapeInput(bool polygons, bool polylines) override;
    void showContextMenu() override;
    void showPickContextMenu(const QString& text, int vertex) override;
    void zoomToBox(double xmin, double xmax, double ymin, double ymax) override;
    bool viewExtent(double& xmin, double& ymin, double& xmax, double& ymax) override;
    bool lastEventWorldPoint(ZPoint2D& point) override;
    int pickedPolylineVertex() const override;
    void clearPickedElement() override;

    // The display of a package, when it is one of these.
    static VModflowPackage* of(const ZModflowPackage& package);

    VPolygon2D* polygonVisual = nullptr;
    VBaseline2D* polylineVisual = nullptr;

protected:
    // The grid of the package's model; null without a model.
    const ModelGrid* modelGrid() const;
    // The plan actor's height: the package's display order times -20.
    double planHeight();
    // The visible part of the map; false (draw everything) without a view.
    bool visibleExtent(double& xmin, double& ymin, double& xmax, double& ymax) const;
    bool isEdited() const;
    void loadForDrawing(bool always);
    void releaseAfterDrawing();
    // The polygons (with their class per point) become the actor of the collection.
    void createCellActor(vtkPoints* points, vtkCellArray* polygons, vtkDoubleArray* classes, PropMap& pickMap,
                         vtkPropCollection* collection);
    // The drawing of one row (alongRow) or column section into its collection, which it empties
    // first; every cell of the section over its section span.
    virtual void buildSection(bool alongRow, int index, SectionView& view, vtkPropCollection* collection);
    // The upper and lower end of a display cell in a section, given the cell's top and bottom:
    // the whole cell here.
    virtual void sectionSpan(const ModflowCell& /*cell*/, double& /*top*/, double& /*bottom*/) const {}
    // The grid's world nodes ((NCOL + 1) x (NROW + 1), row by row), brought up to date; null
    // without a grid.
    const QVector<ZPoint2D>* planNodes(int& ncol, int& nrow) const;
    // The plan classes of the current layer's cells (see PackageCellRuns), cells out of the
    // visible part of the map taken out.
    std::vector<signed char> planClasses(const QVector<ZPoint2D>& nodes, int ncol, int nrow) const;

    ZModflowPackage& m_package;
};
