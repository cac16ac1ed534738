# The settings file is opened in one place, SettingsFile (src/core/app), and read and written
# through the keys its tables declare: any other source of the libraries that names QSettings
# fails the check. Run as a script: cmake -DSOURCE_DIR=<src> -P CheckSettingsFile.cmake.

cmake_minimum_required(VERSION 3.16)

set(allowed core/app/SettingsFile.h core/app/SettingsFile.cpp)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT sources)
set(offenders)
foreach(source ${sources})
  if(source IN_LIST allowed)
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "QSettings")
  if(lines)
    list(APPEND offenders "${source}")
  endif()
endforeach()

if(offenders)
  foreach(source ${offenders})
    message(STATUS "QSettings outside SettingsFile: ${source}")
  endforeach()
  message(FATAL_ERROR "Declare the key in CoreSettings or InterfaceSettings and read it through SettingsFile.")
endif()
message(STATUS "the settings file is opened only by SettingsFile")
