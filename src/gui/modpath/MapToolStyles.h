#pragma once

#include "menus/ToolMenu.h"

class MapView;

// The map styles of the Tools menu's tools: Pan, Zoom and Measure take the canvas's own styles;
// the particle-placing and observation styles are made for a canvas at its first use and go
// with it.
class MapToolStyles
{
public:
    // Gives the Tools menu its style switch.
    static void install();
    // Makes the tool's style the interactor style of the view's map, with its state reset and
    // following the mouse; nothing without a canvas or for a tool without a style.
    static void activate(MapView& view, ToolMenu::ToolMode mode);
};
