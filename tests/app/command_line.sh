#!/usr/bin/env bash
# zmapedit's command line as a process: --help and --version wherever they stand, without a
# display; an unknown option or a second map is a usage error (status 2, one line on standard
# error) before any window or dialog. Usage: command_line.sh ZMAPEDIT WORKDIR
editor=$1
work=$(mktemp -d -p "$2" zmapedit-args-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for args in "--help" "level.zmp --help" "--bogus -h" "--version" "a.zmp --version"; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY "$editor" $args >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] && [ ! -s "$work/err" ] || fail "zmapedit $args exited $status: $(cat "$work/err")"
    case $args in
    *-h*) grep -q '^Usage: zmapedit' "$work/out" || fail "zmapedit $args printed: $(cat "$work/out")" ;;
    *) grep -qx 'zmapedit [0-9.]*' "$work/out" || fail "zmapedit $args printed: $(cat "$work/out")" ;;
    esac
done

# The offscreen platform stands for a display; Qt's own options are still taken.
for case in "--bogus|zmapedit: unknown option --bogus" "-x a.zmp|zmapedit: unknown option -x" \
    "a.zmp b.zmp|zmapedit: opens one map, not 2" \
    "-platform offscreen --nope|zmapedit: unknown option --nope"; do
    args=${case%%|*} want=${case#*|}
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen timeout 20 "$editor" $args >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "zmapedit $args exited $status"
    grep -v '^QStandardPaths: ' "$work/err" >"$work/ours"
    [ "$(cat "$work/ours")" = "$want" ] || fail "zmapedit $args printed: $(cat "$work/err")"
done
[ "$failures" -eq 0 ]
