# A cartoon throat: a buzz that slides along a pitch contour, through three formant filters that slide
# from letter to letter. Prints samples in SoX's text format.
#
#   contour   pitches in hertz, evenly spread over `seconds`
#   letters   evenly spread too: the vowels a e i o u, the murmurs m l r b, h for a breath, . for a rest
#   size      of the head: 1 is a man's, 0.85 a woman's, 1.3 an ogre's
#   vibrato   depth as a share of the pitch, `wobble` times a second
#   rasp      0..1, a growl
#   breath    0..1, air in the voice
#   ring      hertz of a ring modulator, for machines
#   pure      1 gives a bare sine in place of the voice

function mouth(letter, first, second, third, voiced) {
    formant[letter, 1] = first / size
    formant[letter, 2] = second / size
    formant[letter, 3] = third / size
    voicing[letter] = voiced
}

function pitchAt(progress,    place, point) {
    place = progress * (points - 1)
    point = int(place) + 1
    return points == 1 ? pitch[1] : pitch[point] * (pitch[point + 1] / pitch[point]) ^ (place - int(place))
}

# A sawtooth whose edge is rounded over two samples, against aliasing.
function saw(phase, step) {
    if (phase < step) return 2 * phase - 1 + (1 - phase / step) ^ 2
    if (phase > 1 - step) return 2 * phase - 1 - (1 - (1 - phase) / step) ^ 2
    return 2 * phase - 1
}

function noise() {
    seed = seed * 16807 % 2147483647
    return seed / 1073741823 - 1
}

# One sample through a state-variable band-pass that follows the letter's nth formant.
function resonate(n, letter, input,    tuning) {
    centre[n] = centre[n] ? centre[n] + (formant[letter, n] - centre[n]) * glide : formant[letter, n]
    tuning = 2 * sin(tau / 2 * centre[n] / rate)
    low[n] += tuning * band[n]
    band[n] += tuning * (input - low[n] - band[n] * (0.06 + 80 / centre[n]))
    return band[n]
}

BEGIN {
    tau = 6.283185307
    glide = 1 / (0.018 * rate)
    seed = 1
    if (!size) size = 1
    if (!wobble) wobble = 6
    mouth("a", 760, 1200, 2550, 1)
    mouth("e", 540, 1820, 2500, 0.9)
    mouth("i", 310, 2220, 2950, 0.7)
    mouth("o", 500, 860, 2450, 1)
    mouth("u", 330, 760, 2300, 0.7)
    mouth("m", 250, 1100, 2300, 0.25)
    mouth("l", 360, 1300, 2800, 0.45)
    mouth("r", 460, 1200, 1600, 0.7)
    mouth("b", 200, 800, 2200, 0.03)
    mouth("h", 650, 1400, 2500, 0)
    mouth(".", 450, 1400, 2500, 0)
    points = split(contour, pitch, " ")

    print "; Sample Rate " rate
    print "; Channels 1"
    for (i = 0; i < seconds * rate; i++) {
        time = i / rate
        letter = substr(letters, int(time / seconds * length(letters)) + 1, 1)
        step = pitchAt(time / seconds) * (1 + vibrato * sin(tau * wobble * time) + jitter) / rate
        phase += step
        if (phase >= 1) {
            phase -= 1
            jitter = pure ? 0 : noise() * (0.006 + 0.09 * rasp)
        }
        voice += (voicing[letter] - voice) * glide * 1.6
        air += ((letter == "h" ? 0.35 : breath * voicing[letter]) - air) * glide * 1.6
        source = voice * saw(phase, step) * (1 - rasp * (0.5 + 0.5 * sin(tau * 34 * time))) + air * noise()
        sample = resonate(1, letter, source) - 0.7 * resonate(2, letter, source) + 0.3 * resonate(3, letter, source)
        if (pure) sample = sin(tau * phase)
        if (ring) sample *= sin(tau * ring * time)
        print time, sample * 0.03
    }
}
