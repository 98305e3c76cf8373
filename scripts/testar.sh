#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-testes/ (never in build/, which holds
# what a user runs) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencias.sh

instalar_pacotes "${PACOTES_COMPILACAO[@]}" "${PACOTES_TESTES[@]}" "${PACOTES_FUZZ[@]}"
cmake -S . -B build-testes -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABULIX_SANITIZE=ON -DTABULIX_TESTS=ON >/dev/null
cmake --build build-testes
ctest --test-dir build-testes --output-on-failure -j "$(nproc)"
# A short run of each fuzzer (fuzz/rodar.sh), built with clang in build-fuzz/.
fuzz/rodar.sh build-fuzz 60
