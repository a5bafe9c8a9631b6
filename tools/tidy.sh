#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/, a folder at a time, or over the given folders: tools/tidy.sh src/shop
# It is too slow for CI. JOBS says how many folders are checked at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

# Version 14, Debian's default, cannot parse this standard library's ranges.
install_missing "${GAME_PACKAGES[@]}" clang-tidy-16
cmake --preset default -B build-tidy >/dev/null

# The build names each joined file after its folder (cmake/Speed.cmake); a few files are compiled on their own.
(($#)) || set -- src tools
patterns=()
for folder in "${@%/}"; do patterns+=("/unity_${folder//\//_}_" "/$folder/.*\\.cpp$"); done

run-clang-tidy-16 -p build-tidy -quiet -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option "${patterns[@]}" 2>&1 |
    sed -E '/^[0-9]+ warnings? generated\.$/d; /^[^ ]*clang-tidy-16 /d'
