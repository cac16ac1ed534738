# The navigation style drives the real map view and reads its camera and pixels under Xvfb.
set(GV_AREA_NEEDS_DISPLAY ON)
