#!/usr/bin/env bash
# Holds docs/ARCHITECTURE.md to the tree (`make test` runs it):
#  - every path the document names in `backticks` is in the tree, so it cannot go on
#    naming a file or folder that was moved or removed;
#  - its table of layers ("| folder | holds | may include |") is the rule the sources
#    keep: a file in a listed folder includes only its own folder's headers and those of
#    the folders its row names, and Qt's headers only where the row says "Qt".
#
#   tools/check-architecture-doc.sh [DOC]
#
# Paths are the words in backticks (a command line's too) with a "/" in them, or file
# names with an extension the tree uses; a glob (tests/unit/*) must match something.
# Not paths: what the build or the game makes (build/..., the runtime folder's Maps/,
# Movies/, Sounds/, Youlong.ini), options (-x, A=b), absolute and home paths.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/layer-table.sh
doc=${1:-docs/ARCHITECTURE.md}
[[ -f "$doc" ]] || { echo "$doc: no such document" >&2; exit 1; }

problems=0
say() { echo "$doc: $*"; problems=$((problems + 1)); }

# The tree's sources, outside the build folders.
sources() {
  find . -mindepth 1 \( -name '.*' -o -name 'build*' -o -name 'obj-*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort
}

# 1. Paths.
paths=0
while IFS= read -r word; do
  case "$word" in
    -* | *=* | /* | '~'* | '$'* | *'<'* | *://*) continue ;;
    build/* | build-*/* | Maps/* | Movies/* | Sounds/* | Youlong.ini) continue ;;
  esac
  path=${word%%:*}  # file.cpp:Name names a place in a file
  [[ "$path" == */* || "$path" =~ \.(cpp|h|md|sh|cmake|txt|py)$ || "$path" == Makefile ]] || continue
  paths=$((paths + 1))
  compgen -G "${path%/}" >/dev/null && continue
  # A bare file name ("step.cpp") may sit in any folder.
  if [[ "$path" != */* && -n "$(find . -path ./build\* -prune -o -name "$path" -print -quit)" ]]; then
    continue
  fi
  say "names \`$word\`, which is not in the tree"
done < <(grep -o '`[^`]*`' "$doc" | tr -d '`' | tr ' ' '\n' | grep -v '^$' | sort -u)

# 2. Layers: the rows of the table whose header is "| folder | holds | may include |".
declare -A allowed qt
read_layer_table "$doc"
[[ ${#allowed[@]} -gt 0 ]] || say "has no table of layers (| folder | holds | may include |)"

layered=0
while IFS= read -r file; do
  dir=$(dirname "$file")
  [[ -n "${allowed[$dir]+set}" ]] || continue
  layered=$((layered + 1))
  while IFS= read -r inc; do
    if [[ "$inc" == '<Q'* ]]; then
      [[ ${qt[$dir]} -eq 1 ]] || say "$file includes $inc, but $dir/ may not include Qt"
      continue
    fi
    [[ "$inc" == '"'* ]] || continue
    inc=${inc//\"/}
    to=$(dirname "$inc")
    [[ "$to" == . || "$to" == "$dir" || "${allowed[$dir]}" == *" $to "* ]] && continue
    say "$file includes \"$inc\", but $dir/ may include only${allowed[$dir]:- its own headers}"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p' "$file")
done < <(sources)

if [[ $problems -gt 0 ]]; then
  echo "$problems problems: mend $doc, or the code, so that they agree."
  exit 1
fi
echo "$doc: all $paths paths it names are in the tree; the $layered files of its ${#allowed[@]} layers include only what it allows"
