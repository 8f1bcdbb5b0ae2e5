# shellcheck shell=bash disable=SC2034
# Collects the layers of one clip at a time, mixes them, sets the loudness and writes the file.

readonly rate=32000
readonly ceiling=-3 # dBFS; leaves room for the encoder's overshoot

# What a clip's loudest moment measures, in dBFS. The more often it is heard, the lower.
declare -rA loudness=([faint]=-28 [soft]=-22 [plain]=-18 [loud]=-13)

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# SoX with repeatable noise and no dither, so that a rebuild gives the same files.
sox() { command sox -R -D -V1 "$@"; }

# open_studio FOLDER [PATTERN...]
open_studio() {
    folder=$1 patterns=("${@:2}") name='' written=0
    scratch=$(mktemp -d)
    trap 'rm -r "$scratch"' EXIT
}

close_studio() {
    write_clip
    ((written > 0)) || { echo "No clip is called ${patterns[*]}" >&2 && exit 1; }
}

# clip NAME LOUDNESS: the layers that follow, up to the next clip or loop, make NAME.ogg.
clip() {
    write_clip
    name='' target=${loudness[$2]} period='' channels=1 layers=() finish=()
    local pattern
    for pattern in "${patterns[@]:-*}"; do
        # shellcheck disable=SC2053
        if [[ $1 == $pattern ]]; then name=$1; fi
    done
    seed=$(cksum <<<"$1") seed=${seed% *}
}

# loop NAME LOUDNESS SECONDS: a clip whose sound past SECONDS wraps round to its start.
loop() { clip "$1" "$2" && period=$3; }

stereo() { channels=2; }

# finish EFFECT...: SoX effects for the whole mix.
finish() { finish=("$@"); }

# Gives a blow more body: rounds off its peak and lets the corridor answer.
punch() { finish norm -1 contrast 40 gain -10 reverb 30 70 60; }

# False while the recipes pass through a clip that was not asked for.
wanted() { [[ -n $name ]]; }

# Sets `dice` to 0..999, from a series that depends only on the clip's name.
roll() { seed=$(((seed * 1103515245 + 12345) % 2147483648)) dice=$((seed / 65536 % 1000)); }

# layer AT DB INPUT EFFECT...: adds to the mix, AT seconds in, a sound that peaks at DB.
layer() {
    local file=$scratch/${#layers[@]}.wav input=("$3")
    [[ $3 != -n ]] || input=(-r "$rate" -n)
    sox "${input[@]}" -b 32 -c "$channels" "$file" "${@:4}" norm $(($2 - 6)) pad "$1"
    layers+=("$file")
}

# mix OUTPUT INPUT...
mix() {
    if (($# > 2)); then sox -m "${@:2}" "$1"; else cp "$2" "$1"; fi
}

# measure FILE ROW EFFECT...: one figure of the statistics, which SoX only starts to gather after a lead-in.
measure() {
    sox "$1" -n "${@:3}" pad .5 .5 stats -w .05 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'
}

write_clip() {
    wanted || return 0
    local dry=$scratch/dry.wav wet=$scratch/wet.wav cut=$scratch/cut.wav
    mix "$dry" "${layers[@]}"
    sox "$dry" "$wet" norm -12 pad 0 1 "${finish[@]}" highpass 40 lowpass 6500 norm -6
    if [[ -n $period ]]; then
        sox "$wet" "$scratch/head.wav" trim 0 "$period"
        sox "$wet" "$scratch/tail.wav" trim "$period" "$period"
        mix "$cut" "$scratch/head.wav" "$scratch/tail.wav"
    else
        sox "$wet" "$cut" reverse silence 1 1 -50d fade h .02 reverse fade h .001 pad .006 .006
    fi

    # Deep bass is left out of the measure, as small speakers leave it out of the sound.
    local toTarget toCeiling
    toTarget=$(calc "$target - ($(measure "$cut" 'RMS Pk dB' highpass -1 150))")
    toCeiling=$(calc "$ceiling - ($(measure "$cut" 'Pk lev dB'))")
    sox "$cut" -b 16 "$scratch/final.wav" gain "$(calc "($toTarget < $toCeiling ? $toTarget : $toCeiling)")"
    oggenc --quiet --quality 4 --serial 1 --output "$folder/$name.ogg" "$scratch/final.wav"
    echo "$name"
    written=$((written + 1))
}
