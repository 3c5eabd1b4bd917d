#!/usr/bin/env bash
# Builds the application and starts it. Extra arguments go to the application.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/env.sh

cmake --preset release >/dev/null
cmake --build --preset release --target quintara
exec ./build/release/src/quintara "$@"
