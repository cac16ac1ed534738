# Configures and builds a project of its own with clang: the sanitizer and fuzzing builds that the
# tests run beside the main (gcc) build. Script mode, run by a test.
# SOURCE_DIR, BINARY_DIR, CXX_COMPILER and Qt5_DIR are required; C_COMPILER, LAUNCHER and
# PROJECT_ARGS (further -D settings separated by "|") are optional.
set(configure_args
  -S ${SOURCE_DIR} -B ${BINARY_DIR} -G Ninja
  -DCMAKE_BUILD_TYPE=Debug
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DQt5_DIR=${Qt5_DIR})
if(C_COMPILER)
  list(APPEND configure_args -DCMAKE_C_COMPILER=${C_COMPILER})
endif()
if(PROJECT_ARGS)
  string(REPLACE "|" ";" project_args "${PROJECT_ARGS}")
  list(APPEND configure_args ${project_args})
endif()
if(LAUNCHER)
  list(APPEND configure_args -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
  if(C_COMPILER)
    list(APPEND configure_args -DCMAKE_C_COMPILER_LAUNCHER=${LAUNCHER})
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${configure_args} RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring ${SOURCE_DIR} into ${BINARY_DIR} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} -j 2 RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building ${BINARY_DIR} failed")
endif()
