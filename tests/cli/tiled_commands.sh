#!/usr/bin/env bash
# Process tests of zmap tmx and zmap import. Usage: tiled_commands.sh ZMAP WORKDIR CASE
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"
sample="$(dirname "$0")/../../assets/samples/sample.zmp"

case $3 in
round_trip)
    # Every encoding, the tileset beside the map or inside it: the map file comes back the same.
    for encoding in csv base64 zlib gzip; do
        for embed in "" --embed-tileset; do
            out="$work/$encoding$embed"
            mkdir -p "$out"
            expect_status 0 tmx "$sample" "$out/level.tmx" --encoding $encoding $embed
            [ -s "$work/out" ] && fail "tmx printed to standard output"
            expect_status 0 import "$out/level.tmx" "$out/back.zmp"
            cmp -s "$sample" "$out/back.zmp" || fail "$encoding $embed: the map came back changed"
            if [ -n "$embed" ]; then
                [ -e "$out/zmap-pieces.tsx" ] && fail "an embedded tileset was written beside the map"
                grep -q '<tileset firstgid="1" name="zmap pieces"' "$out/level.tmx" ||
                    fail "no tileset inside the map"
            else
                grep -q '<tileset firstgid="1" source="zmap-pieces.tsx"/>' "$out/level.tmx" ||
                    fail "the map does not name its tileset file"
            fi
            [ -s "$out/zmap-pieces.png" ] || fail "no tileset picture beside the map"
        done
    done
    # "-" reads the map from the standard input, its tileset file from the current folder, and
    # writes the map file to the standard output.
    (cd "$work/zlib" && "$zmap" import - - <level.tmx >"$work/piped.zmp") || fail "import - -"
    cmp -s "$sample" "$work/piped.zmp" || fail "import - - gave another map"
    ;;
properties)
    # The map's options go in as map properties, the defaults those of an untitled map.
    expect_status 0 tmx "$sample" "$work/default.tmx"
    for property in 'calculator name" value="untitled' 'map type" value="Normal' \
        'time" value="400' 'background" value="White'; do
        grep -q "<property name=\"$property\"/>" "$work/default.tmx" ||
            fail "default: no $property"
    done
    grep -q 'backgroundcolor="#ffffff"' "$work/default.tmx" || fail "no background colour"
    expect_status 0 tmx "$sample" "$work/given.tmx" --name=CASTLE1 --type Water --time 250 \
        --bg "Dark Gry"
    for property in 'calculator name" value="CASTLE1' 'map type" value="Water' \
        'time" value="250' 'background" value="Dark Gry'; do
        grep -q "<property name=\"$property\"/>" "$work/given.tmx" || fail "given: no $property"
    done
    grep -q 'backgroundcolor="#808080"' "$work/given.tmx" || fail "not the given background"
    # Those the editor remembers for the map (its canonical path, the four texts), where none
    # is given; a background it cannot name gives the map no background colour.
    cp "$sample" "$work/Castle.zmp"
    mkdir -p "$XDG_CONFIG_HOME/zmapedit"
    folder=$(cd "$work" && pwd -P)
    printf '[maps]\noptions=%s/Castle.zmp\\tCASTLE_2\\tUnderground\\t300\\tteal\n' "$folder" \
        >"$XDG_CONFIG_HOME/zmapedit/zmapedit.conf"
    expect_status 0 tmx "$work/Castle.zmp" "$work/remembered.tmx" --time 99
    for property in 'calculator name" value="CASTLE_2' 'map type" value="Underground' \
        'time" value="99' 'background" value="teal'; do
        grep -q "<property name=\"$property\"/>" "$work/remembered.tmx" ||
            fail "remembered: no $property"
    done
    grep -q 'backgroundcolor' "$work/remembered.tmx" && fail "a background colour for 'teal'"
    rm "$XDG_CONFIG_HOME/zmapedit/zmapedit.conf"
    # The tileset names each piece and its code.
    grep -q '<property name="name" value="Brick"/>' "$work/zmap-pieces.tsx" || fail "no piece names"
    grep -q '<property name="code" type="int" value="4"/>' "$work/zmap-pieces.tsx" ||
        fail "no tile codes"
    ;;
refusals)
    # A map the reader refuses: status 1, one line naming the file and the reason, nothing written.
    expect_status 0 tmx "$sample" "$work/good.tmx"
    spoil() { sed "$1" "$work/good.tmx" >"$work/bad.tmx"; }
    refused() {
        expect_status 1 import "$work/bad.tmx" "$work/out.zmp"
        grep -q "^zmap: cannot import $work/bad.tmx: .*$1" "$work/err" ||
            fail "not refused for '$1': $(cat "$work/err")"
        [ -e "$work/out.zmp" ] && fail "a refused map left $work/out.zmp"
    }
    spoil 's/<layer /<objectgroup id="5"\/><layer /'
    refused "a layer other than its tile layer"
    spoil 's/infinite="0"/infinite="1"/'
    refused "the map is infinite"
    spoil 's/zmap-pieces.tsx/elsewhere.tsx/'
    refused "the tileset file elsewhere.tsx cannot be read"
    spoil 's/^<map/<!DOCTYPE map [<!ENTITY x "y">]><map/'
    refused "document type declaration"
    printf 'not xml' >"$work/bad.tmx"
    refused "not well-formed XML"
    expect_status 1 import "$work/missing.tmx" "$work/out.zmp"
    grep -q "missing.tmx: No such file or directory" "$work/err" || fail "missing: $(cat "$work/err")"
    # A refused import leaves an existing map file as it was.
    cp "$sample" "$work/kept.zmp"
    spoil 's/infinite="0"/infinite="1"/'
    expect_status 1 import "$work/bad.tmx" "$work/kept.zmp"
    cmp -s "$sample" "$work/kept.zmp" || fail "a refused import changed the map file"
    ;;
failures)
    expect_status 1 tmx "$work/missing.zmp" "$work/out.tmx"
    grep -q "missing.zmp" "$work/err" || fail "the message does not name the map"
    [ -n "$(ls "$work" | grep -v -e '^out$' -e '^err$')" ] && fail "files were left: $(ls "$work")"
    expect_status 1 tmx "$sample" "$work/no/such/folder/out.tmx"
    grep -q "^zmap: Could not write $work/no/such/folder/zmap-pieces.png" "$work/err" ||
        fail "an unwritable folder: $(cat "$work/err")"
    ;;
usage)
    expect_status 2 tmx "$sample" "$work/out.tmx" --encoding zstd
    grep -q "encoding takes csv, base64, zlib or gzip, not 'zstd'" "$work/err" || fail "--encoding"
    expect_status 2 tmx "$sample" "$work/out.tmx" --bg Pink
    expect_status 2 tmx "$sample" "$work/out.tmx" --name "9 lives"
    expect_status 2 tmx "$sample"
    expect_status 2 import "$work/in.tmx"
    expect_status 2 tmx "$sample" -
    grep -q "cannot go to the standard output" "$work/err" || fail "tmx to the standard output"
    [ -e "$work/out.tmx" ] && fail "a usage error wrote the map"
    ;;
*)
    fail "unknown case $3"
    ;;
esac

exit $((failures > 0))
