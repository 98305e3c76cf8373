#!/usr/bin/env bash
# Compares what two builds of kvync print for `kvync -l` (the code listing, or
# the compile error) with its exit code, over every fixture and a generated
# program of 100,000 lines: a change meant only to make the compiler faster
# must leave every byte of it as it was.
#
#   bench/comparar_listagens.sh KVYNC_ANTES KVYNC_DEPOIS
#
# Prints the differing files and exits 1 when any differ.
set -uo pipefail

if [ $# -ne 2 ]; then
    echo "Uso: $0 KVYNC_ANTES KVYNC_DEPOIS" >&2
    exit 2
fi
PASTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
RAIZ="$(dirname "$PASTA")"
SAIDA="$(mktemp -d)"
trap 'rm -rf "$SAIDA"' EXIT
python3 "$PASTA/gerar_programa.py" 100000 "$SAIDA/gerado100000.pas"

listar() {  # listar KVYNC PASTA_SAIDA
    local kvync="$1" destino="$2"
    mkdir -p "$destino"
    (cd "$RAIZ/tests/fixtures" && find . -name '*.pas' | sort) | while read -r f; do
        local nome
        nome=$(echo "${f#./}" | tr '/' '_')
        # In the fixture's own folder, where its units are found.
        (cd "$RAIZ/tests/fixtures/$(dirname "$f")" &&
            timeout 60 "$kvync" -l "$(basename "$f")" >"$destino/$nome.lst" 2>&1 </dev/null
         echo "saída $?" >>"$destino/$nome.lst")
    done
    "$kvync" -l "$SAIDA/gerado100000.pas" >"$destino/gerado100000.lst" 2>&1
    echo "saída $?" >>"$destino/gerado100000.lst"
}

listar "$(realpath "$1")" "$SAIDA/antes"
listar "$(realpath "$2")" "$SAIDA/depois"
if diff -rq "$SAIDA/antes" "$SAIDA/depois"; then
    echo "listagens idênticas: $(ls "$SAIDA/antes" | wc -l) arquivos"
    exit 0
fi
exit 1
