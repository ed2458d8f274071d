#!/bin/bash
# The Wine prefix that the scenario files and the download test share, without a
# display: the null graphics driver of Wine serves Qt's hidden message windows.
#   prefix.sh setup PREFIX ZIP      a new prefix with the zip unpacked into C:\
#   prefix.sh run PREFIX EXE ARGS   runs C:\Vellaro\EXE there with its exit status
#   prefix.sh remove PREFIX         ends its wineserver and deletes it
set -u
source "$(dirname "$0")/wine.bash"
what=${1:?usage: prefix.sh setup|run|remove PREFIX ...}
prefix=${2:?usage: prefix.sh setup|run|remove PREFIX ...}
unset DISPLAY WAYLAND_DISPLAY
case "$what" in
setup)
    need_tools wine wineserver unzip
    make_prefix "$prefix" "${3:?zip}" || fail "cannot make the Wine prefix $prefix"
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1 ||
        fail "cannot choose the null graphics driver"
    echo "Wine prefix $prefix ready"
    ;;
run)
    export WINEPREFIX=$prefix
    [ -d "$prefix/drive_c/Vellaro" ] || fail "no prefix at $prefix (wine/prefix sets it up)"
    exe=${3:?exe}
    shift 3
    exec wine "C:\\Vellaro\\$exe" "$@"
    ;;
remove)
    end_prefix "$prefix"
    ;;
*)
    fail "unknown action $what"
    ;;
esac
