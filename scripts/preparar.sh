#!/usr/bin/env bash
# Installs what the build needs (Debian, as root) and builds Tabulix in build/.
#   scripts/preparar.sh              normal build
#   scripts/preparar.sh --testes     build with AddressSanitizer and UBSan, for the tests
set -euo pipefail
cd "$(dirname "$0")/.."

pacotes=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev tmux)
faltando=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
if [ ${#faltando[@]} -gt 0 ]; then
  echo "Instalando: ${faltando[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltando[@]}"
fi

opcoes=()
if [ "${1:-}" = "--testes" ]; then
  opcoes+=(-DTABULIX_SANITIZE=ON)
fi
cmake -S . -B build -G Ninja "${opcoes[@]}" >/dev/null
cmake --build build
