#!/usr/bin/env bash
# Draws contact sheets of the game's states: every state of tools/sheets/*.states at every shape and in every language,
# as build/sheets/<shape>/<language>/<state>.png, and one sheet of them per shape and language,
# build/sheets/<shape>-<language>-<page>.png. Needs build/playtest and ImageMagick.
#
#   tools/sheets.sh [STATE ...]       only the states whose names match these patterns, as in 'hair-*'
#   SHAPES=720x1280 LANGUAGES=de tools/sheets.sh
#   FRAMES=12 tools/sheets.sh 'thief-*'      the moving picture: 12 shots of each state, 0.5 s apart, as <state>-NN
set -euo pipefail
cd "$(dirname "$0")/.."
read -ra shapes <<<"${SHAPES:-720x1280 720x1680 960x1280}"
read -ra languages <<<"${LANGUAGES:-en de ru zh}"
frames=${FRAMES:-1}
declare -A locales=([en]=en_US [de]=de_DE [ru]=ru_RU [zh]=zh_CN [fr]=fr_FR [es]=es_ES [pt]=pt_BR [tr]=tr_TR)
for language in "${languages[@]}"; do
  [[ -v locales[$language] ]] || { echo "no language $language: choose of ${!locales[*]}" >&2 && exit 1; }
done
work=build/sheets setups=tests/scenarios/setup
tile=360 columns=6 rows=3

# Every state, in the order of the lists: its name, its setup and the lines that lead to it, each in a file of its own.
# A list holds lines "= NAME SETUP", each followed by the lines that lead to the state; SETUP is a file of
# tests/scenarios/setup/ without its ending, - for a new game, or an earlier state, whose lines then come first. The
# shot is taken 0.6 s after the last line.
rm -rf $work/states && mkdir -p $work/states
names=()
while IFS= read -r line; do
  if [[ $line =~ ^=\ +([^ ]+)\ +([^ ]+) ]]; then
    name=${BASH_REMATCH[1]} setup=${BASH_REMATCH[2]}
    [[ ! -e $work/states/$name ]] || { echo "the state $name is named twice" >&2 && exit 1; }
    if [[ -e $work/states/$setup ]]; then
      cp $work/states/$setup $work/states/$name
    elif [[ $setup == - ]]; then
      touch $work/states/$name
    else
      echo "include $setups/$setup.setup" >$work/states/$name
    fi
    wanted=$(($# == 0))
    for pattern in "$@"; do [[ $name != $pattern ]] || wanted=1; done
    ((!wanted)) || names+=("$name")
  elif [[ -n ${name:-} && $line != \#* && -n $line ]]; then
    echo "$line" >>$work/states/$name
  fi
done < <(cat tools/sheets/*.states)
((${#names[@]})) || { echo "no state matches $*" >&2 && exit 1; }

# One scenario for each state, shape and language, so that each starts from its own clean save. After the shot come
# the checks that a look could miss: a text cut or overflowing, or a letter that the fonts lack.
plays=()
for shape in "${shapes[@]}"; do
  for language in "${languages[@]}"; do
    folder=$work/$shape/$language
    mkdir -p $folder
    for name in "${names[@]}"; do
      play=$folder/$name.play
      rm -f $folder/$name.png $folder/$name-[0-9][0-9].png
      {
        echo "options --size $shape --locale ${locales[$language]}"
        # The lists name files from the top of the repository; a scenario names them from its own folder.
        sed "s| tests/| $(realpath --relative-to=$folder .)/tests/|g" $work/states/$name
        echo "wait 0.6"
        if ((frames == 1)); then
          echo "shot $folder/$name.png"
        else
          for ((frame = 0; frame < frames; frame++)); do printf 'shot %s/%s-%02d.png\nwait 0.5\n' $folder $name $frame; done
        fi
        printf 'texts\nexpect texts[overflow=true].size == 0\n'
        printf 'remember all texts.size\nexpect texts[missingGlyphs=0].size == $all\n'
      } >$play
      plays+=("$play")
    done
  done
done

# Four at a time; a state that fails or fails a check is reported, and the others go on. The sheets are drawn all
# the same, and the script fails at the end.
failures=$work/failures
rm -f $failures && touch $failures
printf '%s\n' "${plays[@]}" | xargs -P 4 -I{} sh -c \
  'build/playtest --scenario {} >{}.log 2>&1 || { echo {} >>'$failures' && echo "$(tail -n 1 {}.log)" >&2; }' || true

sheet() {
  local shape=$1 language=$2 shots=() name shot first
  for name in "${names[@]}"; do
    for shot in $work/$shape/$language/{$name,$name-[0-9][0-9]}.png; do [[ ! -e $shot ]] || shots+=("$shot"); done
  done
  rm -f $work/$shape-$language-*.png
  # A page at a time, which keeps ImageMagick within its memory however many shots there are.
  local page=0 perPage=$((columns * rows))
  for ((first = 0; first < ${#shots[@]}; first += perPage, page++)); do
    montage -label '%t' -font DejaVu-Sans -pointsize 14 -background '#E8E0D8' -geometry ${tile}x+6+6 \
      -tile ${columns}x$rows -depth 8 "${shots[@]:first:perPage}" $work/$shape-$language-$page.png
  done
}
for shape in "${shapes[@]}"; do
  for language in "${languages[@]}"; do
    sheet $shape $language &
    while (($(jobs -r | wc -l) >= 4)); do wait -n; done
  done
done
wait
ls $work/*.png
failed=$(wc -l <$failures)
((failed == 0)) || { echo "$failed of ${#plays[@]} states failed; see each one's .play.log" >&2 && exit 1; }
