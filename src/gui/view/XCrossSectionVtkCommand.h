#pragma once

#include <vtkCallbackCommand.h>

class XSDialog;

// The command of a cross-section window's interactor: a double click (event 1001) picks the
// cell under the pointer and highlights the section's equal cells; a key press goes to the window.
class XCrossSectionVtkCommand : public vtkCallbackCommand
{
public:
    static XCrossSectionVtkCommand* New();
    vtkTypeMacro(XCrossSectionVtkCommand, vtkCallbackCommand);

    void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

    XSDialog* window = nullptr;

protected:
    XCrossSectionVtkCommand() = default;
    ~XCrossSectionVtkCommand() override { window = nullptr; }
};
