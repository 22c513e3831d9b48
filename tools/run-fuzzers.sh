#!/usr/bin/env bash
# Runs each libFuzzer target of the fuzz build for a bounded time, from its own corpus folder.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
status=0
# The targets write their inputs to files and flush every rewrite to the disk: in a
# memory file system (where a flush costs nothing) they run some forty times faster.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  TMPDIR=$(mktemp -d /dev/shm/youlong-fuzz.XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
for f in "$build"/tests/fuzz/fuzz_*; do
  [[ -x "$f" ]] || continue
  name=$(basename "$f")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/${name#fuzz_}"
  echo "== $name for ${seconds}s"
  "$f" -max_total_time="$seconds" -max_len=8192 -artifact_prefix="$build/$name-" "$corpus" \
    $( [[ -d "$seeds" ]] && echo "$seeds" ) || status=1
done
exit $status
