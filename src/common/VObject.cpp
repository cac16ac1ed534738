/*
 * Holds VTK props in up to six collections and moves them as a group into or out of a renderer.
 * Drawing on the main view goes through the virtual add and remove methods, so a subclass that
 * overrides those changes both paths.
 */
#include "common/VObject.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"

#include <vtkProp.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

void renderNow(vtkRenderer* renderer, vtkRenderWindow* window)
{
    // The clipping range is fitted to the visible props again first, otherwise newly added ones
    // could be cut off by the near or far plane.
    if (renderer)
        renderer->ResetCameraClippingRange();
    if (window)
        window->Render();
}

}  // namespace

// Four collections are created here with one reference each; m_props4 and m_props5 stay null
// unless a subclass supplies them.
VObject::VObject(XItem* item, ZObjectData* data)
    : m_pData(data), m_pItem(item), m_props1(vtkPropCollection::New()), m_props2(vtkPropCollection::New()),
      m_props3(vtkPropCollection::New()), m_props6(vtkPropCollection::New())
{
}

// Delete drops this object's reference. A collection put into m_props4 or m_props5 is released
// here too, so a subclass must not release it again.
VObject::~VObject()
{
    for (vtkPropCollection* props : {m_props1, m_props2, m_props3, m_props6, m_props4, m_props5})
        if (props)
            props->Delete();
}

// Visits in the order 1, 2, 3, 6, 4, 5 and skips null collections.
template <typename F>
void VObject::forEachCollection(F&& visit)
{
    for (vtkPropCollection* props : {m_props1, m_props2, m_props3, m_props6, m_props4, m_props5})
        if (props)
            visit(props);
}

void VObject::AddToRenderer(vtkRenderer* renderer, vtkRenderWindow* window, bool render)
{
    if (!renderer)
        return;
    forEachCollection([renderer](vtkPropCollection* props) {
        // The traversal position is stored in the collection itself, so it must be reset before
        // each loop.
        props->InitTraversal();
        while (vtkProp* prop = props->GetNextProp())
            renderer->AddViewProp(prop);
    });
    if (render)
        renderNow(renderer, window);
}

void VObject::RemoveFromRenderer(vtkRenderer* renderer, vtkRenderWindow* window, bool render)
{
    if (!renderer)
        return;
    forEachCollection([renderer](vtkPropCollection* props) {
        props->InitTraversal();
        while (vtkProp* prop = props->GetNextProp())
            renderer->RemoveViewProp(prop);
    });
    if (render)
        renderNow(renderer, window);
}

// Empties the collections only. A renderer keeps its own references, so remove the props from it
// first; afterwards this object can no longer find them.
void VObject::ClearCollections()
{
    forEachCollection([](vtkPropCollection* props) { props->RemoveAllItems(); });
}

void VObject::AddToMainRenderer(bool render)
{
    if (gAppData)
        AddToRenderer(gAppData->mainRenderer, gAppData->renderWindow, render);
}

// The props stay in their collections, so AddToMainRenderer can show them again without
// rebuilding.
void VObject::Hide(bool render)
{
    if (gAppData)
        RemoveFromRenderer(gAppData->mainRenderer, gAppData->renderWindow, render);
}
