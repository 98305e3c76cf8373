#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparar.sh --testes
ctest --test-dir build --output-on-failure -j "$(nproc)"
