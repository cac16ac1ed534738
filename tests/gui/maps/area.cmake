# The caption tests drive the real map view with the mouse: they need an X server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
# The shapefile layer tests write their shapefiles with the reader tests' OGR helper.
target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core/shapes/ShapefileTestFiles.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core/shapes)
