# shellcheck shell=bash disable=SC2154
# What recipes are made of. A layer starts with AT (seconds into the clip) and DB (its peak beside the
# other layers); most go on with SECONDS and end with any SoX effects. Pitches are in hertz, and
# 200/800 is a sweep. SoX only sweeps a sine downward that way; for other waves write 800:200.

readonly sound_font=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}

declare -rA programs=([celesta]=8 [glockenspiel]=9 [vibraphone]=11 [marimba]=12 [xylophone]=13 [organ]=17
    [pizzicato]=45 [harp]=46 [timpani]=47 [trumpet]=56 [trombone]=57 [tuba]=58 [muted_trumpet]=59 [brass]=61
    [bassoon]=70 [kalimba]=108 [woodblock]=115 [applause]=126 [drums]=0)

# shaped ENVELOPE AT DB SECONDS EFFECT...: a synthesised layer, `struck` (dying away by 40 dB) or `swelling`.
shaped() {
    local envelope long
    if [[ $1 == struck ]]; then
        long=$(calc "$4 * 2.5")
        envelope=(pad 0 "$long" fade l 0 "$long" "$long" fade h .001 "$4" .004)
    else
        envelope=(fade h "$(calc "$4 * .4")" "$4" "$(calc "$4 * .58")")
    fi
    layer "$2" "$3" -n "${@:5}" "${envelope[@]}"
}

# Sets `noise` to the effects that give SECONDS of noise unlike the last.
fresh_noise() { roll && noise=(synth "$(calc "$1 + $dice / 1000")" whitenoise vol .1 trim "$(calc "$dice / 1000")"); }

# tone AT DB SECONDS PITCH: a struck sine; falling fast, it is a thump, and rising, a bubble.
tone() { ! wanted || shaped struck "$1" "$2" "$3" synth "$3" sine "$4" vol .1 "${@:5}"; }

# buzz AT DB SECONDS PITCH: a sawtooth that swells and fades; motors, creaks and raspberries.
buzz() { ! wanted || shaped swelling "$1" "$2" "$3" synth "$3" sawtooth "$4" vol .05 "${@:5}"; }

# beep AT DB SECONDS PITCH: a steady electronic note.
beep() { ! wanted || layer "$1" "$2" -n synth "$3" triangle "$4" vol .1 "${@:5}" fade h .005 "$3" .02; }

# burst AT DB SECONDS LOW HIGH: struck noise between two pitches.
burst() {
    wanted || return 0
    fresh_noise "$3"
    shaped struck "$1" "$2" "$3" "${noise[@]}" highpass "$4" lowpass "$5" lowpass "$5" "${@:6}"
}

# whoosh AT DB SECONDS PITCH WIDTH: a swelling band of noise that follows PITCH.
whoosh() {
    wanted || return 0
    fresh_noise "$3"
    shaped swelling "$1" "$2" "$3" "${noise[@]}" lowpass "$5" synth "$3" sine fmod "$4" "${@:6}"
}

# clang AT DB SECONDS PITCH: struck metal, with the modes of a free bar; the high ones die first.
clang() {
    wanted || return 0
    local mode ratio drop life
    for mode in '1 0 1' '1.51 5 .8' '2.76 3 .65' '4.07 9 .45' '5.40 11 .3'; do
        read -r ratio drop life <<<"$mode"
        tone "$1" $(($2 - drop)) "$(calc "$3 * $life")" "$(calc "$4 * $ratio")" "${@:5}"
    done
}

# knock AT DB SECONDS PITCH: struck wood, plastic or bone.
knock() {
    wanted || return 0
    tone "$@"
    tone "$1" $(($2 - 6)) "$(calc "$3 / 2")" "$(calc "$4 * 2.4")"
    burst "$1" $(($2 - 5)) .02 "$4" 4000
}

# thud AT DB SECONDS PITCH: something heavy lands.
thud() {
    wanted || return 0
    tone "$1" "$2" "$3" "$(calc "$4 * 1.6")/$(calc "$4 * .4")" vol 6 overdrive 8
    burst "$1" $(($2 - 3)) "$(calc "$3 * .6")" "$4" "$(calc "$4 * 7")"
}

