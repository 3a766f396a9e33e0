#!/usr/bin/env bash
# Process tests of zmap pieces and zmap --version.
# Usage: pieces_command.sh ZMAP WORKDIR CASE PROJECT_VERSION
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"

case $3 in
pieces)
    expect_status 0 pieces
    [ -s "$work/err" ] && fail "pieces wrote to standard error: $(cat "$work/err")"
    [ "$(wc -l <"$work/out")" -eq 98 ] || fail "pieces printed $(wc -l <"$work/out") lines, not 98"
    # Every line: the slot in order, a code or "-", WIDTHxHEIGHT, a caption ending in ":", a name.
    awk -F'\t' '
        NF != 5 { print "line " NR ": " NF " fields"; bad = 1 }
        $1 != NR - 1 { print "line " NR ": slot " $1; bad = 1 }
        $2 !~ /^(-|[0-9]+)$/ || $3 !~ /^[0-9]+x[0-9]+$/ || $4 !~ /:$/ || $5 == "" {
            print "line " NR ": " $0; bad = 1
        }
        seen[$5]++ { print "name repeated: " $5; bad = 1 }
        END { exit bad }' "$work/out" >"$work/problems" || fail "pieces lines: $(cat "$work/problems")"
    [ "$(awk -F'\t' '$2 == "-" { printf "%s ", $1 }' "$work/out")" = "56 74 79 " ] ||
        fail "the slots without a code are not 56, 74 and 79"
    # A few lines in full: both panels, pictures of other sizes, a slot without a code.
    for expected in '1\t4\t16x16\tGround \\ Solid:\tBrick' \
        '17\t23\t16x16\tPipes:\tPipe top left' \
        '45\t37\t16x17\tCastle:\tGoal flag' \
        '54\t119\t15x16\tWater:\tFish' \
        '74\t-\t28x34\tMiscellaneous:\tOgre boss' \
        '80\t8\t16x16\tColors:\tBlack block'; do
        line=$(printf "$expected")
        grep -qxF "$line" "$work/out" || fail "no line '$line'"
    done
    ;;
version)
    expect_status 0 --version
    [ "$(cat "$work/out")" = "zmap $4" ] || fail "--version printed '$(cat "$work/out")'"
    ;;
failures)
    # Standard output that takes nothing: status 1 and one line on standard error.
    if [ -w /dev/full ]; then
        for args in pieces --version; do
            "$zmap" $args >/dev/full 2>"$work/err"
            status=$?
            [ "$status" -eq 1 ] || fail "zmap $args into a full device exited $status"
            [ "$(wc -l <"$work/err")" -eq 1 ] || fail "zmap $args into a full device: $(cat "$work/err")"
        done
    fi
    # A closed standard output fails alike.
    "$zmap" pieces >&- 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "zmap pieces with stdout closed exited $status"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "zmap pieces with stdout closed: $(cat "$work/err")"
    ;;
usage)
    for args in "pieces extra" "pieces --zoom 50" "--version extra"; do
        # shellcheck disable=SC2086
        expect_status 2 $args
        [ -s "$work/out" ] && fail "zmap $args printed to standard output"
    done
    expect_status 0 --help
    grep -q 'zmap pieces' "$work/out" || fail "the usage does not list pieces"
    grep -q 'zmap --version' "$work/out" || fail "the usage does not list --version"
    ;;
*)
    fail "unknown case $3"
    ;;
esac

[ "$failures" -eq 0 ]
