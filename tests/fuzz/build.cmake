# Configures and builds the fuzzing project (script mode, run by the fuzz_build test).
set(configure_args
  -S ${SOURCE_DIR} -B ${BINARY_DIR} -G Ninja
  -DCMAKE_BUILD_TYPE=Debug
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DGV_ROOT=${GV_ROOT}
  -DGVCORE_LIBRARY=${GVCORE_LIBRARY}
  -DQt5_DIR=${Qt5_DIR})
if(LAUNCHER)
  list(APPEND configure_args -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${configure_args} RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the fuzzing build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} -j 2 RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building the fuzzing build failed")
endif()
