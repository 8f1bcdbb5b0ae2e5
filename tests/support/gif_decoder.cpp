/*
 * Decodes a GIF front to back through one `Reader`, whose position is shared by all the parsing
 * steps, so the reads must stay in the order of the format. `Parse` takes the header, then block
 * after block up to the trailer, carrying a delay from a control block to the image that follows.
 * Each image's joined sub-blocks go through `Decompress` to become table indices, which are then
 * looked up as colours. Interlaced images and frames smaller than the screen are refused as well,
 * and a throw leaves no partial result.
 */
#include "support/gif_decoder.h"

#include <fstream>
#include <stdexcept>

namespace klomb {
namespace {

class Reader {
public:
    explicit Reader(const std::string& bytes) : _bytes(bytes) {}

    int Byte() {
        // Words, texts, blocks and tables are all read through here, so this one check covers
        // them.
        if (_at >= _bytes.size()) throw std::runtime_error("the file ends too soon");
        // Without the cast, a byte such as 0xFF could come out negative where `char` is signed.
        return static_cast<std::uint8_t>(_bytes[_at++]);
    }
    int Word() {
        // The low byte needs a statement of its own, since the operands of `|` have no fixed
        // order. Bytes 0x40, 0x01 give 0x0140, or 320.
        const int low = Byte();
        return low | Byte() << 8;
    }
    std::string Text(size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i) text += static_cast<char>(Byte());
        return text;
    }
    /// Sub-blocks up to their terminator, joined.
    std::string Blocks() {
        std::string data;
        while (const int length = Byte()) data += Text(length);
        return data;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    // Only a reference, so the string must outlive the reader.
    const std::string& _bytes;
    size_t _at = 0;
};

std::vector<DecodedGif::Rgb> Table(Reader& in, int sizeCode) {
    // Code 0 gives 2 entries, code 7 gives 256.
    std::vector<DecodedGif::Rgb> table(size_t(2) << sizeCode);
    for (auto& entry : table) {
        for (auto& channel : entry) channel = static_cast<std::uint8_t>(in.Byte());
    }
    return table;
}

// Variable-width codes, lowest bit first; the table grows one entry a code and widens when full.
std::vector<int> Decompress(const std::string& data, int minimumSize, size_t pixelCount,
                            int& resets) {
    // The first clear code brings this to 0, so a stream without one leaves -1.
    resets = -1;
    const int clear = 1 << minimumSize;
    const int end = clear + 1;
    std::vector<std::vector<int>> strings;
    auto reset = [&] {
        // The clear and end codes get empty slots, which keeps a string's position equal to its
        // code. With a minimum size of 2 they are 4 and 5, and the first string added is 6.
        strings.assign(clear + 2, {});
        for (int i = 0; i < clear; ++i) strings[i] = {i};
    };
    reset();
    int width = minimumSize + 1;
    size_t bit = 0;
    auto code = [&] {
        int value = 0;
        for (int i = 0; i < width; ++i, ++bit) {
            if (bit / 8 >= data.size()) throw std::runtime_error("the image data ends too soon");
            value |= ((static_cast<std::uint8_t>(data[bit / 8]) >> (bit % 8)) & 1) << i;
        }
        return value;
    };
    std::vector<int> out;
    int previous = -1;
    for (;;) {
        const int c = code();
        if (c == clear) {
            ++resets;
            reset();
            width = minimumSize + 1;
            // The code after a clear has no predecessor, so it adds no entry.
            previous = -1;
            continue;
        }
        if (c == end) break;
        std::vector<int> string;
        if (c < static_cast<int>(strings.size()) && (c < clear || c > end)) {
            string = strings[c];
        } else if (c == static_cast<int>(strings.size()) && previous >= 0) {
            // The code may name the very entry this step is about to add, which is the previous
            // string plus its own first index. With a minimum size of 2, the codes 4, 1, 6 reach
            // this at 6 and give {1, 1}.
            string = strings[previous];
            string.push_back(strings[previous][0]);
        } else {
            throw std::runtime_error("a code that is not in the table: " + std::to_string(c));
        }
        // A full table stays as it is until the next clear code, and codes remain 12 bits wide.
        if (previous >= 0 && strings.size() < 4096) {
            std::vector<int> added = strings[previous];
            added.push_back(string[0]);
            strings.push_back(std::move(added));
        }
        // This must follow the addition: from a width of 3, the eighth entry makes the next code 4
        // bits wide.
        if (strings.size() == (size_t(1) << width) && width < 12) ++width;
        out.insert(out.end(), string.begin(), string.end());
        previous = c;
    }
    // Rounds up to whole bytes, so unused bits in the last one are accepted: 11 bits read must
    // mean exactly 2 bytes.
    if (bit / 8 + (bit % 8 ? 1 : 0) != data.size()) {
        throw std::runtime_error("bytes after the end code");
    }
    if (out.size() != pixelCount) throw std::runtime_error("the wrong number of pixels");
    return out;
}

}  // namespace

DecodedGif DecodedGif::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("no such file: " + file.string());
    return Parse({std::istreambuf_iterator(stream), {}});
}

