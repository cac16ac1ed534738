# With the engines present, the engine runs take minutes: three shards keep each entry short.
set(GV_AREA_SHARDS 3)
