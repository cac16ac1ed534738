/*
 * Receives VTK events in Execute and passes them on by event id. The pick and right-click handlers
 * run no pick of their own: they read the prop and cell the canvas's cell picker holds, then look
 * the prop up in the canvas's prop map to find the visual that drew it. Keys and double clicks
 * bypass the picker and go to the active model. The canvas pointer is needed for every event,
 * while the shell parts may be null.
 */
#include "gui/view/XVtkCommand.h"

#include "core/tree/ZObjectData.h"
#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/VObject.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/tree/XItem.h"
#include "gui/tree/XObjectList.h"
#include "gui/model/ActiveModelAccess.h"

#include <QDebug>
#include <QKeyEvent>

#include <vtkCellPicker.h>
#include <vtkCommand.h>
#include <vtkInteractorObserver.h>
#include <vtkObjectFactory.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

vtkStandardNewMacro(XVtkCommand);

// Null without shell parts, so callers test the result before using it.
XModflowItem* XVtkCommand::activeModel() const { return parts ? ActiveModelAccess::item(parts->selection) : nullptr; }

void XVtkCommand::Execute(vtkObject*, unsigned long eventId, void* callData)
{
    if (!canvas)
        return;
    switch (eventId) {
    case vtkCommand::StartEvent:
        qDebug() << "Start rendering";
        break;
    case vtkCommand::EndEvent:
        qDebug() << "End rendering";
        break;
    case vtkCommand::StartPickEvent:
        startPick();
        break;
    // The first custom id, UserEvent, stands for a right click; UserEvent + 1 below is the double
    // click. Whoever invokes these events must use the same two numbers.
    case vtkCommand::UserEvent:
        rightClicked();
        break;
    case vtkCommand::KeyPressEvent:
        // The map widget hands its key event over; the model moves its current cell.
        if (XModflowItem* model = activeModel())
            if (callData && model->MapKeyPressed(static_cast<QKeyEvent*>(callData)))
                model->UpdateGridCursor();
        break;
    case vtkCommand::UserEvent + 1:
        doubleClicked();
        break;
    default:
        break;
    }
}

// The hover flag is cleared first and set again only at the end, so an empty pick, or a prop
// without a visual or tree item, leaves it false.
void XVtkCommand::startPick()
{
    vtkCellPicker* picker = canvas->m_picker;
    vtkProp* prop = picker->GetViewProp();
    MapView& view = canvas->mapView();
    view.pickHover = false;
    // Nothing under the pointer: the auxiliary props leave both renderers and the highlight goes
    // too.
    if (!prop) {
        removePropsFromRenderer(view, canvas->m_overlayAuxProps, canvas->m_overlayRenderer, true);
        removePropsFromRenderer(view, canvas->m_mainAuxProps, canvas->m_renderer, true);
        clearHighlight(view);
        return;
    }
    VObject* visual = canvas->m_propToObject.value(prop, nullptr);
    if (!visual || !visual->m_pItem)
        return;
    // Probing asks the visual for the popup text of the picked cell; otherwise the tree item
    // receives the pick.
    if (view.probing)
        visual->GetPopupTextOfProp(prop, int(picker->GetCellId()), visual->GetPickedText(prop, int(picker->GetCellId())));
    else
        visual->m_pItem->pickObject(prop);
    view.pickHover = true;
}

void XVtkCommand::rightClicked()
{
    vtkCellPicker* picker = canvas->m_picker;
    // Once a prop is picked the search ends here, even if its visual is unknown or has no item or
    // data to show a menu.
    if (vtkProp* prop = picker->GetViewProp()) {
        VObject* visual = canvas->m_propToObject.value(prop, nullptr);
        if (!visual)
            return;
        const int index = int(picker->GetCellId());
        // The picker's cell id is -1 when no cell was hit; the menu then gets an empty text.
        const QString text = index >= 0 ? visual->GetPickedText(prop, index) : QString();
        if (visual->m_pItem)
            visual->m_pItem->showPickMenu(text);
        else if (visual->m_pData)
            visual->m_pData->showPickContextMenu(text, index);
        return;
    }
    if (ZObjectData* editing = (parts ? ActiveModelAccess::editingData(parts->selection) : nullptr)) {
        editing->showContextMenu();
        return;
    }
    if (XObjectList* tree = parts ? parts->objectTree : nullptr)
        if (XItem* item = XItem::fromTreeItem(tree->currentItem()))
            item->showMapContextMenu();
}

void XVtkCommand::doubleClicked()
{
    XModflowItem* item = activeModel();
    if (!item || !canvas->m_interactor)
        return;
    const int* position = canvas->m_interactor->GetEventPosition();
    double world[4];
    // Depth 1 is the far clipping plane; only x and y of the result are used, converted from view
    // to map coordinates below.
    vtkInteractorObserver::ComputeDisplayToWorld(canvas->m_renderer, position[0], position[1], 1, world);
    double x = world[0], y = world[1];
    canvas->mapView().viewToMap(x, y);
    // The grid cursor moves to the cell under the point, then the model takes the point.
    item->DrawGridCursor(x, y);
    item->CellPicked(x, y);
}
