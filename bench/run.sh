#!/usr/bin/env bash
# Runs the benchmarks side by side: each algorithm in our Pascal (kvync), in
# Lua 5.4, in LuaJIT's interpreter (luajit -joff) and in Python 3, timed by
# hyperfine (the minimum of the runs), with the ratios of kvync's time to the
# others' and the peak memory (maximum resident set) of one run of each; at
# the end, the geometric mean of each ratio over the programs run.
#
#   bench/run.sh [NOME...]      (all benchmarks when none is named)
#
# Environment: BUILD (kvync's own release build folder, default
# /tmp/tabulix-bench), RUNS (timed runs per program, default 3).
# lua5.4, luajit and hyperfine are installed from Debian's packages when missing.
set -euo pipefail

PASTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
RAIZ="$(dirname "$PASTA")"
BUILD="${BUILD:-/tmp/tabulix-bench}"
RUNS="${RUNS:-3}"
TODOS=(fib laco crivo bolha cadeias nbody lista insercao selecao matriz collatz primos hanoi palavras registros
    fila calculadora leitura trechos)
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
instala_se_falta luajit luajit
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

printf '%-11s %9s %9s %9s %9s %7s %7s %8s %10s %10s %10s\n' \
    programa kvync lua luajit python xlua xjit xpython "mem kvync" "mem lua" "mem py"
# The ratios of every program, for the geometric means at the end.
RAZOES="$SAIDA/razoes.txt"
: >"$RAZOES"
for nome in "${NOMES[@]}"; do
    pas="$PASTA/$nome.pas"
    if ! "$KVYNC" -c "$pas" >"$SAIDA/compila.txt" 2>&1; then
        printf '%-11s  não compila:%s\n' "$nome" "$(tail -1 "$SAIDA/compila.txt" | sed "s/^ =>//")"
        continue
    fi
    # The three must print the same result (the reals to the digits shown).
    "$KVYNC" "$pas" </dev/null >"$SAIDA/kvync.txt" 2>&1 || true
    lua5.4 "$PASTA/$nome.lua" >"$SAIDA/lua.txt" 2>&1 || true
    python3 "$PASTA/$nome.py" >"$SAIDA/py.txt" 2>&1 || true
    # LuaJIT runs only the programs without Lua 5.4's own syntax (//): the
    # others get no LuaJIT time.
    luajit -joff "$PASTA/$nome.lua" >"$SAIDA/jit.txt" 2>&1 || true
    jit=1
    cmp -s "$SAIDA/lua.txt" "$SAIDA/jit.txt" || jit=0
    aviso=""
    if ! cmp -s <(tr -s ' ' <"$SAIDA/kvync.txt") <(tr -s ' ' <"$SAIDA/lua.txt"); then
        aviso="  (resultados diferem: kvync '$(head -c 60 "$SAIDA/kvync.txt" | tr '\n' ' ')' lua '$(head -c 60 "$SAIDA/lua.txt" | tr '\n' ' ')')"
    fi
    comandos=("$KVYNC $pas" "lua5.4 $PASTA/$nome.lua" "python3 $PASTA/$nome.py")
    [ "$jit" = 1 ] && comandos+=("luajit -joff $PASTA/$nome.lua")
    hyperfine -N --runs "$RUNS" --warmup 0 --export-json "$SAIDA/$nome.json" --style none \
        "${comandos[@]}" </dev/null >/dev/null 2>&1
    mapfile -t t < <(tempos_minimos "$SAIDA/$nome.json")
    [ "$jit" = 1 ] || t[3]="-"
    mk=$(pico_memoria "$KVYNC" "$pas")
    ml=$(pico_memoria lua5.4 "$PASTA/$nome.lua")
    mp=$(pico_memoria python3 "$PASTA/$nome.py")
    # kvync's time over Lua's, LuaJIT's (- when it has none) and Python's.
    read -r xl xj xp < <(python3 - "${t[@]}" <<'PY'
import sys
k, l, p, j = sys.argv[1:5]
r = lambda o: "%.2f" % (float(k) / max(float(o), 0.001))
print(r(l), "-" if j == "-" else r(j), r(p))
PY
)
    echo "$xl $xj $xp" >>"$RAZOES"
    printf '%-11s %8ss %8ss %8ss %8ss %6sx %6sx %7sx %8sMB %8sMB %8sMB%s\n' \
        "$nome" "${t[0]}" "${t[1]}" "${t[3]}" "${t[2]}" "$xl" "$xj" "$xp" "$mk" "$ml" "$mp" "$aviso"
done
if [ -s "$RAZOES" ]; then
    python3 - "$RAZOES" <<'PY'
import math, sys
linhas = [l.split() for l in open(sys.argv[1]) if l.strip()]
def media(i):
    r = [math.log(float(l[i])) for l in linhas if l[i] != "-"]
    return "%.2f (%d programas)" % (math.exp(sum(r) / len(r)), len(r)) if r else "-"
print("média geométrica: kvync/lua %s  kvync/luajit -joff %s  kvync/python %s" % (media(0), media(1), media(2)))
PY
fi

# ---------------------------------------------------------------------------
# Compile speed: bench/compilacao.sh (lines per second and peak memory for
# generated programs) is run here, with the same kvync, when it is present.
if [ -x "$PASTA/compilacao.sh" ] || [ -f "$PASTA/compilacao.sh" ]; then
    echo
    KVYNC="$KVYNC" bash "$PASTA/compilacao.sh"
fi

# Ordinary code with the graphics window open and without it (bench/graficos.sh).
echo
KVYNC="$KVYNC" RUNS="$RUNS" bash "$PASTA/graficos.sh"
