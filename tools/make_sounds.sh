#!/usr/bin/env bash
# Makes the game's sound effects in assets/sounds from scratch: the radio calls and the cry are spoken
# by espeak-ng and put through a radio filter, the weapons and explosions are synthesised by sox.
# The made files are committed, so building the game needs neither tool:
#     bash tools/make_sounds.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/assets/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=22050
fmt=(-r "$rate" -c 1 -b 16)

# A squelch click of the radio: a few milliseconds of static.
sox -n "${fmt[@]}" "$work/click.wav" synth 0.06 whitenoise vol 0.25 highpass 1500 fade t 0 0.06 0.04
sox -n "${fmt[@]}" "$work/tail.wav" synth 0.18 whitenoise vol 0.18 bandpass 2500 1500 fade t 0.01 0.18 0.12
sox -n "${fmt[@]}" "$work/gap.wav" trim 0 0.04

# radio NAME PITCH SPEED TEXT: a pilot's call over the helmet radio.
radio() {
    local name="$1" pitch="$2" speed="$3" text="$4"
    espeak-ng -v de -p "$pitch" -s "$speed" -w "$work/$name.raw.wav" "$text"
    sox "$work/$name.raw.wav" "${fmt[@]}" "$work/$name.voice.wav" \
        highpass 350 lowpass 3200 overdrive 6 gain -n -4
    sox -n "${fmt[@]}" "$work/$name.hiss.wav" synth "$(soxi -D "$work/$name.voice.wav")" whitenoise vol 0.03 bandpass 2000 1800
    sox -m "$work/$name.voice.wav" "$work/$name.hiss.wav" "$work/$name.mixed.wav"
    sox "$work/click.wav" "$work/gap.wav" "$work/$name.mixed.wav" "$work/tail.wav" "$out/$name.wav" gain -n -2
}

radio bandits 38 170 "Banditen auf zwölf Uhr!"
radio sight 45 165 "Feindeinheit gesichtet!"
radio withdraw 42 175 "Rückzug! Alle Schiffe zurück!"
radio igothim 50 180 "Ich hab ihn erwischt!"
radio target 40 165 "Ziel ausgeschaltet!"
radio wedidit 55 160 "Geschafft! Wir haben es geschafft!"

# The cry of a pilot whose ship breaks apart, cut off by static.
espeak-ng -v de -p 70 -s 120 -w "$work/aah.raw.wav" "Aaaarrrgh!"
sox "$work/aah.raw.wav" "${fmt[@]}" "$work/aah.voice.wav" highpass 300 lowpass 3400 overdrive 14 \
    pitch -200 tremolo 18 40 gain -n -3 fade t 0 0 0.15
sox -n "${fmt[@]}" "$work/aah.static.wav" synth 0.35 whitenoise vol 0.35 bandpass 1800 2000 fade t 0 0.35 0.3
sox "$work/click.wav" "$work/aah.voice.wav" "$work/aah.static.wav" "$out/aah.wav" gain -n -2

# A heavy explosion: a low thump under a long rumble of brown noise.
sox -n "${fmt[@]}" "$work/rumble.wav" synth 1.6 brownnoise vol 0.9 lowpass 700 fade q 0.005 1.6 1.4
sox -n "${fmt[@]}" "$work/thump.wav" synth 0.5 sine 70-28 fade q 0.002 0.5 0.45
sox -n "${fmt[@]}" "$work/crack.wav" synth 0.12 whitenoise vol 0.6 lowpass 3000 fade q 0.001 0.12 0.1
sox -m "$work/rumble.wav" "$work/thump.wav" "$work/crack.wav" "$out/biggun.wav" gain -n -1

# A missile launch: ignition pop, then a hissing whoosh that falls away.
sox -n "${fmt[@]}" "$work/pop.wav" synth 0.08 sine 180-60 fade q 0.001 0.08 0.06
sox -n "${fmt[@]}" "$work/whoosh.wav" synth 0.85 pinknoise vol 0.8 \
    sinc 300-3500 fade q 0.05 0.85 0.6 tremolo 9 25
sox -m "$work/pop.wav" "$work/whoosh.wav" "$out/rak.wav" gain -n -2

# An energy weapon hit: a falling zap with a crackle.
sox -n "${fmt[@]}" "$work/zap1.wav" synth 0.35 square 1800-180 vol 0.35 fade q 0.002 0.35 0.25
sox -n "${fmt[@]}" "$work/zap2.wav" synth 0.35 sine 2600-400 vol 0.5 fade q 0.002 0.35 0.3
sox -n "${fmt[@]}" "$work/zap3.wav" synth 0.2 whitenoise vol 0.3 highpass 2500 fade q 0.001 0.2 0.18
sox -m "$work/zap1.wav" "$work/zap2.wav" "$work/zap3.wav" "$out/neutron.wav" lowpass 6000 gain -n -3

# The alien warning: an eerie warbling call with an echo.
sox -n "${fmt[@]}" "$work/alien1.wav" synth 1.6 sine 320-180 vol 0.6 tremolo 7 60 fade q 0.1 1.6 0.6
sox -n "${fmt[@]}" "$work/alien2.wav" synth 1.6 triangle 483-250 vol 0.35 tremolo 11 70 fade q 0.2 1.6 0.5
sox -m "$work/alien1.wav" "$work/alien2.wav" "$work/alien.mix.wav"
sox "$work/alien.mix.wav" "$out/alien.wav" echo 0.8 0.7 180 0.4 360 0.25 pad 0 0.4 gain -n -3

for f in "$out"/*.wav; do
    printf '%-14s %s s\n' "$(basename "$f")" "$(soxi -D "$f")"
done
