# ccache in front of the compilers; scripts/build sets CCACHE_BASEDIR to the checkout so that
# a clone in another folder hits the same cache entries.
find_program(GV_CCACHE ccache)
if(GV_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${GV_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${GV_CCACHE})
endif()
