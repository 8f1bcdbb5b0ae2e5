#include "game/online/lzw_encoder.h"

namespace klomb {
namespace {

// Palette indices are 8 bits, so codes start at 9 and the two special ones follow the indices.
constexpr int kInitialCodeSize = 8;
constexpr int kClearCode = 1 << kInitialCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kFirstFreeCode = kClearCode + 2;
constexpr int kCodeLimit = 1 << LZWEncoder::kBits;

int MaxCode(int width) {
    return width == LZWEncoder::kBits ? kCodeLimit : (1 << width) - 1;
}

}  // namespace

LZWEncoder::LZWEncoder(std::span<const std::uint8_t> indices) : _indices(indices) {}

void LZWEncoder::Encode(std::vector<std::uint8_t>& out) {
    _out = &out;
    out.push_back(kInitialCodeSize);
    _width = kInitialCodeSize + 1;
    _maxCode = MaxCode(_width);
    _freeCode = kFirstFreeCode;
    _clearing = false;
    _accumulator = 0;
    _accumulatedBits = 0;
    _packetSize = 0;
    _keys.fill(-1);

    Output(kClearCode);
    if (!_indices.empty()) {
        int prefix = _indices[0];
        for (size_t p = 1; p < _indices.size(); ++p) {
            const int next = _indices[p];
            const int key = (next << kBits) | prefix;
            // Open addressing: a slot from both halves of the key, then steps back through the
            // table by a distance of its own.
            int slot = (next << 4) ^ prefix;
            const int stride = slot == 0 ? 1 : kHashSize - slot;
            while (_keys[slot] != key && _keys[slot] >= 0) {
                slot -= stride;
                if (slot < 0) slot += kHashSize;
            }
            if (_keys[slot] == key) {
                prefix = _codes[slot];
                continue;
            }
            Output(prefix);
            prefix = next;
            if (_freeCode < kCodeLimit) {
                _codes[slot] = _freeCode++;
                _keys[slot] = key;
            } else {
                ClearTable();
            }
        }
        Output(prefix);
    }
    Output(kEndCode);
    out.push_back(0);  // block terminator
    _out = nullptr;
}

void LZWEncoder::ClearTable() {
    _keys.fill(-1);
    _freeCode = kFirstFreeCode;
    _clearing = true;
    Output(kClearCode);
}

void LZWEncoder::Output(int code) {
    _accumulator |= static_cast<std::uint32_t>(code) << _accumulatedBits;
    _accumulatedBits += _width;
    while (_accumulatedBits >= 8) {
        _packet[_packetSize++] = static_cast<std::uint8_t>(_accumulator);
        if (_packetSize == static_cast<int>(_packet.size())) FlushPacket();
        _accumulator >>= 8;
        _accumulatedBits -= 8;
    }
    // The reader widens its codes once its table reaches the width's limit, one code after
    // the writer added that entry: so the width changes after the code is written.
    if (_clearing) {
        _width = kInitialCodeSize + 1;
        _maxCode = MaxCode(_width);
        _clearing = false;
    } else if (_freeCode > _maxCode) {
        ++_width;
        _maxCode = MaxCode(_width);
    }
    if (code == kEndCode) {
        if (_accumulatedBits > 0) {
            _packet[_packetSize++] = static_cast<std::uint8_t>(_accumulator);
            if (_packetSize == static_cast<int>(_packet.size())) FlushPacket();
        }
        _accumulator = 0;
        _accumulatedBits = 0;
        FlushPacket();
    }
}

void LZWEncoder::FlushPacket() {
    if (_packetSize == 0) return;
    _out->push_back(static_cast<std::uint8_t>(_packetSize));
    _out->insert(_out->end(), _packet.begin(), _packet.begin() + _packetSize);
    _packetSize = 0;
}

}  // namespace klomb
