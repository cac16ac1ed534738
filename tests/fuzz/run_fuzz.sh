#!/bin/sh
# Fuzzes one reader for a bounded time, starting from the engine's own files among the fixtures.
# Usage: run_fuzz.sh <fuzzing build folder> <target> <seconds> <fixtures folder>
# FUZZ_SECONDS overrides the time; FUZZ_RUNS ends the run after that many inputs, if sooner. The
# fuzzer's log goes to <folder>/<target>.log; its final
# statistics (inputs run, corpus size) are printed, and the log's end when something was found.
set -eu
dir="$1"
target="$2"
seconds="${FUZZ_SECONDS:-$3}"
fixtures="$4/mf2005"
all_fixtures="$4"
seeds="$dir/$target-seeds"
corpus="$dir/$target-corpus"
rm -rf "$seeds" "$corpus"
mkdir -p "$seeds" "$corpus"

# Prefixes a copy of each file with the selector byte that the tool target reads first.
seed_tool_input() {
    selector="$1"
    shift
    for file in "$@"; do
        [ -f "$file" ] || continue
        out="$seeds/$selector-$(basename "$file")"
        printf "\\$(printf '%03o' "$selector")" > "$out"
        cat "$file" >> "$out"
    done
}

# A bundle of a model folder: "@@ <name>" and each name file given, then every input file they
# list (outputs and data files left out); each file is followed by a line end.
bundle_model() {
    model="$1"
    shift
    for nam in "$@"; do
        printf '@@ %s\n' "$(basename "$nam")"
        cat "$nam"
        echo
    done
    for nam in "$@"; do
        # A name file of CR LF line ends names its files without the carriage return.
        awk '{ sub(/\r$/, "") } !/^#/ && NF >= 3 && tolower($1) !~ /^(list|global|data|data\(binary\))$/ { print $3 }' "$nam"
    done | sort -u |
        while read -r listed; do
            [ -f "$model$listed" ] || continue
            printf '@@ %s\n' "$listed"
            cat "$model$listed"
            echo
        done
}

case "$target" in
tool_input_fuzz)
    seed_tool_input 0 "$fixtures"/*/*.sg[0-9]
    seed_tool_input 3 "$fixtures"/*/*.got
    printf '\001obs1 1 4 1\nobs2,2,3,0.5\n' > "$seeds/reaches"
    printf '\002obs1 0\nobs1 86400\n' > "$seeds/times"
    printf '\004pt 1 1\npt 2 0.5\n' > "$seeds/points"
    printf '\006b~1 1\nb~2 2\n' > "$seeds/weights"
    printf '\007b~1 01/01/2000 00:00:00 1\nb~2 01/31/2000 12:00:00 4\n' > "$seeds/values"
    ;;
project_open_fuzz)
    "$dir/project_seed" "$seeds" "$fixtures"/*/*.dis
    ;;
dis_import_fuzz)
    cp "$fixtures"/*/*.dis "$seeds/"
    ;;
package_import_fuzz)
    # One bundle per model of every fixture family: "@@ <name>" and the file, the name file
    # first, then every input file it lists (outputs and data files left out); each file is
    # followed by a line end.
    for model in "$all_fixtures"/*/*/; do
        nam=$(ls "$model"*.nam 2>/dev/null | grep -v -i '_mt\.nam$' | head -n 1)
        [ -n "$nam" ] || continue
        bundle_model "$model" "$nam" > "$seeds/$(basename "$model")"
    done
    ;;
transport_import_fuzz)
    # The flow model's name file and the transport name file first, then both models' files.
    for model in "$all_fixtures"/*/*/; do
        mt=$(ls "$model"*_mt.nam 2>/dev/null | head -n 1)
        nam=$(ls "$model"*.nam 2>/dev/null | grep -v -i '_mt\.nam$' | head -n 1)
        [ -n "$mt" ] && [ -n "$nam" ] || continue
        bundle_model "$model" "$nam" "$mt" > "$seeds/$(basename "$model")"
    done
    ;;
seawat_import_fuzz)
    # The SEAWAT name file first, then every input file it lists.
    for model in "$all_fixtures"/seawat/*/; do
        nam=$(ls "$model"*.nam 2>/dev/null | head -n 1)
        [ -n "$nam" ] || continue
        bundle_model "$model" "$nam" > "$seeds/$(basename "$model")"
    done
    ;;
transport_file_fuzz)
    # A selector byte of the package (0 BTN, 1 ADV, 2 DSP, 3 SSM, 4 RCT, 5 GCG, 6 VDF, 7 VSC,
    # 8 SFT, 9 LKT) before each transport fixture's file of that package.
    for file in "$all_fixtures"/mt3dusgs/*/* "$all_fixtures"/mt3dms/*/* "$all_fixtures"/seawat/*/*; do
        [ -f "$file" ] || continue
        case "$(echo "$file" | tr 'A-Z' 'a-z')" in
        *.btn) selector=0 ;;
        *.adv) selector=1 ;;
        *.dsp) selector=2 ;;
        *.ssm) selector=3 ;;
        *.rct) selector=4 ;;
        *.gcg) selector=5 ;;
        *.vdf) selector=6 ;;
        *.vsc) selector=7 ;;
        *.sft) selector=8 ;;
        *.lkt) selector=9 ;;
        *) continue ;;
        esac
        out="$seeds/$(basename "$(dirname "$file")")-$(basename "$file")"
        printf "\\$(printf '%03o' "$selector")" > "$out"
        cat "$file" >> "$out"
    done
    ;;
