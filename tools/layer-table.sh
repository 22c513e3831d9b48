# The table of layers in docs/ARCHITECTURE.md (the rows under "| folder | holds | may include |"),
# read once for the checks that hold the tree to it. Sourced; fills two arrays the caller
# declares (declare -A allowed qt): allowed[folder] is " dep1 dep2 ... ", qt[folder] is 1 when
# the row names Qt.
read_layer_table() {
  local doc=$1 line in_table=0 folder may
  while IFS= read -r line; do
    if [[ "$line" =~ ^\|\ *folder\ *\|.*\|\ *may\ include ]]; then in_table=1; continue; fi
    [[ $in_table -eq 1 ]] || continue
    [[ "$line" == '|'* ]] || break
    [[ "$line" =~ ^\|[-\ |]+$ ]] && continue
    IFS='|' read -r _ folder _ may _ <<<"$line"
    folder=$({ grep -o '`[^`]*`' <<<"$folder" || true; } | tr -d '`' | head -1)
    folder=${folder%/}
    [[ -n "$folder" ]] || continue
    allowed[$folder]=" $({ grep -o '`[^`]*`' <<<"$may" || true; } | tr -d '`' | sed 's|/$||' | tr '\n' ' ')"
    qt[$folder]=0
    [[ "$may" =~ (^|[^[:alnum:]])Qt([^[:alnum:]]|$) ]] && qt[$folder]=1
  done <"$doc"
}
