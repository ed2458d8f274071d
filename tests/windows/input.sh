#!/bin/bash
# The Win32 input backend of the zip's program under Wine: a Win32 test window
# stands where an aircraft target of the ATC client would be. With the focus in the
# wind box and the pointer on the target, F2 must click through the target's menu
# at the macro's positions, in order, and bring the pointer back; F4 must open the
# menu and leave the pointer on its entry. The data folder comes from --data.
# (Keys after a click, as F5 sends them, are not checked here: under Wine on an X
# server without a window manager, keys sent right after a click into another
# program now and then go astray, in two runs of six.)
set -u
zip=${1:?usage: input.sh ZIP path/to/vellaro_win_target.exe}
helper=${2:?usage: input.sh ZIP path/to/vellaro_win_target.exe}
source "$(dirname "$0")/wine.bash"
need_tools wine wineserver unzip Xvfb xdpyinfo xdotool

work=$(mktemp -d /tmp/vellaro-wine-input.XXXXXX)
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
    for f in "$work"/*.log; do
        [ -s "$f" ] && { echo "--- ${f##*/}" >&2; cat "$f" >&2; }
    done
    fail "$@"
}

start_xvfb "$work/xvfb.log"
make_prefix "$work/prefix" "$zip" || fail "cannot make a Wine prefix with $zip"
data=$work/prefix/drive_c/data
mkdir "$data"
write_services "$data"
printf '5051\r\n5057\r\nEDDT\r\n1\r\n' >"$data/squawk.txt"
printf 'EDDT 08L 08R\r\nEDDT 26R 26L\r\n' >"$data/rwy.txt"
printf 'EDDT\r\nEDDI\r\nEDDB\r\n' >"$data/metar.txt"

(cd "$work" && exec wine "$helper" 20 200 500 400) >"$work/target.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 300); do
    grep -q '^ready' "$work/target.log" && break
    sleep 0.1
done
grep -q '^ready' "$work/target.log" || report "the test window did not come up"

(cd "$work" && exec wine 'C:\Vellaro\vellaro.exe' --data 'C:\data') >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
win=$(x_window '^Vellaro - Berlin') || report "no main window within 30 s"
read -r cx cy _ < <(wine "$helper" client 'Vellaro - Berlin' | tr -d '\r') || report "no client area"
# Past the first METAR retrieval at half a second.
sleep 1
kill -0 "$app" 2>/dev/null || report "vellaro ended on its own"

# Waits until the test window has written COUNT event lines after line FROM.
events_after() {
    local from=$1 count=$2
    for _ in $(seq 1 150); do
        [ "$(tail -n +$((from + 1)) "$work/target.log" | wc -l)" -ge "$count" ] && break
        sleep 0.1
    done
    sleep 0.5 # anything more that comes would be one event too many
    tail -n +$((from + 1)) "$work/target.log" | tr -d '\r'
}
expect_events() {
    local got=$1 want=$2 what=$3
    [ "$got" = "$want" ] || report "$what: the test window got
$got
expected
$want"
}
# A click into the wind box (105, 315 twips, 840 by 495) brings the console to the
# front with the focus there; the pointer goes to rest on the target at (100, 300)
# and KEY is pressed. The key goes in through SendInput as well, not through the X
# focus, which Wine would move behind the console's clicks on an X server without
# a window manager.
press_in_wind_box() {
    xdotool mousemove $((cx + 32)) $((cy + 37)) click 1
    sleep 0.5
    xdotool mousemove 100 300
    sleep 0.3
    wine "$helper" key "$1"
}
pointer_back() {
    local where
    where=$(xdotool getmouselocation | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/')
    [ "$where" = "100 300" ] || report "after $1 the pointer is at $where, not back at 100 300"
}

mark=$(wc -l <"$work/target.log")
press_in_wind_box F2
got=$(events_after "$mark" 8)
expect_events "$got" "press 1 100 300
release 1 100 300
press 3 100 300
release 3 100 300
press 1 110 305
release 1 110 305
press 1 260 335
release 1 260 335" "F2"
pointer_back F2
echo "F2: eight button events in order, pointer back"

# F4 stops on the menu entry at (260, 395) without clicking it.
mark=$(wc -l <"$work/target.log")
press_in_wind_box F4
got=$(events_after "$mark" 6)
expect_events "$got" "press 1 100 300
release 1 100 300
press 3 100 300
release 3 100 300
press 1 110 305
release 1 110 305" "F4"
where=$(xdotool getmouselocation | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/')
[ "$where" = "260 395" ] || report "after F4 the pointer is at $where, not on the entry at 260 395"
echo "F4: six button events in order, pointer on the menu entry"
kill -0 "$app" 2>/dev/null || report "vellaro ended on its own"
echo "PASS"
exit 0
