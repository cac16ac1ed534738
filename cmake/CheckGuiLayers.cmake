# The areas of the interface library stand on each other in one direction:
#
#   app -> widgets -> canvas, forms -> tree -> gsflow, runs, shapes -> model
#     -> pest, maps, observations -> dialogs -> transport -> packages -> menus
#     -> contours, charts -> view -> modpath -> shell
#
# app is the application data, the interface's globals and what the lower areas see of the main
# window and its Tools menu (XMainWindow, XToolMenu); widgets the widget kit, its dialogs and
# tables, message boxes and progress; canvas the map view, the canvas and its furniture; forms the
# record dialogs' forms and frames; menus stand above the packages they open and below the map views
# that offer them; shell, the top, is the main window, its File menu, start-up and the services
# installed then. The folders below an area are the area's: packages/<kind>/ and the packages'
# shared folders (base/, list/, areal/, ...) are all the packages area.
# An area includes its own headers and those of lower areas, never one of its own level or above
# (the check itself: LayerCheck.cmake); headers of the model library do not count. Run as a
# script: cmake -DGUI_DIR=<src/gui> -P CheckGuiLayers.cmake.

cmake_minimum_required(VERSION 3.16)

set(area_levels app=0 widgets=1 canvas=2 forms=2 tree=3 gsflow=4 runs=4 shapes=4 model=5 pest=6
                maps=6 observations=6 dialogs=7 transport=8 packages=9 menus=10 contours=11
                charts=11 view=12 modpath=13 shell=14)

# Upward includes that are still to be removed: "<file below GUI_DIR>|<included header>", each
# with why it still waits; none waits now. An upward include not listed here fails the check,
# and so does a listed one that is gone: the list cannot grow or go stale.
set(waiting_includes
)

set(layer_prefix "gui/")
set(LAYER_DIR "${GUI_DIR}")
set(layer_dir_variable GUI_DIR)
set(LAYER_OWN_HEADERS_ONLY ON)
set(layer_library "The interface library")
set(layer_order "app, widgets, canvas/forms, tree, gsflow/runs/shapes, model, "
                "pest/maps/observations, dialogs, transport, packages, menus, "
                "contours/charts, view, modpath, shell")
string(CONCAT layer_order ${layer_order})
include(${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
