#!/usr/bin/env bash
# Start-up time under Wine of vellaro.exe from the zip against a bare Qt window of
# the same size cross-built against the same Qt: from the start of the process to
# its window shown on Xvfb, RUNS alternating runs each (default 9), medians. The
# data files are present and every service points at a closed local port. Not a
# test: the numbers depend on the machine. Run scripts/build-windows.sh first.
#   scripts/windows/benchmark-wine-startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-9}
zip=$(ls build/windows/vellaro-*-windows-x64.zip)
bare=build/windows/cross/tests/windows/vellaro_win_bare_window.exe
source tests/windows/wine.bash
work=$(mktemp -d /tmp/vellaro-wine-bench.XXXXXX)
xvfb_pid=
cleanup() {
    end_prefix "$work/prefix"
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work/xvfb.log"
make_prefix "$work/prefix" "$zip"
cp "$bare" "$work/prefix/drive_c/Vellaro/"
data=$work/prefix/drive_c/data
mkdir "$data"
write_services "$data"
printf '5051\r\n5057\r\nEDDT\r\n 1\r\n' >"$data/squawk.txt"
printf 'EDDT 08L 08R\r\nEDDT 26R 26L\r\n' >"$data/rwy.txt"

# Milliseconds from the start of the program to its window shown.
measure() {
    local title=$1 began pid ms
    shift
    began=$(date +%s%N)
    wine "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        sleep 0.01
    done
    ms=$((($(date +%s%N) - began) / 1000000))
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    sleep 0.3
    echo "$ms"
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
# A first run of each, not counted: Wine loads its own DLLs into the page cache.
measure '^bare$' 'C:\Vellaro\vellaro_win_bare_window.exe' >/dev/null
measure '^Vellaro - Berlin' 'C:\Vellaro\vellaro.exe' --data 'C:\data' >/dev/null
: >"$work/bare" && : >"$work/vellaro"
for _ in $(seq 1 "$runs"); do
    measure '^bare$' 'C:\Vellaro\vellaro_win_bare_window.exe' >>"$work/bare"
    measure '^Vellaro - Berlin' 'C:\Vellaro\vellaro.exe' --data 'C:\data' >>"$work/vellaro"
done
b=$(median <"$work/bare")
v=$(median <"$work/vellaro")
echo "bare Qt window: median $b ms ($(tr '\n' ' ' <"$work/bare"))"
echo "vellaro.exe:    median $v ms ($(tr '\n' ' ' <"$work/vellaro"))"
echo "ratio: $(awk -v v="$v" -v b="$b" 'BEGIN { printf "%.2f", v / b }')"
