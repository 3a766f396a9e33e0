#!/usr/bin/env bash
# Process tests of zmap text, save and info. Usage: document_commands.sh ZMAP WORKDIR CASE
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"

# A map text in the writer's layout. Mode "empty": every value 0; mode "pattern": the values
# 0 1 9 122 102 in turn (all of them come back unchanged through a load).
map_text() {
    awk -v mode="$1" 'BEGIN {
        split("0 1 9 122 102", vals, " ")
        printf "char Map[16][501]=\r\n{"
        for (r = 0; r < 16; r++) {
            if (r > 0) printf ","
            printf "\r\n\t{"
            for (c = 0; c < 501; c++) {
                if (c > 0) printf ","
                printf "%d", (mode == "empty") ? 0 : vals[(r * 7 + c) % 5 + 1]
            }
            printf "}"
        }
        printf "\r\n};"
    }'
}

# A short, hand-written map: row 0 holds 1 9 9 55 -4, every other row a single 0.
small_map() {
    printf '"char Map[16][501]=\r\n{\r\n\t{1,9,9,55,-4}'
    for _ in $(seq 15); do printf ',\r\n\t{0}'; done
    printf '\r\n};"\r\n'
}

case $3 in
text)
    for mode in empty pattern; do
        map_text $mode >"$work/expected"
        { printf '"'; cat "$work/expected"; printf '"\r\n'; } >"$work/$mode.zmp"
        expect_status 0 text "$work/$mode.zmp"
        cmp -s "$work/out" "$work/expected" || fail "text of the $mode map differs"
        # The bare scratch form reads alike.
        expect_status 0 text "$work/expected"
        cmp -s "$work/out" "$work/expected" || fail "text of the bare $mode text differs"
    done
    [ "$(wc -c <"$work/empty.zmp")" -eq 16140 ] || fail "empty map file is not 16140 bytes"
    ;;
save)
    map_text pattern >"$work/pattern.txt"
    expect_status 0 save "$work/pattern.txt" "$work/saved.zmp"
    { printf '"'; cat "$work/pattern.txt"; printf '"\r\n'; } >"$work/expected"
    cmp -s "$work/saved.zmp" "$work/expected" || fail "save does not write the map file form"
    # A short map is read into an empty grid and written in full.
    small_map >"$work/small.zmp"
    expect_status 0 save "$work/small.zmp" "$work/full.zmp"
    expect_status 0 text "$work/full.zmp"
    head -c 40 "$work/out" | grep -q '{1,9,9,0,6,0,0' || fail "short map not written in full"
    [ "$(wc -c <"$work/full.zmp")" -eq 16140 ] || fail "saved short map has the wrong size"
    ;;
info)
    small_map >"$work/My Level.ZMP"
    expect_status 0 info "$work/My Level.ZMP"
    printf 'file name My Level\nfilled 4\ncode 0 1 Earth\ncode 5 1 Hard block\ncode 8 2 Gate doorway / Black block\n' \
        >"$work/expected"
    cmp -s "$work/out" "$work/expected" || fail "info printed: $(cat "$work/out")"
    # The calculator name, when the editor remembers the map's options (as it writes them: the
    # canonical path and the four texts, separated by tabs).
    mkdir -p "$XDG_CONFIG_HOME/zmapedit"
    folder=$(cd "$work" && pwd -P)
    printf '[maps]\noptions=%s/My Level.ZMP\\tCASTLE_2\\tNormal\\t400\\tWhite\n' "$folder" \
        >"$XDG_CONFIG_HOME/zmapedit/zmapedit.conf"
    expect_status 0 info "$work/My Level.ZMP"
    sed '1a calculator name CASTLE_2' "$work/expected" | cmp -s - "$work/out" ||
        fail "info of a remembered map printed: $(cat "$work/out")"
    (cd "$work" && "$zmap" info "./My Level.ZMP") | sed -n 2p | grep -qx 'calculator name CASTLE_2' ||
        fail "a relative path does not find the remembered options"
    rm "$XDG_CONFIG_HOME/zmapedit/zmapedit.conf"
    map_text empty >"$work/empty.zmp"
    expect_status 0 info "$work/empty.zmp"
    [ "$(cat "$work/out")" = "$(printf 'file name empty\nfilled 0')" ] || fail "info of empty map"
    ;;
