#!/usr/bin/env bash
# The lean-and-quick figures, each beside its reference, measured in one run:
#   1. the window benchmark's quiet frame and undo re-layout (1920 x 1080, 104 cards);
#   2. saving the 200-snapshot stack;
#   3. the simulator's games per second against a fixed reference commit's and the previous
#      commit's, in one process and in one process per core (--jobs), and its seeded traces
#      against the previous commit's (they must be the same);
#   4. under one Xvfb: the game's window mapped, its dealt table shown and its resident memory
#      3 s after start, against the desktop's own card game (aisleriot's sol) side by side;
#      idle CPU over 10 s at the human's turn and on the game-over panel.
# Part 4 is skipped with a message where Xvfb or xdotool is missing; the comparison with
# aisleriot where sol is missing.
#
#   bench/figures.sh [BUILD_DIR]       (default build/release; ./tolvar bench builds it and runs this)
#   TOLVAR_BENCH_SPEED_BASE=<commit>   the simulator's speed reference (default 3a661a7, the build the
#                                      speed goal was set against: the goal is 10 times its games per second)
#   TOLVAR_BENCH_BASE=<commit>         the simulator's trace reference, its speed shown too (default HEAD~1)
#   TOLVAR_BENCH_RUNS=N                start-ups measured per program, the median shown (default 3)
#   TOLVAR_BENCH_JOBS=N                build jobs for the reference simulator (default: every core)
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
base_rev=${TOLVAR_BENCH_BASE:-HEAD~1}
speed_rev=${TOLVAR_BENCH_SPEED_BASE:-3a661a7}
runs=${TOLVAR_BENCH_RUNS:-3}
status=0
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tolvar-figures-XXXXXX")
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# ms: milliseconds of the benchmark line's CPU column (google benchmark's console format).
bench_cpu_ms() {  # <output file> <benchmark name>
  awk -v name="$2" '$1 ~ "^"name"/" {
      v = $4; u = $5
      if (u == "us") v /= 1000; else if (u == "ns") v /= 1e6; else if (u == "s") v *= 1000
      printf "%.3f", v; exit }' "$1"
}
# One figure's line: "<label> <value> <unit> (<reference>; goal <op> <goal>)  goal met|GOAL MISSED".
figure() {  # <label> <value> <unit> <reference> <op: <= or >=> <goal>
  local met
  # Only a number can meet a goal: "nan" (a figure that never came) or an empty value misses it.
  if [[ "$2" =~ ^[0-9]+([.][0-9]+)?$ ]] &&
    awk -v v="$2" -v g="$6" -v op="$5" 'BEGIN { exit !(op == "<=" ? v + 0 <= g + 0 : v + 0 >= g + 0) }'; then
    met="goal met"
  else
    met="GOAL MISSED"
    status=1
  fi
  printf "%-28s %9s %-10s (%s; goal %s %s)  %s\n" "$1" "$2" "$3" "$4" "$5" "$6" "$met"
}
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR) print a[int((NR + 1) / 2)] }'; }
now() { date +%s.%N; }

echo "== 1. window benchmark (offscreen, software renderer)"
if [ -x "$build/bench/window_bench" ]; then
  "$build/bench/window_bench" --benchmark_min_time=1 >"$tmp/window.txt" 2>/dev/null
  quiet=$(bench_cpu_ms "$tmp/window.txt" BM_QuietFrame)
  undo=$(bench_cpu_ms "$tmp/window.txt" BM_UndoRelayout)
  figure "quiet frame" "$quiet" "ms CPU" "before: 10.1 ms" "<=" 0.17
  figure "undo re-layout, per frame" "$undo" "ms CPU" "before: 7.2 ms" "<=" 1.7
else
  echo "skipped: $build/bench/window_bench is not built"
fi

echo "== 2. saving the 200-snapshot stack"
if [ -x "$build/bench/savegame_bench" ]; then
  "$build/bench/savegame_bench" --benchmark_filter=BackgroundWrite --benchmark_min_time=1 >"$tmp/save.txt" 2>/dev/null
  save=$(awk '$1 == "BM_BackgroundWrite" { v = $2; if ($3 == "us") v /= 1000; printf "%.3f", v }' "$tmp/save.txt")
  figure "save, wall clock" "$save" "ms" "before: 6.9 ms" "<=" 5
else
  echo "skipped: $build/bench/savegame_bench is not built"
fi

