#!/usr/bin/env bash
# Auto-scroll through real X input (xdotool) at the default window size: an edit-mode selection
# dragged along row 15, the pointer a few pixels above the map area's bottom edge and held there,
# leaves the first visible row at 0, since all 16 rows are in view. A piece placed in row 0
# afterwards lands where it lands in an editor that never dragged; the files are compared byte
# for byte.
# Usage: auto_scroll.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or xdotool.
. "$(dirname "$0")/x_session.sh" autoscroll "$@"

# The map's drawing surface starts at (98, 37) of the window at its default size; row 15 ends
# at 37 + 256.
row15=$((37 + 256 - 4))
row0=$((37 + 8))

# The palette's first piece (at (32, 370) of the window), which also gives build mode back, a
# click in row 0 that places it, and Save.
place_in_row_0() {
    xdotool windowfocus --sync "$1" mousemove --window "$1" 32 370 click 1 \
        mousemove --window "$1" 200 "$row0" click 1
    keys "$1" ctrl+s
}

cp "$sample" "$work/dragged.zmp"
start "$work/dragged.zmp"
win=$(window '\[dragged\]$') || fail "the editor's window did not appear"
keys "$win" e
xdotool windowfocus --sync "$win" mousemove --window "$win" 150 "$row15" mousedown 1
# The hand's pace: auto-scroll runs on a timer while the pointer is near an edge, so the drag
# takes the time a hand takes; nothing outside the editor shows the view's first row.
for x in 200 300 400 500 550; do
    xdotool mousemove --window "$win" "$x" "$row15" sleep 0.3
done
# Held still near the bottom edge for a while, as a hand does before the release.
xdotool sleep 1.5 mouseup 1
place_in_row_0 "$win"
wait_for "! cmp -s '$sample' '$work/dragged.zmp'" || fail "the dragging editor did not save"
stop "$last_pid"

cp "$sample" "$work/still.zmp"
start "$work/still.zmp"
win=$(window '\[still\]$') || fail "the second editor's window did not appear"
place_in_row_0 "$win"
wait_for "! cmp -s '$sample' '$work/still.zmp'" || fail "the second editor did not save"
stop "$last_pid"
cmp "$work/still.zmp" "$work/dragged.zmp" ||
    fail "the drag along row 15 scrolled the view: the piece for row 0 landed in another row"
echo "PASS: a drag along row 15 left the first visible row at 0"
