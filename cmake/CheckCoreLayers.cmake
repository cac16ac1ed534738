# The areas of the model library stand on each other in one direction:
#
#   common -> app -> formats -> model -> packages, results -> contours, runs, modpath, transport, pest, gsflow
#
# An area includes its own headers and those of the areas below it, never one of its own level or
# above. Run as a script: cmake -DCORE_DIR=<src/core> -P CheckCoreLayers.cmake. It lists every
# include that points upward and fails when there is one, or when an include still waiting in
# the list below has gone (so that the list only shrinks). Areas not named here (exchange, maps,
# observations, shapes, tree) are not placed yet and are not checked.

cmake_minimum_required(VERSION 3.16)

set(area_levels common=0 app=1 formats=2 model=3 packages=4 results=4 contours=5 runs=5 modpath=5 transport=5 pest=5 gsflow=5)

# Upward includes that are still to be removed: "<file below CORE_DIR>|<included header>".
# The model still owns the result readers of its run.
set(waiting_includes
  "model/ZModflowData.cpp|results/ZModflowDrawdownResult.h"
  "model/ZModflowData.cpp|results/ZModflowFlowResult.h"
  "model/ZModflowData.cpp|results/ZModflowHeadResult.h"
  "model/ZModflowGridExport.cpp|results/ZModflowHeadResult.h"
  "model/ZModflowImport.cpp|results/ZModflowFlowResult.h"
  "model/ZModflowImport.cpp|results/ZModflowHeadResult.h"
  "model/ZModflowStorageReport.cpp|results/ZModflowHeadResult.h")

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
foreach(source ${sources})
  if(NOT source MATCHES "^([^/]+)/")
    continue()
  endif()
  set(area ${CMAKE_MATCH_1})
  level_of(${area} area_level)
  if(area_level STREQUAL "")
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
  message(FATAL_ERROR "The model library's areas include upward (order: common, app, formats, model, "
                      "packages/results, contours/runs/modpath/transport).")
endif()
message("The model library's areas include downward only.")
