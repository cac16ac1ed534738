# A second program that the project tests start and kill: mid-save, or while it holds a project.
add_executable(gv_project_child ${CMAKE_CURRENT_LIST_DIR}/ProjectChild.cxx)
target_include_directories(gv_project_child PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(gv_project_child PRIVATE gvcore)
gv_warnings(gv_project_child)
add_dependencies(${target} gv_project_child)
target_compile_definitions(${target} PRIVATE GV_PROJECT_CHILD="$<TARGET_FILE:gv_project_child>")
