# Helpers shared by bench/run.sh and bench/construtos.sh (sourced, not run).
#
# Before sourcing: PASTA (this folder). After it, RAIZ is the repository's
# root, BUILD kvync's own release build folder (default /tmp/tabulix-bench)
# and RUNS the timed runs per program (default 3); KVYNC, when set, is the
# kvync to measure instead of the one built in BUILD.

RAIZ="$(dirname "$PASTA")"
BUILD="${BUILD:-/tmp/tabulix-bench}"
RUNS="${RUNS:-3}"

# instala_se_falta PROGRAMA PACOTE: installs Debian's PACOTE when PROGRAMA
# is not on the PATH.
instala_se_falta() {
    local programa="$1" pacote="$2"
    command -v "$programa" >/dev/null 2>&1 && return 0
    echo "Instalando $pacote..." >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get install -y "$pacote" >/dev/null 2>&1 ||
        { $sudo apt-get update >/dev/null 2>&1 && $sudo apt-get install -y "$pacote" >/dev/null; }
}

# Builds kvync in BUILD (release, without the tests) and sets KVYNC to it;
# a KVYNC already set is measured as it is, with no build.
compila_kvync() {
    [ -n "${KVYNC:-}" ] && return 0
    cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABULIX_TESTS=OFF >/dev/null
    nice cmake --build "$BUILD" -j 4 --target kvync >/dev/null
    KVYNC="$BUILD/bin/kvync"
}

# Minimum time in seconds from hyperfine's JSON export, one line per command.
tempos_minimos() {
    python3 - "$1" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%.3f" % min(r["times"]))
PY
}
