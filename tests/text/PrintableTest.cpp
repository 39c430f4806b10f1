// Names shown in messages: no byte of a name may break the line or reach the terminal as a
// control.
#include "text/Printable.h"

#include <gtest/gtest.h>
#include <string>

TEST(Printable, controlsBecomeEscapesAndEverythingElseStays)
{
    using korvan::text::printable;
    const struct
    {
        std::string name;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"maps\\Foo.ufo", "maps\\Foo.ufo"},
        {"A\nB", "A\\x0AB"},
        {"a\r\n", "a\\x0D\\x0A"},
        {"tab\there", "tab\\x09here"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\x1B]0;owned\x07", "\\x1B]0;owned\\x07"}, // sets a terminal's title
        {"del\x7F", "del\\x7F"},
        {"csi\xC2\x9B"
         "2J",
         "csi\\xC2\\x9B2J"},                                    // C1 CSI spelt in UTF-8
        {"Spiel-\xC3\x84\xC2\xA0x", "Spiel-\xC3\x84\xC2\xA0x"}, // a letter, a no-break space
        {"cut\xC2", "cut\xC2"}, // a lead byte at the end is no control
        {"\\x0A", "\\x0A"},     // already looking escaped: left alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(printable(c.name), c.shown) << c.shown;
}
