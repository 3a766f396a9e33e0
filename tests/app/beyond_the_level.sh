#!/usr/bin/env bash
# Where the map box shows no level, real X input (xdotool) writes nothing; the middle button
# pans. Each case an editor of its own; the files on disk are compared byte for byte.
#   below_the_level   in a large window, a left and a right click 60 pixels below the level's
#                     last row, a middle click on the level and a middle drag across it leave
#                     the map unchanged: Ctrl+S writes the loaded file's bytes again.
#   middle_pan        a middle drag of 100 pixels pans 100 columns, measured from where the
#                     button went down, and writes nothing: the piece then placed lands where
#                     100 presses of Right put it in another editor.
# Usage: beyond_the_level.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or
# xdotool.
CASES=(below_the_level middle_pan)
. "$(dirname "$0")/x_session.sh" beyond "$@"


case_below_the_level() {
    cp "$sample" "$work/level.zmp"
    start "$work/level.zmp"
    local win
    win=$(window '\[level\]$') || fail "the editor's window did not appear"
    xdotool windowsize --sync "$win" 1260 1000
    # The level's last pixel line is about 300 pixels down the window (menu bar, the box's
    # place and frame, 16 rows of 16 pixels at 100 %); 360 is some 60 pixels below it.
    xdotool windowfocus --sync "$win" mousemove --window "$win" 400 360 click 1 click 3
    # The middle button: a click on the level, then a drag across it. The pauses of the drag are
    # the hand's: each motion reaches the editor as a motion of its own rather than merged with
    # the next, and nothing outside the editor shows that it has taken one.
    xdotool mousemove --window "$win" 300 150 click 2 \
        mousedown 2 sleep 0.2 mousemove --window "$win" 360 170 sleep 0.2 \
        mousemove --window "$win" 420 190 sleep 0.2 mouseup 2
    settle "$win"
    shown '\[level\]\*$' && fail "a click beyond the level or the middle button changed the map"
    # Save writes the same bytes again: the file's time tells that it was written.
    touch "$work/before-save"
    keys "$win" ctrl+s
    wait_for "[ '$work/level.zmp' -nt '$work/before-save' ]" || fail "Ctrl+S did not write the map"
    cmp "$sample" "$work/level.zmp" || fail "the saved map is not the loaded one"
    # The clicks reached the map: one on the level changes it.
    place "$win"
    wait_for "shown '\\[level\\]\\*$'" || fail "a click on the level did not reach the map"
    stop "$last_pid"
}

case_middle_pan() {
    cp "$sample" "$work/panned.zmp"
    start "$work/panned.zmp"
    local win
    win=$(window '\[panned\]$') || fail "the panning editor's window did not appear"
    xdotool windowfocus --sync "$win" mousemove --window "$win" 200 150 \
        mousedown 2 sleep 0.2 mousemove --window "$win" 250 155 sleep 0.2 \
        mousemove --window "$win" 300 150 sleep 0.2 mouseup 2
    settle "$win"
    shown '\[panned\]\*$' && fail "the middle drag wrote a piece"
    place "$win"
    keys "$win" ctrl+s
    wait_for "! cmp -s '$sample' '$work/panned.zmp'" || fail "the panned editor did not save"
    stop "$last_pid"

    placed_as_after_100_right_keys "$work/panned.zmp" \
        "the piece placed after the middle drag is not where 100 columns of scrolling put it"
}

for name in "${CASES[@]}"; do
    "case_$name"
    echo "ok: $name"
done
echo "PASS: nothing was written beyond the level, and the middle button panned"
