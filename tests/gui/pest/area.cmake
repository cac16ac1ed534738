# The PEST dialog, run and menu tests build the main window, which draws with VTK.
set(GV_AREA_NEEDS_DISPLAY ON)
