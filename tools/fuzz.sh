#!/usr/bin/env bash
# Runs one fuzzer for a long session and prints its figures.
#   tools/fuzz.sh TARGET SECONDS     e.g. tools/fuzz.sh usersteel 1200
#   tools/fuzz.sh list               the targets
# TARGET is a name given to ordu_fuzz_test (settings, pageformat, emfplayer,
# usersteel, catalogue, languagefile, logofile, bitmap, resultfile). The fuzz
# build folder (build/fuzz, clang with the sanitizers) is configured when
# missing and the fuzzer is built; the working corpus grows in that folder,
# from the seed corpus in the source tree. A finding stops the run, the
# exit code is not 0, and the input is left beside the working corpus.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fuzz="${ORDU_BUILD_DIR:-$here/build}/fuzz"

if [ ! -f "$fuzz/build.ninja" ]; then
  cmake -S "$here" -B "$fuzz" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORDU_FUZZ=ON >/dev/null
fi

if [ "${1:-}" = list ]; then
  ls "$fuzz/fuzz-targets" | sed 's/\.cmake$//'
  exit 0
fi
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 TARGET SECONDS | $0 list" >&2
  exit 2
fi
target="$1"
seconds="$2"
script="$fuzz/fuzz-targets/$target.cmake"
if [ ! -f "$script" ]; then
  echo "no fuzz target '$target'; the targets are:" >&2
  ls "$fuzz/fuzz-targets" | sed 's/\.cmake$//' >&2
  exit 2
fi
cmake --build "$fuzz" --target "${target}_fuzzer"
# The targets hand their inputs to the readers through files: in memory
# when possible, so that the disk does not set the pace.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
cmake -DSECONDS="$seconds" -P "$script" 2>&1 | tee "$log" || status=$?
# libFuzzer's closing figures: executions, edges covered of those instrumented.
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
covered=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
edges=$(sed -n 's/^INFO: Loaded [0-9]* modules *(\([0-9]*\) inline 8-bit counters).*/\1/p' "$log" | head -1)
if [ -n "$covered" ] && [ -n "$edges" ] && [ "$edges" -gt 0 ]; then
  echo "fuzz $target: ${executions:-?} executions, $covered of $edges edges ($((100 * covered / edges)) %)"
else
  echo "fuzz $target: ${executions:-?} executions"
fi
exit "$status"
