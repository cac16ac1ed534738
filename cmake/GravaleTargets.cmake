# Helpers shared by src/, tests/ and bench/.

# Folders of the program's own code; each is optional until a subsystem fills it.
set(GV_CORE_FOLDERS
  platform common app tree shapes model packages menus view results datatools
  observations modpath transport pest gsflow dialogs maps)

# Collects the sources of the program's folders (main.cpp excluded).
function(gv_collect_core_sources out_var)
  set(all)
  foreach(folder ${GV_CORE_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp
      ${CMAKE_SOURCE_DIR}/src/${folder}/*.h
      ${CMAKE_SOURCE_DIR}/src/${folder}/*.qrc)
    list(APPEND all ${found})
  endforeach()
  list(FILTER all EXCLUDE REGEX "/src/app/main\\.cpp$")
  set(${out_var} ${all} PARENT_SCOPE)
endfunction()

function(gv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()