array_file_fuzz)
    # Control records naming files of their own (the first file), with those files: twrip_files'
    # OPEN/CLOSE arrays, an EXTERNAL record on the first file's unit (30), and a (BINARY) file of a
    # 44-byte header and 20 reals of 1.0.
    twrip="$fixtures/twrip_files"
    if [ -d "$twrip" ]; then
        { printf '@@ records\nOPEN/CLOSE twrip_files_zones.arr 1 (15I1) 1\nOPEN/CLOSE twrip_files_ibound.arr 1 (15I2) 3\n'
          printf '@@ twrip_files_zones.arr\n'; cat "$twrip/twrip_files_zones.arr"
          printf '\n@@ twrip_files_ibound.arr\n'; cat "$twrip/twrip_files_ibound.arr"; } > "$seeds/open-close"
        { printf '@@ records\nOPEN/CLOSE twrip_files_part.arr 1.0 (15F4.2) -1\n'
          printf '@@ twrip_files_part.arr\n'; cat "$twrip/twrip_files_part.arr"; } > "$seeds/touching-fields"
    fi
    printf '@@ records\nEXTERNAL 30 2.0 (FREE) -1\nEXTERNAL 30 1 (FREE) -1\n@@ arrays.dat\n' > "$seeds/external"
    i=0
    while [ "$i" -lt 40 ]; do printf '%d ' "$i" >> "$seeds/external"; i=$((i + 1)); done
    { printf '@@ records\nOPEN/CLOSE values.bin 1.5 (BINARY) -1\n@@ values.bin\n'
      i=0; while [ "$i" -lt 44 ]; do printf '\000'; i=$((i + 1)); done
      i=0; while [ "$i" -lt 20 ]; do printf '\000\000\200\077'; i=$((i + 1)); done; } > "$seeds/binary"
    ;;
model_folder_fuzz)
    # Each MODFLOW-2005 fixture twice: its name file and files in a sub-folder, and run from the
    # folder above its own (the name file's entries naming "c/<file>", c being the folder the
    # target writes the bundle into).
    for model in "$fixtures"/*/; do
        nam=$(ls "$model"*.nam 2>/dev/null | head -n 1)
        [ -n "$nam" ] || continue
        bundle_model "$model" "$nam" | sed 's|^@@ |@@ sub/|' > "$seeds/sub-$(basename "$model")"
        above="$dir/$target-above.nam"
        awk '!/^#/ && NF >= 3 { $3 = "c/" $3 } { print }' "$nam" > "$above"
        { printf '@@ %s\n' "$(basename "$nam")"; cat "$above"; echo
          bundle_model "$model" "$nam" | awk 'BEGIN { skip = 1 } /^@@ / { skip = (NR == 1) } !skip { print }'; } \
            > "$seeds/above-$(basename "$model")"
    done
    ;;
particle_output_fuzz)
    # A selector byte (0 pathline, 1 end point, 2 time series) before each output of MODPATH.
    for file in "$all_fixtures"/*/*/*.pathline7 "$all_fixtures"/*/*/*.endpoint7 "$all_fixtures"/*/*/*.timeseries7; do
        [ -f "$file" ] || continue
        case "$file" in
        *.pathline7) selector=0 ;;
        *.endpoint7) selector=1 ;;
        *) selector=2 ;;
        esac
        out="$seeds/$(basename "$file")"
        printf "\\$(printf '%03o' "$selector")" > "$out"
        head -c 60000 "$file" >> "$out"
    done
    ;;
result_file_fuzz)
    # Four leading bytes: layout (0 layer records, 1 budget), NCOL, NROW, NLAY of the model.
    seed_result() {
        [ -f "$fixtures/$1" ] || return 0
        printf "$2" > "$seeds/$(basename "$1")"
        cat "$fixtures/$1" >> "$seeds/$(basename "$1")"
    }
    seed_result fhb/fhb.hds '\000\012\003\000'
    seed_result fhb/fhb.cbc '\001\012\003\000'
    seed_result mnw1/mnw1.ufh '\000\016\025\001'
    seed_result mnw1/mnw1.cbc '\001\016\025\001'
    seed_result UZFtest2/UZFtest2.uzfot '\001\012\017\000'
    seed_result tr2k_s3/tr2k_s3.ddn '\000\012\012\002'
    ;;
shapefile_fuzz)
    "$dir/shapefile_seed" "$seeds"
    ;;
esac

# The inputs earlier runs found a fault with, kept so that every run replays them first.
regressions="$(dirname "$0")/regressions/$target"
if [ -d "$regressions" ]; then
    cp "$regressions"/* "$seeds/"
fi

log="$dir/$target.log"
status=0
runs=""
if [ -n "${FUZZ_RUNS:-}" ]; then
    runs="-runs=$FUZZ_RUNS"
fi
# The whole-model seeds take seconds each through the unoptimised, instrumented library, and
# far longer on a loaded machine: an input counts as hanging only after two minutes.
"$dir/$target" $runs -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=120 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$dir/$target-" "$corpus" "$seeds" > "$log" 2>&1 || status=$?
grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done [0-9]+ runs)|DONE' "$log" || true
echo "corpus: $(ls "$corpus" | wc -l) inputs; seeds: $(ls "$seeds" | wc -l)"
if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
fi
exit "$status"
