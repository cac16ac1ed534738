# The benchmarks build packages, whose shape visuals need an application object: the shared main.
target_sources(bench_${area} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common/BenchMain.cpp)
# The bare baselines call zlib and sqlite3 themselves.
target_link_libraries(bench_${area} PRIVATE ZLIB::ZLIB SQLite::SQLite3)
