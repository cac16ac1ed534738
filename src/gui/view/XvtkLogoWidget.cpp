/*
 * Applies an opacity to the logo's image and flags the project as modified.
 */
#include "view/XvtkLogoWidget.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"

#include <vtkLogoRepresentation.h>
#include <vtkObjectFactory.h>
#include <vtkProperty2D.h>

vtkStandardNewMacro(XvtkLogoWidget);

void XvtkLogoWidget::setImageOpacity(double opacity)
{
    // The cast gives null without a logo representation.
    if (auto* representation = vtkLogoRepresentation::SafeDownCast(WidgetRep))
        representation->GetImageProperty()->SetOpacity(opacity);
    if (gAppData)
        gAppData->modified = true;
}
