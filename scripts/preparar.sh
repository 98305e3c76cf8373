#!/usr/bin/env bash
# Installs what the build needs (Debian, as root) and builds what a user runs
# in build/bin: the IDE (kvyn), the command line (kvync) and the run-time
# program of stand-alone executables (kvyn-exec). An optimized build, without
# the sanitizers and without the tests, whatever an earlier build left in
# build/ (the options are given every time). The tests build in their own
# folder (scripts/testar.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencias.sh

instalar_pacotes "${PACOTES_COMPILACAO[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABULIX_SANITIZE=OFF -DTABULIX_TESTS=OFF \
  -DTABULIX_IDE=ON >/dev/null
cmake --build build --target kvync kvyn kvyn-exec
