# The run tests build the main window; the engine tests among them take MODFLOW-2005 from
# GV_ENGINE_DIR or PATH.
set(GV_AREA_NEEDS_DISPLAY ON)
