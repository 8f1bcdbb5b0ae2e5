#include "game/online/neu_quant.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace klomb {
namespace {

// Colours are learned 16 times finer than a byte.
constexpr int kNetBiasShift = 4;
constexpr int kCycles = 100;

// Frequencies and biases are fractions of 1 << 16.
constexpr int kIntBiasShift = 16;
constexpr int kIntBias = 1 << kIntBiasShift;
constexpr int kGammaShift = 10;
constexpr int kBetaShift = 10;
constexpr int kBeta = kIntBias >> kBetaShift;
constexpr int kBetaGamma = kIntBias << (kGammaShift - kBetaShift);

// The neighbourhood starts at an eighth of the network and shrinks by a thirtieth a cycle.
constexpr int kRadiusBiasShift = 6;
constexpr int kInitialRadius = (NeuQuant::kNetSize >> 3) << kRadiusBiasShift;
constexpr int kRadiusDecrement = 30;

// The learning rate starts at 1, in fractions of 1 << 10.
constexpr int kAlphaBiasShift = 10;
constexpr int kInitialAlpha = 1 << kAlphaBiasShift;
constexpr int kRadBiasShift = 8;
constexpr int kRadBias = 1 << kRadBiasShift;
constexpr int kAlphaRadBias = 1 << (kAlphaBiasShift + kRadBiasShift);

// Sampling strides: three bytes times the first of these that does not divide the picture.
constexpr int kPrimes[] = {499, 491, 487, 503};

}  // namespace

NeuQuant::NeuQuant(std::span<const std::uint8_t> rgb, int sampleFactor)
    : _rgb(rgb), _sampleFactor(std::clamp(sampleFactor, 1, 100)) {
    for (int i = 0; i < kNetSize; ++i) {
        _r[i] = _g[i] = _b[i] = (i << (kNetBiasShift + 8)) / kNetSize;
        _frequency[i] = kIntBias / kNetSize;
        _bias[i] = 0;
    }
    // Far from every colour, and with no frequency its bias never moves.
    _r[kNetSize] = _g[kNetSize] = _b[kNetSize] = 1 << 20;
    _frequency[kNetSize] = 0;
    _bias[kNetSize] = 0;
}

void NeuQuant::Process() {
    Learn();
    for (int i = 0; i < kNetSize; ++i) {
        _network[i] = {std::clamp(_r[i] >> kNetBiasShift, 0, 255),
                       std::clamp(_g[i] >> kNetBiasShift, 0, 255),
                       std::clamp(_b[i] >> kNetBiasShift, 0, 255), i};
    }
    BuildIndex();
}

std::array<std::uint8_t, 3 * NeuQuant::kNetSize> NeuQuant::ColorMap() const {
    std::array<std::uint8_t, 3 * kNetSize> map{};
    for (const Neuron& neuron : _network) {
        map[3 * neuron.index] = static_cast<std::uint8_t>(neuron.r);
        map[3 * neuron.index + 1] = static_cast<std::uint8_t>(neuron.g);
        map[3 * neuron.index + 2] = static_cast<std::uint8_t>(neuron.b);
    }
    return map;
}

void NeuQuant::Learn() {
    const int bytes = static_cast<int>(_rgb.size());
    if (bytes < 3) return;
    const bool small = bytes < kMinPictureBytes;
    const int factor = small ? 1 : _sampleFactor;
    const int alphaDecrement = 30 + (factor - 1) / 3;
    // A picture of under a hundred pixels is gone over again until each cycle has had one: in
    // a single pass its last pixels would drag the neighbours of the first ones' neurons away.
    const int samples = std::max(bytes / (3 * factor), kCycles);
    const int samplesPerCycle = samples / kCycles;

    int step = 3;
    if (!small) {
        const int* prime = std::ranges::find_if(kPrimes, [&](int p) { return bytes % p != 0; });
        step = 3 * (prime == std::end(kPrimes) ? kPrimes[3] : *prime);
    }

    int alpha = kInitialAlpha;
    int radius = kInitialRadius;
    const auto shrink = [&] {
        int rad = radius >> kRadiusBiasShift;
        if (rad <= 1) rad = 0;
        for (int i = 0; i < rad; ++i) {
            _radiusPower[i] = alpha * (((rad * rad - i * i) * kRadBias) / (rad * rad));
        }
        return rad;
    };
    int rad = shrink();

    int position = 0;
    for (int i = 1; i <= samples; ++i) {
        const int r = _rgb[position] << kNetBiasShift;
        const int g = _rgb[position + 1] << kNetBiasShift;
        const int b = _rgb[position + 2] << kNetBiasShift;
        const int winner = Contest(r, g, b);
        AlterSingle(alpha, winner, r, g, b);
        if (rad) AlterNeighbours(rad, winner, r, g, b);

        position += step;
        if (position >= bytes) position -= bytes;
        if (i % samplesPerCycle == 0) {
            alpha -= alpha / alphaDecrement;
            radius -= radius / kRadiusDecrement;
            rad = shrink();
        }
    }
}

