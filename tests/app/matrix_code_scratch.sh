#!/usr/bin/env bash
# Build Matrix Code's scratch file with real X input (xdotool): the editor copied into a folder
# of its own that holds a Temp.txt of someone else's, as a build folder or ~/bin may.
#   open_and_exit     opened on a map and ended by File > Exit, with no Matrix Code shown.
#   build_and_exit    Tools > Build Matrix Code, the text shown in a viewer (a stand-in for
#                     xdg-open that keeps a copy), then File > Exit: the text was written in the
#                     user's private cache folder, and is gone from there at the end.
# Either way the program's folder holds the program and that Temp.txt, byte for byte as before.
# A case is a function named case_NAME, run in the order of CASES; add one by adding both.
# Usage: matrix_code_scratch.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or
# xdotool.
CASES=(open_and_exit build_and_exit)
. "$(dirname "$0")/x_session.sh" scratch "$@"

programs="$work/bin"
mkdir -p "$programs" "$work/viewer"
cp "$editor" "$programs/zmapedit"
editor="$programs/zmapedit"
printf 'notes of my own, not the editor'\''s\r\n\0\377 kept as they are\n' >"$programs/Temp.txt"
cp "$programs/Temp.txt" "$work/Temp.txt.before"
export XDG_CACHE_HOME="$work/cache"
scratch="$XDG_CACHE_HOME/zmapedit/zmapedit/Temp.txt"
# The desktop's viewer: a copy of what it was asked to show.
cat >"$work/viewer/xdg-open" <<EOF
#!/bin/sh
cp "\${1#file://}" "$work/viewed.txt"
EOF
chmod +x "$work/viewer/xdg-open"
export PATH="$work/viewer:$PATH"

# A menu's last item: a click on the menu's title (at x in the menu bar), then Up from the top.
# The titles are File, Edit, View, Tools; File starts at the left, Tools at about 116 pixels.
last_item() {
    open_menu "$1" "$2"
    xdotool key --delay 150 Up Return
}
exit_editor() {
    last_item "$1" 17
    wait_for "! kill -0 $2 2>/dev/null" || fail "File > Exit did not end the editor"
    wait "$2" 2>/dev/null
}
programs_folder_untouched() {
    cmp "$work/Temp.txt.before" "$programs/Temp.txt" || fail "$1: the program's Temp.txt changed"
    [ "$(ls -A "$programs")" = "$(printf 'Temp.txt\nzmapedit')" ] ||
        fail "$1: the program's folder holds $(ls -A "$programs" | tr '\n' ' ')"
}

case_open_and_exit() {
    cp "$sample" "$work/level.zmp"
    start "$work/level.zmp"
    local win
    win=$(window '\[level\]$') || fail "the editor's window did not appear"
    exit_editor "$win" "$last_pid"
    programs_folder_untouched "open and Exit"
}

case_build_and_exit() {
    cp "$sample" "$work/level.zmp"
    start "$work/level.zmp"
    local win
    win=$(window '\[level\]$') || fail "the editor's window did not appear"
    # Build Matrix Code is the last item of Tools.
    last_item "$win" 116
    wait_for "[ -s '$work/viewed.txt' ]" || fail "Build Matrix Code showed nothing"
    head -c 18 "$work/viewed.txt" | grep -q '^char Map\[16\]\[501\]' ||
        fail "the viewer was shown $(head -c 40 "$work/viewed.txt")"
    cmp -s "$work/viewed.txt" "$scratch" || fail "the text shown is not in $scratch"
    [ "$(stat -c %a "$(dirname "$scratch")")" = 700 ] || fail "the cache folder is open to others"
    programs_folder_untouched "Build Matrix Code"
    exit_editor "$win" "$last_pid"
    [ -e "$scratch" ] && fail "the scratch file the editor wrote is still there"
    programs_folder_untouched "Build Matrix Code and Exit"
}

for name in "${CASES[@]}"; do
    "case_$name"
    echo "ok: $name"
done
echo "PASS: the program's folder and its Temp.txt are left as they were"
