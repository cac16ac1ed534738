#include "gui/canvas/LayerOrderTranslucentPass.h"

#include <vtkBoundingBox.h>
#include <vtkCamera.h>
#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkProp.h>
#include <vtkRenderState.h>
#include <vtkRenderStepsPass.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

vtkStandardNewMacro(LayerOrderTranslucentPass);

namespace {

// How far the middle of the prop lies along the view; props without bounds count as farthest, so
// they are drawn first and keep their order among themselves.
double depthAlongView(vtkProp* prop, const double eye[3], const double direction[3])
{
    const double* bounds = prop->GetBounds();
    if (!bounds || !vtkMath::AreBoundsInitialized(bounds))
        return std::numeric_limits<double>::infinity();
    double middle[3];
    vtkBoundingBox(bounds).GetCenter(middle);
    const double offset[3] = {middle[0] - eye[0], middle[1] - eye[1], middle[2] - eye[2]};
    return vtkMath::Dot(offset, direction);
}

}  // namespace

void LayerOrderTranslucentPass::installOn(vtkRenderer* renderer)
{
    auto steps = vtkSmartPointer<vtkRenderStepsPass>::New();
    auto translucent = vtkSmartPointer<LayerOrderTranslucentPass>::New();
    steps->SetTranslucentPass(translucent);
    renderer->SetPass(steps);
}

void LayerOrderTranslucentPass::Render(const vtkRenderState* state)
{
    vtkCamera* camera = state->GetRenderer()->GetActiveCamera();
    double eye[3];
    double direction[3];
    camera->GetPosition(eye);
    camera->GetDirectionOfProjection(direction);

    // Of two props at the same depth the one added later ends on top, as among opaque props:
    // the map adds the items of one display layer in the order of the table of contents.
    std::vector<std::pair<double, vtkProp*>> byDepth;
    byDepth.reserve(size_t(state->GetPropArrayCount()));
    for (int i = 0; i < state->GetPropArrayCount(); ++i) {
        vtkProp* prop = state->GetPropArray()[i];
        byDepth.emplace_back(depthAlongView(prop, eye, direction), prop);
    }
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<vtkProp*> farthestFirst;
    farthestFirst.reserve(byDepth.size());
    for (const auto& entry : byDepth)
        farthestFirst.push_back(entry.second);

    vtkRenderState sorted(state->GetRenderer());
    sorted.SetFrameBuffer(state->GetFrameBuffer());
    sorted.SetRequiredKeys(state->GetRequiredKeys());
    sorted.SetPropArrayAndCount(farthestFirst.data(), int(farthestFirst.size()));
    vtkTranslucentPass::Render(&sorted);
}
