#!/usr/bin/env bash
# Builds the Debian package as a Debian build machine would: dpkg-buildpackage in a
# clean copy of the tree (the sources without any build folder), the source package
# and the binary ones, then lintian on all of them.
# Usage: tools/build-package.sh OUT_DIR [JOBS]. The packages land in OUT_DIR;
# DEB_BUILD_OPTIONS is honoured (nocheck leaves the tests out).
set -euo pipefail

out=$(realpath -m "$1")
jobs=${2:-2}
src=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
tree="$out/youlong-$version"

rm -rf "$out"
mkdir -p "$tree"
tar -C "$src" --exclude=./.git --exclude='./build' --exclude='./build-*' --exclude='./obj-*' \
  --exclude='./debian/.debhelper' --exclude='./debian/youlong' -cf - . | tar -xf - -C "$tree"

echo "Building the Debian package in $tree (log: $out/build.log)"
# parallel= joins the options given, if any, with one space (a leading space is an
# empty option, which dpkg-buildflags reports as invalid).
options="parallel=$jobs"
[[ -n "${DEB_BUILD_OPTIONS:-}" ]] && options="$DEB_BUILD_OPTIONS $options"
if ! (cd "$tree" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc) > "$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  exit 1
fi
rm -rf "$tree"

# Every error and warning fails the build; one a maintainer accepts would be overridden,
# with its reason, in debian/youlong.lintian-overrides (there is none).
lintian --fail-on error,warning --display-info "$out"/youlong_"$version"_*.changes | tee "$out/lintian.log"
ls "$out"/*.deb
