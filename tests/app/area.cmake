# A second program that the project-file tests start and kill in the middle of a save.
add_executable(gv_save_child ${CMAKE_CURRENT_SOURCE_DIR}/app/SaveChild.cxx)
target_include_directories(gv_save_child PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/app)
target_link_libraries(gv_save_child PRIVATE gvcore)
gv_warnings(gv_save_child)
add_dependencies(${target} gv_save_child)
target_compile_definitions(${target} PRIVATE GV_SAVE_CHILD="$<TARGET_FILE:gv_save_child>")
