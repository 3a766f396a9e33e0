#!/usr/bin/env bash
# The editor as a process under an X server, given a map whose file name is not valid UTF-8 on
# its command line: it opens that file (no load error), and Save writes to the same bytes.
# Usage: non_utf8_name.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or xdotool.
. "$(dirname "$0")/x_session.sh" names "$@"

map=$work/$'bad\xff.zmp'
cp "$sample" "$map"
start "$map"
wait_for '[ -n "$(xdotool search --onlyvisible --name "bad" 2>/dev/null)" ] ||
          [ -n "$(xdotool search --onlyvisible --name "Error" 2>/dev/null)" ]' ||
    fail "no window appeared"
xdotool search --onlyvisible --name "Error" >/dev/null 2>&1 && fail "the map was not loaded"
win=$(xdotool search --onlyvisible --name "bad" | head -n 1)
xdotool windowfocus --sync "$win" mousemove --window "$win" 150 120 click 1
wait_for "xdotool search --onlyvisible --name 'bad.*\\*' >/dev/null" ||
    fail "the edit did not mark the map changed"
xdotool windowfocus --sync "$win" key ctrl+s
wait_for "! cmp -s '$sample' \"\$map\"" || fail "Save did not write the file of that name"
[ "$(ls "$work" | grep -c zmp)" -eq 1 ] || fail "another file was written: $(ls "$work")"
echo "PASS: the map named with bytes that are not UTF-8 was opened and saved under its name"
