# The observation item and drawing tests open the main window and grab the map: they need an X
# server (Xvfb under ctest).
set(GV_AREA_NEEDS_DISPLAY ON)
# What is typed into the observation table and its type list, on a display of their own under each
# window manager, as a person meets them.
set(GV_AREA_WINDOW_MANAGER_TESTS "ObservationDialogTest.ATypedTime*:ObservationDialogTest.TheTypeList*")
