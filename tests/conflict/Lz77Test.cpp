/*
 * Checks the LZ77 decoder and encoder against a second decoder that is written here with an
 * explicit ring window. Hand-made streams pin down the end marker, the size limits and the
 * zero-filled window, and random streams compare both decoders. The samples then go through the
 * encoder and must come back unchanged from both decoders, so a mistake shared by the encoder and
 * its own decoder would still show. The local decode and encode wrappers turn the pointer
 * interface into strings.
 */
#include "conflict/Lz77.h"

#include "HpiTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace korvan::conflict {
namespace {

// The largest std::size_t, so the output never reaches it and the size checks in ringDecode do not
// trigger.
constexpr std::size_t kAnySize = static_cast<std::size_t>(-1);

// The decoder written as the format describes it: a zeroed 4096-byte ring whose write
// index starts at 1. The project's decoder copies inside the output instead. With
// kAnySize, whatever the stream makes is returned.
std::optional<std::string> ringDecode(const std::string& in, std::size_t outSize)
{
    std::vector<std::uint8_t> window(4096, 0);
    // Index 0 cannot be named by a reference, since that value ends the stream; the first byte
    // therefore goes to index 1.
    std::size_t w = 1;
    std::size_t ip = 0;
    std::string out;
    for (;;) {
        if (ip >= in.size())
            return std::nullopt;
        unsigned tag = static_cast<std::uint8_t>(in[ip++]);
        // A tag describes up to eight items, lowest bit first: a clear bit is one literal byte, a
        // set bit a two-byte reference.
        for (int bit = 0; bit < 8; ++bit, tag >>= 1) {
            if (!(tag & 1)) {
                if (ip >= in.size() || out.size() >= outSize)
                    return std::nullopt;
                const auto c = static_cast<std::uint8_t>(in[ip++]);
                out += static_cast<char>(c);
                window[w] = c;
                w = (w + 1) & 0xFFF;
                continue;
            }
            if (in.size() - ip < 2)
                return std::nullopt;
            // The low byte comes first. The upper 12 bits are a window index and the lower 4 the
            // length less 2: the bytes 42 06 make 0x0642, which is index 100 and a length of 2 + 2
            // = 4.
            const unsigned v =
                static_cast<std::uint8_t>(in[ip]) | (static_cast<std::uint8_t>(in[ip + 1]) << 8);
            ip += 2;
            std::size_t off = v >> 4;
            // The end marker can come at any bit of a tag, and whatever follows it is ignored. It
            // counts only when the output has exactly the wanted size.
            if (off == 0)
                return out.size() == outSize || outSize == kAnySize ? std::optional(out)
                                                                    : std::nullopt;
            // Lengths run from 2 to 17.
            for (unsigned k = 0; k < (v & 15) + 2; ++k) {
                if (out.size() >= outSize)
                    return std::nullopt;
                // Read one byte at a time, after the earlier bytes of the same reference were
                // stored, so a reference may overlap its own output. That is how a short one
                // repeats a run.
                const std::uint8_t x = window[off];
                out += static_cast<char>(x);
                window[w] = x;
                w = (w + 1) & 0xFFF;
                off = (off + 1) & 0xFFF;
            }
        }
    }
}

// The buffer has exactly the expected size, and a refused stream gives no value. A real size is
// needed here: kAnySize would make the string constructor throw.
std::optional<std::string> decode(const std::string& in, std::size_t outSize)
{
    std::string out(outSize, '\0');
    if (!lz77::decode(reinterpret_cast<const std::uint8_t*>(in.data()), in.size(),
                      reinterpret_cast<std::uint8_t*>(out.data()), outSize))
        return std::nullopt;
    return out;
}

std::string encode(const std::string& in)
{
    std::string out;
    lz77::encode(reinterpret_cast<const std::uint8_t*>(in.data()), in.size(), out);
    return out;
}

// Tag 0x02 has bit 0 clear, for the literal 0x41, and bit 1 set, for a reference of two zero
// bytes, the end marker. The length 4 is passed because the literal holds zero bytes.
TEST(Lz77, decodesTheFormatsOneByteExample)
{
    EXPECT_EQ(decode(std::string("\x02\x41\x00\x00", 4), 1), "A");
    EXPECT_EQ(encode("A"), std::string("\x02\x41\x00\x00", 4));
}

TEST(Lz77, refusesStreamsThatDoNotFitTheirSize)
{
    const std::string oneByte("\x02\x41\x00\x00", 4);
    EXPECT_FALSE(decode(oneByte, 2)) << "stops short of its size";
    EXPECT_FALSE(decode(oneByte, 0)) << "runs past its size";
    EXPECT_FALSE(decode(std::string("\x00\x41", 2), 1)) << "no end marker";
    EXPECT_FALSE(decode(std::string("\x02\x41\x10", 3), 1)) << "a reference cut in half";
    // Tag 0x06 is a literal and then two references. The first, 0x002F, means index 2 and length
    // 15 + 2 = 17, but after 'A' an output of 4 bytes has room for 3.
    EXPECT_FALSE(decode(std::string(), 0)) << "no tag byte";
    // A reference of 17 bytes where only 3 are left.
    EXPECT_FALSE(decode(std::string("\x06\x41\x2F\x00\x00\x00", 6), 4));
}

// A decoder that copies inside its output has no earlier byte to copy for such a slot, so it has
// to supply the zero itself.
TEST(Lz77, readsUnwrittenWindowSlotsAsZeros)
{
    // Literal 'A', then 4 bytes from window index 100, which this chunk never wrote.
    const std::string stream("\x06\x41\x42\x06\x00\x00", 6);
    EXPECT_EQ(decode(stream, 5), ringDecode(stream, 5));
    EXPECT_EQ(decode(stream, 5), std::string("A\0\0\0\0", 5));
}

// Each stream is well formed by construction. The ring decoder first finds its natural size; the
// project's decoder must then give the same bytes for that size and refuse one byte more or less.
TEST(Lz77, agreesWithTheRingDecoderOnRandomStreams)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        std::string stream;
        const int items = 1 + static_cast<int>(rng() % 600);
        // Items are made in whole groups of eight, one group for each tag, so the count is rounded
        // up and the next tag starts where a decoder expects it.
        for (int i = 0; i < items; i += 8) {
            const auto tag = static_cast<std::uint8_t>(rng());
            stream += static_cast<char>(tag);
            for (int b = 0; b < 8; ++b) {
                if (tag & (1 << b)) {
                    // The index is drawn from 1 to 4095 and never 0, which would end the stream
                    // early.
                    const unsigned v = (1 + rng() % 4095) << 4 | (rng() & 15);
                    stream += static_cast<char>(v & 0xFF);
                    stream += static_cast<char>(v >> 8);
                } else {
                    stream += static_cast<char>(rng());
                }
            }
        }
        // The last tag has bit 0 set, so the two zero bytes after it are read as the end marker.
        stream += '\x01';
        stream += std::string(2, '\0');
        const auto natural = ringDecode(stream, kAnySize);
        ASSERT_TRUE(natural);
        const std::size_t size = natural->size();
        EXPECT_EQ(decode(stream, size), natural) << "round " << round;
        EXPECT_FALSE(decode(stream, size + 1)) << "round " << round;
        if (size > 0) {
            EXPECT_FALSE(decode(stream, size - 1)) << "round " << round;
        }
        // Cut anywhere before its end marker, the stream is refused.
        const std::size_t cut = rng() % (stream.size() - 2);
        // The cut is at most the stream's size less 3, so the final tag and its marker are always
        // gone.
        EXPECT_FALSE(decode(stream.substr(0, cut), size)) << "round " << round;
    }
}

