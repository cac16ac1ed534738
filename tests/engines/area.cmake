# With the engines present, the engine runs take minutes: three shards keep each entry short.
set(GV_AREA_SHARDS 3)
# The PEST runs' model command calls the observation tools built beside the test program.
add_dependencies(${target} tierblend reachprobe poolprobe)
