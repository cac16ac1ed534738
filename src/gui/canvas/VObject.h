#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <vtkSmartPointer.h>

class MapView;
class ProjectSession;
class QWidget;
struct Preferences;
class SectionView;
class XItem;
class ZObjectData;
class vtkActor;
class vtkLookupTable;
class vtkMapper;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkProp;
class vtkPropCollection;
class vtkRenderWindow;
class vtkRenderer;
class vtkScalarsToColors;
class vtkTexture;

class VObject;
using PropMap = QHash<vtkProp*, VObject*>;

// Base of every visual object: the VTK side of a data object, drawn in the central canvas. It
// keeps up to six actor collections (drawn in the order 1, 2, 3, 6, 4, 5), builds actors from
// poly data by fixed recipes, adds and removes them to and from renderers, and keeps the canvas's
// map from pickable actors to their visual object current. It draws on the map view it is given
// (none for a visual that draws only into section windows, and in tests that draw nothing).
class VObject
{
public:
    VObject(XItem* item, ZObjectData* data, MapView* view);
    virtual ~VObject();
    VObject(const VObject&) = delete;
    VObject& operator=(const VObject&) = delete;

    virtual void UpdateByName(const QString&) {}
    // A refresh that folders ask of their shown children; what it redraws is the subclass's.
    virtual bool RefreshHook() { return true; }
    virtual bool Create() { return true; }
    virtual bool Update(bool /*render*/) { return true; }
    virtual bool BuildActors() { return true; }
    virtual bool Refresh() { return true; }
    // Draws the object into a row (column) cross-section window; false when it draws nothing there.
    virtual bool UpdateSectionView(int /*row*/, SectionView& /*view*/) { return false; }
    virtual bool UpdateSectionView2(int /*column*/, SectionView& /*view*/) { return false; }

    virtual void CreateActor(vtkPolyData* data, PropMap& pickMap, vtkPropCollection* collection, double opacityPercent,
                             double lineWidth, int stipplePattern, double r, double g, double b, double scaleX,
                             double scaleY, double scaleZ, vtkTexture* texture, bool pickable, bool wireframe);
    virtual void CreateColoredActor(vtkPolyData* data, PropMap& pickMap, vtkPropCollection* collection,
                                    const QColor& color, double opacityPercent, double lineWidth, int stipplePattern,
                                    vtkTexture* texture, bool pickable, bool wireframe);
    virtual void CreateLookupActor(vtkPolyData* data, vtkPropCollection* collection, vtkScalarsToColors* lookup,
                                   double opacityPercent, double lineWidth, double scaleX, double scaleY,
                                   double scaleZ, vtkTexture* texture, bool pickable);
    virtual void CreateRangeActor(vtkPolyData* data, vtkPropCollection* collection, vtkScalarsToColors* lookup,
                                  bool wireframe, double opacityPercent, double lineWidth, double rangeMin,
                                  double rangeMax, double scaleX, double scaleY, double scaleZ, vtkTexture* texture,
                                  bool pickable, bool usePointData, bool immediateMode);
    virtual vtkPolyDataMapper* CreateScalarActor(vtkPolyData* data, PropMap& pickMap, vtkPropCollection* collection,
                                                 vtkScalarsToColors* lookup, double opacityPercent, double lineWidth,
                                                 int stipplePattern, double rangeMin, double rangeMax, double scaleX,
                                                 double scaleY, double scaleZ, vtkTexture* texture, bool pickable,
                                                 bool returnMapper);

