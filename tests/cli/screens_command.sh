#!/usr/bin/env bash
# Process tests of zmap screens. Usage: screens_command.sh ZMAP WORKDIR CASE PYTHON
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"
python=$4
sample="$(dirname "$0")/../../assets/samples/sample.zmp"

# Checks the sheet against zmap screen: the screens at columns 0, STEP, ... and 491 last, five
# to a row at the sheet's places (gaps of 8 x SCALE pixels, 16 x SCALE under each screen for its
# column), every pixel of each the same as zmap screen's at that column. Usage:
# check_sheet SHEET STEP SCALE [screen options...]
check_sheet() {
    local sheet=$1 step=$2 scale=$3
    shift 3
    local columns
    columns=$(seq 0 "$step" 491)
    [ "$(echo "$columns" | tail -n 1)" = 491 ] || columns="$columns 491"
    local index=0
    for column in $columns; do
        "$zmap" screen "$sample" "$work/screen-$index.png" --column "$column" --scale "$scale" "$@" ||
            fail "zmap screen --column $column"
        index=$((index + 1))
    done
    "$python" - "$(dirname "$0")" "$sheet" "$work" "$index" "$scale" <<'PY' || fail "the sheet at step $step, scale $scale differs"
import sys
sys.path.insert(0, sys.argv[1])
from png_pixels import rows
sheet = list(rows(sys.argv[2]))
count, scale = int(sys.argv[4]), int(sys.argv[5])
gap, width, height = 8 * scale, 160 * scale, 100 * scale
rows_of_screens = (count + 4) // 5
want = (gap + 5 * (width + gap), gap + rows_of_screens * (height + 16 * scale + gap))
if (len(sheet[0]), len(sheet)) != want:
    sys.exit(f"the sheet is {len(sheet[0])} x {len(sheet)}, not {want[0]} x {want[1]}")
for i in range(count):
    screen = list(rows(f"{sys.argv[3]}/screen-{i}.png"))
    x, y = gap + i % 5 * (width + gap), gap + i // 5 * (height + 16 * scale + gap)
    if [row[x:x + width] for row in sheet[y:y + height]] != screen:
        sys.exit(f"screen {i} differs")
PY
}

case $3 in
tiles)
    # The default: every 10 columns, scale 1, White, in greys.
    expect_status 0 screens "$sample" "$work/sheet.png"
    check_sheet "$work/sheet.png" 10 1
    # Another step, scale, background and colour.
    expect_status 0 screens "$sample" "$work/sheet2.png" --step 97 --scale 2 --bg Black --colour
    check_sheet "$work/sheet2.png" 97 2 --bg Black --colour
    # A step of 491 gives screens 0 and 491 only; one that reaches 491 gives it once.
    expect_status 0 screens "$sample" "$work/two.png" --step 491
    check_sheet "$work/two.png" 491 1
    ;;
failures)
    expect_status 1 screens "$work/missing.zmp" "$work/out.png"
    grep -q "missing.zmp" "$work/err" || fail "the message does not name the map"
    expect_status 1 screens "$sample" "$work/out.png" --step 1 --scale 4
    grep -q "the sheet would be" "$work/err" || fail "an oversized sheet: $(cat "$work/err")"
    [ -e "$work/out.png" ] && fail "a failure left an output file"
    ;;
usage)
    for bad in "--step 0" "--step 492" "--step x" "--scale 5" "--bg Pink"; do
        # shellcheck disable=SC2086
        expect_status 2 screens "$sample" "$work/out.png" $bad
    done
    [ -e "$work/out.png" ] && fail "a usage error wrote the sheet"
    ;;
*)
    fail "unknown case $3"
    ;;
esac

exit $((failures > 0))
