#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

install_missing "${GAME_PACKAGES[@]}"
cmake --preset default -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-false}"
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
