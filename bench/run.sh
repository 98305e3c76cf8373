#!/usr/bin/env bash
# Runs the benchmarks side by side: each algorithm in our Pascal (kvync), in
# Lua 5.4, in LuaJIT's interpreter (luajit -joff) and in Python 3, timed by
# hyperfine (the minimum of the runs), with the ratios of kvync's time to the
# others' and the peak memory (maximum resident set) of one run of each; at
# the end, the geometric mean of each ratio over the programs run.
#
#   bench/run.sh [NOME...]      (all benchmarks when none is named)
#
# Some programs stand for the ways a student reaches a variable: arrays
# passed as var parameters through recursion (intercalacao, rainhas,
# permutacoes), arrays of records and records passed by var (estoque),
# pointers (arvore), a var matrix reached through nested indices
# (labirinto). After them come the compile speed (bench/compilacao.sh), the
# same loops with the graphics window open (bench/graficos.sh) and one loop
# with each way of reaching an array against a local one
# (bench/construtos.sh), with the same kvync.
#
# Environment: BUILD (kvync's own release build folder, default
# /tmp/tabulix-bench), KVYNC (a kvync to measure instead of building one),
# RUNS (timed runs per program, default 3).
# lua5.4, luajit and hyperfine are installed from Debian's packages when missing.
set -euo pipefail

PASTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# RAIZ, BUILD, RUNS, instala_se_falta, compila_kvync, tempos_minimos.
source "$PASTA/comum.sh"
TODOS=(fib laco crivo bolha cadeias nbody lista insercao selecao matriz collatz primos hanoi palavras registros
    fila calculadora leitura trechos intercalacao rainhas arvore estoque labirinto permutacoes)
if [ $# -gt 0 ]; then NOMES=("$@"); else NOMES=("${TODOS[@]}"); fi

instala_se_falta lua5.4 lua5.4
instala_se_falta luajit luajit
instala_se_falta hyperfine hyperfine
[ -x /usr/bin/time ] || instala_se_falta /usr/bin/time time
command -v python3 >/dev/null || { echo "python3 não encontrado" >&2; exit 1; }

# kvync from a release build of its own.
compila_kvync

SAIDA="$(mktemp -d)"
trap 'rm -rf "$SAIDA"' EXIT

# Peak memory in MB of one run of the command (its output is thrown away).
pico_memoria() {
    local kb
    kb=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null </dev/null | tail -1)
    python3 -c "print('%.1f' % ($kb / 1024))"
}

printf '%-12s %9s %9s %9s %9s %7s %7s %8s %10s %10s %10s\n' \
    programa kvync lua luajit python xlua xjit xpython "mem kvync" "mem lua" "mem py"
# The ratios of every program, for the geometric means at the end.
RAZOES="$SAIDA/razoes.txt"
: >"$RAZOES"
for nome in "${NOMES[@]}"; do
    pas="$PASTA/$nome.pas"
    if ! "$KVYNC" -c "$pas" >"$SAIDA/compila.txt" 2>&1; then
        printf '%-12s  não compila:%s\n' "$nome" "$(tail -1 "$SAIDA/compila.txt" | sed "s/^ =>//")"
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
    printf '%-12s %8ss %8ss %8ss %8ss %6sx %6sx %7sx %8sMB %8sMB %8sMB%s\n' \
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

# One loop with each way of reaching an array (bench/construtos.sh).
echo
KVYNC="$KVYNC" RUNS="$RUNS" bash "$PASTA/construtos.sh"
