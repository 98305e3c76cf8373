#!/usr/bin/env bash
# Every way a program reaches an array, on one kernel: a 1000-integer array
# filled with j mod 17, then 20000 passes of
#     for j := 1 to 1000 do if X[j] > 8 then t := t + X[j]
# and writeln(t). Each program of bench/construtos/ reaches X in its own way
# (a local, a global, a value or var parameter, the enclosing procedure's,
# through a pointer, a record's field, with, an array of records, a var
# matrix, an index read from another array, the loop as a while or a
# repeat; booleano tests a boolean array instead); the table gives each
# one's time (hyperfine's minimum) and its ratio to the local form, and
# Lua 5.4 running the local form (construtos/local.lua) as a reference. A
# row well above 1.0x is a way of reaching a variable that kvync's fast form
# does not yet handle as well as a local. Every program must print the same
# t as the Lua one: the script stops with an error when one does not.
#
#   bench/construtos.sh [NOME...]      (every row when none is named)
#
# Environment: BUILD (kvync's own release build folder, default
# /tmp/tabulix-bench), KVYNC (a kvync to measure instead of building one),
# RUNS (timed runs per program, default 3).
# lua5.4 and hyperfine are installed from Debian's packages when missing.
set -euo pipefail

PASTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# RAIZ, BUILD, RUNS, instala_se_falta, compila_kvync, tempos_minimos.
source "$PASTA/comum.sh"
TODOS=(local global_principal valor booleano global_procedimento aninhado var ponteiro campo campo_var
    ponteiro_campo com vetor_registros matriz_var indice_elemento enquanto repita)
if [ $# -gt 0 ]; then NOMES=("$@"); else NOMES=("${TODOS[@]}"); fi
# The local form is the measure of the others: it always runs, first.
NOMES=(local $(printf '%s\n' "${NOMES[@]}" | grep -vx local || true))

instala_se_falta lua5.4 lua5.4
instala_se_falta hyperfine hyperfine
command -v python3 >/dev/null || { echo "python3 não encontrado" >&2; exit 1; }
compila_kvync

SAIDA="$(mktemp -d)"
trap 'rm -rf "$SAIDA"' EXIT
DIR="$PASTA/construtos"

esperado="$(lua5.4 "$DIR/local.lua")"
comandos=()
for nome in "${NOMES[@]}"; do
    pas="$DIR/$nome.pas"
    [ -f "$pas" ] || { echo "construtos: $pas não existe" >&2; exit 1; }
    if ! saida="$("$KVYNC" "$pas" </dev/null 2>&1)" || [ "$saida" != "$esperado" ]; then
        echo "construtos: $nome imprime '$(echo "$saida" | head -3 | tr '\n' ' ')', e não '$esperado'" >&2
        exit 1
    fi
    comandos+=("$KVYNC $pas")
done
comandos+=("lua5.4 $DIR/local.lua")

hyperfine -N --runs "$RUNS" --warmup 0 --export-json "$SAIDA/construtos.json" --style none \
    "${comandos[@]}" </dev/null >/dev/null 2>&1
mapfile -t t < <(tempos_minimos "$SAIDA/construtos.json")

printf '%-20s %9s %8s\n' construto segundos "x local"
rotulos=("${NOMES[@]}" "lua5.4 (local)")
for i in "${!rotulos[@]}"; do
    printf '%-20s %8ss %7sx\n' "${rotulos[$i]}" "${t[$i]}" \
        "$(python3 -c "print('%.2f' % (${t[$i]} / max(${t[0]}, 0.001)))")"
done
