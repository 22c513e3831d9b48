#!/usr/bin/env bash
# The game's CPU with the computer at snake 2 against the same game with its keys replayed.
set -euo pipefail
build=${1:-build}
exec "$build/bench/youlong_computer_cpu_bench"
