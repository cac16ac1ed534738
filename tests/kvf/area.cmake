# The kvf tests drive the library through its C interface.
target_link_libraries(${target} PRIVATE kvf)
target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/kvf)

# libkvf must load with the C run time alone.
add_test(NAME kvf_needs_c_runtime_only
  COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:kvf> -P ${CMAKE_CURRENT_LIST_DIR}/needed.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/sanitize/tests.cmake)

# Small damaged files the tests open.
target_compile_definitions(${target} PRIVATE KVF_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/data")
