# Sourced by the build scripts: compiler cache outside the clone, parallelism.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quintara-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-2G}"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
