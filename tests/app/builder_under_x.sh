#!/usr/bin/env bash
# The ground builder with real X input (xdotool), the saved file compared byte for byte.
#   enter_builds   Tools > Build Ground on the piece chosen at start: the builder is modal with
#                  the height in focus, Right Right sets 3 rows, Enter builds, Ctrl+S saves: the
#                  file is the sample with its lowest 3 rows of that piece.
#   escape_leaves  the builder opened and left with Esc: the map is unchanged (no "*").
# A case is a function named case_NAME, run in the order of CASES; add one by adding both.
# Usage: builder_under_x.sh ZMAPEDIT SAMPLE.zmp WORKDIR. Exit 77 (skipped) without Xvfb or
# xdotool.
CASES=(enter_builds escape_leaves)
. "$(dirname "$0")/x_session.sh" builder "$@"

# Tools > Build Ground: a click on the menu's title, then Down past the Tool submenu.
open_ground_builder() {
    open_menu "$1" 116
    xdotool key --delay 150 Down Down Return
}

case_enter_builds() {
    cp "$sample" "$work/level.zmp"
    # Slot 0 (tile code 0, stored as 1) is the piece chosen at start.
    python3 - "$sample" "$work/expected.zmp" <<'PY'
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
rows = [i for i, line in enumerate(lines) if line.startswith(b"\t{")]
for i in rows[-3:]:
    end = b"}," if lines[i].endswith(b",") else b"}"
    lines[i] = b"\t{" + b",".join([b"1"] * 501) + end
open(sys.argv[2], "wb").write(b"\r\n".join(lines))
PY
    start "$work/level.zmp"
    local win builder
    win=$(window '\[level\]$') || fail "the editor's window did not appear"
    open_ground_builder "$win"
    builder=$(window 'Ground Builder') || fail "Tools > Build Ground opened no builder"
    # The keys go to the builder as it opened: its height has the focus.
    focused "$builder"
    xdotool key --delay 150 Right Right Return
    wait_for "! shown 'Ground Builder'" || fail "Enter did not build and close the builder"
    window '\[level\]\*$' >/dev/null || fail "the build did not mark the map changed"
    keys "$win" ctrl+s
    wait_for "shown '\\[level\\]$'" || fail "Save did not make the map clean"
    cmp "$work/expected.zmp" "$work/level.zmp" ||
        fail "the saved map is not the sample with 3 rows of ground"
    stop "$last_pid"
}

case_escape_leaves() {
    cp "$sample" "$work/level.zmp"
    start "$work/level.zmp"
    local win builder
    win=$(window '\[level\]$') || fail "the editor's window did not appear"
    open_ground_builder "$win"
    builder=$(window 'Ground Builder') || fail "Tools > Build Ground opened no builder"
    focused "$builder"
    xdotool key --delay 150 Right Escape
    wait_for "! shown 'Ground Builder'" || fail "Esc did not close the builder"
    shown '\[level\]\*$' && fail "Esc changed the map"
    stop "$last_pid"
    cmp "$sample" "$work/level.zmp" || fail "the file changed"
}

for name in "${CASES[@]}"; do
    "case_$name"
    echo "ok: $name"
done
echo "PASS: the ground builder built with its piece on Enter and left the map alone on Esc"
