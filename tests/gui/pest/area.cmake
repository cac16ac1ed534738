# The PEST dialog, run and menu tests build the main window, which draws with VTK.
set(GV_AREA_NEEDS_DISPLAY ON)
# The PEST runs' model command calls the observation tools built beside the test program.
add_dependencies(${target} tierblend reachprobe poolprobe)
