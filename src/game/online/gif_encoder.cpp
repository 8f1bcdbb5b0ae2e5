#include "game/online/gif_encoder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/online/lzw_encoder.h"
#include "game/online/neu_quant.h"

namespace klomb {
namespace {

// Every table has 256 entries (size code 7); the quantiser fills 255 and the last stays black.
constexpr int kPaletteSize = 7;
constexpr int kTableBytes = 3 << (kPaletteSize + 1);

void Put16(std::vector<std::uint8_t>& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutText(std::vector<std::uint8_t>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void PutColorTable(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> palette) {
    bytes.insert(bytes.end(), palette.begin(), palette.end());
    bytes.resize(bytes.size() + kTableBytes - palette.size(), 0);
}

}  // namespace

GifEncoder::GifEncoder(int repeat, int quality)
    : _repeat(repeat >= 0 ? repeat : -1), _sampleInterval(std::clamp(quality, 1, 100)) {}

GifEncoder::~GifEncoder() {
    if (_file) std::fclose(_file);
}

void GifEncoder::SetDelay(int milliseconds) {
    _frameDelay = static_cast<int>(std::lround(milliseconds / 10.0));
}

bool GifEncoder::Start(const std::filesystem::path& file) {
    if (_file) throw std::logic_error("The gif has already started.");
    // "wb" empties a longer file that was there, so none of its old bytes trail the new one.
    _file = std::fopen(file.c_str(), "wb");
    if (!_file) return false;
    _path = file;
    _failed = false;
    _isFirstFrame = true;
    Write({'G', 'I', 'F', '8', '9', 'a'});
    return true;
}

void GifEncoder::AddFrame(const GifFrame& frame) {
    if (!_file) throw std::logic_error("Call Start() before adding frames to the gif.");
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Width > 0xFFFF || frame.Height > 0xFFFF ||
        frame.Data.size() != static_cast<size_t>(frame.Width) * frame.Height) {
        throw std::logic_error("A gif frame needs Width x Height colours.");
    }
    if (_isFirstFrame) {
        _width = frame.Width;
        _height = frame.Height;
    } else if (frame.Width != _width || frame.Height != _height) {
        throw std::logic_error("Every frame of a gif must have the first frame's size.");
    }

    // The frame runs from the bottom row up, the file from the top row down.
    _pixels.resize(3 * frame.Data.size());
    std::uint8_t* rgb = _pixels.data();
    for (int y = _height - 1; y >= 0; --y) {
        for (const Pixel& pixel : std::span(frame.Data).subspan(size_t(y) * _width, _width)) {
            *rgb++ = pixel.r;
            *rgb++ = pixel.g;
            *rgb++ = pixel.b;
        }
    }

    NeuQuant quantiser(_pixels, _sampleInterval);
    quantiser.Process();
    const auto palette = quantiser.ColorMap();
    // A game frame repeats its colours a lot, and the search for one costs far more than
    // remembering its answer, in a table of the colours seen last.
    _mappedColors.assign(size_t(1) << kMappedBits, 0);
    _mappedIndices.resize(_mappedColors.size());
    _indexedPixels.resize(frame.Data.size());
    for (size_t i = 0; i < _indexedPixels.size(); ++i) {
        const std::uint8_t* c = &_pixels[3 * i];
        const std::uint32_t key = 1u << 24 | std::uint32_t(c[0]) << 16 | c[1] << 8 | c[2];
        const size_t slot = (key * 2654435761u) >> (32 - kMappedBits);
        if (_mappedColors[slot] != key) {
            _mappedColors[slot] = key;
            _mappedIndices[slot] = static_cast<std::uint8_t>(quantiser.Map(c[0], c[1], c[2]));
        }
        _indexedPixels[i] = _mappedIndices[slot];
    }

    _bytes.clear();
    if (_isFirstFrame) {
        // Logical screen: a global table of 8-bit colours, size code 7; background 0, square.
        Put16(_bytes, _width);
        Put16(_bytes, _height);
        _bytes.insert(_bytes.end(), {0xF0 | kPaletteSize, 0, 0});
        PutColorTable(_bytes, palette);
        if (_repeat >= 0) {
            _bytes.insert(_bytes.end(), {0x21, 0xFF, 0x0B});
            PutText(_bytes, "NETSCAPE2.0");
            _bytes.insert(_bytes.end(), {0x03, 0x01});
            Put16(_bytes, _repeat);
            _bytes.push_back(0);
        }
    }
    // Graphic control: no disposal, no transparency, the delay.
    _bytes.insert(_bytes.end(), {0x21, 0xF9, 0x04, 0x00});
    Put16(_bytes, _frameDelay);
    _bytes.insert(_bytes.end(), {0, 0});
    // Image descriptor: the whole screen; later frames bring their own table.
    _bytes.push_back(0x2C);
    Put16(_bytes, 0);
    Put16(_bytes, 0);
    Put16(_bytes, _width);
    Put16(_bytes, _height);
    _bytes.push_back(_isFirstFrame ? 0 : 0x80 | kPaletteSize);
    if (!_isFirstFrame) PutColorTable(_bytes, palette);
    LZWEncoder(_indexedPixels).Encode(_bytes);
    Write(_bytes);
    _isFirstFrame = false;
}

bool GifEncoder::Finish() {
    if (!_file) throw std::logic_error("Can't finish a non-started gif.");
    Write({0x3B});
    const bool flushed = std::fflush(_file) == 0;
    const bool closed = std::fclose(_file) == 0;
    _file = nullptr;
    _isFirstFrame = true;
    _pixels = {};
    _indexedPixels = {};
    _bytes = {};
    _mappedColors = {};
    _mappedIndices = {};
    return flushed && closed && !_failed;
}

void GifEncoder::Cancel() {
    if (!_file) throw std::logic_error("Can't cancel a non-started gif.");
    (void)Finish();
    std::error_code ignored;
    std::filesystem::remove(_path, ignored);
}

void GifEncoder::Write(const std::vector<std::uint8_t>& bytes) {
    if (!_failed && std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size()) {
        _failed = true;
    }
}

}  // namespace klomb