failures)
    printf '"char Map[16][501]=\r\n{\r\n\t{1,x}"\r\n' >"$work/bad.zmp"
    small_map >"$work/good.zmp"
    for input in "$work/missing.zmp" "$work/bad.zmp" "$work"; do
        expect_status 1 text "$input"
        [ -s "$work/out" ] && fail "text of $input printed something"
        expect_status 1 info "$input"
        expect_status 1 save "$input" "$work/new.zmp"
        [ -e "$work/new.zmp" ] && fail "save of $input left an output file"
        printf 'keep' >"$work/old.zmp"
        expect_status 1 save "$input" "$work/old.zmp"
        [ "$(cat "$work/old.zmp")" = keep ] || fail "save of $input touched an existing output"
    done
    expect_status 1 save "$work/good.zmp" "$work/no/such/folder.zmp"
    expect_status 1 save "$work/good.zmp" "$work"
    [ -z "$(ls "$work" | grep -v -e '^good.zmp$' -e '^bad.zmp$' -e '^old.zmp$' -e '^out$' -e '^err$')" ] ||
        fail "files left behind: $(ls "$work")"
    ;;
usage)
    # A usage error names its fault in one line (the harness checks the rest of its form).
    small_map >"$work/good.zmp"
    check_usage() {
        local want=$1
        shift
        expect_status 2 "$@"
        [ "$(head -n 1 "$work/err")" = "$want" ] || fail "zmap $*: $(head -n 1 "$work/err")"
    }
    check_usage "zmap: no command given"
    check_usage "zmap: unknown command 'txet'" txet "$work/good.zmp"
    check_usage "zmap: text takes MAP, not 0 arguments" text
    check_usage "zmap: text takes MAP, not 2 arguments" text "$work/good.zmp" extra
    check_usage "zmap: save takes MAP OUT, not 1 argument" save "$work/good.zmp"
    check_usage "zmap: info takes MAP, not 0 arguments" info
    check_usage "zmap: info takes MAP, not 2 arguments" info "$work/good.zmp" extra
    check_usage "zmap: text has no option --zoom" text "$work/good.zmp" --zoom 50
    check_usage "zmap: info has no option -x" info -x "$work/good.zmp"
    check_usage "zmap: save has no option --out" save "$work/good.zmp" --out="$work/a.zmp"
    [ -e "$work/a.zmp" ] && fail "a usage error wrote a file"
    # --help anywhere prints the usage instead.
    for args in "--help" "-h" "text --help" "save $work/good.zmp -h" "info --bogus --help"; do
        # shellcheck disable=SC2086
        expect_status 0 $args
        grep -q '^usage: zmap' "$work/out" || fail "zmap $args printed no usage"
    done
    ;;
standard_streams)
    # "-" is the standard input where a command reads the map, the standard output where it
    # writes a file; "--" makes a path that starts with "-" an operand.
    small_map >"$work/good.zmp"
    expect_status 0 text "$work/good.zmp"
    mv "$work/out" "$work/text"
    expect_status 0 text - <"$work/good.zmp"
    cmp -s "$work/out" "$work/text" || fail "text of the standard input differs"
    expect_status 0 save "$work/good.zmp" "$work/saved.zmp"
    expect_status 0 save - - <"$work/good.zmp"
    cmp -s "$work/out" "$work/saved.zmp" || fail "save to the standard output differs"
    expect_status 0 info - <"$work/good.zmp"
    printf 'filled 4\ncode 0 1 Earth\ncode 5 1 Hard block\ncode 8 2 Gate doorway / Black block\n' |
        cmp -s - "$work/out" || fail "info of the standard input printed: $(cat "$work/out")"
    cp "$work/good.zmp" "$work/-dash.zmp"
    (cd "$work" && "$zmap" text -- -dash.zmp) | cmp -s - "$work/text" || fail "text -- -dash.zmp"
    printf 'x' | "$zmap" text - >/dev/null 2>"$work/err"
    grep -q '^zmap: cannot load standard input: ' "$work/err" || fail "bad input: $(cat "$work/err")"
    head -c 5000000 /dev/zero | "$zmap" text - >/dev/null 2>"$work/err"
    grep -qx 'zmap: cannot load standard input: the input is larger than 4 MiB' "$work/err" ||
        fail "endless input: $(cat "$work/err")"
    ;;
