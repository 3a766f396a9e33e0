# The part every process test of the real window shares, sourced as its first step:
#   . "$(dirname "$0")/x_session.sh" NAME "$@"
# with the script's own arguments ZMAPEDIT SAMPLE.zmp WORKDIR. It skips the test (exit 77)
# without Xvfb or xdotool, runs the script again inside an X server of its own, and gives it
#   editor, sample   the first two arguments;
#   work             a folder of its own below WORKDIR (zmapedit-NAME-XXXXXX), removed at the end
#                    with every editor started in it, and a user of its own whose data and
#                    settings live there;
#   start PATH       starts an editor on PATH (its pid in last_pid), output to $work/editor.log;
#   stop PID         ends an editor and waits until it is gone, so its window is never taken for
#                    the next one's;
#   window TITLE     the id of the first visible window whose title matches, waiting up to 20 s;
#   shown TITLE      whether such a window is there now;
#   wait_for COND    waits up to 30 s for a shell condition;
#   open_menu WIN X  a click on the title at X of WIN's menu bar, waiting until its menu is shown;
#   focused WIN      waits until WIN has the keyboard;
#   settle WIN       opens WIN's File menu and closes it again: the editor takes input in order,
#                    so with the menu shown everything sent before has been handled, and a check
#                    that something did not happen can follow;
#   keys WIN KEY...  types the keys into WIN as a hand does;
#   place WIN        a left click at the same place of WIN's map, placing the chosen piece;
#   placed_as_after_100_right_keys FILE TEXT
#                    an editor on the sample scrolled by 100 presses of Right places and saves;
#                    fails with TEXT unless its file is FILE;
#   fail TEXT        ends the test as failed, with the editors' output.
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "$ZMAP_INSIDE_XVFB" ]; then
    # No reset between clients: an editor started just after another ended finds the display.
    ZMAP_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "${@:2}"
fi

editor=$2
sample=$3
work=$(mktemp -d -p "$4" "zmapedit-$1-XXXXXX") || exit 1
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    cat "$work/editor.log" >&2 2>/dev/null
    exit 1
}

export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb

start() {
    "$editor" "$1" >>"$work/editor.log" 2>&1 &
    pids+=($!)
    last_pid=$!
}
stop() {
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
window() {
    local id
    for _ in $(seq 400); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
shown() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}
wait_for() {
    for _ in $(seq 600); do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}
# A menu is a window of its own, without a title: one more of the editors' windows is shown.
windows_shown() {
    xdotool search --onlyvisible --class zmapedit 2>/dev/null | wc -l
}
open_menu() {
    local before
    before=$(windows_shown)
    xdotool windowfocus --sync "$1" mousemove --window "$1" "$2" 8 click 1
    wait_for "[ \$(windows_shown) -gt $before ]" || fail "the menu at $2 did not open"
}
settle() {
    local before
    before=$(windows_shown)
    open_menu "$1" 16
    xdotool key Escape
    wait_for "[ \$(windows_shown) -eq $before ]" || fail "the File menu did not close"
}
focused() {
    wait_for "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = '$1' ]" || fail "window $1 got no keyboard"
}

# The keys of the map, typed as a hand types them.
keys() {
    xdotool windowfocus --sync "$1" key --delay 150 "${@:2}"
}
# A left click over the map places slot 0, selected at start, always at the same cell.
place() {
    xdotool windowfocus --sync "$1" mousemove --window "$1" 200 150 click 1
}
# placed_as_after_100_right_keys FILE TEXT: an editor on the sample scrolled by 100 presses of
# Right places the piece where place does and saves; fails with TEXT unless its file is FILE.
placed_as_after_100_right_keys() {
    local win
    cp "$sample" "$work/keyed.zmp"
    start "$work/keyed.zmp"
    win=$(window '\[keyed\]$') || fail "the keyed editor's window did not appear"
    xdotool windowfocus --sync "$win" mousemove --window "$win" 200 150 \
        key --delay 10 --repeat 100 Right
    place "$win"
    keys "$win" ctrl+s
    wait_for "! cmp -s '$sample' '$work/keyed.zmp'" || fail "the keyed editor did not save"
    stop "$last_pid"
    cmp "$work/keyed.zmp" "$1" || fail "$2"
}
