#!/usr/bin/env bash
# The editor as a process under an X server, ended by File > Exit as a user ends it: it exits 0.
# In the sanitizer build this is also the leak check of a whole run of the real window (the
# suppressions of system libraries' own leaks are in tests/lsan.supp).
# Usage: exit_under_x.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or xdotool.
. "$(dirname "$0")/x_session.sh" exit "$@"

cp "$sample" "$work/level.zmp"
start "$work/level.zmp"
pid=$last_pid
win=$(window '\[level\]') || fail "the editor's window did not appear"
# The File menu is the first of the menu bar, Exit its last item.
open_menu "$win" 16
xdotool key Up key Return
wait_for "! kill -0 $pid 2>/dev/null" || fail "File > Exit did not end the editor"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the editor exited $status"
echo "PASS: File > Exit ended the editor with status 0"
