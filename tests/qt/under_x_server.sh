#!/usr/bin/env bash
# Runs a window test program on a real X server (Xvfb) with the xcb platform, so that it sees the
# key bindings and window behaviour of an X11 desktop rather than the offscreen platform's.
# Usage: under_x_server.sh PROGRAM [ARGUMENTS...]. Exit 77 (skipped) without xvfb-run.
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed"; exit 77; }
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
