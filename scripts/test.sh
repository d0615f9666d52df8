#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci "$@"
