#!/usr/bin/env bash
# Runs the benchmarks side by side: each algorithm in our Pascal (kvync), in
# Lua 5.4 and in Python 3, timed by hyperfine (the minimum of the runs), with
# the ratios of kvync's time to Lua's and to Python's and the peak memory
# (maximum resident set) of one run of each.
#
#   bench/run.sh [NOME...]      (all benchmarks when none is named)
#
# Environment: BUILD (kvync's own release build folder, default
# /tmp/tabulix-bench), RUNS (timed runs per program, default 3).
# lua5.4 and hyperfine are installed from Debian's packages when missing.
set -euo pipefail

PASTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
RAIZ="$(dirname "$PASTA")"
BUILD="${BUILD:-/tmp/tabulix-bench}"
RUNS="${RUNS:-3}"
TODOS=(fib laco crivo bolha cadeias nbody lista leitura)
if [ $# -gt 0 ]; then NOMES=("$@"); else NOMES=("${TODOS[@]}"); fi

instala_se_falta() {
    local programa="$1" pacote="$2"
    command -v "$programa" >/dev/null 2>&1 && return 0
    echo "Instalando $pacote..." >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get install -y "$pacote" >/dev/null 2>&1 ||
        { $sudo apt-get update >/dev/null 2>&1 && $sudo apt-get install -y "$pacote" >/dev/null; }
}
instala_se_falta lua5.4 lua5.4
instala_se_falta hyperfine hyperfine
[ -x /usr/bin/time ] || instala_se_falta /usr/bin/time time
command -v python3 >/dev/null || { echo "python3 não encontrado" >&2; exit 1; }

# kvync from a release build of its own.
cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABULIX_TESTS=OFF >/dev/null
nice cmake --build "$BUILD" -j 4 --target kvync >/dev/null
KVYNC="$BUILD/bin/kvync"

SAIDA="$(mktemp -d)"
trap 'rm -rf "$SAIDA"' EXIT

# Peak memory in MB of one run of the command (its output is thrown away).
pico_memoria() {
    local kb
    kb=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null </dev/null | tail -1)
    python3 -c "print('%.1f' % ($kb / 1024))"
}

# Minimum time in seconds from hyperfine's JSON export, one line per command.
tempos_minimos() {
    python3 - "$1" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%.3f" % min(r["times"]))
PY
}

printf '%-8s %9s %9s %9s %8s %8s %10s %10s %10s\n' \
    programa kvync lua python xlua xpython "mem kvync" "mem lua" "mem py"
for nome in "${NOMES[@]}"; do
    pas="$PASTA/$nome.pas"
    if ! "$KVYNC" -c "$pas" >"$SAIDA/compila.txt" 2>&1; then
        printf '%-8s  não compila:%s\n' "$nome" "$(tail -1 "$SAIDA/compila.txt" | sed "s/^ =>//")"
        continue
    fi
    # The three must print the same result (the reals to the digits shown).
    "$KVYNC" "$pas" </dev/null >"$SAIDA/kvync.txt" 2>&1 || true
    lua5.4 "$PASTA/$nome.lua" >"$SAIDA/lua.txt" 2>&1 || true
    python3 "$PASTA/$nome.py" >"$SAIDA/py.txt" 2>&1 || true
    aviso=""
    if ! cmp -s <(tr -s ' ' <"$SAIDA/kvync.txt") <(tr -s ' ' <"$SAIDA/lua.txt"); then
        aviso="  (resultados diferem: kvync '$(head -c 60 "$SAIDA/kvync.txt" | tr '\n' ' ')' lua '$(head -c 60 "$SAIDA/lua.txt" | tr '\n' ' ')')"
    fi
    hyperfine -N --runs "$RUNS" --warmup 0 --export-json "$SAIDA/$nome.json" --style none \
        "$KVYNC $pas" "lua5.4 $PASTA/$nome.lua" "python3 $PASTA/$nome.py" </dev/null >/dev/null 2>&1
    mapfile -t t < <(tempos_minimos "$SAIDA/$nome.json")
    mk=$(pico_memoria "$KVYNC" "$pas")
    ml=$(pico_memoria lua5.4 "$PASTA/$nome.lua")
    mp=$(pico_memoria python3 "$PASTA/$nome.py")
    xl=$(python3 -c "print('%.2f' % (${t[0]} / max(${t[1]}, 0.001)))")
    xp=$(python3 -c "print('%.2f' % (${t[0]} / max(${t[2]}, 0.001)))")
    printf '%-8s %8ss %8ss %8ss %7sx %7sx %8sMB %8sMB %8sMB%s\n' \
        "$nome" "${t[0]}" "${t[1]}" "${t[2]}" "$xl" "$xp" "$mk" "$ml" "$mp" "$aviso"
done

# ---------------------------------------------------------------------------
# Compile speed: bench/compilacao.sh (lines per second and peak memory for
# generated programs) is run here, with the same kvync, when it is present.
if [ -x "$PASTA/compilacao.sh" ] || [ -f "$PASTA/compilacao.sh" ]; then
    echo
    KVYNC="$KVYNC" bash "$PASTA/compilacao.sh"
fi
