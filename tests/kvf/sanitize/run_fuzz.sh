#!/bin/sh
# Fuzzes the kvf reader and decoder for a bounded time, starting from files the writer makes.
# Inputs that once failed (../data) are run first and seed the search too.
# Usage: run_fuzz.sh <sanitizer build folder> <seconds>; KVF_FUZZ_SECONDS overrides the time.
set -eu
dir="$1"
seconds="${KVF_FUZZ_SECONDS:-${2:-60}}"
known="$(dirname "$0")/../data"
rm -rf "$dir/fuzz-seeds" "$dir/fuzz-corpus"
mkdir -p "$dir/fuzz-seeds" "$dir/fuzz-corpus"
"$dir/kvf_seed" "$dir/fuzz-seeds"
exec "$dir/kvf_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$dir/" "$dir/fuzz-corpus" "$dir/fuzz-seeds" "$known"