struct Sample
{
    // Doubles as the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string bytes;
};

// Keeps a failure message short; otherwise GoogleTest would print up to 65536 bytes of sample.
void PrintTo(const Sample& s, std::ostream* os)
{
    *os << s.name;
}

class Lz77RoundTrip : public ::testing::TestWithParam<Sample>
{
};

TEST_P(Lz77RoundTrip, encodesWhatDecodesBackExactly)
{
    const std::string& in = GetParam().bytes;
    const std::string stream = encode(in);
    EXPECT_EQ(decode(stream, in.size()), in);
    EXPECT_EQ(ringDecode(stream, in.size()), in);
}

// Repeats one block of noise, so long matches are found only at multiples of the block's length.
// That sets the distance the encoder must use.
std::string repeatedBlock(std::size_t block, std::size_t total)
{
    const std::string unit = test::sampleBytes(block, 3, false);
    std::string out;
    while (out.size() < total)
        out += unit;
    out.resize(total);
    return out;
}

// 4095 and 4096 lie at the edge of the 4096-slot window, and 17 is the longest length a single
// reference can have.
INSTANTIATE_TEST_SUITE_P(
    Samples, Lz77RoundTrip,
    ::testing::Values(Sample{"empty", ""}, Sample{"oneByte", "A"},
                      Sample{"runOfZeros", std::string(5000, '\0')},
                      Sample{"runOfOneLetter", std::string(65536, 'x')},
                      Sample{"text", test::sampleBytes(65536, 1)},
                      Sample{"noise", test::sampleBytes(65536, 2, false)},
                      // Matches at the largest distance, and across the window index 0.
                      Sample{"distance4095", repeatedBlock(4095, 65536)},
                      Sample{"distance4096", repeatedBlock(4096, 65536)},
                      Sample{"distance17", repeatedBlock(17, 20000)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Lz77, compressesText)
{
    const std::string text = test::sampleBytes(65536, 9);
    EXPECT_LT(encode(text).size(), text.size() / 2);
    // At best eight references of 17 bytes each take one tag and 16 bytes, so 136 bytes shrink to
    // 17, a factor of 8. The 65536 zeros need roughly 8192 bytes, below the limit of 10922.
    EXPECT_LT(encode(std::string(65536, '\0')).size(), 65536u / 6);
}

} // namespace
} // namespace korvan::conflict
