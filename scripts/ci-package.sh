#!/usr/bin/env bash
# CI: builds the Debian package, installs it on this machine, starts the installed program once
# headless, and removes the package again, also when a check fails.
# Usage: scripts/ci-package.sh [build-dir]   (the build folder must be built already)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

rm -f "$build"/tamborix_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/tamborix_*.deb)"
echo "Package: $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb -f "$deb" Depends
# The parts the program loads on first use (the sound device, the progress window) come along.
contents="$(dpkg-deb -c "$deb")"
for module in libtbxaudio.so libtbxprogress.so; do
  grep -q "/tamborix/$module\$" <<<"$contents" || { echo "$module is not in the package"; exit 1; }
done

data="$(mktemp -d)"
cleanup() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq tamborix >/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null

# The installed program, not the one in the build folder.
program=/usr/bin/tamborix
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ "$("$program" --version)" = "Tamborix $version" ] || { echo "wrong --version"; exit 1; }
desktop-file-validate /usr/share/applications/org.tamborix.Tamborix.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.tamborix.Tamborix.metainfo.xml >/dev/null

# A first start in an empty data folder under a virtual display must show the main window and
# create the program's files there. The first start tells about each file it created; each box
# is confirmed with Return until the main window is up.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1" --data-dir "$2" & pid=$!
  found=0
  for _ in $(seq 300); do
    if xdotool search --onlyvisible --name "^Tamborix$" >/dev/null; then found=1; break; fi
    box="$(xdotool search --onlyvisible --name . 2>/dev/null | head -n1)"
    if [ -n "$box" ]; then xdotool windowfocus --sync "$box" key Return 2>/dev/null || true; fi
    sleep 0.1
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
  [ "$found" = 1 ] || { echo "the installed program showed no main window"; exit 1; }
' _ "$program" "$data/erster Start"
[ -f "$data/erster Start/TBXSILBE.INI" ] || { echo "no data files in the data folder"; exit 1; }

files="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}')"
trap - EXIT
cleanup
# Nothing the package brought may stay behind.
left=0
for f in $files; do
  if [ -e "$f" ]; then echo "left behind: $f"; left=1; fi
done
[ "$left" = 0 ]
echo "Package installed, started and removed."
