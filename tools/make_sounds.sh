#!/usr/bin/env bash
# Synthesises the game's sound cues into assets/sounds/ with sox, then encodes
# them with oggenc (Ogg Vorbis) and lame (MP3). Deterministic: sox -R fixes the
# noise generator, oggenc gets fixed stream serials.
# Needs the developer packages of tools/install-tool-deps.sh.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/sounds"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=44100
# Peaks land at -2 dBFS before encoding; lossy codecs overshoot a little, and
# the check at the end holds every decoded file at or below -1 dBFS.
NORM=-2
s() { sox -R -V1 "$@"; }
gen() { s -n -r $RATE -c 1 -b 16 "$@"; }

# click: a short bright tick.
gen "$work/click_tone.wav" synth 0.05 sine 2600-1100 fade q 0.001 0.05 0.045
gen "$work/click_noise.wav" synth 0.012 whitenoise highpass 3000 fade q 0.0005 0.012 0.011 pad 0 0.038
s -m "$work/click_tone.wav" "$work/click_noise.wav" "$work/click.wav" gain -n $NORM

# combat: a ragged burst of rifle fire with a short room tail, about 1 s.
shot() {  # shot FILE GAIN_DB PITCH_HZ
    gen "$work/sn.wav" synth 0.12 whitenoise lowpass 4200 fade l 0 0.12 0.119
    gen "$work/sb.wav" synth 0.12 brownnoise fade l 0 0.12 0.118
    gen "$work/st.wav" synth 0.09 sine "$3"-38 fade l 0 0.09 0.088 pad 0 0.03
    s -m -v 1 "$work/sn.wav" -v 0.9 "$work/sb.wav" -v 1.2 "$work/st.wav" "$1" gain "$2"
}
offsets=(0.00 0.08 0.19 0.26 0.39 0.47 0.58 0.70)
gains=(0 -2 -1 -4 0 -3 -2 -5)
pitches=(120 105 130 98 118 110 125 100)
mixin=()
for i in "${!offsets[@]}"; do
    shot "$work/shot$i.wav" "${gains[$i]}" "${pitches[$i]}"
    s "$work/shot$i.wav" "$work/shotp$i.wav" pad "${offsets[$i]}" 0.4
    mixin+=("$work/shotp$i.wav")
done
s -m "${mixin[@]}" "$work/burst.wav" reverb 12 50 20 60 0 0 trim 0 1.0 fade q 0 1.0 0.18 gain -n $NORM

# influence success: a rising major arpeggio.
notes=(523.25 659.25 783.99 1046.50)
parts=()
for i in "${!notes[@]}"; do
    f=${notes[$i]}
    gen "$work/n$i.wav" synth 0.13 sine "$f" fade q 0.004 0.13 0.08
    parts+=("$work/n$i.wav")
done
s "${parts[@]}" "$work/rise.wav"
gen "$work/bell.wav" synth 0.45 sine 1046.5 sine 2093 fade q 0.005 0.45 0.4 gain -10
s "$work/rise.wav" "$work/rise_p.wav" pad 0 0.2
s "$work/bell.wav" "$work/bell_p.wav" pad 0.39 0
s -m "$work/rise_p.wav" "$work/bell_p.wav" "$work/influence_success.wav" reverb 20 50 30 gain -n $NORM

# influence failure: a falling, dull two-step slide.
gen "$work/f1.wav" synth 0.22 sawtooth 392-330 lowpass 1400 fade q 0.005 0.22 0.06
gen "$work/f2.wav" synth 0.42 sawtooth 311-150 lowpass 1000 fade q 0.005 0.42 0.3
gen "$work/fs.wav" synth 0.64 sine 196-75 fade q 0.01 0.64 0.4 gain -6
s "$work/f1.wav" "$work/f2.wav" "$work/fall.wav"
s -m "$work/fall.wav" "$work/fs.wav" "$work/influence_fail.wav" gain -n $NORM

# march: five boot-and-drum steps, each a little different.
bases=(150 138 162 132 156)
for i in "${!bases[@]}"; do
    b=${bases[$i]}
    gen "$work/mt.wav" synth 0.30 sine "$b"-52 fade q 0.002 0.30 0.26
    gen "$work/mn.wav" synth 0.06 brownnoise lowpass $((700 + i * 90)) fade q 0.001 0.06 0.05 pad 0 0.24
    gen "$work/mc.wav" synth 0.02 whitenoise bandpass 2400 800 fade q 0.0005 0.02 0.018 pad 0 0.28
    s -m -v 1.3 "$work/mt.wav" -v 1 "$work/mn.wav" -v 0.35 "$work/mc.wav" "$work/march_$i.wav" \
        pad 0 0.08 gain -n $NORM
done

# Encode. Fixed serials keep the Ogg streams byte-identical between runs.
serial=1000
for name in click influence_success influence_fail march_0 march_1 march_2 march_3 march_4; do
    oggenc --quiet -q 5 --serial $serial -o "$out/$name.ogg" "$work/$name.wav"
    serial=$((serial + 1))
done
lame --quiet -q 2 -b 128 -m m --noreplaygain "$work/burst.wav" "$out/combat.mp3"

# Every decoded file must peak at or below -1 dBFS.
status=0
for f in "$out"/*.ogg "$out"/*.mp3; do
    peak=$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    len=$(sox --i -D "$f")
    printf '%-24s %6.3f s  peak %s dBFS\n' "$(basename "$f")" "$len" "$peak"
    if awk -v p="$peak" 'BEGIN {exit !(p > -1.0)}'; then
        echo "make_sounds: $f peaks above -1 dBFS" >&2
        status=1
    fi
done
exit $status
