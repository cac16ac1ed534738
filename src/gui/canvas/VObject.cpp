/*
 * Implements the shared life cycle of visuals: poly data goes through a Create method into a
 * mapper and an actor, the actor into a collection and, if pickable, into a pick map, and the
 * collections are then added to or removed from a renderer. The collections own the actors, while
 * the pick map holds bare pointers, so actors must leave the map before their collection is
 * emptied. Bulk operations pass false for rendering to each step and render once at the end.
 */
#include "gui/canvas/VObject.h"


#include "core/app/ApplicationInfo.h"
#include "core/tree/ZObjectData.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/canvas/XCanvas3D.h"

#include <QMessageBox>

#include <vtkActor.h>
#include <vtkCellType.h>
#include <vtkColorTransferFunction.h>
#include <vtkIdList.h>
#include <vtkLODActor.h>
#include <vtkOpenGLPolyDataMapper.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkScalarsToColors.h>
#include <vtkSmartPointer.h>
#include <vtkTexture.h>

#include <new>

namespace {

// Keeps its position in a local iterator rather than in the collection, so traversals of the same
// collection can nest. The visitor must not add to or remove from the collection itself.
void forEachProp(vtkPropCollection* props, const std::function<void(vtkProp*)>& visit)
{
    if (!props)
        return;
    vtkCollectionSimpleIterator it;
    props->InitTraversal(it);
    while (vtkProp* prop = props->GetNextProp(it))
        visit(prop);
}

// Takes opacity as a fraction, so callers convert from percent first. A line width of zero or less
// keeps VTK's default, and a null texture leaves the actor untextured.
void applyCommonProperties(vtkActor* actor, double opacity, double lineWidth, double scaleX, double scaleY,
                           double scaleZ, bool pickable, bool wireframe, vtkTexture* texture)
{
    vtkProperty* property = actor->GetProperty();
    property->SetOpacity(opacity);
    actor->SetScale(scaleX, scaleY, scaleZ);
    actor->SetPickable(pickable);
    if (lineWidth > 0)
        property->SetLineWidth(float(lineWidth));
    if (wireframe)
        property->SetRepresentationToWireframe();
    else
        property->SetRepresentationToSurface();
    if (texture)
        actor->SetTexture(texture);
}

void applyScalarRange(vtkPolyDataMapper* mapper, vtkScalarsToColors* lookup, double rangeMin, double rangeMax)
{
    if (lookup)
        mapper->SetLookupTable(lookup);
    // A range of 0 to 0 together with a lookup table means that no range was given, and the
    // table's own range applies. With 0 to 5, or without a table, the passed numbers are used.
    if (rangeMin == 0 && rangeMax == 0 && lookup)
        mapper->UseLookupTableScalarRangeOn();
    else
        mapper->SetScalarRange(float(rangeMin), float(rangeMax));
    mapper->Update();
}

}  // namespace

// Item, data and view are kept as plain pointers and not owned. Collections 4 and 5 start out
// null; a subclass that sets one gives up a reference, because the destructor calls Delete on
// every collection present.
VObject::VObject(XItem* item, ZObjectData* data, MapView* view)
    : m_pData(data), m_pItem(item), m_props1(vtkPropCollection::New()), m_props2(vtkPropCollection::New()),
      m_props3(vtkPropCollection::New()), m_props6(vtkPropCollection::New()), m_mapView(view)
{
}

VObject::~VObject()
{
    // The pick state must not keep pointing at a destroyed visual. With a canvas, the canvas is
    // told; without one, the map view's last pick is reset here if it was this object.
    if (m_mapView && m_mapView->canvas()) {
        m_mapView->canvas()->forgetVisual(this);
    } else if (m_mapView && m_mapView->lastPickedVisual == this) {
        m_mapView->lastPickedVisual = nullptr;
        m_mapView->lastPickedId.clear();
    }
    // The order matters: Hide finds the actors through the collections, so these are emptied only
    // afterwards and released last. The qualified name shows that no subclass override runs during
    // destruction.
    VObject::Hide(false);
    ClearCollections();
    for (vtkPropCollection* props : collections())
        props->Delete();
}

QList<vtkPropCollection*> VObject::collections() const
{
    QList<vtkPropCollection*> result;
    // Here 6 comes before 4 and 5, and since props are added to the renderer in this order,
    // changing it changes what is drawn over what. Null entries are left out, so callers need no
    // check.
    for (vtkPropCollection* props : {m_props1, m_props2, m_props3, m_props6, m_props4, m_props5})
        if (props)
            result << props;
    return result;
}

