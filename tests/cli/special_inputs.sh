#!/usr/bin/env bash
# Every zmap command that reads a file, given something that is no regular map file: it ends
# at once (the test's TIMEOUT catches a hang) with one clear line and no output file.
# Usage: special_inputs.sh ZMAP WORKDIR INPUT COMMAND, INPUT one of pipe (a FIFO whose writer
# stays open), ptmx, folder, sparse (a 100 MB file), zero_link (a link to /dev/zero).
set -u
. "$(dirname "$0")/harness.sh" "$1" "$2"

case $3 in
pipe)
    mkfifo "$work/input"
    exec 3<>"$work/input"  # the writer, open until the test ends
    input=$work/input reason="not a regular file" ;;
ptmx) input=/dev/ptmx reason="not a regular file" ;;
folder) mkdir "$work/input" && input=$work/input reason="Is a directory" ;;
sparse) truncate -s 100M "$work/input" && input=$work/input reason="the file is larger than 4 MiB" ;;
zero_link) ln -s /dev/zero "$work/input" && input=$work/input reason="not a regular file" ;;
*) fail "unknown input $3" && exit 1 ;;
esac

case $4 in
text | info | greys) expect_status 1 "$4" "$input" 3>&- ;;
save | export | convert | render | screen) expect_status 1 "$4" "$input" "$work/output" 3>&- ;;
*) fail "unknown command $4" ;;
esac
grep -q ": $reason\$" "$work/err" || fail "zmap $4 of a $3: $(cat "$work/err")"
[ -e "$work/output" ] && fail "zmap $4 of a $3 left an output file"
[ "$failures" -eq 0 ]
