#pragma once

#include "gui/canvas/VObject.h"
#include "core/geometry/ZPoint2D.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class ModelGrid;
class ModelPackageSet;
class ModelResultHooks;
class XModflowGridItem;
class ZFDModel;
class ZModflowData;
class ZModflowGridData;
class vtkPolyData;
class vtkProp;
class vtkPropCollection;
class vtkRenderWindow;
class vtkRenderer;
class vtkTexture;

// What the grid drawing reads of its model: the stored object (identity, extent, drawing order,
// time and georeference), the grid, the packages and the result readers; all null without a model.
struct GridDrawingModel {
    ZFDModel* object = nullptr;
    ModelGrid* grid = nullptr;
    const ModelPackageSet* packages = nullptr;
    ModelResultHooks* results = nullptr;
};

// The plan view of one model's grid on the map: the grid lines, dashed previews of pending
// column and row splits, the model box and the seven cell classes of the current layer, each
// drawn as the outline of its cells or as filled cells, by the settings of ZModflowGridData.
// It also keeps the outline of a georeference edit (corner markers and the moved or rotated
// outline) until the edit is applied to the model.
class VModflowGrid : public VObject
{
public:
    // The grid of the settings' model, whose parts it is handed, draws on its item's map; one made
    // without an item on `view`.
    VModflowGrid(XModflowGridItem* item, ZModflowGridData* settings, const GridDrawingModel& model,
                 MapView* view = nullptr);
    ~VModflowGrid() override;

    bool Create() override;
    bool Update(bool render) override;
    bool BuildActors() override;
    QString className() override { return QStringLiteral("VModflowGrid"); }
    // Drags corner marker `index` to the map point xy (moveAll: the whole outline moves with it).
    bool PickPoint(int index, double* xy, bool moveAll, int control) override;

    virtual void DrawActiveCellPerimeter(const QList<double>& ibound);
    virtual void DrawInactiveCellPerimeter(const QList<double>& ibound);
    virtual void DrawDryCellPerimeter(const QList<double>& ibound);
    virtual void DrawFixedHeadCellPerimeter(const QList<double>& ibound);
    virtual void DrawActiveConcentrationCellPerimeter(const QList<double>& ibound, const QList<double>& icbound);
    virtual void DrawInactiveConcentrationCellPerimeter(const QList<double>& ibound, const QList<double>& icbound);
    virtual void DrawFixedConcentrationCellPerimeter(const QList<double>& ibound, const QList<double>& icbound);
    virtual void DrawAllGridLines();
    virtual void DrawVariableHeadGridLines(const QList<double>& ibound);
    virtual void DrawNoFlowGridLines(const QList<double>& ibound);
    virtual void DrawFilledCells(int cellClass, const QList<double>& ibound, const QList<double>& icbound);
    void DrawRefinementLines();
    bool IsDryCell(float head, int ibound) const;

    // Model box and georeference editing (VModflowGridGeoreference.cpp).
    void DrawModelBox();
    void LoadCornersFromModel();
    void DrawCornerMarkers();
    void DrawShiftedOutline(bool fromModel, const ZPoint2D& offset);
    void DrawRotatedOutline(const ZPoint2D& pivot, double degrees);
    void ShowGeoreferenceMarkers();
    void HideGeoreferenceMarkers();
    void ApplyGeoreferenceEdit();

    // The poly data of the last build's drawings without a class actor: "GridLines",
    // "RefinementLines", "ModelBox", and of the edit outline: "Outline", "CornerMarkers".
    vtkPolyData* builtData(const QString& name) const;
    const QList<ZPoint2D>& georeferenceCorners() const { return m_georeferenceCorners; }
    vtkPropCollection* outlineProps() const { return m_outlineProps; }
    vtkPropCollection* markerProps() const { return m_markerProps; }

    ZModflowGridData* m_settings = nullptr;
    XModflowGridItem* m_gridItem = nullptr;
    // The actor of each cell class drawn by the last build, by GridCellClass value.
    QMap<int, vtkProp*> m_CellClassActors;

protected:
    vtkRenderer* m_renderer = nullptr;
    vtkRenderWindow* m_renderWindow = nullptr;
    GridDrawingModel m_model;
    // An edited georeference is applied to the whole model (its grid, nodes and map rotation).
    ZModflowData* m_georeferencedModel = nullptr;
    double m_verticalScale = 1.0;

private:
    struct Layer;
    // The perimeter of the members of one class, when its settings ask for it.
    void drawPerimeter(int cellClass, const QList<double>& ibound, const QList<double>& icbound);
    void drawCellLines(bool noFlow, const QList<double>& ibound);
    void addGridLineActor(vtkPolyData* data, const QString& name);
    void addDashedActor(vtkPolyData* data, const QString& name, const QColor& color, double opacity,
                        double lineWidth, vtkPropCollection* collection, bool render);
    std::unique_ptr<float[]> currentHeads() const;
    double gridDepth() const;
    void rememberData(const QString& name, vtkPolyData* data);

    QList<ZPoint2D> m_georeferenceCorners;
    vtkTexture* m_dotsTexture = nullptr;
    vtkPropCollection* m_outlineProps = nullptr;
    vtkPropCollection* m_markerProps = nullptr;
    QMap<QString, vtkPolyData*> m_builtData;
};
