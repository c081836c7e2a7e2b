#!/usr/bin/env bash
# What the game and the simulator refuse on their command lines, and a data folder held by another process.
#   usage: tests/cli/run.sh COURTCALL COURTCALL_SIM WORKDIR
set -uo pipefail
game=$1
sim=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
failed=0

# expect CODE TEXT COMMAND...: the command exits with CODE and its standard error contains TEXT.
expect() {
    local code=$1 text=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err" </dev/null
    local got=$?
    if [ "$got" -ne "$code" ] || ! grep -q -F -- "$text" "$work/err"; then
        echo "FAILED: $* exited with $got (expected $code) and said:" >&2
        cat "$work/err" >&2
        failed=1
    fi
}

expect 2 "--seed takes a whole number, not 'abc'" "$game" --headless --seed abc --dump-tree
expect 2 "--size takes WxH" "$game" --headless --size 0x600 --dump-tree
expect 2 "--size takes WxH" "$game" --headless --size 1920 --dump-tree
expect 2 "is not a readable file" "$game" --headless --data-dir "$work/data" --script "$here"
expect 2 "--seed takes a whole number, not 'abc'" "$sim" match --seed abc
expect 2 "--matches takes a whole number of at least 1, not 'x'" "$sim" batch --matches x
expect 2 "--careers takes a whole number of at least 1, not '0'" "$sim" soak --careers 0 --matches 1

# Emptying a folder or a sample career: only with the developer tools, a typed --data-dir and a folder of the game's
# own files; never by a script's first line.
mkdir -p "$work/mine" && echo keep >"$work/mine/notes.txt"
expect 2 "--fresh-data needs --developer-tools" "$game" --headless --data-dir "$work/data" --fresh-data --dump-tree
expect 2 "--fresh-data needs --developer-tools" "$game" --headless --developer-tools --data-dir "$work/mine" \
    --fresh-data --dump-tree
[ -f "$work/mine/notes.txt" ] || { echo "FAILED: --fresh-data emptied a folder of other files" >&2; failed=1; }
expect 2 "a sample scene needs --developer-tools" "$game" --headless --data-dir "$work/data" --scene SampleCareer \
    --dump-tree
COURTCALL_DATA_DIR="$work/data" expect 2 "a sample scene needs --developer-tools" "$game" --headless \
    --developer-tools --scene SampleCareer --dump-tree
printf '#!args --fresh-data\nquit\n' >"$work/fresh.txt"
expect 2 "--fresh-data is an option of the command line" "$game" --headless --developer-tools \
    --data-dir "$work/data" --script "$work/fresh.txt"

# A folder another process holds: the game says why and writes nothing; the simulator refuses the same way.
mkdir -p "$work/held"
flock "$work/held/courtcall.lock" -c "sleep 30" &
holder=$!
for _ in $(seq 50); do
    flock -n "$work/held/courtcall.lock" true || break
    sleep 0.1
done
expect 4 "This career is open in another window." "$game" --headless --data-dir "$work/held" --dump-tree
expect 1 "This career is open in another window." "$sim" career --matches 1 --data-dir "$work/held"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
left=$(ls -A "$work/held")
[ "$left" = courtcall.lock ] || { echo "FAILED: a second process wrote into the held folder: $left" >&2; failed=1; }

[ $failed -eq 0 ] && echo "cli: passed"
exit $failed
