#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-testes/ (never in build/, which holds
# what a user runs), runs every test and a short run of each fuzzer. At the
# end, whether it passed or not, it prints the ten slowest tests and the time
# of each phase.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencias.sh

# Per-test times, written by ctest.
relatorio=build-testes/Testing/tempos.xml
fases=()
fase_atual=""
inicio_fase=$SECONDS

# Starts a phase, closing the one before it.
fase() {
  [ -z "$fase_atual" ] || fases+=("$(printf '%8d s  %s' $((SECONDS - inicio_fase)) "$fase_atual")")
  fase_atual=$1
  inicio_fase=$SECONDS
}

# The ten slowest tests of the report: one <testcase> element a line, with
# its name and its time in seconds.
mais_lentos() {
  sed -n 's/.*<testcase name="\([^"]*\)".* time="\([0-9.]*\)".*/\2 \1/p' "$relatorio" |
    sort -rn | head -10 | awk '{ printf "%8.1f s  %s\n", $1, $2 }'
}

resumo() {
  local codigo=$?
  set +eo pipefail
  local fim=$fase_atual
  fase ""
  [ "$codigo" = 0 ] || fases[-1]+="  (falhou)"
  echo
  if [ -s "$relatorio" ]; then
    echo "== Os dez testes mais lentos"
    mais_lentos
  fi
  echo "== Tempo de cada fase"
  printf '%s\n' "${fases[@]}"
  printf '%8d s  total (%d min %02d s)\n' "$SECONDS" $((SECONDS / 60)) $((SECONDS % 60))
  [ "$codigo" = 0 ] || echo "Falhou na fase: $fim"
  exit "$codigo"
}
trap resumo EXIT

fase pacotes
instalar_pacotes "${PACOTES_COMPILACAO[@]}" "${PACOTES_TESTES[@]}" "${PACOTES_FUZZ[@]}"
fase compilação
# Line tables only (-g1): the sanitizers' reports keep their files and lines,
# and the build skips the rest of the debug information.
cmake -S . -B build-testes -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABULIX_SANITIZE=ON -DTABULIX_TESTS=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build-testes
fase testes
rm -f "$relatorio"
ctest --test-dir build-testes --output-on-failure -j "$(nproc)" --output-junit Testing/tempos.xml
# A short run of each fuzzer (fuzz/rodar.sh), built with clang in build-fuzz/.
fase fuzzing
fuzz/rodar.sh build-fuzz 60
