#include "gui/view/XCrossSectionVtkCommand.h"

#include "gui/view/XSDialog.h"

#include <QKeyEvent>

#include <vtkInteractorObserver.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindowInteractor.h>

vtkStandardNewMacro(XCrossSectionVtkCommand);

void XCrossSectionVtkCommand::Execute(vtkObject* caller, unsigned long eventId, void* callData)
{
    if (!window)
        return;
    if (eventId == vtkCommand::KeyPressEvent) {
        // Keys reach the window through its view's event filter; a Qt key event handed over as
        // call data is passed on as it is.
        if (callData)
            window->KeyPressed(static_cast<QKeyEvent*>(callData));
        return;
    }
    if (eventId != 1001)
        return;
    auto* interactor = vtkRenderWindowInteractor::SafeDownCast(caller);
    if (!interactor || !window->renderer())
        return;
    const int* position = interactor->GetEventPosition();
    double world[4];
    vtkInteractorObserver::ComputeDisplayToWorld(window->renderer(), position[0], position[1], 1.0, world);
    window->PickAndHighlight(world);
}
