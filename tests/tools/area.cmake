# The observation tools: the frame library is tested directly, the programs by running them.
target_link_libraries(${target} PRIVATE gvtoolframe)
target_compile_definitions(${target} PRIVATE
  GV_REACHPROBE_PATH="$<TARGET_FILE:reachprobe>"
  GV_POOLPROBE_PATH="$<TARGET_FILE:poolprobe>"
  GV_TIERBLEND_PATH="$<TARGET_FILE:tierblend>")
add_dependencies(${target} reachprobe poolprobe tierblend)
