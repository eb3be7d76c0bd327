#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks it as a
# distribution and a desktop would see it: lintian clean, files in place,
# desktop entry and metainfo valid, the declared dependencies, the command
# line without a display, and the installed game starting on its own assets.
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
for need in libqt6widgets6 libqt6multimedia6 libqt6core6 qt6-qpa-plugins gstreamer1.0-plugins-base \
            gstreamer1.0-plugins-good "fonts-noto-cjk | fonts-wqy-microhei"; do
    [[ "$depends" == *"$need"* ]] || fail "Depends lacks '$need': $depends"
done
twice=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort | uniq -d)
[[ -z "$twice" ]] || fail "Depends names $twice more than once: $depends"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "section is not games"

# No error, warning or pedantic note; only the informational tags the README
# explains.
command -v lintian >/dev/null || fail "lintian not installed (scripts/install-deps.sh installs it)"
lrc=0; lintian --pedantic --display-info --allow-root "$deb" >"$work/lintian" 2>&1 || lrc=$?
(( lrc <= 1 )) || { cat "$work/lintian"; fail "lintian could not run ($lrc)"; }
explained='^I: valdmora: hardening-no-fortify-functions '
unexplained=$(grep -E '^[EWPIX]: ' "$work/lintian" | grep -Ev "$explained" || true)
[[ -z "$unexplained" ]] || { cat "$work/lintian"; fail "lintian: $unexplained"; }

usr=$root/usr
doc=$usr/share/doc/valdmora
for f in games/valdmora lib/games/valdmora/libvaldmora_audio.so \
         share/applications/$app_id.desktop \
         share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg \
         share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$app_id.png \
         share/doc/valdmora/copyright share/doc/valdmora/changelog.gz share/man/man6/valdmora.6.gz; do
    [[ -f "$usr/$f" ]] || fail "missing /usr/$f"
done
[[ ! -e "$usr/bin" ]] || fail "the game belongs in /usr/games, not /usr/bin"
[[ -x "$usr/games/valdmora" ]] || fail "/usr/games/valdmora not executable"
if [[ -d "$source_dir/assets/ui" ]]; then
    expected=$(cd "$source_dir/assets" && find . -type f | sort)
    installed=$(cd "$usr/share/valdmora/assets" && find . -type f | sort)
    [[ "$expected" == "$installed" ]] || fail "installed assets differ from assets/"
fi

# The copyright file is machine-readable and states the README's licence.
head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright is not in DEP-5 form"
licence=$(sed -n '/^## Licence$/,/^SPDX/p' "$source_dir/README.md" | sed '1,2d;$d' | sed '$d' | tr '\n' ' ' | sed 's/ *$//')
[[ -n "$licence" ]] || fail "README has no Licence section"
[[ "$(sed -n '/^License: [^ ]*$/,$p' "$doc/copyright" | tail -n +2 | sed 's/^ //' | tr '\n' ' ' | sed 's/ *$//')" == *"$licence"* ]] \
    || fail "copyright does not repeat the README's licence"
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
grep -qF "$licence" "$metainfo" || fail "metainfo does not repeat the README's licence"

