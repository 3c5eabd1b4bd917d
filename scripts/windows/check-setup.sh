#!/usr/bin/env bash
# Checks the setup program under Wine, per user and per machine: a silent
# install, the installed program renders pages against a local service
# (snapshot mode into a temporary profile), a silent uninstall that leaves
# nothing in the program folder and keeps the user's files.
#   scripts/windows/check-setup.sh [setup.exe] [quintara-server]
# Defaults: the setup program of build/windows, the service of build/ci.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
setup="${1:-}"
[[ -n "$setup" ]] || setup="$(ls build/windows/packages/QuintaraPro-*-setup.exe 2>/dev/null | head -n 1)"
server="${2:-${QUINTARA_SERVER:-build/ci/server/quintara-server}}"
[[ -f "$setup" ]] || { echo "check-setup: no setup program (scripts/windows/build.sh makes it)" >&2; exit 1; }
[[ -x "$server" ]] || { echo "check-setup: no quintara-server at $server" >&2; exit 1; }
setup="$(realpath "$setup")"

work="$root/build/windows/setup-check"
rm -rf "$work"
mkdir -p "$work/service/outbox"
source scripts/windows/wine-env.sh
server_pid=""
finish() {
    [[ -n "$server_pid" ]] && { kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; }
    wine_stop
}
trap finish EXIT

"$server" --port 0 --data-dir "$work/service" --mail-outbox "$work/service/outbox" >"$work/service.log" 2>&1 &
server_pid=$!
port=""
for _ in $(seq 1 300); do
    port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p' "$work/service.log" | head -n 1)
    [[ -n "$port" ]] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$work/service.log" >&2; exit 1; }
    sleep 0.1
done
[[ -n "$port" ]] || { echo "check-setup: the service did not start" >&2; exit 1; }
backend="http://127.0.0.1:$port"

wine_start "$work"
user="$(id -un)"
failures=0
fail() { echo "check-setup: FAILED: $*" >&2; failures=$((failures + 1)); }

for mode in CurrentUser AllUsers; do
    if [[ $mode == CurrentUser ]]; then
        folder="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Quintara Pro"
        key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuintaraPro'
    else
        folder="$WINEPREFIX/drive_c/Program Files/Quintara Pro"
        key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuintaraPro'
    fi
    echo "check-setup: $mode: installing"
    timeout 300 "$WINE" "$setup" /S "/$mode" || fail "$mode: the setup program failed"
    timeout 60 "$WINESERVER" -w || true
    [[ -f "$folder/quintara.exe" ]] || { fail "$mode: no quintara.exe in $folder"; continue; }
    for file in Qt6Core.dll Qt6Widgets.dll libstdc++-6.dll plugins/platforms/qwindows.dll \
        plugins/tls/qschannelbackend.dll translations/qtbase_de.qm licenses/Inter-OFL.txt uninstall.exe; do
        [[ -f "$folder/$file" ]] || fail "$mode: $file not installed"
    done
    entry="$(timeout 60 "$WINE" reg query "$key" 2>/dev/null | tr -d '\r' || true)"
    for value in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString; do
        grep -q "$value" <<<"$entry" || fail "$mode: the Apps & features entry lacks $value"
    done

    profile="$work/profile-$mode"
    mkdir -p "$profile/snapshots"
    echo "check-setup: $mode: rendering pages against $backend"
    # The prefix is fresh: the program's own folders in it are a temporary profile.
    # Every page once, the home page again from the second installation.
    # (Wine hands QT_ variables to Windows programs only under a WINE prefix.)
    only=shell_
    [[ $mode == AllUsers ]] && only=shell_home
    WINEQT_QPA_PLATFORM=offscreen QUINTARA_SNAPSHOT_ONLY=$only \
        timeout 600 "$WINE" "$folder/quintara.exe" --backend "$backend" --geo "$backend" \
        --snapshot "$(winepath -w "$profile/snapshots")" >"$profile/run.log" 2>&1 ||
        { fail "$mode: the installed program failed (see $profile/run.log)"; tail -n 20 "$profile/run.log" >&2; }
    pictures=$(find "$profile/snapshots" -name 'shell_*.png' | wc -l)
    [[ $pictures -ge 4 ]] || fail "$mode: $pictures pages rendered"
    echo "check-setup: $mode: $pictures pages rendered"

    # The user's keys and preferences, which the uninstaller must leave.
    home="$WINEPREFIX/drive_c/users/$user"
    mkdir -p "$home/Documents" "$home/AppData/Roaming/Quintara/Quintara Pro"
    echo '{}' >"$home/AppData/Roaming/Quintara/Quintara Pro/check-setup.json"
    (cd "$home" && find Documents AppData/Roaming/Quintara -type f | sort) >"$profile/user-files"
    echo "check-setup: $mode: uninstalling"
    timeout 300 "$WINE" "$folder/uninstall.exe" /S "/$mode" || fail "$mode: the uninstaller failed"
    # The uninstaller runs from a copy of itself: wait for it.
    timeout 120 "$WINESERVER" -w || true
    if [[ -d "$folder" ]]; then
        fail "$mode: left in the program folder: $(find "$folder" | head -n 5 | tr '\n' ' ')"
    fi
    timeout 60 "$WINE" reg query "$key" >/dev/null 2>&1 && fail "$mode: the Apps & features entry stays"
    (cd "$home" && find Documents AppData/Roaming/Quintara -type f | sort) | cmp -s - "$profile/user-files" ||
        fail "$mode: the user's files changed: $(cat "$profile/user-files" | tr '\n' ' ')"
done

if [[ $failures -ne 0 ]]; then
    echo "check-setup: $failures failures" >&2
    exit 1
fi
echo "check-setup: $(basename "$setup") ($(du -h "$setup" | cut -f1)) installs, runs and uninstalls under Wine"
