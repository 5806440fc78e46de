#!/usr/bin/env bash
# Builds the game under the sanitizers and runs every test. Arguments go to ctest, as in: ./test.sh -L engine
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)" "$@"
