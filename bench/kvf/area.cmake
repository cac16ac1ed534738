target_link_libraries(bench_${area} PRIVATE kvf ZLIB::ZLIB)