# The changelog's releases are the metainfo's, newest first, this version on top.
top=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[[ "$top" == "$version" ]] || fail "changelog's latest version is $top, not $version"
from_changelog=$(zcat "$doc/changelog.gz" | sed -n 's/^valdmora (\([^)]*\)).*/\1/p')
from_metainfo=$(grep -o '<release version="[^"]*"' "$metainfo" | sed 's/.*="//; s/"$//')
[[ "$from_changelog" == "$from_metainfo" ]] || fail "metainfo releases ($from_metainfo) differ from the changelog ($from_changelog)"
date=$(date -u -d "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$date\"" "$metainfo" || fail "metainfo's release $version is not dated $date"

# Every screenshot the metainfo names is installed.
shots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
n=$(wc -w <<<"$shots")
(( n >= 3 && n <= 5 )) || fail "metainfo names $n screenshots"
for s in $shots; do
    [[ -f "$usr/share/valdmora/screenshots/$s" ]] || fail "screenshot $s not installed"
done

# The man page reads without a warning and documents every option.
zcat "$usr/share/man/man6/valdmora.6.gz" >"$work/valdmora.6"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/valdmora.6" >"$work/man.txt" 2>"$work/man.err" || fail "man"
[[ ! -s "$work/man.err" ]] || { cat "$work/man.err"; fail "man page warnings"; }
for opt in help version fullscreen windowed continue load data-dir; do
    grep -q -- "--$opt" "$work/man.txt" || fail "man page does not document --$opt"
done

desktop=$usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'StartupWMClass=Valdmora' "$desktop" || fail "desktop entry has no StartupWMClass=Valdmora"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry's icon is not $app_id"
appstreamcli validate --pedantic --no-net --explain "$metainfo" || fail "appstreamcli validate --pedantic"

# --help and --version print and exit without any display; a mistake exits 2.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${nodisplay[@]}" "$usr/games/valdmora" --version) || fail "--version exited $?"
[[ "$out" == "Valdmora $version" ]] || fail "--version printed '$out'"
"${nodisplay[@]}" "$usr/games/valdmora" --help | grep -q -- '--data-dir' || fail "--help"
rc=0; "${nodisplay[@]}" "$usr/games/valdmora" --no-such-option 2>"$work/err" || rc=$?
[[ $rc -eq 2 ]] && grep -q 'no-such-option' "$work/err" || fail "an unknown option gave $rc: $(cat "$work/err")"

[[ -f "$usr/share/valdmora/translations/valdmora_en.qm" ]] || fail "the English translation is not installed"

# The installed game must run from the package alone: no build tree beside it
# and a data folder of its own. Killed by timeout (124) is the good outcome.
export QT_QPA_PLATFORM=offscreen QT_MEDIA_BACKEND=gstreamer XDG_DATA_HOME=$work/data
# Traced, where ptrace is allowed, to see which asset files it opens: the
# binary also knows the source tree's assets, which would hide a broken layout.
trace=()
if strace -o /dev/null true 2>/dev/null; then trace=(strace -f -qq -e trace=openat -o "$work/trace"); fi
rc=0
# In English (the system's language), so it reads its translation too.
( cd "$work" && LANGUAGE=en LANG=en_US.UTF-8 "${trace[@]}" timeout 5 "$usr/games/valdmora" >"$work/stdout" 2>"$work/stderr" ) || rc=$?
if [[ $rc -ne 124 ]]; then
    cat "$work/stdout" "$work/stderr"
    fail "installed game exited with $rc before the timeout"
fi
for line in "[GameSettings] 对局设置已就绪" "[MapData]" "[CardDatabase]" "[CharacterDatabase]" "[EventDatabase]"; do
    grep -qF "$line" "$work/stdout" || { cat "$work/stdout" "$work/stderr"; fail "no start-up line '$line'"; }
done
if grep -E "AddressSanitizer|runtime error|Segmentation|Aborted" "$work/stderr"; then fail "crash report"; fi
if [[ ${#trace[@]} -gt 0 && -d "$source_dir/assets/ui" ]]; then
    opened=$(grep -v ENOENT "$work/trace" | grep -o '"[^"]*/assets/[^"]*"' | tr -d '"' | sort -u)
    [[ -n "$opened" ]] || fail "the installed game opened no asset file"
    stray=$(grep -v "^$usr/share/valdmora/assets/" <<<"$opened" || true)
    [[ -z "$stray" ]] || fail "the installed game read assets outside the package: $stray"
    grep -q "/ui/bg_title.png$" <<<"$opened" || fail "the title background was not read from the package"
    qm=$(grep -v ENOENT "$work/trace" | grep -o '"[^"]*valdmora_en.qm"' | tr -d '"' | sort -u)
    [[ -n "$qm" && "$(realpath -m "$qm")" == "$(realpath -m "$usr/share/valdmora/translations/valdmora_en.qm")" ]] \
        || fail "the English translation was not read from the package: ${qm:-none}"
    module=$(grep -v ENOENT "$work/trace" | grep -o '"[^"]*libvaldmora_audio.so"' | tr -d '"' | sort -u)
    [[ "$module" == "$usr/games/../lib/games/valdmora/libvaldmora_audio.so" ]] \
        || fail "the sound module was not loaded from the package: ${module:-none}"
else
    echo "note: strace unavailable, asset paths not checked"
fi
echo "package OK: $(basename "$deb")"
