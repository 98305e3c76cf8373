#!/usr/bin/env bash
# Ordinary code with the graphics window open and without it: each loop run
# by kvync twice, once after initGraph (the headless window unless
# TABULIX_GRAFICOS says otherwise), timed by hyperfine (the minimum of the
# runs), with the ratio of the two times.
#
#   bench/graficos.sh
#
# Environment: KVYNC (default: kvync of the release build in /tmp/tabulix-bench),
# RUNS (timed runs per program, default 3).
set -euo pipefail

KVYNC="${KVYNC:-/tmp/tabulix-bench/bin/kvync}"
RUNS="${RUNS:-3}"
export TABULIX_GRAFICOS="${TABULIX_GRAFICOS:-sem-tela}"
SAIDA="$(mktemp -d)"
trap 'rm -rf "$SAIDA"' EXIT

# programa NOME DECLARACOES CORPO: NOME.pas without the window and
# NOME_janela.pas with it open around the body.
programa() {
    local nome="$1" declaracoes="$2" corpo="$3"
    printf 'program %s;\nvar\n  %s\nbegin\n%s\nend.\n' "$nome" "$declaracoes" "$corpo" >"$SAIDA/$nome.pas"
    printf 'program %s;\nuses graph;\nvar\n  driver, modo: integer;\n  %s\nbegin\n  driver := DETECT;\n  initGraph(driver, modo, %s);\n%s\n  closeGraph;\nend.\n' \
        "$nome" "$declaracoes" "''" "$corpo" >"$SAIDA/${nome}_janela.pas"
}

programa laco "i, s: integer;" '  s := 0;
  for i := 1 to 100000000 do
    s := s + i mod 7;
  writeln(s);'
programa vetor "v: array[1..1000] of integer;
  i, k, s: integer;" '  for i := 1 to 1000 do
    v[i] := i * 7;
  s := 0;
  for k := 1 to 30000 do
    for i := 1 to 1000 do
      s := (s + v[i] mod 13) mod 100000;
  writeln(s);'

tempos_minimos() {
    python3 - "$1" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%.3f" % min(r["times"]))
PY
}

printf '%-8s %10s %10s %8s\n' programa "sem janela" "com janela" razão
for nome in laco vetor; do
    hyperfine -N --runs "$RUNS" --warmup 0 --export-json "$SAIDA/$nome.json" --style none \
        "$KVYNC $SAIDA/$nome.pas" "$KVYNC $SAIDA/${nome}_janela.pas" </dev/null >/dev/null 2>&1
    mapfile -t t < <(tempos_minimos "$SAIDA/$nome.json")
    printf '%-8s %9ss %9ss %7sx\n' "$nome" "${t[0]}" "${t[1]}" \
        "$(python3 -c "print('%.2f' % (${t[1]} / max(${t[0]}, 0.001)))")"
done
