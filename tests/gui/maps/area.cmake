# The caption tests drive the real map view with the mouse: they need an X server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
