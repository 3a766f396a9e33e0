#!/usr/bin/env bash
# Process tests of zmap export and convert. Usage: export_commands.sh ZMAP WORKDIR CASE
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"

zeros() { head -c "$1" /dev/zero; }

# The variable header up to the name field, then the name field itself, both as printf escapes.
header_start='**TI89**\001\000main\000\213\166\012'
header_lead='\001\000\122\000\000\000'

# A map whose row 0 starts with the stored values 1 9 122; every other cell empty.
small_map() {
    printf '"char Map[16][501]=\r\n{\r\n\t{1,9,122}'
    for _ in $(seq 15); do printf ',\r\n\t{0}'; done
    printf '\r\n};"\r\n'
}

# An old program file: the signature and the rest of the 105-byte header, the given word bytes
# (printf escapes), zero words up to 3,216 cells, a checksum.
old_map() {
    local words
    words=$(printf "$1" | wc -c)
    { printf '**TI83F*'; zeros 97; printf "$1"; zeros $((6432 - words)); printf '\377\377'; } >"$2"
}

case $3 in
export)
    small_map >"$work/small.zmp"
    expect_status 0 export "$work/small.zmp" "$work/level"
    [ -e "$work/level.89e" ] && fail "export appended an extension"
    # 8106 bytes: size field AA 1F 00 00; checksum 1F + 50 + 1 + 9 + 122 = 0xF3.
    {
        printf "$header_start"; zeros 40; printf "$header_lead"; printf 'untitled'
        printf '\000\000\000\000\252\037\000\000\245\132\000\000\000\000\037\120'
        printf '\001\011\172'; zeros 8013; printf '\363\000'
    } >"$work/expected"
    cmp "$work/level" "$work/expected" || fail "export of the small map differs"
    expect_status 0 export "$work/small.zmp" "$work/again" --name untitled
    cmp -s "$work/level" "$work/again" || fail "two exports of one map differ"
    expect_status 0 export --name "ab" "$work/small.zmp" "$work/named"
    [ "$(od -An -tx1 -j64 -N8 "$work/named" | tr -d ' ')" = 6162000000000000 ] ||
        fail "name field of ab: $(od -An -tx1 -j64 -N8 "$work/named")"
    expect_status 0 export "$work/small.zmp" "$work/latin" --name "café"
    [ "$(od -An -tx1 -j64 -N8 "$work/latin" | tr -d ' ')" = 636166e900000000 ] ||
        fail "name field of café: $(od -An -tx1 -j64 -N8 "$work/latin")"
    ;;
convert)
    old_map '\005\000\377\000' "$work/old.8xp"
    expect_status 0 convert "$work/old.8xp" "$work/new" --name lvl
    # 3,216 content bytes; size field 3306 = 0xCEA; checksum 0C + 90 + 05 + FF = 0x1A0.
    {
        printf "$header_start"; zeros 40; printf "$header_lead"; printf 'lvl'; zeros 5
        printf '\000\000\000\000\352\014\000\000\245\132\000\000\000\000\014\220'
        printf '\005\377'; zeros 3214; printf '\240\001'
    } >"$work/expected"
    cmp "$work/new" "$work/expected" || fail "conversion differs"
    # A stray byte before the checksum is ignored.
    { head -c 6537 "$work/old.8xp"; printf '\007\377\377'; } >"$work/odd.8xp"
    expect_status 0 convert "$work/odd.8xp" "$work/odd" --name lvl
    cmp -s "$work/odd" "$work/expected" || fail "the stray byte changed the conversion"
    ;;
not_old_maps)
    # Nothing but an old map becomes a map variable: each is refused, nothing is written.
    printf 'hello\n' >"$work/text.8xp"
    zeros 1048576 >"$work/zeros.8xp"
    zeros 6539 >"$work/map-sized-zeros.8xp"
    { printf '**TI83F*'; zeros 97; zeros 100; printf 'cs'; } >"$work/short.8xp"
    { printf '**TI83F*'; zeros 97; zeros 6434; printf 'cs'; } >"$work/long.8xp"
    : >"$work/empty.8xp"
    for input in "$work/empty.8xp" "$work/text.8xp" "$work/zeros.8xp" "$work/map-sized-zeros.8xp"; do
        expect_status 1 convert "$input" "$work/new.89e"
        grep -qF 'does not start with the program-file signature "**TI83F*"' "$work/err" ||
            fail "$input: $(cat "$work/err")"
    done
    expect_status 1 convert "$work/short.8xp" "$work/new.89e"
    grep -q 'holds 50 cells, not 3216' "$work/err" || fail "short map: $(cat "$work/err")"
    expect_status 1 convert "$work/long.8xp" "$work/new.89e"
    grep -q 'holds 3217 cells, not 3216' "$work/err" || fail "long map: $(cat "$work/err")"
    # Devices are no regular files; a file past the bound is refused unread.
    for input in /dev/null /dev/zero /dev/urandom; do
        expect_status 1 convert "$input" "$work/new.89e"
        grep -qx "zmap: Could not read $input: not a regular file" "$work/err" ||
            fail "$input: $(cat "$work/err")"
    done
    truncate -s 5M "$work/large.8xp"
    expect_status 1 convert "$work/large.8xp" "$work/new.89e"
    grep -qx "zmap: Could not read $work/large.8xp: the file is larger than 4 MiB" "$work/err" ||
        fail "large input: $(cat "$work/err")"
    [ -e "$work/new.89e" ] && fail "a refused input left an output file"
    ;;