vtkRenderer* VObject::viewRenderer() const { return m_mapView ? m_mapView->mainRenderer() : nullptr; }

vtkRenderWindow* VObject::viewWindow() const { return m_mapView ? m_mapView->renderWindow() : nullptr; }

PropMap& VObject::canvasPickMap() const
{
    // One map is shared by all visuals without a canvas. It is emptied on each such call, so
    // entries written through an earlier reference do not survive.
    static PropMap none;
    if (m_mapView && m_mapView->canvas())
        return m_mapView->canvas()->m_propToObject;
    none.clear();
    return none;
}

QWidget* VObject::dialogWindow() const
{
    return m_mapView && m_mapView->canvas() ? m_mapView->canvas()->window() : nullptr;
}

ProjectSession* VObject::session() const { return m_mapView ? &m_mapView->session() : nullptr; }

const Preferences& VObject::preferences() const
{
    return m_mapView ? m_mapView->preferences() : Preferences::defaults();
}

void VObject::markProjectChanged() const
{
    if (m_mapView)
        m_mapView->session().markChanged();
}

void VObject::render(vtkRenderer* renderer, vtkRenderWindow* window) const
{
    // Covers every render made through this class while the map view closes down.
    if (m_mapView && m_mapView->isClosing())
        return;
    // Newly added props may lie outside the old near and far planes and would be cut off without
    // this.
    if (renderer)
        renderer->ResetCameraClippingRange();
    // The map's own window is rendered through the map view; other windows, such as those of
    // cross-sections, are rendered directly.
    if (window && m_mapView && window == m_mapView->renderWindow())
        m_mapView->render();
    else if (window)
        window->Render();
}

// The returned smart pointer is the only reference to the actor, so it must go into a collection
// or renderer to live on.
vtkSmartPointer<vtkActor> VObject::newActor(vtkMapper* mapper) const
{
    vtkSmartPointer<vtkActor> actor;
    if (m_pData && m_pData->m_bLODActor)
        actor = vtkSmartPointer<vtkLODActor>::New();
    else
        actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->SetVisibility(true);
    return actor;
}

void VObject::CreateActor(vtkPolyData* data, PropMap& pickMap, vtkPropCollection* collection, double opacityPercent,
                          double lineWidth, int stipplePattern, double r, double g, double b, double scaleX,
                          double scaleY, double scaleZ, vtkTexture* texture, bool pickable, bool wireframe)
{
    if (!data)
        return;
    auto mapper = vtkSmartPointer<vtkOpenGLPolyDataMapper>::New();
    mapper->SetInputData(data);
    mapper->SetScalarModeToUsePointData();
    // Saturation is 0 at both ends, so the hue has no effect and scalars from 0 to 1 run from dark
    // grey to white: 0.5 gives a grey of 0.6. Data without point scalars shows the plain colour r,
    // g, b instead.
    auto greys = vtkSmartPointer<vtkColorTransferFunction>::New();
    greys->AddHSVPoint(0.0, 120.0 / 360.0, 0.0, 0.2);
    greys->AddHSVPoint(1.0, 120.0 / 360.0, 0.0, 1.0);
    mapper->SetLookupTable(greys);
    mapper->SetColorModeToMapScalars();
    mapper->Update();
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->SetVisibility(true);
    actor->GetProperty()->SetInterpolationToPhong();
    actor->GetProperty()->SetColor(r, g, b);
    actor->GetProperty()->SetLineStipplePattern(stipplePattern);
    // Percent becomes a fraction capped at 1, so 40 gives 0.4 and 150 gives 1.0.
    applyCommonProperties(actor, std::min(opacityPercent / 100.0, 1.0), lineWidth, scaleX, scaleY, scaleZ, pickable,
                          wireframe, texture);
    if (collection)
        collection->AddItem(actor);
    // The map stores the bare pointer and does not keep the actor alive; the reference in the
    // collection does. The entry must be removed before that reference goes.
    if (pickable)
        pickMap.insert(actor, this);
}

