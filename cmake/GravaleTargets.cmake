# Helpers shared by src/, tests/ and bench/.

# Collects the sources (.cpp, .h, .qrc) below the given folders.
function(gv_collect_sources out_var)
  set(all)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    list(APPEND all ${found})
  endforeach()
  set(${out_var} ${all} PARENT_SCOPE)
endfunction()

# Precompiled headers: each library gets the few headers most of its files include, so that a
# compile maps a small header image instead of every Qt and VTK header.
function(gv_core_pch target)
  if(GV_USE_PCH)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/gv_core_pch.h)
  endif()
endfunction()
function(gv_gui_pch target)
  if(GV_USE_PCH)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/gv_gui_pch.h)
  endif()
endfunction()

# Uses the precompiled header of donor, which has the same compile flags (a test area and its
# support library).
function(gv_reuse_pch target donor)
  if(GV_USE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
endfunction()

# Warnings of our own targets; with GV_WERROR (scripts/build turns it on) they stop the build.
# Qt, VTK and the other libraries come in as system include folders, whose headers never warn.
function(gv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(GV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Areas of tests/ or bench/: the first-level folders that hold .cpp files at any depth. The glob is
# re-checked at every build, so a new area folder is picked up without configuring by hand.
function(gv_list_areas out_var root)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp)
  set(areas)
  foreach(file ${files})
    string(REGEX MATCH "^[^/]+/" first ${file})
    if(first)
      string(REGEX REPLACE "/$" "" first ${first})
      list(APPEND areas ${first})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES areas)
  list(SORT areas)
  set(${out_var} ${areas} PARENT_SCOPE)
endfunction()

# Re-runs moc for target when its globbed source list changes. The autogen step's own dependency
# list only knows the headers it saw last time, so a Q_OBJECT header that arrives with a pull
# would otherwise not be moc'ed in an existing build folder (undefined vtable at link time).
# Removing the step's output at configure time makes Ninja run it again.
function(gv_autogen_follows_sources target sources)
  string(REPLACE ";" "\n" listing "${sources}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${stamp})
    file(READ ${stamp} previous)
  endif()
  if(NOT previous STREQUAL "${listing}\n")
    file(WRITE ${stamp} "${listing}\n")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# A test that configures and builds a project of its own with clang (cmake/ClangProjectBuild.cmake)
# into binary_dir, set up as the test fixture `fixture` for the tests that run what it built.
# Further -D settings for the project follow as "|"-separated PROJECT_ARGS; C_COMPILER is optional.
function(gv_add_clang_project_build test_name fixture source_dir binary_dir)
  cmake_parse_arguments(arg "" "C_COMPILER;CXX_COMPILER;PROJECT_ARGS" "" ${ARGN})
  find_program(GV_CLANG_PROJECT_CCACHE ccache)
  add_test(NAME ${test_name}
    COMMAND ${CMAKE_COMMAND}
      -DSOURCE_DIR=${source_dir}
      -DBINARY_DIR=${binary_dir}
      "-DPROJECT_ARGS=${arg_PROJECT_ARGS}"
      -DC_COMPILER=${arg_C_COMPILER}
      -DCXX_COMPILER=${arg_CXX_COMPILER}
      -DLAUNCHER=${GV_CLANG_PROJECT_CCACHE}
      -DQt5_DIR=${Qt5_DIR}
      -P ${CMAKE_SOURCE_DIR}/cmake/ClangProjectBuild.cmake)
  set_tests_properties(${test_name} PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 900)
endfunction()
