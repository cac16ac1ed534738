# Small files committed beside the tests (a workbook saved by a spreadsheet program).
target_compile_definitions(${target} PRIVATE GV_PLATFORM_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/platform/data")
# The video-recording tests read kvf files back through libkvf.
target_link_libraries(${target} PRIVATE kvf)
