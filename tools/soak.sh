#!/usr/bin/env bash
# The full soak; tests/scenarios/soak/ is a short share of it. The scenarios that it writes stay in build/soak/, so that
# one that fails can be played again.
#
#   tools/soak.sh [tutorial] [shop] [kills] [sanitized]    all four by default
#
# The environment may set JOBS (3), FIRST_SEED (1), and NO_BUILD to use the programs as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-3} first=${FIRST_SEED:-1}
scenarios=$PWD/tests/scenarios work=build/soak
platforms=(desktop android)

# Writes a scenario from its lines, which start from the given setup, and names its file.
scenario() {
  local file=$work/$1.play setup=$2
  shift 2
  [[ $setup == NewShop ]] || set -- "include $(realpath --relative-to=$work "$scenarios")/setup/$setup.setup" "$@"
  printf '%s\n' "$@" >"$file"
  echo "$file"
}

# Plays the scenarios named on standard input with the given driver.
play() {
  xargs -P "$jobs" -n 1 sh -c '"$0" --scenario "$1" && echo "passed $1" || { echo "FAILED $1"; exit 1; }' "$1"
}

# The monkey leaves the tutorial at another step on each seed, and the bot finishes it.
tutorial() {
  for ((seed = first; seed < first + 50; seed++)); do
    for platform in "${platforms[@]}"; do
      scenario "tutorial-$seed-$platform" NewShop "options --seed $seed --platform $platform" \
        "monkey $((1 + seed % 30))" "$(<"$scenarios/soak/PlayOn.setup")"
    done
  done | play build/playtest
}

# Four hours of the finished shop, left alone and under the monkey; afterwards every kind of visitor still comes.
shop() {
  for command in wait monkey; do
    scenario "shop-$command" FinishedShop "options --seed $first" inspect "$command 14400" \
      "$(<"$scenarios/soak/EveryVisitor.setup")"
  done | play build/playtest
}

# Each round kills the game twenty times.
kills() { build/playtest_tests --gtest_filter='Kill.*' --gtest_repeat=10 --gtest_brief=1; }

# 24 hours of quits, crashes and clock jumps under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitized() {
  local setups=(NewShop MiddleShop FinishedShop)
  # Short traces and a small quarantine make it much quicker; play a failure again without them.
  export ASAN_OPTIONS=malloc_context_size=2:quarantine_size_mb=24:allocator_release_to_os_interval_ms=-1
  for ((seed = first; seed < first + 48; seed++)); do
    scenario "sanitized-$seed" "${setups[seed % 3]}" "options --seed $seed --platform ${platforms[seed % 2]}" \
      "soak 1800" "$(<"$scenarios/soak/PlayOn.setup")"
  done | play build-sanitize/playtest
}

(($#)) || set -- tutorial shop kills sanitized
mkdir -p $work
status=0
for part; do
  case $part in
    tutorial | shop | kills) preset=default folder=build ;;
    sanitized) preset=sanitize folder=build-sanitize ;;
    *) echo "there is no part '$part'" >&2 && exit 2 ;;
  esac
  [[ -d $folder/CMakeFiles ]] || cmake --preset $preset
  [[ -n ${NO_BUILD:-} ]] || cmake --build $folder --parallel "$jobs" --target playtest playtest_tests
  $part || status=1
done
exit $status
