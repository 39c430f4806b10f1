// UTF-8 read in pieces: a sequence cut at a piece's end waits for the next one.
#include "text/Utf8.h"

#include <gtest/gtest.h>
#include <string>

TEST(Utf8Pieces, aSequenceCutAtTheEndWaitsAndEverythingElseIsWhole)
{
    using korvan::text::wholeUtf8Length;
    const struct
    {
        std::string bytes;
        size_t whole;
    } cases[] = {
        {"", 0},
        {"plain", 5},
        {"Spiel-\xC3\x84", 8},    // whole two-byte letter
        {"Spiel-\xC3", 6},        // its lead alone
        {"\xE2\x82", 0},          // two of three bytes
        {"a\xE2\x82\xAC", 4},     // whole three-byte sign
        {"a\xF0\x9F\x98", 1},     // three of four bytes
        {"a\xF0\x9F\x98\x80", 5}, // whole four-byte sign
        {"\x80\x80\x80\x80", 4},  // no UTF-8: passed on as it is
        {"caf\xE9", 3},           // a Windows-1252 letter looks like a lead: it waits
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeUtf8Length(c.bytes), c.whole) << c.bytes;
}

TEST(Utf8Pieces, utf16LengthCountsWhatWindowsCounts)
{
    using korvan::text::utf16Length;
    const struct
    {
        std::string text;
        size_t units;
    } cases[] = {
        {"", 0},
        {"C:\\Spiele", 9},
        {"\u00dcbung", 5},       // one unit for a two-byte letter
        {"\xE2\x82\xAC", 1},     // and for a three-byte sign
        {"\xF0\x9F\x98\x80", 2}, // a pair of surrogates beyond 65536
        {"caf\xE9", 4},          // no UTF-8: one each
        {"\xF0\x9F\x98", 3},     // cut off: each byte stands alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
}
