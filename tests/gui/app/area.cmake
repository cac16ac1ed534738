# The project-file tests start and kill a second program (see core/app/area.cmake).
add_dependencies(${target} gv_project_child)
target_compile_definitions(${target} PRIVATE GV_PROJECT_CHILD="$<TARGET_FILE:gv_project_child>")
