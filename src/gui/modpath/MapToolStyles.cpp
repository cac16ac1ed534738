/*
 * Switches the map canvas's interactor between the styles of the tools. activate() picks a style
 * by tool mode and activateMapStyle() installs it; the styles in m_modpath and m_observation are
 * made on demand by ownStyle() and released in the destructor.
 */
#include "gui/modpath/MapToolStyles.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/modpath/XInteractorStyle_Modpath.h"
#include "gui/modpath/XInteractorStyle_Observation.h"
#include "gui/view/MapInteraction.h"
#include "gui/view/XInteractorStyleRubberBandZoom.h"
#include "gui/view/XInteractorStyleTrackball.h"
#include "gui/view/XInteractorStyle_MeasureTool.h"

#include <vtkRenderWindowInteractor.h>

namespace {

template <class Style>
void activateMapStyle(XCanvas3D& canvas, Style* style)
{
    // Comes first, because this call gives the style its interactor, through which a VTK style
    // reads the mouse.
    canvas.m_interactor->SetInteractorStyle(style);
    style->State = 99;
    style->OnMouseMove();
}

}  // namespace

MapToolStyles::MapToolStyles(MapInteraction& interaction) : m_interaction(interaction) {}

MapToolStyles::~MapToolStyles()
{
    // Drops this object's own reference only; an interactor still using the style holds another. A
    // slot never used is null.
    for (XInteractorStyleRubberBandZoom* style : {m_modpath, m_observation})
        if (style)
            style->Delete();
}

template <class Style>
XInteractorStyleRubberBandZoom* MapToolStyles::ownStyle(XInteractorStyleRubberBandZoom*& slot)
{
    // The slot is a reference, so the style made here is kept, and later calls return it with the
    // renderer and parts of the first.
    if (!slot) {
        slot = Style::New();
        slot->SetCurrentRenderer(m_interaction.parts().mapView.mainRenderer());
        slot->setParts(m_interaction.parts());
    }
    return slot;
}

void MapToolStyles::activate(ToolMenu::ToolMode mode)
{
    XCanvas3D* canvas = m_interaction.parts().mapView.canvas();
    if (!canvas)
        return;
    switch (mode) {
    case ToolMenu::PanMode:
        activateMapStyle(*canvas, m_interaction.trackballStyle());
        break;
    case ToolMenu::ZoomMode:
        activateMapStyle(*canvas, m_interaction.zoomStyle());
        break;
    case ToolMenu::MeasureMode:
        activateMapStyle(*canvas, m_interaction.measureStyle());
        break;
    case ToolMenu::ModpathMode:
        activateMapStyle(*canvas, ownStyle<XInteractorStyle_Modpath>(m_modpath));
        break;
    case ToolMenu::ObservationMode:
        activateMapStyle(*canvas, ownStyle<XInteractorStyle_Observation>(m_observation));
        break;
    default:
        break;
    }
}
