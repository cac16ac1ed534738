# Debian 12 packages; scripts/setup installs them.
# VTK factories are registered in src/gui/canvas/VtkModuleInit.cpp, not with vtk_module_autoinit.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Xml PrintSupport Test Svg)
# Debian's VTK 9.1 config refers to MPI::MPI_C: MPI must be found first.
find_package(MPI COMPONENTS C)
find_package(VTK 9.1 REQUIRED COMPONENTS
  CommonCore CommonDataModel CommonExecutionModel CommonTransforms CommonColor
  FiltersCore FiltersGeneral FiltersGeometry FiltersSources FiltersModeling
  GUISupportQt InteractionStyle InteractionWidgets
  RenderingCore RenderingUI RenderingFreeType RenderingLOD RenderingOpenGL2 RenderingAnnotation
  IOImage ImagingCore)
find_package(GDAL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(QCustomPlot REQUIRED)
# QuaZip 5 ships no CMake config on Debian.
find_library(QUAZIP5_LIBRARY NAMES quazip5 REQUIRED)
find_path(QUAZIP5_INCLUDE_DIR quazip.h PATH_SUFFIXES quazip5 REQUIRED)
add_library(quazip5_lib INTERFACE)
target_link_libraries(quazip5_lib INTERFACE ${QUAZIP5_LIBRARY})
target_include_directories(quazip5_lib SYSTEM INTERFACE ${QUAZIP5_INCLUDE_DIR})
find_package(PkgConfig REQUIRED)
pkg_check_modules(PROJ REQUIRED IMPORTED_TARGET proj)
find_library(ANN_LIBRARY NAMES ann ANN REQUIRED)
find_path(ANN_INCLUDE_DIR ANN/ANN.h REQUIRED)
add_library(ann_lib INTERFACE)
target_link_libraries(ann_lib INTERFACE ${ANN_LIBRARY})
target_include_directories(ann_lib SYSTEM INTERFACE ${ANN_INCLUDE_DIR})

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOUIC ON)
