# The chart tests open the main window and their dialogs and grab the chart: they need an X
# server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
set(GV_AREA_SHARDS 2)
