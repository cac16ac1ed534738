# The LLVM linker where it is installed: it links the program, the libraries and the test
# programs in a fraction of the time of the default linker, which took most of a warm build.
find_program(GV_LLD ld.lld)
if(GV_LLD)
  add_link_options(-fuse-ld=lld)
endif()
