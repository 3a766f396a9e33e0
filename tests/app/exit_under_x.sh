#!/usr/bin/env bash
# The editor as a process under an X server, ended by File > Exit as a user ends it: it exits 0.
# In the sanitizer build this is also the leak check of a whole run of the real window (the
# suppressions of system libraries' own leaks are in tests/lsan.supp).
# Usage: exit_under_x.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or xdotool.
editor=$1
sample=$2
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "$ZMAP_INSIDE_XVFB" ]; then
    ZMAP_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

work=$(mktemp -d -p "$3" zmapedit-exit-XXXXXX) || exit 1
trap 'kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    cat "$work/editor.log" >&2
    exit 1
}

export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
cp "$sample" "$work/level.zmp"
"$editor" "$work/level.zmp" >"$work/editor.log" 2>&1 &
pid=$!
for _ in $(seq 150); do
    win=$(xdotool search --onlyvisible --name '\[level\]' 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    sleep 0.2
done
[ -n "$win" ] || fail "the editor's window did not appear"
# The File menu is the first of the menu bar, Exit its last item.
xdotool windowfocus --sync "$win" mousemove --window "$win" 16 8 click 1
sleep 1
xdotool key Up key Return
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "File > Exit did not end the editor"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the editor exited $status"
echo "PASS: File > Exit ended the editor with status 0"
