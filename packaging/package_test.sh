#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks it as a
# desktop would see it: files in place, desktop entry and metainfo valid, the
# declared dependencies, and the installed game starting on its own assets.
#
#   package_test.sh <build folder> <app id> <version>
set -euo pipefail
build=$1 app_id=$2 version=$3
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "$build/package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

( cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/valdmora_"$version"_*.deb 2>/dev/null | head -n1)
[[ -f "$deb" ]] || fail "no valdmora_${version}_*.deb in $(ls "$work/out")"

root=$work/root
dpkg-deb -x "$deb" "$root"
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins gstreamer1.0-plugins-base \
            gstreamer1.0-plugins-good "fonts-noto-cjk | fonts-wqy-microhei"; do
    [[ "$depends" == *"$need"* ]] || fail "Depends lacks '$need': $depends"
done

usr=$root/usr
for f in bin/valdmora \
         share/applications/$app_id.desktop \
         share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg \
         share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$app_id.png; do
    [[ -f "$usr/$f" ]] || fail "missing /usr/$f"
done
[[ -x "$usr/bin/valdmora" ]] || fail "/usr/bin/valdmora not executable"
if [[ -d "$source_dir/assets/ui" ]]; then
    expected=$(cd "$source_dir/assets" && find . -type f | sort)
    installed=$(cd "$usr/share/valdmora/assets" && find . -type f | sort)
    [[ "$expected" == "$installed" ]] || fail "installed assets differ from assets/"
fi

desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\" date=\"[0-9-]\{10\}\"" "$usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "metainfo has no release $version with a date"

# The installed game must run from the package alone: no build tree beside it
# and a data folder of its own. Killed by timeout (124) is the good outcome.
export QT_QPA_PLATFORM=offscreen QT_MEDIA_BACKEND=gstreamer XDG_DATA_HOME=$work/data
# Traced, where ptrace is allowed, to see which asset files it opens: the
# binary also knows the source tree's assets, which would hide a broken layout.
trace=()
if strace -o /dev/null true 2>/dev/null; then trace=(strace -f -qq -e trace=openat -o "$work/trace"); fi
rc=0
( cd "$work" && "${trace[@]}" timeout 5 "$usr/bin/valdmora" >"$work/stdout" 2>"$work/stderr" ) || rc=$?
if [[ $rc -ne 124 ]]; then
    cat "$work/stdout" "$work/stderr"
    fail "installed game exited with $rc before the timeout"
fi
for line in "[GameManager] 游戏管理器已加载" "[MapData]" "[CardDatabase]" "[CharacterDatabase]" "[EventDatabase]"; do
    grep -qF "$line" "$work/stdout" || { cat "$work/stdout" "$work/stderr"; fail "no start-up line '$line'"; }
done
if grep -E "AddressSanitizer|runtime error|Segmentation|Aborted" "$work/stderr"; then fail "crash report"; fi
if [[ ${#trace[@]} -gt 0 && -d "$source_dir/assets/ui" ]]; then
    opened=$(grep -v ENOENT "$work/trace" | grep -o '"[^"]*/assets/[^"]*"' | tr -d '"' | sort -u)
    [[ -n "$opened" ]] || fail "the installed game opened no asset file"
    stray=$(grep -v "^$usr/share/valdmora/assets/" <<<"$opened" || true)
    [[ -z "$stray" ]] || fail "the installed game read assets outside the package: $stray"
    grep -q "/ui/bg_title.png$" <<<"$opened" || fail "the title background was not read from the package"
else
    echo "note: strace unavailable, asset paths not checked"
fi
echo "package OK: $(basename "$deb")"
