#!/usr/bin/env bash
# Holds the built code to docs/ARCHITECTURE.md's table of layers (`make test` runs it):
# every call, and every other use of a symbol, that an object file of a listed folder
# makes into code defined in another folder goes to a folder its row names, and the
# folders' calls make no cycle. The linker enforces the same at build time (each layer's
# library is linked whole against the libraries below it, cmake/YoulongLibrary.cmake);
# this says it folder by folder, with the calls that break it.
#
#   tools/check-layer-calls.sh BUILD_DIR [--graph]
#
# --graph prints the folder-level call graph (caller folder, callee folder, the number
# of symbols used, one of them) and checks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/layer-table.sh
build=${1:?usage: tools/check-layer-calls.sh BUILD_DIR [--graph]}
mode=${2:-check}
doc=docs/ARCHITECTURE.md

# The rows of the table of layers: folder, then the folders it may use.
declare -A allowed qt
read_layer_table "$doc"

# Each object file of the build's libraries (BUILD/layers/*.objects, written by
# youlong_list_objects), with the source folder it was compiled from:
# BUILD/<dir>/CMakeFiles/<target>.dir/<path>.cpp.o is <dir>/<path>.cpp.
objects=$(mktemp)
trap 'rm -f "$objects" "$objects".*' EXIT
build=$(cd "$build" && pwd)
cat "$build"/layers/*.objects 2>/dev/null | sort -u | while IFS= read -r o; do
  [[ -n "$o" ]] || continue
  rel=${o#"$build"/}
  dir=${rel%%/CMakeFiles/*}
  src=${rel#*/CMakeFiles/*.dir/}
  [[ "$dir" == "$rel" ]] && dir=""  # a target of the top folder
  [[ -n "$dir" ]] && dir="$dir/"
  folder=$(dirname "$dir$src")
  [[ -n "${allowed[$folder]+set}" ]] || continue
  printf '%s\t%s\n' "$folder" "$o"
done >"$objects"
[[ -s "$objects" ]] || { echo "no object files of the table's folders under $build: build first" >&2; exit 1; }

# Where each symbol is defined (a strong definition wins over a weak one), then what
# each object uses that it does not define itself.
while IFS=$'\t' read -r folder o; do
  nm --defined-only "$o" | awk -v f="$folder" 'NF == 3 { print $3 "\t" f "\t" ($2 ~ /[TDBR]/ ? 1 : 0) }'
done <"$objects" | sort -t$'\t' -k1,1 -k3,3r | awk -F'\t' '$1 != last { print $1 "\t" $2; last = $1 }' >"$objects.defs"
while IFS=$'\t' read -r folder o; do
  nm --undefined-only "$o" | awk -v f="$folder" 'NF == 2 { print $2 "\t" f }'
done <"$objects" | sort -u | join -t$'\t' - "$objects.defs" |
  awk -F'\t' '$2 != $3 { print $2 "\t" $3 "\t" $1 }' | sort -u >"$objects.uses"

# Folder-level edges: caller, callee, how many symbols, one of them (demangled).
awk -F'\t' '{ k = $1 "\t" $2; n[k]++; if (!(k in s)) s[k] = $3 } END { for (k in n) print k "\t" n[k] "\t" s[k] }' \
  "$objects.uses" | sort >"$objects.edges"

if [[ "$mode" == --graph ]]; then
  while IFS=$'\t' read -r from to n sym; do
    printf '%-16s -> %-16s %4d  e.g. %s\n' "$from" "$to" "$n" "$(c++filt "$sym")"
  done <"$objects.edges"
  exit 0
fi

problems=0
while IFS=$'\t' read -r from to n sym; do
  [[ "${allowed[$from]}" == *" $to "* ]] && continue
  problems=$((problems + 1))
  echo "$from/ uses $n symbols of $to/, which its row of $doc does not name; for example:"
  awk -F'\t' -v f="$from" -v t="$to" '$1 == f && $2 == t { print $3 }' "$objects.uses" | head -5 | c++filt |
    sed 's/^/    /'
done <"$objects.edges"
if ! cut -f1,2 "$objects.edges" | tr '\t' ' ' | tsort >/dev/null 2>"$objects.loop"; then
  problems=$((problems + 1))
  echo "the folders call each other in a loop:"
  sed 's/^/    /' "$objects.loop"
fi
if [[ $problems -gt 0 ]]; then
  echo "$problems problems: a call runs up the layers. Move the code to the layer of what it calls, or pass"
  echo "what it needs down as an argument."
  exit 1
fi
echo "the calls between the $(cut -f1 "$objects" | sort -u | wc -l) folders of $doc's layers run only downward"
