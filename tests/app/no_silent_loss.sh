#!/usr/bin/env bash
# The ways a level could be lost without a word, through real X input (xdotool), each case an
# editor of its own; the files on disk are compared byte for byte.
#   new_is_untitled     Ctrl+N after a saved map gives "Untitled": Ctrl+S asks for a path (the
#                       old file stays as it was) and writes the empty map where it is told.
#   undo_after_load     a map from the command line: Ctrl+A, Del, a tile, Ctrl+Z is still changed;
#                       a second Ctrl+Z is the loaded map, clean, and Exit asks nothing. Again
#                       with one Ctrl+Z and Ctrl+S: the file holds the deletion, the same bytes
#                       as the empty map that New saved.
#   changed_elsewhere   another program writes the file while the map has changes; Ctrl+Z makes
#                       it clean and the reload is offered (No); an edit and Ctrl+S ask before
#                       overwriting (No): the other program's file stays byte for byte.
#   ctrl_pan            Ctrl held over the map and one motion of 100 pixels pans 100 columns,
#                       measured from where Ctrl went down; with Ctrl up the hand moves the view
#                       no more; Ctrl+S typed with the hand moving scrolls nothing. The piece then
#                       placed lands where 100 presses of Right put it in another editor.
# A case is a function named case_NAME, run in the order of CASES; add one by adding both.
# Usage: no_silent_loss.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or xdotool.
CASES=(new_is_untitled undo_after_load changed_elsewhere ctrl_pan)
. "$(dirname "$0")/x_session.sh" loss "$@"

# File > Exit: a click on the menu's title, then Up to its last item, Exit.
exit_editor() {
    open_menu "$1" 17
    xdotool key --delay 150 Up Return
}

case_new_is_untitled() {
    cp "$sample" "$work/level.zmp"
    start "$work/level.zmp"
    local win
    win=$(window '\[level\]$') || fail "the editor's window did not appear"
    keys "$win" ctrl+n
    win=$(window '\[Untitled\]$') || fail "New did not give an untitled map"
    keys "$win" ctrl+s
    local dialog
    dialog=$(window 'Save Zandu Map') || fail "Save of the untitled map asked for no path"
    keys "$dialog" Escape
    wait_for "! shown 'Save Zandu Map'" || fail "the save dialog did not close"
    cmp -s "$sample" "$work/level.zmp" || fail "New then Save wrote over the file that was open"
    keys "$win" ctrl+s
    dialog=$(window 'Save Zandu Map') || fail "the second Save asked for no path"
    focused "$dialog"
    xdotool type --delay 20 "$work/empty.zmp"
    keys "$dialog" Return
    wait_for "[ -s '$work/empty.zmp' ]" || fail "Save As did not write the untitled map"
    window '\[empty\]$' >/dev/null || fail "the saved map is not named after its file"
    cmp -s "$sample" "$work/level.zmp" || fail "the file open before New changed"
    stop "$last_pid"
}

case_undo_after_load() {
    cp "$sample" "$work/level.zmp"
    start "$work/level.zmp"
    local win
    win=$(window '\[level\]$') || fail "the editor's window did not appear"
    keys "$win" ctrl+a Delete
    place "$win"
    keys "$win" ctrl+z
    wait_for "shown '\\[level\\]\\*$'" || fail "the deletion undone to is not shown as changed"
    keys "$win" ctrl+z
    wait_for "shown '\\[level\\]$'" || fail "undo back to the loaded map is not clean"
    exit_editor "$win"
    wait_for "! kill -0 $last_pid 2>/dev/null" || fail "Exit of the clean map asked or hung"
    wait "$last_pid" 2>/dev/null
    cmp -s "$sample" "$work/level.zmp" || fail "the file changed though nothing was saved"

    start "$work/level.zmp"
    win=$(window '\[level\]$') || fail "the second editor's window did not appear"
    keys "$win" ctrl+a Delete
    place "$win"
    keys "$win" ctrl+z ctrl+s
    wait_for "shown '\\[level\\]$'" || fail "Save did not make the map clean"
    cmp "$work/empty.zmp" "$work/level.zmp" || fail "the saved deletion is not the empty map"
    stop "$last_pid"
}

case_changed_elsewhere() {
    cp "$sample" "$work/level.zmp"
    start "$work/level.zmp"
    local win
    win=$(window '\[level\]$') || fail "the editor's window did not appear"
    place "$win"
    wait_for "shown '\\[level\\]\\*$'" || fail "the edit did not mark the map changed"
    # Another program writes the file, as editors do: a new file renamed over the old one.
    cp "$work/empty.zmp" "$work/level.zmp.new" && mv "$work/level.zmp.new" "$work/level.zmp"
    cp "$work/level.zmp" "$work/elsewhere.zmp"
    # Over unsaved changes the editor shows nothing when it notices the new file, so there is
    # nothing to wait for: it is given a second to notice before the check that it asked nothing.
    sleep 1
    shown 'Reload Map' && fail "a reload was offered over unsaved changes"
    keys "$win" ctrl+z
    local question
    question=$(window 'Reload Map') || fail "the clean map was not offered the changed file"
    keys "$question" Escape
    wait_for "! shown 'Reload Map'" || fail "the reload question did not close"
    place "$win"
    keys "$win" ctrl+s
    question=$(window '^Save Map') || fail "Save did not ask before overwriting the changed file"
    keys "$question" Escape
    wait_for "! shown '^Save Map'" || fail "the overwrite question did not close"
    cmp "$work/elsewhere.zmp" "$work/level.zmp" || fail "the other program's file was overwritten"
    stop "$last_pid"
}

case_ctrl_pan() {
    cp "$sample" "$work/panned.zmp"
    start "$work/panned.zmp"
    local win
    win=$(window '\[panned\]$') || fail "the panning editor's window did not appear"
    xdotool windowfocus --sync "$win" mousemove --window "$win" 200 150
    # Ctrl down, one motion of 100 pixels, Ctrl up, then the hand goes on without Ctrl. The pauses
    # are the hand's: each key and motion reaches the editor as an event of its own rather than
    # merged with the next motion, and nothing outside the editor shows that it has taken one.
    xdotool keydown ctrl sleep 0.2 mousemove --window "$win" 300 150 sleep 0.2 keyup ctrl \
        sleep 0.2 mousemove --window "$win" 420 170 sleep 0.2 mousemove --window "$win" 250 140 \
        sleep 0.2
    # Ctrl+S with the hand moving before and after the S: a shortcut, not a pan.
    xdotool keydown ctrl sleep 0.1 mousemove --window "$win" 280 160 sleep 0.1 key s sleep 0.1 \
        mousemove --window "$win" 330 190 sleep 0.1 keyup ctrl
    place "$win"
    keys "$win" ctrl+s
    wait_for "! cmp -s '$sample' '$work/panned.zmp'" || fail "the panned editor did not save"
    stop "$last_pid"

    placed_as_after_100_right_keys "$work/panned.zmp" \
        "the piece placed after the pan is not where 100 columns of scrolling put it"
}

for name in "${CASES[@]}"; do
    "case_$name"
    echo "ok: $name"
done
echo "PASS: no level was lost without a question, and Ctrl panned only while it was held"
