#!/usr/bin/env bash
# Runs every benchmark program in the given folder, the start-up one under a virtual X
# display when one can be had, so it measures the offscreen and the X platform, and X again
# under a window manager, as users run it. A second argument names the 64-bit Windows build;
# when it holds the programs of the Win32 start-up benchmark, the Win32 launcher is measured
# under wine64 as well.
set -euo pipefail
dir=$1
windows_build=${2:-}
here=$(dirname "$0")
status=0
"$dir/bench_recount" || status=1
"$dir/bench_random" || status=1
"$dir/bench_fit" || status=1
"$dir/bench_pack" || status=1
"$dir/bench_progress" || status=1
"$dir/bench_next" || status=1
"$dir/bench_list" || status=1
if command -v xvfb-run >/dev/null; then
  # -noreset: a server that starts over when its last client leaves can drop one connecting.
  server="-screen 0 1280x1024x24 -noreset"
  xvfb-run -a -s "$server" "$dir/bench_startup" || status=1
  xvfb-run -a -s "$server" "$here/under_openbox.sh" "$dir/bench_startup" || status=1
else
  echo "xvfb-run is missing: start-up measured on the offscreen platform only" >&2
  "$dir/bench_startup" || status=1
fi
if [ -n "$windows_build" ] && [ -f "$windows_build/bench/win32/vozzalini.exe" ] &&
  [ -f "$windows_build/bench/win32/same_form_window.exe" ] &&
  [ -f "$windows_build/bench/win32/same_form_player_window.exe" ]; then
  # It starts its own X display and wine server.
  "$dir/bench_win32_startup" --windows-build="$windows_build" || status=1
else
  echo "no Windows build with the Win32 start-up programs: scripts/bench makes it" >&2
fi
if [ -n "$windows_build" ] && [ -f "$windows_build/bench/win32/list_window.exe" ] &&
  [ -x "$windows_build/run-wine" ]; then
  # I MIEI REBUS in the Win32 window, in the Windows build's own wine prefix and display.
  samples="Z:$(cd "$here/../sample/vozzalini" && pwd)"
  if "$windows_build/run-wine" --start; then
    "$windows_build/run-wine" "$windows_build/bench/win32/list_window.exe" "$samples" || status=1
  else
    status=1
  fi
  "$windows_build/run-wine" --end
else
  echo "no Windows build with the Win32 list benchmark: scripts/bench makes it" >&2
fi
exit $status
