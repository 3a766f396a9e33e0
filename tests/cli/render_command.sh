#!/usr/bin/env bash
# Process tests of zmap render. Usage: render_command.sh ZMAP WORKDIR CASE
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"

# A hand-written map: row 0 begins with a few pieces, every other row a single empty cell.
small_map() {
    printf '"char Map[16][501]=\r\n{\r\n\t{1,9,9,55,111}'
    for _ in $(seq 15); do printf ',\r\n\t{0}'; done
    printf '\r\n};"\r\n'
}

# "WIDTH HEIGHT" of a PNG file, from its header (signature, IHDR length and type, then the two
# big-endian 32-bit numbers).
png_size() {
    local signature
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$signature" = "89504e470d0a1a0a" ] || { echo "not a PNG"; return; }
    local w h
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }')
    echo "$w $h"
}

small_map >"$work/small.zmp"

case $3 in
sizes)
    # 501 x 16 cells of percent / 100 x 16 pixels, rounded half to even.
    for pair in "default 16" "100 16" "12.5 2" "13 2" "110 18" "112.5 18" "18.75 3" "400.5 64"; do
        set -- $pair
        if [ "$1" = default ]; then
            expect_status 0 render "$work/small.zmp" "$work/level.png"
        else
            expect_status 0 render "$work/small.zmp" "$work/level.png" --zoom "$1"
        fi
        [ -s "$work/out" ] && fail "render printed to standard output"
        got=$(png_size "$work/level.png")
        [ "$got" = "$((501 * $2)) $((16 * $2))" ] || fail "zoom $1: picture is $got, expected zoom $2"
        rm -f "$work/level.png"
    done
    # Options may come first; the output path is used as given, no extension added.
    expect_status 0 render --zoom 50 "$work/small.zmp" "$work/level"
    [ "$(png_size "$work/level")" = "4008 128" ] || fail "options before the paths"
    # --zoom=PERCENT is --zoom PERCENT; "-" is the standard output, and the standard input.
    expect_status 0 render "$work/small.zmp" - --zoom=50 --bg="Dark Gry"
    mv "$work/out" "$work/piped.png"
    expect_status 0 render - "$work/level" --zoom 50 --bg "Dark Gry" <"$work/small.zmp"
    cmp -s "$work/piped.png" "$work/level" || fail "render to the standard output differs"
    ;;
background)
    expect_status 0 render "$work/small.zmp" "$work/default.png"
    expect_status 0 render "$work/small.zmp" "$work/white.png" --bg White
    cmp -s "$work/default.png" "$work/white.png" || fail "the default background is not White"
    for colour in "Light Gry" "Dark Gry" Black; do
        expect_status 0 render "$work/small.zmp" "$work/other.png" --bg "$colour"
        cmp -s "$work/default.png" "$work/other.png" && fail "--bg $colour looks like White"
        [ "$(png_size "$work/other.png")" = "8016 256" ] || fail "--bg $colour changed the size"
    done
    ;;
failures)
    # An unreadable map: status 1, one line naming it, no output file.
    expect_status 1 render "$work/missing.zmp" "$work/out.png"
    grep -q "missing.zmp" "$work/err" || fail "the message does not name the map"
    [ -e "$work/out.png" ] && fail "an output file was left behind"
    # An unwritable output: status 1, nothing created, an existing file left intact.
    expect_status 1 render "$work/small.zmp" "$work/no/such/folder/out.png"
    grep -q "no/such/folder/out.png" "$work/err" || fail "the message does not name the output"
    mkdir "$work/locked" && printf 'previous' >"$work/locked/out.png" && chmod a-w "$work/locked"
    if [ ! -w "$work/locked" ]; then  # running as root, the folder stays writable
        expect_status 1 render "$work/small.zmp" "$work/locked/out.png"
        [ "$(cat "$work/locked/out.png")" = previous ] || fail "a failed write changed the old file"
    fi
    chmod u+w "$work/locked"
    ;;
usage)
    expect_status 2 render
    expect_status 2 render "$work/small.zmp"
    expect_status 2 render "$work/small.zmp" "$work/a.png" "$work/b.png"
    for zoom in 12 401 12.49 400.6 abc "" 1e400 nan 100%; do
        expect_status 2 render "$work/small.zmp" "$work/a.png" --zoom "$zoom"
    done
    expect_status 2 render "$work/small.zmp" "$work/a.png" --zoom
    for colour in white Grey "" "Light Grey"; do
        expect_status 2 render "$work/small.zmp" "$work/a.png" --bg "$colour"
    done
    expect_status 2 render "$work/small.zmp" "$work/a.png" --bg
    [ -e "$work/a.png" ] && fail "a usage error left an output file"
    ;;
*)
    fail "unknown case $3"
    ;;
esac

exit $((failures > 0))
