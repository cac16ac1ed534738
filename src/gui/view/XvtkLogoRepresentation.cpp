/*
 * Keeps the logo's record in step with its on-screen box after each widget interaction.
 */
#include "view/XvtkLogoRepresentation.h"

#include "app/LogoData.h"

#include <vtkObjectFactory.h>
#include <vtkRenderer.h>

vtkStandardNewMacro(XvtkLogoRepresentation);

void XvtkLogoRepresentation::storePlace()
{
    if (!m_pLogoData || !Renderer)
        return;
    const int* size = Renderer->GetSize();
    const double* position = GetPosition();
    const double* position2 = GetPosition2();
    // The representation holds fractions of the viewport: 0.25 of an 800 pixel wide renderer is
    // stored as 200.
    m_pLogoData->p1 = ZPoint2D(position[0] * size[0], position[1] * size[1]);
    m_pLogoData->p2 = ZPoint2D(position2[0] * size[0], position2[1] * size[1]);
}

void XvtkLogoRepresentation::WidgetInteraction(double eventPos[2])
{
    vtkLogoRepresentation::WidgetInteraction(eventPos);
    storePlace();
}
