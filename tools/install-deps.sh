#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need.
# Asks dpkg first: on a machine that has everything it installs nothing.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config
  qt6-base-dev libpulse-dev libevdev-dev
  libgl-dev libx11-dev libxtst-dev libxss-dev libgif-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei fonts-dejavu-core
  xvfb xdotool x11-utils xdg-user-dirs
  librsvg2-bin desktop-file-utils appstream openbox x11-xkb-utils
  xserver-xephyr x11-xserver-utils
  man-db pulseaudio pulseaudio-utils
)
# `install-deps.sh --fuzz` adds what `make fuzz` needs: clang and its libFuzzer runtime;
# `--package` what `make package` needs to build and check the Debian package;
# `--package-test` what `make package-test` needs to make a bare Debian root; `--dev` the
# formatter and linter at the version .clang-format and .clang-tidy are written for.
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-dev)
elif [[ "${1:-}" == "--package" ]]; then
  packages+=(debhelper dpkg-dev lintian)
elif [[ "${1:-}" == "--dev" ]]; then
  packages+=(clang-format-14 clang-tidy-14)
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
root=()  # root needs nothing; another user needs sudo
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages and no way to install them (not root, no sudo): ${missing[*]}" >&2
    echo "As root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  root=(sudo)
fi
# DEBIAN_FRONTEND goes through env, as sudo resets the environment. apt-get install
# waits up to ten minutes for another apt or dpkg run (DPkg::Lock::Timeout).
apt=("${root[@]}" env DEBIAN_FRONTEND=noninteractive)
lock_wait=(-o DPkg::Lock::Timeout=600)

# apt-get update does not wait for the package lists' lock as install waits for
# dpkg's: while another update holds it, try again, as long.
deadline=$((SECONDS + 600))
until out=$("${apt[@]}" LC_ALL=C apt-get "${lock_wait[@]}" update -qq 2>&1); do
  if [[ "$out" != *"Could not get lock"* ]] || ((SECONDS >= deadline)); then
    echo "$out" >&2
    exit 1
  fi
  sleep 5
done
[[ -z "$out" ]] || echo "$out"
"${apt[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
