# The PEST files are checked by running the built observation tools on them.
target_compile_definitions(${target} PRIVATE
  GV_TOOL_FOLDER="$<TARGET_FILE_DIR:tierblend>")
add_dependencies(${target} reachprobe poolprobe tierblend)
