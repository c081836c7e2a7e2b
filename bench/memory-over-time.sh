#!/bin/sh
# The resident memory of a program once a second until it ends, in MB, e.g. the game through a script:
#   xvfb-run -a bench/memory-over-time.sh build/app/courtcall --developer-tools \
#       --script bench/scripts/hub-then-match.txt --data-dir DIR
"$@" >/dev/null 2>&1 &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
    awk '/VmRSS/ {printf "%d ", $2 / 1024}' "/proc/$pid/status" 2>/dev/null
    sleep 1
done
echo
