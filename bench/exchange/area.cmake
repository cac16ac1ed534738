# The imports store through packages, whose helpers need an application object: the shared main.
target_sources(bench_${area} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common/BenchMain.cpp)
