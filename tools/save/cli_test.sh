#!/usr/bin/env bash
# End-to-end checks of tolvar-save: cli_test.sh TOOL FIXTURE_DIR WORK_DIR
set -u
tool=$(realpath "$1") fixtures=$(realpath "$2") work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
passed=0 failed=0

check() {  # check NAME COMMAND...: the command must succeed
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name" >&2; fi
}

# run EXPECTED_STATUS ARGS...: runs the tool, output in out.txt / err.txt
run() {
  local want=$1; shift
  "$tool" "$@" > out.txt 2> err.txt
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "tolvar-save $*: exit $got, wanted $want; stderr:" >&2
    cat err.txt >&2
    return 1
  fi
}

one_line_error() { [ "$(wc -l < err.txt)" -eq 1 ] && [ ! -s out.txt ] && grep -q '^tolvar-save: ' err.txt; }

check "help" run 0 --help
check "help text" grep -q 'tolvar-save dump FILE' out.txt
check "no arguments" run 2
check "unknown command" run 2 show "$fixtures/one.bin"

check "dump a missing file" run 1 dump missing.bin
check "missing file: one line" one_line_error
check "dump a file that is not a saved game" run 1 dump "$fixtures/one.json"
check "not a saved game: one line" one_line_error
head -c 3000 "$fixtures/one.bin" > truncated.bin
check "dump a truncated file" run 1 dump truncated.bin
check "truncated: one line" one_line_error

# dump -> write -> dump gives the same JSON back.
check "dump a .NET file" run 0 dump "$fixtures/several.bin"
cp out.txt several.json
check "write it back" run 0 write several.json several.bin
check "write prints nothing" test ! -s out.txt -a ! -s err.txt
check "dump what was written" run 0 dump several.bin
check "same JSON" cmp -s out.txt several.json
# The generator's own JSON writes a file that dumps to the same JSON.
check "write the generator's JSON" run 0 write "$fixtures/several.json" from-generator.bin
check "dump it" run 0 dump from-generator.bin
check "same as the .NET file" cmp -s out.txt several.json
check "empty stack" run 0 write "$fixtures/empty.json" empty.bin
check "empty stack dumps" run 0 dump empty.bin

# A failed write leaves the target as it was, and creates nothing.
printf 'keep' > target.bin
sed 's/"card_suit": 2/"card_suit": 9/' several.json > bad-enum.json
check "out-of-range enum" run 1 write bad-enum.json target.bin
check "bad enum: one line" one_line_error
check "bad enum: target kept" test "$(cat target.bin)" = keep
sed '0,/"take_flag": false/s//"take_flag": 0/; 0,/"take_flag": true/s//"take_flag": 0/' several.json > bad-type.json
check "wrong type" run 1 write bad-type.json new.bin
check "wrong type: nothing written" test ! -e new.bin
grep -v '"noDefend"' several.json > missing-member.json
check "missing member" run 1 write missing-member.json target.bin
check "missing member: target kept" test "$(cat target.bin)" = keep
printf '{"retractStack": [' > broken.json
check "broken JSON" run 1 write broken.json target.bin
check "broken JSON: one line" one_line_error
check "missing JSON file" run 1 write missing.json target.bin
check "unwritable target" run 1 write several.json no-such-dir/out.bin
check "unwritable: one line" one_line_error
# Only a regular file is ever replaced: a FIFO, a link (to a file or to a device) stays as it was.
mkfifo target.fifo
check "a FIFO target" run 1 write several.json target.fifo
check "FIFO: one line" one_line_error
check "FIFO: still a FIFO" test -p target.fifo
printf 'linked' > linked.bin
ln -s linked.bin link.bin
check "a link target" run 1 write several.json link.bin
check "link: one line" one_line_error
check "link: still a link" test -L link.bin
check "link: its file kept" test "$(cat linked.bin)" = linked
ln -s /dev/null device.bin
check "a link to a device" run 1 write several.json device.bin
check "device link: still a link" test -L device.bin
rm -f target.fifo link.bin device.bin
check "no temporary files left" test -z "$(ls -A | grep -v -E '\.(bin|json|txt)$')"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
