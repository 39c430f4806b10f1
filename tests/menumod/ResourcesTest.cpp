// The GAF writer, the graphics it makes for the modifier, and the shipped page layouts.
#include "MenuModFixture.h"
#include "SharedFixtures.h"
#include "menumod/BuildMenu.h"
#include "menumod/GafWriter.h"
#include "menumod/MenuModArt.h"
#include "platform/Platform.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace korvan::menumod {
namespace {

// Reads the bytes untranslated, as the CR LF count below needs on Windows. A file that cannot be
// opened gives an empty string, which is why the layout and download tests first assert that
// something was read.
std::string readNative(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A strict reader of what the writer makes: every offset checked against the file's size.
struct ReadFrame
{
    int width, height;
};
using ReadGaf = std::map<std::string, std::vector<ReadFrame>>;

// Follows the offsets from the header to the entry pointers, the entries, their frame tables and
// the frame headers, and gathers frame sizes by entry name. On a refusal why names the failing
// part, and out may already hold the frames read before it.
bool readGaf(const std::string& bytes, ReadGaf& out, std::string& why)
{
    // The bytes go through unsigned char because a plain char may be signed: 0x80 would widen to a
    // negative number and spoil the upper bits.
    auto u16 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    // Subtracting from the size, rather than adding to the offset, keeps a huge offset from
    // wrapping round. With 92 bytes, fits(88, 4) holds and fits(90, 4) does not.
    auto fits = [&](size_t at, size_t n) { return at <= bytes.size() && n <= bytes.size() - at; };
    // The length is tested first, so a short file is refused before u32 reads past its end.
    if (!fits(0, 12) || u32(0) != 0x00010100 || u32(8) != 0)
        return why = "header", false;
    const size_t entries = u32(4);
    if (!fits(12, 4 * entries))
        return why = "pointers", false;
    for (size_t i = 0; i < entries; ++i) {
        const size_t e = u32(12 + 4 * i);
        if (!fits(e, 40) || u16(e + 2) != 1 || u32(e + 4) != 0)
            return why = "entry header", false;
        const size_t frames = u16(e);
        const std::string name(bytes.data() + e + 8, strnlen(bytes.data() + e + 8, 32));
        // A second entry of the same name is refused, or its frames would be added to the first
        // one's list.
        if (!fits(e + 40, 8 * frames) || name.empty() || out.count(name))
            return why = "frame table of " + name, false;
        for (size_t k = 0; k < frames; ++k) {
            const size_t fh = u32(e + 40 + 8 * k);
            if (!fits(fh, 24))
                return why = "frame header", false;
            const int w = static_cast<int>(u16(fh)), h = static_cast<int>(u16(fh + 2));
            // The pixels take one byte each. The width is widened before the product, since 65535
            // by 65535 would overflow an int.
            if (bytes[fh + 9] != 0 || u16(fh + 10) != 0 || !fits(u32(fh + 16), size_t(w) * h))
                return why = "frame data of " + name, false;
            out[name].push_back({w, h});
        }
    }
    return true;
}

TEST(GafWriter, writesTheFormatsOneEntryExampleByteForByte)
{
    GafFrame frame;
    frame.width = 2;
    frame.height = 2;
    frame.pixels = {9, 1, 2, 9};
    const auto bytes = writeGaf({GafEntry{"igpatch", {frame}}});
    ASSERT_TRUE(bytes);
    // The offsets follow from the sizes: a 12-byte header and one pointer put the entry at 16
    // (0x10), its 40 bytes put the frame table at 56, the 8-byte table row puts the frame header
    // at 64 (0x40), and its 24 bytes put the pixels at 88 (0x58). The lengths 24 and 36 are given
    // because a string made from a bare literal would stop at the first zero byte.
    std::string expected = std::string("\x00\x01\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00"
                                       "\x10\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00",
                                       24) +
                           "igpatch" + std::string(25, '\0') +
                           std::string("\x40\x00\x00\x00\x00\x00\x00\x00"
                                       "\x02\x00\x02\x00\x00\x00\x00\x00\x09\x00\x00\x00"
                                       "\x00\x00\x00\x00\x58\x00\x00\x00\x00\x00\x00\x00"
                                       "\x09\x01\x02\x09",
                                       36);
    EXPECT_EQ(*bytes, expected);
    const auto shared = test::sharedFixtures();
    if (shared) {
        EXPECT_EQ(*bytes, readNative(*shared / "minimal.gaf"));
    }
}

TEST(GafWriter, refusesNamesThatDoNotFitAndPixelsThatDoNotFillTheFrame)
{
    GafFrame frame;
    frame.width = 2;
    frame.height = 1;
    frame.pixels = {1, 2};
    // The name field has 32 bytes and one must stay zero to end the name, so 31 letters fit and 32
    // do not. The good frame here shows that the next two refusals come from the name.
    EXPECT_TRUE(writeGaf({GafEntry{std::string(31, 'A'), {frame}}}));
    EXPECT_FALSE(writeGaf({GafEntry{std::string(32, 'A'), {frame}}}));
    EXPECT_FALSE(writeGaf({GafEntry{"", {frame}}}));
    EXPECT_FALSE(writeGaf({GafEntry{"NOFRAME", {}}}));
    // Three pixels for a 2 by 1 frame: the count must match exactly, so one too many is refused as
    // well.
    frame.pixels.push_back(3);
    EXPECT_FALSE(writeGaf({GafEntry{"SHORT", {frame}}}));
}

TEST(GafWriter, severalEntriesAndFramesReadBack)
{
    GafFrame a;
    a.width = 3;
    a.height = 2;
    a.pixels.assign(6, 1);
    GafFrame b = a;
    // The copy keeps the height of 2, so a width of 1 needs two pixels.
    b.width = 1;
    b.pixels.assign(2, 2);
    const auto bytes = writeGaf({GafEntry{"ONE", {a, b}}, GafEntry{"TWO", {b}}});
    ASSERT_TRUE(bytes);
    ReadGaf gaf;
    std::string why;
    ASSERT_TRUE(readGaf(*bytes, gaf, why)) << why;
    ASSERT_EQ(gaf.size(), 2u);
    EXPECT_EQ(gaf["ONE"].size(), 2u);
    EXPECT_EQ(gaf["ONE"][1].width, 1);
    EXPECT_EQ(gaf["TWO"][0].height, 2);
}

// --- the shipped layouts --------------------------------------------------------------

struct Gadget
{
    std::map<std::string, std::string> keys; // lower-case key -> value, from [COMMON] and below
};

// Reads a layout's top-level gadgets with the modifier's own line preparation.
std::vector<Gadget> gadgets(const std::string& bytes, int& openBraces, int& closeBraces)
{
    std::vector<Gadget> out;
    LinePreparer prepare;
    openBraces = closeBraces = 0;
    int depth = 0;
    for (const std::string& raw : platform::splitLines(bytes)) {
        const std::string line(prepare(raw));
        if (line.empty())
            continue;
        // Only a section name outside all braces starts a gadget. [COMMON] stands at depth 1, so
        // its keys go to the gadget around it.
        if (line[0] == '[' && depth == 0)
            out.emplace_back();
        if (line == "{")
            ++depth, ++openBraces;
        else if (line == "}")
            --depth, ++closeBraces;
        const size_t eq = line.find('=');
        // emplace keeps the first value when a key comes twice in one gadget.
        if (eq != std::string::npos && !out.empty())
            out.back().keys.emplace(platform::asciiLower(line.substr(0, eq)), line.substr(eq + 1));
    }
    return out;
}

struct LayoutCase
{
    const char* name;
    const char* file;
    int slots;
    int panelHeight;
};

// Found by gtest through the namespace of LayoutCase, so a failure shows the case's name instead
// of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShippedLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(ShippedLayout, isAPageInTheGamesSyntaxWhoseArtTheGraphicsHold)
{
    const LayoutCase& c = GetParam();
    const std::string bytes = readNative(test::repoData() / "KVN-zoXM" / c.file);
    ASSERT_FALSE(bytes.empty());
    size_t lf = 0, crlf = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n')
            ++lf, crlf += i > 0 && bytes[i - 1] == '\r';
    EXPECT_EQ(lf, crlf) << "lines end with CR LF";
    int open = 0, close = 0;
    const auto list = gadgets(bytes, open, close);
    EXPECT_EQ(open, close);
    ASSERT_GT(list.size(), 2u);

    const Gadget& header = list[0];
    EXPECT_EQ(header.keys.at("id"), "0");
    EXPECT_EQ(header.keys.at("panel"), "ARMPAN");
    // The header does not count itself: a page with 15 sections states 14.
    EXPECT_EQ(header.keys.at("totalgadgets"), std::to_string(list.size() - 1));
    EXPECT_EQ(header.keys.at("height"), std::to_string(c.panelHeight));

    // Build slots in reading order (the order the game numbers BUTTON in), two columns.
    int slots = 0;
    // The panel's picture is named in the header's panel key and not by a gadget, so it is put in
    // by hand.
    std::set<std::string> art = {"ARMPAN"};
    for (size_t i = 1; i < list.size(); ++i) {
        const auto& k = list[i].keys;
        if (k.at("id") != "1")
            continue;
        art.insert(k.at("name"));
        if (k.at("name") == "IGPATCH") {
            EXPECT_EQ(k.at("attribs"), "32");
            EXPECT_EQ(k.at("width") + "x" + k.at("height"), "64x64");
            EXPECT_EQ(k.at("xpos"), slots % 2 == 0 ? "0" : "64");
            // Two columns of 64 pixels, with the first row at 27. Slot 3 is the right one of the
            // second row: x is 64 and y is 27 + 64 * 1 = 91.
            EXPECT_EQ(k.at("ypos"), std::to_string(27 + 64 * (slots / 2)));
            ++slots;
        }
    }
    EXPECT_EQ(slots, c.slots);

    const bool small = std::string(c.file).rfind("800x600", 0) == 0;
    ReadGaf gaf;
    std::string why;
    ASSERT_TRUE(readGaf(commonGuiGaf(small), gaf, why)) << why;
    for (const std::string& name : art) {
        ASSERT_TRUE(gaf.count(name)) << name << " is missing from the graphics";
    }
    EXPECT_EQ(gaf["ARMPAN"][0].height, c.panelHeight);
    EXPECT_EQ(gaf["IGPATCH"][0].width, 64);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShippedLayout,
    ::testing::Values(LayoutCase{"largeBuildPage", "BUILDM.GUI", 12, 640},
                      LayoutCase{"smallBuildPage", "800x600/BUILDM.GUI", 6, 352},
                      LayoutCase{"largeGeneralPage", "ARMGEN.GUI", 0, 640},
                      LayoutCase{"smallGeneralPage", "800x600/ARMGEN.GUI", 0, 352}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ShippedResources, emptyDownloadFileHoldsNoEntry)
{
    const std::string bytes = readNative(test::repoData() / "KVN-zoXM" / "dlKILL.TDF");
    ASSERT_FALSE(bytes.empty());
    LinePreparer prepare;
    for (const std::string& line : platform::splitLines(bytes))
        EXPECT_EQ(prepare(line), "") << line;
}

TEST(ShippedResources, graphicsFramesMatchTheirGadgetSizes)
{
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small" : "large");
        ReadGaf gaf;
        std::string why;
        ASSERT_TRUE(readGaf(commonGuiGaf(small), gaf, why)) << why;
        for (const ArtPiece& piece : commonGuiPieces(small)) {
            // Indexing the map with a missing name makes an empty list, so an absent piece shows
            // up here as a wrong frame count.
            ASSERT_EQ(gaf[piece.name].size(), piece.frames) << piece.name;
            for (const ReadFrame& f : gaf[piece.name]) {
                EXPECT_EQ(f.width, piece.width) << piece.name;
                EXPECT_EQ(f.height, piece.height) << piece.name;
            }
        }
    }
}

} // namespace
} // namespace korvan::menumod
