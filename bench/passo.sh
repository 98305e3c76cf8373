#!/usr/bin/env bash
# Running to a breakpoint against a plain run: for each program of
# bench/passo/ (10,000,000 lines executed each), the processor time of a
# plain run and of a step-by-step run to a breakpoint that is never hit, the
# least of the runs, and their ratio, as a Markdown table
# (bench/passo/MedidaPassoAPasso.cpp).
#
#   bench/passo.sh [PROGRAMA.pas...]      (all of bench/passo/ when none given)
#
# Environment: BUILD (a release build folder of its own, default
# /tmp/tabulix-bench), RUNS (timed runs per program, default 5).
set -euo pipefail

PASTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
RAIZ="$(dirname "$PASTA")"
BUILD="${BUILD:-/tmp/tabulix-bench}"
RUNS="${RUNS:-5}"
if [ $# -gt 0 ]; then PROGRAMAS=("$@"); else PROGRAMAS=("$PASTA"/passo/*.pas); fi

cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABULIX_TESTS=OFF >/dev/null
nice cmake --build "$BUILD" -j 3 --target medida_passo >/dev/null
"$BUILD/bin/medida_passo" -n "$RUNS" "${PROGRAMAS[@]}"
