# The drawing tests grab a real map view: they need an X server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
