#!/bin/sh
# Runs a Windows test program under wine, in an X display and a wine prefix of its own: the
# prefix is kept in the build folder, and the display and the prefix's server are ended when
# the run ends, however it ends.
#   win32_player_run.sh PREFIX_DIR PROGRAM.exe [--player PLAYER.exe] [arguments...]
# The player, when given, is passed to the program as VOZZALINO_EXE in Windows form.
set -eu
prefix=$1
program=$2
shift 2
player=
if [ $# -ge 2 ] && [ "$1" = --player ]; then
  player=$2
  shift 2
fi

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

scratch=$(mktemp -d "${prefix%/}.run.XXXXXX")
xvfb_pid=
finish() {
  "$wineserver" -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT INT TERM

# Xvfb picks a free display number itself and writes it once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
tries=0
while [ ! -s "$scratch/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 300 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb did not start" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$(cat "$scratch/display")"

if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  "$wine" wineboot -i >/dev/null 2>&1
  # The system colours of a new Windows user, not wine's own.
  colours=$(cd "$(dirname "$0")/../cmake" && pwd)/windows-colours.reg
  "$wine" regedit /S "$("$wine" winepath -w "$colours" 2>/dev/null)" >/dev/null 2>&1
  # Windows inside one wine desktop: their sizes and states are wine's alone, not a window
  # manager's (or, without one, the X server's) answers arriving later.
  "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f \
    >/dev/null 2>&1
  "$wineserver" -w
fi

if [ -n "$player" ]; then
  VOZZALINO_EXE=$("$wine" winepath -w "$player" 2>/dev/null)
  export VOZZALINO_EXE
fi
status=0
"$wine" "$program" "$@" || status=$?
exit $status
