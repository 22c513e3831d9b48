#!/bin/sh
# Checks that a metainfo file lists the releases debian/changelog has: the same versions
# with the same dates (YYYY-MM-DD), newest first, as software centres show them.
# Usage: check_releases.sh METAINFO CHANGELOG
set -eu
metainfo=$1 changelog=$2
listed=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")
logged=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 |
  awk '/^Version:/ { v = $2 } /^Date:/ { sub(/^Date: */, ""); print v, $0 }' |
  while read -r version date; do echo "$version $(date -u -d "$date" +%F)"; done)
if [ "$listed" != "$logged" ]; then
  echo "the releases of $metainfo:" >&2
  printf '%s\n' "$listed" >&2
  echo "differ from those of $changelog:" >&2
  printf '%s\n' "$logged" >&2
  exit 1
fi
echo "$metainfo: the releases of the changelog ($(echo "$logged" | tr '\n' ' '))"
