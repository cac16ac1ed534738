# The package visuals draw with VTK: their tests grab real pixels under Xvfb.
set(GV_AREA_NEEDS_DISPLAY ON)
