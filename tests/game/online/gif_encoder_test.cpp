/*
 * Encodes small made-up pictures with GifEncoder and checks the file in two ways: decoded again by
 * DecodedGif, and byte by byte against the GIF layout. Frames are stored bottom row first while
 * decoded pixels run top row first, so the helpers flip the rows before comparing. Expected
 * palettes and indices come from running NeuQuant directly on the same pixels. Encode takes an
 * encoder through its required order, Start, frames, Finish, and the last test steps outside that
 * order.
 */
#include "game/online/gif_encoder.h"

#include <fstream>
#include <random>

#include <gmock/gmock.h>

#include "game/online/neu_quant.h"
#include "platform/temp_folder.h"
#include "support/gif_decoder.h"

namespace klomb {
namespace {

using namespace std::literals;

/// `paint(x, y)` with y from the top; stored from the bottom row up, as captured.
template <typename Paint>
GifFrame Picture(int width, int height, Paint paint) {
    // In a 2x2 picture paint(0, 0), the top left, lands in Data[2], and paint(0, 1) in Data[0].
    GifFrame frame{width, height, std::vector<Pixel>(size_t(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            frame.Data[size_t(height - 1 - y) * width + x] = paint(x, y);
    }
    return frame;
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    // The cast is needed because char may be signed: 0xF7 has to print as F7, not as a negative
    // number.
    for (const char c : bytes) hex += fmt::format("{:02X} ", static_cast<std::uint8_t>(c));
    return hex;
}

int LargestDifference(const GifFrame& frame, const DecodedGif::Frame& decoded) {
    int largest = 0;
    for (int y = 0; y < frame.Height; ++y) {
        for (int x = 0; x < frame.Width; ++x) {
            const Pixel in = frame.Data[size_t(frame.Height - 1 - y) * frame.Width + x];
            const DecodedGif::Rgb out = decoded.pixels[size_t(y) * frame.Width + x];
            // The subtraction happens in int, so 10 - 250 gives -240 rather than wrapping.
            for (const int d : {in.r - out[0], in.g - out[1], in.b - out[2]}) {
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    return largest;
}

/// What the quantiser alone makes of a frame: its palette and each pixel's entry, top row first.
std::pair<std::vector<DecodedGif::Rgb>, std::vector<int>> Quantised(const GifFrame& frame,
                                                                    int quality) {
    std::vector<std::uint8_t> rgb;
    // Going from the last stored row to the first yields the top row first; the indices returned
    // below follow this order.
    for (int y = frame.Height - 1; y >= 0; --y) {
        for (int x = 0; x < frame.Width; ++x) {
            const Pixel p = frame.Data[size_t(y) * frame.Width + x];
            rgb.insert(rgb.end(), {p.r, p.g, p.b});
        }
    }
    NeuQuant quantiser(rgb, quality);
    quantiser.Process();
    const auto map = quantiser.ColorMap();
    // The table is always 256 colours long. Entries the quantiser doesn't fill stay black, and the
    // comparison with the decoded table covers them too.
    std::vector<DecodedGif::Rgb> table(256, DecodedGif::Rgb{0, 0, 0});
    for (int i = 0; i < NeuQuant::kNetSize; ++i)
        table[i] = {map[3 * i], map[3 * i + 1], map[3 * i + 2]};
    std::vector<int> indices;
    for (size_t i = 0; i < rgb.size(); i += 3)
        indices.push_back(quantiser.Map(rgb[i], rgb[i + 1], rgb[i + 2]));
    return {table, indices};
}

class GifEncoderTest : public testing::Test {
protected:
    // A failed ASSERT returns from Encode alone; the calling test runs on.
    void Encode(const std::vector<GifFrame>& frames, int quality = 10) {
        GifEncoder encoder(0, quality);
        // Reaches the file as 5: GIF counts hundredths of a second, so 46 ms is 4.6, rounded
        // rather than cut to 4.
        encoder.SetDelay(46);
        ASSERT_TRUE(encoder.Start(file));
        for (const GifFrame& frame : frames) encoder.AddFrame(frame);
        ASSERT_TRUE(encoder.Finish());
    }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "replay.gif";
};

TEST_F(GifEncoderTest, ReadsBackAsTheSameFramesFromTwoPixelsToNoiseThatFillsTheCodeTable) {
    // The fixed seed gives the same noise on each run. Frames are drawn once, when the cases are
    // built, so the encoder and Quantised read the same pixels.
    std::mt19937 noise(7);
    const auto blocks = [](int x, int y) {
        // Twelve flat colours in stripes, the top unlike the bottom.
        const int band = (x / 5 + 3 * (y / 7)) % 12;
        // Fits a byte for bands 0 to 11. At x = 12, y = 8 the band is 2 + 3 = 5, giving 105, 170,
        // 240.
        return Pixel{std::uint8_t(band * 21), std::uint8_t(255 - band * 17),
                     std::uint8_t(band % 3 * 120)};
    };
    struct Case {
        const char* name;
        std::vector<GifFrame> frames;
        int quality;
        int tolerance;  ///< of any channel of any pixel; -1 leaves colours to the quantiser
        bool fillsTable;
    };
    const Case cases[] = {
        {"2x2",
         {Picture(2, 2,
                  [](int x, int y) {
                      return Pixel{std::uint8_t(250 * x), std::uint8_t(250 * y), 90};
                  })},
         25,
         4,
         false},
        {"three frames of stripes",
         {Picture(60, 45, blocks), Picture(60, 45, [&](int x, int y) { return blocks(y, x); }),
          Picture(60, 45, [&](int x, int y) { return blocks(59 - x, y); })},
         10,
         4,
         false},
        {"noise",
         {Picture(
              200, 150,
              [&](int, int) {
                  return Pixel{std::uint8_t(noise()), std::uint8_t(noise()), std::uint8_t(noise())};
              }),
          Picture(200, 150,
                  [&](int x, int y) {
                      // x + y runs up to 199 + 149 = 348 and wraps past 255; green is one of 0,
                      // 60, 120 and 180.
                      return Pixel{std::uint8_t(x + y), std::uint8_t(noise() % 4 * 60),
                                   std::uint8_t(y)};
                  })},
         25,
         -1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Encode(c.frames, c.quality);
        const DecodedGif gif = DecodedGif::Read(file);
        ASSERT_EQ(gif.frames.size(), c.frames.size());
        EXPECT_EQ(gif.width, c.frames[0].Width);
        EXPECT_EQ(gif.height, c.frames[0].Height);
        EXPECT_EQ(gif.loops, 0);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const DecodedGif::Frame& frame = gif.frames[i];
            EXPECT_EQ(frame.delay, 5);
            // The first frame's colours serve as the global table; later frames carry their own.
            EXPECT_EQ(frame.localTable, i > 0);
            // The match is exact even for noise, where colours may drift far from the input,
            // because the encoder must store just what the quantiser gives.
            const auto [table, indices] = Quantised(c.frames[i], c.quality);
            EXPECT_TRUE(frame.table == table) << "frame " << i;
            EXPECT_TRUE(frame.indices == indices) << "frame " << i;
            if (c.tolerance >= 0) {
                EXPECT_LE(LargestDifference(c.frames[i], frame), c.tolerance);
            }
            if (c.fillsTable) {
                // LZW codes have at most 12 bits, so the table ends at 4096 entries. 30,000 noisy
                // pixels fill it repeatedly, and each time the encoder must clear it and go on.
                EXPECT_GT(frame.tableResets, 2) << "frame " << i;
            }
        }
    }
}

TEST_F(GifEncoderTest, LaysOutTheFileAsGifReadersExpect) {
    const GifFrame tiny = Picture(2, 2, [](int, int) { return Pixel{10, 20, 30}; });
    Encode({tiny, tiny});
    const std::string bytes = Bytes(file);
    // Six bytes of signature and seven of screen descriptor. In 0xF7 the top bit announces a
    // global table and the low three bits, 7, size it as 2^(7+1) = 256 entries. The sv suffix
    // keeps the zero bytes, where a plain C string would end.
    const std::string_view screen(bytes.data(), 13);
    EXPECT_EQ(Hex(screen), Hex("GIF89a\x02\x00\x02\x00\xF7\x00\x00"sv));
    // Skips a table of 256 * 3 = 768 bytes. Then come 19 bytes of looping extension, 8 of graphic
    // control with the delay low byte first, and 10 of image descriptor, whose final 0 means no
    // local table.
    const std::string_view afterTable = std::string_view(bytes).substr(13 + 768);
    EXPECT_EQ(Hex(afterTable.substr(0, 19 + 8 + 10)),
              Hex("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
                  "\x21\xF9\x04\x00\x05\x00\x00\x00"
                  "\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00"sv));
    // The second frame's descriptor announces its own table of 256 entries, then holds it.
    const size_t second = bytes.find("\x21\xF9\x04"sv, 13 + 768 + 19 + 8);
    // The search began at byte 808, just past the first frame's control block, so it can't find
    // that one again.
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(Hex(std::string_view(bytes).substr(second + 8, 10)),
              Hex("\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x87"sv));
    EXPECT_EQ(bytes.back(), '\x3B');
}

TEST_F(GifEncoderTest, EmptiesALongerFileThatWasThere) {
    std::ofstream(file, std::ios::binary) << std::string(100000, 'x');
    Encode({Picture(2, 2, [](int, int) { return Pixel{}; })});
    // One such frame takes little more than 800 bytes, so a larger file would mean old contents
    // survived.
    EXPECT_LT(std::filesystem::file_size(file), 2000u);
    EXPECT_EQ(DecodedGif::Read(file).frames.size(), 1u);  // nothing trails the trailer
}

TEST_F(GifEncoderTest, TellsMisuseAndAFileThatCannotBeOpened) {
    const GifFrame tiny = Picture(2, 2, [](int, int) { return Pixel{}; });
    const std::pair<std::function<void(GifEncoder&)>, const char*> misuses[] = {
        {[&](GifEncoder& e) { e.AddFrame(tiny); }, "Call Start() before adding frames to the gif."},
        {[](GifEncoder& e) { (void)e.Finish(); }, "Can't finish a non-started gif."},
        {[](GifEncoder& e) { e.Cancel(); }, "Can't cancel a non-started gif."},
    };
    for (const auto& [misuse, message] : misuses) {
        GifEncoder encoder(0, 10);
        try {
            misuse(encoder);
            // Reached when the misuse returned normally; ADD_FAILURE records that without
            // throwing, so the catch isn't involved.
            ADD_FAILURE() << message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    GifEncoder encoder(0, 10);
    EXPECT_FALSE(encoder.Start(folder.Path() / "missing" / "replay.gif"));
    // The folder is still empty here, so a cleanup that removed the failed path would really
    // delete it, and the next check would show that.
    EXPECT_FALSE(encoder.Start(folder.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    ASSERT_TRUE(encoder.Start(file));
    encoder.AddFrame(tiny);
    // The first frame fixed the size at 2x2. Rejecting this one doesn't end the recording: Cancel
    // below still finds it started and deletes the file.
    EXPECT_THROW(encoder.AddFrame(Picture(3, 2, [](int, int) { return Pixel{}; })),
                 std::logic_error);
    encoder.Cancel();
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace klomb