# bubble AT DB SECONDS PITCH and crack AT DB SECONDS PITCH: the grains of wet and of brittle things.
bubble() { ! wanted || tone "$1" "$2" "$3" "$4/$(calc "$4 * 2.2")"; }
crack() { ! wanted || burst "$1" "$2" "$3" 300 5000 bandpass "$4" 1.5q; }

# scatter AT DB SPAN COUNT LAYER SECONDS PITCH: COUNT of LAYER over SPAN, uneven in time, level and pitch.
scatter() {
    wanted || return 0
    local i at level fading=8
    [[ -z $period ]] || fading=0
    for ((i = 0; i < $4; i++)); do
        roll && at=$(calc "$1 + $3 * ($i + $dice / 1200) / $4")
        roll && level=$(($2 - dice / 160 - fading * i / $4))
        roll && "$5" "$at" "$level" "$6" $(($7 * (700 + dice * 7 / 10) / 1000))
    done
}

# drone DB WAVE PITCH: a note that fills a loop. PITCH, and any tremolo, must fit it a whole number of times.
drone() {
    ! wanted || layer 0 "$1" -n synth "$(calc "$period * 2")" "$2" "$3" vol .05 "${@:4}" trim "$period"
}

# rush DB LOW HIGH: noise that fills a loop, its ends overlapping at equal power.
rush() {
    wanted || return 0
    local length
    length=$(calc "$period + .2")
    fresh_noise "$length"
    layer 0 "$1" -n "${noise[@]}" highpass "$2" lowpass "$3" lowpass "$3" "${@:4}" fade q .2 "$length" .2
}

# sing AT DB SECONDS 'PITCH...' LETTERS [SETTING=VALUE...]: a voice; throat.awk lists letters and settings.
sing() {
    wanted || return 0
    local setting settings=()
    for setting in "${@:6}"; do settings+=(-v "$setting"); done
    awk -f throat.awk -v rate="$rate" -v seconds="$3" -v contour="$4" -v letters="$5" "${settings[@]}" \
        >"$scratch/voice.dat"
    layer "$1" "$2" "$scratch/voice.dat" fade h .008 "$3" .04
}

# whistle AT DB SECONDS 'PITCH...' [SETTING=VALUE...]: a pure note that slides through the pitches.
whistle() { sing "$1" "$2" "$3" "$4" a pure=1 "${@:5}"; }

# score AT DB FILE: an ABC score, played on the sound font.
score() {
    wanted || return 0
    abc2midi "$3" -silent -o "$scratch/score.mid"
    fluidsynth -niq -o synth.dynamic-sample-loading=1 -C0 -R$((channels > 1)) -g .3 -r "$rate" -O s32 \
        -F "$scratch/score.wav" "$sound_font" "$scratch/score.mid"
    layer "$1" "$2" "$scratch/score.wav" channels "$channels" "${@:4}"
}

# notes AT DB INSTRUMENT 'ABC': a phrase whose unit note lasts a tenth of a second.
notes() {
    wanted || return 0
    local channel=1
    [[ $3 != drums ]] || channel=10
    printf '%s\n' X:1 M:none L:1/16 Q:1/4=150 K:C "%%MIDI channel $channel" "%%MIDI program ${programs[$3]}" \
        '%%MIDI beat 105 105 105 1' '%%MIDI chordattack 0' "$4 z16" >"$scratch/notes.abc"
    score "$1" "$2" "$scratch/notes.abc" "${@:5}"
}

# cymbal AT DB SECONDS
cymbal() { notes "$1" "$2" drums '^C,16' lowpass 5000 fade t 0 "$3" "$3"; }

# splat AT DB: something soft and wet bursts.
splat() {
    thud "$1" $(($2 - 3)) .16 130
    burst "$1" "$2" .3 400 2600 tremolo 38 80
    scatter "$1" $(($2 - 5)) .35 8 bubble .05 420
}
