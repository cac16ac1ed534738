#pragma once

#include <vtkCallbackCommand.h>

class XCanvas3D;
class XModflowItem;
struct ShellParts;

// Turns the canvas interactor's events into calls on the picked visual's tree item or data object:
// a pick, the context menu of a right click without drag (the user event) and a double click
// (the user event + 1).
class XVtkCommand : public vtkCallbackCommand
{
public:
    static XVtkCommand* New();
    vtkTypeMacro(XVtkCommand, vtkCallbackCommand);

    void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;
    XCanvas3D* canvas = nullptr;
    // The active model, the object tree: what the shell handed down (MapInteraction sets it).
    ShellParts* parts = nullptr;

protected:
    XVtkCommand() = default;

private:
    XModflowItem* activeModel() const;
    void startPick();
    // The menu of the feature under the mouse, else of the object in edit, else of the current item.
    void rightClicked();
    // A double click: the active model's current cell moves under the pointer and the model
    // item receives the map point.
    void doubleClicked();
};
