#!/usr/bin/env bash
# Makes the Debian packages from a build folder (stripped) and checks them: the
# metainfo validates, each package holds what it must, lintian finds no error,
# and the programs run from an extracted tree.
#   scripts/check-packages.sh <build folder>
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 <build folder>" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
app_id="pt.quintara.QuintaraPro"
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
[[ -n "$version" ]] || { echo "check-packages: no CPack configuration in $build" >&2; exit 1; }

appstreamcli validate --no-net "$build/packaging/$app_id.metainfo.xml"

rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null)
app="$build/packages/quintara_${version}_amd64.deb"
server="$build/packages/quintara-server_${version}_amd64.deb"

failures=0
# require <package> <path>...: every path is in the package.
require() {
    local package="$1"
    shift
    local listing
    listing="$(dpkg-deb -c "$package" | awk '{print $6}')"
    for path in "$@"; do
        if ! grep -qxF "./$path" <<<"$listing"; then
            echo "check-packages: $(basename "$package") lacks $path" >&2
            failures=$((failures + 1))
        fi
    done
}
icons=()
for size in 16 22 24 32 48 64 128 256 512; do
    icons+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
require "$app" usr/bin/quintara usr/bin/quintara-box \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" "${icons[@]}" \
    usr/share/man/man1/quintara.1.gz usr/share/man/man1/quintara-box.1.gz \
    usr/share/doc/quintara/copyright usr/share/doc/quintara/changelog.gz
require "$server" usr/bin/quintara-server lib/systemd/system/quintara-server.service \
    usr/share/quintara-server/data/euromillions_draws.csv usr/share/quintara-server/data/m1lhao_pt_codes.csv \
    usr/share/man/man1/quintara-server.1.gz \
    usr/share/doc/quintara-server/copyright usr/share/doc/quintara-server/changelog.gz
if ! dpkg-deb -f "$app" Depends | grep -q 'libqt6widgets6'; then
    echo "check-packages: the application's dependencies were not computed" >&2
    failures=$((failures + 1))
fi

if ! findings="$(lintian --fail-on error "$app" "$server" 2>&1)"; then
    echo "check-packages: lintian found errors" >&2
    failures=$((failures + 1))
fi
grep -v '^running with root privileges' <<<"$findings" || true

# The programs as installed, from extracted trees, with no display.
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$app" "$tree"
dpkg-deb -x "$server" "$tree"
answer="$(env -u DISPLAY -u WAYLAND_DISPLAY "$tree/usr/bin/quintara" --version)"
if [[ "$answer" != "Quintara Pro $version" ]]; then
    echo "check-packages: quintara --version said '$answer'" >&2
    failures=$((failures + 1))
fi
if "$tree/usr/bin/quintara-box" >/dev/null 2>&1 || [[ $? -ne 2 ]]; then
    echo "check-packages: quintara-box did not answer with its usage" >&2
    failures=$((failures + 1))
fi
# The service finds its shipped draw history beside it and answers.
log="$tree/server.log"
"$tree/usr/bin/quintara-server" --port 0 --data-dir "$tree/state" >"$log" 2>&1 &
pid=$!
port=""
for _ in $(seq 1 200); do
    port="$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p' "$log" | head -n 1)"
    [[ -n "$port" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
latest=""
if [[ -n "$port" ]] && exec 3<>"/dev/tcp/127.0.0.1/$port"; then
    printf 'GET /public/draws/latest HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >&3
    latest="$(cat <&3)"
    exec 3<&-
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
if ! grep -q '"draw_number"' <<<"$latest"; then
    echo "check-packages: the packaged service did not answer with a draw" >&2
    sed 's/^/    /' "$log" >&2
    failures=$((failures + 1))
fi

if ((failures > 0)); then
    exit 1
fi
echo "check-packages: $(basename "$app") and $(basename "$server") checked"
