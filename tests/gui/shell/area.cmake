# The File menu tests start and kill a second program (see core/app/area.cmake).
add_dependencies(${target} gv_project_child)
target_compile_definitions(${target} PRIVATE GV_PROJECT_CHILD="$<TARGET_FILE:gv_project_child>")
# The main-window tests draw with VTK and grab real pixels under Xvfb.
set(GV_AREA_NEEDS_DISPLAY ON)
# The termination tests start the program itself and end it by signal.
add_dependencies(${target} gv64)
target_compile_definitions(${target} PRIVATE GV_PROGRAM="$<TARGET_FILE:gv64>")
# The window placement tests, the main window's place and size over a restart and the import's
# question, seen framed, depend on how a manager places windows: they run under every manager of
# GV_TEST_WINDOW_MANAGERS.
set(GV_AREA_WINDOW_MANAGER_TESTS "WindowPlacementTest.*:ImportReadQuestionTest.*:Mainform.FirstStartThenLayoutSurvivesARestart")
