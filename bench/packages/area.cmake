# The benchmarks build packages, whose shape visuals need an application object: the shared main.
target_sources(bench_${area} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common/BenchMain.cpp)
# The bare baselines call zlib and sqlite3 themselves.
target_link_libraries(bench_${area} PRIVATE ZLIB::ZLIB SQLite::SQLite3)
# The engine cases compare the engine's outputs (heads, listing budgets) through the tests' readers.
target_sources(bench_${area} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/EngineRun.cpp)
target_include_directories(bench_${area} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
