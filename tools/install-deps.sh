#!/usr/bin/env bash
# Installs the Debian packages the programs need to build and run, and with options
# those of the tests and the other tools. Asks dpkg first: on a machine that has
# everything it installs nothing.
set -euo pipefail

# What building and playing need (`make run`, `make edit`): the compiler, CMake, Qt's
# widgets, libpulse (the game is a client of the desktop's sound server, never a server),
# Xlib with the screen-saver extension, xkbcommon (a key's name on the layout in use),
# giflib, libevdev (the pads), rsvg-convert for the
# icons, and the fonts the game's text is drawn in. Nothing more: no test tools, no sound or X server.
packages=(
  build-essential cmake make pkg-config
  qt6-base-dev libpulse-dev libgl-dev libx11-dev libxss-dev libxkbcommon-dev libgif-dev libevdev-dev librsvg2-bin
  fonts-wqy-zenhei fonts-arphic-ukai fonts-arphic-uming fonts-dejavu-core xdg-user-dirs
)
# `--test` adds what the tests and benchmarks need (`make build`, `make test`): GoogleTest,
# Google Benchmark, XTest, private X servers (Xvfb, Xephyr), two window managers (openbox, and
# xfwm4 with the session bus it reads its settings over), xdotool,
# a private PulseAudio server, and the validators of the menu entries, the metainfo and
# the manual pages. `--fuzz` adds clang and its libFuzzer runtime (`make fuzz`);
# `--package` what `make package` needs to build and check the Debian package;
# `--package-test` what makes a bare Debian root (`make package-test`, `make chroot-build`);
# `--dev` the formatter and linter at the version .clang-format and .clang-tidy are
# written for. The options add up: `--test --dev` installs both sets.
for option in "$@"; do
  case "$option" in
    --test)
      packages+=(
        libxtst-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
        xvfb xserver-xephyr xdotool x11-utils x11-xkb-utils x11-xserver-utils openbox xfwm4 dbus-daemon dbus-bin
        pulseaudio pulseaudio-utils desktop-file-utils appstream man-db
      ) ;;
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    --package) packages+=(debhelper dpkg-dev lintian) ;;
    --package-test) packages+=(debootstrap) ;;
    --dev) packages+=(clang-format-14 clang-tidy-14) ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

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