DecodedGif DecodedGif::Parse(const std::string& bytes) {
    Reader in(bytes);
    if (in.Text(6) != "GIF89a") throw std::runtime_error("not a GIF89a");
    DecodedGif gif;
    gif.width = in.Word();
    gif.height = in.Word();
    const int screen = in.Byte();
    in.Byte();  // background
    in.Byte();  // aspect
    std::vector<Rgb> global;
    if (screen & 0x80) global = Table(in, screen & 7);

    // -1 marks a frame that had no control block before it.
    int delay = -1;
    for (;;) {
        const int introducer = in.Byte();
        if (introducer == 0x3B) break;
        if (introducer == 0x21) {
            const int label = in.Byte();
            if (label == 0xFF) {
                // The 11-byte identifier and the data after it arrive joined: 11 + 3 bytes make
                // the 14 checked below, with the loop count in the last two, low byte first.
                const std::string application = in.Blocks();
                if (application.substr(0, 11) == "NETSCAPE2.0") {
                    if (application.size() != 14 || application[11] != 1) {
                        throw std::runtime_error("a malformed loop block");
                    }
                    gif.loops = static_cast<std::uint8_t>(application[12]) |
                                static_cast<std::uint8_t>(application[13]) << 8;
                }
            } else if (label == 0xF9) {
                const std::string control = in.Blocks();
                if (control.size() != 4) throw std::runtime_error("a malformed control block");
                delay = static_cast<std::uint8_t>(control[1]) |
                        static_cast<std::uint8_t>(control[2]) << 8;
            } else {
                in.Blocks();
            }
            continue;
        }
        if (introducer != 0x2C) throw std::runtime_error("an unknown block");
        Frame frame;
        frame.delay = delay;
        const int left = in.Word();
        const int top = in.Word();
        const int width = in.Word();
        const int height = in.Word();
        if (left || top || width != gif.width || height != gif.height) {
            throw std::runtime_error("a frame that does not cover the screen");
        }
        const int packed = in.Byte();
        if (packed & 0x40) throw std::runtime_error("interlaced");
        frame.localTable = packed & 0x80;
        const std::vector<Rgb> table = frame.localTable ? Table(in, packed & 7) : global;
        if (table.empty()) throw std::runtime_error("a frame with no colour table");
        // Read before the call below, because the order in which arguments are evaluated is not
        // fixed.
        const int minimumSize = in.Byte();
        frame.indices =
            Decompress(in.Blocks(), minimumSize, size_t(width) * height, frame.tableResets);
        frame.table = table;
        for (const int index : frame.indices) {
            // The minimum code size can allow more indices than the table has: size 3 reaches 7,
            // while the table may hold 4.
            if (index >= static_cast<int>(table.size())) throw std::runtime_error("off the table");
            frame.pixels.push_back(table[index]);
        }
        gif.frames.push_back(std::move(frame));
        delay = -1;
    }
    if (!in.AtEnd()) throw std::runtime_error("bytes after the trailer");
    return gif;
}

}  // namespace klomb