    virtual QString GetPickedText(vtkProp*, int /*cellId*/) { return QString(); }
    // The element a pick of the visual's cell means (where elements lie on one another, the
    // visual may prefer one); the cell itself by default.
    virtual int pickedElement(int cellId) { return cellId; }
    // A map element of the visual dragged to a map point (xyz, which the visual may snap): with
    // `whole` the element's whole shape moves; the last value is the Control key. True when handled.
    virtual bool PickPoint(int /*index*/, double* /*xyz*/, bool /*whole*/, int /*control*/) { return true; }
    // Completes the drag of element `index` at release; true when the visual inserted entries
    // before the element (its index then moved up by one).
    virtual bool ShowSelection(int /*index*/, int /*reserved*/, bool /*noInsert*/) { return false; }
    virtual void Highlight(const QString& /*id*/, bool /*render*/) {}
    virtual bool GetPopupText(int, const QString&) { return false; }
    // The hover popup of a picked prop; visuals whose collections tell their elements apart take
    // the prop, the others their cell id and key.
    virtual bool GetPopupTextOfProp(vtkProp*, int cellId, const QString& key) { return GetPopupText(cellId, key); }
    virtual QString className() { return QStringLiteral("VObject"); }
    virtual bool GetViewBounds(double& xmin, double& xmax, double& ymin, double& ymax);

    virtual void AddToRenderer(vtkRenderer* renderer, vtkRenderWindow* window, bool render);
    virtual void AddActor(vtkProp* prop, vtkRenderer* renderer, vtkRenderWindow* window, bool render);
    virtual void AddActors(vtkPropCollection* props, vtkRenderer* renderer, vtkRenderWindow* window, bool render);
    virtual void RemoveActor(PropMap& pickMap, vtkProp* prop, vtkRenderer* renderer, vtkRenderWindow* window, bool render);
    virtual void RemoveFromRenderer(PropMap& pickMap, vtkRenderer* renderer, vtkRenderWindow* window, bool render);
    virtual void RemoveActors(PropMap& pickMap, vtkPropCollection* props, vtkRenderer* renderer,
                              vtkRenderWindow* window, bool render);
    virtual void ClearCollections();
    virtual void Hide(bool render);
    virtual void Show(bool render);
    virtual void Clear(bool render);
    virtual void AddToMainRenderer(bool render);

    virtual void InsertPolygonCell(vtkPolyData* data, int count, int firstId);
    virtual void InsertQuadCell(vtkPolyData* data, int id0, int id1, int id2, int id3, int offset);
    virtual void InsertPolyLineCell(vtkPolyData* data, int count, int firstId);
    virtual void InsertPolyLine4Cell(vtkPolyData* data, int id0, int id1, int id2, int id3, int offset);
    virtual void InsertLineCell(vtkPolyData* data, int id0, int id1);

    MapView* mapView() const { return m_mapView; }
    // The window of the map the visual draws on, which its dialogs and messages open over; null
    // without a map view or canvas.
    QWidget* dialogWindow() const;
    // The session and the preferences of the map the visual draws on: null and the defaults
    // without a map view; its change mark raised, nothing without one.
    ProjectSession* session() const;
    const Preferences& preferences() const;
    void markProjectChanged() const;

    ZObjectData* m_pData;
    XItem* m_pItem;
    vtkPropCollection* m_props1;
    vtkPropCollection* m_props2;
    vtkPropCollection* m_props3;
    vtkPropCollection* m_props4 = nullptr;
    vtkPropCollection* m_props5 = nullptr;
    vtkPropCollection* m_props6;

protected:
    MapView* m_mapView;
    // The map view's main renderer and render window; null without a view or canvas.
    vtkRenderer* viewRenderer() const;
    vtkRenderWindow* viewWindow() const;

    // The existing collections in drawing order.
    QList<vtkPropCollection*> collections() const;
    // The canvas's pick map, or a private empty one when no canvas exists.
    PropMap& canvasPickMap() const;
    void render(vtkRenderer* renderer, vtkRenderWindow* window) const;
    // A level-of-detail actor when the data object asks for one, else a plain actor.
    vtkSmartPointer<vtkActor> newActor(vtkMapper* mapper) const;
};

// A new actor of one colour (scalar colouring off) for the poly data; the caller owns it.
vtkActor* createActor(vtkPolyData* data, double opacityPercent, double lineWidth, int stipplePattern, bool pickable,
                      double r, double g, double b, double scaleX, double scaleY, double scaleZ, vtkTexture* texture);