void VObject::CreateColoredActor(vtkPolyData* data, PropMap& pickMap, vtkPropCollection* collection,
                                 const QColor& color, double opacityPercent, double lineWidth, int stipplePattern,
                                 vtkTexture* texture, bool pickable, bool wireframe)
{
    // QColor's float components already run from 0 to 1, as VTK expects. The scale is fixed at 1
    // on all axes.
    CreateActor(data, pickMap, collection, opacityPercent, lineWidth, stipplePattern, color.redF(), color.greenF(),
                color.blueF(), 1, 1, 1, texture, pickable, wireframe);
}

// Sets no scalar range, unlike CreateRangeActor and CreateScalarActor. It takes no pick map
// either, so pickable actors are registered in the canvas's map, and wireframe follows the data
// object's flag.
void VObject::CreateLookupActor(vtkPolyData* data, vtkPropCollection* collection, vtkScalarsToColors* lookup,
                                double opacityPercent, double lineWidth, double scaleX, double scaleY, double scaleZ,
                                vtkTexture* texture, bool pickable)
{
    if (!data)
        return;
    auto mapper = vtkSmartPointer<vtkOpenGLPolyDataMapper>::New();
    mapper->SetInputData(data);
    mapper->SetScalarModeToUsePointData();
    if (lookup)
        mapper->SetLookupTable(lookup);
    mapper->Update();
    vtkSmartPointer<vtkActor> actor = newActor(mapper);
    actor->GetProperty()->SetInterpolationToPhong();
    applyCommonProperties(actor, std::min(opacityPercent / 100.0, 1.0), lineWidth, scaleX, scaleY, scaleZ, pickable,
                          m_pData && m_pData->m_bUseWireframe, texture);
    if (collection)
        collection->AddItem(actor);
    if (pickable)
        canvasPickMap().insert(actor, this);
}

void VObject::CreateRangeActor(vtkPolyData* data, vtkPropCollection* collection, vtkScalarsToColors* lookup,
                               bool wireframe, double opacityPercent, double lineWidth, double rangeMin,
                               double rangeMax, double scaleX, double scaleY, double scaleZ, vtkTexture* texture,
                               bool pickable, bool usePointData, bool /*immediateMode: always on in this VTK*/)
{
    if (!data)
        return;
    // Building the mapper runs the pipeline, which can fail on very large data. An exception ends
    // in a message box naming the data object and does not reach the caller.
    try {
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        mapper->SetInputData(data);
        // Decides whether colours come from values stored per point, blended across a cell, or per
        // cell, giving each cell one colour.
        if (usePointData)
            mapper->SetScalarModeToUsePointData();
        else
            mapper->SetScalarModeToUseCellData();
        applyScalarRange(mapper, lookup, rangeMin, rangeMax);
        vtkSmartPointer<vtkActor> actor = newActor(mapper);
        actor->GetProperty()->SetInterpolationToPhong();
        applyCommonProperties(actor, opacityPercent / 100.0, lineWidth, scaleX, scaleY, scaleZ, pickable, wireframe,
                              texture);
        if (collection)
            collection->AddItem(actor);
        if (pickable)
            canvasPickMap().insert(actor, this);
    } catch (...) {
        const QString name = m_pData ? m_pData->m_qsDisplayName : QString();
        QMessageBox::critical(dialogWindow(), ApplicationInfo::applicationName(),
                              QStringLiteral("Failed to create the graphical object of %1.\nThe object exceeds the memory limit").arg(name));
    }
}

vtkPolyDataMapper* VObject::CreateScalarActor(vtkPolyData* data, PropMap& pickMap, vtkPropCollection* collection,
                                              vtkScalarsToColors* lookup, double opacityPercent, double lineWidth,
                                              int stipplePattern, double rangeMin, double rangeMax, double scaleX,
                                              double scaleY, double scaleZ, vtkTexture* texture, bool pickable,
                                              bool returnMapper)
{
    if (!data)
        return nullptr;
    // Held as a raw pointer because its reference may be handed to the caller. The actor takes a
    // second one in newActor.
    vtkPolyDataMapper* mapper = vtkOpenGLPolyDataMapper::New();
    mapper->SetInputData(data);
    mapper->SetScalarModeToUsePointData();
    applyScalarRange(mapper, lookup, rangeMin, rangeMax);
    vtkSmartPointer<vtkActor> actor = newActor(mapper);
    actor->GetProperty()->SetInterpolationToFlat();
    actor->GetProperty()->SetLineStipplePattern(stipplePattern);
    applyCommonProperties(actor, std::min(opacityPercent / 100.0, 1.0), lineWidth, scaleX, scaleY, scaleZ, pickable,
                          m_pData && m_pData->m_bUseWireframe, texture);
    if (collection)
        collection->AddItem(actor);
    if (pickable)
        pickMap.insert(actor, this);
    // With returnMapper the caller receives the creation reference and must call Delete on it.
    // Otherwise it is released here, the mapper lives as long as the actor, and the result is null
    // even though the actor was built.
    if (returnMapper)
        return mapper;
    mapper->Delete();
    return nullptr;
}

