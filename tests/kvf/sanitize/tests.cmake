# A second build of libkvf and its tests with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer, plus a libFuzzer run over the reader and the
# decoder, all as CTest tests. The main build uses gcc, so this one is a small
# CMake project of its own, configured and built by the first test.
find_program(KVF_CLANG NAMES clang-14 clang)
find_program(KVF_CLANGXX NAMES clang++-14 clang++)
if(NOT KVF_CLANG OR NOT KVF_CLANGXX)
  message(WARNING "clang not found: the kvf sanitizer and fuzzing tests are not registered")
  return()
endif()

set(kvf_sanitize_dir ${CMAKE_BINARY_DIR}/kvf-sanitize)
gv_add_clang_project_build(kvf_sanitize_build kvf_sanitize ${CMAKE_CURRENT_LIST_DIR} ${kvf_sanitize_dir}
  C_COMPILER ${KVF_CLANG} CXX_COMPILER ${KVF_CLANGXX} PROJECT_ARGS -DKVF_ROOT=${CMAKE_SOURCE_DIR})

add_test(NAME kvf_sanitized COMMAND ${kvf_sanitize_dir}/kvf_tests_sanitized --gtest_color=no)
gv_test_report_env(kvf_sanitized_report kvf_sanitized)
set_tests_properties(kvf_sanitized PROPERTIES
  FIXTURES_REQUIRED kvf_sanitize
  TIMEOUT 900
  ENVIRONMENT "${kvf_sanitized_report};ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# A short run in the suite (the known inputs and the seeds, then 10 s of search); long runs by hand.
add_test(NAME kvf_fuzz COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh ${kvf_sanitize_dir} 10)
set_tests_properties(kvf_fuzz PROPERTIES
  FIXTURES_REQUIRED kvf_sanitize
  TIMEOUT 300
  ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
