#!/usr/bin/env bash
# Cross-builds the parts of Debian's Qt that Vellaro needs for 64-bit Windows into
# $VELLARO_QT_WIN (default ~/.cache/vellaro/qt-6.4.2-mingw64); a finished build
# there is reused. The source is Debian's qt6-base, fetched with apt-get source
# through an apt configuration of its own: the machine's apt sources stay as they are.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=6.4.2
debversion=6.4.2+dfsg-10
dest=${VELLARO_QT_WIN:-$HOME/.cache/vellaro/qt-$version-mingw64}
if [ -f "$dest/.complete" ]; then
    echo "Qt for Windows: $dest"
    exit 0
fi

work=$(mktemp -d /tmp/vellaro-qt-win.XXXXXX)
trap 'rm -rf "$work"' EXIT
began=$SECONDS

# The same archive as the machine's, sources only.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 2>/dev/null |
    grep -v security | head -1)
mirror=${mirror:-http://deb.debian.org/debian/}
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"
echo "deb-src ${mirror%/} bookworm main" >"$work/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt"
    -o "Dir::Cache::archives=$work/apt/archives" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" -qq update
(cd "$work" && apt-get "${apt_opts[@]}" -qq source --only-source "qt6-base=$debversion" >/dev/null)
src=$work/qt6-base-$version+dfsg

# Debian drops the tablet headers for their licence; Wine's LGPL ones serve, with
# the two macros they take from Wine's own headers.
wintab=$src/src/3rdparty/wintab
mkdir -p "$wintab"
cp /usr/include/wine/wine/windows/wintab.h "$wintab/wine-wintab.h"
cp /usr/include/wine/wine/windows/pktdef.h "$wintab/"
cat >"$wintab/wintab.h" <<'HEADER'
#ifndef VELLARO_WINTAB_H
#define VELLARO_WINTAB_H
#include <windows.h>
#include <_mingw_dxhelper.h> /* DECL_WINELIB_TYPE_AW */
#ifndef API
#define API WINAPI
#endif
#include "wine-wintab.h"
#endif
HEADER

# The toolchain file goes along: Qt's own CMake files name it.
rm -rf "$dest"
mkdir -p "$dest"
cp "$here/mingw64.cmake" "$dest/mingw64.cmake"

# Core, Gui, Widgets, Network with the Windows platform plugin and the Schannel TLS
# backend; every other module, tool, example and plugin stays out. Direct2D stays
# on: without it the platform plugin does not link.
mkdir "$work/build"
cd "$work/build"
"$src/configure" -prefix "$dest" -xplatform win32-g++ -qt-host-path /usr \
    -release -shared -strip -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-openssl -schannel -no-icu -no-zstd -no-freetype -no-fontconfig \
    -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion \
    -no-feature-sql -no-feature-testlib -no-feature-printsupport -no-feature-concurrent \
    -no-feature-xml -no-feature-direct2d1_1 -no-feature-networklistmanager \
    -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-sessionmanager -no-feature-tuiotouch \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$dest/mingw64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; exit 1; }
echo "Qt for Windows: configured after $((SECONDS - began)) s"
# A line per 50 of ninja's steps (about one a minute on two cores); Qt's thousands
# of warnings stay in the log, which is shown from the first failure on.
cmake --build . --parallel "$(nproc)" 2>&1 | tee "$work/build.log" |
    awk '/^\[[0-9]+\/[0-9]+\]/ && ++n % 50 == 0 { print; fflush() }' ||
    { sed -n '/^FAILED:/,$p' "$work/build.log" | grep -v 'Wattributes\|^ *[0-9]* |\|^ *|' | head -n 60 >&2; exit 1; }
cmake --install . >/dev/null
# Licence texts for the zip.
mkdir -p "$dest/licences"
cp -r "$src/LICENSES" "$dest/licences/qt"
rm -f "$dest/licences/qt/LicenseRef-Qt-Commercial.txt"
cp "$src/debian/copyright" "$dest/licences/qt/copyright"
touch "$dest/.complete"
echo "Qt for Windows: built in $((SECONDS - began)) s into $dest"
