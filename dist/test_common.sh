# Shared by the install and package tests: their arguments, a fresh work folder and `fail`.
#   source test_common.sh BUILD_DIR WORK_DIR BINDIR
build=$1
work=$2
bindir=${3:-games}
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