bool VObject::GetViewBounds(double& xmin, double& xmax, double& ymin, double& ymax)
{
    // The four output values are left untouched in this case, so callers must check the result
    // before using them.
    if (!m_mapView)
        return false;
    const bool inside = m_mapView->getViewExtent(xmin, ymin, xmax, ymax, true, true, 0);
    // Both sizes are taken before any edge moves, so the margins are equal: 0 to 100 becomes -10
    // to 110.
    const double width = xmax - xmin;
    const double height = ymax - ymin;
    xmin -= width / 10;
    xmax += width / 10;
    ymin -= height / 10;
    ymax += height / 10;
    return inside;
}

// Only puts the prop into the renderer. It joins no collection or pick map, so the
// collection-based Hide will not take it out again.
void VObject::AddActor(vtkProp* prop, vtkRenderer* renderer, vtkRenderWindow* window, bool doRender)
{
    if (!prop || !renderer)
        return;
    renderer->AddActor(prop);
    if (doRender)
        render(renderer, window);
}

void VObject::AddActors(vtkPropCollection* props, vtkRenderer* renderer, vtkRenderWindow* window, bool doRender)
{
    if (!props || !renderer)
        return;
    forEachProp(props, [renderer](vtkProp* prop) { renderer->AddActor(prop); });
    if (doRender)
        render(renderer, window);
}

void VObject::AddToRenderer(vtkRenderer* renderer, vtkRenderWindow* window, bool doRender)
{
    // Goes through the virtual AddActors, so a subclass override of it takes effect here too.
    for (vtkPropCollection* props : collections())
        AddActors(props, renderer, window, false);
    if (doRender)
        render(renderer, window);
}

void VObject::AddToMainRenderer(bool doRender)
{
    if (m_mapView)
        AddToRenderer(m_mapView->mainRenderer(), m_mapView->renderWindow(), doRender);
}

void VObject::RemoveActor(PropMap& pickMap, vtkProp* prop, vtkRenderer* renderer, vtkRenderWindow* window, bool doRender)
{
    if (!prop)
        return;
    if (renderer)
        renderer->RemoveActor(prop);
    // Happens even without a renderer, so that no entry is left for a prop that may soon be
    // deleted.
    pickMap.remove(prop);
    if (doRender)
        render(renderer, window);
}

void VObject::RemoveActors(PropMap& pickMap, vtkPropCollection* props, vtkRenderer* renderer, vtkRenderWindow* window,
                           bool doRender)
{
    if (!props)
        return;
    // Changes the renderer and the pick map but not the collection being walked, which keeps its
    // actors for a later AddActors.
    forEachProp(props, [&](vtkProp* prop) {
        if (renderer)
            renderer->RemoveActor(prop);
        pickMap.remove(prop);
    });
    if (doRender)
        render(renderer, window);
}

void VObject::RemoveFromRenderer(PropMap& pickMap, vtkRenderer* renderer, vtkRenderWindow* window, bool doRender)
{
    for (vtkPropCollection* props : collections())
        RemoveActors(pickMap, props, renderer, window, false);
    if (doRender)
        render(renderer, window);
}

void VObject::Hide(bool doRender)
{
    vtkRenderer* renderer = m_mapView ? m_mapView->mainRenderer() : nullptr;
    vtkRenderWindow* window = m_mapView ? m_mapView->renderWindow() : nullptr;
    // A null renderer is accepted: nothing is taken out of a scene, but the pick entries are still
    // cleared. This lets the destructor hide a visual that has no view.
    RemoveFromRenderer(canvasPickMap(), renderer, window, doRender);
}

