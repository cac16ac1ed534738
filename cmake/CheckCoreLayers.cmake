# The areas of the model library stand on each other in one direction:
#
#   common -> app -> formats, tree -> shapes -> exchange -> model -> packages, results, maps
#     -> contours, runs, modpath, transport, observations -> pest
#
# An area includes its own headers and those of the areas below it, never one of its own level or
# above. Run as a script: cmake -DCORE_DIR=<src/core> -P CheckCoreLayers.cmake. It lists every
# include that points upward and every area folder that has no place in the order, and fails when
# there is one, or when an include still waiting in the list below has gone (so that the list
# only shrinks).

cmake_minimum_required(VERSION 3.16)

set(area_levels common=0 app=1 formats=2 tree=2 shapes=3 exchange=4 model=5 packages=6 results=6 maps=6 contours=7
                runs=7 modpath=7 transport=7 observations=7 pest=8)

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

if(NOT CORE_DIR OR NOT IS_DIRECTORY "${CORE_DIR}")
  message(FATAL_ERROR "CORE_DIR must name the model library's source folder")
endif()

function(level_of area out_var)
  set(level "")
  foreach(pair ${area_levels})
    if(pair MATCHES "^${area}=([0-9]+)$")
      set(level ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out_var} "${level}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${CORE_DIR}" "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
list(SORT sources)
set(upward)
set(still_waiting)
set(unplaced)
foreach(source ${sources})
  if(NOT source MATCHES "^([^/]+)/")
    continue()
  endif()
  set(area ${CMAKE_MATCH_1})
  level_of(${area} area_level)
  if(area_level STREQUAL "")
    if(NOT area IN_LIST unplaced)
      list(APPEND unplaced ${area})
    endif()
    continue()
  endif()
  file(STRINGS "${CORE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
    if(header MATCHES "(^|/)\\.\\./")
      list(APPEND upward "${source} includes ${header} (areas are named from the library's root)")
      continue()
    endif()
    string(REGEX REPLACE "/.*$" "" included_area "${header}")
    if(included_area STREQUAL area)
      continue()
    endif()
    level_of(${included_area} included_level)
    if(included_level STREQUAL "" OR included_level LESS area_level)
      continue()
    endif()
    if("${source}|${header}" IN_LIST waiting_includes)
      list(APPEND still_waiting "${source}|${header}")
    else()
      list(APPEND upward "${source} includes ${header}")
    endif()
  endforeach()
endforeach()

set(failed FALSE)
foreach(area ${unplaced})
  message("area without a place in the order: ${area}")
  set(failed TRUE)
endforeach()
foreach(include ${upward})
  message("upward include: ${include}")
  set(failed TRUE)
endforeach()
foreach(waiting ${waiting_includes})
  if(NOT waiting IN_LIST still_waiting)
    message("gone, take it off the waiting list: ${waiting}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "The model library's areas include upward or stand outside the order (common, app, "
                      "formats/tree, shapes, exchange, model, packages/results/maps, "
                      "contours/runs/modpath/transport/observations, pest).")
endif()
message("The model library's areas include downward only.")
