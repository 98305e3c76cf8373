#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in PASTA and runs each for
# SEGUNDOS, seeded with the fixtures and the examples. Every crash, hang,
# sanitizer report or internal error stops the run with its input in
# PASTA/achados; the exit code is then not 0.
#
#   fuzz/rodar.sh PASTA SEGUNDOS
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
pasta=$(realpath -m "$1")
segundos=$2

cmake -S . -B "$pasta" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DTABULIX_FUZZ=ON -DTABULIX_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$pasta" --target fuzz_compilacao fuzz_execucao fuzz_carregador

sementes="$pasta/sementes"
rm -rf "$sementes"
mkdir -p "$sementes" "$pasta/achados"
for fonte in $(find tests/fixtures exemplos -name '*.pas'); do
  cp "$fonte" "$sementes/$(echo "$fonte" | tr '/' '_')"
done

# Each harness works in a folder of its own (the programs' files live in
# memory; what libFuzzer writes stays there). They run side by side, each on
# its own core, and report one after the other. The loader's seeds are code
# texts and containers of stand-alone executables (fuzz/sementes_carregador).
alvos=(fuzz_compilacao fuzz_execucao fuzz_carregador)
for alvo in "${alvos[@]}"; do
  corpus="$pasta/corpus-$alvo"
  trabalho="$pasta/trabalho-$alvo"
  mkdir -p "$corpus" "$trabalho"
  if [ "$alvo" = fuzz_carregador ]; then
    opcoes=("$corpus" "$raiz/fuzz/sementes_carregador")
  else
    opcoes=(-dict="$raiz/fuzz/pascal.dict" "$corpus" "$sementes")
  fi
  (cd "$trabalho" && "$pasta/bin/$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$pasta/achados/$alvo-" -print_final_stats=1 "${opcoes[@]}" >"$pasta/$alvo.log" 2>&1 ||
    true) &
done
wait
for alvo in "${alvos[@]}"; do
  echo "== $alvo: $segundos s"
  grep -a -E "^#[0-9]+.*(DONE|INITED)|stat::|ACHADO|ERROR|SUMMARY" "$pasta/$alvo.log" || true
done
if compgen -G "$pasta/achados/*" >/dev/null; then
  echo "Achados em $pasta/achados:"
  ls "$pasta/achados"
  exit 1
fi