names)
    # A name that cannot be an on-calc name is a usage error, its reason the first line.
    small_map >"$work/good.zmp"
    old_map '\001\000' "$work/old.8xp"
    check_name() {
        for command in "export $work/good.zmp" "convert $work/old.8xp"; do
            # shellcheck disable=SC2086
            expect_status 2 $command "$work/new.89e" --name "$1"
            [ "$(head -n 1 "$work/err")" = "zmap: $2" ] ||
                fail "zmap $command --name: $(head -n 1 "$work/err")"
        done
    }
    check_name "" 'the on-calc name is empty'
    check_name "$(printf 'a\tb')" 'the on-calc name "a\tb" holds a control character'
    check_name "$(printf 'x\001')" 'the on-calc name "x\x01" holds a control character'
    check_name "$(printf '\177')" 'the on-calc name "\x7F" holds a control character'
    check_name "a→b" 'the on-calc name "a→b" holds a character that has no Windows-1252 code'
    # The calculator's rule, instead of a name cut to 8 characters or one it would refuse.
    rule='(the calculator takes 1 to 8 letters, digits or _, the first a letter)'
    check_name "this-name-is-long" "the on-calc name \"this-name-is-long\" is longer than 8 characters $rule"
    check_name "1abc" "the on-calc name \"1abc\" does not start with a letter $rule"
    check_name "this-nam" "the on-calc name \"this-nam\" holds \"-\", which is no letter, digit or _ $rule"
    [ -e "$work/new.89e" ] && fail "a refused name left an output file"
    ;;
failures)
    small_map >"$work/good.zmp"
    old_map '\001\000\000\001' "$work/bad.8xp"
    printf '"char Map[16][501]=\r\n{\r\n\t{1,x}"\r\n' >"$work/bad.zmp"
    for input in "$work/missing.zmp" "$work/bad.zmp"; do
        expect_status 1 export "$input" "$work/new.89e"
    done
    expect_status 1 export "$work/good.zmp" "$work/no/such/new.89e"
    expect_status 1 convert "$work/missing.8xp" "$work/new.89e"
    expect_status 1 convert "$work/bad.8xp" "$work/new.89e"
    grep -q 'offset 107' "$work/err" || fail "bad word not located: $(cat "$work/err")"
    printf 'keep' >"$work/old.89e"
    expect_status 1 convert "$work/bad.8xp" "$work/old.89e"
    [ "$(cat "$work/old.89e")" = keep ] || fail "a failed conversion touched an existing output"
    [ -z "$(ls "$work" | grep -v -e '^good.zmp$' -e '^bad.zmp$' -e '^bad.8xp$' -e '^old.89e$' \
        -e '^out$' -e '^err$')" ] || fail "files left behind: $(ls "$work")"
    ;;
usage)
    small_map >"$work/good.zmp"
    check_usage() {
        local want=$1
        shift
        expect_status 2 "$@"
        [ "$(head -n 1 "$work/err")" = "$want" ] || fail "zmap $*: $(head -n 1 "$work/err")"
    }
    check_usage "zmap: export takes MAP OUT, not 0 arguments" export
    check_usage "zmap: export takes MAP OUT, not 1 argument" export "$work/good.zmp"
    check_usage "zmap: export takes MAP OUT, not 3 arguments" export "$work/good.zmp" a b
    check_usage "zmap: Missing value after '--name'." export "$work/good.zmp" a --name
    check_usage "zmap: --name is given more than once" export "$work/good.zmp" a --name x --name y
    check_usage "zmap: export has no option --nmae" export "$work/good.zmp" a --nmae x
    check_usage "zmap: convert takes OLD OUT, not 0 arguments" convert
    check_usage "zmap: convert takes OLD OUT, not 1 argument" convert "$work/good.zmp"
    check_usage "zmap: Missing value after '--name'." convert a b --name
    ls "$work" | grep -q -v -e '^good.zmp$' -e '^out$' -e '^err$' && fail "usage error wrote a file"
    ;;
standard_streams)
    # --name=NAME is --name NAME; "-" reads the map or the old file from the standard input and
    # writes the variable to the standard output, the same bytes as into a file.
    small_map >"$work/small.zmp"
    old_map '\005\000\377\000' "$work/old.8xp"
    expect_status 0 export "$work/small.zmp" "$work/file" --name lvl
    expect_status 0 export - - --name=lvl <"$work/small.zmp"
    cmp -s "$work/out" "$work/file" || fail "export to the standard output differs"
    expect_status 0 export - "$work/piped" --name=lvl <"$work/small.zmp"
    cmp -s "$work/piped" "$work/file" || fail "export of the standard input differs"
    expect_status 0 convert "$work/old.8xp" "$work/converted" --name lvl
    expect_status 0 convert - - --name=lvl <"$work/old.8xp"
    cmp -s "$work/out" "$work/converted" || fail "convert through the standard streams differs"
    expect_status 0 convert - "$work/piped" --name lvl <"$work/old.8xp"
    cmp -s "$work/piped" "$work/converted" || fail "convert of the standard input differs"
    expect_status 1 convert - - <"$work/small.zmp"
    grep -q '^zmap: Could not convert standard input: the file does not start' "$work/err" ||
        fail "a map as the old file: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "a failed conversion printed something"
    ;;
*)
    fail "unknown case $3"
    ;;
esac

[ "$failures" -eq 0 ]
