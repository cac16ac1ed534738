# The window benchmark accepts the set-up dialog of an import as the window tests do.
target_include_directories(bench_${area} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
