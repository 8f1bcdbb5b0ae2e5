#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace klomb {

/// Learns a palette of 255 colours from a picture with a small self-organising network of
/// neurons, then finds each colour's nearest entry. All in integers, so one picture always
/// gives one palette.
class NeuQuant {
public:
    static constexpr int kNetSize = 255;  ///< palette entries; a GIF table's 256th stays black
    static constexpr int kMinPictureBytes = 3 * 503;

    /// `rgb` holds three bytes a pixel and must outlive the quantiser. `sampleFactor` (1..100)
    /// learns from every that-many-th pixel; a picture under `kMinPictureBytes` is learned whole.
    NeuQuant(std::span<const std::uint8_t> rgb, int sampleFactor);

    /// Learns, then readies the palette and its index. Call once, before the rest.
    void Process();
    /// 255 entries of R, G, B.
    std::array<std::uint8_t, 3 * kNetSize> ColorMap() const;
    /// The entry nearest to the colour, by the sum of the channel differences.
    int Map(int r, int g, int b) const;

private:
    struct Neuron {
        int r, g, b;
        int index;  ///< the entry it fills in the palette
    };

    void Learn();
    int Contest(int r, int g, int b);
    void AlterSingle(int alpha, int i, int r, int g, int b);
    void AlterNeighbours(int radius, int i, int r, int g, int b);
    void BuildIndex();

    // While learning, the neurons are kept a channel an array, biased, with one more that never
    // wins, so that the contest runs over a whole number of vector lanes.
    static constexpr int kLanes = kNetSize + 1;
    template <typename T>
    using Column = std::array<T, kLanes>;

    std::span<const std::uint8_t> _rgb;
    int _sampleFactor;
    Column<int> _r, _g, _b;
    Column<int> _frequency;
    Column<int> _bias;
    Column<int> _distance, _biasDistance;   ///< the contest's scratch
    std::array<Neuron, kNetSize> _network;  ///< the learned colours, sorted by green
    std::array<int, 256> _greenIndex{};     ///< where the search for a green value starts
    std::array<int, 32> _radiusPower{};     ///< a neighbour's share of a step, by distance
};

}  // namespace klomb
