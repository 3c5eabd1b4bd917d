#!/usr/bin/env bash
# Builds Qt (qtbase) and QCoro for Windows x64 with MinGW-w64, once, into a cache
# outside the clone, and prints the folder they were installed into.
#   scripts/windows/deps.sh            build what is missing, print the prefix
#   scripts/windows/deps.sh --prefix   only print the prefix (exit 1 when not built)
# Environment:
#   QUINTARA_WINDOWS_SOURCES  folder holding the source archives (default ../shared/third_party)
#   QUINTARA_WINDOWS_CACHE    cache root (default ~/.cache/quintara-windows)
#   QUINTARA_WINDOWS_JOBS     parallel compile jobs (default: the smaller of 8 and
#                             CMAKE_BUILD_PARALLEL_LEVEL, or of 8 and the cores)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

qt_version=6.4.2
qt_archive="qt6-base_${qt_version}+dfsg.orig.tar.xz"
qt_sha256=4f14b89a9463a540fd84a6718b8519a2297119b454ef547721015a9e9019ae9e
qcoro_version=0.8.0
qcoro_archive="qcoro-${qcoro_version}.tar.gz"
qcoro_sha256=49b9e04c88e035edac571f18ba23a6cb3cf575de3b798894f320d9414d5c6d40

# Windows platform plugin needs the OpenGL headers even when nothing draws with GL;
# the Wacom tablet header is missing from Debian's archive; TLS is Schannel's.
qt_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=desktop
    -DFEATURE_tabletevent=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_openssl=OFF
    -DFEATURE_schannel=ON
    -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_libb2=OFF
)
qcoro_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DUSE_QT_VERSION=6
    -DBUILD_TESTING=OFF
    -DQCORO_BUILD_EXAMPLES=OFF
    -DQCORO_WITH_QTDBUS=OFF
    -DQCORO_WITH_QML=OFF
    -DQCORO_WITH_QTQUICK=OFF
    -DQCORO_WITH_QTWEBSOCKETS=OFF
)

toolchain="$root/cmake/mingw-w64-x86_64.cmake"
flags_id="$(printf '%s\n' "${qt_flags[@]}" "${qcoro_flags[@]}" | sha256sum | cut -c1-10)"
cache_root="${QUINTARA_WINDOWS_CACHE:-$HOME/.cache/quintara-windows}"
prefix="$cache_root/qt-${qt_version}_qcoro-${qcoro_version}_mingw-x86_64_${flags_id}"

# The cross-compiler, Wine for the tests, NSIS for the setup program, Debian's
# Qt as host tools: only what is missing is installed.
packages=(g++-mingw-w64-x86-64-posix cmake ninja-build wine64 nsis qt6-base-dev qt6-base-dev-tools
    qt6-l10n-tools qt6-translations-l10n xz-utils)
if [[ "${1:-}" != --prefix ]]; then
    missing=()
    for p in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
        [[ "$status" == "installed" ]] || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "windows deps: installing ${missing[*]}" >&2
        SUDO=""
        [[ $(id -u) -eq 0 ]] || SUDO="sudo"
        $SUDO apt-get update -q >&2
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
    fi
fi

if [[ "${1:-}" == --prefix ]]; then
    [[ -f "$prefix/.complete" ]] || exit 1
    echo "$prefix"
    exit 0
fi
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

for tool in x86_64-w64-mingw32-g++-posix cmake ninja; do
    if ! command -v "$tool" >/dev/null; then
        echo "windows deps: $tool not found (Debian packages g++-mingw-w64-x86-64-posix cmake ninja-build)" >&2
        exit 1
    fi
done
if [[ ! -x /usr/lib/qt6/libexec/moc || ! -d /usr/lib/x86_64-linux-gnu/cmake/Qt6 ]]; then
    echo "windows deps: Debian's Qt $qt_version is needed as host tools (scripts/deps.sh installs it)" >&2
    exit 1
fi

sources="${QUINTARA_WINDOWS_SOURCES:-$root/../shared/third_party}"
check_archive() { # <archive> <sha256>
    local file="$sources/$1"
    if [[ ! -f "$file" ]]; then
        echo "windows deps: source archive $1 not found in $sources" >&2
        echo "  (set QUINTARA_WINDOWS_SOURCES to the folder that holds it)" >&2
        exit 1
    fi
    local got
    got="$(sha256sum "$file" | cut -d' ' -f1)"
    if [[ "$got" != "$2" ]]; then
        echo "windows deps: $file has SHA-256 $got, expected $2: not using it" >&2
        exit 1
    fi
}
check_archive "$qt_archive" "$qt_sha256"
check_archive "$qcoro_archive" "$qcoro_sha256"

cores="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
jobs="${QUINTARA_WINDOWS_JOBS:-$((cores < 8 ? cores : 8))}"
work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work"
log="$work/build.log"
echo "windows deps: building Qt $qt_version and QCoro $qcoro_version for Windows into $prefix" >&2
echo "  ($jobs jobs; about 15 minutes on 8 cores, an hour on 2; log: $log)" >&2

run() { # quiet unless it fails
    if ! nice -n 10 "$@" >>"$log" 2>&1; then
        echo "windows deps: failed: $*" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
}
started=$SECONDS
tar -xf "$sources/$qt_archive" -C "$work"
run cmake -S "$work/qtbase-everywhere-src-$qt_version" -B "$work/qtbase-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_flags[@]}"
run cmake --build "$work/qtbase-build" --parallel "$jobs"
run cmake --install "$work/qtbase-build"
echo "windows deps: Qt done after $(((SECONDS - started) / 60)) min" >&2

tar -xzf "$sources/$qcoro_archive" -C "$work"
run cmake -S "$work/qcoro-$qcoro_version" -B "$work/qcoro-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUINTARA_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qcoro_flags[@]}"
run cmake --build "$work/qcoro-build" --parallel "$jobs"
run cmake --install "$work/qcoro-build"

mkdir -p "$prefix/licenses"
cp "$work/qtbase-everywhere-src-$qt_version"/LICENSES/* "$prefix/licenses/"
cp "$work/qcoro-$qcoro_version/LICENSES/MIT.txt" "$prefix/licenses/QCoro-MIT.txt" 2>/dev/null ||
    cp "$work/qcoro-$qcoro_version/LICENSE"* "$prefix/licenses/QCoro-LICENSE.txt"
rm -rf "$work"
touch "$prefix/.complete"
echo "windows deps: done in $(((SECONDS - started) / 60)) min" >&2
echo "$prefix"
