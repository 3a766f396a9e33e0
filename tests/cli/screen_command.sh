#!/usr/bin/env bash
# Process tests of zmap screen and zmap greys. Usage: screen_command.sh ZMAP WORKDIR CASE PYTHON
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"
python=$4
pixels() { "$python" "$(dirname "$0")/png_pixels.py" "$1"; }

# A map whose row 15 holds the values given (tile code + 1 per cell), every other row empty.
map_with_bottom_row() {
    printf '"char Map[16][501]=\r\n{\r\n\t{0}'
    for _ in $(seq 14); do printf ',\r\n\t{0}'; done
    printf ',\r\n\t{%s}\r\n};"\r\n' "$1"
}

# "WIDTH HEIGHT" of a PNG, from its decoded rows.
png_size() {
    pixels "$1" | awk 'END { print NF, NR }'
}

map_with_bottom_row "1,2,5,6,34,35" >"$work/level.zmp"

case $3 in
sizes)
    # 160 x 100 pixels, each repeated S x S times.
    for scale in default 1 2 3 4; do
        if [ "$scale" = default ]; then
            expect_status 0 screen "$work/level.zmp" "$work/screen.png"
            scale=1
        else
            expect_status 0 screen "$work/level.zmp" "$work/screen.png" --scale "$scale"
        fi
        [ -s "$work/out" ] && fail "screen printed to standard output"
        got=$(png_size "$work/screen.png")
        [ "$got" = "$((160 * scale)) $((100 * scale))" ] || fail "scale $scale: picture is $got"
    done
    # Options may come first and in any order; the output path is used as given.
    expect_status 0 screen --scale 2 --colour --column 500 "$work/level.zmp" "$work/screen"
    [ "$(png_size "$work/screen")" = "320 200" ] || fail "options before the paths"
    # --OPTION=VALUE is --OPTION VALUE; "-" is the standard input, and the standard output.
    expect_status 0 screen - - --scale=2 --colour --column=500 <"$work/level.zmp"
    cmp -s "$work/out" "$work/screen" || fail "screen through the standard streams differs"
    ;;
pixels)
    # The default is column 0, scale 1, White, in greys: the four greys only.
    expect_status 0 screen "$work/level.zmp" "$work/default.png"
    expect_status 0 screen "$work/level.zmp" "$work/explicit.png" --column 0 --scale 1 --bg White
    cmp -s "$work/default.png" "$work/explicit.png" || fail "the defaults are not column 0, 1, White"
    greys=$(pixels "$work/default.png" | tr ' ' '\n' | sort -u | tr '\n' ' ')
    for colour in $greys; do
        case $colour in ffffff | aaaaaa | 555555 | 000000) ;; *) fail "not a grey: $colour" ;; esac
    done
    # In colour the same block: its colours are not all greys, and its greys are the grey picture.
    expect_status 0 screen "$work/level.zmp" "$work/colour.png" --colour
    [ "$(pixels "$work/colour.png" | tr ' ' '\n' | sort -u | wc -l)" -gt 4 ] ||
        fail "--colour gave four colours or fewer"
    # Scale 2 repeats each pixel of scale 1 twice across and down.
    expect_status 0 screen "$work/level.zmp" "$work/double.png" --scale 2
    pixels "$work/default.png" | awk '{ line = ""; for (i = 1; i <= NF; i++) line = line $i " " $i " ";
                                        sub(/ $/, "", line); print line; print line }' >"$work/expected"
    pixels "$work/double.png" | cmp -s - "$work/expected" || fail "scale 2 is not scale 1 doubled"
    # At column 500 only the first 16 pixel columns show the level; the rest is black. The
    # background shows in the empty cells.
    expect_status 0 screen "$work/level.zmp" "$work/end.png" --column 500 --colour --bg "Dark Gry"
    pixels "$work/end.png" | awk '{ for (i = 1; i <= NF; i++) {
            if (i > 16 && $i != "000000") bad = "past the end " i " is " $i
            if (i <= 16 && $i != "808080") bad = "the empty last column " i " is " $i } }
        END { if (bad) { print bad; exit 1 } }' || fail "column 500"
    ;;
