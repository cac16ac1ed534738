# The parallel run's case shapes the tests' gage twin (tests/core/pest/PestGageTwin.h), whose
# helpers report through GoogleTest's assertions and wait on Qt Test's signal spy.
target_sources(bench_${area} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common/BenchMain.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/EngineRun.cpp ${PROJECT_SOURCE_DIR}/tests/support/TestSupport.cpp)
target_include_directories(bench_${area} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
find_package(GTest REQUIRED)
target_link_libraries(bench_${area} PRIVATE GTest::gtest gv_qttest)
set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/TestSupport.cpp PROPERTIES
  COMPILE_DEFINITIONS GV_FIXTURES_DIR="${GV_FIXTURES}")
