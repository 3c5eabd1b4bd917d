#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the application need.
# Quick when everything is present: dpkg is asked first, apt only for what is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-svg-dev
    libqt6svg6 qt6-qpa-plugins
    qcoro-qt6-dev libsodium-dev libargon2-dev qtkeychain-qt6-dev
    libxcb1-dev libsqlite3-dev libpq-dev libbenchmark-dev libboost1.74-dev libboost-math-dev libssl-dev
    fonts-noto-color-emoji fonts-dejavu-core
)

# The fuzz harnesses need clang and its libFuzzer runtime.
if [[ "${1:-}" == "fuzz" ]]; then
    packages+=(clang-16 libclang-rt-16-dev)
fi

# The test suite also cross-compiles the Windows layers and checks the Debian packages.
if [[ "${1:-}" == "test" ]]; then
    packages+=(g++-mingw-w64-x86-64-posix clang-format-16 clang-tidy-16)
    packages+=(dpkg-dev file lintian appstream)
    # The service's tests on a real PostgreSQL server and behind nginx.
    packages+=(postgresql-15 nginx-light python3 openssl)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [[ $(id -u) -eq 0 ]] || SUDO="sudo"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
