# The areas of the model library stand on each other in one direction:
#
#   common, sqlite, resources -> app, streams -> formats, tree -> shapes -> exchange -> model -> packages, results, maps
#     -> contours, runs, modpath, transport, observations -> pest, gsflow
#
# An area includes its own headers and those of the areas below it, never one of its own level or
# above (the check itself: LayerCheck.cmake). Run as a script:
# cmake -DCORE_DIR=<src/core> -P CheckCoreLayers.cmake.

cmake_minimum_required(VERSION 3.16)

set(area_levels common=0 sqlite=0 resources=0 app=1 streams=1 formats=2 tree=2 shapes=3 exchange=4 model=5 packages=6 results=6 maps=6 contours=7
                runs=7 modpath=7 transport=7 observations=7 pest=8 gsflow=8)

# Upward includes that are still to be removed: "<file below CORE_DIR>|<included header>". The
# model reaches its result readers and its observation set through the interfaces it owns
# (ZModflowResultReaders, ZModflowObservationSet), as it reaches its packages.
set(waiting_includes)

set(LAYER_DIR "${CORE_DIR}")
set(layer_dir_variable CORE_DIR)
set(layer_library "The model library")
set(layer_order "common/sqlite/resources, app/streams, formats/tree, shapes, exchange, model, packages/results/maps, "
                "contours/runs/modpath/transport/observations, pest/gsflow")
string(CONCAT layer_order ${layer_order})
include(${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
