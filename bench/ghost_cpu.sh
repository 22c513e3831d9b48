#!/usr/bin/env bash
# The game on a private Xvfb: CPU in a one-player round with the record's ghost and without.
set -euo pipefail
build=${1:-build}
exec "$build/bench/youlong_ghost_cpu_bench"
