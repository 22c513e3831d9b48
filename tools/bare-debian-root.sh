#!/usr/bin/env bash
# Makes a bare Debian 12 root (debootstrap's minbase: what every Debian system has, no
# compiler) in DIR, once: a DIR made before is kept. `make package-test` installs the
# package into copies of it, `make chroot-build` builds the package in copies of it.
# Usage: tools/bare-debian-root.sh DIR. Needs root and the network to a Debian mirror
# (DEBIAN_MIRROR, deb.debian.org by default).
set -euo pipefail

base=$(realpath -m "$1")
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
[[ -e "$base/.made" ]] && exit 0
rm -rf "$base.partial"
mkdir -p "$(dirname "$base")"
echo "Making a bare Debian 12 root in $base (once)"
debootstrap --variant=minbase bookworm "$base.partial" "$mirror" > "$base.debootstrap.log" 2>&1 ||
  { tail -n 20 "$base.debootstrap.log" >&2; exit 1; }
touch "$base.partial/.made"
rm -rf "$base"
mv "$base.partial" "$base"
