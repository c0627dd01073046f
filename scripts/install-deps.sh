#!/usr/bin/env bash
# Installs what building, running and testing mireltest needs, when it is
# missing. On Debian or Ubuntu as root it uses apt-get; anywhere else it
# names the packages to install and stops. With --bench it also installs what
# the benchmarks need (make bench), which building and testing do not.
set -euo pipefail

packages=(
  cmake ninja-build make g++ clang
  clang-format clang-tidy  # the style check of make test, and CI's clang-tidy run
  python3                 # the layer check of make test
  qt6-base-dev            # Qt Core, Gui, Widgets, Test and their tools
  qt6-qpa-plugins         # window-system plugins, offscreen included
  libqt6svg6              # SVG pictures (the program's own drawings, SVG diagrams)
  zlib1g-dev              # unpacking compressed SVG diagrams within a limit
  libxcb1-dev             # asking an X display whether it answers before Qt is started
  qt6-image-formats-plugins  # TIFF and WebP diagrams
  fonts-liberation        # metric-compatible stand-ins for Arial and Courier New
  libxkbcommon-dev
  xvfb xauth x11-utils xdotool  # a real X server for the tests that read what the desktop shows
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi  # the screen reader's view: a private session bus, the AT-SPI bus and the client Orca uses
  weston qt6-wayland      # a headless Wayland compositor and Qt's Wayland platform
  desktop-file-utils appstream dpkg-dev file  # checking the installed files and the Debian package
)

bench_packages=(
  libbenchmark-dev        # Google Benchmark, for the in-process micro-benchmarks
  hyperfine               # whole-process start-up times
  time                    # /usr/bin/time -v: peak resident memory
  valgrind                # instruction counts (callgrind) and memcheck
  jq                      # reads hyperfine's results
)
[ "${1:-}" = --bench ] && packages+=("${bench_packages[@]}")

# The sanitizer and fuzzer runtimes of the installed clang.
clang_runtime() {
  local major
  major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
  [ -n "$major" ] && echo "libclang-rt-${major}-dev"
}

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "mireltest: this system has no apt-get. Install, with your package manager:" >&2
  echo "  CMake 3.25+, Ninja, a C++20 compiler, clang with its sanitizer and libFuzzer runtime," >&2
  echo "  Qt 6.4+ (Core, Gui, Widgets, Test, the SVG image plugin, the image formats plugins), zlib, libxcb," >&2
  echo "  the Liberation fonts, Xvfb, weston and Qt's Wayland platform plugin, D-Bus with AT-SPI" >&2
  echo "  and its Python client (pyatspi); for make bench also Google Benchmark, hyperfine, GNU time," >&2
  echo "  valgrind and jq. Then run the command again." >&2
  exit 1
fi

install() {
  [ "$#" -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "mireltest: these packages are missing: $*" >&2
    echo "Install them with:  sudo apt-get install -y $*" >&2
    exit 1
  fi
  echo "mireltest: installing $*"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

mapfile -t need < <(missing "${packages[@]}")
install "${need[@]}"
runtime=$(clang_runtime || true)
if [ -n "$runtime" ]; then
  mapfile -t need < <(missing "$runtime")
  install "${need[@]}"
fi
