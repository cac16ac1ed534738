# The model tree tests build the main window and draw the edited package's shapes: they need an
# X server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
