#!/usr/bin/env bash
# The Debian package built from a build tree (CPack), its file list and its control fields.
#   package_test.sh BUILD_DIR WORK_DIR BINDIR
set -euo pipefail
source "$(dirname "$0")/test_common.sh"
for tool in dpkg-deb dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null || { echo "note: $tool not installed; the package is not built"; exit 0; }
done

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/tolvar_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no tolvar_*.deb written"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files.txt"
for f in /usr/$bindir/tolvar /usr/share/applications/org.tolvar.Tolvar.desktop \
         /usr/share/metainfo/org.tolvar.Tolvar.metainfo.xml /usr/share/man/man6/tolvar.6.gz \
         /usr/share/doc/tolvar/copyright /usr/share/doc/tolvar/changelog.gz \
         /usr/share/icons/hicolor/128x128/apps/tolvar.png /usr/share/tolvar/assets/newCard/0_back.png; do
  grep -qx "$f" "$work/files.txt" || fail "the package lacks $f"
done
# Nothing outside /usr, no developer tools, no build-tree paths.
if grep -v '^/usr' "$work/files.txt" | grep -qv '^/$'; then fail "files outside /usr: $(grep -v '^/usr' "$work/files.txt" | head -3)"; fi
grep -q 'tolvar-sim\|tolvar-save' "$work/files.txt" && fail "developer tools in the package"
dpkg-deb -c "$deb" | awk '{print $2}' | grep -qv '^root/root$' && fail "files not owned by root"

dpkg-deb -f "$deb" Package | grep -qx tolvar || fail "Package"
dpkg-deb -f "$deb" Section | grep -qx games || fail "Section"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libc6 libstdc++6 fonts-dejavu-core; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
echo "package test passed: $(basename "$deb")"
