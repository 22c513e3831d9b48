#!/usr/bin/env bash
# Formats the tree's C++ sources with .clang-format (`make format`), or with --check
# lists the files that are not formatted and fails (`make test` runs that).
#
# Only clang-format 14 is used: another version formats some lines differently, and a
# check must not fail on that. Without clang-format-14 the check is skipped (exit 77,
# which CTest reports as skipped) and says so; tools/install-deps.sh installs it.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
[[ "${1:-}" == "--check" ]] && check=1

tool=clang-format-14
if ! command -v "$tool" >/dev/null; then
  echo "format check skipped: $tool is not installed (tools/install-deps.sh installs it)" >&2
  exit 77
fi

# The C++ files git tracks, and those not yet added (but not ignored); in a copy of the
# tree without its git folder, every C++ file. Never a build folder's (build*, a package
# build's obj-*, debian/'s), which hold generated files such as moc's, ignored or not.
in_build_folder() { [[ "$1" == build* || "$1" == obj-* || "$1" == debian/* || "$1" == .* ]]; }
files=()
if [[ "$(git rev-parse --show-toplevel 2>/dev/null)" == "$(pwd -P)" ]]; then
  while IFS= read -r -d '' f; do
    [[ -f "$f" ]] && ! in_build_folder "$f" && files+=("$f")
  done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  while IFS= read -r -d '' f; do files+=("${f#./}"); done < <(
    find . -mindepth 1 \( -name '.*' -o -name 'build*' -o -name 'obj-*' -o -name debian \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
[[ ${#files[@]} -gt 0 ]] || { echo "no C++ files found" >&2; exit 1; }

jobs=$(nproc 2>/dev/null || echo 2)
if [[ $check -eq 0 ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$jobs" "$tool" -i --style=file
  echo "formatted ${#files[@]} files with $tool"
  exit 0
fi

# --dry-run prints a warning for every line it would change; a file with none is formatted.
# Any other output (a broken .clang-format, an unreadable file) fails the check as it is.
# One process at a time, so that no two reports interleave (it takes a second or two).
if ! report=$(printf '%s\0' "${files[@]}" | xargs -0 "$tool" --dry-run --style=file 2>&1); then
  echo "$report" >&2
  echo "$tool failed; the format check could not run" >&2
  exit 1
fi
unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [[ -n "$unformatted" ]]; then
  echo "These files are not formatted as .clang-format says:"
  echo "$unformatted" | sed 's/^/  /'
  echo "Run \`make format\` and commit the result."
  exit 1
fi
echo "all ${#files[@]} C++ files are formatted ($tool)"
