#!/usr/bin/env bash
# zmapedit --help and --version print to standard output without a display; when that output
# cannot be written (a full device, a closed descriptor) they say so on stderr and exit 1.
# Usage: standard_output.sh ZMAPEDIT WORKDIR
editor=$1
work=$(mktemp -d -p "$2" zmapedit-output-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$editor" "$option" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] && [ -s "$work/out" ] && [ ! -s "$work/err" ] ||
        fail "zmapedit $option exited $status: $(cat "$work/err")"

    for output in full closed; do
        case $output in
        full) "$editor" "$option" >/dev/full 2>"$work/err" ;;
        closed) "$editor" "$option" >&- 2>"$work/err" ;;
        esac
        status=$?
        case $output in
        full) reason="No space left on device" ;;
        closed) reason="Bad file descriptor" ;;
        esac
        [ "$status" -eq 1 ] || fail "zmapedit $option to a $output output exited $status"
        [ "$(cat "$work/err")" = "zmapedit: Could not write standard output: $reason" ] ||
            fail "zmapedit $option to a $output output printed: $(cat "$work/err")"
    done
done
[ "$failures" -eq 0 ]