// A visual without a data object, or whose data is marked invisible, is not added by this method.
// AddToMainRenderer makes no such check.
void VObject::Show(bool doRender)
{
    if (!m_pData || !m_pData->m_bVisible || !m_mapView)
        return;
    for (vtkPropCollection* props : collections())
        AddActors(props, m_mapView->mainRenderer(), m_mapView->renderWindow(), false);
    if (doRender)
        render(m_mapView->mainRenderer(), m_mapView->renderWindow());
}

// Releases the collections' references, which deletes actors nobody else holds. Actors still in a
// renderer would stay on screen with no collection left to find them by, so hide first.
void VObject::ClearCollections()
{
    for (vtkPropCollection* props : collections())
        props->RemoveAllItems();
}

void VObject::Clear(bool doRender)
{
    // Must precede the emptying, because Hide reaches the actors through the collections. Any
    // rendering happens here, when they have already left the scene.
    Hide(doRender);
    ClearCollections();
}

namespace {

// The ids refer to points of the same poly data, and its cell arrays must have been set up, for
// instance with Allocate, before cells are inserted.
void insertCell(vtkPolyData* data, int cellType, std::initializer_list<vtkIdType> ids)
{
    auto list = vtkSmartPointer<vtkIdList>::New();
    for (vtkIdType id : ids)
        list->InsertNextId(id);
    data->InsertNextCell(cellType, list);
}

// Uses consecutive point ids: a count of 4 from id 10 gives 10, 11, 12, 13. The points must
// therefore have been inserted one after another.
void insertRun(vtkPolyData* data, int cellType, int count, int firstId)
{
    auto list = vtkSmartPointer<vtkIdList>::New();
    for (int i = 0; i < count; ++i)
        list->InsertNextId(firstId + i);
    data->InsertNextCell(cellType, list);
}

}  // namespace

void VObject::InsertPolygonCell(vtkPolyData* data, int count, int firstId) { insertRun(data, VTK_POLYGON, count, firstId); }

void VObject::InsertQuadCell(vtkPolyData* data, int id0, int id1, int id2, int id3, int offset)
{
    // The offset shifts ids that are local to one shape to where its points start: 0, 1, 2, 3 with
    // offset 8 become 8, 9, 10, 11. Ids go around the outline in order, and VTK closes the polygon
    // itself.
    insertCell(data, VTK_POLYGON, {id0 + offset, id1 + offset, id2 + offset, id3 + offset});
}

// Unlike a polygon, a polyline stays open; closing it needs a last point at the position of the
// first.
void VObject::InsertPolyLineCell(vtkPolyData* data, int count, int firstId) { insertRun(data, VTK_POLY_LINE, count, firstId); }

void VObject::InsertPolyLine4Cell(vtkPolyData* data, int id0, int id1, int id2, int id3, int offset)
{
    insertCell(data, VTK_POLY_LINE, {id0 + offset, id1 + offset, id2 + offset, id3 + offset});
}

void VObject::InsertLineCell(vtkPolyData* data, int id0, int id1) { insertCell(data, VTK_LINE, {id0, id1}); }

// Stands apart from the visuals: the actor enters no collection or pick map, so the caller must
// place it in a renderer, register it for picking if wanted, and release it.
vtkActor* createActor(vtkPolyData* data, double opacityPercent, double lineWidth, int stipplePattern, bool pickable,
                      double r, double g, double b, double scaleX, double scaleY, double scaleZ, vtkTexture* texture)
{
    if (!data)
        return nullptr;
    auto mapper = vtkSmartPointer<vtkOpenGLPolyDataMapper>::New();
    mapper->SetInputData(data);
    // Makes r, g, b apply even when the poly data carries scalars, which would otherwise override
    // the colour.
    mapper->ScalarVisibilityOff();
    mapper->Update();
    vtkActor* actor = vtkActor::New();
    actor->SetMapper(mapper);
    actor->SetVisibility(true);
    vtkProperty* property = actor->GetProperty();
    property->SetOpacity(std::min(opacityPercent / 100.0, 1.0));
    property->SetInterpolationToPhong();
    property->SetColor(r, g, b);
    property->SetLineStipplePattern(stipplePattern);
    actor->SetScale(scaleX, scaleY, scaleZ);
    actor->SetPickable(pickable);
    if (lineWidth > 0)
        property->SetLineWidth(float(lineWidth));
    if (texture)
        actor->SetTexture(texture);
    // The local mapper pointer ends here; the actor's own reference keeps the mapper alive.
    return actor;
}
