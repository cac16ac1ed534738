#pragma once

#include <vtkTranslucentPass.h>

class vtkRenderer;

// Draws the translucent props from the farthest to the nearest along the view, each blended over
// what lies below it: the map's flat layers so blend in the order of their display layers, on
// any OpenGL and whether the window is multisampled or not (depth peeling draws no translucent
// fragment into a multisampled window).
class LayerOrderTranslucentPass : public vtkTranslucentPass
{
public:
    static LayerOrderTranslucentPass* New();
    vtkTypeMacro(LayerOrderTranslucentPass, vtkTranslucentPass);

    // Gives the renderer the usual render steps with this pass for its translucent geometry.
    static void installOn(vtkRenderer* renderer);

    void Render(const vtkRenderState* state) override;

protected:
    LayerOrderTranslucentPass() = default;
    ~LayerOrderTranslucentPass() override = default;

private:
    LayerOrderTranslucentPass(const LayerOrderTranslucentPass&) = delete;
    void operator=(const LayerOrderTranslucentPass&) = delete;
};
