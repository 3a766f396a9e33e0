#!/usr/bin/env bash
# The editor as a process under an X server: an edit, SIGKILL, a new start that offers the copy,
# Return for its default Yes, Save, and the file compared byte for byte with the same edit saved
# by an editor that was never killed. The windows are driven with xdotool, as a user would.
# Usage: crash_recovery.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or xdotool.
. "$(dirname "$0")/x_session.sh" crash "$@"

# The recovery folder lives below the test user's data folder.
recovery="$XDG_DATA_HOME/zmapedit/zmapedit/recovery"
cp "$sample" "$work/saved.zmp"
cp "$sample" "$work/crashed.zmp"

# The same edit in both runs: slot 0 (selected at start) placed with a left click at the same
# place of the map, then Ctrl+S.
edit() {
    xdotool windowfocus --sync "$1" mousemove --window "$1" 150 120 click 1
}
save() {
    xdotool windowfocus --sync "$1" key ctrl+s
}

# The edit saved by an editor that runs to the end.
start "$work/saved.zmp"
win=$(window '\[saved\]') || fail "the editor's window did not appear"
edit "$win"
wait_for "xdotool search --onlyvisible --name '\\[saved\\]\\*' >/dev/null" || fail "the edit did not mark the map changed"
save "$win"
wait_for "! cmp -s '$sample' '$work/saved.zmp'" || fail "Save did not write the file"
kill "$last_pid"

# The same edit, then the editor is killed once its copy is written.
start "$work/crashed.zmp"
win=$(window '\[crashed\]') || fail "the second editor's window did not appear"
edit "$win"
wait_for "ls '$recovery'/*.zmaprecovery >/dev/null 2>&1" || fail "no recovery copy within 20 s"
crashing=$last_pid

# Another editor beside it neither offers nor takes the running editor's copy.
start "$work/saved.zmp"
# The copy is offered before the map is shown, so with the map shown the question is past.
window '\[saved\]' >/dev/null || fail "the editor beside it did not appear"
if xdotool search --onlyvisible --name 'Recover Map' >/dev/null 2>&1; then
    fail "the copy of a running editor was offered"
fi
kill "$last_pid"

kill -9 "$crashing"
wait "$crashing" 2>/dev/null
cmp -s "$sample" "$work/crashed.zmp" || fail "the killed editor changed its file"

# A new start offers the copy before the map is shown; Return answers the default, Yes.
start "$work/crashed.zmp"
question=$(window 'Recover Map\?') || fail "no Recover Map? question"
xdotool windowfocus --sync "$question" key Return
win=$(window '\[crashed\]\*') || fail "the recovered map is not shown as changed"
save "$win"
wait_for "! cmp -s '$sample' '$work/crashed.zmp'" || fail "Save did not write the recovered map"
cmp "$work/saved.zmp" "$work/crashed.zmp" || fail "the recovered map differs from the saved edit"
wait_for "! ls '$recovery'/*.zmaprecovery >/dev/null 2>&1" || fail "the copy is still there after Save"
[ "$(stat -c %a "$recovery")" = 700 ] || fail "the recovery folder is not private"
kill "$last_pid"
echo "PASS: the killed editor's edit was recovered and saved byte for byte"
