# Sourced by the build scripts from the repository root: compiler cache outside
# the clone (shared by every clone: paths are taken relative to the clone), parallelism.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quintara-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-2G}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR=1
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
