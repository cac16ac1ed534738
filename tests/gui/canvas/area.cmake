# The map canvas and the main window draw with VTK: these tests grab real pixels under Xvfb.
set(GV_AREA_NEEDS_DISPLAY ON)
