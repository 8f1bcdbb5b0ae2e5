#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace klomb {

/// Compresses a picture's palette indices the way GIF image data holds them: variable-width codes
/// of 9 to 12 bits, packed from the lowest bit up into sub-blocks of at most 254 bytes.
class LZWEncoder {
public:
    static constexpr int kBits = 12;  ///< the widest code: 4096 codes in all
    static constexpr int kHashSize = 5003;

    /// `indices` holds one entry of a 256-colour palette a pixel and must outlive the encoder.
    explicit LZWEncoder(std::span<const std::uint8_t> indices);

    /// Appends the minimum code size, the sub-blocks and the block terminator.
    void Encode(std::vector<std::uint8_t>& out);

private:
    void Output(int code);
    void ClearTable();
    void FlushPacket();

    std::span<const std::uint8_t> _indices;
    std::vector<std::uint8_t>* _out = nullptr;
    std::array<int, kHashSize> _keys;   ///< prefix code and next index of a string, or -1
    std::array<int, kHashSize> _codes;  ///< that string's code
    int _width = 0;                     ///< of the next code, in bits
    int _maxCode = 0;                   ///< the last code that fits in that width
    int _freeCode = 0;                  ///< the next string's code
    bool _clearing = false;             ///< a clear code is on its way: back to 9 bits after it
    std::uint32_t _accumulator = 0;
    int _accumulatedBits = 0;
    std::array<std::uint8_t, 254> _packet;
    int _packetSize = 0;
};

}  // namespace klomb
