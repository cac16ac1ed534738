# libFuzzer runs over the readers of outside input, beside kvf's: a short run of each target in
# the suite, 5 s, which replays the seeds and catches what a change breaks at once (FUZZ_SECONDS
# overrides its length; run_fuzz.sh by hand for the long runs that search). The import targets
# link the model library compiled with clang, instrumented, in unoptimised batches, so that the
# instrumented build keeps compiling.
find_program(GV_FUZZ_CLANG NAMES clang-14 clang)
find_program(GV_FUZZ_CLANGXX NAMES clang++-14 clang++)
if(NOT GV_FUZZ_CLANG OR NOT GV_FUZZ_CLANGXX)
  message(WARNING "clang not found: the reader fuzzing tests are not registered")
  return()
endif()

set(gv_fuzz_dir ${CMAKE_BINARY_DIR}/reader-fuzz)
gv_add_clang_project_build(fuzz_build reader_fuzz ${CMAKE_CURRENT_LIST_DIR} ${gv_fuzz_dir}
  C_COMPILER ${GV_FUZZ_CLANG} CXX_COMPILER ${GV_FUZZ_CLANGXX}
  PROJECT_ARGS "-DGV_ROOT=${CMAKE_SOURCE_DIR}|-DGV_FUZZ_INSTRUMENTED_CORE=ON|-DGV_FUZZ_CORE_BATCHED=ON")
# The model library takes most of the build: about 12 minutes on two jobs of a loaded machine.
# ccache keeps the objects compiled with the precompiled header only with these settings.
set_tests_properties(fuzz_build PROPERTIES
  TIMEOUT 2400
  ENVIRONMENT "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;CCACHE_BASEDIR=${CMAKE_SOURCE_DIR};CCACHE_NOHASHDIR=1")

foreach(target tool_input_fuzz project_open_fuzz dis_import_fuzz package_import_fuzz transport_import_fuzz
               seawat_import_fuzz transport_file_fuzz array_file_fuzz model_folder_fuzz particle_output_fuzz
               result_file_fuzz shapefile_fuzz)
  add_test(NAME fuzz_${target}
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh ${gv_fuzz_dir} ${target} 5 ${GV_FIXTURES_ABS})
  set_tests_properties(fuzz_${target} PROPERTIES
    FIXTURES_REQUIRED reader_fuzz
    TIMEOUT 300
    ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=0;QT_QPA_PLATFORM=offscreen")
endforeach()
