# Shared by the Wine tests (sourced, not a test itself).

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Exit status 77 tells CTest the test was skipped, not passed.
need_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is missing (scripts/build-windows.sh installs it)" >&2
            exit 77
        fi
    done
}

# Quiet, and no offer to download Mono or Gecko into a new prefix.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

# Makes a new prefix at $1 with the zip $2 unpacked into C:\ (the zip holds one
# folder, Vellaro) and sets WINEPREFIX. Its wineserver stays until ended.
make_prefix() {
    local prefix=$1 zip=$2
    rm -rf "$prefix"
    export WINEPREFIX=$prefix
    wineboot -i >"$prefix.boot.log" 2>&1 || { cat "$prefix.boot.log" >&2; return 1; }
    wineserver -w
    rm -f "$prefix.boot.log"
    unzip -q "$zip" -d "$prefix/drive_c" || return 1
    [ -f "$prefix/drive_c/Vellaro/vellaro.exe" ] || { echo "no Vellaro\\vellaro.exe in $zip" >&2; return 1; }
    # One wineserver for all that follows, not one per program.
    wineserver -p </dev/null >/dev/null 2>&1
}

end_prefix() {
    local prefix=$1
    WINEPREFIX=$prefix wineserver -k 2>/dev/null
    WINEPREFIX=$prefix wineserver -w 2>/dev/null
    rm -rf "$prefix"
}

# Starts Xvfb on a display number it picks itself, its log in $1, and sets DISPLAY
# and xvfb_pid once it answers.
start_xvfb() {
    local log=$1 n
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$log.display" \
        >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        n=$(tr -dc '0-9' 2>/dev/null <"$log.display")
        if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
            export DISPLAY=":$n"
            unset WAYLAND_DISPLAY
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$log" >&2
    fail "Xvfb did not come up"
}

# Waits up to 20 s for a started process to end and puts its exit status into
# exit_status; fails when it is still running.
wait_exit() {
    local pid=$1
    for _ in $(seq 1 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && return 1
    wait "$pid"
    exit_status=$?
}

# Echoes the X window of the shown window whose title matches the pattern, once
# there is one (30 s at most: the first start in a new prefix is slow).
x_window() {
    local pattern=$1 id
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# A screenshot of the whole screen as PNG.
screenshot() {
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$1" 2>/dev/null
}

# Service addresses on a closed local port and no link to the ATC client, so a
# test reaches no outside host; the classic Berlin, whose layout the tests click.
write_services() {
    local service
    for service in ivao-metar noaa-metar ivao-network-metar whazzup whazzup-fallback \
        update public-address; do
        printf '%s=http://127.0.0.1:9/%s?id={icao}\r\n' "$service" "$service"
    done >"$1/services.txt"
    printf 'atc-client=off\r\nprofile=classic\r\n' >>"$1/services.txt"
}
