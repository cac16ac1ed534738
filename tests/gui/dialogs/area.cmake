# The animation tests redraw and grab the real map view: they need an X server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
# Recorded kvf files are read back through libkvf.
target_link_libraries(${target} PRIVATE kvf)
