# The dialog's list of saved views comes from a real object tree: the tree tests' fixture.
target_sources(${target} PRIVATE ${folder}/../tree/TreeTestSupport.cpp ${folder}/../tree/TreeTestSupport.h)
