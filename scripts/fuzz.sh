#!/usr/bin/env bash
# Fuzzes the parsers: builds the fuzz targets with clang (libFuzzer, ASan, UBSan) into build/fuzz
# and runs each for a bounded time, starting from its committed seeds (tests/fuzz/seeds, recorded by
# build/fuzz/fuzz_record_seeds <folder>; the model table's seed is models.json itself, the key
# layouts' the layout files, profile import also takes the store file seeds) with its
# dictionary. New inputs collect in build/fuzz/corpus/<target>, crash inputs in
# build/fuzz/crashes/<target>. Prints each target's executions per second and coverage.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]
#   targets: codecs link store_xml store_file models macro_file profile_import firmware_image
#            key_layout sim_state (default: all)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] ||
  targets=(codecs link store_xml store_file models macro_file profile_import firmware_image key_layout
           sim_state)

"$here/scripts/setup.sh" --fuzz
build="${QUORIN_FUZZ_BUILD_DIR:-$here/build/fuzz}"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DQUORIN_FUZZ=ON >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

declare -A dict=([store_xml]=xml [store_file]=xml [models]=json [macro_file]=xml [profile_import]=xml
                 [key_layout]=json [sim_state]=json)
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$here/scripts/sanitizers/lsan.supp"
summary=()
status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  seeds=()
  [ -d "$here/tests/fuzz/seeds/$t" ] && seeds+=("$here/tests/fuzz/seeds/$t")
  [ "$t" = models ] && cp "$here/devicelib/src/hid/models.json" "$corpus/"  # the real table is the seed
  [ "$t" = key_layout ] && cp "$here"/resources/images/configDir/KeyInfo_*.config "$corpus/"
  [ "$t" = profile_import ] && seeds+=("$here/tests/fuzz/seeds/store_file")
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="$crashes/")
  [ -n "${dict[$t]:-}" ] && args+=(-dict="$here/tests/fuzz/dicts/${dict[$t]}.dict")
  # The targets that parse with Qt's JSON parser record whole allocation stacks (slower): that
  # parser's own leak is suppressed by its name (scripts/sanitizers/lsan.supp), which the short
  # stacks do not reach.
  asan=""
  case "$t" in models | sim_state) asan=fast_unwind_on_malloc=0 ;; esac
  log="$build/$t.log"
  echo "==== fuzz_$t for $seconds s"
  if ASAN_OPTIONS="$asan" "$build/fuzz/fuzz_$t" "${args[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    result=ok
  else
    result="CRASH (inputs in $crashes)"
    status=1
    grep -m1 -A12 "ERROR:\|runtime error" "$log" || tail -20 "$log"
  fi
  execs="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
  ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
  summary+=("$(printf '%-11s %8s exec/s  cov %6s  ft %6s  %s' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$result")")
done
echo
printf '%s\n' "${summary[@]}"
exit $status
