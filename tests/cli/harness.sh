# Shared by the process tests of zmap: sourced as `. harness.sh ZMAP WORKDIR` from a test
# script. Gives $zmap, a fresh $work folder removed at exit, fail() and expect_status().
zmap=$1
work=$(mktemp -d -p "$2" zmap-cli-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
# The editor's settings, which zmap info reads, are the test's own.
export XDG_CONFIG_HOME=$work/config
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs zmap with the given arguments, expecting status $1; a failure (1) prints exactly one
# line on standard error, a usage error (2) the line that names the fault ("zmap: ...") and
# where to look, and nothing on standard output.
expect_status() {
    local want=$1
    shift
    "$zmap" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$want" ] || fail "zmap $* exited $got, expected $want: $(cat "$work/err")"
    if [ "$want" -eq 1 ] && [ "$(wc -l <"$work/err")" -ne 1 ]; then
        fail "zmap $* wrote other than one line on stderr: $(cat "$work/err")"
    fi
    if [ "$want" -eq 2 ]; then
        [ "$(wc -l <"$work/err")" -eq 2 ] && [ "$(head -c 6 "$work/err")" = "zmap: " ] &&
            [ "$(tail -n 1 "$work/err")" = "Try 'zmap --help'." ] ||
            fail "zmap $* did not name the fault in one line and where to look: $(cat "$work/err")"
        [ -s "$work/out" ] && fail "zmap $* printed to standard output"
    fi
}
