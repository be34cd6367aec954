#!/usr/bin/env bash
# The install end to end: `cmake --install` into a temporary prefix, the prefix moved elsewhere
# (the program must find its art relative to itself), the installed program started offscreen,
# and the menu entry and metainfo validated where the validators are installed.
#   install_test.sh BUILD_DIR WORK_DIR BINDIR
set -euo pipefail
source "$(dirname "$0")/test_common.sh"

cmake --install "$build" --prefix "$work/staged" >"$work/install.log" || fail "cmake --install failed"
# Relocated: nothing may point back at the staging prefix.
mv "$work/staged" "$work/moved"
prefix=$work/moved

for f in $bindir/tolvar \
         share/applications/org.tolvar.Tolvar.desktop \
         share/metainfo/org.tolvar.Tolvar.metainfo.xml \
         share/man/man6/tolvar.6.gz \
         share/doc/tolvar/copyright share/doc/tolvar/changelog.gz \
         share/icons/hicolor/48x48/apps/tolvar.png share/icons/hicolor/256x256/apps/tolvar.png \
         share/tolvar/assets/newCard/0_back.png share/tolvar/assets/Audio/click.wav \
         share/tolvar/assets/TolvarNewUI/ui/AppIcon.png; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/$bindir/tolvar" ] || fail "$bindir/tolvar is not executable"
# Developer tools stay out of a plain install.
[ ! -e "$prefix/$bindir/tolvar-sim" ] || fail "tolvar-sim installed by a plain install"
# Every icon size the theme expects, each really that size (PNG width and height at bytes 16..23).
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tolvar.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

"$prefix/$bindir/tolvar" --version | grep -Eq '^tolvar [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version"
"$prefix/$bindir/tolvar" --help | grep -q -- '--fullscreen' || fail "--help"

# Started offscreen from the moved prefix, with no assets folder given: it draws the table.
shot=$work/shot.png
env -u TOLVAR_ASSETS_DIR SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOLVAR_DATA_DIR="$work/data" \
  "$prefix/$bindir/tolvar" --screenshot "$shot" --after 1 --width 960 --height 540 >"$work/run.log" 2>&1 \
  || { cat "$work/run.log" >&2; fail "the installed program did not run"; }
[ -s "$shot" ] || fail "no screenshot written"
if grep -q "no assets folder" "$work/run.log"; then cat "$work/run.log" >&2; fail "the installed program found no art"; fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.tolvar.Tolvar.desktop" || fail "desktop-file-validate"
else
  echo "note: desktop-file-validate not installed; the menu entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.tolvar.Tolvar.metainfo.xml" || fail "appstreamcli validate"
else
  echo "note: appstreamcli not installed; the metainfo is not validated"
fi
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man6/tolvar.6.gz" 2>"$work/man.err" | grep -q "How to play" || fail "the manual page does not render"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "the manual page has warnings"; }
fi
echo "install test passed"
