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

# An old program file: 105 header bytes, the given word bytes (printf escapes), a checksum.
old_map() {
    { zeros 105; printf "$1"; printf '\377\377'; } >"$2"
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
    # Two content bytes; size field 92 = 0x5C; checksum 0C + 90 + 05 + FF = 0x1A0.
    {
        printf "$header_start"; zeros 40; printf "$header_lead"; printf 'lvl'; zeros 5
        printf '\000\000\000\000\134\000\000\000\245\132\000\000\000\000\014\220'
        printf '\005\377\240\001'
    } >"$work/expected"
    cmp "$work/new" "$work/expected" || fail "conversion differs"
    # Short and odd inputs: 105 bytes, 107 bytes and 108 bytes all give no content.
    for length in 105 107 108; do
        zeros "$length" >"$work/short.8xp"
        expect_status 0 convert "$work/short.8xp" "$work/short.89e"
        [ "$(wc -c <"$work/short.89e")" -eq 90 ] || fail "a $length-byte input gave other than 90 bytes"
    done
    ;;
failures)
    small_map >"$work/good.zmp"
    old_map '\001\000\000\001' "$work/bad.8xp"
    printf '"char Map[16][501]=\r\n{\r\n\t{1,x}"\r\n' >"$work/bad.zmp"
    for input in "$work/missing.zmp" "$work/bad.zmp"; do
        expect_status 1 export "$input" "$work/new.89e"
    done
    expect_status 1 export "$work/good.zmp" "$work/new.89e" --name "a→b"
    grep -q 'Windows-1252' "$work/err" || fail "unencodable name: $(cat "$work/err")"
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
    for args in "export" "export $work/good.zmp" "export $work/good.zmp a b" \
        "export $work/good.zmp a --name" "export $work/good.zmp a --name x --name y" \
        "convert" "convert $work/good.zmp" "convert a b --name"; do
        # shellcheck disable=SC2086
        expect_status 2 $args
        grep -q '^usage: zmap' "$work/err" || fail "zmap $args printed no usage"
    done
    ls "$work" | grep -q -v -e '^good.zmp$' -e '^out$' -e '^err$' && fail "usage error wrote a file"
    ;;
*)
    fail "unknown case $3"
    ;;
esac

[ "$failures" -eq 0 ]
