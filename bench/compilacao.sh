#!/usr/bin/env bash
# Compile speed: generates programs of 10,000, 100,000 and 1,000,000 lines
# (bench/gerar_programa.py) and prints, for each, the time of `kvync -c`
# (the minimum of the runs), the lines compiled per second and the peak
# memory (maximum resident set, from /usr/bin/time -v).
#
#   bench/compilacao.sh [LINHAS...]      (10000 100000 1000000 when none given)
#
# Environment: KVYNC (the kvync to measure; when unset, one is built in
# BUILD, default /tmp/tabulix-bench), RUNS (timed runs per size, default 3).
# /usr/bin/time is installed from Debian's package `time` when missing.
set -euo pipefail

PASTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
RAIZ="$(dirname "$PASTA")"
RUNS="${RUNS:-3}"
if [ $# -gt 0 ]; then TAMANHOS=("$@"); else TAMANHOS=(10000 100000 1000000); fi

if [ ! -x /usr/bin/time ]; then
    echo "Instalando time..." >&2
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get install -y time >/dev/null 2>&1 ||
        { $sudo apt-get update >/dev/null 2>&1 && $sudo apt-get install -y time >/dev/null; }
fi
command -v python3 >/dev/null || { echo "python3 não encontrado" >&2; exit 1; }

if [ -z "${KVYNC:-}" ]; then
    BUILD="${BUILD:-/tmp/tabulix-bench}"
    cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABULIX_TESTS=OFF >/dev/null
    nice cmake --build "$BUILD" -j 4 --target kvync >/dev/null
    KVYNC="$BUILD/bin/kvync"
fi

SAIDA="$(mktemp -d)"
trap 'rm -rf "$SAIDA"' EXIT

printf '%-10s %10s %14s %12s\n' linhas tempo "linhas/s" "memória"
for linhas in "${TAMANHOS[@]}"; do
    pas="$SAIDA/gerado$linhas.pas"
    python3 "$PASTA/gerar_programa.py" "$linhas" "$pas"
    # Each run under GNU time -v, for the maximum resident set (kilobytes);
    # the wall-clock time is taken around it, finer than time's hundredths.
    python3 - "$KVYNC" "$pas" "$linhas" "$RUNS" <<'PY'
import subprocess, sys, time
kvync, pas, linhas, rodadas = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
melhor, kb = None, 0
for _ in range(rodadas):
    inicio = time.perf_counter()
    r = subprocess.run(["/usr/bin/time", "-v", kvync, "-c", pas], capture_output=True, text=True)
    segundos = time.perf_counter() - inicio
    if r.returncode != 0:
        erro = [l for l in (r.stdout + r.stderr).splitlines() if "rro" in l][:1] or r.stdout.splitlines()[:1]
        print("%-10d  não compila: %s" % (linhas, " ".join(erro)))
        sys.exit(0)
    for l in r.stderr.splitlines():
        if l.strip().startswith("Maximum resident set size (kbytes):"):
            kb = max(kb, int(l.rsplit(":", 1)[1]))
    melhor = segundos if melhor is None else min(melhor, segundos)
print("%-10d %9.3fs %14s %9.1f MB" % (linhas, melhor, format(round(linhas / melhor), ","), kb / 1024))
PY
done