echo "== 3. simulator, default options, against $speed_rev (speed) and $base_rev (speed and traces)"
sim="$build/tools/sim/tolvar-sim"
# The simulator of a commit, built once and kept by commit under $build/figures-base/<commit>;
# prints its path, or nothing when the commit is unknown or does not build.
reference_sim() {  # <revision>
  local rev dir
  rev=$(git rev-parse --verify -q "$1^{commit}") || return 0
  dir="$build/figures-base/$rev"
  if [ ! -x "$dir/build/tools/sim/tolvar-sim" ]; then
    echo "building the simulator of ${rev:0:10} (once) ..." >&2
    rm -rf "$dir"
    mkdir -p "$dir/src"
    git archive "$rev" | tar -x -C "$dir/src"
    (cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVAR_SANITIZE=OFF >/dev/null &&
      cmake --build "$dir/build" --target tolvar-sim -j "${TOLVAR_BENCH_JOBS:-$(nproc)}" >/dev/null) >&2
  fi
  [ -x "$dir/build/tools/sim/tolvar-sim" ] && echo "$dir/build/tools/sim/tolvar-sim"
}
# The single-commit cache of earlier versions of this script.
[ -f "$build/figures-base/rev" ] && rm -rf "$build/figures-base/src" "$build/figures-base/build" "$build/figures-base/rev"
speed_sim=$(reference_sim "$speed_rev")
base_sim=$(reference_sim "$base_rev")
if [ -x "$sim" ] && [ -n "$speed_sim" ] && [ -n "$base_sim" ]; then
  best() { for _ in 1 2 3; do "$@" --games 300 | awk '/games per second/ { print $4 }'; done | sort -n | tail -1; }
  new_gps=$(best "$sim")
  cores=$(nproc)
  jobs_gps=$(best "$sim" --jobs "$cores")
  speed_gps=$(best "$speed_sim")
  if [ "$base_sim" = "$speed_sim" ]; then base_gps=$speed_gps; else base_gps=$(best "$base_sim"); fi
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }'; }
  "$sim" --games 100 --trace "$tmp/new.jsonl" >/dev/null
  "$base_sim" --games 100 --trace "$tmp/old.jsonl" >/dev/null
  "$sim" --games 100 --jobs "$cores" --trace "$tmp/jobs.jsonl" >/dev/null
  same=$(cmp -s "$tmp/new.jsonl" "$tmp/old.jsonl" && echo "the same" || echo "DIFFERENT")
  same_jobs=$(cmp -s "$tmp/new.jsonl" "$tmp/jobs.jsonl" && echo "the same" || echo "DIFFERENT")
  [ "$same" = "the same" ] && [ "$same_jobs" = "the same" ] || status=1
  echo "games per second, one process: $new_gps here, $speed_gps at $speed_rev, $base_gps at $base_rev ($(ratio "$new_gps" "$base_gps") x)"
  echo "games per second, $cores processes (--jobs $cores): $jobs_gps here"
  figure "simulator, 1 process" "$(ratio "$new_gps" "$speed_gps")" "x" "$speed_gps games/s at $speed_rev, 1 process" ">=" 10
  figure "simulator, $cores processes" "$(ratio "$jobs_gps" "$speed_gps")" "x" "$speed_gps games/s at $speed_rev, 1 process" ">=" 10
  echo "traces of 100 seeded games against $base_rev: $same; with --jobs $cores against one process: $same_jobs"
else
  echo "skipped: no simulator to compare (here: $sim; $speed_rev: ${speed_sim:-none}; $base_rev: ${base_sim:-none})"
fi

echo "== 4. on a display (Xvfb)"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: Xvfb and xdotool are needed (apt-get install -y xvfb xdotool)"
  exit $status
fi
for n in $(shuf -i 20-90 -n 40); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 0.5
  if kill -0 "$xvfb_pid" 2>/dev/null; then export DISPLAY=":$n"; break; fi
  xvfb_pid=""
done
if [ -z "$xvfb_pid" ]; then
  echo "skipped: no free display for Xvfb"
  exit 1
fi
export SDL_AUDIODRIVER=dummy