failures)
    # An unreadable map: status 1, one line naming it, no output file.
    expect_status 1 screen "$work/missing.zmp" "$work/out.png"
    grep -q "missing.zmp" "$work/err" || fail "the message does not name the map"
    [ -e "$work/out.png" ] && fail "an output file was left behind"
    printf 'not a map' >"$work/junk.zmp"
    expect_status 1 screen "$work/junk.zmp" "$work/out.png"
    [ -e "$work/out.png" ] && fail "a junk map left an output file"
    expect_status 1 greys "$work/missing.zmp"
    [ -s "$work/out" ] && fail "greys printed a list for a missing map"
    # The drawing commands say what they could not read as every command that reads a map does.
    for command in screen render greys export text; do
        case $command in
        greys | text) expect_status 1 "$command" "$work/missing.zmp" ;;
        *) expect_status 1 "$command" "$work/missing.zmp" "$work/out.png" ;;
        esac
        grep -qx "zmap: cannot load $work/missing.zmp: No such file or directory" "$work/err" ||
            fail "$command: $(cat "$work/err")"
    done
    # An unwritable output: status 1, nothing created.
    expect_status 1 screen "$work/level.zmp" "$work/no/such/folder/out.png"
    grep -q "no/such/folder/out.png" "$work/err" || fail "the message does not name the output"
    ;;
usage)
    expect_status 2 screen
    expect_status 2 screen "$work/level.zmp"
    expect_status 2 screen "$work/level.zmp" "$work/a.png" "$work/b.png"
    for column in -1 501 1.5 abc "" 0x10 " 3" 99999999999; do
        expect_status 2 screen "$work/level.zmp" "$work/a.png" --column "$column"
        [ "$(grep -c -- '--column' "$work/err")" -ge 1 ] || fail "--column '$column' not named"
    done
    for scale in 0 5 -2 2.0 x ""; do
        expect_status 2 screen "$work/level.zmp" "$work/a.png" --scale "$scale"
    done
    for colour in white Grey "" "Light Grey"; do
        expect_status 2 screen "$work/level.zmp" "$work/a.png" --bg "$colour"
    done
    for option in --column --scale --bg; do
        expect_status 2 screen "$work/level.zmp" "$work/a.png" "$option"
    done
    [ -e "$work/a.png" ] && fail "a usage error left an output file"
    expect_status 2 greys
    expect_status 2 greys "$work/level.zmp" extra
    expect_status 0 --help
    grep -q 'zmap screen' "$work/out" || fail "the usage does not list screen"
    grep -q 'zmap greys' "$work/out" || fail "the usage does not list greys"
    ;;
greys)
    # The palette's look-alikes, whatever the map: tab-separated lines of six fields.
    map_with_bottom_row "0" >"$work/empty.zmp"
    expect_status 0 greys "$work/empty.zmp"
    cp "$work/out" "$work/alike"
    [ -s "$work/alike" ] || fail "no look-alikes listed"
    awk -F'\t' '$1 != "alike" || NF != 6 || $2 >= $3 || $4 !~ /^[0-9]+\/[0-9]+$/ { bad = 1 }
                END { exit bad }' "$work/alike" || fail "badly formed lines: $(cat "$work/alike")"
    # Put the first pair side by side at columns 3 and 4, and below one another at column 9.
    read -r first second <<<"$(awk -F'\t' 'NR == 1 { print $2, $3 }' "$work/alike")"
    code() { "$zmap" pieces | awk -F'\t' -v slot="$1" '$1 == slot { print $2 + 1 }'; }
    a=$(code "$first") b=$(code "$second")
    {
        printf '"char Map[16][501]=\r\n{\r\n\t{0}'
        for row in $(seq 1 15); do
            case $row in
            14) printf ',\r\n\t{0,0,0,0,0,0,0,0,0,%s}' "$a" ;;
            15) printf ',\r\n\t{0,0,0,%s,%s,0,0,0,0,%s}' "$a" "$b" "$b" ;;
            *) printf ',\r\n\t{0}' ;;
            esac
        done
        printf '\r\n};"\r\n'
    } >"$work/pair.zmp"
    expect_status 0 greys "$work/pair.zmp"
    grep -v '^beside' "$work/out" | cmp -s - "$work/alike" || fail "the look-alikes depend on the map"
    names=$(awk -F'\t' 'NR == 1 { print $5 "\t" $6 }' "$work/alike")
    [ "$(grep '^beside' "$work/out")" = "$(printf 'beside\t%s\t%s\t3,9\t%s' "$first" "$second" "$names")" ] ||
        fail "side by side: $(grep '^beside' "$work/out")"
    ;;
*)
    fail "unknown case $3"
    ;;
esac

exit $((failures > 0))
