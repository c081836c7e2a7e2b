#!/bin/sh
# The CPU share of a core and the resident memory of a program left alone: it starts, settles for SETTLE
# seconds (5), then is measured over SECONDS (10) and stopped. Run under a display, e.g.
#   xvfb-run -a bench/at-rest.sh build/app/courtcall --data-dir DIR
#   xvfb-run -a bench/at-rest.sh build/bench/bare-window --stay 30
settle=${SETTLE:-5}
seconds=${SECONDS_MEASURED:-10}
"$@" >/dev/null 2>&1 &
pid=$!
sleep "$settle"
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep "$seconds"
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null
ticks=$(getconf CLK_TCK)
echo "$1: $(awk -v t=$((after - before)) -v s="$seconds" -v k="$ticks" 'BEGIN {printf "%.1f", 100 * t / (s * k)}') % of a core over $seconds s, resident $((rss / 1024)) MB"
