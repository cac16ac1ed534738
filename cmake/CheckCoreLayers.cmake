# The areas of the model library stand on each other in one direction:
#
#   common -> app -> formats, tree -> shapes -> exchange -> model -> packages, results, maps
#     -> contours, runs, modpath, transport, observations -> pest, gsflow
#
# An area includes its own headers and those of the areas below it, never one of its own level or
# above (the check itself: LayerCheck.cmake). Run as a script:
# cmake -DCORE_DIR=<src/core> -P CheckCoreLayers.cmake.

cmake_minimum_required(VERSION 3.16)

set(area_levels common=0 app=1 formats=2 tree=2 shapes=3 exchange=4 model=5 packages=6 results=6 maps=6 contours=7
                runs=7 modpath=7 transport=7 observations=7 pest=8 gsflow=8)

# Upward includes that are still to be removed: "<file below CORE_DIR>|<included header>".
# The model still owns the result readers of its run and reaches its observation set by its
# class; the layer results still read values at observation points.
set(waiting_includes
  "model/ZModflowData.cpp|observations/ZObservation.h"
  "model/ZModflowData.cpp|results/ZModflowDrawdownResult.h"
  "model/ZModflowData.cpp|results/ZModflowFlowResult.h"
  "model/ZModflowData.cpp|results/ZModflowHeadResult.h"
  "model/ZModflowDataObservations.cpp|observations/ObservationPoint.h"
  "model/ZModflowDataObservations.cpp|observations/ZObservation.h"
  "model/ZModflowGridExport.cpp|results/ZModflowHeadResult.h"
  "model/ZModflowImport.cpp|results/ZModflowFlowResult.h"
  "model/ZModflowImport.cpp|results/ZModflowHeadResult.h"
  "model/ZModflowStorageReport.cpp|results/ZModflowHeadResult.h"
  "results/ZModflowLayerResult.h|observations/ObservationPoint.h")

set(LAYER_DIR "${CORE_DIR}")
set(layer_dir_variable CORE_DIR)
set(layer_library "The model library")
set(layer_order "common, app, formats/tree, shapes, exchange, model, packages/results/maps, "
                "contours/runs/modpath/transport/observations, pest/gsflow")
string(CONCAT layer_order ${layer_order})
include(${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
