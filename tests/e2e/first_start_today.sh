#!/bin/bash
# The desktop program's own profile, Berlin Brandenburg today, on a first start in an
# empty data folder: before the window shows, one message box names every file it
# wrote; after OK the window comes up with EDDB as the ATIS station. A second start
# finds every file and shows no box.
set -u

bin=${1:?usage: first_start_today.sh path/to/vellaro}
source "$(dirname "$0")/common.bash"
[ -x "$bin" ] || fail "no program at $bin"
need_tools Xvfb xdpyinfo xdotool xwininfo
sed -i '/^profile=/d' "$data/services.txt"
start_xvfb

"$bin" --data "$data" >"$work/app.log" 2>&1 &
app_pid=$!
started_pids+=("$app_pid")

box=$(window_of "$app_pid" '^Vellaro$') || { cat "$work/app.log" >&2; fail "no message box at the first start"; }
# The main window waits behind the box.
[ -z "$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Vellaro - Berlin' 2>/dev/null)" ] ||
    fail "the main window showed before the message was read"
for f in airlines.txt shortcut.txt rwy.txt metar.txt control.txt ils.txt freq1.txt freq2.txt ICAO.txt; do
    [ -f "$data/$f" ] || fail "$f was not written at the first start"
done
grep -q $'^EDDB 24R 24L P5\r$' "$data/rwy.txt" || fail "rwy.txt is not BER's"
[ "$(wc -l <"$data/ICAO.txt")" -ge 5000 ] || fail "ICAO.txt is not the aerodrome list"
xdotool windowfocus "$box" key Return
win=$(window_of "$app_pid" '^Vellaro - Berlin') || { cat "$work/app.log" >&2; fail "no main window after the message"; }
kill -TERM "$app_pid"
wait_exit "$app_pid" || fail "vellaro did not end within 10 s of SIGTERM"
grep -q $'^EDDB\r$' "$data/squawk.txt" || { od -c "$data/squawk.txt" >&2; fail "the ATIS station of a first start is not EDDB"; }

# Every file is there now: the second start goes straight to its window.
"$bin" --data "$data" >"$work/app2.log" 2>&1 &
app_pid=$!
started_pids+=("$app_pid")
window_of "$app_pid" '^Vellaro - Berlin' >/dev/null || fail "no main window at the second start"
[ -z "$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Vellaro$' 2>/dev/null)" ] ||
    fail "a message box at the second start"
kill -TERM "$app_pid"
wait_exit "$app_pid" || fail "vellaro did not end within 10 s of SIGTERM"
echo "PASS"
exit 0
