#pragma once

#include <QString>

class XItem;
class ZObjectData;
class vtkProp;
class vtkPropCollection;
class vtkRenderer;
class vtkRenderWindow;

// Base of the visual objects: the part of a data object that draws it with VTK in the map view.
// It keeps the actor collections and adds them to and removes them from the renderers published
// by the application data. Subclasses build their actors in Create.
class VObject
{
public:
    VObject(XItem* item, ZObjectData* data);
    virtual ~VObject();
    VObject(const VObject&) = delete;
    VObject& operator=(const VObject&) = delete;

    virtual bool RefreshHook() { return true; }
    virtual bool Create() { return true; }
    virtual bool Update(bool) { return true; }
    virtual QString GetPickedText(vtkProp*, int) { return QString(); }
    virtual QString className() { return QStringLiteral("VObject"); }

    // Every collection (order 1, 2, 3, 6) into or out of a renderer; renders when asked.
    virtual void AddToRenderer(vtkRenderer* renderer, vtkRenderWindow* window, bool render);
    virtual void RemoveFromRenderer(vtkRenderer* renderer, vtkRenderWindow* window, bool render);
    virtual void ClearCollections();
    // The same with the application's main renderer and render window.
    virtual void AddToMainRenderer(bool render);
    virtual void Hide(bool render);

    ZObjectData* m_pData;
    XItem* m_pItem;
    vtkPropCollection* m_props1;
    vtkPropCollection* m_props2;
    vtkPropCollection* m_props3;
    vtkPropCollection* m_props4 = nullptr;
    vtkPropCollection* m_props5 = nullptr;
    vtkPropCollection* m_props6;

private:
    template <typename F>
    void forEachCollection(F&& visit);
};
