#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/programs/welorat "$@"
