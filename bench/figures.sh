#!/bin/sh
# The performance figures of README's table, each beside its anchor, in one run:
#   bench/figures.sh BUILD [BASE_BUILD]
# BASE_BUILD, a build of an earlier revision, is the anchor of the speed-ups. Needs xvfb-run; takes a few
# minutes. CORE (5) is the core the timed headless runs are pinned to.
set -e
build=${1:?usage: bench/figures.sh BUILD [BASE_BUILD]}
base=$2
core=${CORE:-5}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sim=$build/tools/courtcall-sim
game=$build/app/courtcall
bare=$build/bench/bare-window
x() { xvfb-run -a -s "-screen 0 1600x900x24" "$@"; }
cpu() { /usr/bin/time -f "%U %S" "$@" 2>&1 >/dev/null | tail -1 | awk '{printf "%.2f", $1 + $2}'; }

echo "== headless batch, pinned to core $core"
for b in $base $build; do echo "$b: $(taskset -c "$core" "$b/tools/courtcall-sim" batch --matches 1000 2>/dev/null | grep 'us per frame')"; done
[ -x "$build/bench/bench_batch_frame" ] && taskset -c "$core" "$build/bench/bench_batch_frame" 2>/dev/null | grep BatchFrame

echo "== career --matches 400 --seed 1 --referee perfect: CPU seconds, output compared"
career() {
    rm -rf "$work/career"
    echo "$1: $(cpu "$1/tools/courtcall-sim" career --matches 400 --seed 1 --referee perfect --data-dir "$work/career") s"
    rm -rf "$work/career"
    "$1/tools/courtcall-sim" career --matches 400 --seed 1 --referee perfect --data-dir "$work/career" >"$work/$2.txt"
}
[ -n "$base" ] && career "$base" base
career "$build" new
[ -n "$base" ] && { cmp -s "$work/base.txt" "$work/new.txt" && echo "career output identical" || echo "career output DIFFERS"; }

echo "== save roundtrip beside /bin/true"
for c in /bin/true "$sim save roundtrip $here/../fuzz/seeds/career_load/rich.bin $work/rt.bin"; do
    perf stat -r 100 $c 2>&1 >/dev/null | grep -E "elapsed" | sed "s|^|$c: |"
done
echo "libraries: $(ldd "$sim" | grep -Eci 'sdl|x11|xcb|wayland|asound|pulse|libgl|libegl') window, display or audio ones"

echo "== batch memory"
for n in 100 5000; do /usr/bin/time -f "batch --matches $n: peak %M KB" "$sim" batch --matches $n 2>&1 >/dev/null | tail -1; done

echo "== window at rest, memory after the hub, start-up"
x "$game" --measure-startup --data-dir "$work/data" >/dev/null 2>&1
x "$here/at-rest.sh" "$bare" --stay 30
x "$here/at-rest.sh" "$bare" --stay 30 --software
x "$here/at-rest.sh" "$game" --data-dir "$work/data"
x "$here/memory-over-time.sh" "$game" --developer-tools --script "$here/scripts/hub-then-match.txt" --data-dir "$work/data"
x "$here/startup.py" "$game" "$bare" --runs 20 --data-dir "$work/data"
x "$here/startup.py" "$game" "$bare" --runs 20 --data-dir "$work/data" --bare-args=--software
echo "== the same with OpenGL forced (the emulated GPU of a display without graphics hardware)"
SDL_RENDER_DRIVER=opengl x "$here/memory-over-time.sh" "$game" --developer-tools \
    --script "$here/scripts/hub-then-match.txt" --data-dir "$work/data"
SDL_RENDER_DRIVER=opengl x "$here/startup.py" "$game" "$bare" --runs 20 --data-dir "$work/data"
