# The fixture imports of every package take the longest of the library's areas: two shards.
set(GV_AREA_SHARDS 2)
# The digests of the files written after importing each engine model, beside the test binary.
configure_file(${folder}/written-file-digests.txt ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/written-file-digests.txt COPYONLY)
