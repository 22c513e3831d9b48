#!/bin/sh
# Checks a manual page as man-db reads it: groff formats it without a warning on a
# UTF-8 terminal and in the C locale (ASCII, a minimal system's default, where the
# Chinese words give way to their pinyin and English), and lexgrog finds its NAME line,
# as mandb and whatis need it.
# Usage: check_manual_page.sh MAN LEXGROG PAGE
set -eu
man=$1 lexgrog=$2 page=$3
for locale in C.UTF-8 C; do
  warnings=$(LC_ALL=$locale MANWIDTH=80 "$man" --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "in the locale $locale:" >&2
    printf '%s\n' "$warnings" >&2
    exit 1
  fi
done
"$lexgrog" "$page"
