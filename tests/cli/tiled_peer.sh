#!/usr/bin/env bash
# Our Tiled maps checked by Tiled itself (Debian's tiled package: tmxrasterizer and tiled
# --export-map). Usage: tiled_peer.sh ZMAP WORKDIR CASE PYTHON. Exits 77, which CTest counts
# as skipped, when the package is missing.
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"
python=$4
for tool in tiled tmxrasterizer; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (Debian's tiled package; scripts/bootstrap --test)"
        exit 77
    fi
done
# Tiled is a window program: no display needed, nor a running one joined.
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
tiled_export() {
    timeout 120 tiled --new-instance --export-map "$@" >"$work/tiled.log" 2>&1 ||
        fail "tiled --export-map $*: $(cat "$work/tiled.log")"
}

# A level of every piece that the map view draws as a 16 x 16 picture in its own cell (16 pixels
# high, neither raised nor shifted) and that a map file can hold, spread over the whole grid with
# empty cells between.
"$zmap" pieces >"$work/pieces" || fail "zmap pieces"
"$python" - "$work/pieces" >"$work/flat.zmp" <<'PY'
import sys
codes = sorted({int(f[1]) for f in (l.split("\t") for l in open(sys.argv[1]))
                if f[1] != "-" and f[2].endswith("x16") and f[0] != "92"})
rows = []
for r in range(16):
    rows.append("\t{" + ",".join(
        "0" if (r + c) % 3 == 0 else str(codes[(r * 501 + c) * 7919 % len(codes)] + 1)
        for c in range(501)) + "}")
sys.stdout.write('"char Map[16][501]=\r\n{\r\n' + ",\r\n".join(rows) + '\r\n};"\r\n')
PY

case $3 in
rasterizer)
    # tmxrasterizer draws our map with the same pixels as zmap render at 100 %, on each
    # background (the map's background colour is ours; Tiled leaves empty cells transparent).
    for bg in White Black; do
        colour=$([ $bg = White ] && echo ffffff || echo 000000)
        mkdir -p "$work/$bg"
        expect_status 0 tmx "$work/flat.zmp" "$work/$bg/flat.tmx" --bg $bg
        expect_status 0 render "$work/flat.zmp" "$work/$bg/render.png" --bg $bg
        timeout 120 tmxrasterizer "$work/$bg/flat.tmx" "$work/$bg/tiled.png" >"$work/log" 2>&1 ||
            fail "tmxrasterizer: $(cat "$work/log")"
        "$python" "$(dirname "$0")/png_pixels.py" "$work/$bg/render.png" >"$work/ours"
        "$python" "$(dirname "$0")/png_pixels.py" "$work/$bg/tiled.png" --over $colour >"$work/theirs"
        cmp -s "$work/ours" "$work/theirs" || fail "tmxrasterizer's picture differs on $bg"
    done
    ;;
json)
    # Tiled's JSON of our map holds, in every cell, a tile whose "code" property is the code the
    # map file holds there.
    expect_status 0 tmx "$work/flat.zmp" "$work/flat.tmx"
    tiled_export json --embed-tilesets "$work/flat.tmx" "$work/flat.json"
    "$python" - "$work/flat.json" "$work/flat.zmp" <<'PY' || fail "the codes of Tiled's JSON differ"
import json, re, sys
level = json.load(open(sys.argv[1]))
(layer,) = level["layers"]
(tileset,) = level["tilesets"]
codes = {t["id"] + tileset["firstgid"]: p["value"] for t in tileset["tiles"]
         for p in t.get("properties", []) if p["name"] == "code"}
text = open(sys.argv[2]).read()
stored = [int(v) for row in re.findall(r"\{([0-9,]+)\}", text) for v in row.split(",")]
assert (layer["width"], layer["height"]) == (501, 16) and len(layer["data"]) == len(stored)
bad = [i for i, (gid, value) in enumerate(zip(layer["data"], stored))
       if (gid == 0) != (value == 0) or gid and codes[gid] != value - 1]
if bad:
    sys.exit(f"{len(bad)} cells differ, the first row {bad[0] // 501} column {bad[0] % 501}")
PY
    ;;
tiled_tmx)
    # A TMX that Tiled wrote from ours, in each layer encoding, imports to the map we started from.
    for encoding in csv base64 zlib gzip; do
        mkdir -p "$work/$encoding"
        expect_status 0 tmx "$work/flat.zmp" "$work/$encoding/flat.tmx" --encoding $encoding
        tiled_export tmx "$work/$encoding/flat.tmx" "$work/$encoding/tiled.tmx"
        grep -q 'tiledversion=' "$work/$encoding/tiled.tmx" || fail "$encoding: Tiled wrote no map"
        expect_status 0 import "$work/$encoding/tiled.tmx" "$work/$encoding/back.zmp"
        cmp -s "$work/flat.zmp" "$work/$encoding/back.zmp" || fail "$encoding: the map came back changed"
    done
    # With its tileset inside the map, as Tiled embeds it.
    tiled_export tmx --embed-tilesets "$work/csv/flat.tmx" "$work/embedded.tmx"
    expect_status 0 import "$work/embedded.tmx" "$work/embedded.zmp"
    cmp -s "$work/flat.zmp" "$work/embedded.zmp" || fail "embedded: the map came back changed"
    ;;
esac
exit $((failures > 0))
