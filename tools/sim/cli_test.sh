#!/bin/bash
# tolvar-sim end to end: --help, bad arguments exit 2 with a message, a short run prints the
# summary and exits 0, and the trace file is written.
set -u
sim="$1"
dir="$2"
rm -rf "$dir" && mkdir -p "$dir"
fail() { echo "FAIL: $*"; exit 1; }

"$sim" --help >"$dir/help" 2>&1 || fail "--help exited $?"
grep -q -- "--random-options" "$dir/help" || fail "--help lists no options"

for bad in "--games 0" "--jobs -1" "--jobs x" "--dt 2" "--option Nope=1" "--explain" "--trace"; do
    # shellcheck disable=SC2086
    "$sim" $bad >"$dir/out" 2>"$dir/err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "'$bad' exited $rc, not 2"
    grep -q "tolvar-sim:" "$dir/err" || fail "'$bad' gave no message"
done

"$sim" --games 2 --seed 3 --dt 1/4 --random-options --trace "$dir/t.jsonl" >"$dir/out" 2>"$dir/err" \
    || fail "a short run exited $?: $(cat "$dir/err")"
for key in "games: 2" "losses per seat:" "draws:" "unfinished:" "ended without progress:" "mean bouts per game:" "frames:" "games per second:"; do
    grep -q "$key" "$dir/out" || fail "summary lacks '$key'"
done
[ "$(grep -c '"ev":"game"' "$dir/t.jsonl")" -eq 2 ] || fail "trace lacks its two games"
grep -q '"seed":3,' "$dir/t.jsonl" || fail "the trace does not give the first game's seed"
"$sim" --games 2 --seed 3 --dt 1/4 --random-options --keep-going >"$dir/out" 2>"$dir/err" \
    || fail "--keep-going exited $?: $(cat "$dir/err")"
grep -q "broken games: 0" "$dir/out" || fail "--keep-going's summary lacks the broken games"

# Worker processes: the trace and the summary (its speed aside) of one process.
while read -r args; do
    for jobs in 1 3; do
        # shellcheck disable=SC2086
        "$sim" $args --jobs $jobs --trace "$dir/j$jobs.jsonl" >"$dir/j$jobs.out" || fail "'$args --jobs $jobs' exited $?"
        grep -v "games per second" "$dir/j$jobs.out" >"$dir/j$jobs.txt"
    done
    cmp -s "$dir/j1.jsonl" "$dir/j3.jsonl" || fail "'$args': --jobs 3 wrote another trace"
    cmp -s "$dir/j1.txt" "$dir/j3.txt" || fail "'$args': --jobs 3 printed another summary"
done <<'ARGS'
--games 5 --seed 3 --dt 1/4 --random-options
--games 4 --seed 9 --dt 1/4 --option NumberofPlayers=4 --option Transfer=1
ARGS
"$sim" --games 2 --jobs 0 --dt 1/4 >"$dir/out" 2>"$dir/err" || fail "--jobs 0 exited $?: $(cat "$dir/err")"
grep -q "games: 2" "$dir/out" || fail "--jobs 0 did not play the games"

"$sim" --games 1 --trace "$dir/no/such/dir/t.jsonl" >"$dir/out" 2>"$dir/err"
[ $? -eq 2 ] || fail "an unwritable trace file did not exit 2"
echo "ok"
