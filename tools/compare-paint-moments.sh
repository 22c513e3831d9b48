#!/usr/bin/env bash
# Compares what two builds draw: runs each build's youlong_paint_moments (a scripted
# two-player game in the real game window, tests/e2e/paint_moments) on private Xvfbs at
# 800x600, 1024x768 and 1920x1080, and compares the pictures of every moment byte for byte.
#   tools/compare-paint-moments.sh BUILD_BEFORE BUILD_AFTER [OUTPUT_FOLDER]
# Exits 1 when a picture differs or a run fails; the pictures stay in the output folder.
set -euo pipefail
before=$1
after=$2
out=${3:-$(mktemp -d)}
status=0

shoot() {  # shoot BUILD FOLDER SIZE
  local fd="$2/display" server
  mkdir -p "$2/$3"
  : >"$fd"
  Xvfb -displayfd 1 -screen 0 "$3x24" -nolisten tcp >"$fd" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do [[ -s $fd ]] && break; sleep 0.05; done
  if ! DISPLAY=":$(head -1 "$fd")" QT_QPA_PLATFORM=xcb "$1/tests/e2e/youlong_paint_moments" "$2/$3" >"$2/$3.log" 2>&1; then
    echo "$1 at $3: the run failed or its steps' repaints differ from a whole repaint (see $2/$3.log)"
    status=1
  fi
  kill "$server"
  wait "$server" 2>/dev/null || true
}

for size in 800x600 1024x768 1920x1080; do
  shoot "$before" "$out/before" "$size"
  shoot "$after" "$out/after" "$size"
  for picture in "$out/before/$size"/moment-??.png; do
    name=$size/$(basename "$picture")
    if cmp -s "$picture" "$out/after/$name"; then
      echo "same      $name"
    else
      echo "DIFFERENT $name"
      status=1
    fi
  done
done
echo "pictures in $out"
exit $status
