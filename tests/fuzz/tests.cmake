# libFuzzer runs over the readers of outside input, beside kvf's: a short run of each target in
# the suite, 5 s, which replays the seeds and catches what a change breaks at once (FUZZ_SECONDS
# overrides its length; run_fuzz.sh by hand for the long runs that search).
find_program(GV_FUZZ_CLANGXX NAMES clang++-14 clang++)
if(NOT GV_FUZZ_CLANGXX)
  message(WARNING "clang++ not found: the reader fuzzing tests are not registered")
  return()
endif()

set(gv_fuzz_dir ${CMAKE_BINARY_DIR}/reader-fuzz)
gv_add_clang_project_build(fuzz_build reader_fuzz ${CMAKE_CURRENT_LIST_DIR} ${gv_fuzz_dir}
  CXX_COMPILER ${GV_FUZZ_CLANGXX}
  PROJECT_ARGS "-DGV_ROOT=${CMAKE_SOURCE_DIR}|-DGVCORE_LIBRARY=$<TARGET_FILE:gvcore>")

foreach(target tool_input_fuzz project_open_fuzz dis_import_fuzz package_import_fuzz transport_import_fuzz
               particle_output_fuzz result_file_fuzz shapefile_fuzz)
  add_test(NAME fuzz_${target}
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh ${gv_fuzz_dir} ${target} 5 ${GV_SHARED_DIR_ABS}/fixtures)
  set_tests_properties(fuzz_${target} PROPERTIES
    FIXTURES_REQUIRED reader_fuzz
    TIMEOUT 300
    ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=0;QT_QPA_PLATFORM=offscreen")
endforeach()
