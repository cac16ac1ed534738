# The areas of the model library stand on each other in one direction:
#
#   interaction, text, sqlite, resources -> files, geometry -> values -> app, display, streams -> storage
#     -> formats, tree -> project, shapes -> exchange -> model -> packages, results, maps
#     -> contours, runs, modpath, transport, observations -> pest, gsflow
#
# An area includes its own headers and those of the areas below it, never one of its own level or
# above (the check itself: LayerCheck.cmake). Run as a script:
# cmake -DCORE_DIR=<src/core> -P CheckCoreLayers.cmake.

cmake_minimum_required(VERSION 3.16)

set(area_levels interaction=0 text=0 sqlite=0 resources=0 files=1 geometry=1 values=2 app=3 display=3 streams=3
                storage=4 formats=5 tree=5 project=6 shapes=6 exchange=7 model=8 packages=9 results=9 maps=9
                contours=10 runs=10 modpath=10 transport=10 observations=10 pest=11 gsflow=11)

# Upward includes that are still to be removed: "<file below CORE_DIR>|<included header>". The
# model reaches its result readers and its observation set through the interfaces it owns
# (ZModflowResultReaders, ZModflowObservationSet), as it reaches its packages.
set(waiting_includes)

set(layer_prefix "core/")
set(LAYER_DIR "${CORE_DIR}")
set(layer_dir_variable CORE_DIR)
set(layer_library "The model library")
set(layer_order "interaction/text/sqlite/resources, files/geometry, values, app/display/streams, storage, "
                "formats/tree, project/shapes, exchange, model, packages/results/maps, "
                "contours/runs/modpath/transport/observations, pest/gsflow")
string(CONCAT layer_order ${layer_order})
include(${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
