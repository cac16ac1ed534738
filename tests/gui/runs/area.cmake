# The run tests build the main window; the engine tests among them take MODFLOW-2005 from
# GV_ENGINE_DIR or PATH.
set(GV_AREA_NEEDS_DISPLAY ON)
# A SEAWAT run that stops, met in its run window and on its map under every window manager of
# GV_TEST_WINDOW_MANAGERS, as a person meets them.
set(GV_AREA_WINDOW_MANAGER_TESTS "StoppedSeawatRunTest.*")
