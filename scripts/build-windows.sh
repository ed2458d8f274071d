#!/usr/bin/env bash
# Builds Vellaro for 64-bit Windows on Debian and packs it:
#   build/windows/vellaro-VERSION-windows-x64.zip
# Installs what is missing, cross-builds the Qt it needs once into
# $VELLARO_QT_WIN (default ~/.cache/vellaro/qt-6.4.2-mingw64), then the two
# programs with the Win32 input backend and the Wine tests' helpers. The zip holds
# one folder, Vellaro, with everything the programs need on a bare Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh --windows
qt=${VELLARO_QT_WIN:-$HOME/.cache/vellaro/qt-6.4.2-mingw64}
VELLARO_QT_WIN=$qt scripts/windows/build-qt.sh

out=$root/build/windows
build=$out/cross
version=$(sed -nE 's/^project\(vellaro VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
zip=$out/vellaro-$version-windows-x64.zip
mkdir -p "$out"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DVELLARO_WINDOWS_ZIP="$zip" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# The folder of the zip. Every DLL the programs load, found by walking their
# imports through Qt's and the compiler's folders; the rest is Windows' own.
stage=$out/Vellaro
rm -rf "$stage" "$zip"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/tls" "$stage/licences"
cp "$build/vellaro.exe" "$build/vellaro-scenario.exe" "$build/vellaro_http.dll" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt/plugins/tls/qschannelbackend.dll" "$stage/tls/"
gccdir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dll_folders=("$qt/bin" "$gccdir" /usr/x86_64-w64-mingw32/lib)
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll
queue=("$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$stage/$dll" ] && continue
        for dir in "${dll_folders[@]}"; do
            if [ -f "$dir/$dll" ]; then
                cp "$dir/$dll" "$stage/$dll"
                x86_64-w64-mingw32-strip --strip-unneeded "$stage/$dll"
                queue+=("$stage/$dll")
                break
            fi
        done
    done
done
cp data/windows/vellaro.ico "$stage/"
# In the console's own form for Windows text: Windows-1252 with CR LF.
sed 's/$/\r/' scripts/windows/LIESMICH.txt | iconv -f UTF-8 -t WINDOWS-1252 >"$stage/LIESMICH.txt"
licences=$stage/licences
cp data/debian/copyright "$licences/Vellaro.txt"
mkdir "$licences/Qt"
cp "$qt"/licences/qt/* "$licences/Qt/"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$licences/GCC-Laufzeit.txt"
cp /usr/share/common-licenses/GPL-3 "$licences/GCC-Laufzeit-GPL-3.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licences/MinGW-w64.txt"
# The tablet headers inside the platform plugin come from Wine.
cp /usr/share/doc/libwine-dev/copyright "$licences/Wine-Kopfdateien.txt"
cp /usr/share/common-licenses/LGPL-2.1 "$licences/Wine-Kopfdateien-LGPL-2.1.txt"
for f in "$licences"/*.txt "$licences"/Qt/*; do
    sed -i 's/\r\?$/\r/' "$f"
done
(cd "$out" && zip -q -r -9 -X "$zip" Vellaro)
echo "$zip ($(du -k "$zip" | cut -f1) KiB)"
