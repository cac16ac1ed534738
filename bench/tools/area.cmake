target_link_libraries(bench_${area} PRIVATE gvtoolframe)
