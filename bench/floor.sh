#!/usr/bin/env bash
# The game against the smallest Qt program doing the same visible work, side by side on
# two private Xvfbs, each pinned to its own core: the ratios game/floor for CPU, wakeups
# per step over all threads, peak memory and start-up. FLOOR_ROUNDS (4), FLOOR_SECONDS
# (20), FLOOR_CORES ("a,b", default the last two cores) change the run; FLOOR_SHOTS=dir
# keeps a screenshot of each in play.
set -euo pipefail
build=${1:-build}
exec "$build/bench/youlong_floor_bench"
