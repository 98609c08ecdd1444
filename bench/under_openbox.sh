#!/usr/bin/env bash
# Runs a command on the current X display under openbox, started for it and ended after.
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# Openbox names its theme on the root window once it has finished starting.
for _ in $(seq 1 300); do
  if xprop -root _OB_THEME 2>/dev/null | grep -q '_OB_THEME('; then break; fi
  kill -0 $wm 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done
"$@"