read_errors)
    # A read that fails partway, inputs without end, and a file past the bound: one line each,
    # no crash.
    truncate -s 5M "$work/large.zmp"
    for input in /proc/self/mem /dev/zero /dev/urandom "$work/large.zmp"; do
        for command in text info; do
            expect_status 1 $command "$input"
        done
        expect_status 1 save "$input" "$work/new.zmp"
        [ -e "$work/new.zmp" ] && fail "save of $input left an output file"
    done
    expect_status 1 text /proc/self/mem
    grep -qx "zmap: cannot load /proc/self/mem: Input/output error" "$work/err" ||
        fail "read error: $(cat "$work/err")"
    expect_status 1 text /dev/zero
    grep -qx "zmap: cannot load /dev/zero: not a regular file" "$work/err" ||
        fail "endless input: $(cat "$work/err")"
    expect_status 1 text "$work/large.zmp"
    grep -qx "zmap: cannot load $work/large.zmp: the file is larger than 4 MiB" "$work/err" ||
        fail "large input: $(cat "$work/err")"
    ;;
standard_output)
    small_map >"$work/good.zmp"
    for args in "text $work/good.zmp" "info $work/good.zmp" "--help"; do
        # shellcheck disable=SC2086
        "$zmap" $args >/dev/full 2>"$work/err"
        status=$?
        [ "$status" -eq 1 ] || fail "zmap $args >/dev/full exited $status"
        [ "$(cat "$work/err")" = "zmap: Could not write standard output: No space left on device" ] ||
            fail "zmap $args >/dev/full printed: $(cat "$work/err")"
        # shellcheck disable=SC2086
        "$zmap" $args >&- 2>"$work/err"
        status=$?
        [ "$status" -eq 1 ] || fail "zmap $args >&- exited $status"
        [ "$(cat "$work/err")" = "zmap: Could not write standard output: Bad file descriptor" ] ||
            fail "zmap $args >&- printed: $(cat "$work/err")"
    done
    ;;
targets)
    small_map >"$work/good.zmp"
    # Through a link: the linked file is replaced, the link stays.
    mkdir "$work/maps" && printf 'old' >"$work/maps/level.zmp"
    ln -s maps/level.zmp "$work/link.zmp"
    expect_status 0 save "$work/good.zmp" "$work/link.zmp"
    [ -L "$work/link.zmp" ] || fail "the link was replaced"
    [ "$(wc -c <"$work/maps/level.zmp")" -eq 16140 ] || fail "the linked file was not written"
    # What is not a regular file is refused and left as it was.
    mkfifo "$work/pipe"
    ln -s /dev/null "$work/device"
    for target in pipe device; do
        expect_status 1 save "$work/good.zmp" "$work/$target"
        grep -qx "zmap: Could not write $work/$target: it is not a regular file" "$work/err" ||
            fail "save to $target: $(cat "$work/err")"
    done
    [ -p "$work/pipe" ] && [ -L "$work/device" ] && [ -c /dev/null ] || fail "a target was replaced"
    # Names as long as the folder takes.
    long=$(printf 'n%.0s' $(seq 251)).zmp
    expect_status 0 save "$work/good.zmp" "$work/$long"
    [ "$(wc -c <"$work/$long")" -eq 16140 ] || fail "the 255-byte name was not saved"
    [ -z "$(ls -A "$work" | grep -v -x -e good.zmp -e maps -e link.zmp -e pipe -e device \
        -e "$long" -e out -e err)" ] || fail "files left behind: $(ls -A "$work")"
    ;;
size_limit)
    # Past the file-size limit a save fails like any other write: no signal, no temporary file.
    map_text pattern >"$work/pattern.txt"
    printf 'old' >"$work/old.zmp"
    (
        ulimit -f 8
        expect_status 1 save "$work/pattern.txt" "$work/old.zmp"
        exit "$failures"
    ) || failures=$((failures + 1))
    grep -qx "zmap: Could not write $work/old.zmp: File too large (writing the temporary file)" \
        "$work/err" || fail "past the limit: $(cat "$work/err")"
    [ "$(cat "$work/old.zmp")" = old ] || fail "the old file was changed"
    [ -z "$(ls -A "$work" | grep -v -x -e pattern.txt -e old.zmp -e out -e err)" ] ||
        fail "files left behind: $(ls -A "$work")"
    ;;
*)
    fail "unknown case $3"
    ;;
esac

[ "$failures" -eq 0 ]
