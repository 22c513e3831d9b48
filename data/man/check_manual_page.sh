#!/bin/sh
# Checks a manual page as man-db reads it: groff formats it without a warning and
# lexgrog finds its NAME line, as mandb and whatis need it.
# Usage: check_manual_page.sh MAN LEXGROG PAGE
set -eu
man=$1 lexgrog=$2 page=$3
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 "$man" --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings" >&2
  exit 1
fi
"$lexgrog" "$page"
