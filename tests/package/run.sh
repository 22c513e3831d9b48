#!/usr/bin/env bash
# Installs the Debian package built by `make package` into a fresh Debian 12 root and
# plays it there as a player with an empty home (tests/package/installed_package_player.cpp).
# Usage: tests/package/run.sh BUILD_DIR. Needs root (chroot), debootstrap and the network
# to a Debian mirror; the bare Debian root is made once and kept in BUILD_DIR.
set -euo pipefail

build=$(realpath "${1:-build}")
work="$build/package-test"
base="$work/base"
root="$work/root"
deb=$(ls "$build"/package/youlong_*.deb | head -n1)

if [[ $(id -u) -ne 0 ]]; then
  echo "package-test needs root for debootstrap and chroot" >&2
  exit 1
fi

mkdir -p "$work"
bash "$(dirname "$0")/../../tools/bare-debian-root.sh" "$base"

# Every run starts from a copy of the bare root.
mounted=()
cleanup() {
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" || true; done
}
trap cleanup EXIT
rm -rf "$root"
cp -a "$base" "$root"
rm -f "$root/.made"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/youlong.deb"

echo "Installing $(basename "$deb") and what it depends on into $root"
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  sh -c 'apt-get update -qq && apt-get install -y --no-install-recommends /tmp/youlong.deb' \
  > "$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log" >&2; exit 1; }
# What the package costs a bare system: apt's own count and sizes.
grep -E "newly installed|^Need to get|^After this operation" "$work/apt.log" || true
rm "$root/tmp/youlong.deb"
# A player of their own, whose home is empty.
chroot "$root" useradd --no-create-home --home-dir /home/player --shell /bin/sh player
mkdir -p "$root/home/player"
chroot "$root" chown player:player /home/player

YOULONG_PACKAGE_ROOT="$root" "$build/tests/package/package_player"
