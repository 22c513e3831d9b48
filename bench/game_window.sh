#!/usr/bin/env bash
# The game window on a private Xvfb: start-up to the title, CPU at the title and in play, peak memory.
set -euo pipefail
build=${1:-build}
exec "$build/bench/youlong_game_window_bench"
