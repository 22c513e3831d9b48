#!/usr/bin/env bash
# The real interval between the game's steps: median and 99th percentile of its error.
set -euo pipefail
build=${1:-build}
exec "$build/bench/youlong_step_timing_bench"
