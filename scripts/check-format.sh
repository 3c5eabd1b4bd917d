#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted as .clang-format says.
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    format in place
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-16
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find src tests bench server fuzz packaging \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
if [[ "${1:-}" == "--fix" ]]; then
    printf '%s\0' "${files[@]}" | xargs -0 -r "$formatter" -i
    exit 0
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 -r "$formatter" --dry-run -Werror; then
    echo "check-format: files above are not formatted; run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"
