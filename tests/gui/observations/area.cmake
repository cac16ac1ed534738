# The observation item and drawing tests open the main window and grab the map: they need an X
# server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
# What is typed into the observation table and its type list, under every window manager of
# GV_TEST_WINDOW_MANAGERS, as a person meets them.
set(GV_AREA_WINDOW_MANAGER_TESTS "ObservationDialogTest.ATypedTime*:ObservationDialogTest.TheTypeList*")
