#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root and checks what an installed mireltest is: valid desktop entry and
# AppStream data, the icon in every size, its run-time dependencies declared,
# libraries looked for only in absolute folders, and the installed binary starting far enough to show its start-up window on
# an X server.
#   installed_package.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/mireltest_*.deb)
dpkg -x "$deb" "$scratch/root"
root=$scratch/root/usr

fail() { echo "installed package: $*" >&2; exit 1; }
for f in bin/mireltest share/applications/org.example.mireltest.desktop \
         share/metainfo/org.example.mireltest.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.example.mireltest.svg; do
  [ -f "$root/$f" ] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/org.example.mireltest.png
  [ -f "$png" ] || fail "missing the ${size}px icon"
  file "$png" | grep -q "$size x $size" || fail "the ${size}px icon is $(file -b "$png")"
done
desktop-file-validate "$root/share/applications/org.example.mireltest.desktop"
appstreamcli validate --no-net --explain "$root/share/metainfo/org.example.mireltest.metainfo.xml" >/dev/null \
  || appstreamcli validate --no-net "$root/share/metainfo/org.example.mireltest.metainfo.xml"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins fonts-liberation; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

"$(dirname "$0")/library_search.sh" "$root/bin/mireltest" >/dev/null

# The installed program on a real X server: its start-up window comes up
# with its caption.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
mkdir -p "$XDG_CONFIG_HOME"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  QT_QPA_PLATFORM=xcb "$1" & app=$!
  xdotool search --sync --onlyvisible --name "Mirel Test Engine" >/dev/null & finder=$!
  for _ in $(seq 100); do kill -0 $finder 2>/dev/null || break; sleep 0.1; done
  kill -0 $finder 2>/dev/null && { kill $finder $app; echo "installed package: no start-up window" >&2; exit 1; }
  kill $app; wait $app 2>/dev/null; exit 0' _ "$root/bin/mireltest"
echo "installed package: 1 passed, 0 failed"
