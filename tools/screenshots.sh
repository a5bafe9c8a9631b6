#!/usr/bin/env bash
# Remakes the README's pictures in docs/images/. Needs build/playtest and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
work=build/screenshots images=docs/images
frames=64 hundredths=10
rm -rf $work
mkdir -p $work $images

# Plays the lines on standard input, starting from the given setup.
play() {
  { echo "include ../../tests/scenarios/setup/$1.setup" && cat; } >$work/script.play
  build/playtest --scenario $work/script.play >/dev/null
}

# A busy salon, in which three haircuts end while the player starts the other three.
{
  cat <<END
pref PlayerSilver 48200
pref PlayerGold 135
pref PlayerPrestige 24
repeat 160 tap BottomMenu/AdvertiseClick
wait 30
tap XiaoFeiPanel/Collect
wait 3
repeat 3 tap @ChoosehairBubble
wait 5
shot $work/shop.png
wait 3
END
  for ((frame = 0; frame < frames; frame++)); do
    ((frame % 20 != 5)) || echo 'tap @ChoosehairBubble'
    printf 'shot %s/frame%03d.png\nwait 0.%02d\n' $work $frame $hundredths
  done
  printf 'open HairPanel\nshot %s/styles.png\n' $work
} | play FullShop

play FinishedShop <<END
look 0,35 14.5
wait 43
shot $work/yard.png
END

for name in shop styles yard; do
  convert $work/$name.png -alpha off -resize 540x -strip $images/$name.png
done
# One palette and no dithering, so that what stands still is stored only once.
convert -delay $hundredths $work/frame*.png -alpha off -resize 360x +dither +remap -fuzz 3% -layers Optimize \
  $images/shop.gif
