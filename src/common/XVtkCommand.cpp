#include "common/XVtkCommand.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/VtkFunctions.h"
#include "common/VObject.h"
#include "common/XCanvas3D.h"
#include "tree/XItem.h"

#include <QDebug>

#include <vtkCellPicker.h>
#include <vtkCommand.h>
#include <vtkObjectFactory.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

vtkStandardNewMacro(XVtkCommand);

void XVtkCommand::Execute(vtkObject*, unsigned long eventId, void*)
{
    if (!canvas || !gAppData)
        return;
    vtkCellPicker* picker = canvas->m_picker;
    switch (eventId) {
    case vtkCommand::StartEvent:
        qDebug() << "Start rendering";
        break;
    case vtkCommand::EndEvent:
        qDebug() << "End rendering";
        break;
    case vtkCommand::StartPickEvent: {
        vtkProp* prop = picker->GetViewProp();
        gAppData->pickHover = false;
        VObject* visual = prop ? canvas->m_propToObject.value(prop, nullptr) : nullptr;
        if (visual) {
            if (visual->m_pItem)
                visual->m_pItem->pickObject(prop);
        } else {
            removePropsFromRenderer(canvas->m_overlayAuxProps, canvas->m_overlayRenderer, true);
            removePropsFromRenderer(canvas->m_mainAuxProps, canvas->m_renderer, true);
            clearHighlight();
        }
        break;
    }
    default:
        // Key handling, picked texts and the grid cursor belong to the model items.
        break;
    }
}
