#!/usr/bin/env bash
# Installs what is missing, builds the game into build/ and plays it. Arguments go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/packages.sh"

install_missing "${GAME_PACKAGES[@]}"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset default
cmake --build "$root/build" --target barbershop
exec "$root/build/barbershop" "$@"