# One start-up: seconds until the window is mapped, until the dealt table shows (the game's
# log line; the card game deals as it maps), and the resident memory 3 s after start.
# The clock and the log are read by the shell itself: a command started at every look (date,
# grep, awk) took several milliseconds each, which the figure then counted.
seconds() { awk -v us="$1" 'BEGIN { printf "%.3f", us / 1e6 }'; }
startup() {  # <name> <command...>
  local name=$1
  shift
  local log="$tmp/$name.log" start pid mapped dealt="" rss="" finished t key value rest text
  start=${EPOCHREALTIME//[.,]/}
  "$@" >"$log" 2>&1 &
  pid=$!
  # Polled here: xdotool's own --sync waits half a second between its looks.
  for _ in $(seq 3000); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.002
  done
  t=${EPOCHREALTIME//[.,]/}
  mapped=$((10#$t - 10#$start))
  [ "$name" = tolvar ] || dealt=$mapped
  for ((i = 0; i < 4000; ++i)); do
    t=${EPOCHREALTIME//[.,]/}
    t=$((10#$t - 10#$start))
    if [ -z "$dealt" ]; then
      mapfile -t text <"$log"
      [[ "${text[*]}" == *"dealt table shown"* ]] && dealt=$t
    fi
    if [ -z "$rss" ] && ((t >= 3000000)); then
      while read -r key value rest; do
        [ "$key" = VmRSS: ] && rss=$value
      done <"/proc/$pid/status"
    fi
    [ -n "$dealt" ] && [ -n "$rss" ] && break
    sleep 0.002
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -n "$rss" ] && rss=$(awk -v kb="$rss" 'BEGIN { printf "%.1f", kb / 1024 }')
  mapped=$(seconds "$mapped")
  [ -n "$dealt" ] && dealt=$(seconds "$dealt")
  # Informational: the end of the deal by the game's own clock, when it came before the kill.
  finished=$(sed -n 's/.*deal finished \([0-9.]*\) s after start.*/\1/p' "$log" | head -1)
  echo "$mapped ${dealt:-nan} ${rss:-nan} ${finished:-nan}"
}
measure() {  # <name> <command...>: medians of $runs start-ups
  local name=$1 i
  shift
  : >"$tmp/$name.runs"
  for i in $(seq "$runs"); do
    rm -rf "$tmp/data"
    startup "$name" "$@" >>"$tmp/$name.runs"
  done
  echo "$(cut -d' ' -f1 "$tmp/$name.runs" | median) $(cut -d' ' -f2 "$tmp/$name.runs" | median)" \
    "$(cut -d' ' -f3 "$tmp/$name.runs" | median) $(cut -d' ' -f4 "$tmp/$name.runs" | median)"
}

game="$build/src/app/tolvar"
if [ -x "$game" ]; then
  read -r t_map t_dealt t_rss t_finished < <(TOLVAR_SEED=7 measure tolvar "$game" --data-dir "$tmp/data")
  printf "tolvar:     window mapped %6s s, dealt table shown %6s s, %6s MiB resident at 3 s\n" "$t_map" "$t_dealt" "$t_rss"
  # The deal's own animation follows the first dealt frame; on a first start the rules hint
  # window holds the round before the human's turn, so the end may not come at all.
  echo "tolvar:     deal finished (the human's turn, no card moving) ${t_finished} s by the game's clock (informational)"
  sol=$(command -v sol || echo /usr/games/sol)
  if [ -x "$sol" ]; then
    read -r s_map _ s_rss _ < <(HOME="$tmp" measure sol "$sol")
    printf "aisleriot:  window mapped %6s s (cards dealt with it),   %6s MiB resident at 3 s\n" "$s_map" "$s_rss"
    r_map=$(awk -v a="$t_map" -v b="$s_map" 'BEGIN { printf "%.2f", a / b }')
    r_dealt=$(awk -v a="$t_dealt" -v b="$s_map" 'BEGIN { printf "%.2f", a / b }')
    r_rss=$(awk -v a="$t_rss" -v b="$s_rss" 'BEGIN { printf "%.2f", a / b }')
    figure "window mapped, of sol's" "$r_map" "" "before: 0.63" "<=" 0.334
    figure "dealt table shown, of sol's" "$r_dealt" "" "-" "<=" 0.5
    figure "resident memory, of sol's" "$r_rss" "" "before: 1.34" "<=" 0.5
  else
    echo "aisleriot: skipped, sol is not installed (apt-get install -y aisleriot) - no reference for start-up and memory"
  fi
else
  echo "start-up: skipped, $game is not built"
fi

if [ -x "$build/bench/window_bench" ]; then
  for where in turn over; do
    line=$(TOLVAR_BENCH_WINDOW=1 TOLVAR_BENCH_IDLE=$where TOLVAR_BENCH_IDLE_SECONDS=10 "$build/bench/window_bench" 2>/dev/null |
      grep '^idle')
    share=$(echo "$line" | awk '{ for (i = 1; i < NF; ++i) if ($(i + 1) == "%") { print $i; exit } }')
    echo "$line"
    if [ "$where" = turn ]; then
      figure "idle at the human's turn" "$share" "% CPU" "before: 39 %; sol: 0 %" "<=" 2
    else
      figure "idle on the game-over panel" "$share" "% CPU" "sol: 0 %" "<=" 0.5
    fi
  done
fi
exit $status
