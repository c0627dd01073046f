#!/usr/bin/env bash
# Installs what mireltest needs, when it is missing. On Debian or Ubuntu as
# root it uses apt-get; anywhere else it names the packages to install and
# stops.
#   install-deps.sh           building and running the program (make run)
#   install-deps.sh --test    and the test stack (make test)
#   install-deps.sh --bench   and the benchmarks' tools (make bench)
set -euo pipefail

# Building and running.
run_packages=(
  cmake ninja-build make g++
  qt6-base-dev            # Qt Core, Gui, Widgets, Test and their tools
  qt6-qpa-plugins         # window-system plugins, offscreen included
  libqt6svg6              # SVG pictures (the program's own drawings, SVG diagrams)
  zlib1g-dev              # unpacking compressed SVG diagrams within a limit
  libzip-dev pkgconf      # reading QTI export packages (zip archives) in memory
  qt6-image-formats-plugins  # TIFF and WebP diagrams
  fonts-liberation        # metric-compatible stand-ins for Arial and Courier New
  libxkbcommon-dev
)

# The tests: the sanitizer build, the checks of make test and CI, and what
# the tests drive: real X and Wayland servers, the screen reader's view, the
# Debian package.
test_packages=(
  clang                   # the AddressSanitizer and UBSan build, the fuzz targets
  python3                 # the layer check
  xvfb xauth x11-utils xdotool  # a real X server for the tests that read what the desktop shows
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi  # the screen reader's view: a private session bus, the AT-SPI bus and the client Orca uses
  weston qt6-wayland      # a headless Wayland compositor and Qt's Wayland platform
  desktop-file-utils appstream dpkg-dev file  # checking the installed files and the Debian package
  nodejs npm libxml2-utils  # readers of the written banks that are not the program's own: gift-pegjs, xmllint
)
# The formatter and clang-tidy of the version the code is kept for
# (.clang-format, .clang-tidy): another version formats otherwise. Installed
# where the system offers it; make test skips the format check without it.
pinned_tools=(clang-format-14 clang-tidy-14)

bench_packages=(
  libbenchmark-dev        # Google Benchmark, for the in-process micro-benchmarks
  hyperfine               # whole-process start-up times
  time                    # /usr/bin/time -v: peak resident memory
  valgrind                # instruction counts (callgrind) and memcheck
  jq                      # reads hyperfine's results
)

packages=("${run_packages[@]}")
testing=false
for option in "$@"; do
  case "$option" in
    --test) packages+=("${test_packages[@]}"); testing=true ;;
    --bench) packages+=("${bench_packages[@]}") ;;
    *) echo "usage: install-deps.sh [--test] [--bench]" >&2; exit 2 ;;
  esac
done

# The sanitizer and fuzzer runtimes of the installed clang.
clang_runtime() {
  local major
  major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
  [ -n "$major" ] && echo "libclang-rt-${major}-dev"
}

missing() {
  local p
  for p in "$@"; do
    # Node.js may come from another source, whose package holds npm as well
    # and refuses Debian's: the commands are what the tests need.
    case "$p" in
      nodejs) command -v node >/dev/null 2>&1 && continue ;;
      npm) command -v npm >/dev/null 2>&1 && continue ;;
    esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "mireltest: this system has no apt-get. Install, with your package manager:" >&2
  echo "  CMake 3.25+, Ninja, a C++20 compiler, Qt 6.4+ (Core, Gui, Widgets, Test, the SVG image plugin," >&2
  echo "  the image formats plugins), zlib, libzip, pkg-config and the Liberation fonts;" >&2
  echo "  for make test also clang with its sanitizer and libFuzzer runtime, clang-format and clang-tidy 14," >&2
  echo "  Xvfb, xdotool, weston and Qt's Wayland platform plugin, D-Bus with AT-SPI and its Python client" >&2
  echo "  (pyatspi), Node.js with npm and xmllint; for make bench also Google Benchmark, hyperfine, GNU time, valgrind and jq." >&2
  echo "  Then run the command again." >&2
  exit 1
fi

updated=false
install() {
  [ "$#" -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "mireltest: these packages are missing: $*" >&2
    echo "Install them with:  sudo apt-get install -y $*" >&2
    exit 1
  fi
  echo "mireltest: installing $*"
  export DEBIAN_FRONTEND=noninteractive
  $updated || apt-get update -qq
  updated=true
  apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

mapfile -t need < <(missing "${packages[@]}")
install "${need[@]}"
if $testing; then
  runtime=$(clang_runtime || true)
  if [ -n "$runtime" ]; then
    mapfile -t need < <(missing "$runtime")
    install "${need[@]}"
  fi
  # Only as root, and only where the system has them: elsewhere the checks
  # that need them say they were skipped.
  mapfile -t need < <(missing "${pinned_tools[@]}")
  if [ "${#need[@]}" -gt 0 ] && [ "$(id -u)" -eq 0 ]; then
    $updated || apt-get update -qq
    updated=true
    available=()
    for p in "${need[@]}"; do
      apt-cache show "$p" >/dev/null 2>&1 && available+=("$p")
    done
    install "${available[@]}"
  fi
fi
