#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target valdmora -j"$(nproc)"
exec ./build/release/valdmora
