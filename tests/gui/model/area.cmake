# The model tree tests build the main window and draw the edited package's shapes: they need an
# X server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
# Most tests here open a main window and draw it in software: six shards keep each entry short.
set(GV_AREA_SHARDS 6)
