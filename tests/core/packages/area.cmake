# The fixture imports of every package take the longest of the library's areas: two shards.
set(GV_AREA_SHARDS 2)
