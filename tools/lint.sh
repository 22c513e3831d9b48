#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source file the build compiles
# (`make lint`; CI runs it after the tests). Fails on any finding.
#
#   tools/lint.sh BUILD_DIR [JOBS] [PATH_PREFIX...]
#
# BUILD_DIR holds compile_commands.json (any configured build folder). PATH_PREFIX limits
# the run to files under those paths, relative to the tree (`make lint LINT_PATHS=game/ui`).
# Only clang-tidy 14 is used: another version has other checks and other findings.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

build=${1:?usage: tools/lint.sh BUILD_DIR [JOBS] [PATH_PREFIX...]}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
shift $(( $# >= 2 ? 2 : 1 ))

tool=clang-tidy-14
if ! command -v "$tool" >/dev/null; then
  echo "lint skipped: $tool is not installed (tools/install-deps.sh installs it)" >&2
  exit 77
fi
db="$build/compile_commands.json"
[[ -f "$db" ]] || { echo "no $db: configure the build first (make configure)" >&2; exit 1; }

# The tree's own translation units: the build folders' generated sources stay out.
mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" | grep "^$root/" |
  grep -v "^$root/build" | sort -u)
if [[ $# -gt 0 ]]; then
  wanted=()
  for f in "${files[@]}"; do
    for p in "$@"; do
      [[ "$f" == "$root/${p%/}"* ]] && { wanted+=("$f"); break; }
    done
  done
  files=("${wanted[@]+"${wanted[@]}"}")
fi
[[ ${#files[@]} -gt 0 ]] || { echo "no source files to lint" >&2; exit 1; }

logs="$build/lint"
rm -rf "$logs" && mkdir -p "$logs"
echo "clang-tidy over ${#files[@]} files, $jobs at a time (logs in $logs)"
start=$SECONDS
# -Wno-error: a build configured with WERROR=1 passes -Werror, which would turn the
# compiler's own warnings into clang-tidy errors; the build itself reports those.
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" sh -c '
  tool=$1 logs=$2 root=$3 build=$4 file=$5
  log="$logs/$(echo "${file#"$root"/}" | tr / _).log"
  "$tool" -p "$build" --quiet --extra-arg=-Wno-error --extra-arg=-Wno-unknown-warning-option "$file" >"$log" 2>&1
' sh "$tool" "$logs" "$root" "$build" || status=$?

# A header's finding shows once for every file that includes it: print each once.
findings=$(cat "$logs"/*.log | grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ' | sed "s|^$root/||" | sort -u || true)
if [[ $status -ne 0 || -n "$findings" ]]; then
  if [[ -n "$findings" ]]; then
    echo "$findings"
    echo "clang-tidy: $(wc -l <<<"$findings") findings (each file's full report is in $logs)."
  else
    cat "$logs"/*.log
    echo "clang-tidy failed; see above." >&2
  fi
  echo "Fix them, or where a finding is wrong, suppress it on its line with" \
    "// NOLINT(check-name) and a reason."
  exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} files ($((SECONDS - start)) s)"
