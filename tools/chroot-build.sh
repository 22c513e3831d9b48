#!/usr/bin/env bash
# Builds the Debian package as a Debian build machine does, to show that debian/control
# names everything the build needs: from the source package (.dsc), in a fresh copy of
# a bare Debian 12 root that has only build-essential and the Build-Depends, as a user
# who is not root, with no network (unshare -n). Twice: with the tests, and with
# DEB_BUILD_OPTIONS=nocheck under the nocheck profile (whose Build-Depends leave the
# test tools out). Usage: tools/chroot-build.sh BUILD_DIR [JOBS]. Needs root
# (debootstrap, chroot, unshare) and the network to a Debian mirror for the set-up.
# The packages built land in BUILD_DIR/chroot-build/{check,nocheck}/.
set -euo pipefail

build=$(realpath -m "${1:-build}")
jobs=${2:-2}
src=$(cd "$(dirname "$0")/.." && pwd)
work="$build/chroot-build"
base="$build/package-test/base"
cache="$build/package-test/apt-archives"
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)

if [[ $(id -u) -ne 0 ]]; then
  echo "chroot-build needs root for debootstrap, chroot and unshare" >&2
  exit 1
fi
bash "$src/tools/bare-debian-root.sh" "$base"

# The source package, from the sources without any build folder. A run stopped before
# its clean-up may have left its roots' mounts: they go before the folder does.
findmnt -rn -o TARGET | { grep "^$work/" || true; } | sort -r | while read -r m; do umount -l "$m"; done
rm -rf "$work"
mkdir -p "$work/source/youlong-$version"
tar -C "$src" --exclude=./.git --exclude='./build' --exclude='./build-*' --exclude='./obj-*' \
  --exclude='./debian/.debhelper' --exclude='./debian/youlong' -cf - . | tar -xf - -C "$work/source/youlong-$version"
(cd "$work/source" && dpkg-source -b "youlong-$version" > dpkg-source.log)

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true; done
  mounted=()
}
trap cleanup EXIT

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }

# One build: profile "check" (the tests run) or "nocheck".
build_in_fresh_root() {
  local profile=$1
  root="$work/root-$profile"
  local out="$work/$profile" log="$work/$profile.log"
  mkdir -p "$out"
  cp -a "$base" "$root"
  rm -f "$root/.made"
  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mount -t tmpfs tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")
  # The packages downloaded once serve every later root.
  mkdir -p "$cache"
  mount --bind "$cache" "$root/var/cache/apt/archives" && mounted+=("$root/var/cache/apt/archives")
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mkdir -p "$root/build"
  cp "$work/source/youlong_$version.dsc" "$work/source/youlong_$version.tar."* "$root/build/"

  # build-essential and the Build-Depends of this profile, and nothing else.
  local profiles=() build_profiles=()
  [[ $profile == nocheck ]] && profiles=(-P nocheck) && build_profiles=(--build-profiles=nocheck)
  echo "[$profile] installing build-essential and the Build-Depends into $root"
  if ! in_root sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends build-essential >/dev/null &&
        DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ${profiles[*]} /build/youlong_$version.dsc" \
      > "$work/$profile-apt.log" 2>&1; then
    tail -n 30 "$work/$profile-apt.log" >&2
    return 1
  fi
  echo "[$profile] $(in_root dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed') packages in the root"

  # A builder of its own, and no network from here on.
  in_root useradd --create-home --shell /bin/sh builder
  in_root chown -R builder:builder /build
  local options="parallel=$jobs" env_profiles=""
  [[ $profile == nocheck ]] && options="nocheck $options" && env_profiles="DEB_BUILD_PROFILES=nocheck"
  echo "[$profile] dpkg-buildpackage as builder, without network (log: $log)"
  local started=$SECONDS
  if ! unshare -n -- chroot "$root" /usr/bin/setpriv --reuid=builder --regid=builder --init-groups \
      /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/builder LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="$options" $env_profiles \
      sh -c "cd /build && dpkg-source -x youlong_$version.dsc youlong-$version >/dev/null && cd youlong-$version &&
             dpkg-buildpackage -us -uc -b ${build_profiles[*]}" > "$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "[$profile] the build failed in the clean root (log: $log)" >&2
    return 1
  fi
  cp "$root"/build/*.deb "$out/"
  local tests
  tests=$(grep -E "tests passed|No tests were found" "$log" | tail -n 1 || true)
  echo "[$profile] built in $((SECONDS - started)) s: $(cd "$out" && ls *.deb | tr '\n' ' ')${tests:+ ($tests)}"
  [[ $profile == check ]] && play_installed
  cleanup
  rm -rf "$root"
}

# The package's autopkgtest (debian/tests/control) in the root the package was built in,
# as autopkgtest runs it: the package installed, the test as the user, in the unpacked
# source tree, with a scratch folder of its own (here also without network).
play_installed() {
  local log="$work/autopkgtest.log"
  in_root dpkg -i "/build/youlong_${version}_amd64.deb" > "$log" 2>&1 || { tail -n 20 "$log" >&2; return 1; }
  echo "[check] the autopkgtest play-installed, as builder, without network (log: $log)"
  if ! unshare -n -- chroot "$root" /usr/bin/setpriv --reuid=builder --regid=builder --init-groups \
      /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/builder LC_ALL=C.UTF-8 \
      sh -c "cd /build/youlong-$version && export AUTOPKGTEST_TMP=\$(mktemp -d) && debian/tests/play-installed" \
      >> "$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "[check] the autopkgtest failed (log: $log)" >&2
    return 1
  fi
  echo "[check] the autopkgtest passed: $(grep -E '^\[  PASSED  \]' "$log" || true)"
}

build_in_fresh_root check
build_in_fresh_root nocheck
