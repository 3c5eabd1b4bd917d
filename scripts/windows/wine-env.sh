# Sourced by the Windows scripts: a private Wine for one build folder.
#   wine_start <build folder>   fresh prefix <build>/wineprefix, started
#   wine_stop                   ends every Wine process of that prefix
# Wine's own dialogs (Mono, Gecko downloads) are switched off; no debug chatter.
wine_find() {
    local candidate
    for candidate in wine64 /usr/lib/wine/wine64 wine; do
        if command -v "$candidate" >/dev/null; then
            command -v "$candidate"
            return 0
        fi
    done
    return 1
}

wine_start() {
    if ! WINE="$(wine_find)"; then
        echo "wine: not installed (Debian package wine64)" >&2
        return 1
    fi
    export WINE
    export WINEPREFIX="$1/wineprefix"
    export WINEARCH=win64
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Wine's server: the same flavour as the loader.
    WINESERVER="$(dirname "$WINE")/wineserver"
    [[ -x "$WINESERVER" ]] || WINESERVER="$(command -v wineserver)"
    export WINESERVER
    if ! timeout 300 "$WINE" wineboot --init >/dev/null 2>&1; then
        echo "wine: could not create the prefix $WINEPREFIX" >&2
        return 1
    fi
    timeout 60 "$WINESERVER" -w || true
}

wine_stop() {
    if [[ -n "${WINEPREFIX:-}" && -n "${WINESERVER:-}" ]]; then
        "$WINESERVER" -k >/dev/null 2>&1 || true
        timeout 30 "$WINESERVER" -w >/dev/null 2>&1 || true
    fi
}
