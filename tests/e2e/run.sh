#!/usr/bin/env bash
# End-to-end run of the real game: one career played by four processes in turn on one data folder, as a player
# would, each step an automation script of this folder.
#
#   first-run      a new career from the main menu, five matches, e-mails, purchases, interviews, Russian, the
#                  save control; it records the hub's labels as the career left them
#   restart        a new process: the menu's continue shows the same hub
#   abandon        a new process continues, starts a match, decides a situation and quits in the middle of play
#   after-abandon  a new process: the hub as it was at the last save, and the save file untouched
#
# usage: tests/e2e/run.sh [--step NAME] COURTCALL WORKDIR [GAME OPTIONS...]
#   (--headless for the headless backend; --fixed-step in a window, so the window plays the same matches)
# Without --step every step runs in order. The logs, the hub records and the screenshots stay in WORKDIR.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
only=
if [ "${1:-}" = --step ]; then
    only=${2:-}
    shift 2
fi
if [ $# -lt 2 ]; then
    echo "usage: $0 [--step first-run|restart|abandon|after-abandon] COURTCALL WORKDIR [GAME OPTIONS...]" >&2
    exit 2
fi
game=$1
work=$2
shift 2
options=("$@")
data=$work/data
save=$data/qmk_save_2_0
# Dates reach the failure log and the season: keep them the same wherever this runs.
export TZ=UTC

fail() {
    echo "e2e step '$1' FAILED: $2" >&2
    exit 1
}

# Runs SCRIPT as step STEP; on failure shows the script's own report (the line, the reason, the tree around it).
play() {
    local step=$1 script=$2
    shift 2
    local log=$work/$step.log
    echo "-- e2e step: $step ($script)"
    # The developer tools: the career is the test referee's, whose fixed points climb a level a match.
    "$game" "${options[@]}" --developer-tools --seed 1 --data-dir "$data" "$@" --script "$here/$script" \
        --shots-dir "$work/shots/$step" >"$log" 2>&1
    local code=$?
    if [ $code -ne 0 ]; then
        if grep -a -q '^  failed: ' "$log"; then
            grep -a -B1 -A62 '^  failed: ' "$log" >&2
        else
            tail -n 40 "$log" >&2
        fi
        fail "$step" "the game exited with $code running $script (full log: $log)"
    fi
}

# The labels of the hub's top bar, next game, sections and statistics from the last dump after "==== hub".
record_hub() {
    local step=$1
    awk '/^==== hub$/ { seen = 1; n = 0; next } seen { lines[++n] = $0 } END { for (i = 1; i <= n; ++i) print lines[i] }' \
        "$work/$step.log" | grep -a -E '^Game/(TopBar|NextGamePanel|Sections|StatisticsPanel)/' >"$work/$step.hub"
    grep -a -q '^Game/TopBar/PlayerNameLabel ' "$work/$step.hub" ||
        fail "$step" "no hub labels recorded in $work/$step.log"
}

same_hub() {
    local step=$1 earlier=$2
    [ -f "$work/$earlier.hub" ] || fail "$step" "no record of step '$earlier': run it first"
    if ! diff -u --label "after $earlier" --label "after $step" "$work/$earlier.hub" "$work/$step.hub" >&2; then
        fail "$step" "the hub differs from the one after step '$earlier' (diff above)"
    fi
}

step_first_run() {
    rm -rf "$work"/*.hub "$work"/*.log "$work"/save-* "$data"
    play first-run first-run.txt
    [ -f "$save" ] || fail first-run "no save file in $data"
    record_hub first-run
}

step_restart() {
    play restart continue.txt
    record_hub restart
    same_hub restart first-run
}

step_abandon() {
    [ -f "$save" ] || fail abandon "no save file in $data: run the earlier steps first"
    cp "$save" "$work/save-before-abandon"
    play abandon abandon.txt
    record_hub abandon
    same_hub abandon restart
}

step_after_abandon() {
    [ -f "$work/save-before-abandon" ] || fail after-abandon "no save from before the abandoned match: run step abandon first"
    cmp -s "$save" "$work/save-before-abandon" || fail after-abandon "the abandoned match changed the save file"
    play after-abandon continue.txt
    record_hub after-abandon
    same_hub after-abandon abandon
}

mkdir -p "$work"
case "$only" in
"") step_first_run && step_restart && step_abandon && step_after_abandon ;;
first-run) step_first_run ;;
restart) step_restart ;;
abandon) step_abandon ;;
after-abandon) step_after_abandon ;;
*)
    echo "$0: unknown step '$only'" >&2
    exit 2
    ;;
esac
echo "e2e: passed${only:+ (step $only)}"
