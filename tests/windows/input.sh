#!/bin/bash
# The Win32 input backend of the zip's program under Wine: a Win32 test window
# stands where an aircraft target of the ATC client would be. With the focus in the
# wind box and the pointer on the target, F2 must click through the target's menu
# at the macro's positions and F5 must click the target and send it twenty F11, in
# order; after each the pointer is back on the target. The data folder comes from
# --data.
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
# The console has the keyboard, the wind box (105, 315 twips, 840 by 495) the focus; the
# pointer rests on the target at (100, 300) and KEY is pressed.
press_in_wind_box() {
    xdotool windowfocus --sync "$win"
    xdotool mousemove $((cx + 32)) $((cy + 37)) click 1
    sleep 0.5
    xdotool mousemove 100 300
    sleep 0.3
    xdotool key "$1"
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

mark=$(wc -l <"$work/target.log")
press_in_wind_box F5
want="press 1 100 300
release 1 100 300"
for _ in $(seq 1 20); do
    want+=$'\nkey F11'
done
got=$(events_after "$mark" 22)
expect_events "$got" "$want" "F5"
pointer_back F5
echo "F5: a click and twenty F11, pointer back"
kill -0 "$app" 2>/dev/null || report "vellaro ended on its own"
echo "PASS"
exit 0
