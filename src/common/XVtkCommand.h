#pragma once

#include <vtkCallbackCommand.h>

class XCanvas3D;

// Turns the canvas interactor's pick events into calls on the picked visual object's item.
class XVtkCommand : public vtkCallbackCommand
{
public:
    static XVtkCommand* New();
    vtkTypeMacro(XVtkCommand, vtkCallbackCommand);

    void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;
    XCanvas3D* canvas = nullptr;

protected:
    XVtkCommand() = default;
};
