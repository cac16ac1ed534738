# The observation item and drawing tests open the main window and grab the map: they need an X
# server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
