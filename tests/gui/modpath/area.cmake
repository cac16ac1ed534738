# The dialog's list of saved views comes from a real object tree: the tree tests' fixture.
target_sources(${target} PRIVATE ${folder}/../tree/TreeTestSupport.cpp ${folder}/../tree/TreeTestSupport.h)
# The tree-item tests build the main window; the drawing of pathlines needs VTK under Xvfb.
set(GV_AREA_NEEDS_DISPLAY ON)
