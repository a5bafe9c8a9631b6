#!/usr/bin/env bash
# Draws frame strips of the haircut, the sweep and the idle, close up in a real shop: build/clips/<clip>/NN.png, and
# build/clips/<clip>.png beside one another when ImageMagick is there. Needs build/playtest.
set -euo pipefail
cd "$(dirname "$0")/.."
work=build/clips
rm -rf $work
mkdir -p $work

# Plays the lines on standard input from a shop after the tutorial, until they have remembered x and y. Then it shoots
# FRAMES frames, STEP seconds apart, into $work/NAME, each with the view held on that point, and puts the CROP of each
# (as ImageMagick writes it) beside the others.
strip() {
  local name=$1 frames=$2 step=$3 crop=$4
  mkdir -p $work/$name
  {
    echo "include ../../tests/scenarios/setup/AfterTutorial.setup"
    echo "options --size 960x1280"
    cat
    # One frame on the point first, so that what follows the floor on the screen has caught up with the view.
    printf 'look $x,$y 3.2\nwait 0.02\n'
    for ((frame = 0; frame < frames; frame++)); do
      printf 'look $x,$y 3.2\nshot %s/%s/%02d.png\nwait %s\n' $work $name $frame $step
    done
  } >$work/$name.play
  build/playtest --scenario $work/$name.play >/dev/null
  if convert -version 2>/dev/null | grep -q ImageMagick; then
    convert $work/$name/*.png -crop $crop +repage +append $work/$name.png
  fi
}

# From the twirl of the scissors into the snipping, the stylist on the left and the customer on the right.
strip haircut 12 0.2 560x480+330+200 <<END
level adorn 100 1
until @ChoosehairBubble 60
tap @ChoosehairBubble
node Chair1/Worker
remember x x
remember y y
END

# The cleaner steps aside, bends over her broom and sweeps.
strip sweep 8 0.2 500x480+200+200 <<END
pref JunkFirstShow True
pref Employee {"200":{"EmployeeGroup":200,"EmployeeLevel":1}}
give prestige 100
until @Garbage 60
await 30 node Cleaner : clip == saodi
node Cleaner
remember x x
remember y y
END

# The receptionist breathes and sways.
strip idle 8 0.4 360x480+300+200 <<END
pref JunkFirstShow True
wait 20
node Receptionist
remember x x
remember y y
END
