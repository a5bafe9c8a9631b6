#!/usr/bin/env bash
# Remakes assets/Audio from the scores beside this script. Players need none of its tools:
#   apt-get install abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../assets/Audio
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
loop_seconds=96 # The length of BGM.abc as written.
music_level=-21 # dB RMS over the whole loop.
effect_level=-16 # dB RMS over an effect's loudest 50 ms.
ceiling=-3 # dB; no peak goes above it.

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
cd "$work"
export SOX_OPTS=-R # Repeatable noise, so that a remake changes no file needlessly.

# play SCORE NUMBER WAV: renders one tune of a score.
play() {
    abc2midi "$here/$1" "$2" -silent -o tune.mid
    fluidsynth -niq -g 0.5 -r 44100 -C0 -O float -F "$3" "$soundfont" tune.mid
}

# synth WAV EFFECT...: makes a mono sound from nothing.
synth() { sox -r 44100 -c 1 -n "$@"; }

# measure WAV ROW: the overall figure in one row of sox's statistics.
measure() { sox "$1" -n stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'; }

# publish KEY ROW LEVEL: brings that figure of KEY.wav to LEVEL, or as near as the ceiling allows, and encodes it.
publish() {
    local gain
    gain=$(awk -v wanted="$3" -v level="$(measure "$1.wav" "$2")" -v ceiling=$ceiling \
        -v peak="$(measure "$1.wav" 'Pk lev dB')" \
        'BEGIN { gain = wanted - level; print (peak + gain > ceiling) ? ceiling - peak : gain }')
    sox "$1.wav" -b 16 final.wav gain "$gain"
    oggenc --quiet --quality 4 --serial 1 -o "$out/$1.ogg" final.wav
}

# The music. What still rings after the last bar is folded into the first, so the join cannot be heard.
play BGM.abc 1 tune.wav
sox -V1 tune.wav whole.wav highpass 35 treble -4 7000 pad 0 4 reverb 28 50 60
sox whole.wav body.wav trim 0 $loop_seconds
sox whole.wav tail.wav trim $loop_seconds
sox -m -v 1 body.wav -v 1 tail.wav BGM.wav
publish BGM 'RMS lev dB' $music_level

# The played effects, in the order of Effects.abc, each with the seconds that it may ring.
number=0
for effect in BtnClick:0.14 Silver:0.55 Gold:0.95 Haircutcompleted:1.1 Clown:1.2 putup:0.55; do
    key=${effect%:*} seconds=${effect#*:}
    play Effects.abc $((++number)) tune.wav
    sox -V1 tune.wav "$key.wav" channels 1 lowpass 9000 fade h 0.002 "$seconds" "$(awk "BEGIN { print $seconds / 3 }")"
done

# Cut: three snips, each the hiss of the blades and the tick as they meet.
synth blades.wav synth 0.07 whitenoise gain -8 bandpass 4800 1.4q fade t 0.055 0.07 0.012
synth tick.wav synth 0.035 sine 2350 synth 0.035 sine mix 3620 gain -12 fade l 0 0.035 0.034
sox blades.wav tick.wav Cut.wav pad 0 0.06 repeat 2

# Rubbish: two strokes of a broom and a pop into the bin.
synth stroke.wav synth 0.13 pinknoise gain -3 bandpass 2200 0.8q fade h 0.05 0.13 0.08
synth pop.wav synth 0.09 sine 350/1050 gain -17 fade h 0.004 0.09 0.07
sox stroke.wav stroke.wav pop.wav Rubbish.wav

# Attack: the bonk of a toy mallet.
synth thud.wav synth 0.2 sine 440/130 gain -6 fade t 0.002 0.2 0.19
synth knock.wav synth 0.07 triangle 900/520 gain -8 fade l 0.001 0.07 0.068
sox -m thud.wav knock.wav Attack.wav

for key in Silver Gold Haircutcompleted Clown Rubbish putup Attack; do
    publish $key 'RMS Pk dB' $effect_level
done
# These two are heard all the time, so they stand back a little.
for key in BtnClick Cut; do
    publish $key 'RMS Pk dB' $((effect_level - 3))
done
