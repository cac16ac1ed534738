# The engines the build makes sit beside the test programs; build them before this area.
if(TARGET mf2005)
  add_dependencies(${target} mf2005)
endif()
