#!/bin/bash
# The desktop program of the zip under Wine, unpacked into a new prefix, on an Xvfb
# of its own, with the default data folder %APPDATA%\Vellaro: the window maps, above
# all others; keys typed into a callsign box reach it ("555" sets the height for
# five rows); "a" in a squawk box writes squawk.txt with CR LF; a second start on
# the folder is refused with its message; "qqq" ends the first; nothing is written
# into the program's folder. Leaves a screenshot of the unfolded console in
# SCREENSHOTS.
set -u
zip=${1:?usage: desktop.sh ZIP path/to/vellaro_win_target.exe SCREENSHOTS}
helper=${2:?usage: desktop.sh ZIP path/to/vellaro_win_target.exe SCREENSHOTS}
shots=${3:?usage: desktop.sh ZIP path/to/vellaro_win_target.exe SCREENSHOTS}
source "$(dirname "$0")/wine.bash"
need_tools wine wineserver unzip Xvfb xdpyinfo xdotool xwd xwdtopnm pnmtopng

work=$(mktemp -d /tmp/vellaro-wine-desktop.XXXXXX)
xvfb_pid=
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    end_prefix "$work/prefix"
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
report() {
    local f
    for f in "$work"/*.out "$work"/*.err; do
        [ -s "$f" ] && { echo "--- ${f##*/}" >&2; cat "$f" >&2; }
    done
    fail "$@"
}

start_xvfb "$work/xvfb.log"
make_prefix "$work/prefix" "$zip" || fail "cannot make a Wine prefix with $zip"
program=$work/prefix/drive_c/Vellaro
appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")
data=$appdata/Vellaro
mkdir -p "$data"
write_services "$data"
printf 'cfg Condor CFG\r\n' >"$data/airlines.txt"
printf 'EDDT 08L 08R\r\nEDDT 26R 26L\r\n' >"$data/rwy.txt"
printf '4651\r\n4712\r\nEDDT\r\n 5\r\n' >"$data/squawk.txt"
program_files() {
    find "$program" -printf '%P %s %T@\n' | sort
}
before=$(program_files)

# Where the window's client area is on the screen.
client() {
    wine "$helper" client "$1" | tr -d '\r'
}
click() {
    xdotool mousemove "$((cx + $1))" "$((cy + $2))" click 1
    sleep 0.5
}

(cd "$work" && exec wine 'C:\Vellaro\vellaro.exe') >"$work/first.out" 2>"$work/first.err" &
first=$!
pids+=("$first")
win=$(x_window '^Vellaro - Berlin') || report "no main window within 30 s"
read -r cx cy cw ch topmost < <(client 'Vellaro - Berlin') || report "no client area of the main window"
echo "main window at $cx,$cy, $cw x $ch"
[ "$cw" -eq 748 ] || report "the main window is $cw pixels wide, expected 748 (11220 twips)"
[ "$topmost" = 1 ] || report "the main window is not above all others"

# "DEP" (6720, 105 twips) unfolds the board; into the callsign box of row 1
# (120, 2100 twips). Pixels are twips / 15.
xdotool windowfocus --sync "$win"
click 460 15
click 40 150
xdotool type --delay 80 555
for _ in $(seq 1 50); do
    read -r _ _ _ ch _ < <(client 'Vellaro - Berlin')
    [ "$ch" = 276 ] && break
    sleep 0.2
done
[ "$ch" = 276 ] || report "after \"555\" the main window is $ch high, expected 276 (4135 twips)"
echo "keys reach the callsign box"
xdotool type --delay 80 cfg
sleep 0.5
mkdir -p "$shots"
screenshot "$shots/wine-desktop.png" || report "no screenshot"

# "a" in the row's squawk box (4920, 2100 twips) hands out 4712; squawk.txt holds
# the next code at once.
click 340 150
xdotool type a
for _ in $(seq 1 50); do
    grep -q $'^4713\r$' "$data/squawk.txt" 2>/dev/null && break
    sleep 0.2
done
# The letter index may have moved with the start-up retrieval; its sign blank stays.
squawk_written() {
    local f=$data/squawk.txt
    head -n 3 "$f" | cmp -s - <(printf '4651\r\n4713\r\nEDDT\r\n') && [ "$(wc -l <"$f")" -eq 4 ] &&
        tail -n 1 "$f" | grep -qE $'^ [0-9]+\r$'
}
squawk_written ||
    { od -c "$data/squawk.txt" >&2; report "squawk.txt is not the sequence after \"a\", with CR LF"; }
echo "\"a\" wrote squawk.txt"

# A second start on the same folder: its message, status 3, no file touched.
snapshot() {
    find "$data" -printf '%P %s %T@\n' | sort
}
data_before=$(snapshot)
(cd "$work" && exec wine 'C:\Vellaro\vellaro.exe') >"$work/second.out" 2>"$work/second.err" &
second=$!
pids+=("$second")
box=$(x_window '^Vellaro$') || report "the second start showed no message box"
grep -q "already running" "$work/second.err" || report "no English line on standard error"
xdotool windowfocus --sync "$box" key Return
wait_exit "$second" || report "the second start did not end after its message was confirmed"
[ "$exit_status" -eq 3 ] || report "the second start ended with status $exit_status, expected 3"
[ "$(snapshot)" = "$data_before" ] || report "the second start touched the data folder"
echo "second start refused"

# "qqq" in the empty callsign box of row 2 (120, 2520 twips) ends the first
# console, squawk.txt kept, lock gone.
xdotool windowfocus --sync "$win"
click 40 178
xdotool type --delay 80 qqq
wait_exit "$first" || report "\"qqq\" did not end the program"
[ "$exit_status" -eq 0 ] || report "vellaro ended with status $exit_status"
squawk_written || report "squawk.txt lost the sequence at the end"
[ -e "$data/vellaro.lock" ] && report "vellaro.lock was left behind"
[ "$(program_files)" = "$before" ] ||
    { diff <(echo "$before") <(program_files) >&2; report "something was written into the program's folder"; }
echo "PASS"
exit 0
