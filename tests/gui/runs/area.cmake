# The run tests build the main window and start the MODFLOW-2005 program the build makes.
set(GV_AREA_NEEDS_DISPLAY ON)
if(TARGET mf2005)
  add_dependencies(${target} mf2005)
endif()
