#!/usr/bin/env bash
# Runs every benchmark program in the given folder, the start-up one under a virtual X
# display when one can be had, so it measures both the offscreen and the X platform.
set -euo pipefail
dir=$1
status=0
"$dir/bench_recount" || status=1
"$dir/bench_random" || status=1
"$dir/bench_fit" || status=1
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$dir/bench_startup" || status=1
else
  echo "xvfb-run is missing: start-up measured on the offscreen platform only" >&2
  "$dir/bench_startup" || status=1
fi
exit $status
