# The kvf tests drive the library through its C interface.
target_link_libraries(${target} PRIVATE kvf)
target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/kvf)

include(${CMAKE_CURRENT_LIST_DIR}/sanitize/tests.cmake)
