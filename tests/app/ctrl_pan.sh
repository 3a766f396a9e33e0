#!/usr/bin/env bash
# Ctrl pan through real X input. One editor holds Ctrl over the map and moves 100 pixels to the
# right in one motion (the view pans 100 columns, measured from where Ctrl went down), lets Ctrl
# go and moves on (the view stays), types Ctrl+S with the hand moving (the view stays), then
# places a piece with a click and saves. A second editor scrolls 100 columns with the Right key
# and places a piece with a click at the same place. Both files must be the same, byte for byte.
# Usage: ctrl_pan.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or xdotool.
editor=$1
sample=$2
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "$ZMAP_INSIDE_XVFB" ]; then
    ZMAP_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

work=$(mktemp -d -p "$3" zmapedit-pan-XXXXXX) || exit 1
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
cp "$sample" "$work/panned.zmp"
cp "$sample" "$work/keyed.zmp"

start() {
    "$editor" "$1" >>"$work/editor.log" 2>&1 &
    pids+=($!)
    last_pid=$!
}
# The id of the first visible window whose title matches, waiting up to 20 s.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}
wait_for() {
    for _ in $(seq 100); do
        eval "$1" && return 0
        sleep 0.2
    done
    return 1
}
# Places slot 0 (selected at start) with a left click over the map, then saves.
place_and_save() {
    xdotool mousemove --window "$1" 200 150 sleep 0.2 click 1 sleep 0.2 key ctrl+s
}

start "$work/panned.zmp"
win=$(window '\[panned\]') || fail "the first editor's window did not appear"
xdotool windowfocus --sync "$win" mousemove --window "$win" 200 150 sleep 0.3
# The pan: Ctrl down, one motion of 100 pixels, Ctrl up, then the hand goes on without Ctrl.
xdotool keydown ctrl sleep 0.2 mousemove --window "$win" 300 150 sleep 0.2 keyup ctrl sleep 0.2 \
    mousemove --window "$win" 420 170 sleep 0.2 mousemove --window "$win" 250 140 sleep 0.2
# Ctrl+S with the hand moving before and after the S: a shortcut, not a pan.
xdotool keydown ctrl sleep 0.1 mousemove --window "$win" 280 160 sleep 0.1 key s sleep 0.1 \
    mousemove --window "$win" 330 190 sleep 0.1 keyup ctrl sleep 0.2
place_and_save "$win"
wait_for "! cmp -s '$sample' '$work/panned.zmp'" || fail "the panned editor did not save its edit"
kill "$last_pid"

start "$work/keyed.zmp"
win=$(window '\[keyed\]') || fail "the second editor's window did not appear"
xdotool windowfocus --sync "$win" mousemove --window "$win" 200 150 sleep 0.3 \
    key --delay 10 --repeat 100 Right sleep 0.3
place_and_save "$win"
wait_for "! cmp -s '$sample' '$work/keyed.zmp'" || fail "the keyed editor did not save its edit"
kill "$last_pid"

cmp "$work/keyed.zmp" "$work/panned.zmp" ||
    fail "the piece placed after the pan is not where 100 columns of scrolling put it"
echo "PASS: the Ctrl pan moved the view by the hand's motion while Ctrl was held, and only then"
