#pragma once

#include "gui/menus/ToolMenu.h"

class MapInteraction;
class XInteractorStyleRubberBandZoom;

// The map styles of the Tools menu's tools on one canvas: Pan, Zoom and Measure take the styles
// of the canvas's interaction; the particle-placing and observation styles are made at their
// first use, given the same shell parts, and go with this. The main window makes one for its
// canvas and gives the Tools menu its switch.
class MapToolStyles
{
public:
    explicit MapToolStyles(MapInteraction& interaction);
    ~MapToolStyles();
    MapToolStyles(const MapToolStyles&) = delete;
    MapToolStyles& operator=(const MapToolStyles&) = delete;

    // Makes the tool's style the interactor style of the map, with its state reset and
    // following the mouse; nothing for a tool without a style.
    void activate(ToolMenu::ToolMode mode);

private:
    template <class Style>
    XInteractorStyleRubberBandZoom* ownStyle(XInteractorStyleRubberBandZoom*& slot);

    MapInteraction& m_interaction;
    XInteractorStyleRubberBandZoom* m_modpath = nullptr;
    XInteractorStyleRubberBandZoom* m_observation = nullptr;
};
