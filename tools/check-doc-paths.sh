#!/usr/bin/env bash
# Checks that every path a document names in `backticks` is in the tree, so the document
# cannot go on naming a file or folder that was moved or removed (`make test` runs it on
# docs/ARCHITECTURE.md).
#
#   tools/check-doc-paths.sh DOC...
#
# A path is a backticked word with a "/" in it, or a file name with an extension the tree
# uses; a glob (tests/unit/*) must match something. Left out: what the build or the game
# makes (build/..., build-asan/..., the runtime folder's Maps/, Movies/, Sounds/ and
# Youlong.ini), absolute and home paths, and command lines (words with spaces).
set -euo pipefail
cd "$(dirname "$0")/.."

[[ $# -gt 0 ]] || { echo "usage: tools/check-doc-paths.sh DOC..." >&2; exit 2; }

missing=0
checked=0
for doc in "$@"; do
  [[ -f "$doc" ]] || { echo "$doc: no such document" >&2; exit 1; }
  while IFS= read -r word; do
    case "$word" in
      *' '* | /* | '~'* | '$'* | *'<'* | *://*) continue ;;
      build/* | build-*/* | Maps/* | Movies/* | Sounds/* | Youlong.ini) continue ;;
    esac
    path=${word%%:*}  # file.cpp:Name names a place in a file
    if [[ "$path" != */* && ! "$path" =~ \.(cpp|h|md|sh|cmake|txt|py)$ && "$path" != Makefile ]]; then
      continue
    fi
    checked=$((checked + 1))
    # shellcheck disable=SC2086  # the word may be a glob
    if ! compgen -G "${path%/}" >/dev/null && [[ ! -e "${path%/}" ]]; then
      # A bare file name ("step.cpp") may sit in any folder.
      if [[ "$path" != */* && -n "$(find . -path ./build\* -prune -o -name "$path" -print -quit)" ]]; then continue; fi
      echo "$doc names \`$word\`, which is not in the tree"
      missing=$((missing + 1))
    fi
  done < <(grep -o '`[^`]*`' "$doc" | tr -d '`' | sort -u)
done
if [[ $missing -gt 0 ]]; then
  echo "$missing paths named in $* are not in the tree: mend the document (or the path)."
  exit 1
fi
echo "all $checked paths named in $* are in the tree"
