#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need.
# Asks dpkg first: on a machine that has everything it installs nothing.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgl-dev libx11-dev libxtst-dev libxss-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei fonts-dejavu-core
  xvfb xdotool x11-utils
  librsvg2-bin desktop-file-utils appstream openbox x11-xkb-utils
  xserver-xephyr x11-xserver-utils
)
# `install-deps.sh --fuzz` adds what `make fuzz` needs: clang and its libFuzzer runtime;
# `--package-test` what `make package-test` needs to make a bare Debian root.
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-dev)
elif [[ "${1:-}" == "--package-test" ]]; then
  packages+=(debootstrap)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null; then
  run=(sudo)
else
  echo "Missing packages and no way to install them (not root, no sudo): ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${run[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
