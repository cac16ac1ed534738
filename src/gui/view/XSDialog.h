#pragma once

#include "common/VObject.h"

class ZModflowData;
class vtkRenderWindow;
class vtkRenderer;

// What a cross-section window offers the objects drawn into it: its model, its own renderer,
// render window and pick map, its kind (0 a row section, 1 a column section) and the vertical
// exaggeration of its view.
class XSDialog
{
public:
    virtual ~XSDialog() = default;

    virtual int kind() const = 0;
    virtual ZModflowData* model() const = 0;
    virtual vtkRenderer* renderer() const = 0;
    virtual vtkRenderWindow* renderWindow() const = 0;
    virtual PropMap& pickMap() = 0;
    virtual double GetExaggeration() const = 0;
};
