#!/bin/bash
# Downloads through the zip's network module under Wine, from servers of the test's
# own on 127.0.0.1: plain HTTP (a Windows-1252 body read as such), HTTPS through
# Qt's Schannel backend with a certificate of a CA the user trusts, and the two
# certificate errors that must fail: a self-signed certificate and a name that is
# not the certificate's.
set -u
prefix=${1:?usage: http.sh PREFIX path/to/vellaro_win_http.exe}
probe=$(realpath "${2:?usage: http.sh PREFIX path/to/vellaro_win_http.exe}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine.bash"
need_tools wine openssl python3
[ -d "$prefix/drive_c/Vellaro" ] || fail "no prefix at $prefix (wine/prefix sets it up)"
export WINEPREFIX=$prefix
unset DISPLAY WAYLAND_DISPLAY

work=$(mktemp -d /tmp/vellaro-wine-http.XXXXXX)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    rm -f "$prefix/drive_c/Vellaro/vellaro_win_http.exe"
    rm -rf "$work"
}
trap cleanup EXIT

cd "$work"
quiet() { "$@" >/dev/null 2>&1 || fail "$* failed"; }
quiet openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=Vellaro-Test-CA \
    -keyout ca.key -out ca.pem -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign
quiet openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key -out server.csr
printf 'subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n' >server.ext
quiet openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
    -extfile server.ext -out server.pem
quiet openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
    -keyout self.key -out self.pem -addext subjectAltName=IP:127.0.0.1

python3 "$here/server.py" "$work" >ports.txt 2>server.log &
server_pid=$!
for _ in $(seq 1 100); do
    grep -q '^ports' ports.txt && break
    sleep 0.1
done
read -r _ http https self <ports.txt || { cat server.log >&2; fail "the test servers did not start"; }

# Beside the network module and the Qt libraries, as vellaro.exe is.
cp "$probe" "$prefix/drive_c/Vellaro/vellaro_win_http.exe" || fail "no probe at $probe"
wine 'C:\Vellaro\vellaro_win_http.exe' --trust "$(winepath -w "$work/ca.pem")" \
    "http://127.0.0.1:$http/metar" "http://127.0.0.1:$http/airlines" \
    "https://127.0.0.1:$https/metar" "https://127.0.0.1:$self/metar" \
    "https://localhost:$https/metar" >got.txt 2>probe.err
want="http://127.0.0.1:$http/metar -> EDDT 131020Z 26010KT CAVOK 05/01 Q1013
http://127.0.0.1:$http/airlines -> thy Türkisch THY
https://127.0.0.1:$https/metar -> EDDT 131020Z 26010KT CAVOK 05/01 Q1013
https://127.0.0.1:$self/metar -> FAILED
https://localhost:$https/metar -> FAILED"
got=$(tr -d '\r' <got.txt)
[ "$got" = "$want" ] || { cat probe.err >&2; fail "the downloads gave
$got
expected
$want"; }
echo "PASS"
exit 0