// The winner is the nearest neuron after a bias against those that win often, so that every
// neuron comes to stand for about as many pixels. Frequencies and biases are updated alongside.
int NeuQuant::Contest(int r, int g, int b) {
    // Each lane on its own first, which the compiler turns into vector code...
    for (int i = 0; i < kLanes; ++i) {
        const int distance = std::abs(_r[i] - r) + std::abs(_g[i] - g) + std::abs(_b[i] - b);
        _distance[i] = distance;
        _biasDistance[i] = distance - (_bias[i] >> (kIntBiasShift - kNetBiasShift));
        const int betaFrequency = _frequency[i] >> kBetaShift;
        _frequency[i] -= betaFrequency;
        _bias[i] += betaFrequency << kGammaShift;
    }
    // ...then the first of the nearest, as a plain search would find it.
    const auto first = [](const Column<int>& values) {
        int least = std::numeric_limits<int>::max();
        for (const int value : values) least = std::min(least, value);
        return static_cast<int>(std::ranges::find(values, least) - values.begin());
    };
    const int best = first(_distance);
    _frequency[best] += kBeta;
    _bias[best] -= kBetaGamma;
    return first(_biasDistance);
}

void NeuQuant::AlterSingle(int alpha, int i, int r, int g, int b) {
    _r[i] -= alpha * (_r[i] - r) / kInitialAlpha;
    _g[i] -= alpha * (_g[i] - g) / kInitialAlpha;
    _b[i] -= alpha * (_b[i] - b) / kInitialAlpha;
}

// Pulls the neighbours on both sides towards the colour, less the farther they are.
void NeuQuant::AlterNeighbours(int radius, int i, int r, int g, int b) {
    const int low = std::max(i - radius, -1);
    const int high = std::min(i + radius, kNetSize);
    const auto pull = [&](int n, int power) {
        _r[n] -= power * (_r[n] - r) / kAlphaRadBias;
        _g[n] -= power * (_g[n] - g) / kAlphaRadBias;
        _b[n] -= power * (_b[n] - b) / kAlphaRadBias;
    };
    for (int up = i + 1, down = i - 1, distance = 1; up < high || down > low; ++distance) {
        const int power = _radiusPower[distance];
        if (up < high) pull(up++, power);
        if (down > low) pull(down--, power);
    }
}

// Sorts the network by green and notes, for each green value, a neuron near it to search from.
void NeuQuant::BuildIndex() {
    std::ranges::sort(_network, [](const Neuron& a, const Neuron& b) {
        return a.g != b.g ? a.g < b.g : a.index < b.index;
    });
    int previous = 0;
    int start = 0;
    for (int i = 0; i < kNetSize; ++i) {
        const int green = _network[i].g;
        if (green == previous) continue;
        _greenIndex[previous] = (start + i) >> 1;
        for (int j = previous + 1; j < green; ++j) _greenIndex[j] = i;
        previous = green;
        start = i;
    }
    _greenIndex[previous] = (start + kNetSize - 1) >> 1;
    for (int j = previous + 1; j < 256; ++j) _greenIndex[j] = kNetSize - 1;
}

// Searches outwards from the colour's green in both directions, each until green alone is
// farther than the best found.
int NeuQuant::Map(int r, int g, int b) const {
    int bestDistance = 1000;
    int best = 0;
    const auto consider = [&](const Neuron& n, int distance) {
        distance += std::abs(n.r - r);
        if (distance >= bestDistance) return;
        distance += std::abs(n.b - b);
        if (distance >= bestDistance) return;
        bestDistance = distance;
        best = n.index;
    };
    int up = _greenIndex[g];
    int down = up - 1;
    while (up < kNetSize || down >= 0) {
        if (up < kNetSize) {
            const Neuron& n = _network[up];
            const int distance = n.g - g;
            if (distance >= bestDistance) {
                up = kNetSize;
            } else {
                ++up;
                consider(n, std::abs(distance));
            }
        }
        if (down >= 0) {
            const Neuron& n = _network[down];
            const int distance = g - n.g;
            if (distance >= bestDistance) {
                down = -1;
            } else {
                --down;
                consider(n, std::abs(distance));
            }
        }
    }
    return best;
}

}  // namespace klomb
